#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <QString>
#include <QTimer>
#include <deque>
#include <memory>
#include <random>

#include "gui/assistant/GenieArt.h"
#include "core/table/Assistant.h"

class AssistantWindow;
class SpeechBalloonWindow;
class SpeechVoice;

// The assistant on Qt: our genie in a window of its own. Every call returns
// at once; requests are queued and performed one after the other on the
// window thread, each within a bound. Visible() stays true until a queued Hide
// has been performed. A click on the figure plays "Wave".
class QtAssistant final : public QObject, public Assistant {
    Q_OBJECT
public:
    explicit QtAssistant(QObject* parent = nullptr);
    ~QtAssistant() override;

    // Makes the windows; false when they cannot be made (no screen).
    bool Load();
    bool Loaded() const { return window_ != nullptr; }

    // Speech aloud as well as in the balloon (the table passes Sounds == 1).
    void SetVoiceEnabled(bool on) { voice_ = on; }
    bool VoiceEnabled() const { return voice_; }
    // Multiplies every length (0.01 makes a second 10 ms); for tests and
    // the screenshot tool.
    void SetTimeScale(double scale);
    void SetRandomSeed(unsigned seed) { rng_.seed(seed); }

    // What the balloon shows now (empty when it is hidden).
    QString BalloonText() const;
    // Requests not yet finished, the current one included.
    int Pending() const { return int(queue_.size()) + (busy_ ? 1 : 0); }
    AssistantWindow* CharacterWindow() const { return window_.get(); }
    SpeechBalloonWindow* BalloonWindow() const { return balloon_.get(); }

    void Show() override;
    void Hide() override;
    void Play(const std::string& animation) override;
    void Speak(const std::string& text) override;
    void GestureAt(int x, int y) override;
    int Left() const override { return pos_.x(); }
    int Top() const override { return pos_.y(); }
    int Width() const override;
    int Height() const override;
    // Moves the character at once (not queued), so Left and Top read back
    // the new place straight away. The place is moved the least needed to keep
    // the character wholly on ScreenArea.
    void MoveTo(int left, int top) override;
    bool Visible() const override;
    void DropStale() override;
    void Interrupt() override;

    // The screen area to stay on (the table's screen); unset: the screen under
    // the place asked for, else the primary screen.
    std::function<QRect()> ScreenArea;
    // The frame of the window the character serves now (unset: none).
    std::function<QRect()> ServedWindow;
    // The top left of r moved the least amount that puts r inside area.
    static QPoint KeptInside(const QRect& r, const QRect& area);

    // One of the "|"-separated alternatives at random; empty ones are skipped.
    static QString PickAlternative(const QString& text, std::mt19937& rng);
    // How long a balloon stays when nothing is heard: grows with the length.
    static int ReadingTimeMs(const QString& text);
    // The engine to speak with, from those the platform offers; empty: none.
    static QString PreferredEngine(const QStringList& engines);

signals:
    // A request has been carried out: "Show", "Hide", "Play Wave",
    // "Speak <the alternative spoken>", "GestureAt 10,20".
    void performed(const QString& request);
    // The user clicked the figure.
    void clicked();

private:
    struct Request {
        enum Kind { Show, Hide, Play, Speak, Gesture } kind;
        QString text;
        QPoint point;
    };

    void Enqueue(Request r);
    // Ends what is under way now and hides the figure at once.
    void StopNow();
    void Pump();
    void Begin(const Request& r);
    void StartMove(GenieMove move, double pointAngle = 90);
    void StepDone();
    void Finish(const QString& description);
    void SpeechEnded();
    void Tick();
    GeniePose CurrentPose() const;
    int Scaled(int ms) const;
    // The voice, from the speech module loaded at the first spoken text.
    SpeechVoice* Speech();

    std::unique_ptr<AssistantWindow> window_;
    std::unique_ptr<SpeechBalloonWindow> balloon_;
    std::unique_ptr<SpeechVoice> tts_;
    bool speechTried_ = false;

    std::deque<Request> queue_;
    bool busy_ = false;
    bool pumping_ = false;
    Request current_{Request::Show, {}, {}};
    int queuedShows_ = 0;
    // A speech already on its way was asked again: its repeat is left out
    // up to and with its Hide.
    bool skipToHide_ = false;
    bool shown_ = false;
    bool voice_ = false;
    double timeScale_ = 1.0;
    QPoint pos_;
    std::mt19937 rng_;

    // Animation state.
    QTimer frames_;
    QTimer step_;      // ends the current request
    QElapsedTimer clock_;  // since the current move began
    QElapsedTimer idle_;   // for the idle bob and blinks
    bool moving_ = false;
    GenieMove move_ = GenieMove::Rest;
    int moveMs_ = 0;
    double pointAngle_ = 90;
    GeniePose from_;
    GeniePose held_;
    bool speaking_ = false;
    bool voiced_ = false;  // this text goes to the speech engine too
    bool heard_ = false;   // the engine has started speaking this text
    QString spoken_;
};
