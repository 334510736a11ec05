#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/table/GameState.h"

// Every port call in the order it happened, one line each, so a test can
// check the order of turns, sounds, pauses and speeches.
struct EventLog {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    // Lines that start with a prefix, in order.
    std::vector<std::string> With(const std::string& prefix) const;
    bool Contains(const std::string& line) const;
    // Index of the first line equal to `line` at or after `from`; -1 when none.
    int Find(const std::string& line, int from = 0) const;
    void Clear() { lines.clear(); }
};

class RecordingCardLibrary final : public CardLibrary {
public:
    explicit RecordingCardLibrary(EventLog& log) : log_(log) {}
    int InitializeDeck(SurfaceId s) override { log_.Add("init " + std::to_string(s)); return initResult; }
    void SetCurrentBack(int back) override { currentBack = back; log_.Add("back " + std::to_string(back)); }
    void SetCardStatus(int card, int status) override { this->status[card] = status; log_.Add("status " + std::to_string(card) + " " + std::to_string(status)); }
    void DealCard(SurfaceId s, int card, int x, int y) override { log_.Add(line("deal", s, card, x, y)); }
    void DrawCard(SurfaceId s, int card, int x, int y) override { log_.Add(line("draw", s, card, x, y)); }
    void DrawBack(SurfaceId s, int back, int x, int y) override { log_.Add(line("drawback", s, back, x, y)); }

    int initResult = 1;
    int currentBack = 0;
    std::map<int, int> status;

private:
    static std::string line(const char* what, int s, int c, int x, int y)
    {
        return std::string(what) + " " + std::to_string(s) + " " + std::to_string(c) + " " + std::to_string(x) + " " + std::to_string(y);
    }
    EventLog& log_;
};

class RecordingSounds final : public Sounds {
public:
    explicit RecordingSounds(EventLog& log) : log_(log) {}
    void PlaySync(const std::string& f) override { log_.Add("sound " + f); }
private:
    EventLog& log_;
};

class RecordingPauses final : public Pauses {
public:
    explicit RecordingPauses(EventLog& log) : log_(log) {}
    void Sleep(int ms) override { log_.Add("pause " + std::to_string(ms)); }
private:
    EventLog& log_;
};

// Hides at once; records every request.
class FakeAssistant final : public Assistant {
public:
    explicit FakeAssistant(EventLog& log) : log_(log) {}
    void Show() override { visible_ = true; log_.Add("agent show"); }
    void Hide() override { visible_ = false; pending_ = hideDelayPolls; log_.Add("agent hide"); }
    void Play(const std::string& a) override { log_.Add("agent play " + a); }
    void Speak(const std::string& t) override { log_.Add("agent speak " + t); spoken.push_back(t); }
    void GestureAt(int x, int y) override { log_.Add("agent gesture " + std::to_string(x) + " " + std::to_string(y)); }
    int Left() const override { return left_; }
    int Top() const override { return top_; }
    int Width() const override { return 128; }
    int Height() const override { return 128; }
    void MoveTo(int l, int t) override { left_ = l; top_ = t; log_.Add("agent move " + std::to_string(l) + " " + std::to_string(t)); }
    // A queued Hide takes this many looks at Visible before it is performed.
    bool Visible() const override { return visible_ || pending_-- > 0; }

    std::vector<std::string> spoken;
    int hideDelayPolls = 0;

private:
    EventLog& log_;
    bool visible_ = false;
    mutable int pending_ = 0;
    int left_ = 0, top_ = 0;
};

// Answers questions from a queue (No when empty); records every box.
class ScriptedDialogs final : public Dialogs {
public:
    explicit ScriptedDialogs(EventLog& log) : log_(log) {}
    bool AskYesNo(const std::string& text, const std::string& title) override
    {
        log_.Add("ask " + title + ": " + text);
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void Inform(const std::string& text, const std::string& title) override { log_.Add("inform " + title + ": " + text); informed.push_back(text); }
    void Critical(const std::string& text, const std::string& title) override { log_.Add("critical " + title + ": " + text); informed.push_back(text); }

    std::deque<bool> answers;
    std::vector<std::string> informed;

private:
    EventLog& log_;
};

class RecordingTableView final : public TableView {
public:
    explicit RecordingTableView(EventLog& log) : log_(log) {}
    void SetLabel(TableLabel l, const std::string& text) override;
    void ClearFelt() override { log_.Add("clear felt"); }
    void DrawArrow(int x, int y) override { log_.Add("arrow " + std::to_string(x) + " " + std::to_string(y)); }
    void DrawDeckStatus(int p) override { deckPercent = p; }
    void PaintChipArea(std::span<const ChipImage> chips) override { chipArea.assign(chips.begin(), chips.end()); }
    void ShowChipImages(ChipFamily f, std::span<const ChipImage> images) override
    {
        (f == ChipFamily::Bet ? betImages : insuranceImages).assign(images.begin(), images.end());
        if (f == ChipFamily::Insurance) insuranceShown.push_back(insuranceImages);
    }
    void ShowRoundResult(const std::string& text) override { roundResult = text; }
    void RefreshFelt() override {}
    int WindowLeft() const override { return 300; }
    int WindowTop() const override { return 200; }
    int WindowWidth() const override { return 644; }
    int WindowHeight() const override { return 443; }

    std::map<TableLabel, std::string> labels;
    std::string roundResult;
    int deckPercent = -1;
    std::vector<ChipImage> chipArea, betImages, insuranceImages;
    // Every insurance pile shown, in order.
    std::vector<std::vector<ChipImage>> insuranceShown;

private:
    EventLog& log_;
};

// Plays back a fixed list of numbers, then repeats the last one.
class SequenceRandom final : public RandomSource {
public:
    explicit SequenceRandom(std::vector<float> values = {}) : values_(std::move(values)) {}
    void Reseed() override { ++reseeds; }
    float Next() override
    {
        if (values_.empty()) return 0.0f;
        float v = values_[std::min(i_, values_.size() - 1)];
        ++i_;
        return v;
    }
    int reseeds = 0;
private:
    std::vector<float> values_;
    std::size_t i_ = 0;
};

// Keeps every history record with the player it went to.
class RecordingHistory final : public HistoryPort {
public:
    void SetPlayer(const HistoryPlayer& p) override { player = p; }
    void RoundSettled(const RoundRecord& r) override { rounds.push_back({player, r}); }
    void DrillAnswered(const DrillRecord& r) override { drills.push_back({player, r}); }
    void CountChecked(const CountCheckRecord& r) override { checks.push_back({player, r}); }
    template <class R> struct Kept { HistoryPlayer player; R record; };
    HistoryPlayer player;
    std::vector<Kept<RoundRecord>> rounds;
    std::vector<Kept<DrillRecord>> drills;
    std::vector<Kept<CountCheckRecord>> checks;
};

// A game state wired to recording fakes.
struct FakeTable {
    FakeTable();
    EventLog log;
    RecordingCardLibrary cards{log};
    RecordingSounds sounds{log};
    RecordingPauses pauses{log};
    FakeAssistant agent{log};
    ScriptedDialogs dialogs{log};
    RecordingTableView view{log};
    RecordingHistory history;
    GameState game;
};

// Moves the first card of each name to the top of the shoe, in order, so the
// shoe deals them next. Names the shoe no longer holds are skipped.
void StackShoe(cDeck& shoe, const std::vector<std::string>& names);

std::string LabelName(TableLabel l);
