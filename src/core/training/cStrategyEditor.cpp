#include "core/training/cStrategyEditor.h"

#include "core/shared/TextFormat.h"
#include "core/table/GameState.h"
#include "core/table/TableRules.h"
#include "core/training/exact/ExactEngine.h"
#include "core/training/StrategyFiles.h"

std::optional<std::string> cStrategyEditor::Open()
{
    std::optional<std::string> problem;
    if (g_.Training.TrainingMode && !g_.Training.StandIn.empty())
        name_ = StandIn;
    else if (g_.Training.TrainingMode)
        problem = Load(g_.Training.BasicStrategy);
    view_ = StrategyTable::Hard;
    return problem;
}

std::string cStrategyEditor::CellText(int cell) const
{
    if (cell < 1 || cell > 100) return {};
    return ShownText(StrategyCells(g_, view_)[static_cast<std::size_t>(cell)]);
}

void cStrategyEditor::Click(int cell, bool leftButton)
{
    if (cell < 1 || cell > 100) return;
    StrategyCell& c = StrategyCells(g_, view_)[static_cast<std::size_t>(cell)];
    // An empty cell shows "S"; a cell without a code takes one as from "S".
    c = NextCode(c.Code().value_or(StrategyCode::Stand), leftButton, view_);
}

std::optional<std::string> cStrategyEditor::Load(const std::string& path)
{
    bool loaded = false;
    auto problem = LoadStrategy(g_, path, &loaded);
    lastLoadTook_ = loaded;
    if (loaded) {
        view_ = StrategyTable::Hard;
        ShowName(path);
    }
    return problem;
}

std::optional<std::string> cStrategyEditor::Save(const std::string& path)
{
    const std::string full = WithStrategyExtension(path);
    auto problem = SaveStrategy(g_, full);
    if (!full.empty() && !problem)
        ShowName(full);
    return problem;
}

std::optional<std::string> cStrategyEditor::Use() { return UseStrategy(g_); }

void cStrategyEditor::StopUsing() { StopUsingStrategy(g_); }

void cStrategyEditor::Generate() { TakeGenerated(exact::ComputeExact(GenerateRules())); }

HouseRules cStrategyEditor::GenerateRules() const
{
    HouseRules rules = RulesInForce(g_);
    rules.HoleCardFaceUp = false;  // changes no cell, only an edge not shown here
    return rules;
}

void cStrategyEditor::TakeGenerated(const exact::ExactResult& result)
{
    for (std::size_t cell = 1; cell <= 100; ++cell) {
        g_.Training.HardStrategy[cell] = result.Hard[cell - 1];
        g_.Training.SoftStrategy[cell] = result.Soft[cell - 1];
        g_.Training.PairStrategy[cell] = result.Pairs[cell - 1];
    }
    name_ = Generated;
}

bool cStrategyEditor::GenerateWhenNoneHeld()
{
    if (g_.Training.TrainingMode) return false;
    for (StrategyTable table : {StrategyTable::Hard, StrategyTable::Soft, StrategyTable::Pair})
        for (const StrategyCell& cell : StrategyCells(g_, table))
            if (cell != StrategyCell()) return false;
    Generate();
    return true;
}

void cStrategyEditor::ShowName(const std::string& path) { name_ = "Name: " + StrategyFileName(path); }
