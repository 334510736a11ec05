#include "gui/shell/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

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

SingleInstance::Outcome SingleInstance::Acquire(const QString& lockPath)
{
    if (Held()) return Outcome::Acquired;
    unavailable_.clear();
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a dead owner makes the lock stale, never its age: the game may run
    // for days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return Outcome::Acquired;
    }
    // Turned away only when the lock names a copy that is alive.
    qint64 pid = 0;
    QString host, app;
    if (lock->error() == QLockFile::LockFailedError && lock->getLockInfo(&pid, &host, &app) && pid > 0) {
#ifdef Q_OS_UNIX
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            return Outcome::HeldByOther;
#else
        return Outcome::HeldByOther;
#endif
    }
    QString why;
    const QFileInfo info(lockPath);
    if (info.isDir())
        why = QStringLiteral("A folder of that name stands in its place.");
    else if (lock->error() == QLockFile::PermissionError)
        why = QStringLiteral("There is no permission to write in its folder.");
    else if (lock->error() == QLockFile::LockFailedError)
        why = QStringLiteral("The lock file there can't be read or replaced.");
    else
        why = QStringLiteral("The folder can't be written.");
    unavailable_ = QStringLiteral("Tavlora BlackJack could not make its lock file\n%1\n\n%2\n\n"
                                  "The game runs anyway, but it can't tell whether another copy is running.")
                       .arg(lockPath, why);
    return Outcome::Unavailable;
}

bool SingleInstance::Held() const { return lock_ && lock_->isLocked(); }
