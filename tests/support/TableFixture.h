#pragma once
#include <string>
#include <vector>

#include "support/Fakes.h"
#include "core/table/cTable.h"

// A table with recording ports, one deck dealt to its end before a reshuffle,
// so a test lays out exactly the cards a round will see.
struct TableFixture : FakeTable {
    static constexpr SurfaceId FeltId = 1;
    cTable table{game, FeltId};

    TableFixture();

    // New game, then the bet placed on the felt.
    void StartWithBet(const char* bet = "10");
    // Lays out the next cards ("A", "K", "Q", "J", "10", "2".."9") and deals.
    void Deal(const std::vector<std::string>& cards);
    // Lays out the next cards without dealing.
    void Stack(const std::vector<std::string>& cards);
    void ClickBox(int button = cTable::LeftButton) { table.FeltMouseUp(button, 230, 230); }

    // Everything the player owns at the table: the balance, the felt, bets in play.
    Currency Money() const;
    std::string Status() { return view.labels[TableLabel::CurrentStatus]; }
    // Indices of the log lines, in order; -1 where a line is missing.
    std::vector<int> Order(const std::vector<std::string>& lines) const;
};

// "A" -> "Ace", "K" -> "King", ... as the shoe names its cards.
std::string CardName(const std::string& shortName);
