#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "core/table/Sounds.h"

class SoundEffect;
class SoundModule;

// Wave files of a folder (the application folder by default), each played to
// its end while the windows keep painting and user input waits. Without an
// audio device, or with a missing or unreadable file, PlaySync returns at once;
// so it does without the sound module (loaded at the first sound, told once);
// a stuck device never holds it longer than the sound's length and a margin.
class QtSounds final : public QObject, public Sounds {
    Q_OBJECT
public:
    enum class Outcome { None, Played, NoDevice, MissingFile, BadFile, LoadFailed, TimedOut, NoModule };

    // deviceAvailable is asked before each sound; by default: is there an
    // audio output (which loads the sound module).
    explicit QtSounds(QString folder = QString(), std::function<bool()> deviceAvailable = {});
    ~QtSounds() override;

    void PlaySync(const std::string& waveFile) override;

    QString Folder() const { return folder_; }
    Outcome LastOutcome() const { return last_; }

    // Length of a PCM wave file in milliseconds, or -1 when it is not one.
    static int WaveDurationMs(const QString& path);
    static bool DefaultDeviceAvailable();

private:
    Outcome Play(const QString& name);

    QString folder_;
    std::function<bool()> deviceAvailable_;
    std::map<QString, std::unique_ptr<SoundEffect>> effects_;
    Outcome last_ = Outcome::None;
};
