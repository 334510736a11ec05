#pragma once
// The error report and the wait for the assistant are table procedures now;
// this name stays for the window side.
#include "core/table/Reporting.h"
