// Start-up to the first painted main window, and resident memory after it,
// of the real program against a bare Qt Widgets window built the same way.
// Each start is a fresh child process (this program run again with a mode);
// the two kinds alternate so that machine noise hits both alike.
//
//   startup_bench [--runs N] [--warmup N] [--platform NAME] [--verbose]
//
// Without --platform the children run offscreen, or on xcb when DISPLAY is set.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "shell/CardSurface.h"
#include "shell/SingleInstance.h"
#include "shell/TableApp.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

extern char** environ;

namespace {

constexpr const char* kReportTag = "STARTUP_REPORT";
constexpr const char* kSettledTag = "STARTUP_SETTLED";

// CLOCK_MONOTONIC is shared by parent and child, so the child's stamps can be
// set against the parent's spawn.
long long NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// ---- child side ------------------------------------------------------------

// Sees the watched widget's first paint, then reports once the paint (and
// the flush that follows it in the same pass) is over. settle, when set, is
// work still going on in the background; the memory is read again after it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::vector<long long>& stamps, std::function<void()> settle = {})
        : stamps_(stamps), settle_(std::move(settle)) {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    void Report()
    {
        stamps_.push_back(NowNs());
        const long rss = ResidentKb();
        std::printf("%s %ld", kReportTag, rss);
        for (long long s : stamps_)
            std::printf(" %lld", s);
        std::printf("\n");
        std::fflush(stdout);
        if (settle_)
            settle_();
        std::printf("%s %ld\n", kSettledTag, ResidentKb());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    std::vector<long long>& stamps_;
    std::function<void()> settle_;
    bool seen_ = false;
};

// With STARTUP_BENCH_TRACE set, the child lists every paint on stderr, to
// find paints that are not needed (run with --verbose to see them).
class PaintTrace : public QObject {
public:
    explicit PaintTrace(long long start) : start_(start) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint || e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest)
            std::fprintf(stderr, "%8.2f ms %-13s %s %s\n", double(NowNs() - start_) / 1e6,
                         e->type() == QEvent::Paint ? "paint" : e->type() == QEvent::Expose ? "expose" : "update request",
                         watched->metaObject()->className(), qPrintable(watched->objectName()));
        return false;
    }

private:
    long long start_;
};

void MaybeTrace(long long start)
{
    if (qEnvironmentVariableIsSet("STARTUP_BENCH_TRACE"))
        qApp->installEventFilter(new PaintTrace(start));
}

int RunBare(int argc, char** argv, std::vector<long long>& stamps)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlora BlackJack"));
    MaybeTrace(stamps.front());
    stamps.push_back(NowNs());

    // The same outline as the table window: fixed client area under a menu bar.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tavlora BlackJack"));
    auto* central = new QWidget(&window);
    central->setFixedSize(644, 443);
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, QColor(28, 20, 14));
    central->setPalette(pal);
    window.setCentralWidget(central);
    for (const char* title : {"&File", "&Options", "&Training", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.show();
    stamps.push_back(NowNs());

    FirstPaint watch(stamps);
    central->installEventFilter(&watch);
    central->update();
    return QApplication::exec();
}

int RunTable(int argc, char** argv, std::vector<long long>& stamps)
{
    // A fresh application folder: no settings file, no gamblers, and no lock
    // shared with a game that may be running.
    QTemporaryDir folder;
    if (!folder.isValid())
        return 3;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlora BlackJack"));
    MaybeTrace(stamps.front());
    stamps.push_back(NowNs());

    SingleInstance instance;
    if (!instance.TryAcquire(folder.filePath(QStringLiteral("lock"))))
        return 4;
    stamps.push_back(NowNs());

    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    stamps.push_back(NowNs());
    splash->show();
    QApplication::processEvents();
    stamps.push_back(NowNs());

    TableApp table(folder.path());
    stamps.push_back(NowNs());
    if (!table.Start(splash))
        return 1;
    stamps.push_back(NowNs());

    // Watched only from here on, so the paint counted is the one after the
    // load step; the update makes sure there is one.
    FirstPaint watch(stamps, [&table] { table.Cards().Art().DeckLoaded(); });
    QWidget* felt = table.Window().Felt();
    felt->installEventFilter(&watch);
    felt->update();
    return QApplication::exec();
}

int RunChild(const std::string& mode, int argc, char** argv)
{
    std::vector<long long> stamps{NowNs()};
    if (mode == "bare")
        return RunBare(argc, argv, stamps);
    if (mode == "table")
        return RunTable(argc, argv, stamps);
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}

// ---- parent side -----------------------------------------------------------

struct Sample {
    double totalMs = 0;           // spawn to report
    long rssKb = 0;               // at the first paint
    long settledKb = 0;           // once background work has ended
    std::vector<double> stampsMs; // child stamps, from the spawn
};

bool Spawn(const std::string& self, const std::string& mode, bool verbose, Sample& out)
{
    int pipeFd[2];
    if (pipe2(pipeFd, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
    if (!verbose)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{self, "--child", mode};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long start = NowNs();
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFd[1]);
    if (rc != 0) {
        close(pipeFd[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", self.c_str(), std::strerror(rc));
        return false;
    }

    std::string buffer;
    bool reported = false, settled = false;
    long long reportAt = 0;
    const long long deadline = start + 60LL * 1000000000LL;
    while (!settled) {
        const long long left = (deadline - NowNs()) / 1000000;
        if (left <= 0)
            break;
        pollfd p{pipeFd[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = read(pipeFd[0], chunk, sizeof chunk);
        if (n <= 0)
            break;
        const long long now = NowNs();
        buffer.append(chunk, static_cast<std::size_t>(n));
        std::size_t pos = 0, nl;
        while ((nl = buffer.find('\n', pos)) != std::string::npos) {
            const std::string line = buffer.substr(pos, nl - pos);
            pos = nl + 1;
            if (line.rfind(kSettledTag, 0) == 0) {
                out.settledKb = std::strtol(line.c_str() + std::strlen(kSettledTag), nullptr, 10);
                settled = true;
                continue;
            }
            if (line.rfind(kReportTag, 0) != 0)
                continue;
            reported = true;
            reportAt = now;
            const char* c = line.c_str() + std::strlen(kReportTag);
            char* end = nullptr;
            out.rssKb = std::strtol(c, &end, 10);
            for (c = end;; c = end) {
                const long long s = std::strtoll(c, &end, 10);
                if (end == c)
                    break;
                out.stampsMs.push_back(double(s - start) / 1e6);
            }
        }
        buffer.erase(0, pos);
    }
    if (!settled)
        kill(pid, SIGKILL);
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!reported || !settled) {
        std::fprintf(stderr, "%s child did not report (status %d)\n", mode.c_str(), status);
        return false;
    }
    out.totalMs = double(reportAt - start) / 1e6;
    return true;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class F>
std::vector<double> Column(const std::vector<Sample>& samples, F f)
{
    std::vector<double> v;
    for (const Sample& s : samples)
        v.push_back(f(s));
    return v;
}

void PrintPhases(const char* name, const std::vector<Sample>& samples, const std::vector<const char*>& labels)
{
    std::printf("  %s, median ms from the spawn:", name);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const double m = Median(Column(samples, [i](const Sample& s) {
            return i < s.stampsMs.size() ? s.stampsMs[i] : 0.0;
        }));
        std::printf("%s %s %.1f", i ? "," : "", labels[i], m);
    }
    std::printf("\n");
}

int RunParent(const std::string& self, int runs, int warmup, std::string platform, bool verbose)
{
    if (platform.empty())
        platform = std::getenv("DISPLAY") && *std::getenv("DISPLAY") ? "xcb" : "offscreen";
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);

    std::printf("startup_bench: platform %s%s%s, %d starts of each (alternating), %d warm-up pair(s)\n",
                platform.c_str(), platform == "xcb" ? " on DISPLAY " : "",
                platform == "xcb" ? std::getenv("DISPLAY") : "", runs, warmup);
    std::fflush(stdout);

    std::vector<Sample> bare, table;
    for (int i = -warmup; i < runs; ++i) {
        // Alternate which kind goes first as well.
        const bool bareFirst = ((i + warmup) % 2) == 0;
        for (int k = 0; k < 2; ++k) {
            const bool isBare = (k == 0) == bareFirst;
            Sample s;
            if (!Spawn(self, isBare ? "bare" : "table", verbose, s))
                return 1;
            if (verbose)
                std::fprintf(stderr, "%s %.1f ms %ld kB\n", isBare ? "bare " : "table", s.totalMs, s.rssKb);
            if (i >= 0)
                (isBare ? bare : table).push_back(s);
        }
    }

    auto total = [](const Sample& s) { return s.totalMs; };
    auto rss = [](const Sample& s) { return double(s.rssKb); };
    const std::vector<double> bt = Column(bare, total), tt = Column(table, total);
    const double bareMs = Median(bt), tableMs = Median(tt);
    const double bareKb = Median(Column(bare, rss)), tableKb = Median(Column(table, rss));
    std::printf("                          bare      table   table/bare\n");
    std::printf("start-up ms (median)  %8.1f   %8.1f   %6.2fx\n", bareMs, tableMs, tableMs / bareMs);
    std::printf("start-up ms (min)     %8.1f   %8.1f\n", *std::min_element(bt.begin(), bt.end()),
                *std::min_element(tt.begin(), tt.end()));
    std::printf("start-up ms (max)     %8.1f   %8.1f\n", *std::max_element(bt.begin(), bt.end()),
                *std::max_element(tt.begin(), tt.end()));
    std::printf("resident MB (median)  %8.1f   %8.1f   %6.2fx\n", bareKb / 1024, tableKb / 1024, tableKb / bareKb);
    auto settled = [](const Sample& s) { return double(s.settledKb); };
    const double bareSettled = Median(Column(bare, settled)), tableSettled = Median(Column(table, settled));
    std::printf("  deck parsed too       %8.1f   %8.1f   %6.2fx\n", bareSettled / 1024, tableSettled / 1024,
                tableSettled / bareSettled);
    PrintPhases("bare", bare, {"main", "app", "shown", "painted"});
    PrintPhases("table", table, {"main", "app", "locked", "splash made", "splash shown", "table made", "loaded", "painted"});
    return 0;
}

std::string SelfPath(const char* argv0)
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0)
        return std::string(buf, static_cast<std::size_t>(n));
    return argv0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argv[2], argc, argv);

    int runs = 21, warmup = 1;
    bool verbose = false;
    std::string platform;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--warmup" && i + 1 < argc)
            warmup = std::max(0, std::atoi(argv[++i]));
        else if (a == "--platform" && i + 1 < argc)
            platform = argv[++i];
        else if (a == "--verbose")
            verbose = true;
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--warmup N] [--platform NAME] [--verbose]\n", argv[0]);
            return 2;
        }
    }
    return RunParent(SelfPath(argv[0]), runs, warmup, platform, verbose);
}
