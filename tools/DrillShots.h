#pragma once
#include "TableShots.h"

// The strategy drills mid-drill and the summary at the end of a list.
std::vector<TableShot> DrillShots();
