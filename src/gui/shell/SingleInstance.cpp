#include "gui/shell/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    if (lock_) lock_->unlock();
}

QString SingleInstance::DefaultLockPath()
{
    const QString name = QStringLiteral("TavloraBlackJack.lock");
#ifdef Q_OS_WIN
    // The temporary folder is the user's own there; the runtime location is the home folder.
    QString folder = QDir::tempPath();
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    if (folder.isEmpty()) {
        QString user = qEnvironmentVariable("USER");
        if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
        folder = QDir::tempPath() + QStringLiteral("/tavlora-") + (user.isEmpty() ? QStringLiteral("user") : user);
    }
    return QDir(folder).filePath(name);
}

bool SingleInstance::TryAcquire(const QString& lockPath)
{
    if (Held()) return true;
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a dead owner makes the lock stale, never its age: the game may run
    // for days.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

bool SingleInstance::Held() const { return lock_ && lock_->isLocked(); }
