#include "core/table/cTable.h"

#include <algorithm>
#include <cmath>

#include "core/chips/ChipBreakdown.h"
#include "core/chips/Gambler.h"
#include "core/chips/UpdateStatistics.h"
#include "core/shell/theGameShared.h"
#include "core/table/WaveFiles.h"

namespace {

// The betting box on the felt.
constexpr int BoxLeft = 216, BoxRight = 248, BoxTop = 214, BoxBottom = 246;
constexpr int CardWidth = 71, CardHeight = 96;

// First image of each bet and insurance family, in chip-area order.
struct FamilyPlace { int denomination; int betX, betY, insX, insY; };
constexpr FamilyPlace kFamilies[6] = {
    {1000, 227, 214, 330, 171}, {100, 216, 220, 250, 181}, {25, 238, 216, 299, 178},
    {5, 236, 227, 314, 175},    {1, 222, 230, 268, 182},   {0, 228, 221, 284, 181},
};
// More images than this in one family would only pile up off the felt.
constexpr std::int64_t MaxImagesPerFamily = 40;
// Chips painted per pile; the rest would lie above the chip area's top edge.
constexpr std::int64_t MaxPaintedPerPile = 24;

const char* const kOutOfMoney =
    "Look's like you're out of money.  Please start a new game or go to the Bank.|"
    "Sorry, you're broke.  Please start a new game or go to the Bank.|"
    "Sorry Buddy, you need to start a new game or go to the Bank.";
const char* const kPlaceBet = "Please place your bet...|Bets Please...|You need to place a bet...";
const char* const kBrokenBank = "Sorry, You have broken your bank.  You must deposit more money before you can continue.";
const char* const kPitBoss =
    "The Pit Boss doesn't like it if you try to remove your bet while a hand is in play.|"
    "You can't remove your bet while you're playing a hand.";
const char* const kNoDrawToSplitAce = "Sorry, House Rules don't allow Drawing to a Split Ace.";

std::string winsText(const GameState& g)
{
    return std::to_string(g.Wins) + " - " + std::to_string(g.Losses) + " - " + std::to_string(g.Pushes);
}

} // namespace

cTable::cTable(GameState& game, SurfaceId felt) : g_(game), felt_(felt)
{
    g_.ports.BetDrawer = this;
    CheckPlay = [](const std::string&) { return true; };
    const int bases[6][3] = {{1000, 217, 63}, {100, 168, 60}, {25, 126, 72}, {5, 89, 77}, {1, 54, 84}, {0, 20, 85}};
    for (int i = 0; i < 6; ++i)
        stacks_[i] = {bases[i][0], bases[i][1], bases[i][2], bases[i][2]};
}

cTable::~cTable()
{
    if (g_.ports.BetDrawer == this)
        g_.ports.BetDrawer = nullptr;
}

// ---------------------------------------------------------------- helpers

template <typename F>
void cTable::Trapped(const char* where, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        ReportError(g_, where, e);
    }
}

void cTable::SetLabel(TableLabel label, const std::string& text) { g_.ports.View->SetLabel(label, text); }
void cTable::SetStatus(const char* text)
{
    if (g_.ViewDraws()) SetLabel(TableLabel::CurrentStatus, text);
}
void cTable::RefreshWins()
{
    if (g_.ViewDraws()) SetLabel(TableLabel::Wins, winsText(g_));
}
void cTable::ShowBalance()
{
    if (g_.ViewDraws()) SetLabel(TableLabel::CurrentBalance, g_.TableBalance.ToString());
}
void cTable::ShowCurrentBet()
{
    if (g_.ViewDraws()) SetLabel(TableLabel::CurrentBet, g_.CurrentBet.ToString());
}
void cTable::Pause(int ms) { g_.ports.Pause->Sleep(ms); }

void cTable::Speech(const std::string& text, bool wait, const char* play, bool pointAtBox, const char* playAfter)
{
    Assistant& a = *g_.ports.Agent;
    a.Show();
    if (pointAtBox) {
        TableView& v = *g_.ports.View;
        a.GestureAt(v.WindowLeft() + 205, v.WindowTop() + 233);
    }
    if (play)
        a.Play(play);
    a.Speak(text);
    if (playAfter)
        a.Play(playAfter);
    a.Hide();
    if (wait)
        WaitForAssistant(g_);
}

void cTable::Refuse(const char* sentence, char way)
{
    Assistant& a = *g_.ports.Agent;
    if (way == 'A') {
        a.Speak(sentence);
    } else {
        a.Show();
        a.Speak(sentence);
        a.Hide();
        if (way == 'C')
            WaitForAssistant(g_);
    }
    g_.HouseRuleRefused = true;
}

cHand& cTable::Current() { return *g_.PlayerHands->Item(g_.CurrentHand); }

bool cTable::IsSettled(int hand) const
{
    return hand >= 1 && static_cast<std::size_t>(hand) <= settled_.size() && settled_[static_cast<std::size_t>(hand - 1)];
}

void cTable::MarkSettled(int hand)
{
    if (settled_.size() < static_cast<std::size_t>(hand))
        settled_.resize(static_cast<std::size_t>(hand), false);
    settled_[static_cast<std::size_t>(hand - 1)] = true;
}

void cTable::LoseHand(int hand, bool showStatus)
{
    cHand& h = *g_.PlayerHands->Item(hand);
    if (showStatus)
        SetStatus("Player Busts");
    h.PayIn(g_);
    ++g_.Losses;
    MarkSettled(hand);
    UpdateStatistics(g_, 2);
}

void cTable::KeepFeltFromHands()
{
    // What the round leaves on the felt is exactly what the hands still hold.
    Currency felt;
    for (const auto& h : *g_.PlayerHands)
        felt += h->Bet();
    g_.FeltBet = felt;
    if (felt > Currency()) {
        g_.CurrentBet = felt;
        ShowCurrentBet();
    }
}

void cTable::EndRoundNow(int delay)
{
    KeepFeltFromHands();
    g_.HandInPlay = false;
    g_.BetPlaced = false;
    Pause(delay);
    ClearTable();
}

void cTable::MoveMoney(Currency toTable)
{
    g_.TableBalance += toTable;
    g_.BankBalance += toTable;
}

// ---------------------------------------------------------------- new game and dealing

void cTable::ClearTable()
{
    // A fresh, empty set of hands; objects nobody else holds are reused.
    g_.PlayerHands->Clear();
    if (g_.PlayerHand.use_count() == 1) g_.PlayerHand->Reset(); else g_.PlayerHand = std::make_shared<cHand>();
    if (g_.DealerHand.use_count() == 1) g_.DealerHand->Reset(); else g_.DealerHand = std::make_shared<cHand>();
    settled_.clear();
    ArrowShown = false;
    g_.ports.View->ClearFelt();
    g_.ports.View->RefreshFelt();
}

void cTable::CashInFelt()
{
    if (g_.FeltBet <= Currency())
        return;
    MoveMoney(g_.FeltBet);
    g_.FeltBet = Currency();
    UpdateStatistics(g_, 5, false);
    g_.CurrentBet = g_.LastBet;
    ClearBetChips();
}

void cTable::NewGame()
{
    Trapped("frmMain.NewGame", [&] {
        CashInFelt();
        g_.Deck = std::make_unique<cDeck>(g_);
        g_.DealerHand = std::make_shared<cHand>();
        g_.PlayerHand = std::make_shared<cHand>();
        g_.GameStarted = true;
        g_.HandInPlay = false;
        g_.BetPlaced = false;
        g_.Wins = g_.Losses = g_.Pushes = 0;
        g_.InsuranceBet = Currency();
        ClearBetChips();
        ClearTable();

        TableView& v = *g_.ports.View;
        Assistant& a = *g_.ports.Agent;
        a.MoveTo(v.WindowLeft() - a.Width(), v.WindowTop() + v.WindowHeight() / 2 - a.Height() / 2);

        std::string gamblerName;
        // A gambler file that can't be read (or holds more than a gambler may)
        // is reported and left alone; the table plays on house money.
        GamblerMoney money;
        g_.GamblerRefused = false;
        if (g_.GamblerIni) {
            money = ReadGamblerMoney(*g_.GamblerIni);
            if (!money.Playable) {
                g_.GamblerRefused = true;
                g_.ports.Dialog->Inform(money.Problem, "Attention");
            }
        }
        if (!g_.GamblerIni || g_.GamblerRefused) {
            g_.CurrentStake = Currency::FromUnits(500);
            g_.TableBalance = g_.CurrentStake;
            SetLabel(TableLabel::Gambler, "None");
        } else {
            g_.CurrentStake = money.Stake;
            g_.BankBalance = money.Balance;
            if (g_.BankBalance < g_.CurrentStake)
                g_.CurrentStake = g_.BankBalance;
            if (g_.CurrentStake <= Currency()) {
                // Nothing to play with: no stake, no shoe until money is deposited.
                g_.CurrentStake = Currency();
                g_.TableBalance = Currency();
                g_.Deck.reset();
                ShowPlayerChips();
                a.Show();
                a.Speak(kBrokenBank);
                a.Hide();
                return;
            }
            g_.TableBalance = g_.CurrentStake;
            gamblerName = money.Name.empty() ? std::string("None") : money.Name;
            SetLabel(TableLabel::Gambler, gamblerName);
        }

        g_.LastBet = Currency::FromUnits(g_.TableMin);
        g_.CurrentBet = g_.LastBet;
        ShowCurrentBet();
        g_.Deck->Init(g_.NumDecks);
        g_.Deck->PictureBox(felt_);
        g_.PlayerHands->Clear();
        SetLabel(TableLabel::Decks, g_.NumDecks == 1 ? std::string("1 Deck") : std::to_string(g_.NumDecks) + " Decks");
        ShowPlayerChips();
        SetStatus("Bets Please...");
        ClearTable();
        RefreshWins();
        SetLabel(TableLabel::CurrentCount, std::to_string(g_.StartCount));

        if (g_.AgentLoaded) {
            a.Show();
            a.Play("Greet");
            if (gamblerName.empty())
                a.Speak("Good Luck Playing Tavlora BlackJack.|Welcome to Tavlora BlackJack|Good Luck!|Have Fun!");
            else
                a.Speak("Good Luck " + gamblerName + ".|Welcome, " + gamblerName + "!");
            a.Hide();
        }
    });
}

void cTable::NewHand()
{
    Trapped("frmMain.NewHand", [&] {
        g_.InsuranceBet = Currency();
        g_.InsuranceTaken = false;

        const bool chipsOnFelt = g_.FeltBet > Currency();
        if ((g_.TableBalance <= Currency() && !chipsOnFelt) || !g_.Deck) {
            // A broken bank leaves no shoe either: a new game comes first.
            Speech(kOutOfMoney, false);
            RefreshWins();
            return;
        }
        if (!g_.BetPlaced && !chipsOnFelt) {
            SetStatus("Bets Please...");
            Speech(kPlaceBet, true, nullptr, true);
            return;
        }
        if (g_.CurrentBet > Currency::FromUnits(g_.TableMax)) {
            Speech("The maximum bet at this table is " + g_.FormatCurrency(Currency::FromUnits(g_.TableMax)) + ". Please decrease your bet.",
                   true, nullptr, true);
            return;
        }
        if (g_.CurrentBet < Currency::FromUnits(g_.TableMin)) {
            Speech("The minimum bet at this table is " + g_.FormatCurrency(Currency::FromUnits(g_.TableMin)) + ". Please increase your bet.",
                   true, nullptr, true);
            return;
        }

        // The money on the felt becomes the first hand's bet.
        const Currency stake = g_.FeltBet;
        g_.FeltBet = Currency();
        g_.LastBet = g_.CurrentBet;
        NextHandSlot = 2;
        ArrowShown = false;
        g_.HandInPlay = true;
        SetStatus("Playing...");
        ClearTable();
        g_.CurrentHand = 1;
        g_.ShuffleDue = g_.ShuffleAt == -1 || g_.Deck->CardsRemaining() <= g_.ShuffleAt;

        g_.PlayerHands->Clear();
        g_.PlayerHands->Add(g_.PlayerHand);
        cHand& p = *g_.PlayerHand;
        cDeck& shoe = *g_.Deck;
        if (g_.ToughHands == 1) {
            DealToughHand();
            p.Bet(stake);
        } else {
            p.Add(shoe.Deal(20, 170, 1));
            p.Bet(stake);
            p.Add(shoe.Deal(36, 186, 1));
        }
        cHand& d = *g_.DealerHand;
        if (g_.DealerNoHoleCard != 1)
            d.Add(shoe.Deal(95, 60, g_.DealHoleCardFaceUp == 1 ? 1 : 0));
        d.Add(shoe.Deal(125, 60, 1));
        g_.DealerBlackJack = d.SoftTotal() == 21;

        ChecksAfterDeal();
        RefreshWins();
    });
}

void cTable::DealToughHand()
{
    RandomSource& rng = *g_.ports.Random;
    rng.Reseed();
    const int k = static_cast<int>(2 * rng.Next() + 1);
    cDeck& shoe = *g_.Deck;
    cHand& p = *g_.PlayerHand;
    std::string second;
    if (k == 1) {
        p.Add(shoe.DealSpecific("Ace", 20, 170, 1));
        second = std::to_string(static_cast<int>(8 * rng.Next() + 1));
    } else {
        const int n = static_cast<int>(9 * rng.Next() + 1);
        second = n == 1 ? "Ace" : std::to_string(n);
        p.Add(shoe.DealSpecific(second, 20, 170, 1));
    }
    p.Add(shoe.DealSpecific(second, 36, 186, 1));
    p.Bet(g_.CurrentBet);
}

// ---------------------------------------------------------------- after the deal

void cTable::TurnHoleCard()
{
    const CardPtr& h = g_.DealerHand->Item(1);
    holeWasDown_ = !h->FACEUP();
    g_.ports.Cards->SetCardStatus(h->Absolute(), 1);
    h->FACEUP(true);
    g_.ports.Cards->DrawCard(felt_, h->Absolute(), h->CurX(), h->CurY());
}

void cTable::RedrawUpCard()
{
    const CardPtr& u = g_.DealerHand->Item(g_.DealerHand->Count());
    g_.ports.Cards->SetCardStatus(u->Absolute(), u->FACEUP() ? 1 : 0);
    g_.ports.Cards->DrawCard(felt_, u->Absolute(), u->CurX(), u->CurY());
    g_.ports.View->RefreshFelt();
}

void cTable::CountHoleCard()
{
    if (!holeWasDown_ || !g_.CountingMode)
        return;
    holeWasDown_ = false;
    g_.RunningCount = static_cast<std::int16_t>(g_.RunningCount + g_.DealerHand->Item(1)->Count());
    UpdateCountLabel(g_);
}

void cTable::DealerBlackJackEnds(char path)
{
    const int L = g_.LongDelay;
    switch (path) {
    case 'T':  // insurance asked in training mode
    case 'I':  // insurance taken
        TurnHoleCard(); RedrawUpCard(); Pause(L); CountHoleCard(); Pause(L);
        break;
    case 'D':  // insurance declined
        TurnHoleCard(); Pause(L); RedrawUpCard(); CountHoleCard(); Pause(L);
        break;
    default:   // a ten-value card up
        TurnHoleCard(); Pause(L); RedrawUpCard(); Pause(L); CountHoleCard(); Pause(L);
        break;
    }
    Current().PayIn(g_);
    SetStatus("Dealer Wins");
    KeepFeltFromHands();
    ClearTable();
    if (path == 'I')
        DrawInsuranceChips();
    ++g_.Losses;
    g_.HandInPlay = false;
    g_.BetPlaced = false;
}

void cTable::ChecksAfterDeal()
{
    cHand& d = *g_.DealerHand;
    const CardPtr& up = d.Item(d.Count());
    if (up->IsAce()) {
        const bool yes = g_.ports.Dialog->AskYesNo("Would You Like Insurance?", "Insurance");
        if (yes && g_.TrainingMode) {
            Speech("Insurance is a Sucker Bet. Unless you are counting cards you never take Insurance...Never.", true, "Explain", false, "ExplainReturn");
            if (g_.DealerBlackJack) {
                Speech("Dealer has BlackJack.", true);
                DealerBlackJackEnds('T');
            }
            return;
        }
        // Insurance is paid from the balance; with less there it insures for less.
        Currency cost = Current().Bet().Half();
        if (cost > g_.TableBalance)
            cost = g_.TableBalance;
        if (yes && cost > Currency()) {
            g_.InsuranceTaken = true;
            g_.InsuranceBet = cost;
            DrawInsuranceChips();
            DrawPlayerschips();
            MoveMoney(-cost);
            UpdateStatistics(g_, 5, false);
            ShowBalance();
            g_.PlaySound(WaveFiles::Chips);
            if (g_.DealerBlackJack) {
                Speech("Dealer has BlackJack.", true);
                InsuranceWon();
                Pause(g_.LongDelay);
                g_.PlaySound(WaveFiles::Flip);
                DealerBlackJackEnds('I');
                return;
            }
            Speech("Dealer does not have BlackJack.", true);
            InsuranceLost();
            DrawInsuranceChips();
        } else {
            if (g_.DealerBlackJack) {
                Speech("Dealer has BlackJack.", true);
                DealerBlackJackEnds('D');
                return;
            }
            Speech("Dealer does not have BlackJack.", true);
        }
    }
    if (g_.DealerPeeks == 2 && g_.DealerBlackJack) {
        Speech("Dealer has BlackJack.", true);
        DealerBlackJackEnds('P');
        return;
    }
    if (g_.PlayerHand->SoftTotal() == 21) {
        SetStatus("BlackJack!");
        UpdateStatistics(g_, 4, false);
        Speech("BlackJack!", true, "Announce");
        if (g_.PlayerBlackJackAutoWin == 1) {
            g_.PlayerHand->Payout(g_, true);
            MarkSettled(1);
            ++g_.Wins;
            KeepFeltFromHands();
            ClearTable();
            g_.HandInPlay = false;
            g_.BetPlaced = false;
        }
    }
}

void cTable::InsuranceWon()
{
    MoveMoney(g_.InsuranceBet.Times2());
    UpdateStatistics(g_, 5, false);
    ShowBalance();
    g_.PlaySound(WaveFiles::Chips);
    g_.InsuranceBet = g_.InsuranceBet.Times2();
    DrawInsuranceChips();
    g_.InsuranceBet = Currency();
    BuildPlayerChips(g_);
    DrawPlayerschips();
    SetStatus("Won Insurance.");
}

void cTable::InsuranceLost()
{
    g_.PlaySound(WaveFiles::Chips);
    DrawInsuranceChips();
    g_.InsuranceBet = Currency();
    SetStatus("Lost Insurance.");
}

// ---------------------------------------------------------------- hit and stand

void cTable::Action(int index)
{
    switch (index) {
    case 1: DealToPlayer(); break;
    case 2: Stand(); break;
    case 3: DoubleDown(); break;
    case 4: Split(); break;
    case 5: Surrender(); break;
    default: break;
    }
}

void cTable::DealToPlayer()
{
    Trapped("frmMain.DealToPlayer", [&] {
        if (!g_.GameStarted)
            return;
        if (!g_.HandInPlay) {
            NewHand();
            RefreshWins();
            return;
        }
        if (g_.TrainingMode && !CheckPlay("H"))
            return;
        Hit();
    });
}

void cTable::Hit()
{
    cHand& h = Current();
    const int count = g_.PlayerHands->Count();
    if (g_.DrawToSplitAce == 0 && count >= 2 && h.Count() >= 2 && h.Item(1)->IsAce()) {
        Speech(kNoDrawToSplitAce, true);
        g_.HouseRuleRefused = true;
        RefreshWins();
        return;
    }
    const CardPtr& last = h.Item(h.Count());
    h.Add(g_.Deck->Deal(last->CurX() + 16, last->CurY() + 16, 1));

    const bool only = count == 1;
    const bool isLast = g_.CurrentHand == count;
    if (g_.SixCardPlayerWin == 1 && h.Count() == 6) {
        SetStatus("Player Wins");
        h.Payout(g_);
        ++g_.Wins;
        MarkSettled(g_.CurrentHand);
        UpdateStatistics(g_, 1);
        if (only)
            EndRoundNow(g_.LongDelay);
        else if (isLast)
            AfterLastHandSettled();
        else {
            ++g_.CurrentHand;
            ShowArrow();
        }
        RefreshWins();
        return;
    }
    if (h.HardTotal() > 21) {
        if (only) {
            LoseHand(g_.CurrentHand, true);
            EndRoundNow(g_.LongDelay);
        } else if (isLast) {
            LoseHand(g_.CurrentHand, true);
            AfterLastHandSettled();
        } else {
            SetStatus("Player Busts");
            const int busted = g_.CurrentHand++;
            ShowArrow();
            LoseHand(busted, false);
        }
        RefreshWins();
        return;
    }
    if (h.HardTotal() == 21) {
        if (only || isLast)
            PlayOutDealerHand();
        else {
            ++g_.CurrentHand;
            ShowArrow();
        }
    }
    RefreshWins();
}

void cTable::AfterLastHandSettled()
{
    // The dealer plays only while an earlier hand still stands.
    const int count = g_.PlayerHands->Count();
    for (int i = 1; i < count; ++i) {
        if (!IsSettled(i) && g_.PlayerHands->Item(i)->HardTotal() <= 21) {
            PlayOutDealerHand();
            return;
        }
    }
    SettleBustedHands();
    EndRoundNow(g_.LongDelay);
}

void cTable::SettleBustedHands()
{
    // A doubled hand that went over 21 was left to the settlement; it loses.
    const int count = g_.PlayerHands->Count();
    for (int i = 1; i <= count; ++i)
        if (!IsSettled(i) && g_.PlayerHands->Item(i)->HardTotal() > 21)
            LoseHand(i, true);
}

void cTable::Stand()
{
    if (!g_.HandInPlay)
        return;
    if (g_.TrainingMode && !CheckPlay("S"))
        return;
    if (g_.PlayerHands->Count() > 1 && g_.CurrentHand < g_.PlayerHands->Count()) {
        ++g_.CurrentHand;
        ShowArrow();
    } else {
        PlayOutDealerHand();
    }
}

// ---------------------------------------------------------------- dealer play and settlement

void cTable::PlayOutDealerHand()
{
    Trapped("frmMain.PlayOutDealerHand", [&] {
        ArrowShown = false;
        cHand& d = *g_.DealerHand;
        cDeck& shoe = *g_.Deck;
        if (g_.DealerNoHoleCard == 1) {
            const CardPtr& last = d.Item(d.Count());
            d.Add(shoe.Deal(last->CurX() + 20, last->CurY(), 1));
            Pause(g_.LongDelay);
        } else {
            g_.PlaySound(WaveFiles::Flip);
            TurnHoleCard();
            CountHoleCard();
            RedrawUpCard();
            Pause(g_.LongDelay);
        }

        if (g_.InsuranceTaken) {
            const cCard& c1 = *d.Item(1);
            const cCard& c2 = *d.Item(2);
            const bool blackjack = (c1.IsAce() && c2.Value() == 10) || (c1.Value() == 10 && c2.IsAce());
            if (blackjack) InsuranceWon(); else InsuranceLost();
        }

        for (;;) {
            bool draw;
            if (d.HardTotal() >= 21)
                draw = false;
            else if (d.SoftTotal() >= 17 && d.HardTotal() <= 11)
                draw = d.SoftTotal() == 17 && g_.HitSoft17 == 1;
            else
                draw = d.HardTotal() <= 16;
            if (!draw)
                break;
            const CardPtr& last = d.Item(d.Count());
            d.Add(shoe.Deal(last->CurX() + 20, last->CurY(), 1));
            Pause(g_.LongDelay);
        }

        const int D = d.BestTotal();
        const int count = g_.PlayerHands->Count();
        for (int i = 1; i <= count; ++i) {
            if (IsSettled(i))
                continue;
            cHand& h = *g_.PlayerHands->Item(i);
            const int P = h.BestTotal();
            const bool threeToTwo = P == 21 && count == 1 && h.Count() == 2;
            if (h.HardTotal() > 21) {
                LoseHand(i, true);
            } else if (D > 21) {
                SetStatus("Dealer Busts");
                ++g_.Wins;
                h.Payout(g_, threeToTwo);
                UpdateStatistics(g_, 1);
            } else if (P < D || (P == D && g_.PlayerLosesTie == 1)) {
                SetStatus("Dealer Wins");
                h.PayIn(g_);
                ++g_.Losses;
                UpdateStatistics(g_, 2);
            } else if (P == D) {
                SetStatus("Push");
                ++g_.Pushes;
                UpdateStatistics(g_, 3);
            } else {
                SetStatus("Player Wins");
                h.Payout(g_, threeToTwo);
                ++g_.Wins;
                UpdateStatistics(g_, 1);
            }
            MarkSettled(i);
        }

        KeepFeltFromHands();
        g_.HandInPlay = false;
        RefreshWins();
        Pause(g_.ShortDelay);
        ClearTable();
        g_.BetPlaced = false;
    });
}

// ---------------------------------------------------------------- double down, split, surrender

void cTable::DoubleDown()
{
    Trapped("frmMain.DoubleDown", [&] {
        if (!g_.HandInPlay)
            return;
        cHand& H = Current();
        const int hard = H.HardTotal();
        const int hands = g_.PlayerHands->Count();
        if (g_.DoubleDown == 2 && (hard < 9 || hard > 11))
            return Refuse("House rules only allow Doubling Down on 9, 10 or 11.", 'A');
        if (g_.DoubleDown == 3 && hard != 10 && hard != 11)
            return Refuse("House rules only allow Doubling Down on 10 or 11.", 'B');
        if (g_.DoubleDownAnyNumber == 0 && H.Count() >= 3)
            return Refuse("House rules only allow Doubling Down on the first 2 cards.", 'B');
        if (g_.DoubleDownAfterSplit == 0 && hands >= 2)
            return Refuse("House rules do not allow Doubling Down after a Split.", 'B');
        if (g_.DoubleDownSoft == 0 && H.SoftTotal() != 0)
            return Refuse("House rules do not allow Doubling Down on Soft Hands.", 'B');
        if (g_.DrawToSplitAce == 0 && hands >= 2 && H.Count() >= 2 && H.Item(1)->IsAce())
            return Refuse("Sorry, You can't Double Down because House Rules don't allow Drawing to a Split Ace.", 'C');
        if (g_.TrainingMode && !CheckPlay("D"))
            return;
        if (!g_.BetChips)
            return;

        Currency extra = H.Bet();
        if (extra > g_.TableBalance)
            extra = std::max(g_.TableBalance, Currency());
        H.Bet(H.Bet() + extra);
        DrawBettedChips();
        MoveMoney(-extra);
        UpdateStatistics(g_, 5, false);
        ShowBalance();
        g_.PlaySound(WaveFiles::Chips);
        const CardPtr& last = H.Item(H.Count());
        H.Add(g_.Deck->Deal(last->CurX() + 16, last->CurY() + 16, 1));
        Pause(g_.LongDelay);
        if (g_.CurrentHand == g_.PlayerHands->Count())
            PlayOutDealerHand();
        else {
            ++g_.CurrentHand;
            ShowArrow();
        }
    });
}

int cTable::SplitSlotX(int slot)
{
    switch (slot) {
    case 2: return 120;
    case 3: return 285;
    case 4: return 385;
    default: return 485;  // the fifth hand: right of the fourth, still on the felt
    }
}

void cTable::Split()
{
    Trapped("frmMain.Split", [&] {
        if (!g_.HandInPlay)
            return;
        cHand& H = Current();
        if (H.Count() < 2 || H.Item(1)->Value() != H.Item(2)->Value())
            return Refuse("You can only split pairs.", 'A');
        if (g_.PlayerHands->Count() > g_.NumSplits)
            return Refuse("You can not split any more hands.", 'A');
        if (g_.TableBalance < H.Bet())
            return Refuse("Sorry, You don't have enough money to split this hand.", 'C');
        if (g_.ResplitAces == 0 && g_.CurrentHand > 1 && H.Item(1)->IsAce())
            return Refuse("Sorry, House Rules don't allow resplitting of Aces.", 'C');
        if (g_.TrainingMode && !CheckPlay("P"))
            return;

        const int handIndex = g_.CurrentHand;
        const int x = SplitSlotX(NextHandSlot);
        ++NextHandSlot;
        HandPtr N = g_.PlayerHands->Add();
        N->Bet(H.Bet());
        DrawBettedChips();
        MoveMoney(-N->Bet());
        UpdateStatistics(g_, 5, false);
        ShowBalance();
        g_.PlaySound(WaveFiles::Chips);

        CardPtr C = H.Item(2);
        H.Remove(2);
        g_.ports.Cards->DrawCard(felt_, C->Absolute(), x, 170);
        C->CurX(x);
        C->CurY(170);
        N->Add(std::move(C));
        Repaint();
        ShowArrow();
        Pause(g_.ShortDelay);
        // The first hand's second card comes by the rules of a hit; it is
        // dealt, not chosen, so the play check is not asked for it.
        Hit();
        g_.CurrentHand = handIndex;
    });
}

void cTable::Surrender()
{
    Trapped("frmMain.Surrender", [&] {
        if (!g_.HandInPlay)
            return;
        const char* sentence = nullptr;
        if (g_.Surrender == 1)
            sentence = "House Rules do not allow Surrendering.";
        if (g_.PlayerHands->Count() > 1)
            sentence = "Sorry, You can only Surrender on your first 2 cards.";
        if (g_.PlayerHands->Item(1)->Count() > 2)
            sentence = "Sorry, You can only Surrender on your first 2 cards.";
        if (sentence)
            return Refuse(sentence, 'B');
        if (g_.TrainingMode && !CheckPlay("R"))
            return;

        cHand& F = *g_.PlayerHands->Item(1);
        const Currency half = F.Bet().Half();
        F.Bet(half);
        F.PayIn(g_, true);
        SetStatus("Surrendered");
        // The half stays on the felt as the next placed bet; it is returned
        // once, with the chips, when the player takes the bet back.
        MarkSettled(1);
        UpdateStatistics(g_, 6);
        ShowBalance();
        g_.HandInPlay = false;
        g_.BetPlaced = true;
        g_.FeltBet = half;
        g_.CurrentBet = half;
        ShowCurrentBet();
        ClearTable();
    });
}

// ---------------------------------------------------------------- felt and drawing

void cTable::Repaint()
{
    if (!g_.ViewDraws())
        return;
    g_.ports.View->ClearFelt();
    if (g_.PlayerHand && g_.PlayerHand->Count() > 0) {
        CardLibrary& lib = *g_.ports.Cards;
        auto draw = [&](const cHand& hand) {
            for (const CardPtr& c : hand) {
                lib.SetCardStatus(c->Absolute(), c->FACEUP() ? 1 : 0);
                lib.DrawCard(felt_, c->Absolute(), c->CurX(), c->CurY());
            }
        };
        for (const auto& h : *g_.PlayerHands)
            draw(*h);
        draw(*g_.DealerHand);
    }
    if (ArrowShown)
        DrawArrowOverCurrent();
    g_.ports.View->RefreshFelt();
}

void cTable::DrawArrowOverCurrent()
{
    if (g_.CurrentHand < 1 || g_.CurrentHand > g_.PlayerHands->Count())
        return;
    const cHand& h = Current();
    if (h.Count() == 0)
        return;
    const cCard& first = *h.Item(1);
    g_.ports.View->DrawArrow(static_cast<int>(std::lrint(first.CurX() + 35.5 - 16)), first.CurY() - 32);
}

void cTable::ShowArrow()
{
    Repaint();
    ArrowShown = true;
    DrawArrowOverCurrent();
    g_.ports.View->RefreshFelt();
}

bool cTable::FeltPaint()
{
    if (g_.ports.Agent->Visible() || g_.ChipsDrawing)
        return false;
    Repaint();
    return true;
}

void cTable::FeltMouseUp(int button, int x, int y)
{
    if (!g_.GameStarted)
        return;
    if (x >= BoxLeft && x <= BoxRight && y >= BoxTop && y <= BoxBottom) {
        if (button == RightButton) {
            RemoveBetPlayed();
            return;
        }
        if (!g_.BetPlaced) {
            PlaceBet();
            return;
        }
    }
    if (!g_.HandInPlay) {
        NewHand();
        return;
    }
    if (button != LeftButton)
        return;
    cHand& h = Current();
    if (h.Count() == 0)
        return;
    const cCard& last = *h.Item(h.Count());
    if (x >= last.CurX() && x <= last.CurX() + CardWidth && y >= last.CurY() && y <= last.CurY() + CardHeight)
        DealToPlayer();
}

void cTable::PlaceBet()
{
    if (g_.HandInPlay)
        return;
    if (g_.FeltBet > Currency()) {
        // Chips left by the last round are already off the balance.
        g_.BetPlaced = true;
        DrawBettedChips();
        g_.ports.View->RefreshFelt();
        return;
    }
    if (g_.TableBalance < g_.CurrentBet) {
        g_.CurrentBet = std::max(g_.TableBalance, Currency());
        ShowCurrentBet();
        g_.LastBet = g_.CurrentBet;
    }
    DrawBettedChips();
    g_.ports.View->RefreshFelt();
    const Currency amount = g_.CurrentBet;
    MoveMoney(-amount);
    g_.FeltBet = amount;
    UpdateStatistics(g_, 5, false);
    g_.BetPlaced = true;
    BuildPlayerChips(g_);
    DrawPlayerschips();
    ShowBalance();
}

// ---------------------------------------------------------------- betting

void cTable::ChipAreaMouseUp(int button, int x, int y)
{
    if (g_.HandInPlay)
        return;
    if (!g_.BetChips)
        g_.BetChips = std::make_unique<cChips>();
    for (const Stack& s : stacks_) {
        if (x < s.baseX || x > s.baseX + 32)
            continue;
        std::int64_t yTo;
        if (s.value == 1000) yTo = s.topY + 32;
        else if (s.value == 0) yTo = s.baseY;
        else yTo = s.baseY + 32;
        if (y >= s.topY && y <= yTo) {
            AdjustBet(button == LeftButton ? 1 : 2, s.value);
            return;
        }
    }
}

void cTable::AdjustBet(int code, std::int32_t value)
{
    // The half-unit stack moves half a unit.
    const Currency step = value == 0 ? Currency::FromTicks(Currency::Scale / 2) : Currency::FromUnits(value);
    const bool onFelt = g_.FeltBet > Currency();
    if (code == 1) {
        const Currency next = g_.CurrentBet + step;
        const bool fits = onFelt ? step <= g_.TableBalance : next <= g_.TableBalance;
        if (next <= Currency::FromUnits(g_.TableMax) && fits) {
            g_.CurrentBet = next;
            if (onFelt)
                MoveFeltBet(step);
            else
                g_.BetChips->Add(static_cast<std::int16_t>(value));
        }
    } else if (code == 2) {
        const Currency next = g_.CurrentBet - step;
        if (next >= Currency::FromUnits(g_.TableMin) && (!onFelt || step <= g_.FeltBet)) {
            g_.CurrentBet = next;
            if (onFelt)
                MoveFeltBet(-step);
            else
                g_.BetChips->Remove(value);
        }
    }
    ShowCurrentBet();
}

void cTable::MoveFeltBet(Currency toFelt)
{
    // A bet already on the felt changes by moving money between it and the balance.
    MoveMoney(-toFelt);
    g_.FeltBet += toFelt;
    g_.CurrentBet = g_.FeltBet;
    UpdateStatistics(g_, 5, false);
    DrawBettedChips();
    BuildPlayerChips(g_);
    DrawPlayerschips();
    ShowBalance();
}

void cTable::BetChipMouseUp(int button)
{
    if (button == RightButton)
        RemoveBetPlayed();
}

void cTable::RemoveBetPlayed()
{
    Trapped("frmMain.RemoveBetPlayed", [&] {
        if (g_.HandInPlay) {
            Speech(kPitBoss, true, "GetAttention");
            return;
        }
        if (g_.BetChips) {
            // Only what really lies on the felt goes back to the balance.
            MoveMoney(g_.FeltBet);
            g_.FeltBet = Currency();
            UpdateStatistics(g_, 5, false);
            ShowBalance();
            g_.CurrentBet = g_.LastBet;
            ShowCurrentBet();
            ClearBetChips();
            BuildPlayerChips(g_);
            DrawPlayerschips();
        }
        for (const auto& h : *g_.PlayerHands)
            h->Bet(Currency());
        UpdateStatistics(g_, 0, false);
    });
}

// ---------------------------------------------------------------- chips

void cTable::ShowPlayerChips()
{
    BuildPlayerChips(g_);
    DrawPlayerschips();
}

void cTable::ClearBetChips()
{
    g_.BetChips.reset();
    DrawBettedChips(true);
    g_.BetPlaced = false;
}

void cTable::DrawPlayerschips()
{
    g_.ChipsDrawing = true;
    const bool drawing = g_.ViewDraws();
    RandomSource& rng = *g_.ports.Random;
    if (drawing)
        rng.Reseed();
    scratch_.clear();
    const cChips* pile = g_.PlayerChips.get();
    std::int64_t counts[6] = {};
    if (pile)
        for (const cChips::Run& r : pile->Runs())
            for (int i = 0; i < 6; ++i)
                if (stacks_[i].value == r.chip.Value()) { counts[i] += r.count; break; }
    int lastOffset = -1;
    for (int k = 0; k < 6; ++k) {
        Stack& s = stacks_[k];
        const std::int64_t n = counts[k];
        const std::int64_t painted = drawing ? std::min(n, MaxPaintedPerPile) : 0;
        for (std::int64_t i = 1; i <= painted; ++i) {
            int j = lastOffset;
            if (s.value != 0) {
                j = static_cast<int>(std::floor(2.0 * rng.Next() - 2.0));
                lastOffset = j;
            }
            scratch_.push_back({s.value, s.baseX + j, static_cast<int>(s.baseY - 6 * (i - 1))});
        }
        s.topY = s.baseY - 6 * n;
    }
    if (drawing) {
        g_.ports.View->PaintChipArea(scratch_);
        SetLabel(TableLabel::CurrentBalance, pile ? pile->TotalValue().ToString() : std::string("0"));
    }
    g_.ChipsDrawing = false;
}

void cTable::ShowFamily(ChipFamily family, const cChips* pile)
{
    if (!g_.ViewDraws())
        return;
    scratch_.clear();
    if (pile) {
        for (const FamilyPlace& f : kFamilies) {
            const std::int64_t n = std::min(pile->CountOf(static_cast<std::int16_t>(f.denomination)), MaxImagesPerFamily);
            const int x = family == ChipFamily::Bet ? f.betX : f.insX;
            int y = family == ChipFamily::Bet ? f.betY : f.insY;
            for (std::int64_t i = 1; i <= n; ++i) {
                scratch_.push_back({f.denomination, x, y});
                y -= 3;
            }
        }
    }
    g_.ports.View->ShowChipImages(family, scratch_);
}

void cTable::DrawBettedChips(bool reset)
{
    g_.ChipsDrawing = true;
    try {
        if (g_.ViewDraws())
            BuildBetChips(g_, reset);
        else if (!g_.BetChips)
            g_.BetChips = std::make_unique<cChips>();  // the money itself is FeltBet
        else
            g_.BetChips->Clear();
    } catch (const std::exception&) {
        // Drawing goes on with whatever pile exists.
    }
    ShowFamily(ChipFamily::Bet, g_.BetChips.get());
    g_.ChipsDrawing = false;
}

void cTable::DrawInsuranceChips()
{
    g_.ChipsDrawing = true;
    try {
        BuildInsuranceChips(g_);
    } catch (const std::exception&) {
    }
    ShowFamily(ChipFamily::Insurance, g_.InsuranceChips.get());
    g_.ChipsDrawing = false;
}
