#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/history/HistoryStore.h"

// The history store of a folder, opened at the first record rather than at
// start-up: the player waits for no database before the table shows, and a
// game with nothing to record never opens it. A problem is told once, through
// `report`, and the game plays on without history.
class LazyHistory final : public HistoryPort {
public:
    LazyHistory(std::string folder, std::function<void(const std::string&)> report);
    ~LazyHistory() override;

    void SetPlayer(const HistoryPlayer& player) override;
    void RoundSettled(const RoundRecord& round) override;
    void DrillAnswered(const DrillRecord& answer) override;
    void CountChecked(const CountCheckRecord& check) override;

    // Whether the store has been opened (tests).
    bool Opened() const { return store_ != nullptr; }

private:
    HistoryStore& store();

    std::string folder_;
    std::function<void(const std::string&)> report_;
    HistoryPlayer player_ = HistoryPlayer::House();
    std::unique_ptr<HistoryStore> store_;
};
