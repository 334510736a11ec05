#pragma once
#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

// The sound module's interface (Qt Multimedia, loaded at the first sound).

// One wave file, loaded once and played as often as asked.
class SoundEffect {
public:
    enum class Status { Loading, Ready, Error };
    virtual ~SoundEffect() = default;
    virtual Status State() const = 0;
    virtual bool Playing() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Called on the window thread whenever State() or Playing() changes.
    std::function<void()> changed;
};

class SoundModule {
public:
    virtual ~SoundModule() = default;
    // Is there an audio output now.
    virtual bool DeviceAvailable() = 0;
    // Starts loading the file; the effect reports when it is ready.
    virtual std::unique_ptr<SoundEffect> Load(const QString& path) = 0;
};

#define TAVLORA_SOUND_MODULE_IID "org.tavlora.BlackJack.SoundModule/1"
Q_DECLARE_INTERFACE(SoundModule, TAVLORA_SOUND_MODULE_IID)
