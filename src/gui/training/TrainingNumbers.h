// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// The core writes and reads numbers with the point; the player reads and types
// them as his system writes them. These convert at the window's edge.

// A number the core wrote ("-0.33", "12"), in the player's format with as many
// decimals; any other text goes through CoreText.
QString LocalFromPoint(const std::string& coreText);

// A number the player typed, with his separator or the point, as the core
// reads it ("-0,5" -> "-0.5"), its decimals kept so the core can still judge
// them. Text that is not a number is handed on unchanged for the core to refuse.
std::string PointFromLocal(const QString& typed);

// "66.67%" or "66,67 %": a percentage as the player's language writes it.
QString LocalPercent(double value, int decimals);

// A count with the system's thousands separator: "32,768" or "32.768".
QString LocalGrouped(long long n);
