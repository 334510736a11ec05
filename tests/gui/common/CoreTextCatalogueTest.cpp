// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the core hands to a window must be known to the catalogue of its
// phrases, or a German player reads it in English. The core is driven through
// many rounds and situations and every text it gives the ports is checked.
#include <gtest/gtest.h>

#include <QLocale>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>

#include "core/chips/Gambler.h"
#include "core/rules/HandTotals.h"
#include "core/rules/Rules.h"
#include "core/settings/GameOptions.h"
#include "core/settings/Settings.h"
#include "core/settings/WriteFailureReporter.h"
#include "core/shared/Currency.h"
#include "core/table/Reporting.h"
#include "core/table/RoundResult.h"
#include "core/table/SettingsLoad.h"
#include "core/training/CheckPlay.h"
#include "core/training/CountingSystem.h"
#include "core/training/DrillCheck.h"
#include "core/training/DrillSession.h"
#include "core/training/FlashCards.h"
#include "core/training/IndexCheck.h"
#include "core/training/NextRound.h"
#include "core/training/PlayCost.h"
#include "core/training/StrategyCodes.h"
#include "core/training/StrategyFiles.h"
#include "core/training/exact/HouseEdge.h"
#include "core/training/exact/RuleWorth.h"
#include "core/training/sim/SimText.h"
#include "core/rules/HouseRulesOf.h"
#include "core/training/IndexFile.h"
#include "core/history/MyProgress.h"
#include "core/training/CountingSystemsDialog.h"
#include "core/training/sim/SimChoices.h"
#include "core/training/sim/BetSpread.h"
#include "core/chips/BankDialog.h"
#include "core/settings/HouseRuleSettings.h"
#include "gui/common/CoreText.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

// The texts seen, each with where it came from (for the failure message).
struct Texts {
    std::map<std::string, std::string> seen;
    void Add(const std::string& text, const std::string& from)
    {
        if (!text.empty()) seen.emplace(text, from);
    }
    // Every line a recording port wrote: labels, speech, message boxes.
    void FromLog(const EventLog& log, const std::string& from)
    {
        for (const std::string& l : log.lines) {
            if (l.rfind("label gambler=", 0) == 0) continue;  // the gambler's own name
            if (l.rfind("label ", 0) == 0) Add(l.substr(l.find('=') + 1), from + " " + l.substr(0, l.find('=')));
            else if (l.rfind("agent speak ", 0) == 0) Add(l.substr(12), from + " speech");
            for (const char* box : {"inform ", "ask ", "critical "})
                if (l.rfind(box, 0) == 0) {
                    const std::size_t colon = l.find(": ");
                    Add(l.substr(std::string(box).size(), colon - std::string(box).size()), from + " title");
                    Add(l.substr(colon + 2), from + " " + box);
                }
        }
    }
    // The texts the catalogue does not know, one per line; and any that
    // the English catalogue would change.
    std::string Unknown() const
    {
        std::string out;
        QLocale::setDefault(QLocale::c());
        for (const auto& [text, from] : seen) {
            if (CoreText(text) != QString::fromStdString(text))
                out += "[" + from + "] \"" + text + "\"\n    changed in English to: \"" + CoreText(text).toStdString() + "\"\n";
            const QStringList parts = CoreTextUnknownParts(text);
            if (!parts.isEmpty())
                out += "[" + from + "] \"" + text + "\"\n    unknown: \"" + parts.join(QStringLiteral("\" \"")).toStdString() + "\"\n";
        }
        return out;
    }
};

constexpr PlayerAction kActions[] = {PlayerAction::Hit, PlayerAction::Stand, PlayerAction::Double, PlayerAction::Split,
                                     PlayerAction::Surrender};

struct Table : TableFixture {
    TempFolder folder;
    Table()
    {
        game.Files.AppFolder = folder.Str();
        BindSettings(game);
        game.Options.AfterRound = GameOptionsText::SameBet;
        game.Rules.Surrender = 2;
        game.Training.TrainingMode = true;
        game.Options.TellPlayCost = 1;
        FillWithExactStrategy(game);
        CountingValues v;
        v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        game.Counting.CountingSystem = folder.File("Hi-Lo.TVK");
        UseCountingSystem(game, v);
        table.CheckPlay = [this](PlayerAction a) { return ::CheckPlay(game, a); };
    }
};

} // namespace

TEST(CoreTextCatalogue, EveryTextOfManyRoundsAtTheTableIsTranslated)
{
    Texts texts;
    std::mt19937 rng(31);
    // Hands that bring the rarer texts: pairs, blackjacks, soft hands, the dealer's Ace.
    const std::vector<std::vector<std::string>> stacked = {
        {"8", "8", "K", "6"}, {"A", "K", "9", "7"}, {"9", "9", "K", "A"}, {"A", "6", "7", "5"}, {"5", "5", "K", "10"},
        {"A", "A", "7", "9"}, {"10", "6", "A", "K"}, {"K", "Q", "7", "3"}, {"2", "3", "9", "4"}, {"A", "K", "A", "K"},
    };
    for (int game = 0; game < 6; ++game) {
        Table t;
        auto range = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
        HouseRuleSettings& r = t.game.Rules;
        r.NumSplits = static_cast<std::int16_t>(range(1, 4));
        r.DoubleDown = static_cast<std::int16_t>(range(1, 3));
        r.DealerPeeks = static_cast<std::int16_t>(range(1, 2));
        r.Surrender = static_cast<std::int16_t>(range(1, 2));
        for (std::int16_t* sw : {&r.DoubleDownAfterSplit, &r.DoubleDownSoft, &r.DoubleDownAnyNumber, &r.HitSoft17, &r.ResplitAces,
                                 &r.DrawToSplitAce, &r.SixCardPlayerWin, &r.PlayerLosesTie, &r.PlayerBlackJackAutoWin, &r.DealerNoHoleCard,
                                 &r.DealHoleCardFaceUp, &t.game.Options.ToughHands})
            *sw = static_cast<std::int16_t>(range(0, 1));
        t.game.Training.TrainingMode = game % 2 == 0;
        t.game.Options.TellPlayCost = static_cast<std::int16_t>(game % 3 == 0);
        t.game.Options.NumDecks = static_cast<std::int16_t>(range(1, 8));
        t.StartWithBet("10");
        for (int step = 0; step < 600; ++step) {
            t.dialogs.answers = {rng() % 2 == 0};
            if (step % 7 == 0 && !t.game.Round.HandInPlay) t.Stack(stacked[static_cast<std::size_t>(step / 7) % stacked.size()]);
            switch (range(0, 9)) {
            case 0:
            case 1: t.ClickBox(); break;
            case 2: t.ClickBox(cTable::RightButton); break;
            case 3: {
                const cTable::Stack& s = t.table.StackAt(range(0, 5));
                t.table.ChipAreaMouseUp(range(0, 1) ? cTable::LeftButton : cTable::RightButton, s.baseX + 5, static_cast<int>(s.topY) + 3);
                break;
            }
            default: t.table.Action(kActions[rng() % std::size(kActions)]);
            }
            texts.Add(t.view.lastAdvice, "advice");
            texts.Add(t.view.roundResult, "round result");
            texts.FromLog(t.log, "table " + std::to_string(game));
            t.log.Clear();
        }
        // Bets out of bounds, the money gone, a hand left.
        t.game.Options.TableMin = 5;
        t.game.Options.TableMax = 50;
        for (const char* bet : {"100000", "1"}) {
            t.game.Money.CurrentBet = Currency::Parse(bet);
            t.ClickBox();
        }
        t.table.ConfirmLeaveRound();
        t.table.NewGame();
        texts.FromLog(t.log, "table limits");
    }
    EXPECT_GT(texts.seen.size(), 150u);
    EXPECT_EQ(texts.Unknown(), "");
}

TEST(CoreTextCatalogue, EveryTrainerTextIsTranslated)
{
    Texts texts;
    Table t;
    // Drills: every standard hand answered with every play, and its hint.
    for (const DrillHand& h : StandardDrillList()) {
        SequenceRandom rng({0.1f, 0.5f, 0.9f});
        const std::array<cCard, 3> cards = {MakeDrillCard(h.First, false, rng), MakeDrillCard(h.Second, h.First == h.Second, rng),
                                            MakeDrillCard(h.Up, false, rng)};
        for (PlayerAction a : kActions) {
            const DrillJudgement j = JudgeDrill(t.game, cards, a);
            texts.Add(j.Advice, "drill");
            texts.Add(j.NoVerdict, "drill no verdict");
        }
        texts.Add(DrillHintText(t.game, cards), "drill hint");
        for (const cCard& c : cards) texts.Add(c.Name(), "card name");
    }
    // A cell with no play.
    t.game.Training.HardStrategy[5] = StrategyCell::FromText("X");
    for (int cell = 1; cell <= 100; ++cell) {
        HandClass hand{StrategyTable::Hard, (cell - 1) / 10 + 1, (cell - 1) % 10 + 1, cell, 12};
        texts.Add(NoPlayText(hand, t.game.Training.HardStrategy[static_cast<std::size_t>(cell)]), "no play");
        texts.Add(NoPlayText(HandClass{StrategyTable::Pair, hand.Row, hand.Column, cell, 16}, StrategyCell()), "no play");
        texts.Add(NoPlayText(HandClass{StrategyTable::Soft, hand.Row, hand.Column, cell, 18}, StrategyCell()), "no play");
    }
    // Index plays and insurance at counts either side of their index.
    for (StrategyTable table : {StrategyTable::Hard, StrategyTable::Soft, StrategyTable::Pair})
        for (int row : {1, 2, 5})
            for (int up : {1, 8, 10, 4})
                for (PlayerAction play : kActions)
                    for (auto reach : {exact::IndexReach::AtIndex, exact::IndexReach::Always})
                        for (bool holds : {true, false})
                            for (auto dir : {sim::IndexDirection::AtOrAbove, sim::IndexDirection::AtOrBelow}) {
                                if ((play == PlayerAction::Split) != (table == StrategyTable::Pair)) continue;  // a pair is split, nothing else
                                exact::IndexPlayEntry e;
                                e.Reach = reach;
                                e.Play.Index = 3;
                                e.Play.Direction = dir;
                                HandClass hand{table, row, 1, (row - 1) * 10 + 1, 16};
                                cCard upCard;
                                upCard.Value(static_cast<std::int16_t>(up));
                                texts.Add(IndexAdvice(hand, IndexAtCount{e, holds}, play, upCard, holds ? 4 : -2), "index advice");
                            }
    for (auto reach : {exact::IndexReach::AtIndex, exact::IndexReach::Always, exact::IndexReach::Never})
        for (bool take : {true, false}) {
            exact::InsuranceEntry e;
            e.Reach = reach;
            texts.Add(InsuranceAdvice(e, take, take ? 3 : 0), "insurance advice");
        }
    texts.Add(HintText(t.game), "hint");
    // Flash cards: wrong and right, with and without the true count, and bad answers.
    {
        struct NoView final : FlashCardsView {
            void ClearFlashArea() override {}
            void DrawDeckStatus(int) override {}
        } view;
        FlashScore score;
        FlashCardSession s(t.game, 7, view, score);
        std::int64_t now = 0;
        s.Clock = [&now] { return now; };
        texts.Add(s.Answer("1").Message, "flash cards");
        for (int cards : {1, 6, 0})
            for (bool askTrue : {false, true})
                for (const char* running : {"0", "x", "2"}) {
                    s.StartCheck(cards, askTrue);
                    for (int i = 0; i < 400 && !s.Asking(); ++i) s.Flip();
                    now += 2345;
                    texts.Add(s.Answer(running, "x").Message, "flash cards");
                    texts.Add(s.Answer(running, "0.5").Message, "flash cards");
                    texts.Add(s.Score().Text(), "flash score");
                }
        for (const char* caption : {FlashCardSession::Title, FlashCardSession::AutoFlipCaption, FlashCardSession::ShowCountCaption,
                                    FlashCardSession::HideCountCaption, FlashCardSession::NoSystemMessage, FlashCardSession::PauseCaption})
            texts.Add(caption, "flash caption");
        texts.Add(FlashScore{}.Text(), "flash score");
    }
    for (const exact::RuleChoiceText& r : exact::kRuleChoiceTexts) {
        texts.Add(r.Caption, "rule caption");
        texts.Add(r.Explanation, "rule explanation");
    }
    for (double cost : {34.5, 0.04, 7.25}) texts.Add(PlayCostText(cost), "play cost");
    for (auto edge : {std::optional<double>(), std::optional<double>(0.0), std::optional<double>(1.234), std::optional<double>(-0.5)}) {
        texts.Add(NextRoundText(edge), "next round");
        texts.Add(exact::HouseEdgeText(edge), "house edge");
    }
    // The rules as the simulator and the index plays name them, with every rule flipped.
    {
        HouseRules base = HouseRulesOf(t.game.Rules, 6);
        for (int i = 0; i < 64; ++i) {
            HouseRules r = base;
            r.HitSoft17 = i & 1;
            r.DoubleDown = static_cast<HouseRules::DoubleOn>(i % 3);
            r.DoubleAnyNumber = i & 2;
            r.DoubleSoft = i & 4;
            r.DoubleAfterSplit = i & 8;
            r.NumSplits = i % 4;
            r.SplitBase = i & 16 ? HouseRules::SplitBy::Index : HouseRules::SplitBy::Value;
            r.ResplitAces = r.DrawToSplitAce = r.Surrender = i & 32;
            r.DealerNoHoleCard = i % 5 == 0;
            r.DealerPeeks = i % 3 == 0 ? HouseRules::Peek::UnderAceAndTen : HouseRules::Peek::UnderAce;
            r.HoleCardFaceUp = i % 7 == 0;
            r.PlayerBlackJackAutoWin = r.SixCardWin = r.PlayerLosesTie = i % 2 == 0;
            r.NumDecks = i % 8 + 1;
            r.ShuffleAt = i % 4 == 0 ? -1 : 20 + i;
            texts.Add(sim::RulesText(r), "simulator rules");
            texts.Add(IndexRulesText(r), "index rules");
        }
        for (double s : {0.0, 5.25, 59.0, 61.0, 4000.0}) texts.Add(sim::DurationText(s), "duration");
        texts.Add(sim::ProgressText(1234567, 10000000, 2.5), "progress");
        texts.Add(sim::ProgressText(0, 10000000, 0), "progress");
    }
    EXPECT_GT(texts.seen.size(), 100u);
    EXPECT_EQ(texts.Unknown(), "");
}

TEST(CoreTextCatalogue, EveryTextOfTheFilesAndErrorsIsTranslated)
{
    Texts texts;
    TempFolder folder;
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder.File(name), std::ios::binary) << bytes;
        return folder.File(name);
    };
    // Counting files: missing, empty, not one, values out of range or not whole.
    for (const std::string& path :
         {folder.File("none.TVK"), write("empty.TVK", ""), write("other.TVK", "[Other]\nx=1\n"),
          write("wide.TVK", "[System]\nAce=-12\nTwo=1\nThree=14\n"), write("half.TVK", "[System]\nAce=-0.5\nTwo=\nThree=abc\n"),
          write("both.TVK", "[System]\nAce=-12\nTwo=0.5\n"), write("binary.TVK", std::string("\x01\x02\x00\x03", 4))})
        texts.Add(CountingReadMessage(path, ReadCountingFile(path)), "counting file");
    // Strategy files: missing, empty, not one, cells without a play.
    for (const std::string& path :
         {folder.File("none.TVR"), write("empty.TVR", ""), write("other.TVR", "[Other]\nx=1\n"),
          write("codes.TVR", "[Hard]\n1=Q\n"), write("part.TVR", "[Hard]\n1=H\n2=Q\n3=\n")})
        texts.Add(StrategyReadMessage(path, ReadStrategyTables(path)), "strategy file");
    // Index files with bad plays, gains and overrides; bet spread files.
    {
        IndexPlaysFor what;
        what.System = "Hi-Lo";
        what.Values.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        const std::string good = folder.File("good.TVI");
        exact::IndexPlays plays;
        exact::IndexPlayEntry e;
        e.Play.Row = 2;
        e.Play.UpCard = 10;
        plays.Plays.push_back(e);
        WriteIndexFile(good, what, plays);
        std::string bytes;
        {
            std::ifstream in(good);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::string computedFor = bytes.substr(bytes.find("[Computed For]"));
        for (const std::string& head : {std::string("[Index Plays]\nInsurance=x\n16v10=S >> 0\n[Gains per 100 Rounds]\nInsurance=y\n16v10=z\n"),
                                        std::string("[Index Plays]\nInsurance=>= 3\n16v10=S >= 0\n[Gains per 100 Rounds]\n"),
                                        std::string("[Index Plays]\n16v10=S >= 0\n[Gains per 100 Rounds]\n16v10=1\n")}) {
            const std::string path = write("bad.TVI", head + computedFor + "[Overrides]\nInsurance=soon\n16v10=maybe\nfoo=1\n");
            for (const std::string& p : ReadIndexFile(path, what).Problems) texts.Add(p, "index file");
        }
        for (const std::string& p : ReadIndexFile(write("nogain.TVI", "[Index Plays]\n16v10=S >= 0\n"), what).Problems) texts.Add(p, "index file");
    }
    for (const std::string& path : {folder.File("none.TVB"), write("empty.TVB", ""), write("other.TVB", "[Bets]\n1=1\n"), write("keys.TVB", "[Spread]\nx=1\n2=abc\n"),
                                    write("order.TVB", "[Spread]\n3=1\n1=2\n99=1\n")})
        texts.Add(sim::ReadBetSpreadFile(path).Problem, "bet spread");
    // The settings file with every kind of bad value, and a gambler file.
    {
        Table t;
        write("TVL.DAT", "[Options]\nNumDecks=9\nDealSpeed=Quick\nSounds=2\nTableMin=50\nTableMax=10\nTableSize=120\n"
                         "TrainingMode=maybe\nShufflePointText=Never\nDeckBack=x\nNumPlayers=99999999999999999999\n"
                         "[House Rules]\nNumSplits=7\nHitSoft17=5\n[CurrentGambler]\nGambler=CON\n"
                         "[Gamblers]\nCON=1\nBad..Name=1\n");
        t.game.Files.AppFolder = folder.Str();
        BindSettings(t.game);
        LoadSettings(t.game);
        texts.FromLog(t.log, "settings load");
    }
    for (const char* bad : {"1,000", "12.34567", "-5", "99999999999999999999", "abc"}) {
        write("g.GMB", std::string("[Gambler]\nCurrentBalance=") + bad + "\nHands=" + bad + "\n");
        const ProfileSnapshot snap = CIniManager(folder.File("g.GMB")).Snapshot();
        if (auto p = GamblerFileProblem(snap, "frmMain.NewGame", GamblerHouseMoneyText)) texts.Add(*p, "gambler file");
    }
    for (const char* name : {"", "a/b", "a..b", " a", "[a", "CON", "LPT1", std::string(80, 'x').c_str(), "a\tb"})
        if (auto p = GamblerNameProblem(name)) texts.Add(*p, "gambler name");
    for (auto [min, max] : std::vector<std::pair<const char*, const char*>>{{"", "1"}, {"1", ""}, {"0", "5"}, {"5", "0"}, {"5.5", "10"},
                                                                             {"5", "10.5"}, {"20", "10"}, {"99999999999", "5"}, {"5", "99999999999"}})
        texts.Add(CheckOptionsDialog(min, max), "options check");
    // Error reports for each kind of failure.
    const CurrencyError money("x");
    const std::out_of_range range("x");
    const std::invalid_argument argument("x");
    const std::bad_alloc memory;
    const std::runtime_error other("x");
    for (const std::exception* e : std::initializer_list<const std::exception*>{&money, &range, &argument, &memory, &other})
        texts.Add(ErrorReportText("frmMain.cmdDeal_Click", *e), "error report");
    texts.Add(WriteFailureReporter::MessageText("/home/p/TVL.DAT", "The disk is full."), "write failure");
    texts.Add(WriteFailureReporter::ReplacedText("/home/p/TVL.DAT", "/home/p/TVL.DAT.broken", "It is not a text file."), "replaced");
    for (int r = 0; r <= static_cast<int>(Refusal::NoDrawToSplitAce); ++r) texts.Add(RefusalText(static_cast<Refusal>(r)), "refusal");
    // The table's labels and the round's result line.
    for (bool training : {false, true})
        for (bool counting : {false, true}) texts.Add(TrainingModeLabel(training, counting), "mode label");
    texts.Add(CountLabelText(-3, 2), "count");
    texts.Add(CountLabelText(0, std::nullopt), "count");
    texts.Add(WinsLabelText(3, 4, 5), "wins");
    texts.Add(HandTotalText(ShownTotals{7, 17}), "hand total");
    const HandEnd hands[] = {{21, true, Outcome::PlayerWins, false}, {22, false, Outcome::PlayerBusts, false},
                             {18, false, Outcome::Push, false}, {16, false, Outcome::DealerWins, true}, {19, false, Outcome::DealerBusts, false}};
    texts.Add(RoundResultText(DealerEnd{20, false, true}, hands), "round result");
    texts.Add(RoundResultText(DealerEnd{21, true, true}, std::span(hands, 1)), "round result");
    texts.Add(RoundResultText(DealerEnd{10, false, false}, std::span(hands + 1, 1)), "round result");
    // Captions the windows take from the core.
    for (const char* c : CountingSystemsDialog::RowCaptions) texts.Add(c, "counting caption");
    for (const char* c : {CountingSystemsDialog::Title, CountingSystemsDialog::Heading, CountingSystemsDialog::UserDefined,
                          sim::SimulationText::Caption, sim::SimulationText::Heading, sim::SimulationText::TableRules, sim::SimulationText::ExactTables,
                          sim::SimulationText::NoCount, sim::SimulationText::FlatBets, sim::SimulationText::Working, sim::SimulationText::Cancelled,
                          sim::SimulationText::Filter, sim::SimulationText::CsvFilter, kLegendNote, kLegendNoteSurrenderSplit, MyProgress::Text::Caption,
                          MyProgress::Text::Heading, MyProgress::Text::BankrollTitle, MyProgress::Text::DaysTitle,
                          MyProgress::Text::MistakesTitle, MyProgress::Text::CostliestTitle, MyProgress::Text::DrillAccuracyTitle,
                          MyProgress::Text::DrillSpeedTitle, MyProgress::Text::CountAccuracyTitle, MyProgress::Text::CountSpeedTitle,
                          MyProgress::Text::House, MyProgress::Text::Off})
        texts.Add(c, "window caption");
    for (const StrategyCodeLook& look : StrategyLegend()) texts.Add(look.Caption, "legend");
    for (StrategyTable table : {StrategyTable::Hard, StrategyTable::Soft, StrategyTable::Pair}) texts.Add(StrategyTitle(table), "strategy title");
    // The bank's figures of a gambler file.
    {
        TempFolder bank;
        CIniManager file(bank.Str() + "/Ann.GAM");
        file.SaveSettings("Gambler", {{"Hands", "214"}, {"Wins", "98"}, {"Losses", "101"}, {"Pushes", "15"}, {"Surrenders", "0"},
                                      {"BlackJacks", "11"}, {"CurrentBalance", "1262.5"}});
        const GamblerFigures f = ReadGamblerFigures(file);
        for (const std::string* s : {&f.Hands, &f.Wins, &f.Losses, &f.Pushes, &f.Surrenders, &f.BlackJacks})
            texts.Add(*s, "bank figures");
        EXPECT_EQ(f.Wins, "98 (45.79 %)");
    }
    // The progress window's texts.
    for (const char* c : {"H16v10", "S18v1", "P8v10", "P1v1"}) texts.Add(MyProgress::HandClassText(c), "hand class");
    texts.Add(MyProgress::DeleteHistoryQuestionFor("Ann"), "delete history");
    for (const MyProgress::Choice& c : MyProgress::Choices(HistoryPlayer::House(), {})) texts.Add(c.Label, "progress chooser");
    {
        TempFolder store;
        MyProgress::Data d = MyProgress::LoadRest(store.Str(), MyProgress::LoadFirst(store.Str(), HistoryPlayer::House()));
        texts.Add(MyProgress::Summary(d), "progress summary");
        texts.Add(MyProgress::Export(store.Str(), HistoryPlayer::House(), store.Str() + "/no/such/folder/x.csv"), "progress export");
    }
    EXPECT_EQ(texts.Unknown(), "");
}
