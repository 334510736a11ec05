#pragma once
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

class QLockFile;

// One running copy per user. The lock is a file holding the owner's process
// id; a lock left by a copy that died is taken over, so a crash never keeps
// the game from starting. The lock is held until this object goes.
//
// The copy that holds the lock listens on a local socket beside it, readable
// by its user only; a second copy sends it the one request there is, to show
// its window, and ends.
class SingleInstance {
    Q_DECLARE_TR_FUNCTIONS(SingleInstance)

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

    // The socket's name for a lock: the same folder, so the same user.
    static QString ServerNameFor(const QString& lockPath);
    // The request a second copy sends: these bytes and nothing else, or
    // "show <token>\n" with the activation token its launcher gave it (a
    // Wayland compositor raises a window only for a request carrying one).
    static constexpr char kShowRequest[] = "show\n";
    static constexpr int kMaxTokenLength = 255;
    // The request's bytes; a token that is not plain printable text is left out.
    static QByteArray ShowRequest(const QByteArray& token);

    // While this copy holds the lock: every show request that arrives calls
    // showRequested with its token, empty when it brought none (on this
    // thread, from the event loop). False when the socket can't be made; the
    // game then runs without it.
    bool Listen(std::function<void(const QByteArray& token)> showRequested);
    bool Listen(std::function<void()> showRequested);
    bool Listening() const;
    // From a second copy: asks the copy holding the lock at lockPath to show
    // its window, passing on the activation token. False when none answers
    // within timeoutMs.
    static bool AskToShow(const QString& lockPath = DefaultLockPath(), int timeoutMs = 2000,
                          const QByteArray& token = {});

private:
    class Listener;
    std::unique_ptr<QLockFile> lock_;
    QString lockPath_;
    QString unavailable_;
    std::unique_ptr<Listener> server_;
};
