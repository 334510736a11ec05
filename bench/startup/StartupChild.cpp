#include "StartupChild.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace startup {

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

FirstPaint::FirstPaint(std::vector<long long>& stamps, std::function<void()> settle)
    : stamps_(stamps), settle_(std::move(settle))
{
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { Report(); });
    }
    return false;
}

void FirstPaint::Report()
{
    stamps_.push_back(NowNs());
    // What is resident, mapping by mapping, to find what to cut.
    if (const QByteArray to = qgetenv("STARTUP_BENCH_SMAPS"); !to.isEmpty()) {
        std::ifstream in("/proc/self/smaps");
        std::ofstream out(to.constData());
        out << in.rdbuf();
    }
    // The window thread's own processor time: what it did, without the waits.
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    std::printf("%s %.3f\n", kThreadTimeTag, cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6);
    std::printf("%s %ld", kReportTag, ResidentKb());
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

namespace {

class PaintTrace : public QObject {
public:
    explicit PaintTrace(long long start) : start_(start) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const char* what = e->type() == QEvent::Paint           ? "paint"
                           : e->type() == QEvent::Expose        ? "expose"
                           : e->type() == QEvent::UpdateRequest ? "update request"
                                                                : nullptr;
        if (what)
            std::fprintf(stderr, "%8.2f ms %-14s %s %s\n", double(NowNs() - start_) / 1e6, what,
                         watched->metaObject()->className(), qPrintable(watched->objectName()));
        return false;
    }

private:
    long long start_;
};

} // namespace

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

    // The table window's outline: a fixed client area under a menu bar.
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

} // namespace startup
