// Start-up to the first painted main window, and resident memory after it,
// of the real program against a bare Qt Widgets window built the same way.
// Every start is a fresh child process: this program run again with a mode,
// or startup_bare beside it (the bare window linked to Qt Widgets alone).
// The kinds take turns so that machine noise hits them alike.
//
//   startup_bench [--runs N] [--warmup N] [--platform NAME] [--verbose]
//
// Without --platform the children run offscreen, or on xcb when DISPLAY is set.
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "StartupChild.h"
#include "gui/common/ArtAhead.h"
#include "gui/common/ProgramStyle.h"
#include "gui/cards/CardArt.h"
#include "gui/cards/CardSurface.h"
#include "gui/shell/SingleInstance.h"
#include "gui/shell/TableApp.h"
#include "gui/shell/Translations.h"
#include "gui/shell/frmMain.h"
#include "gui/shell/frmSplash.h"

extern char** environ;

using namespace startup;

namespace {

// ---- child: the table, started as main.cpp starts it --------------------

int RunTable(int argc, char** argv, std::vector<long long>& stamps)
{
    ArtAhead::Begin();
    // A fresh application folder: no settings file, no gamblers.
    QTemporaryDir folder;
    if (!folder.isValid())
        return 3;

    QApplication app(argc, argv);
    const ArtAhead::EndOnLeaving endArtAhead;
    QApplication::setApplicationName(QStringLiteral("Tavlora BlackJack"));
    InstallProgramStyle(app);
    InstallTranslations(app);
    MaybeTrace(stamps.front());
    stamps.push_back(NowNs());

    // The lock where the game keeps it, in the session's runtime folder (a
    // memory file system), but a folder of its own.
    QTemporaryDir lockFolder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                             QStringLiteral("/tavlora-bench-XXXXXX"));
    if (!lockFolder.isValid())
        return 3;
    SingleInstance instance;
    if (!instance.TryAcquire(lockFolder.filePath(QStringLiteral("TavloraBlackJack.lock"))))
        return 4;
    frmMain::PaintFirstPicturesAhead();
    TableApp* running = nullptr;
    instance.Listen([&running] { if (running) running->ShowWindow(); });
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
    running = &table;
    stamps.push_back(NowNs());

    // Watched only from here on, so the paint counted is the one after the
    // load step; the update makes sure there is one.
    FirstPaint watch(stamps, [&table] { table.Cards().Art().DeckLoaded(); });
    QWidget* felt = table.Window().Felt();
    felt->installEventFilter(&watch);
    felt->update();
    return QApplication::exec();
}

// ---- parent -------------------------------------------------------------

struct Sample {
    double totalMs = 0;           // spawn to report
    long rssKb = 0;               // at the first paint
    long settledKb = 0;           // once background work has ended
    double threadMs = 0;          // processor time of the window thread to the paint
    std::vector<double> stampsMs; // the child's stamps, from the spawn
};

struct Kind {
    const char* title;
    std::string program;
    std::vector<std::string> args;
    std::vector<const char*> phases; // names of the child's stamps
    std::vector<Sample> samples;
};

bool Spawn(const Kind& kind, bool verbose, Sample& out)
{
    int pipeFd[2];
    if (pipe2(pipeFd, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
    if (!verbose)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{kind.program};
    args.insert(args.end(), kind.args.begin(), kind.args.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long start = NowNs();
    const int rc = posix_spawn(&pid, kind.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFd[1]);
    if (rc != 0) {
        close(pipeFd[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", kind.program.c_str(), std::strerror(rc));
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
            if (line.rfind(kThreadTimeTag, 0) == 0) {
                out.threadMs = std::strtod(line.c_str() + std::strlen(kThreadTimeTag), nullptr);
            } else if (line.rfind(kSettledTag, 0) == 0) {
                out.settledKb = std::strtol(line.c_str() + std::strlen(kSettledTag), nullptr, 10);
                settled = true;
            } else if (line.rfind(kReportTag, 0) == 0) {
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
        }
        buffer.erase(0, pos);
    }
    if (!settled)
        kill(pid, SIGKILL);
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!reported || !settled) {
        std::fprintf(stderr, "%s: the child did not report (wait status %d)\n", kind.title, status);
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

double MedianMs(const Kind& k) { return Median(Column(k.samples, [](const Sample& s) { return s.totalMs; })); }
double MedianKb(const Kind& k) { return Median(Column(k.samples, [](const Sample& s) { return double(s.rssKb); })); }

void PrintRatio(const Kind& table, const Kind& bare)
{
    std::printf("table / %-30s start-up %.2fx, memory %.2fx\n", (std::string(bare.title) + ":").c_str(),
                MedianMs(table) / MedianMs(bare),
                MedianKb(table) / MedianKb(bare));
}

int RunParent(const std::string& self, int runs, int warmup, std::string platform, bool verbose)
{
    if (platform.empty())
        platform = std::getenv("DISPLAY") && *std::getenv("DISPLAY") ? "xcb" : "offscreen";
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);

    // Outside a desktop session there is no runtime folder: the children get
    // one in memory, as a session's is.
    std::string runtime;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        char shm[] = "/dev/shm/tavlora-bench-XXXXXX";
        if (mkdtemp(shm)) {
            runtime = shm;
            setenv("XDG_RUNTIME_DIR", shm, 1);
        }
    }
    struct RemoveRuntime {
        const std::string& path;
        ~RemoveRuntime() { if (!path.empty()) rmdir(path.c_str()); }
    } removeRuntime{runtime};

    std::vector<Kind> kinds;
    kinds.push_back({"bare window, this program", self, {"--child", "bare"}, {"main", "app", "shown", "painted"}, {}});
    const std::string bare = self.substr(0, self.rfind('/') + 1) + "startup_bare";
    struct stat st{};
    if (stat(bare.c_str(), &st) == 0)
        kinds.push_back({"bare window, Qt Widgets only", bare, {}, {"main", "app", "shown", "painted"}, {}});
    else
        std::fprintf(stderr, "no %s: the Qt Widgets only window is left out\n", bare.c_str());
    kinds.push_back({"table", self, {"--child", "table"},
                     {"main", "app", "locked", "splash made", "splash shown", "table made", "loaded", "painted"}, {}});
    const std::size_t n = kinds.size();

    std::printf("startup_bench: platform %s%s%s, %d starts of each kind (taking turns), %d warm-up round(s)\n",
                platform.c_str(), platform == "xcb" ? " on DISPLAY " : "",
                platform == "xcb" ? std::getenv("DISPLAY") : "", runs, warmup);
    std::fflush(stdout);

    for (int i = -warmup; i < runs; ++i) {
        // Each round starts with another kind.
        for (std::size_t k = 0; k < n; ++k) {
            Kind& kind = kinds[(static_cast<std::size_t>(i + warmup) + k) % n];
            Sample s;
            if (!Spawn(kind, verbose, s))
                return 1;
            if (verbose)
                std::fprintf(stderr, "%-30s %6.1f ms %6ld kB\n", kind.title, s.totalMs, s.rssKb);
            if (i >= 0)
                kind.samples.push_back(s);
        }
    }

    std::printf("%-31s  start-up ms: median (min - max)   resident MB: at paint, deck read   window thread ms\n", "");
    for (const Kind& k : kinds) {
        const std::vector<double> t = Column(k.samples, [](const Sample& s) { return s.totalMs; });
        const double settled = Median(Column(k.samples, [](const Sample& s) { return double(s.settledKb); }));
        const double thread = Median(Column(k.samples, [](const Sample& s) { return s.threadMs; }));
        std::printf("%-31s  %8.1f  (%5.1f - %5.1f)            %8.1f  %8.1f     %8.1f\n", k.title, MedianMs(k),
                    *std::min_element(t.begin(), t.end()), *std::max_element(t.begin(), t.end()),
                    MedianKb(k) / 1024, settled / 1024, thread);
    }
    for (std::size_t b = 0; b + 1 < n; ++b)
        PrintRatio(kinds.back(), kinds[b]);
    std::printf("phases, median ms from the spawn:\n");
    for (const Kind& k : kinds) {
        std::printf("  %s:", k.title);
        for (std::size_t i = 0; i < k.phases.size(); ++i) {
            const double m = Median(Column(k.samples, [i](const Sample& s) {
                return i < s.stampsMs.size() ? s.stampsMs[i] : 0.0;
            }));
            std::printf("%s %s %.1f", i ? "," : "", k.phases[i], m);
        }
        std::printf("\n");
    }
    return 0;
}

std::string SelfPath(const char* argv0)
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        std::vector<long long> stamps{NowNs()};
        if (std::strcmp(argv[2], "bare") == 0)
            return RunBare(argc, argv, stamps);
        if (std::strcmp(argv[2], "table") == 0)
            return RunTable(argc, argv, stamps);
        std::fprintf(stderr, "unknown mode %s\n", argv[2]);
        return 2;
    }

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
