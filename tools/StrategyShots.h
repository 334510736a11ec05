#pragma once
#include "TableShots.h"

// The strategy editor in each view, and the assistant's advice at the table.
std::vector<TableShot> StrategyShots();
