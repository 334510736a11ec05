#pragma once
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <functional>
#include <memory>

// The speech module's interface (Qt TextToSpeech, loaded when the assistant
// first speaks aloud).

// One speech engine's voice.
class SpeechVoice {
public:
    enum class State { Ready, Speaking, Paused, Error };
    virtual ~SpeechVoice() = default;
    virtual State Now() const = 0;
    virtual QString ErrorText() const = 0;
    virtual void Say(const QString& text) = 0;
    virtual void Stop() = 0;
    // Called on the window thread whenever Now() changes.
    std::function<void(State)> stateChanged;
};

class SpeechModule {
public:
    virtual ~SpeechModule() = default;
    // The engines the platform offers ("flite", "speechd", ...).
    virtual QStringList Engines() = 0;
    virtual std::unique_ptr<SpeechVoice> Open(const QString& engine) = 0;
};

#define TAVLORA_SPEECH_MODULE_IID "org.tavlora.BlackJack.SpeechModule/1"
Q_DECLARE_INTERFACE(SpeechModule, TAVLORA_SPEECH_MODULE_IID)
