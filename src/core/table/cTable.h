#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/PlayerAction.h"
#include "core/rules/Rules.h"
#include "core/table/GameState.h"

// The table procedures of the main window: the round from the bet to the
// settlement, the player's actions, the chips and the drawing of the felt.
// The window forwards its events here and shows what the ports are told.
class cTable final : public BetChipsDrawer {
public:
    // The felt is surface `felt` of the card library.
    cTable(GameState& game, SurfaceId felt);
    ~cTable() override;
    cTable(const cTable&) = delete;
    cTable& operator=(const cTable&) = delete;

    GameState& Game() { return g_; }
    SurfaceId Felt() const { return felt_; }

    // Mouse buttons as the window reports them.
    static constexpr int LeftButton = 1;
    static constexpr int RightButton = 2;
    static constexpr int MiddleButton = 4;

    // Menu and events
    void NewGame();
    void FeltMouseUp(int button, int x, int y);
    void ChipAreaMouseUp(int button, int x, int y);
    // A mouse-up on one of the bet chip images on the felt.
    void BetChipMouseUp(int button);
    // An action control: Hit (which deals between rounds), Stand, Double Down, Split, Surrender.
    void Action(PlayerAction action);
    // Returns the money lying on the felt to the balance and the gambler file
    // (before a new game, a change of gambler, or the end of the program).
    void CashInFelt();
    // Before leaving a round in play (new game, closing the window): asks
    // whether to give up the bets in play. Yes settles the hands still in play
    // as lost and counts them; true when the table may be left.
    bool ConfirmLeaveRound();
    // Settles the hands still in play as lost, without asking.
    void ForfeitRound();

    // Table procedures
    void ClearTable();
    // The round has ended: its cards, totals and result stay on the felt.
    void FinishRound();
    // True while a finished round's cards lie on the felt.
    bool RoundOnFelt() const;
    // The player starts the next round (a bet change): the last one's cards
    // and result go.
    void TakeFinishedRoundAway();
    void NewHand();
    void DealToughHand();
    void DealToPlayer();
    void Stand();
    void DoubleDown();
    void Split();
    void Surrender();
    void PlayOutDealerHand();
    void InsuranceWon();
    void InsuranceLost();
    void Repaint();
    void ShowArrow();
    // The felt's paint event: redraws unless the assistant is in front or
    // chips are being drawn. True when it redrew.
    bool FeltPaint();
    // A chip of `value` (0 the half unit) added to or taken off the chosen bet.
    enum class BetStep : std::uint8_t { Raise, Lower };
    void AdjustBet(BetStep step, std::int32_t value);
    void RemoveBetPlayed();
    // The bet from the keyboard: one chip in hand more or less, and the
    // player's own last bet placed again.
    void RaiseBetByChipInHand() { AdjustBet(BetStep::Raise, ChipInHand()); }
    void LowerBetByChipInHand() { AdjustBet(BetStep::Lower, ChipInHand()); }
    void PlaceLastBetAgain();
    // The denomination of the stack clicked last; before any, the largest
    // chip the table minimum allows.
    std::int32_t ChipInHand() const;

    // Chips
    void ShowPlayerChips();
    void ClearBetChips();
    void DrawPlayerschips();
    void DrawBettedChips(bool reset = false) override;
    void DrawInsuranceChips();
    // The insurance pile of this amount (a won insurance shows what it pays).
    void DrawInsuranceChips(Currency amount);

    // The play check asked before each action while training is on; true
    // lets the action go ahead. Allows all until set.
    std::function<bool(PlayerAction)> CheckPlay;
    // While training is on: the advice when the answer to the insurance question is wrong by the
    // index plays, empty when right; nothing leaves the table's own advice. Nothing until set.
    std::function<std::optional<std::string>(bool taken)> JudgeInsurance;

    bool ArrowShown = false;
    std::int16_t NextHandSlot = 2;

    // Chip-area piles: base point and where the next chip would go.
    struct Stack { int value; int baseX; int baseY; std::int64_t topY; };
    const Stack& StackAt(int i) const { return stacks_[i]; }

    // Where the hand made by a split goes, by its slot (2 and on).
    static int SplitSlotX(int slot);

private:
    template <typename F> void Trapped(const char* where, F&& body);
    void SetLabel(TableLabel label, const std::string& text);
    void SetStatus(const char* text);
    void RefreshWins();
    void ShowBalance();
    void ShowCurrentBet();
    void Pause(int ms) { g_.ports.Pause->Sleep(ms); }
    // Show, point at the betting box, play, speak, play again, hide, and wait.
    void Speech(const std::string& text, bool wait, std::optional<Animation> play = std::nullopt, bool pointAtBox = false,
                std::optional<Animation> playAfter = std::nullopt);
    // How the assistant speaks a house-rule refusal: it speaks; or it shows,
    // speaks and hides; or that and the table waits until it is gone.
    enum class RefusalManner : std::uint8_t { Spoken, Shown, ShownAndWaited };
    void Refuse(const char* sentence, RefusalManner manner);
    static RefusalManner MannerOf(Refusal why);
    cHand& Current() { return *g_.OnTable.PlayerHands->Item(g_.Round.CurrentHand); }
    bool IsSettled(int hand) const;
    void MarkSettled(int hand, Outcome how, bool surrendered = false);
    void LoseHand(int hand, bool showStatus);
    void KeepFeltFromHands();
    void EndRoundNow();
    // "Same bet again": the box holds the player's own bet after a round.
    void SameBetAgain();
    void ChecksAfterDeal();
    // How a dealer's blackjack came to light at the deal: insurance asked in
    // training mode, insurance taken, insurance declined, or the peek under a ten.
    enum class BlackJackFound : std::uint8_t { TrainingInsurance, Insured, InsuranceDeclined, PeekUnderTen };
    void DealerBlackJackEnds(BlackJackFound how);
    void TurnHoleCard();
    void RedrawUpCard();
    void CountHoleCard();
    // chosen: the player's hit, not the card a split deals.
    void Hit(bool chosen = false);
    void AfterLastHandSettled();
    void SettleBustedHands();
    void DrawArrowOverCurrent();
    void PlaceBet();
    void MoveFeltBet(Currency toFelt);
    void ShowFamily(ChipFamily family, const cChips* pile);
    bool BetsByHand() const;
    void AppendHandColumns();
    void ShowBetAtBox();
    // The history of the round in play: begun before the deal, told each
    // action, written once when the round ends.
    void BeginRecord();
    void Acted(char action, Currency staked = Currency());
    void RecordRound();

    GameState& g_;
    SurfaceId felt_;
    Stack stacks_[6];
    struct HandMark { bool settled = false; Outcome how = Outcome::Push; bool surrendered = false; };
    std::vector<HandMark> settled_;
    bool holeWasDown_ = false;
    std::vector<ChipImage> scratch_;
    bool betImagesByHand_ = false;
    std::int32_t chipInHand_ = -1;
    // What the table last put on the status line.
    std::string status_;
    struct RoundLog {
        bool open = false;
        Currency before;                    // balance and felt before the deal
        Currency bet;
        std::optional<int> running, trueTenths;
        std::vector<Currency> staked;       // by hand
        std::vector<std::string> actions;   // by hand
    } log_;
};
