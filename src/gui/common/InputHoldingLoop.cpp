#include "gui/common/InputHoldingLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

InputHoldingLoop::InputHoldingLoop() = default;

InputHoldingLoop::~InputHoldingLoop()
{
    if (running_)
        loop_.exit();
}

bool InputHoldingLoop::IsUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool InputHoldingLoop::Exec(int boundMs)
{
    if (quit_)
        return true;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    QTimer bound;
    bound.setSingleShot(true);
    bool timedOut = false;
    connect(&bound, &QTimer::timeout, this, [&] {
        timedOut = true;
        loop_.exit();
    });
    bound.start(qMax(0, boundMs));
    app->installEventFilter(this);
    running_ = true;
    loop_.exec(endOnInput_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    running_ = false;
    app->removeEventFilter(this);
    for (auto& [receiver, event] : held_)
        if (receiver)
            QCoreApplication::postEvent(receiver, event.release());
    held_.clear();
    return !timedOut;
}

bool InputHoldingLoop::ExecUntilInput(int boundMs)
{
    endOnInput_ = true;
    inputCame_ = false;
    Exec(boundMs);
    endOnInput_ = false;
    return inputCame_;
}

void InputHoldingLoop::Quit()
{
    quit_ = true;
    if (running_)
        loop_.exit();
}

bool InputHoldingLoop::eventFilter(QObject* watched, QEvent* event)
{
    if (running_ && IsUserInput(event)) {
        held_.emplace_back(watched, std::unique_ptr<QEvent>(event->clone()));
        const QEvent::Type t = event->type();
        if (endOnInput_ && !inputCame_ && (t == QEvent::KeyPress || t == QEvent::MouseButtonPress)) {
            inputCame_ = true;
            loop_.exit();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}
