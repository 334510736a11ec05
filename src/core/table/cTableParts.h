#pragma once
// Shared by the table's own source files only.
#include <exception>

#include "core/table/Reporting.h"
#include "core/table/cTable.h"

// Runs a table procedure, reporting any error under the procedure's name.
template <typename F>
void cTable::Trapped(const char* where, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        ReportError(g_, where, e);
    }
}
