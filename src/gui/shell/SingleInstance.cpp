#include "gui/shell/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <cstring>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <unistd.h>
#else
#include <QLocalServer>
#include <QLocalSocket>
#endif

Q_LOGGING_CATEGORY(lcInstance, "tavlora.instance", QtWarningMsg)

namespace {

#ifdef Q_OS_LINUX
// What a process runs: the name of its program file and its short name;
// either is empty when it can't be read.
struct Program {
    QString file;
    QString name;
};

Program programOf(qint64 pid)
{
    Program p;
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    char buf[4096];
    const ssize_t n = ::readlink((proc + "/exe").constData(), buf, sizeof buf - 1);
    if (n > 0) {
        QString path = QString::fromLocal8Bit(buf, static_cast<int>(n));
        // A program replaced on disk while it runs still is that program.
        if (path.endsWith(QStringLiteral(" (deleted)"))) path.chop(10);
        p.file = QFileInfo(path).fileName();
    }
    QFile comm(QString::fromLatin1(proc + "/comm"));
    if (comm.open(QIODevice::ReadOnly)) p.name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    return p;
}
#endif

// Whether the live process pid runs this game. Where that can't be told, it
// is taken to, so a running copy is never joined by a second.
bool RunsThisGame(qint64 pid)
{
#ifdef Q_OS_LINUX
    if (pid == QCoreApplication::applicationPid()) return true;
    const Program them = programOf(pid);
    const Program us = programOf(QCoreApplication::applicationPid());
    if (!them.file.isEmpty() && !us.file.isEmpty()) return them.file == us.file;
    if (!them.name.isEmpty() && !us.name.isEmpty()) return them.name == us.name;
    return true;
#else
    (void)pid;
    return true;
#endif
}

// True when nobody holds the lock file open with its lock: a copy that is
// still writing its process id into it does.
bool NobodyHolds(const QString& lockPath)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
#else
    (void)lockPath;
    return false;
#endif
}

bool OnReadOnlyMount(const QString& folder)
{
#ifdef Q_OS_UNIX
    struct statvfs v {};
    return ::statvfs(QFile::encodeName(folder).constData(), &v) == 0 && (v.f_flag & ST_RDONLY) != 0;
#else
    (void)folder;
    return false;
#endif
}

bool PlainToken(const QByteArray& token)
{
    if (token.isEmpty() || token.size() > SingleInstance::kMaxTokenLength)
        return false;
    for (const char c : token)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

#ifdef Q_OS_UNIX
// The socket's address for a path; false when the path is too long for one.
bool SocketAddress(const QString& path, sockaddr_un& address, socklen_t& length)
{
    const QByteArray p = QFile::encodeName(path);
    if (p.isEmpty() || p.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, p.constData(), std::size_t(p.size()));
    length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(p.size()) + 1);
    return true;
}

// One peer on the socket: its bytes are read until they can be judged, then
// it is closed. A peer that says nothing is not kept waiting on.
class Peer final : public QObject {
public:
    Peer(int fd, const std::function<void(const QByteArray&)>& showRequested, QObject* parent)
        : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read, this), showRequested_(showRequested)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
        QTimer::singleShot(2000, this, [this] { deleteLater(); });
    }
    ~Peer() override { ::close(fd_); }

private:
    void Read()
    {
        // The longest request, and one byte beyond it to tell a longer message.
        const qsizetype longest = qsizetype(std::strlen("show ")) + SingleInstance::kMaxTokenLength + 1;
        char buf[512];
        const ssize_t n = ::read(fd_, buf, std::size_t(longest + 1 - got_.size()));
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            got_.append(buf, n);
        const qsizetype end = got_.indexOf('\n');
        if (n > 0 && end < 0 && got_.size() <= longest)
            return;
        notifier_.setEnabled(false);
        deleteLater();
        if (end < 0 && got_.size() <= longest)
            return;  // ended (or failed) before a whole line came
        // Anything but one whole request, or more than it, is dropped unread.
        const QByteArray line = end >= 0 ? got_.left(end + 1) : got_.left(longest);
        bool more = got_.size() > line.size();
        if (!more) {
            char c;
            more = ::recv(fd_, &c, 1, MSG_DONTWAIT | MSG_PEEK) > 0;
        }
        QByteArray token;
        bool known = !more && line == QByteArray(SingleInstance::kShowRequest);
        if (!more && !known && line.startsWith("show ") && line.endsWith('\n')) {
            token = line.mid(5, line.size() - 6);
            known = PlainToken(token);
        }
        if (!known) {
            qCWarning(lcInstance) << "an unknown request on the socket was ignored";
            return;
        }
        qCInfo(lcInstance) << "asked to show the window";
        if (showRequested_)
            showRequested_(token);
    }

    int fd_;
    QSocketNotifier notifier_;
    std::function<void(const QByteArray&)> showRequested_;
    QByteArray got_;
};
#endif

} // namespace

#ifdef Q_OS_UNIX
// The listening socket, a plain Unix socket (no network library needed): its
// file goes with it.
class SingleInstance::Listener final : public QObject {
public:
    Listener(int fd, QString path, std::function<void(const QByteArray&)> showRequested)
        : fd_(fd), path_(std::move(path)), notifier_(fd, QSocketNotifier::Read, this),
          showRequested_(std::move(showRequested))
    {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] {
            int peer;
            while ((peer = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0)
                new Peer(peer, showRequested_, this);
        });
    }
    ~Listener() override
    {
        ::close(fd_);
        ::unlink(QFile::encodeName(path_).constData());
    }

private:
    int fd_;
    QString path_;
    QSocketNotifier notifier_;
    std::function<void(const QByteArray&)> showRequested_;
};
#else
class SingleInstance::Listener final : public QLocalServer {};
#endif

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    // The socket goes first: a second copy that finds no lock starts as the first.
    server_.reset();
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
        lockPath_ = lockPath;
        return Outcome::Acquired;
    }
    // Turned away only when the lock names a live copy of this game.
    qint64 pid = 0;
    QString host, app;
    QString why;
    const QFileInfo info(lockPath);
    const bool named = lock->error() == QLockFile::LockFailedError && lock->getLockInfo(&pid, &host, &app) && pid > 0;
    bool alive = false;
    if (named) {
#ifdef Q_OS_UNIX
        alive = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#else
        alive = true;
#endif
        if (alive && RunsThisGame(pid)) return Outcome::HeldByOther;
    }
    // A lock that no process holds open (it names another program's process,
    // or nobody: empty, unreadable) is no copy of the game: replace it. One
    // held by another program is left alone, and the game starts without it.
    const bool held = !NobodyHolds(lockPath);
    const bool stale = info.isFile() && lock->error() == QLockFile::LockFailedError && !held;
    if (stale) {
        if (QFile::remove(lockPath) && lock->tryLock(0)) {
            lock_ = std::move(lock);
            lockPath_ = lockPath;
            return Outcome::Acquired;
        }
        why = named && alive ? tr("It names a running program that is not Tavlora BlackJack (process %1), "
                                   "and it can't be replaced.")
                                   .arg(pid)
                             : tr("It names no running copy of the game, and it can't be replaced.");
        if (OnReadOnlyMount(info.absolutePath())) why += QLatin1Char(' ') + tr("The disk (file system) there is mounted read-only.");
    } else if (named && alive && held) {
        why = tr("It is held by a running program that is not Tavlora BlackJack (process %1).").arg(pid);
    } else if (info.isDir()) {
        why = tr("A folder of that name stands in its place.");
    } else if (OnReadOnlyMount(info.absolutePath())) {
        why = tr("The disk (file system) there is mounted read-only.");
    } else if (lock->error() == QLockFile::PermissionError) {
        why = tr("There is no permission to write in its folder.");
    } else if (lock->error() == QLockFile::LockFailedError) {
        why = tr("The lock file there can't be read or replaced.");
    } else {
        why = tr("The folder can't be written.");
    }
    unavailable_ = tr("Tavlora BlackJack could not make its lock file\n%1\n\n%2\n\n"
                      "The game runs anyway, but it can't tell whether another copy is running.")
                       .arg(lockPath, why);
    return Outcome::Unavailable;
}

bool SingleInstance::Held() const { return lock_ && lock_->isLocked(); }

QString SingleInstance::ServerNameFor(const QString& lockPath)
{
#ifdef Q_OS_WIN
    // A pipe name, not a path; the user's name keeps it the user's own.
    QString user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("TavloraBlackJack-") + (user.isEmpty() ? QStringLiteral("user") : user);
#else
    QString base = lockPath;
    if (base.endsWith(QLatin1String(".lock")))
        base.chop(5);
    return base + QStringLiteral(".socket");
#endif
}

bool SingleInstance::Listening() const { return server_ != nullptr; }

QByteArray SingleInstance::ShowRequest(const QByteArray& token)
{
    if (!PlainToken(token))
        return QByteArray(kShowRequest);
    return QByteArrayLiteral("show ") + token + '\n';
}

bool SingleInstance::Listen(std::function<void()> showRequested)
{
    return Listen([showRequested](const QByteArray&) { if (showRequested) showRequested(); });
}

#ifdef Q_OS_UNIX
bool SingleInstance::Listen(std::function<void(const QByteArray& token)> showRequested)
{
    if (!Held())
        return false;
    if (Listening())
        return true;
    const QString name = ServerNameFor(lockPath_);
    sockaddr_un address{};
    socklen_t length = 0;
    if (!SocketAddress(name, address, length)) {
        qCWarning(lcInstance) << "cannot listen on" << name << "(the path is too long)";
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        qCWarning(lcInstance) << "cannot listen on" << name << std::strerror(errno);
        return false;
    }
    // The user's alone from the moment it exists.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length);
    if (bound != 0 && errno == EADDRINUSE) {
        // We hold the lock, so a socket there was left by a copy that died.
        ::unlink(address.sun_path);
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length);
    }
    if (bound != 0 || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        qCWarning(lcInstance) << "cannot listen on" << name << std::strerror(errno);
        if (bound == 0)
            ::unlink(address.sun_path);
        ::close(fd);
        return false;
    }
    server_ = std::make_unique<Listener>(fd, name, std::move(showRequested));
    return true;
}

bool SingleInstance::AskToShow(const QString& lockPath, int timeoutMs, const QByteArray& token)
{
    sockaddr_un address{};
    socklen_t length = 0;
    if (!SocketAddress(ServerNameFor(lockPath), address, length))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Each step waits at most timeoutMs.
    timeval bound{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    const QByteArray request = ShowRequest(token);
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                ::send(fd, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL) == request.size();
    if (sent) {
        // Until the first copy has read it and hung up.
        ::shutdown(fd, SHUT_WR);
        char c;
        while (::read(fd, &c, 1) > 0) {
        }
    }
    ::close(fd);
    return sent;
}
#else
bool SingleInstance::Listen(std::function<void(const QByteArray& token)> showRequested)
{
    if (!Held())
        return false;
    if (Listening())
        return true;
    auto server = std::make_unique<Listener>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerNameFor(lockPath_);
    if (!server->listen(name)) {
        // We hold the lock, so a socket there was left by a copy that died.
        if (server->serverError() == QAbstractSocket::AddressInUseError) {
            QLocalServer::removeServer(name);
            if (!server->listen(name)) {
                qCWarning(lcInstance) << "cannot listen on" << name << server->errorString();
                return false;
            }
        } else {
            qCWarning(lcInstance) << "cannot listen on" << name << server->errorString();
            return false;
        }
    }
    QLocalServer* s = server.get();
    QObject::connect(s, &QLocalServer::newConnection, s, [s, showRequested] {
        while (QLocalSocket* socket = s->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // A peer that says nothing is not kept waiting on.
            QTimer::singleShot(2000, socket, [socket] { socket->abort(); socket->deleteLater(); });
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, showRequested] {
                const qsizetype longest = qsizetype(std::strlen("show ")) + kMaxTokenLength + 1;
                if (!socket->canReadLine() && socket->bytesAvailable() <= longest)
                    return;
                // Anything but one whole request, or more than it, is dropped unread.
                const QByteArray got = socket->readLine(longest + 1);
                const bool more = socket->bytesAvailable() > 0;
                socket->disconnectFromServer();
                QByteArray token;
                bool known = !more && got == QByteArray(kShowRequest);
                if (!more && !known && got.startsWith("show ") && got.endsWith('\n')) {
                    token = got.mid(5, got.size() - 6);
                    known = PlainToken(token);
                }
                if (!known) {
                    qCWarning(lcInstance) << "an unknown request on the socket was ignored";
                    return;
                }
                qCInfo(lcInstance) << "asked to show the window";
                if (showRequested)
                    showRequested(token);
            });
        }
    });
    server_ = std::move(server);
    return true;
}

bool SingleInstance::AskToShow(const QString& lockPath, int timeoutMs, const QByteArray& token)
{
    QLocalSocket socket;
    socket.connectToServer(ServerNameFor(lockPath), QIODevice::WriteOnly);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const QByteArray request = ShowRequest(token);
    socket.write(request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}
#endif
