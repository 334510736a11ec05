#include "gui/shell/frmSplash.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QtConcurrent/qtconcurrenttask.h>

#include "Version.h"
#include "gui/common/ArtThreads.h"
#include "gui/common/BrandArt.h"
#include "gui/common/TextBoxes.h"

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(WidthPixels, HeightPixels);
    setWindowTitle(QStringLiteral("Tavlora BlackJack"));
    setWindowIcon(BrandArt::ProgramIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    MakeTopmost(this);
    const qreal dpr = devicePixelRatioF();
    // Ahead of the table's pictures: it shows first.
    // Translated here, on the window's thread: the worker only paints.
    const QString version = VersionLine();
    painting_ = QtConcurrent::task([dpr, version, wanted = wanted_] {
        // Painted on the window's thread already: not twice.
        if (!wanted->load())
            return QImage();
        QImage picture(QSize(WidthPixels, HeightPixels) * dpr, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        BrandArt::PaintSplash(p, QSize(WidthPixels, HeightPixels), version);
        return picture;
    }).onThreadPool(ArtThreads()).withPriority(1).spawn();
}

QString frmSplash::VersionLine() { return tr("Version %1").arg(QStringLiteral(TAVLORA_VERSION_TEXT)); }

frmSplash::~frmSplash()
{
    // The picture's painter uses the application's fonts: it ends before them.
    if (painting_.isValid())
        painting_.waitForFinished();
}

void frmSplash::showEvent(QShowEvent* event)
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    QWidget::showEvent(event);
}

void frmSplash::paintEvent(QPaintEvent*)
{
    // A worker slow to start (a busy machine) is not waited for: the
    // picture is painted here then, and the worker's is dropped.
    if (painting_.isValid() && painting_.isFinished()) {
        picture_ = painting_.result();
        painting_ = {};
    } else {
        wanted_->store(false);
    }
    QPainter p(this);
    // Painted again for a screen of another pixel ratio.
    if (!picture_.isNull() && qFuzzyCompare(picture_.devicePixelRatio(), devicePixelRatioF()))
        p.drawImage(QPoint(0, 0), picture_);
    else
        BrandArt::PaintSplash(p, size(), VersionLine());
}

void frmSplash::hideEvent(QHideEvent* event)
{
    // Gone for good: its picture is not kept for the whole game.
    picture_ = QImage();
    wanted_->store(false);
    if (painting_.isValid() && painting_.isFinished())
        painting_ = {};
    QWidget::hideEvent(event);
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    close();
}
