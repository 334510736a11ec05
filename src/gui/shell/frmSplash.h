#pragma once
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

// The start-up picture: borderless, centred, above all other windows, not in
// the task bar. A click closes it; the main window's load step closes it too.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // 6915 x 4260 twips.
    static constexpr int WidthPixels = 461;
    static constexpr int HeightPixels = 284;

    // Painting the picture takes longer than all the rest of the start, so
    // it is painted at build time, for each language the program has, at
    // these pixel ratios; at others it is painted when shown.
    static constexpr std::array<int, 2> RatiosPaintedAhead = {1, 2};

    explicit frmSplash(QWidget* parent = nullptr);

    // The picture in the language in use, painted now.
    static QImage Picture(int dpr);
    // The resource name of the picture painted ahead for the language in use
    // at this ratio: it names the picture's words, so a picture is never
    // shown with other words than the ones in use.
    static QString PaintedAheadName(int dpr);
    // That picture, or a null image when there is none. One stored unpacked
    // is read where it lies in the program, without a copy.
    static QImage PaintedAhead(int dpr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static QString VersionLine();
    QImage picture_;
};
