#pragma once
#include <functional>
#include <string>

#include "core/settings/CIniManager.h"

struct GameState;

// The one answer to whether the current gambler's file may be written: there
// is one, and it was not refused at the last new game or since. A refused
// file keeps its bytes until a new game finds it mended.
bool MayWriteGamblerFile(const GameState& g);

// Every writer of the current gambler's file other than the table's own
// statistics goes through here. Nothing happens when the file may not be
// written. Otherwise the file is read and checked first: a file that has
// become unreadable is refused from then on and reported (naming where), and
// write is not called. True when write was called.
bool WriteGamblerFile(GameState& g, const std::string& where, const std::function<void(CIniManager&)>& write);
