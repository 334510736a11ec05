#pragma once
#include <QFont>
#include <QRegion>
#include <QWidget>

#include "gui/assistant/GenieArt.h"

// The character's own window: frameless, see-through around the figure,
// above other windows, never taking the focus. It shows one pose; the
// assistant decides which.
class AssistantWindow : public QWidget {
    Q_OBJECT
public:
    // Logical pixels each way; the design box is scaled to it.
    static constexpr int Size = 152;

    explicit AssistantWindow(QWidget* parent = nullptr);

    void SetPose(const GeniePose& pose);
    // Shows the window once the figure has a shape: where the platform can't
    // blend, an empty shape would show the whole square unpainted.
    void ShowOnTop();
    void setVisible(bool visible) override;
    const GeniePose& Pose() const { return pose_; }

    // True where the figure is drawn (clicks elsewhere fall through to us
    // but are not the character's).
    bool OnFigure(QPoint local) const;
    // The figure's own outline: the window's shape where the platform
    // cannot blend it with what lies under it.
    QRegion Outline() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Cuts the window to the figure; false when the figure has no shape yet.
    bool UpdateOutline();
    void ShowWhenShaped();
    GeniePose pose_;
    bool blends_ = true;
    bool wanted_ = false;
};

// The speech balloon, a window of its own beside the character.
class SpeechBalloonWindow : public QWidget {
    Q_OBJECT
public:
    explicit SpeechBalloonWindow(QWidget* parent = nullptr);

    // Sets the text and places the balloon so that its tail points at the
    // character's head; it stays on the character's screen.
    // `served`: the window the character serves; the balloon reaches away
    // from it, to the side the character stands on.
    void ShowText(const QString& text, const QRect& character, const QRect& served = QRect());
    QString Text() const { return text_; }
    // Spaces between a number and its unit made non-breaking.
    static QString KeepUnitsTogether(const QString& text);
    // The balloon's own outline, tail included (see the character's).
    QRegion Outline() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool blends_ = true;
    QString text_;
    QFont font_;
    QRectF body_; // local
    QPointF tip_; // local
};
