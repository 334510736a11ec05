#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/shell/AppFolders.h"
#include "gui/common/ReadyFileDialog.h"
#include "gui/training/frmBasicStrategy.h"
#include "gui/training/frmCountingSystems.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Points the user's configuration folder (where Qt keeps its own settings)
// at a temporary folder while the test runs.
struct TempConfigHome {
    TempFolder dir;
    QByteArray before = qgetenv("XDG_CONFIG_HOME");
    TempConfigHome()
    {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.Str()));
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, QString::fromStdString(dir.Str()));
    }
    ~TempConfigHome()
    {
        if (before.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", before);
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    bool QtSettingsWritten() const { return fs::exists(dir.Path() / "QtProject.conf"); }
};

struct Seen {
    bool shown = false;
    QString title;
    QString folder;
    QStringList sideBar;
};

// Looks at the next file dialog that opens, then cancels it.
void LookAtNextFileDialog(Seen& seen)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        seen.shown = true;
        seen.title = d->windowTitle();
        seen.folder = QDir(d->directory()).canonicalPath();
        for (const QUrl& u : d->sidebarUrls()) seen.sideBar << QDir(u.toLocalFile()).canonicalPath();
        d->reject();
    });
    timer->start();
}

QString Canonical(const fs::path& p) { return QDir(QString::fromStdString(p.string())).canonicalPath(); }

} // namespace

// The game installed as a distribution installs it: the program in
// <prefix>/games, the ready files in <prefix>/share/tavlora, the player's
// files in the user's data folder. Every Load opens at the ready files,
// every Save at the player's folder, and the side bar offers both; no file
// dialog writes Qt's shared settings file.
TEST(InstalledFileDialogs, EachOpensAtItsFolderWithBothInTheSideBar)
{
    TempConfigHome config;
    TempFolder dir;
    const fs::path prefix = dir.Path() / "usr";
    fs::create_directories(prefix / "games");
    const fs::path share = prefix / "share" / "tavlora";
    fs::create_directories(share / "strategies");
    fs::create_directories(share / "counting");
    std::ofstream(share / "strategies" / "Ready.TVR") << "[Hard]\n1=S\n";
    std::ofstream(share / "counting" / "Hi-Lo.TVK") << "[System]\nStartCount=0\n";
    const fs::path user = dir.Path() / "home" / ".local" / "share" / "Tavlora BlackJack";
    const AppFolders folders = ChooseAppFolders((prefix / "games").string(), user.string(), {});
    ASSERT_TRUE(folders.Problem.empty()) << folders.Problem;

    FakeTable fakes;
    fakes.game.Files.AppFolder = folders.Player;
    fakes.game.Files.ReadyFolder = folders.Ready;
    const QString player = Canonical(user);

    struct Case { const char* name; std::function<void()> press; const char* title; QString folder; QString ready; };
    frmBasicStrategy strategies(fakes.game);
    frmCountingSystems counting(fakes.game);
    const Case cases[] = {
        {"strategy Load", [&] { strategies.findChild<QPushButton*>("cmdLoad")->click(); }, "Open Basic Strategy",
         Canonical(share / "strategies"), Canonical(share / "strategies")},
        {"strategy Save", [&] { strategies.findChild<QPushButton*>("cmdSave")->click(); }, "Save Basic Strategy", player,
         Canonical(share / "strategies")},
        {"counting Load", [&] { counting.cmdLoad->click(); }, "Open Counting System", Canonical(share / "counting"),
         Canonical(share / "counting")},
        {"counting Save", [&] { counting.cmdSave->click(); }, "Save Counting System", player, Canonical(share / "counting")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        LookAtNextFileDialog(seen);
        c.press();
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.folder, c.folder);
        EXPECT_TRUE(seen.sideBar.contains(c.ready)) << seen.sideBar.join(", ").toStdString();
        EXPECT_TRUE(seen.sideBar.contains(player)) << seen.sideBar.join(", ").toStdString();
    }
    EXPECT_TRUE(fakes.dialogs.informed.empty());
    EXPECT_FALSE(config.QtSettingsWritten());
}

// Qt's widget file dialog keeps its state in the user's QtProject.conf,
// shared by every Qt program; ours writes nothing there, and Qt's settings
// point where they did once it is gone.
TEST(PrivateFileDialog, WritesNothingIntoTheUsersQtSettings)
{
    TempConfigHome config;
    {
        PrivateFileDialog d(nullptr, QStringLiteral("Ours"));
        d.setViewMode(QFileDialog::Detail);
        d.show();
        QApplication::processEvents();
        d.reject();
    }
    EXPECT_FALSE(config.QtSettingsWritten());
    {
        // Nested: still private until the last one goes.
        PrivateFileDialog outer(nullptr, QStringLiteral("Outer"));
        { PrivateFileDialog inner(nullptr, QStringLiteral("Inner")); }
        QSettings probe(QSettings::UserScope, QStringLiteral("QtProject"));
        EXPECT_FALSE(probe.fileName().startsWith(QString::fromStdString(config.dir.Str()))) << probe.fileName().toStdString();
    }
    EXPECT_FALSE(config.QtSettingsWritten());

    // The same steps with Qt's own dialog write the shared file, so the
    // check above can see a write.
    {
        QFileDialog plain(nullptr, QStringLiteral("Qt's"));
        plain.setOption(QFileDialog::DontUseNativeDialog, true);
        plain.show();
        QApplication::processEvents();
        plain.reject();
    }
    EXPECT_TRUE(config.QtSettingsWritten());
}
