#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QToolBar>

#include "gui/common/ProgramStyle.h"

namespace {

TEST(ProgramStyleTest, TheMenuBarsButtonForMenusThatDoNotFitIsOurOwnPicture)
{
    const QString before = QApplication::style()->name();
    InstallProgramStyle(*qApp);
    const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->baseStyle()->name(), before) << "the system's style stays under it";
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    const QIcon more = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, bar);
    ASSERT_FALSE(more.isNull());
    const QImage picture = more.pixmap(16, 16).toImage();
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; ++y)
        for (int x = 0; x < picture.width() && !drawn; ++x)
            drawn = qAlpha(picture.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn) << "an empty picture";
    // Elsewhere the style's own.
    QToolBar toolBar;
    EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &toolBar).isNull());
}

} // namespace
