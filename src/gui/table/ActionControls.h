#pragma once
#include <QLabel>
#include <functional>

// One of the five action labels or image buttons on the felt. Both report
// clicks, presses and hovers by their index (1..5).
class ActionControl : public QLabel {
    Q_OBJECT
public:
    ActionControl(int index, QWidget* parent);
    int Index() const { return index_; }

    std::function<void(int)> OnClick;
    std::function<void(int, bool)> OnPress;  // true down, false up
    std::function<void(int)> OnHover;
    std::function<void(int)> OnLeave;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int index_;
};
