// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/ArtAhead.h"

#include <QFontDatabase>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <memory>
#ifdef __linux__
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace ArtAhead {

Worker::Worker(bool setUpFonts)
{
    if (setUpFonts)
        thread_ = std::thread([this] { Run(true); });
}

Worker::~Worker() { End(); }

void Worker::Run(bool setUpFonts)
{
#ifdef __linux__
    // Below the window thread and the window system (an X server is another
    // process the start waits for): on two processors the worker takes only
    // what they leave. Linux sets a thread's own priority this way.
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, self);
    if (errno == 0)
        setpriority(PRIO_PROCESS, self, std::min(now + 10, 19));
#endif
    std::unique_lock lock(mutex_);
    if (setUpFonts && fontSetUp_ == FontSetUp::NotBegun) {
        // fontconfig's set-up reads its configuration and caches.
        fontSetUp_ = FontSetUp::Running;
        lock.unlock();
        FcInit();
        lock.lock();
    }
    fontSetUp_ = FontSetUp::Done;
    changed_.notify_all();
    changed_.wait(lock, [this] { return given_ || ending_; });
    bool listed = !setUpFonts;
    while (!ending_ && !jobs_.empty()) {
        Queued next = std::move(jobs_.front());
        jobs_.pop_front();
        painting_ = next.job.first;
        lock.unlock();
        if (next.words && !listed) {
            QFontDatabase::families(); // the font list the first words need
            listed = true;
        }
        QImage picture = next.job.second();
        lock.lock();
        painting_.clear();
        done_[next.job.first] = std::move(picture);
        changed_.notify_all();
    }
    jobs_.clear();
    changed_.notify_all();
}

void Worker::Paint(std::vector<Job> jobs, std::vector<Job> withWords)
{
    std::lock_guard lock(mutex_);
    if (given_ || ending_)
        return;
    for (Job& job : jobs)
        jobs_.push_back({std::move(job), false});
    for (Job& job : withWords)
        jobs_.push_back({std::move(job), true});
    given_ = true;
    if (!thread_.joinable())
        thread_ = std::thread([this] { Run(false); });
    changed_.notify_all();
}

QImage Worker::Take(const QString& key)
{
    std::unique_lock lock(mutex_);
    const auto queued = std::find_if(jobs_.begin(), jobs_.end(), [&](const Queued& q) { return q.job.first == key; });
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

void Worker::WaitForFonts()
{
    std::unique_lock lock(mutex_);
    if (fontSetUp_ == FontSetUp::NotBegun) {
        fontSetUp_ = FontSetUp::Done;
        return;
    }
    changed_.wait(lock, [this] { return fontSetUp_ == FontSetUp::Done; });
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

void Paint(std::vector<Job> jobs, std::vector<Job> withWords)
{
    std::lock_guard lock(TheWorkerMutex());
    if (Ended())
        return;
    if (!TheWorker())
        TheWorker() = std::make_shared<Worker>(false);
    TheWorker()->Paint(std::move(jobs), std::move(withWords));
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

void WaitForFonts()
{
    std::shared_ptr<Worker> worker;
    {
        std::lock_guard lock(TheWorkerMutex());
        worker = TheWorker();
    }
    if (worker)
        worker->WaitForFonts();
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
