// The sound module: wave files played with Qt Multimedia. Built as a module
// of its own (see Modules.h), not into the program.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include "gui/common/SoundModule.h"

namespace {

class QtSoundEffect final : public SoundEffect {
public:
    explicit QtSoundEffect(const QString& path)
    {
        const auto tell = [this] { if (changed) changed(); };
        QObject::connect(&effect_, &QSoundEffect::statusChanged, tell);
        QObject::connect(&effect_, &QSoundEffect::playingChanged, tell);
        effect_.setSource(QUrl::fromLocalFile(path));
    }
    Status State() const override
    {
        switch (effect_.status()) {
        case QSoundEffect::Ready: return Status::Ready;
        case QSoundEffect::Error: return Status::Error;
        case QSoundEffect::Null:
        case QSoundEffect::Loading: break;
        }
        return Status::Loading;
    }
    bool Playing() const override { return effect_.isPlaying(); }
    void Play() override { effect_.play(); }
    void Stop() override { effect_.stop(); }

private:
    QSoundEffect effect_;
};

} // namespace

class QtSoundModule final : public QObject, public SoundModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TAVLORA_SOUND_MODULE_IID)
    Q_INTERFACES(SoundModule)
public:
    bool DeviceAvailable() override { return !QMediaDevices::defaultAudioOutput().isNull(); }
    std::unique_ptr<SoundEffect> Load(const QString& path) override { return std::make_unique<QtSoundEffect>(path); }
};

#include "QtSoundModule.moc"
