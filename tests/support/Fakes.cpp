#include "support/Fakes.h"

#include <algorithm>

std::vector<std::string> EventLog::With(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0)
            out.push_back(l);
    return out;
}

bool EventLog::Contains(const std::string& line) const { return Find(line) >= 0; }

int EventLog::Find(const std::string& line, int from) const
{
    for (int i = std::max(0, from); i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)] == line)
            return i;
    return -1;
}

std::string LabelName(TableLabel l)
{
    switch (l) {
    case TableLabel::CurrentStatus: return "status";
    case TableLabel::Wins: return "wins";
    case TableLabel::CurrentCount: return "count";
    case TableLabel::CurrentBalance: return "balance";
    case TableLabel::CurrentBet: return "bet";
    case TableLabel::TrainingMode: return "training";
    case TableLabel::Gambler: return "gambler";
    case TableLabel::Decks: return "decks";
    }
    return "?";
}

void RecordingTableView::SetLabel(TableLabel l, const std::string& text)
{
    labels[l] = text;
    log_.Add("label " + LabelName(l) + "=" + text);
}

FakeTable::FakeTable()
{
    game.ports.Cards = &cards;
    game.ports.Sound = &sounds;
    game.ports.Pause = &pauses;
    game.ports.Agent = &agent;
    game.ports.Dialog = &dialogs;
    game.ports.View = &view;
    game.ports.History = &history;
    game.ApplyDealSpeed();
}

void StackShoe(cDeck& shoe, const std::vector<std::string>& names)
{
    int target = 1;
    for (const std::string& name : names) {
        for (int p = target; p <= shoe.CardsRemaining(); ++p) {
            if (shoe.Item(p)->Name() == name) {
                shoe.Move(p, target);
                ++target;
                break;
            }
        }
    }
}
