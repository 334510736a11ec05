#pragma once
#include <optional>
#include <string>

#include "core/rules/HandClass.h"
#include "core/rules/HouseRules.h"
#include "core/training/StrategyCodes.h"

struct GameState;
namespace exact { struct ExactResult; }

// What the "Basic Strategy" window shows and does, without the window: the
// view, the name label, the cells and their clicks, and the five buttons.
// Edits go straight into the table state's strategy tables.
class cStrategyEditor {
public:
    explicit cStrategyEditor(GameState& game) : g_(game) {}

    // The opening step: with TrainingMode on, the strategy in use is read
    // again (unsaved edits give way to it); the Hard view. Returns the
    // problem to show when that file could not be read (the tables then stay).
    // Tables standing in for a file that could not be read at start-up are
    // named as such, and not read again.
    std::optional<std::string> Open();

    StrategyTable View() const { return view_; }
    void SetView(StrategyTable view) { view_ = view; }
    const char* Title() const { return StrategyTitle(view_); }
    const char* RowCaption(int row) const { return StrategyRowCaption(view_, row); }
    const std::string& NameLabel() const { return name_; }

    // What cell 1..100 of the current view shows ("S" when empty) and its colours.
    std::string CellText(int cell) const;
    const StrategyCodeLook& CellLook(int cell) const { return LookOf(CellText(cell)); }
    // A mouse button released over a cell: the left one steps forward through
    // the cycle, any other backward; the code shown goes into the table. A
    // cell without a code steps as from "S".
    void Click(int cell, bool leftButton);

    // "&Load" with the chosen path (empty: cancelled). A loaded file shows the
    // Hard view and its name; a refused one changes nothing. Returns the
    // problem to show, if any.
    std::optional<std::string> Load(const std::string& path);
    // Whether the last Load took its file (a report may come with it).
    bool LastLoadTook() const { return lastLoadTook_; }
    // "&Save" to the chosen path (empty: cancelled); a ".TVR" is added to a
    // name without extension. Returns the problem to show, if any.
    std::optional<std::string> Save(const std::string& path);
    // "&Use" and "S&top Using"; the window closes after either. Use returns
    // the problem to show when tables in no file could not be kept.
    std::optional<std::string> Use();
    void StopUsing();
    // "&Generate": the three tables become the exact strategy for the table's house rules, at once.
    void Generate();
    // The same in two steps, so a window can compute off its thread: the rules
    // to compute for, read when asked, and the tables taken from the result.
    HouseRules GenerateRules() const;
    void TakeGenerated(const exact::ExactResult& result);
    // Opened from the menu with training off on tables never filled (a fresh
    // start): they hold no strategy to show, so they become the exact
    // strategy for the house rules in force, as Generate makes it. Whether
    // they did.
    bool GenerateWhenNoneHeld();

    static constexpr const char* UserDefined = "Name: User Defined";
    static constexpr const char* Generated = "Name: Generated for the house rules";
    static constexpr const char* StandIn = "Name: Generated for the house rules (the strategy file could not be read)";

private:
    void ShowName(const std::string& path);

    GameState& g_;
    StrategyTable view_ = StrategyTable::Hard;
    std::string name_ = UserDefined;
    bool lastLoadTook_ = false;
};
