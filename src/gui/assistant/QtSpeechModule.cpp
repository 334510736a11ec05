// The speech module: the assistant's voice with Qt TextToSpeech. Built as a
// module of its own (see gui/common/Modules.h), not into the program.
#include <QObject>
#include <QTextToSpeech>

#include "gui/assistant/SpeechModule.h"

namespace {

// Maps Qt's states onto the interface's; any Qt state not listed here reports Ready.
SpeechVoice::State StateOf(QTextToSpeech::State s)
{
    switch (s) {
    case QTextToSpeech::Speaking: return SpeechVoice::State::Speaking;
    case QTextToSpeech::Paused: return SpeechVoice::State::Paused;
    case QTextToSpeech::Error: return SpeechVoice::State::Error;
    default: break;
    }
    return SpeechVoice::State::Ready;
}

class QtSpeechVoice final : public SpeechVoice {
public:
    explicit QtSpeechVoice(const QString& engine) : tts_(engine)
    {
        // Forwards each Qt state change to the stateChanged callback, converted by StateOf.
        // Nothing is called while the callback is empty, so a caller may set it at any time after
        // Open.
        QObject::connect(&tts_, &QTextToSpeech::stateChanged, [this](QTextToSpeech::State s) {
            if (stateChanged)
                stateChanged(StateOf(s));
        });
    }
    // Stops any speech before tts_ is destroyed along with the voice.
    ~QtSpeechVoice() override { tts_.stop(); }
    State Now() const override { return StateOf(tts_.state()); }
    QString ErrorText() const override { return tts_.errorString(); }
    void Say(const QString& text) override { tts_.say(text); }
    void Stop() override { tts_.stop(); }

private:
    QTextToSpeech tts_;
};

} // namespace

class QtSpeechModule final : public QObject, public SpeechModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TAVLORA_SPEECH_MODULE_IID)
    Q_INTERFACES(SpeechModule)
public:
    QStringList Engines() override { return QTextToSpeech::availableEngines(); }
    // Each call makes a new voice on the named engine, and the caller owns it.
    std::unique_ptr<SpeechVoice> Open(const QString& engine) override { return std::make_unique<QtSpeechVoice>(engine); }
};

#include "QtSpeechModule.moc"
