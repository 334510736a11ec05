#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/settings/Settings.h"

struct GameState;

// Binds game.SettingsIni to "TVL.DAT" in game.AppFolder.
void BindSettings(GameState& game);

// The table size the settings file in appFolder holds, read before the
// window first shows so it opens at its size; anything but a size of the
// options gives 100 (the full load reports it).
std::int16_t StoredTableSize(const std::string& appFolder);

// The loading steps that belong to the training tools. Either may be empty;
// an empty step loads nothing.
struct SettingsLoadHooks {
    // TrainingMode is on: fill the strategy tables from game.BasicStrategy.
    std::function<void(GameState&)> LoadBasicStrategy;
    // CountingMode is on: load game.CountingSystem and put it into use (which
    // writes CountingMode and CountingSystem back).
    std::function<void(GameState&)> UseCountingSystem;
};

// Fills the options, house rules, training and counting choices from the
// settings file (binding it first when it is not bound) and binds GamblerIni
// to the current gambler's file. A missing file or key gives the default. A
// value that does not convert or lies outside its allowed values is reported
// (the key, the value and the file, as an error of "frmMain.Form_Load"), the
// key takes its default and loading goes on. An error thrown by a hook is
// thrown again once everything else is loaded.
void LoadSettings(GameState& game, const SettingsLoadHooks& hooks = {});
