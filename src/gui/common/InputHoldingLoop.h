#pragma once
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

class QEvent;

// A local event loop for waits on the window thread (pauses, sounds): windows
// keep painting and timers keep running, but user input waits until the loop
// ends. Input from the window system stays queued by the event loop flag;
// input posted inside the program is held here and posted again afterwards,
// in its order.
class InputHoldingLoop : public QObject {
    Q_OBJECT
public:
    InputHoldingLoop();
    ~InputHoldingLoop() override;

    // Runs until Quit() or until boundMs have passed; true when Quit() ended
    // it. A Quit() before Exec() makes Exec() return at once.
    bool Exec(int boundMs);
    void Quit();
    // Lets the window system's input in too, holds it all the same, and ends
    // the loop at the first key press or mouse button: true when one came.
    bool ExecUntilInput(int boundMs);

    static bool IsUserInput(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEventLoop loop_;
    bool quit_ = false;
    bool running_ = false;
    bool endOnInput_ = false;
    bool inputCame_ = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};
