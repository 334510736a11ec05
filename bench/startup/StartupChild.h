#pragma once
// The child side of the start-up benchmark, shared by the table and the bare
// windows: time stamps, resident memory and the report after the first paint.
#include <QObject>
#include <functional>
#include <vector>

class QEvent;

namespace startup {

// The report the parent waits for: resident kB, then the stamps.
inline constexpr const char* kReportTag = "STARTUP_REPORT";
// Resident kB again, once work left running in the background has ended.
inline constexpr const char* kSettledTag = "STARTUP_SETTLED";
inline constexpr const char* kThreadTimeTag = "STARTUP_WINDOW_THREAD_MS";

// CLOCK_MONOTONIC, shared by parent and child, so the child's stamps can be
// set against the parent's spawn.
long long NowNs();
long ResidentKb();

// Sees the watched widget's first paint, then reports once the paint (and
// the flush that follows it in the same pass) is over, and quits. settle,
// when set, waits for background work before the memory is read again.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::vector<long long>& stamps, std::function<void()> settle = {});
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Report();

    std::vector<long long>& stamps_;
    std::function<void()> settle_;
    bool seen_ = false;
};

// With STARTUP_BENCH_SMAPS=FILE set, the child copies /proc/self/smaps at
// the first paint to FILE.
// With STARTUP_BENCH_TRACE set, every paint is listed on stderr, to find
// paints that are not needed (the parent shows them with --verbose).
void MaybeTrace(long long start);

// A QApplication and a window of the table's outline, up to its first paint.
int RunBare(int argc, char** argv, std::vector<long long>& stamps);

} // namespace startup
