#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/cards/CardLibrary.h"
#include "core/cards/HandHost.h"
#include "core/cards/ShoeHost.h"
#include "core/shared/RandomSource.h"
#include "core/cards/cDeck.h"
#include "core/cards/cHand.h"
#include "core/cards/cHands.h"
#include "core/shared/Currency.h"
#include "core/chips/cChips.h"
#include "core/rules/HouseRules.h"
#include "core/rules/StrategyCode.h"
#include "core/settings/CIniManager.h"
#include "core/settings/GameOptions.h"
#include "core/settings/HouseRuleSettings.h"
#include "core/settings/WriteFailureSink.h"
#include "core/table/HistoryPort.h"
#include "core/table/NullPorts.h"
#include "core/table/TableMoney.h"

struct PlayCostCache;
struct IndexPlaysInForce;

// Redraws the bet chips on the felt; the table implements it.
class BetChipsDrawer {
public:
    virtual ~BetChipsDrawer() = default;
    virtual void DrawBettedChips(bool reset = false) = 0;
};

// The outside effects the core reaches. Every pointer is always set: a fresh
// state points at do-nothing ports that it owns.
struct Ports {
    CardLibrary* Cards = nullptr;
    Sounds* Sound = nullptr;
    Pauses* Pause = nullptr;
    Assistant* Agent = nullptr;
    Dialogs* Dialog = nullptr;
    TableView* View = nullptr;
    RandomSource* Random = nullptr;
    BetChipsDrawer* BetDrawer = nullptr;
    HistoryPort* History = nullptr;
};

// The objects on the table.
struct TableObjects {
    std::unique_ptr<cDeck> Deck;
    std::shared_ptr<cHand> DealerHand = std::make_shared<cHand>();
    // Item 1 is the hand dealt; splits add the others.
    std::unique_ptr<cHands> PlayerHands = std::make_unique<cHands>();
    // During a round item 1 of PlayerHands; between rounds an empty hand of no collection.
    std::shared_ptr<cHand> PlayerHand = std::make_shared<cHand>();
    std::unique_ptr<cChips> BetChips;
    std::unique_ptr<cChips> PlayerChips;
    std::unique_ptr<cChips> InsuranceChips;
};

// Where the game and the round stand.
struct RoundState {
    bool GameStarted = false;
    bool HandInPlay = false;
    bool BetPlaced = false;
    std::int32_t CurrentHand = 0;   // 1-based in PlayerHands
    bool InsuranceTaken = false;
    bool DealerBlackJack = false;
    bool HouseRuleRefused = false;
    bool ChipsDrawing = false;
    std::int32_t ShuffleAt = 0;     // cards left at which the shoe is rebuilt; -1 after every round
    bool ShuffleDue = false;
    // The rules the round in play was dealt under; the peek and the hole card
    // hold from them until the next deal.
    HouseRules DealtRules;
    // The plays the check judged wrong in the round in play, for the history.
    std::vector<HistoryMistake> Mistakes;
};

// Hands of this game, shown together in lblWins.
struct GameCounters {
    std::int16_t Wins = 0;
    std::int16_t Losses = 0;
    std::int16_t Pushes = 0;
};

struct CountingState {
    bool CountingMode = false;
    std::string CountingSystem;
    std::array<std::int16_t, 11> CountValues{};  // indices 1..10
    std::int16_t StartCount = 0;
    std::int16_t RunningCount = 0;
};

struct TrainingState {
    bool TrainingMode = false;
    std::string BasicStrategy;
    std::array<StrategyCell, 101> HardStrategy{};  // cells 1..100
    std::array<StrategyCell, 101> SoftStrategy{};
    std::array<StrategyCell, 101> PairStrategy{};
    // Why the tables are the exact strategy for the house rules in place of
    // the file BasicStrategy names (it could not be read at start-up); empty
    // when they are that file's, or the player's own.
    std::string StandIn;
    // The exact values behind "what a wrong play costs", kept while the rules stay.
    std::shared_ptr<PlayCostCache> PlayCosts;
    // The index plays of the counting system and rules last worked out; the play check uses
    // them only while they were worked out for the system, values, rules and decks in force.
    std::shared_ptr<const IndexPlaysInForce> IndexPlays;
};

// The pauses of the dealer's play, from Options.DealSpeed.
struct DealPace {
    std::int32_t LongDelay = 0;
    std::int32_t ShortDelay = 0;
};

// The files the table reads and writes.
struct TableFiles {
    std::string AppFolder;
    // The wave files and the ready strategies and counting systems.
    std::string ReadyFolder;
    std::optional<CIniManager> SettingsIni;
    std::optional<CIniManager> GamblerIni;
    // The gambler file could not be read at the last new game (or later): the
    // table plays on house money and the file is not written.
    bool GamblerRefused = false;
    // The gambler chosen in the bank dialog ("None" for none): the table takes
    // it at its next new game, after the felt's money went back to the old one.
    std::optional<std::string> ChosenGambler;
    WriteFailureSink* WriteFailures = nullptr;
    // The folder of the strategy file loaded or saved last in this run (empty:
    // none yet): the editor's Load and Save start there.
    std::string LastStrategyFolder;
};

// The whole shared table state. One object per table; no globals. The shoe
// and the hands reach it only through their own narrow hosts.
struct GameState final : ShoeHost, HandHost {
    GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    ~GameState();

    // Options and house rules, as the settings file keeps them.
    GameOptions Options;
    HouseRuleSettings Rules;
    DealPace Pace;

    TableObjects OnTable;
    RoundState Round;
    TableMoney Money;
    GameCounters Counters;
    CountingState Counting;
    TrainingState Training;
    TableFiles Files;

    // The outside effects, and the assistant character once loaded.
    Ports ports;
    bool AgentLoaded = false;
    // Money in the player's regional currency format (bet limits, the bank).
    std::function<std::string(Currency)> FormatCurrency;

    // Sets the pace from Options.DealSpeed; an unlisted text leaves it.
    void ApplyDealSpeed();
    // Plays a sound when sounds are on, waiting for its end.
    void PlaySound(Sound sound)
    {
        if (Options.Sounds == 1)
            ports.Sound->PlaySync(WaveFileOf(sound));
    }
    // Whether anyone looks at the table: a table without a window skips the
    // layout work of labels, chips and cards.
    bool ViewDraws() const { return ports.View != &nullView_ && ports.View->Drawing(); }
    // The owner of a port that goes before the state gives it back: when
    // `port` is the one in use, the state's own do-nothing port takes its
    // place, so a port is never left dangling or null.
    template <class Port>
    void ReleasePort(Port* Ports::*slot, std::type_identity_t<const Port*> port)
    {
        if (ports.*slot == port)
            ports.*slot = nullPorts_.*slot;
    }

    // ShoeHost
    RandomSource& ShoeRandom() override { return *ports.Random; }
    void ShoeShuffled() override;
    void ShoeBuilt(int numDecks) override;
    std::array<std::int16_t, 11> ShoeCountValues() override;
    const cHand* ShoeHeldHand(int index) override;
    bool ShoeTakeShuffleDue() override;
    void ShoeShown(const cDeck& shoe) override;
    void ShoeDealt(const cDeck& shoe, const cCard& card, Face face, bool sound) override;
    // HandHost
    void HandPaidIn() override;
    void HandPaidOut() override;

private:
    NullCardLibrary nullCards_;
    NullSounds nullSounds_;
    NullPauses nullPauses_;
    NullAssistant nullAgent_;
    NullDialogs nullDialogs_;
    NullTableView nullView_;
    ClockRandom clockRandom_;
    NullHistory nullHistory_;
    struct NullBetDrawer final : BetChipsDrawer { void DrawBettedChips(bool) override {} } nullBetDrawer_;
    Ports nullPorts_;
};

// "$10,000.00": the text used where no regional format is given.
std::string DefaultCurrencyText(Currency c);

// Shows the running count and the true count after a counted card.
void UpdateCountLabel(GameState& game);
// The count label's words: "Running 1 · True 0" ("Running 1" before a shoe
// gives the true count).
std::string CountLabelText(long running, std::optional<long> trueCount);
// The results label: "W 3 · L 2 · P 1" (wins, losses, pushes).
std::string WinsLabelText(long wins, long losses, long pushes);

// Best total of a hand as every comparison judges it.
inline std::int16_t BestTotal(const cHand& h) { return h.BestTotal(); }
