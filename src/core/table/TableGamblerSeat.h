#pragma once
#include "core/chips/BankDialog.h"

class cTable;
struct GameState;

// The table's side of the bank dialog.
class TableGamblerSeat final : public GamblerSeat {
public:
    TableGamblerSeat(GameState& game, cTable& table) : game_(game), table_(table) {}
    bool PlaysFor(const std::string& name) const override;
    bool HandInPlay() const override;
    void ChooseForNextGame(const std::string& name) override;
    void LeaveGambler() override;
    bool FileRefused(const std::string& name) const override;
    void StakesChanged(const std::string& name, Currency stake, Currency balance) override;

private:
    GameState& game_;
    cTable& table_;
};
