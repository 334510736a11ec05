// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/ProgramStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>

namespace {

class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton && qobject_cast<const QMenuBar*>(widget))
            return MoreMenus(widget);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    // Two chevrons pointing on, in the menu bar's text colour.
    static QIcon MoreMenus(const QWidget* bar)
    {
        const qreal dpr = bar->devicePixelRatioF();
        QPixmap pm(QSize(16, 16) * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(bar->palette().color(QPalette::ButtonText), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const qreal x : {4.0, 9.0}) {
            QPainterPath chevron;
            chevron.moveTo(x, 4.5);
            chevron.lineTo(x + 3.5, 8);
            chevron.lineTo(x, 11.5);
            p.drawPath(chevron);
        }
        p.end();
        return QIcon(pm);
    }
};

} // namespace

void InstallProgramStyle(QApplication& app)
{
    // The proxy takes the style the application would have had.
    app.setStyle(new ProgramStyle(QApplication::style()->name()));
}
