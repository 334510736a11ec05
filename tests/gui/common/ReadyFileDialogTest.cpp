#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include "gui/common/ReadyFileDialog.h"
#include "support/TempFolder.h"

TEST(ReadyFileDialog, OffersTheReadyFolderAndThePlayersFolder)
{
    TempFolder dir;
    const QString root = QString::fromStdString(dir.Str());
    QDir(root).mkpath("share/tavlora/strategies");
    QDir(root).mkpath("home/data");
    const QString ready = root + "/share/tavlora/strategies";
    const QString player = root + "/home/data";

    struct Case { const char* name; QString start; QString expected; } cases[] = {
        {"open starts in the ready folder", ready, ready},
        {"save starts in the player's folder", player, player},
        {"a missing ready folder falls back to the player's", root + "/share/tavlora/counting", player},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFileDialog dialog;
        PrepareReadyFileDialog(dialog, c.start, ready, player);
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(c.expected).canonicalPath());
        const QList<QUrl> bar = dialog.sidebarUrls();
        ASSERT_GE(bar.size(), 2);
        EXPECT_EQ(bar[0].toLocalFile(), QDir::cleanPath(ready));
        EXPECT_EQ(bar[1].toLocalFile(), QDir::cleanPath(player));
    }
}

TEST(ReadyFileDialog, MissingOrRepeatedFoldersAreLeftOutOfTheSideBar)
{
    TempFolder dir;
    const QString root = QString::fromStdString(dir.Str());
    QFileDialog dialog;
    PrepareReadyFileDialog(dialog, root, root + "/missing", root);
    const QList<QUrl> bar = dialog.sidebarUrls();
    EXPECT_FALSE(bar.contains(QUrl::fromLocalFile(root + "/missing")));
    EXPECT_EQ(bar.count(QUrl::fromLocalFile(QDir::cleanPath(root))), 1);
}

TEST(ReadyFileDialog, LongFileNamesAreShownInFull)
{
    TempFolder dir;
    const QString root = QString::fromStdString(dir.Str());
    const QString longName = "4-8 decks, dealer stands on soft 17, double after split, late surrender.TVR";
    QFile f(root + "/" + longName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFileDialog dialog;
    PrepareReadyFileDialog(dialog, root, root, root);
    auto* view = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    dialog.show();
    for (int i = 0; i < 200 && model->rowCount(view->rootIndex()) == 0; ++i) QTest::qWait(10);
    ASSERT_EQ(model->rowCount(view->rootIndex()), 1);
    QTest::qWait(50);
    const int needed = view->fontMetrics().horizontalAdvance(longName);
    EXPECT_GE(view->header()->sectionSize(0), needed);
    // and the view itself is wide enough to show that column beside the side bar
    EXPECT_GE(view->viewport()->width(), needed);
    dialog.reject();
}
