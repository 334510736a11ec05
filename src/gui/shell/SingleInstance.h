#pragma once
#include <QString>
#include <memory>

class QLockFile;

// One running copy per user. The lock is a file holding the owner's process
// id; a lock left by a copy that died is taken over, so a crash never keeps
// the game from starting. The lock is held until this object goes.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // The lock file in the user's runtime folder (or the temporary folder,
    // named with the user).
    static QString DefaultLockPath();

    enum class Outcome {
        Acquired,     // this copy holds the lock (or held it already)
        HeldByOther,  // a live copy holds it: the only reason to end quietly
        Unavailable,  // no lock can be made here (read-only folder, a folder in its place...)
    };
    Outcome Acquire(const QString& lockPath = DefaultLockPath());
    // Why the last Acquire gave Unavailable, as a message for the player.
    QString UnavailableText() const { return unavailable_; }

    // True when this copy now holds the lock (or held it already); false when
    // a live copy holds it or no lock can be made.
    bool TryAcquire(const QString& lockPath = DefaultLockPath()) { return Acquire(lockPath) == Outcome::Acquired; }
    bool Held() const;

private:
    std::unique_ptr<QLockFile> lock_;
    QString unavailable_;
};
