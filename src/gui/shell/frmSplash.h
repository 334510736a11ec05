#pragma once
#include <QFuture>
#include <QImage>
#include <QWidget>
#include <atomic>
#include <memory>

// The start-up picture: borderless, centred, above all other windows, not in
// the task bar. A click closes it; the main window's load step closes it too.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // 6915 x 4260 twips.
    static constexpr int WidthPixels = 461;
    static constexpr int HeightPixels = 284;

    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static QString VersionLine();
    // The picture, painted on a worker thread from construction on while
    // the window is being made.
    QFuture<QImage> painting_;
    // Cleared when the window paints the picture itself before the worker.
    std::shared_ptr<std::atomic<bool>> wanted_ = std::make_shared<std::atomic<bool>>(true);
    QImage picture_;
};
