#pragma once
#include "TableShots.h"

// The counting dialog, the table with a count, and the flash-card window.
std::vector<TableShot> CountingShots();
