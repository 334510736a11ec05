#pragma once
#include <QObject>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/training/IndexCheck.h"
#include "gui/common/OffThreadWork.h"

struct GameState;

// Keeps the table's index plays those of the counting system, rules and decks in force: read from
// their file, or worked out on a worker thread (seconds for a big shoe) while the table plays on
// by the basic strategy. Problems with the file are told to the player.
class IndexPlaysKeeper : public QObject {
    Q_OBJECT
public:
    struct Job {
        std::string Path;
        IndexPlaysFor What;
        bool Fresh = false;  // worked out again even when the file holds them
        std::shared_ptr<std::atomic<bool>> Cancel;
        std::shared_ptr<std::atomic<double>> Done;
    };
    struct Outcome {
        std::string Path;
        IndexPlaysFor What;
        exact::IndexPlays Computed;  // as worked out, without the player's indices
        IndexPlaysLoad Load;
    };

    explicit IndexPlaysKeeper(GameState& game, QObject* parent = nullptr);
    ~IndexPlaysKeeper() override;

    // Starts reading or working out the plays when those in force are not the ones held.
    void Refresh();
    // Works them out again for what is in force, the player's indices kept.
    void Recompute();
    void Cancel();
    bool Busy() const { return work_.Busy(); }
    // 0 to 1 while busy.
    double Progress() const { return done_ ? done_->load() : 0.0; }

    // The computed plays of what is in force (without the player's indices), when held.
    const exact::IndexPlays* Computed() const;
    const std::string& Path() const { return path_; }
    // After the player changed an index in the file: the plays in force read again from it.
    // Returns the problems met.
    std::vector<std::string> ReloadOverrides();

    // The work itself (also for tests): reads the file, or works the plays out and writes them.
    static Outcome Run(const Job& job);

signals:
    void busyChanged(bool busy);
    // New plays are in force (or the work was cancelled: nothing changed).
    void playsChanged();

private:
    void Start(bool fresh);
    void Take();

    GameState& game_;
    OffThreadWork<Job, Outcome> work_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::shared_ptr<std::atomic<double>> done_;
    std::string path_;
    IndexPlaysFor for_;
    std::shared_ptr<const exact::IndexPlays> computed_;
    std::string asked_;  // the file of the work in progress
};
