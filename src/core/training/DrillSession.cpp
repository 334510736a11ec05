/*
 * Builds the hand lists of the strategy drills, keys each hand by its class, and runs one drill.
 * DrillSession takes a list from BuildList, deals from it with Deal, and scores each answer or
 * hint the caller has already checked. Deal draws through PickIndex and removes the hand it draws.
 * DrillWeakSpots keeps per-class weights that Missed raises and Answered lowers, reads and writes
 * them through Load and Save, and combines them with FromHistory; the weak-spots and index styles
 * draw by these weights. In a weak-spots drill, missed hands wait in a queue and are dealt again a
 * fixed number of hands later.
 */
#include "core/training/DrillSession.h"

#include <algorithm>
#include <charconv>

#include "core/settings/CIniManager.h"
#include "core/shared/RandomSource.h"
#include "core/table/GamblerFileGuard.h"
#include "core/table/GameState.h"
#include "core/shared/TextFormat.h"

// The loops give 10+9+…+3 = 52 player hands, each against 10 up cards, for 520. Ten-Ten and
// Ace-Ace add 20, making the 540 reserved. S starts at 1 for F = 2, so Ace-2 is in, and pairs 2-2
// to 9-9 fall inside the loops as S = F.
std::vector<DrillHand> StandardDrillList()
{
    std::vector<DrillHand> list;
    list.reserve(540);
    for (std::int16_t f = 2; f <= 9; ++f)
        for (std::int16_t s = f - 1; s <= 10; ++s)
            for (std::int16_t u = 1; u <= 10; ++u)
                list.push_back({f, s, u});
    for (std::int16_t u = 1; u <= 10; ++u) list.push_back({10, 10, u});
    for (std::int16_t u = 1; u <= 10; ++u) list.push_back({1, 1, u});
    return list;
}

std::vector<DrillHand> AllHandClassesList(RandomSource& rng)
{
    std::vector<DrillHand> list;
    list.reserve(330);
    // Every total from 5 (2+3) to 19 (9+10) has a makeup, so lows is never empty at the draw. Each
    // up card draws its own makeup. The count is 15 totals, 8 soft hands and 10 pairs, each × 10
    // up cards: 330.
    for (std::int16_t total = 5; total <= 19; ++total) {
        // Two unequal cards from 2 to 10 making the total.
        std::vector<std::int16_t> lows;
        for (std::int16_t a = 2; a <= 10; ++a) {
            const int b = total - a;
            // b > a keeps the cards unequal and counts each makeup once: for 12, lows holds 2, 3,
            // 4, 5, and 6-6 is drilled as a pair below.
            if (b > a && b <= 10) lows.push_back(a);
        }
        for (std::int16_t u = 1; u <= 10; ++u) {
            const std::int16_t a = lows[static_cast<std::size_t>(RandomInRange(rng, 0, static_cast<int>(lows.size()) - 1))];
            list.push_back({a, static_cast<std::int16_t>(total - a), u});
        }
    }
    for (std::int16_t other = 2; other <= 9; ++other)
        for (std::int16_t u = 1; u <= 10; ++u) list.push_back({1, other, u});
    for (std::int16_t v = 1; v <= 10; ++v)
        for (std::int16_t u = 1; u <= 10; ++u) list.push_back({v, v, u});
    return list;
}

std::string DrillClassKey(const DrillHand& hand)
{
    // TrueCount does not enter the key, so every count of one index hand shares a weight.
    if (hand.Counted) {
        DrillHand plain = hand;
        plain.Counted = false;
        return "I" + DrillClassKey(plain);
    }
    const std::string up = "v" + std::to_string(hand.Up);
    // Pairs are tested first, so Ace-Ace keys as P1 and not as a soft hand.
    if (hand.First == hand.Second) return "P" + std::to_string(hand.First) + up;
    const int total = hand.First + hand.Second;
    // An Ace counts 11 here: Ace-7 totals 8 and keys as S18. A 6-10 against a 10 falls through to
    // H16v10.
    if (hand.First == 1 || hand.Second == 1) return "S" + std::to_string(total + 10) + up;
    return "H" + std::to_string(total) + up;
}

cCard MakeDrillCard(std::int16_t value, bool secondOfPair, RandomSource& rng)
{
    cCard card;
    card.Value(value);
    card.FaceValue(value);
    if (!secondOfPair) card.Name(value == 1 ? std::string("Ace") : std::to_string(value));
    // A ten value draws rank 10 to 13. Absolute is rank + 13 × suit with suit 0..3, so rank 12 in
    // suit 2 gives 38, while Suit stores suit + 1.
    const int rank = value == 10 ? RandomInRange(rng, 10, 13) : value;
    const int suit = RandomInRange(rng, 0, 3);
    card.Suit(static_cast<std::int16_t>(suit + 1));
    card.Absolute(static_cast<std::int16_t>(rank + 13 * suit));
    card.FACEUP(true);
    return card;
}

void DrillWeakSpots::Load(const CIniManager& gamblerFile)
{
    std::vector<std::pair<std::string, std::string>> entries;
    gamblerFile.GetSectionEntries(Section, entries);
    for (const auto& [key, text] : entries) {
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must parse as a number in 1..MaxWeight, so "12x", "0" and "55" are
        // skipped. Entries already held stay unless the file names the same key.
        if (ec == std::errc() && end == text.data() + text.size() && value > 0 && value <= MaxWeight)
            weights_[key] = value;
    }
    // What was just read is not a change, so Save writes nothing until a miss or a right answer.
    changed_.clear();
}

void DrillWeakSpots::Save(CIniManager& gamblerFile)
{
    for (const auto& [key, weight] : changed_) {
        // A weight of 0, left by Answered, removes the key from the file.
        if (weight > 0) gamblerFile.SaveSetting(Section, key, weight);
        else gamblerFile.DeleteSetting(Section, key);
    }
    changed_.clear();
}

bool LoadGamblerWeakSpots(const GameState& g, DrillWeakSpots& spots)
{
    if (!MayWriteGamblerFile(g)) return false;
    spots.Load(*g.Files.GamblerIni);
    return true;
}

void SaveGamblerWeakSpots(GameState& g, DrillWeakSpots& spots)
{
    WriteGamblerFile(g, "frmDrills.Close", [&](CIniManager& file) { spots.Save(file); });
}

void DrillWeakSpots::Missed(const DrillHand& hand)
{
    const std::string key = DrillClassKey(hand);
    int& w = weights_[key];
    // A class not seen yet starts at 0 through operator[], so one miss makes it 4; 38 becomes 40,
    // not 42.
    w = std::min(MaxWeight, w + MissWeight);
    changed_[key] = w;
}

void DrillWeakSpots::Answered(const DrillHand& hand)
{
    const std::string key = DrillClassKey(hand);
    const auto it = weights_.find(key);
    // A right answer never creates an entry.
    if (it == weights_.end()) return;
    // changed_ records the weight even when it reaches 0, so Save can delete the key after the
    // erase below.
    changed_[key] = --it->second;
    if (it->second <= 0) weights_.erase(it);
}

void DrillWeakSpots::FromHistory(const std::string& classKey, std::int64_t misses, std::int64_t right)
{
    // For example, 3 misses and 5 right answers weigh 3 × 4 − 5 = 7; a result of 0 or below drops
    // the class.
    const std::int64_t w = std::clamp<std::int64_t>(misses * MissWeight - right, 0, MaxWeight);
    if (w > 0) history_[classKey] = static_cast<int>(w); else history_.erase(classKey);
}

int DrillWeakSpots::Weight(const std::string& classKey) const
{
    const auto it = weights_.find(classKey);
    const auto past = history_.find(classKey);
    return std::max(it == weights_.end() ? 0 : it->second, past == history_.end() ? 0 : past->second);
}

DrillSession::DrillSession(DrillStyle style, RandomSource& rng, DrillWeakSpots* weakSpots)
    : style_(style), rng_(rng), weak_(weakSpots)
{
    hands_ = BuildList();
}

void DrillSession::SetStyle(DrillStyle style)
{
    if (style == style_) return;
    const auto ownList = [](DrillStyle s) { return s == DrillStyle::AllHands || s == DrillStyle::WeakSpots || s == DrillStyle::IndexPlays; };
    // A switch between Ordered and Random keeps the run and its counters. A switch to or from any
    // other style restarts the run with the new style's list.
    const bool listChanges = ownList(style) || ownList(style_);
    style_ = style;
    // Ordered and Random share one list; the others bring their own.
    if (listChanges) Restart();
}

std::vector<DrillHand> DrillSession::BuildList()
{
    switch (style_) {
    case DrillStyle::Ordered:
    case DrillStyle::Random: return StandardDrillList();
    case DrillStyle::AllHands:
    case DrillStyle::WeakSpots: return AllHandClassesList(rng_);
    // A copy, so the hands Deal removes leave indexHands_ whole for the next Restart.
    case DrillStyle::IndexPlays: return indexHands_;
    }
    return {};
}

void DrillSession::SetIndexHands(std::vector<DrillHand> hands)
{
    indexHands_ = std::move(hands);
    if (style_ == DrillStyle::IndexPlays) Restart();
}

std::size_t DrillSession::PickIndex()
{
    const int last = static_cast<int>(hands_.size()) - 1;
    switch (style_) {
    // Deal removes the drawn hand, so index 0 walks the list in its order.
    case DrillStyle::Ordered: return 0;
    case DrillStyle::Random:
    case DrillStyle::AllHands: return static_cast<std::size_t>(RandomInRange(rng_, 0, last));
    case DrillStyle::WeakSpots:
    case DrillStyle::IndexPlays: break;
    }
    // handsPlayed_ counts the hands already dealt, so the values 4, 9, 14 … draw the 5th, 10th,
    // 15th hand uniformly.
    if (weak_ == nullptr || handsPlayed_ % 5 == 4)
        return static_cast<std::size_t>(RandomInRange(rng_, 0, last));
    // Each class weighs one plus its misses, so a clean record still comes up.
    long total = 0;
    std::vector<long> upTo(hands_.size());
    for (std::size_t i = 0; i < hands_.size(); ++i) {
        total += 1 + weak_->Weight(DrillClassKey(hands_[i]));
        upTo[i] = total;
    }
    // The draw searches the running sums. Weights 1, 5, 1 give upTo 1, 6, 7 and a total of 7, and
    // a target of 3 lands on the second hand, the first sum above it. A target that reaches the
    // total finds none and takes the last hand.
    const long target = static_cast<long>(rng_.Next() * static_cast<float>(total));
    const auto it = std::upper_bound(upTo.begin(), upTo.end(), target);
    return it == upTo.end() ? hands_.size() - 1 : static_cast<std::size_t>(it - upTo.begin());
}

bool DrillSession::Deal()
{
    const bool weakSpots = style_ == DrillStyle::WeakSpots;
    const bool runOver = hands_.empty() || (weakSpots && handsPlayed_ >= WeakSpotsLength);
    // A missed hand comes back on time, and before the drill may end.
    const bool comesBack = weakSpots && !due_.empty() && (due_.front().first <= handsPlayed_ + 1 || runOver);
    if (runOver && !comesBack) {
        finished_ = true;
        return false;
    }
    if (comesBack) {
        hand_ = due_.front().second;
        due_.pop_front();
    } else {
        const std::size_t i = PickIndex();
        hand_ = hands_[i];
        hands_.erase(hands_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Only the second card of Ten-Ten and Ace-Ace is left unnamed; 8-8 names both.
    const bool pair = hand_.First == hand_.Second && (hand_.First == 10 || hand_.First == 1);
    cards_[0] = MakeDrillCard(hand_.First, false, rng_);
    cards_[1] = MakeDrillCard(hand_.Second, pair, rng_);
    cards_[2] = MakeDrillCard(hand_.Up, false, rng_);
    // These flags reset for each dealt hand, so a returning hand can be missed and queued again.
    handMissed_ = false;
    handAnswered_ = false;
    ready_ = true;
    ++handsPlayed_;
    return true;
}

bool DrillSession::Answer(PlayerAction played, bool right, std::optional<PlayerAction> expected)
{
    if (!ready_ || finished_) return false;
    const int p = DrillActionIndex(played);
    if (!handAnswered_) {
        handAnswered_ = true;
        ++answered_;
        if (right) ++rightFirst_;
    }
    if (right) {
        ++matrix_[p][p];
        // A hand set right after a miss does not lower its weight.
        if (weak_ != nullptr && !handMissed_) weak_->Answered(hand_);
        Deal();
    } else {
        // Every wrong try is an error. The weights, the missed list and the queue see only the
        // first miss of each dealt hand.
        ++errors_;
        if (expected) ++matrix_[p][DrillActionIndex(*expected)];
        if (!handMissed_) {
            handMissed_ = true;
            if (weak_ != nullptr) weak_->Missed(hand_);
            if (std::find(missed_.begin(), missed_.end(), hand_) == missed_.end()) missed_.push_back(hand_);
            if (style_ == DrillStyle::WeakSpots) due_.emplace_back(handsPlayed_ + ReturnAfter, hand_);
        }
    }
    return right;
}

bool DrillSession::Hinted()
{
    if (!ready_ || finished_) return false;
    // A hinted hand is not one answered right at the first try.
    if (!handAnswered_) {
        handAnswered_ = true;
        ++answered_;
    }
    // A hint after a miss adds nothing more. No hand is dealt, and the player still answers this
    // one.
    if (!handMissed_) {
        ++errors_;
        handMissed_ = true;
        if (weak_ != nullptr) weak_->Missed(hand_);
        if (std::find(missed_.begin(), missed_.end(), hand_) == missed_.end()) missed_.push_back(hand_);
        if (style_ == DrillStyle::WeakSpots) due_.emplace_back(handsPlayed_ + ReturnAfter, hand_);
    }
    return true;
}

std::optional<double> DrillSession::Accuracy() const
{
    if (answered_ == 0) return std::nullopt;
    // For example, 7 of 8 hands right at the first answer give 87.5.
    return 100.0 * rightFirst_ / answered_;
}

void DrillSession::Restart(std::vector<DrillHand> hands)
{
    // indexHands_ and the weak-spot weights survive; the run is not ready until the next Deal.
    hands_ = hands.empty() ? BuildList() : std::move(hands);
    hand_ = {};
    ready_ = finished_ = handMissed_ = handAnswered_ = false;
    handsPlayed_ = errors_ = answered_ = rightFirst_ = 0;
    for (auto& row : matrix_)
        for (auto& cell : row) cell = 0;
    missed_.clear();
    due_.clear();
}

std::string DrillAccuracyText(const DrillSession& session)
{
    const std::optional<double> a = session.Accuracy();
    return a ? FormatDecimal(*a, 2) + "%" : std::string("\u2014");
}
