#include "gui/assistant/AssistantWindow.h"

#include <QRegularExpression>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QBitmap>
#include <functional>
#include <QRegion>
#ifdef TAV_HAVE_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace {
constexpr Qt::WindowFlags kFloating = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
    | Qt::NoDropShadowWindowHint | Qt::WindowDoesNotAcceptFocus;

void MakeFloating(QWidget* w)
{
    w->setWindowFlags(kFloating);
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setAttribute(Qt::WA_NoSystemBackground);
}

// Some platforms (offscreen) cannot raise windows and say so on every call.
void Raise(QWidget* w)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
}

// True when see-through windows are blended with what lies under them. On
// X11 that needs a compositing manager; elsewhere the platform always does.
bool PlatformBlends()
{
    const QString platform = QGuiApplication::platformName();
    // Off screen there is nothing under a window to blend or to show black.
    if (platform != QLatin1String("xcb"))
        return true;
#ifdef TAV_HAVE_XCB
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* c = x11->connection();
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(0);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
        if (!atom)
            return false;
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        const bool blends = owner && owner->owner != XCB_NONE;
        std::free(owner);
        std::free(atom);
        return blends;
    }
#endif
    return false;
}

// What paint draws, as a region: where alpha is at least one half.
QRegion OutlineOf(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        paint(p);
    }
    return QRegion(QBitmap::fromImage(img.createAlphaMask(Qt::ThresholdAlphaDither)));
}

// Where the platform cannot blend, the window is cut to what is drawn, so no
// black box stands around the figure or the balloon.
void CutToOutline(QWidget* w, const std::function<QRegion()>& outline, bool blends)
{
    if (blends) {
        if (!w->mask().isEmpty())
            w->clearMask();
        return;
    }
    w->setMask(outline());
}

constexpr int kBalloonWidth = 230;
constexpr int kTail = 16;
constexpr int kMargin = 3;
} // namespace

AssistantWindow::AssistantWindow(QWidget* parent) : QWidget(parent)
{
    MakeFloating(this);
    setFixedSize(Size, Size);
    setWindowTitle(tr("Genie"));
    setCursor(Qt::PointingHandCursor);
}

void AssistantWindow::ShowOnTop()
{
    blends_ = PlatformBlends();
    wanted_ = true;
    ShowWhenShaped();
}

void AssistantWindow::setVisible(bool visible)
{
    if (!visible)
        wanted_ = false;
    QWidget::setVisible(visible);
}

void AssistantWindow::ShowWhenShaped()
{
    if (!UpdateOutline() || isVisible() || !wanted_)
        return;
    show();
    Raise(this);
}

void AssistantWindow::SetPose(const GeniePose& pose)
{
    pose_ = pose;
    if (wanted_ && !isVisible())
        ShowWhenShaped();
    else
        UpdateOutline();
    update();
}

bool AssistantWindow::UpdateOutline()
{
    if (blends_) {
        CutToOutline(this, [] { return QRegion(); }, true);
        return true;
    }
    const QRegion outline = Outline();
    if (outline.isEmpty())
        return false;  // an empty mask would be no mask at all: the window stays as it is
    setMask(outline);
    return true;
}

QRegion AssistantWindow::Outline() const
{
    return OutlineOf(size(), [this](QPainter& p) {
        p.scale(width() / double(GenieArt::DesignSize), height() / double(GenieArt::DesignSize));
        GenieArt::Paint(p, pose_);
    });
}

QRegion SpeechBalloonWindow::Outline() const
{
    return OutlineOf(size(), [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        GenieArt::PaintBalloon(p, body_, tip_, text_, font_);
    });
}

void AssistantWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.scale(width() / double(GenieArt::DesignSize), height() / double(GenieArt::DesignSize));
    GenieArt::Paint(p, pose_);
}

bool AssistantWindow::OnFigure(QPoint local) const
{
    if (!rect().contains(local))
        return false;
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(width() / double(GenieArt::DesignSize), height() / double(GenieArt::DesignSize));
    GenieArt::Paint(p, pose_);
    p.end();
    return qAlpha(img.pixel(local)) > 40;
}

void AssistantWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnFigure(event->position().toPoint()))
        emit clicked();
    QWidget::mousePressEvent(event);
}

SpeechBalloonWindow::SpeechBalloonWindow(QWidget* parent) : QWidget(parent)
{
    MakeFloating(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowTitle(tr("Genie says"));
    font_ = QApplication::font();
    font_.setPointSizeF(10.5);
}

QString SpeechBalloonWindow::KeepUnitsTogether(const QString& text)
{
    // A number and its unit stay on one line: "5.5 %" never breaks.
    // Most texts hold no unit: they need no pattern (compiling one costs).
    if (!text.contains(QLatin1Char('%')) && !text.contains(QChar(0x2030)))
        return text;
    static const QRegularExpression gap(QStringLiteral("(\\d) (%|\u2030)"));
    QString kept = text;
    kept.replace(gap, QStringLiteral("\\1\u00A0\\2"));
    return kept;
}

void SpeechBalloonWindow::ShowText(const QString& text, const QRect& character, const QRect& served)
{
    text_ = KeepUnitsTogether(text);
    const QFontMetrics fm(font_);
    const QRect textRect = fm.boundingRect(QRect(0, 0, kBalloonWidth - 20, 2000), Qt::AlignCenter | Qt::TextWordWrap, text_);
    const QSize bodySize(qMax(80, textRect.width() + 22), textRect.height() + 18);

    // Above the head when there is room on the screen, else below the figure.
    const QPoint head(character.left() + character.width() / 2, character.top() + character.height() / 10);
    QScreen* screen = QGuiApplication::screenAt(character.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 4096, 4096);
    QRect body(QPoint(0, 0), bodySize);
    // Not past the character's side where the table stands.
    const bool tableOnTheLeft = served.isValid() && served.center().x() < character.center().x();
    const int left = tableOnTheLeft ? qMax(head.x() - bodySize.width() / 2, character.left())
                                    : qMin(head.x() - bodySize.width() / 2, character.right() - bodySize.width());
    body.moveLeft(qBound(avail.left() + kMargin, left, avail.right() - kMargin - bodySize.width()));
    QPoint tip = head;
    if (head.y() - kTail - bodySize.height() - kMargin >= avail.top()) {
        body.moveBottom(head.y() - kTail);
    } else {
        tip = QPoint(head.x(), character.bottom() - character.height() / 8);
        body.moveTop(tip.y() + kTail);
    }
    const QRect all = body.united(QRect(tip, QSize(1, 1))).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    setGeometry(all);
    body_ = QRectF(body.translated(-all.topLeft()));
    tip_ = QPointF(tip - all.topLeft());
    if (!isVisible())
        blends_ = PlatformBlends();
    CutToOutline(this, [this] { return Outline(); }, blends_);
    update();
    if (!isVisible())
        show();
    Raise(this);
}

void SpeechBalloonWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    GenieArt::PaintBalloon(p, body_, tip_, text_, font_);
}
