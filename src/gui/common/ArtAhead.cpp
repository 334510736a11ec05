// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/ArtAhead.h"

#include <QFontDatabase>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace ArtAhead {

Worker::Worker(bool setUpFonts)
{
    if (setUpFonts)
        thread_ = std::thread([this] { Run(true); });
}

Worker::~Worker() { End(); }

void Worker::Run(bool setUpFonts)
{
    // fontconfig's set-up reads its configuration and caches.
    if (setUpFonts)
        FcInit();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return given_ || ending_; });
    if (!ending_ && setUpFonts) {
        lock.unlock();
        QFontDatabase::families(); // the font list the first words need
        lock.lock();
    }
    while (!ending_ && !jobs_.empty()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        painting_ = job.first;
        lock.unlock();
        QImage picture = job.second();
        lock.lock();
        painting_.clear();
        done_[job.first] = std::move(picture);
        changed_.notify_all();
    }
    jobs_.clear();
    changed_.notify_all();
}

void Worker::Paint(std::vector<Job> jobs)
{
    std::lock_guard lock(mutex_);
    if (given_ || ending_)
        return;
    jobs_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
    given_ = true;
    if (!thread_.joinable())
        thread_ = std::thread([this] { Run(false); });
    changed_.notify_all();
}

QImage Worker::Take(const QString& key)
{
    std::unique_lock lock(mutex_);
    const auto queued = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.first == key; });
    if (queued != jobs_.end()) {
        jobs_.erase(queued);
        return {};
    }
    changed_.wait(lock, [&] { return done_.count(key) || painting_ != key; });
    const auto it = done_.find(key);
    if (it == done_.end())
        return {};
    QImage picture = std::move(it->second);
    done_.erase(it);
    return picture;
}

void Worker::End()
{
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
    std::lock_guard lock(mutex_);
    done_.clear();
    jobs_.clear();
}

namespace {
std::shared_ptr<Worker>& TheWorker()
{
    static std::shared_ptr<Worker> worker;
    return worker;
}
std::mutex& TheWorkerMutex()
{
    static std::mutex mutex;
    return mutex;
}
bool& Ended()
{
    static bool ended = false;
    return ended;
}
} // namespace

void Begin()
{
    std::lock_guard lock(TheWorkerMutex());
    if (!TheWorker() && !Ended())
        TheWorker() = std::make_shared<Worker>(true);
}

void Paint(std::vector<Job> jobs)
{
    std::lock_guard lock(TheWorkerMutex());
    if (Ended())
        return;
    if (!TheWorker())
        TheWorker() = std::make_shared<Worker>(false);
    TheWorker()->Paint(std::move(jobs));
}

QImage Take(const QString& key)
{
    std::shared_ptr<Worker> worker;
    {
        std::lock_guard lock(TheWorkerMutex());
        worker = TheWorker();
    }
    return worker ? worker->Take(key) : QImage();
}

void End()
{
    std::shared_ptr<Worker> worker;
    {
        std::lock_guard lock(TheWorkerMutex());
        Ended() = true;
        worker = std::move(TheWorker());
    }
    worker.reset();
}

} // namespace ArtAhead
