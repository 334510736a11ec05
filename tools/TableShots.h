#pragma once
#include <QDir>
#include <functional>
#include <vector>

struct TableShot {
    const char* name;
    const char* what;
    std::function<bool(const QDir&)> make;
};

// The main window at the moments worth looking at.
std::vector<TableShot> TableShots();
