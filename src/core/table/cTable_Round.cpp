// The round: a new game, clearing the table and the deal.
#include "core/table/cTable.h"

#include <algorithm>
#include <cmath>

#include "core/chips/Gambler.h"
#include "core/table/UpdateStatistics.h"
#include "core/rules/Rules.h"
#include "core/settings/GameOptions.h"
#include "core/table/AssistantPlace.h"
#include "core/table/FeltLayout.h"
#include "core/table/GamblerFileGuard.h"
#include "core/table/RoundResult.h"
#include "core/table/TableChips.h"
#include "core/table/TableSettings.h"
#include "core/table/TableRules.h"
#include "core/table/cTableParts.h"

namespace {

const char* const kOutOfMoney =
    "Looks like you're out of money.  Please start a new game or go to the Bank.|"
    "Sorry, you're broke.  Please start a new game or go to the Bank.|"
    "Sorry Buddy, you need to start a new game or go to the Bank.";
const char* const kPlaceBet = "Please place your bet...|Bets Please...|You need to place a bet...";
const char* const kBrokenBank = "Sorry, You have broken your bank.  You must deposit more money before you can continue.";

} // namespace

void cTable::ClearTable()
{
    if (g_.ViewDraws()) {
        g_.ports.View->ShowRoundResult(std::string());
        g_.ports.View->ShowLastAdvice(std::string());
    }
    std::vector<CardOnSurface> leaving;
    if (g_.ViewDraws() && g_.OnTable.PlayerHands && g_.OnTable.DealerHand) {
        auto gather = [&](const cHand& hand) {
            for (const CardPtr& c : hand)
                leaving.push_back({c->Absolute(), c->FACEUP(), c->CurX(), c->CurY()});
        };
        for (const auto& h : *g_.OnTable.PlayerHands)
            gather(*h);
        gather(*g_.OnTable.DealerHand);
    }
    // A fresh, empty set of hands; objects nobody else holds are reused.
    g_.OnTable.PlayerHands->Clear();
    if (g_.OnTable.PlayerHand.use_count() == 1) g_.OnTable.PlayerHand->Reset(); else g_.OnTable.PlayerHand = std::make_shared<cHand>();
    if (g_.OnTable.DealerHand.use_count() == 1) g_.OnTable.DealerHand->Reset(); else g_.OnTable.DealerHand = std::make_shared<cHand>();
    settled_.clear();
    ArrowShown = false;
    ShowBetAtBox();
    g_.ports.View->ClearFelt();
    if (!leaving.empty())
        g_.ports.Cards->TakeOff(felt_, leaving);
    g_.ports.View->RefreshFelt();
}

void cTable::FinishRound()
{
    // The finished round stays on the felt, its cards with the line that says
    // how it ended, until the player starts the next one.
    std::vector<HandEnd> ends;
    const int count = g_.ViewDraws() ? g_.OnTable.PlayerHands->Count() : 0;
    for (int i = 1; i <= count; ++i)
        if (IsSettled(i)) {
            const HandMark& m = settled_[static_cast<std::size_t>(i - 1)];
            ends.push_back(HandEndOf(*g_.OnTable.PlayerHands->Item(i), m.how, m.surrendered));
        }
    ArrowShown = false;
    if (!LetsWinningsRide(g_.Options))
        SameBetAgain();
    if (!g_.ViewDraws())
        return;
    g_.ports.View->ShowRoundResult(ends.empty() ? std::string() : RoundResultText(DealerEndOf(*g_.OnTable.DealerHand), ends));
    ShowBetAtBox();
    Repaint();
}

void cTable::SameBetAgain()
{
    // What the round left in the box goes back to the balance down to the
    // player's own bet (or is made up to it); after a loss the box stays
    // empty and the next placing takes the player's bet again.
    const Currency chosen = g_.Money.ChosenBet > Currency() ? g_.Money.ChosenBet : g_.Money.LastBet;
    const Currency felt = g_.Money.FeltBet();
    if (felt > Currency()) {
        const Currency reachable = felt + std::max(g_.Money.TableBalance(), Currency());
        const Currency target = chosen < reachable ? chosen : reachable;
        if (target != felt) {
            g_.Money.ToFelt(target - felt);
            UpdateStatistics(g_, StatisticsOutcome::MoneyMoved, false);
        }
        g_.Money.CurrentBet = target;
        DrawBettedChips();
    } else {
        g_.Money.CurrentBet = chosen;
        DrawBettedChips(true);
    }
    ShowCurrentBet();
    BuildPlayerChips(g_);
    DrawPlayerschips();
    ShowBalance();
}

bool cTable::RoundOnFelt() const
{
    return !g_.Round.HandInPlay && g_.OnTable.PlayerHand && g_.OnTable.PlayerHand->Count() > 0;
}

void cTable::TakeFinishedRoundAway()
{
    if (RoundOnFelt())
        ClearTable();
    // The last round's result goes with it: the table takes bets again.
    if (g_.Round.GameStarted && !g_.Round.HandInPlay && status_ != "Bets Please...")
        SetStatus("Bets Please...");
}

void cTable::CashInFelt()
{
    if (g_.Money.FeltBet() <= Currency())
        return;
    g_.Money.FeltToBalance();
    UpdateStatistics(g_, StatisticsOutcome::MoneyMoved, false);
    g_.Money.CurrentBet = g_.Money.LastBet;
    ClearBetChips();
}

void cTable::NewGame()
{
    Trapped("frmMain.NewGame", [&] {
        g_.ports.Agent->DropStale();
        ForfeitRound();
        CashInFelt();
        TakeChosenGambler(g_);
        g_.OnTable.Deck = std::make_unique<cDeck>(g_);
        g_.OnTable.DealerHand = std::make_shared<cHand>();
        g_.OnTable.PlayerHand = std::make_shared<cHand>();
        g_.Round.GameStarted = true;
        g_.Round.HandInPlay = false;
        g_.Round.BetPlaced = false;
        g_.Counters.Wins = g_.Counters.Losses = g_.Counters.Pushes = 0;
        g_.Money.LoseInsurance();
        ClearBetChips();
        ClearTable();

        Assistant& a = *g_.ports.Agent;
        PlaceAssistantBesideTable(g_);

        std::string gamblerName;
        // A gambler file that can't be read (or holds more than a gambler may)
        // is reported and left alone; the table plays on house money.
        GamblerMoney money;
        g_.Files.GamblerRefused = false;
        if (g_.Files.GamblerIni) {
            money = ReadGamblerMoney(*g_.Files.GamblerIni);
            if (!money.Playable) {
                g_.Files.GamblerRefused = true;
                g_.ports.Dialog->Inform(money.Problem, "Attention");
            }
        }
        if (!MayWriteGamblerFile(g_)) {
            g_.Money.SitDown(Currency::FromUnits(500));
            SetLabel(TableLabel::Gambler, "None");
        } else {
            if (!g_.Money.SitDown(money.Stake, money.Balance)) {
                // Nothing to play with: no stake, no shoe until money is deposited.
                g_.OnTable.Deck.reset();
                ShowPlayerChips();
                a.Show();
                a.Speak(kBrokenBank);
                a.Hide();
                return;
            }
            gamblerName = money.Name.empty() ? std::string("None") : money.Name;
            SetLabel(TableLabel::Gambler, gamblerName);
        }

        g_.Money.LastBet = Currency::FromUnits(g_.Options.TableMin);
        g_.Money.CurrentBet = g_.Money.LastBet;
        g_.Money.ChosenBet = g_.Money.LastBet;
        ShowCurrentBet();
        g_.OnTable.Deck->Init(g_.Options.NumDecks);
        g_.OnTable.Deck->PictureBox(felt_);
        g_.OnTable.PlayerHands->Clear();
        SetLabel(TableLabel::Decks, g_.Options.NumDecks == 1 ? std::string("1 Deck") : std::to_string(g_.Options.NumDecks) + " Decks");
        ShowPlayerChips();
        SetStatus("Bets Please...");
        ClearTable();
        RefreshWins();
        SetLabel(TableLabel::CurrentCount, CountLabelText(g_.Counting.StartCount, std::nullopt));

        if (g_.AgentLoaded) {
            a.Show();
            a.Play(Animation::Greet);
            if (gamblerName.empty())
                a.Speak("Good Luck Playing Tavlora BlackJack.|Welcome to Tavlora BlackJack|Good Luck!|Have Fun!");
            else
                a.Speak("Good Luck " + gamblerName + ".|Welcome, " + gamblerName + "!");
            a.Hide();
        }
    });
}

bool cTable::ConfirmLeaveRound()
{
    if (!g_.Round.HandInPlay)
        return true;
    if (!g_.ports.Dialog->AskYesNo("A hand is in play. Leave it and lose the bet?", "Attention"))
        return false;
    ForfeitRound();
    return true;
}

void cTable::ForfeitRound()
{
    if (!g_.Round.HandInPlay)
        return;
    // Bets in play are lost and counted, never silently dropped.
    const int count = g_.OnTable.PlayerHands->Count();
    for (int i = 1; i <= count; ++i)
        if (!IsSettled(i))
            LoseHand(i, false);
    g_.Money.LoseInsurance();
    SetStatus("Dealer Wins");
    KeepFeltFromHands();
    g_.Round.HandInPlay = false;
    g_.Round.BetPlaced = false;
    RefreshWins();
    ClearTable();  // the table is being left: nothing stays
}

void cTable::NewHand()
{
    Trapped("frmMain.NewHand", [&] {
        g_.Money.LoseInsurance();
        g_.Round.InsuranceTaken = false;

        const bool chipsOnFelt = g_.Money.FeltBet() > Currency();
        if ((g_.Money.TableBalance() <= Currency() && !chipsOnFelt) || !g_.OnTable.Deck) {
            // A broken bank leaves no shoe either: a new game comes first.
            Speech(kOutOfMoney, false);
            RefreshWins();
            return;
        }
        if (!g_.Round.BetPlaced && !chipsOnFelt) {
            SetStatus("Bets Please...");
            Speech(kPlaceBet, true, std::nullopt, true);
            return;
        }
        if (g_.Money.CurrentBet > Currency::FromUnits(g_.Options.TableMax)) {
            Speech("The maximum bet at this table is " + g_.FormatCurrency(Currency::FromUnits(g_.Options.TableMax)) + ". Please decrease your bet.",
                   true, std::nullopt, true);
            return;
        }
        if (g_.Money.CurrentBet < Currency::FromUnits(g_.Options.TableMin)) {
            Speech("The minimum bet at this table is " + g_.FormatCurrency(Currency::FromUnits(g_.Options.TableMin)) + ". Please increase your bet.",
                   true, std::nullopt, true);
            return;
        }

        g_.Money.LastBet = g_.Money.CurrentBet;
        g_.ports.Agent->DropStale();
        NextHandSlot = 2;
        ArrowShown = false;
        // The round keeps the rules it is dealt under where they shape it.
        g_.Round.DealtRules = HouseRulesOf(g_.Rules, g_.Options.NumDecks);
        g_.Round.HandInPlay = true;
        SetStatus("Playing...");
        ClearTable();
        g_.Round.CurrentHand = 1;
        g_.Round.ShuffleDue = g_.Round.ShuffleAt == -1 || g_.OnTable.Deck->CardsRemaining() <= g_.Round.ShuffleAt;

        BeginRecord();
        g_.OnTable.PlayerHands->Clear();
        g_.OnTable.PlayerHands->Add(g_.OnTable.PlayerHand);
        cHand& p = *g_.OnTable.PlayerHand;
        cDeck& shoe = *g_.OnTable.Deck;
        if (g_.Options.ToughHands == 1) {
            DealToughHand();
            g_.Money.FeltToHand(p);  // the money on the felt becomes the first hand's bet
        } else {
            p.Add(shoe.Deal(FeltLayout::PlayerFirstCard.x, FeltLayout::PlayerFirstCard.y, Face::Up));
            g_.Money.FeltToHand(p);
            p.Add(shoe.Deal(FeltLayout::PlayerSecondCard.x, FeltLayout::PlayerSecondCard.y, Face::Up));
        }
        cHand& d = *g_.OnTable.DealerHand;
        const HouseRules& rules = g_.Round.DealtRules;
        if (!rules.DealerNoHoleCard)
            d.Add(shoe.Deal(FeltLayout::DealerHoleCard.x, FeltLayout::DealerHoleCard.y, rules.HoleCardFaceUp ? Face::Up : Face::Down));
        d.Add(shoe.Deal(FeltLayout::DealerUpCard.x, FeltLayout::DealerUpCard.y, Face::Up));
        g_.Round.DealerBlackJack = IsBlackJack(FactsOf(d));

        ChecksAfterDeal();
        RefreshWins();
    });
}

void cTable::DealToughHand()
{
    RandomSource& rng = *g_.ports.Random;
    rng.Reseed();
    const int k = RandomInRange(rng, 1, 2);
    cDeck& shoe = *g_.OnTable.Deck;
    cHand& p = *g_.OnTable.PlayerHand;
    const FeltLayout::Point first = FeltLayout::PlayerFirstCard, next = FeltLayout::PlayerSecondCard;
    std::string second;
    if (k == 1) {
        p.Add(shoe.DealSpecific("Ace", first.x, first.y, Face::Up));
        // A soft hand pairs the Ace with a 2 to 8: no card bears the name "1".
        second = std::to_string(RandomInRange(rng, 2, 8));
    } else {
        const int n = RandomInRange(rng, 1, 9);
        second = n == 1 ? "Ace" : std::to_string(n);
        p.Add(shoe.DealSpecific(second, first.x, first.y, Face::Up));
    }
    p.Add(shoe.DealSpecific(second, next.x, next.y, Face::Up));
    p.Bet(g_.Money.CurrentBet);
}
