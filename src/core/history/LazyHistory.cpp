#include "core/history/LazyHistory.h"

LazyHistory::LazyHistory(std::string folder, std::function<void(const std::string&)> report)
    : folder_(std::move(folder)), report_(std::move(report))
{
}

LazyHistory::~LazyHistory() = default;

HistoryStore& LazyHistory::store()
{
    if (!store_) {
        HistoryStoreOptions o;
        o.Report = report_;
        store_ = std::make_unique<HistoryStore>(folder_, std::move(o));
        store_->SetPlayer(player_);
    }
    return *store_;
}

void LazyHistory::SetPlayer(const HistoryPlayer& player)
{
    player_ = player;
    if (store_) store_->SetPlayer(player);
}

void LazyHistory::RoundSettled(const RoundRecord& round) { store().RoundSettled(round); }
void LazyHistory::DrillAnswered(const DrillRecord& answer) { store().DrillAnswered(answer); }
void LazyHistory::CountChecked(const CountCheckRecord& check) { store().CountChecked(check); }
