#include "gui/training/IndexPlaysKeeper.h"

#include <QThread>
#include <algorithm>

#include "core/table/GameState.h"
#include "gui/common/CoreText.h"

IndexPlaysKeeper::IndexPlaysKeeper(GameState& game, QObject* parent) : QObject(parent), game_(game), work_(&IndexPlaysKeeper::Run, this)
{
    connect(&work_, &OffThreadWorkBase::busyChanged, this, &IndexPlaysKeeper::busyChanged);
    connect(&work_, &OffThreadWorkBase::finished, this, &IndexPlaysKeeper::Take);
}

IndexPlaysKeeper::~IndexPlaysKeeper() { Cancel(); }

IndexPlaysKeeper::Outcome IndexPlaysKeeper::Run(const Job& job)
{
    Outcome out;
    out.Path = job.Path;
    out.What = job.What;
    exact::IndexOptions options;
    options.Threads = std::max(1, std::min(2, QThread::idealThreadCount()));
    options.Cancel = job.Cancel.get();
    if (job.Done) options.Progress = [done = job.Done](double f) { done->store(f); };
    const IndexFileRead read = ReadIndexFile(job.Path, job.What);
    if (read.Current && !job.Fresh) {
        out.Computed = read.Computed;
        out.Load.Problems = read.Problems;
        out.Load.Plays = WithOverrides(read.Computed, read.Overrides);
        return out;
    }
    std::optional<exact::IndexPlays> computed = exact::ComputeIndexPlays(job.What.Rules, job.What.Values, options);
    if (!computed) return out;
    out.Computed = *computed;
    out.Load.Computed = true;
    out.Load.Problems = read.Problems;
    if (read.Unreadable) {
        out.Load.Problems.push_back(tr("The index file \"%1\" could not be read (%2); the index plays were worked out and are not saved in it.")
                                        .arg(QString::fromStdString(job.Path), CoreText(*read.Unreadable))
                                        .toStdString());
        out.Load.Plays = *computed;
        return out;
    }
    if (std::string error = WriteIndexFile(job.Path, job.What, *computed); !error.empty()) out.Load.Problems.push_back(error);
    out.Load.Plays = WithOverrides(*computed, read.Overrides);
    return out;
}

void IndexPlaysKeeper::Refresh()
{
    const std::optional<IndexPlaysFor> wanted = IndexPlaysWanted(game_);
    if (!wanted || IndexPlaysInUse(game_)) return;
    if (Busy() && asked_ == IndexPlaysPath(game_, *wanted)) return;
    Start(false);
}

void IndexPlaysKeeper::Recompute() { Start(true); }

void IndexPlaysKeeper::Start(bool fresh)
{
    const std::optional<IndexPlaysFor> wanted = IndexPlaysWanted(game_);
    if (!wanted) return;
    Cancel();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    done_ = std::make_shared<std::atomic<double>>(0.0);
    Job job{IndexPlaysPath(game_, *wanted), *wanted, fresh, cancel_, done_};
    asked_ = job.Path;
    work_.Request(std::move(job));
}

void IndexPlaysKeeper::Cancel()
{
    if (cancel_) cancel_->store(true);
}

const exact::IndexPlays* IndexPlaysKeeper::Computed() const
{
    return computed_ && IndexPlaysInUse(game_) && path_ == IndexPlaysPath(game_, for_) ? computed_.get() : nullptr;
}

std::vector<std::string> IndexPlaysKeeper::ReloadOverrides()
{
    if (!computed_) return {};
    const IndexFileRead read = ReadIndexFile(path_, for_);
    if (read.Unreadable)
        return {tr("The index file \"%1\" could not be read (%2).").arg(QString::fromStdString(path_), CoreText(*read.Unreadable)).toStdString()};
    auto held = std::make_shared<IndexPlaysInForce>();
    held->For = for_;
    held->Plays = WithOverrides(*computed_, read.Overrides);
    game_.Training.IndexPlays = held;
    emit playsChanged();
    std::vector<std::string> problems;
    for (const std::string& p : read.Problems)
        if (p.find("[Overrides]") != std::string::npos) problems.push_back(p);
    return problems;
}

void IndexPlaysKeeper::Take()
{
    Outcome out = work_.Result();
    asked_.clear();
    if (out.Load.Plays) {
        auto held = std::make_shared<IndexPlaysInForce>();
        held->For = out.What;
        held->Plays = *out.Load.Plays;
        game_.Training.IndexPlays = held;
        computed_ = std::make_shared<const exact::IndexPlays>(out.Computed);
        path_ = out.Path;
        for_ = out.What;
    }
    for (const std::string& problem : out.Load.Problems)
        game_.ports.Dialog->Inform(CoreText(problem).toStdString(), tr("Attention").toStdString());
    emit playsChanged();
}
