// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// Pictures painted on a thread of their own while the program starts, for
// the windows to take instead of painting them on the window thread. Setting
// up the system's fonts and painting the table take longer than all the rest
// of the start; on a second core they are done while the splash shows and
// the window is built.
namespace ArtAhead {

using Job = std::pair<QString, std::function<QImage()>>;

class Worker {
public:
    // With setUpFonts, the thread starts at once and sets up the system's
    // fonts (fontconfig), which needs no application yet.
    explicit Worker(bool setUpFonts);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // The pictures to paint, in this order; once. Those with words come
    // last: the fonts' list is read before them (an application must be in
    // place then).
    void Paint(std::vector<Job> jobs, std::vector<Job> withWords = {});
    // The picture painted ahead under this key, waiting for it while it is
    // being painted; a null image for a key not asked for, not begun yet (it
    // is then not painted: the worker may not have had a processor yet, and
    // waiting would cost more than painting), or already taken.
    QImage Take(const QString& key);
    // Before the window thread's first words: waits for the fonts' set-up
    // while the worker is at it, rather than doing it a second time beside
    // it; when the worker has not begun it, it is left to the caller.
    void WaitForFonts();
    // Waits for the picture being painted, ends the thread and drops what
    // was not taken; later calls do nothing.
    void End();

private:
    void Run(bool setUpFonts);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    enum class FontSetUp { NotBegun, Running, Done };
    FontSetUp fontSetUp_ = FontSetUp::NotBegun;
    bool given_ = false;
    bool ending_ = false;
    struct Queued {
        Job job;
        bool words;
    };
    std::deque<Queued> jobs_;
    QString painting_;  // the key of the picture being painted
    std::map<QString, QImage> done_;
};

// The program's own worker, which the table's pictures go through.
// First thing in main: the worker starts setting up the system's fonts.
void Begin();
// Once the application and its translations are in place.
void Paint(std::vector<Job> jobs, std::vector<Job> withWords = {});
QImage Take(const QString& key);
void WaitForFonts();
// Before the application ends.
void End();
// Ends the program's worker when it goes: made right after the application,
// it goes before it.
struct EndOnLeaving {
    EndOnLeaving() = default;
    EndOnLeaving(const EndOnLeaving&) = delete;
    EndOnLeaving& operator=(const EndOnLeaving&) = delete;
    ~EndOnLeaving() { End(); }
};

} // namespace ArtAhead
