#pragma once
#include <QDir>

// The settings windows: game options, house rules, the bank and the gambler dialog.
bool ShotGameOptions(const QDir& dir);
bool ShotHouseRules(const QDir& dir);
bool ShotBank(const QDir& dir);
bool ShotGambler(const QDir& dir);
