#include "gui/assistant/QtAssistant.h"

#include "gui/common/CoreText.h"
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QtMath>

#include "gui/assistant/AssistantWindow.h"
#include "gui/assistant/SpeechModule.h"
#include "gui/common/Modules.h"

Q_LOGGING_CATEGORY(lcAssistant, "tavlora.assistant")

namespace {
constexpr int kFrameMs = 33;
// A spoken text may take this much longer than its reading time before the
// balloon is taken away regardless.
constexpr int kSpeechSlackMs = 6000;
// The balloon lingers a moment after the voice ends.
constexpr int kLingerMs = 250;
} // namespace

QtAssistant::QtAssistant(QObject* parent) : QObject(parent), rng_(std::random_device{}())
{
    frames_.setInterval(kFrameMs);
    connect(&frames_, &QTimer::timeout, this, &QtAssistant::Tick);
    step_.setSingleShot(true);
    connect(&step_, &QTimer::timeout, this, &QtAssistant::StepDone);
    idle_.start();
}

QtAssistant::~QtAssistant()
{
    if (tts_) {
        tts_->stateChanged = nullptr;
        tts_->Stop();
    }
}

bool QtAssistant::Load()
{
    if (window_)
        return true;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !QGuiApplication::primaryScreen()) {
        qCWarning(lcAssistant) << "no screen for the assistant";
        return false;
    }
    auto window = std::make_unique<AssistantWindow>();
    window->winId(); // make the native window now, so a failure shows here
    if (!window->windowHandle()) {
        qCWarning(lcAssistant) << "the assistant's window cannot be made";
        return false;
    }
    window_ = std::move(window);
    balloon_ = std::make_unique<SpeechBalloonWindow>();
    connect(window_.get(), &AssistantWindow::clicked, this, [this] {
        emit clicked();
        Play("Wave");
    });
    window_->move(pos_);
    window_->SetPose(GenieArt::MovePose(GenieMove::Show, 0));
    return true;
}

void QtAssistant::SetTimeScale(double scale) { timeScale_ = qBound(0.0005, scale, 20.0); }

int QtAssistant::Scaled(int ms) const { return qMax(0, qRound(ms * timeScale_)); }

QString QtAssistant::BalloonText() const
{
    return balloon_ && balloon_->isVisible() ? balloon_->Text() : QString();
}

void QtAssistant::Show() { Enqueue({Request::Show, {}, {}}); }
void QtAssistant::Hide() { Enqueue({Request::Hide, {}, {}}); }
void QtAssistant::Play(const std::string& animation) { Enqueue({Request::Play, QString::fromStdString(animation), {}}); }
void QtAssistant::Speak(const std::string& text) { Enqueue({Request::Speak, QString::fromStdString(text), {}}); }
void QtAssistant::GestureAt(int x, int y) { Enqueue({Request::Gesture, {}, QPoint(x, y)}); }

QPoint QtAssistant::KeptInside(const QRect& r, const QRect& area)
{
    if (area.isEmpty())
        return r.topLeft();
    int x = r.left(), y = r.top();
    if (r.right() > area.right()) x -= r.right() - area.right();
    if (x < area.left()) x = area.left();
    if (r.bottom() > area.bottom()) y -= r.bottom() - area.bottom();
    if (y < area.top()) y = area.top();
    return QPoint(x, y);
}

void QtAssistant::MoveTo(int left, int top)
{
    const QRect asked(QPoint(left, top), QSize(Width(), Height()));
    QRect area;
    if (ScreenArea)
        area = ScreenArea();
    if (area.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QScreen* s = QGuiApplication::screenAt(asked.center());
        if (!s)
            s = QGuiApplication::primaryScreen();
        if (s)
            area = s->availableGeometry();
    }
    pos_ = KeptInside(asked, area);
    if (window_)
        window_->move(pos_);
    if (balloon_ && balloon_->isVisible())
        balloon_->ShowText(balloon_->Text(), QRect(pos_, QSize(Width(), Height())), ServedWindow ? ServedWindow() : QRect());
}

int QtAssistant::Width() const { return AssistantWindow::Size; }
int QtAssistant::Height() const { return AssistantWindow::Size; }

bool QtAssistant::Visible() const { return shown_ || queuedShows_ > 0; }

QString QtAssistant::PickAlternative(const QString& text, std::mt19937& rng)
{
    QStringList parts = text.split(u'|');
    parts.removeIf([](const QString& s) { return s.trimmed().isEmpty(); });
    if (parts.isEmpty())
        return text.contains(u'|') ? QString() : text;
    std::uniform_int_distribution<int> pick(0, int(parts.size()) - 1);
    return parts[pick(rng)];
}

int QtAssistant::ReadingTimeMs(const QString& text)
{
    // About 1.5 s for a short phrase, then 55 ms a character, at most 15 s.
    return qBound(1500, 700 + 55 * int(text.size()), 15000);
}

QString QtAssistant::PreferredEngine(const QStringList& engines)
{
    // The platform's own voices where they exist, then flite everywhere.
    for (const char* e : {"winrt", "sapi", "macos", "darwin", "android", "flite", "speechd"})
        if (engines.contains(QLatin1String(e)))
            return QLatin1String(e);
    for (const QString& e : engines)
        if (e != QLatin1String("mock"))
            return e;
    return {};
}

SpeechVoice* QtAssistant::Speech()
{
    if (tts_ || speechTried_)
        return tts_.get();
    speechTried_ = true;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return nullptr;
    QString why;
    SpeechModule* module = Modules::Load<SpeechModule>(QStringLiteral("speech"), &why);
    if (!module) {
        Modules::ReportMissing(QStringLiteral("speech"),
                               QCoreApplication::translate("QtAssistant", "The assistant cannot speak aloud"), why);
        return nullptr;
    }
    const QString engine = PreferredEngine(module->Engines());
    if (engine.isEmpty()) {
        qCInfo(lcAssistant) << "no speech engine; the assistant speaks in its balloon only";
        return nullptr;
    }
    std::unique_ptr<SpeechVoice> tts = module->Open(engine);
    if (tts->Now() == SpeechVoice::State::Error) {
        qCWarning(lcAssistant) << "speech engine" << engine << "failed:" << tts->ErrorText();
        return nullptr;
    }
    tts->stateChanged = [this](SpeechVoice::State s) {
        if (!speaking_ || !voiced_)
            return;
        if (s == SpeechVoice::State::Speaking) {
            heard_ = true;
        } else if (s == SpeechVoice::State::Ready && heard_) {
            step_.start(Scaled(kLingerMs));
        }
        // On an error the reading time already running ends the speech.
    };
    tts_ = std::move(tts);
    return tts_.get();
}

void QtAssistant::Enqueue(Request r)
{
    if (skipToHide_) {
        if (r.kind == Request::Hide)
            skipToHide_ = false;
        return;
    }
    if (r.kind == Request::Speak) {
        // The same words already waiting (or being said) are not queued again;
        // the requests that led up to them go too.
        bool again = busy_ && current_.kind == Request::Speak && current_.text == r.text;
        for (const Request& q : queue_)
            again = again || (q.kind == Request::Speak && q.text == r.text);
        if (again) {
            while (!queue_.empty() && queue_.back().kind != Request::Hide && queue_.back().kind != Request::Speak) {
                if (queue_.back().kind == Request::Show)
                    --queuedShows_;
                queue_.pop_back();
            }
            skipToHide_ = true;
            return;
        }
    }
    if (r.kind == Request::Show)
        ++queuedShows_;
    queue_.push_back(std::move(r));
    Pump();
}

void QtAssistant::DropStale()
{
    queue_.clear();
    queuedShows_ = 0;
    skipToHide_ = false;
    if (busy_ || shown_)
        StopNow();
}

void QtAssistant::Interrupt()
{
    // The rest of this speech (up to its Hide) goes; later ones stay.
    while (!queue_.empty()) {
        const Request r = queue_.front();
        queue_.pop_front();
        if (r.kind == Request::Show)
            --queuedShows_;
        if (r.kind == Request::Hide)
            break;
    }
    StopNow();
    Pump();
}

void QtAssistant::StopNow()
{
    step_.stop();
    if (tts_ && tts_->Now() == SpeechVoice::State::Speaking)
        tts_->Stop();
    speaking_ = false;
    moving_ = false;
    held_ = GeniePose{};
    frames_.stop();
    if (balloon_)
        balloon_->hide();
    if (window_)
        window_->hide();
    const bool wasBusy = busy_;
    busy_ = false;
    shown_ = false;
    if (wasBusy)
        emit performed(QStringLiteral("Stopped"));
}

void QtAssistant::Pump()
{
    if (pumping_)
        return;
    pumping_ = true;
    while (!busy_ && !queue_.empty()) {
        current_ = queue_.front();
        queue_.pop_front();
        if (current_.kind == Request::Show)
            --queuedShows_;
        busy_ = true;
        Begin(current_);
    }
    pumping_ = false;
}

void QtAssistant::Begin(const Request& r)
{
    switch (r.kind) {
    case Request::Show:
        if (!window_ || shown_) {
            shown_ = shown_ || !window_;
            Finish(QStringLiteral("Show"));
            return;
        }
        shown_ = true;
        window_->move(pos_);
        window_->ShowOnTop();
        held_ = GeniePose{};
        from_ = GenieArt::MovePose(GenieMove::Show, 0);
        StartMove(GenieMove::Show);
        frames_.start();
        return;
    case Request::Hide:
        if (!window_ || !shown_) {
            shown_ = false;
            Finish(QStringLiteral("Hide"));
            return;
        }
        if (balloon_)
            balloon_->hide();
        StartMove(GenieMove::Hide);
        return;
    case Request::Play: {
        const auto move = GenieArt::MoveNamed(r.text);
        if (!move)
            qCWarning(lcAssistant) << "no animation" << r.text;
        if (!move || !window_ || !shown_) {
            Finish(QStringLiteral("Play ") + r.text);
            return;
        }
        StartMove(*move);
        return;
    }
    case Request::Gesture: {
        if (!window_ || !shown_) {
            Finish(QStringLiteral("GestureAt %1,%2").arg(r.point.x()).arg(r.point.y()));
            return;
        }
        const QPointF local = QPointF(r.point - pos_) * (double(GenieArt::DesignSize) / Width());
        StartMove(GenieMove::Gesture, GenieArt::PointAngle(local));
        return;
    }
    case Request::Speak: {
        // One phrase of the core, put in the player's language.
        spoken_ = CoreText(PickAlternative(r.text, rng_).toStdString());
        speaking_ = true;
        heard_ = false;
        clock_.start();
        if (balloon_)
            balloon_->ShowText(spoken_, QRect(pos_, QSize(Width(), Height())), ServedWindow ? ServedWindow() : QRect());
        SpeechVoice* tts = voice_ ? Speech() : nullptr;
        voiced_ = tts != nullptr;
        if (tts)
            tts->Say(spoken_);
        // The reading time first; a voice still speaking then gets more, up
        // to the bound.
        step_.start(Scaled(ReadingTimeMs(spoken_)));
        return;
    }
    }
}

void QtAssistant::StartMove(GenieMove move, double pointAngle)
{
    if (move != GenieMove::Show)
        from_ = CurrentPose();
    move_ = move;
    pointAngle_ = pointAngle;
    moveMs_ = GenieArt::DurationMs(move);
    moving_ = true;
    clock_.start();
    step_.start(Scaled(moveMs_));
    Tick();
}

void QtAssistant::StepDone()
{
    if (!busy_)
        return;
    switch (current_.kind) {
    case Request::Speak: {
        const qint64 bound = ReadingTimeMs(spoken_) + kSpeechSlackMs;
        if (voiced_ && heard_ && tts_ && tts_->Now() == SpeechVoice::State::Speaking && clock_.elapsed() < bound) {
            step_.start(int(bound - clock_.elapsed()));
            return;
        }
        SpeechEnded();
        return;
    }
    case Request::Hide:
        moving_ = false;
        held_ = GeniePose{};
        frames_.stop();
        if (window_)
            window_->hide();
        shown_ = false;
        Finish(QStringLiteral("Hide"));
        return;
    case Request::Show:
        moving_ = false;
        held_ = GeniePose{};
        Tick();
        Finish(QStringLiteral("Show"));
        return;
    case Request::Play:
        moving_ = false;
        held_ = GenieArt::HeldPose(move_, pointAngle_);
        Tick();
        Finish(QStringLiteral("Play ") + current_.text);
        return;
    case Request::Gesture:
        moving_ = false;
        held_ = GenieArt::HeldPose(GenieMove::Gesture, pointAngle_);
        Tick();
        Finish(QStringLiteral("GestureAt %1,%2").arg(current_.point.x()).arg(current_.point.y()));
        return;
    }
}

void QtAssistant::SpeechEnded()
{
    step_.stop();
    if (tts_ && tts_->Now() == SpeechVoice::State::Speaking)
        tts_->Stop();
    speaking_ = false;
    if (balloon_)
        balloon_->hide();
    Tick();
    Finish(QStringLiteral("Speak ") + spoken_);
}

void QtAssistant::Finish(const QString& description)
{
    busy_ = false;
    emit performed(description);
    Pump();
}

GeniePose QtAssistant::CurrentPose() const
{
    GeniePose pose = held_;
    if (moving_) {
        const double t = moveMs_ > 0 ? qMin(1.0, clock_.elapsed() / (moveMs_ * timeScale_)) : 1.0;
        const GeniePose target = GenieArt::MovePose(move_, t, pointAngle_);
        const double span = GenieArt::BlendSpan(move_);
        pose = span > 0 && t < span ? GenieArt::Lerp(from_, target, GenieArt::Ease(t / span)) : target;
    }
    return pose;
}

void QtAssistant::Tick()
{
    if (!window_)
        return;
    GeniePose pose = CurrentPose();
    // Idle life: a gentle float, a swaying tail and a blink now and then.
    const double now = idle_.elapsed();
    if (!(moving_ && (move_ == GenieMove::Show || move_ == GenieMove::Hide))) {
        pose.bob += 2.5 * qSin(2 * M_PI * now / 2400.0);
        pose.sway = qSin(2 * M_PI * now / 1700.0);
    }
    const double inBlink = std::fmod(now + 2000.0, 3700.0);
    if (inBlink < 160)
        pose.blink = qSin(M_PI * inBlink / 160.0);
    if (speaking_)
        pose.mouth = qMax(pose.mouth, 0.2 + 0.6 * qAbs(qSin(2 * M_PI * now / 260.0)));
    window_->SetPose(pose);
}
