#include "gui/common/QtSounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QtEndian>

#include "gui/common/InputHoldingLoop.h"
#include "gui/common/Modules.h"
#include "gui/common/SoundModule.h"

Q_LOGGING_CATEGORY(lcSounds, "tavlora.sounds")

namespace {
// Loading a short wave file takes a moment; a device that never reports the
// end of a sound is given this much beyond the sound's length.
constexpr int kLoadBoundMs = 2000;
constexpr int kEndMarginMs = 500;

SoundModule* Module()
{
    QString why;
    SoundModule* m = Modules::Load<SoundModule>(QStringLiteral("sound"), &why);
    if (!m)
        Modules::ReportMissing(QStringLiteral("sound"), QCoreApplication::translate("QtSounds", "Sounds cannot be played"), why);
    return m;
}
} // namespace

QtSounds::QtSounds(QString folder, std::function<bool()> deviceAvailable)
    : folder_(folder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(folder)),
      deviceAvailable_(deviceAvailable ? std::move(deviceAvailable) : std::function<bool()>(DefaultDeviceAvailable))
{
}

QtSounds::~QtSounds() = default;

bool QtSounds::DefaultDeviceAvailable()
{
    SoundModule* m = Module();
    return m && m->DeviceAvailable();
}

int QtSounds::WaveDurationMs(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() < 8)
            return -1;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray fmt = f.read(size);
            if (fmt.size() < 16)
                return -1;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (size % 2)
                f.read(1);
        } else if (id == "data") {
            if (byteRate == 0)
                return -1;
            return int((quint64(size) * 1000 + byteRate / 2) / byteRate);
        } else if (!f.seek(f.pos() + size + (size % 2))) {
            return -1;
        }
    }
    return -1;
}

void QtSounds::PlaySync(const std::string& waveFile)
{
    last_ = Play(QString::fromStdString(waveFile));
}

QtSounds::Outcome QtSounds::Play(const QString& name)
{
    const QString path = QDir(folder_).filePath(name);
    if (name.isEmpty() || !QFileInfo(path).isFile()) {
        qCInfo(lcSounds) << "no wave file" << path;
        return Outcome::MissingFile;
    }
    const int length = WaveDurationMs(path);
    if (length < 0) {
        qCWarning(lcSounds) << "not a wave file:" << path;
        return Outcome::BadFile;
    }
    if (!deviceAvailable_())
        return Outcome::NoDevice;
    SoundModule* module = Module();
    if (!module)
        return Outcome::NoModule;

    auto found = effects_.find(name);
    if (found == effects_.end())
        found = effects_.emplace(name, module->Load(path)).first;
    SoundEffect* effect = found->second.get();
    if (effect->State() == SoundEffect::Status::Loading) {
        InputHoldingLoop wait;
        effect->changed = [&] {
            if (effect->State() != SoundEffect::Status::Loading)
                wait.Quit();
        };
        wait.Exec(kLoadBoundMs);
        effect->changed = nullptr;
    }
    if (effect->State() != SoundEffect::Status::Ready) {
        qCWarning(lcSounds) << "cannot play" << path;
        // Forget it so a later call tries again (a device may come back).
        effects_.erase(found);
        return Outcome::LoadFailed;
    }

    InputHoldingLoop wait;
    bool started = false;
    effect->changed = [&] {
        if (effect->Playing())
            started = true;
        else if (started)
            wait.Quit();
    };
    effect->Play();
    const bool ended = wait.Exec(length + kEndMarginMs);
    effect->changed = nullptr;
    if (!ended) {
        effect->Stop();
        return Outcome::TimedOut;
    }
    return Outcome::Played;
}
