#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "support/Fakes.h"

namespace {

struct Shoe : FakeTable {
    explicit Shoe(int decks = 1, const char* point = "1/3 Cards Remaining")
    {
        game.Options.ShufflePointText = point;
        game.OnTable.Deck = std::make_unique<cDeck>(game);
        game.OnTable.Deck->Init(static_cast<std::int16_t>(decks));
        game.OnTable.Deck->PictureBox(7);
    }
    cDeck& deck() { return *game.OnTable.Deck; }
};

TEST(Deck, ShuffleAtForEveryTextAndDeckCount)
{
    const char* texts[] = {"After Every Round", "1/2 Cards Remaining", "1/3 Cards Remaining", "1/4 Cards Remaining",
                           "1/6 Cards Remaining", "1/8 Cards Remaining", "0 Cards Remaining"};
    // Rows: decks 1..8; columns: the seven texts. Quotients round half to even.
    const int expect[8][7] = {
        {-1, 26, 17, 13, 9, 6, 0},    {-1, 52, 35, 26, 17, 13, 0},  {-1, 78, 52, 39, 26, 20, 0},
        {-1, 104, 69, 52, 35, 26, 0}, {-1, 130, 87, 65, 43, 32, 0}, {-1, 156, 104, 78, 52, 39, 0},
        {-1, 182, 121, 91, 61, 46, 0}, {-1, 208, 139, 104, 69, 52, 0},
    };
    for (int d = 1; d <= 8; ++d)
        for (int t = 0; t < 7; ++t) {
            Shoe s(d, texts[t]);
            EXPECT_EQ(s.game.Round.ShuffleAt, expect[d - 1][t]) << d << " decks, " << texts[t];
        }
    Shoe s(1, "1/3 Cards Remaining");
    s.game.Options.ShufflePointText = "Whenever";
    s.deck().Init(2);
    EXPECT_EQ(s.game.Round.ShuffleAt, 17);  // an unknown text leaves it unchanged
}

TEST(Deck, FreshShoeHoldsEveryCardOnceWithItsIdentity)
{
    Shoe s(2);
    ASSERT_EQ(s.deck().CardsRemaining(), 104);
    std::set<std::string> keys;
    int acesOfSpades = 0;
    for (const CardPtr& c : s.deck().Cards()) {
        keys.insert(c->AbsoluteIndex());
        EXPECT_EQ(c->Absolute(), (c->Suit() - 1) * 13 + c->FaceValue());
        EXPECT_EQ(c->Value(), c->FaceValue() == 1 ? 1 : std::min<int>(c->FaceValue(), 10));
        if (c->Absolute() == 40) {
            ++acesOfSpades;
            EXPECT_TRUE(c->AbsoluteIndex() == "C40" || c->AbsoluteIndex() == "C92") << c->AbsoluteIndex();
            EXPECT_EQ(c->Name(), "Ace");
        }
    }
    EXPECT_EQ(keys.size(), 104u);
    EXPECT_EQ(acesOfSpades, 2);
    EXPECT_EQ(s.deck().Item("C92")->Absolute(), 40);
    EXPECT_EQ(s.deck().Item("C105"), nullptr);
}

TEST(Deck, PercentDelt)
{
    Shoe s(1, "0 Cards Remaining");
    struct Case { int left; int percent; } cases[] = {{52, 100}, {26, 50}, {1, 2}, {0, 0}};
    for (const auto& c : cases) {
        while (s.deck().CardsRemaining() > c.left)
            s.deck().Deal(0, 0, Face::Up, true);
        EXPECT_EQ(s.deck().PercentDelt(), c.percent) << c.left;
    }
    Shoe eight(8, "0 Cards Remaining");
    for (int i = 0; i < 2; ++i) eight.deck().Deal(0, 0, Face::Up, true);
    EXPECT_EQ(eight.deck().PercentDelt(), 100);  // 414/416 = 99.5 -> 100 (even)
    for (int i = 0; i < 4; ++i) eight.deck().Deal(0, 0, Face::Up, true);
    EXPECT_EQ(eight.deck().PercentDelt(), 99);   // 410/416 = 98.56
}

TEST(Deck, DealDrawsPlacesAndSounds)
{
    Shoe s;
    s.log.Clear();
    StackShoe(s.deck(), {"King"});
    CardPtr c = s.deck().Deal(20, 170, Face::Up);
    EXPECT_EQ(c->Name(), "King");
    EXPECT_TRUE(c->FACEUP());
    EXPECT_EQ(c->CurX(), 20);
    EXPECT_EQ(c->CurY(), 170);
    std::string n = std::to_string(c->Absolute());
    EXPECT_EQ(s.log.lines, (std::vector<std::string>{"sound cardplac.wav", "status " + n + " 1", "deal 7 " + n + " 20 170"}));
    EXPECT_EQ(s.view.deckPercent, 98);
    s.log.Clear();
    s.deck().Deal(95, 60, Face::Down, true);
    EXPECT_TRUE(s.log.With("sound").empty());
}

// The named card is any of that name left in the shoe, picked by the game's
// random source (1 + r × matching, counted from the top); the other cards keep
// their order. A name the shoe no longer holds deals the top card.
TEST(Deck, DealSpecificTakesAnyOfThatNameAtRandomOrTheTop)
{
    Shoe s;
    std::vector<std::string> order;  // keys, top first
    std::vector<std::string> sevens;
    for (const CardPtr& c : s.deck().Cards()) {
        order.push_back(c->AbsoluteIndex());
        if (c->Name() == "7") sevens.push_back(c->AbsoluteIndex());
    }
    ASSERT_EQ(sevens.size(), 4u);
    SequenceRandom rng({0.0f, 0.99f, 0.5f, 0.7f});
    s.game.ports.Random = &rng;
    // r = 0 the first of 4; 0.99 the 3rd of the 3 left (the last); 0.5 the
    // 2nd of the 2 left; then the one left.
    const std::string expect[] = {sevens[0], sevens[3], sevens[2], sevens[1]};
    for (const std::string& key : expect) {
        CardPtr seven = s.deck().DealSpecific("7", 20, 170, Face::Up);
        EXPECT_EQ(seven->AbsoluteIndex(), key);
        EXPECT_EQ(seven->CurX(), 20);
        EXPECT_TRUE(seven->FACEUP());
        order.erase(std::find(order.begin(), order.end(), key));
        std::vector<std::string> left;
        for (const CardPtr& c : s.deck().Cards()) left.push_back(c->AbsoluteIndex());
        EXPECT_EQ(left, order) << "the rest of the shoe keeps its order";
    }
    EXPECT_EQ(s.deck().DealSpecific("7", 0, 0, Face::Up)->AbsoluteIndex(), order[0]);  // none left: the top card
    EXPECT_EQ(s.deck().DealSpecific("1", 0, 0, Face::Up)->AbsoluteIndex(), order[1]);  // no card is named "1"
    EXPECT_EQ(s.deck().CardsRemaining(), 46);
}

TEST(Deck, EmptyShoeRebuildsWithoutTheTableCards)
{
    Shoe s(1, "0 Cards Remaining");
    GameState& g = s.game;
    for (int i = 0; i < 2; ++i) g.OnTable.PlayerHand->Add(s.deck().Deal(20, 170, Face::Up));
    for (int i = 0; i < 2; ++i) g.OnTable.DealerHand->Add(s.deck().Deal(95, 60, Face::Up));
    auto split = std::make_shared<cHand>();
    split->Add(s.deck().Deal(120, 170, Face::Up));  // a split hand's card is not kept out
    while (s.deck().CardsRemaining() > 0) s.deck().Deal(0, 0, Face::Up, true);
    s.log.Clear();

    CardPtr next = s.deck().Deal(0, 0, Face::Up, true);
    EXPECT_EQ(s.log.With("sound cardshuf"), std::vector<std::string>{"sound cardshuf.wav"});
    EXPECT_EQ(s.deck().CardsRemaining(), 52 - 4 - 1);
    std::set<std::string> kept;
    for (const auto& h : {g.OnTable.PlayerHand, g.OnTable.DealerHand})
        for (const CardPtr& c : *h) kept.insert(c->AbsoluteIndex());
    EXPECT_EQ(kept.count(next->AbsoluteIndex()), 0u);
    for (const CardPtr& c : s.deck().Cards())
        EXPECT_EQ(kept.count(c->AbsoluteIndex()), 0u);
    EXPECT_NE(s.deck().Item(split->Item(1)->AbsoluteIndex()), nullptr);
    EXPECT_NE(split->Item(1).get(), s.deck().Item(split->Item(1)->AbsoluteIndex()).get());  // a new object
}

TEST(Deck, ShuffleDueRebuildsAtTheNextDeal)
{
    Shoe s;
    for (int i = 0; i < 10; ++i) s.deck().Deal(0, 0, Face::Up, true);
    s.game.Round.ShuffleDue = true;
    s.game.Counting.RunningCount = 9;
    s.deck().Deal(0, 0, Face::Up, true);
    EXPECT_FALSE(s.game.Round.ShuffleDue);
    EXPECT_EQ(s.deck().CardsRemaining(), 51);
    EXPECT_EQ(s.game.Counting.RunningCount, 0);
}

TEST(Deck, CountsOnlyFaceUpCards)
{
    FakeTable t;
    t.game.Counting.CountingMode = true;
    t.game.Counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    t.game.Counting.StartCount = 0;
    t.game.OnTable.Deck = std::make_unique<cDeck>(t.game);
    t.game.OnTable.Deck->Init(2);
    StackShoe(*t.game.OnTable.Deck, {"5", "King", "6"});
    t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);
    EXPECT_EQ(t.game.Counting.RunningCount, 1);
    t.game.OnTable.Deck->Deal(0, 0, Face::Down, true);  // a face-down ten is not counted
    EXPECT_EQ(t.game.Counting.RunningCount, 1);
    t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);
    EXPECT_EQ(t.game.Counting.RunningCount, 2);
    // 101 cards left: 1.94 decks -> 2; 2 / 2 = 1
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running 2 \u00B7 True 1");

    FakeTable off;  // stamped while counting was off: Count stays 0
    off.game.OnTable.Deck = std::make_unique<cDeck>(off.game);
    off.game.OnTable.Deck->Init(1);
    off.game.Counting.CountingMode = true;
    off.game.Counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    for (int i = 0; i < 52; ++i) off.game.OnTable.Deck->Deal(0, 0, Face::Up, true);
    EXPECT_EQ(off.game.Counting.RunningCount, 0);
}

TEST(Deck, TrueCountRoundsHalfToEven)
{
    FakeTable t;
    t.game.Counting.CountingMode = true;
    t.game.Counting.CountValues = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    t.game.OnTable.Deck = std::make_unique<cDeck>(t.game);
    t.game.OnTable.Deck->Init(2);
    t.game.OnTable.Deck->Deal(0, 0, Face::Down, true);  // 103 left: 1.98 decks -> 2
    t.game.Counting.RunningCount = 5;
    t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);  // 102 left -> 2 decks; 5 / 2 = 2.5 -> 2
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running 5 \u00B7 True 2");
    t.game.Counting.RunningCount = 7;
    t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);  // 7 / 2 = 3.5 -> 4
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running 7 \u00B7 True 4");
}

TEST(Deck, ShuffleReseedsAndStartsFromTheIdentityOrder)
{
    FakeTable t;
    SequenceRandom zeros({0.0f});  // j = 1 every step
    t.game.ports.Random = &zeros;
    t.game.OnTable.Deck = std::make_unique<cDeck>(t.game);
    t.game.OnTable.Deck->Init(1);
    std::vector<std::string> first;
    for (const CardPtr& c : t.game.OnTable.Deck->Cards()) first.push_back(c->AbsoluteIndex());
    t.game.OnTable.Deck->Init(1);
    std::vector<std::string> second;
    for (const CardPtr& c : t.game.OnTable.Deck->Cards()) second.push_back(c->AbsoluteIndex());
    EXPECT_EQ(first, second);
    EXPECT_EQ(zeros.reseeds, 2);
    // i = 52 swaps with 1, then each lower i swaps with 1: the last card ends on top.
    EXPECT_EQ(first.front(), "C2");
    EXPECT_EQ(first.back(), "C1");
}

TEST(Deck, RandomInRangeStaysInRange)
{
    SequenceRandom r({0.0f, 0.999999940395f, 0.5f});
    EXPECT_EQ(RandomInRange(r, 1, 416), 1);
    EXPECT_EQ(RandomInRange(r, 1, 416), 416);
    EXPECT_EQ(RandomInRange(r, 1, 10), 6);
}

// A trainer's shoe must not be biased: where the Ace of Clubs ends up over many
// shuffles is uniform over the 52 places.
TEST(Deck, ShuffleIsFair)
{
    FakeTable t;
    t.game.OnTable.Deck = std::make_unique<cDeck>(t.game);
    const int trials = 52 * 400;
    std::vector<int> seen(52, 0);
    for (int i = 0; i < trials; ++i) {
        t.game.OnTable.Deck->Init(1);
        auto cards = t.game.OnTable.Deck->Cards();
        for (int p = 0; p < 52; ++p)
            if (cards[static_cast<std::size_t>(p)]->Serial() == 1) { ++seen[static_cast<std::size_t>(p)]; break; }
    }
    double expected = trials / 52.0, chi = 0;
    for (int s : seen) chi += (s - expected) * (s - expected) / expected;
    // 51 degrees of freedom: a fair shoe stays under 114.5 all but about once
    // in a million runs, so the test does not fail by chance.
    EXPECT_LT(chi, 114.5);
}

} // namespace
