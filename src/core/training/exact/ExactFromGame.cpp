#include "core/training/exact/ExactFromGame.h"

#include "core/settings/CIniManager.h"
#include "core/settings/WriteFailureSink.h"
#include "core/table/GameState.h"

namespace exact {

void ApplyRules(GameState& g, const HouseRules& r)
{
    auto on = [](bool b) { return static_cast<std::int16_t>(b ? 1 : 0); };
    g.NumDecks = static_cast<std::int16_t>(r.NumDecks);
    g.SplitBase = r.SplitBase == HouseRules::SplitBy::Index ? 2 : 1;
    g.NumSplits = static_cast<std::int16_t>(r.NumSplits);
    g.DoubleDown = r.DoubleDown == HouseRules::DoubleOn::NineToEleven ? 2
                   : r.DoubleDown == HouseRules::DoubleOn::TenOrEleven ? 3 : 1;
    g.DealerPeeks = r.DealerPeeks == HouseRules::Peek::UnderAceAndTen ? 2 : 1;
    g.Surrender = r.Surrender ? 2 : 1;
    g.DoubleDownAfterSplit = on(r.DoubleAfterSplit);
    g.DoubleDownSoft = on(r.DoubleSoft);
    g.DoubleDownAnyNumber = on(r.DoubleAnyNumber);
    g.HitSoft17 = on(r.HitSoft17);
    g.ResplitAces = on(r.ResplitAces);
    g.DrawToSplitAce = on(r.DrawToSplitAce);
    g.SixCardPlayerWin = on(r.SixCardWin);
    g.PlayerLosesTie = on(r.PlayerLosesTie);
    g.PlayerBlackJackAutoWin = on(r.PlayerBlackJackAutoWin);
    g.DealerNoHoleCard = on(r.DealerNoHoleCard);
    g.DealHoleCardFaceUp = on(r.HoleCardFaceUp);
    g.DealerBlackJackAutoWin = on(r.DealerBlackJackAutoWin);
}

namespace {
class CollectFailures final : public WriteFailureSink {
public:
    std::string text;
    void WriteFailed(const std::string& path, const std::string& reason) override
    {
        if (text.empty()) text = "The strategy file \"" + path + "\" could not be written: " + reason;
    }
};
}  // namespace

std::string WriteStrategyFile(const ExactResult& result, const std::string& path)
{
    CollectFailures failures;
    CIniManager ini(path, &failures);
    const std::pair<const char*, const std::array<std::string, 100>*> sections[] = {
        {"Soft", &result.Soft}, {"Pairs", &result.Pairs}, {"Hard", &result.Hard}};
    for (const auto& [name, cells] : sections) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 0; i < 100; ++i)
            entries.emplace_back(std::to_string(i + 1), (*cells)[i]);
        ini.SaveSettings(name, entries);
        if (!failures.text.empty())
            return failures.text;
    }
    // Read back: a write that did not reach the disk is a failure too.
    for (const auto& [name, cells] : sections)
        for (int i = 0; i < 100; ++i)
            if (ini.GetSetting(name, std::to_string(i + 1)) != (*cells)[i])
                return "The strategy file \"" + path + "\" could not be written.";
    return {};
}

}  // namespace exact
