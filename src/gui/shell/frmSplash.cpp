#include "gui/shell/frmSplash.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <algorithm>
#include <cstring>

#include "Version.h"
#include "gui/common/BrandArt.h"
#include "gui/common/TextBoxes.h"

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(WidthPixels, HeightPixels);
    setWindowTitle(QStringLiteral("Tavlora BlackJack"));
    // No icon: it is in no task bar, and an X window system would have every
    // size of it painted before the splash shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MakeTopmost(this);
}

QString frmSplash::VersionLine() { return tr("Version %1").arg(QStringLiteral(TAVLORA_VERSION_TEXT)); }

QImage frmSplash::Picture(int dpr)
{
    QImage picture(QSize(WidthPixels, HeightPixels) * dpr, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    BrandArt::PaintSplash(p, QSize(WidthPixels, HeightPixels), VersionLine());
    return picture;
}

QString frmSplash::PaintedAheadName(int dpr)
{
    // FNV-1a over the words, the size and the ratio.
    QString words = BrandArt::SplashTexts().join(QLatin1Char('\n'));
    words += QStringLiteral("\n%1\n%2x%3@%4").arg(VersionLine()).arg(WidthPixels).arg(HeightPixels).arg(dpr);
    quint64 hash = 14695981039346656037ULL;
    for (const QChar c : std::as_const(words)) {
        hash ^= c.unicode();
        hash *= 1099511628211ULL;
    }
    return QStringLiteral("%1@%2").arg(hash, 16, 16, QLatin1Char('0')).arg(dpr);
}

QImage frmSplash::PaintedAhead(int dpr)
{
    const QResource resource(QStringLiteral(":/splash/") + PaintedAheadName(dpr));
    if (!resource.isValid())
        return {};
    const QSize size = QSize(WidthPixels, HeightPixels) * dpr;
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    const bool packed = resource.compressionAlgorithm() != QResource::NoCompression;
    const QByteArray unpacked = packed ? resource.uncompressedData() : QByteArray();
    const uchar* bits = packed ? reinterpret_cast<const uchar*>(unpacked.constData()) : resource.data();
    if ((packed ? unpacked.size() : resource.size()) != bytes)
        return {};
    QImage picture;
    if (!packed && reinterpret_cast<quintptr>(bits) % 4 == 0) {
        // Read where it lies in the program: nothing to allocate or copy.
        picture = QImage(bits, size.width(), size.height(), size.width() * 4, QImage::Format_ARGB32_Premultiplied);
    } else {
        picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(picture.bits(), bits, bytes);
    }
    picture.setDevicePixelRatio(dpr);
    return picture;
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
    const qreal dpr = devicePixelRatioF();
    QPainter p(this);
    if (picture_.isNull() || !qFuzzyCompare(picture_.devicePixelRatio(), dpr)) {
        const auto& ahead = RatiosPaintedAhead;
        const bool whole = qFuzzyCompare(dpr, qRound(dpr));
        if (whole && std::find(ahead.begin(), ahead.end(), qRound(dpr)) != ahead.end())
            picture_ = PaintedAhead(qRound(dpr));
        if (picture_.isNull() && whole)
            picture_ = Picture(qRound(dpr));
    }
    if (!picture_.isNull())
        p.drawImage(QPoint(0, 0), picture_);
    else // a ratio between whole numbers: painted straight onto the window
        BrandArt::PaintSplash(p, size(), VersionLine());
}

void frmSplash::hideEvent(QHideEvent* event)
{
    // Gone for good: its picture is not kept for the whole game.
    picture_ = QImage();
    QWidget::hideEvent(event);
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    close();
}
