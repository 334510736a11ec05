// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Numbers a player reads are written as his system writes them ("0,17" under
// German), with a leading zero; files keep the point.
QString LocalNumber(double value, int decimals);

// A number a player typed: the system's decimal separator or the point.
// Nothing when the text is not a number.
std::optional<double> ParseLocalNumber(const QString& text);
