/*
 * Tests the single-copy lock, its local socket and the show request that a second start sends. A
 * helper program runs as a separate process, called with a mode ("try", "die" or "show") and a
 * lock path. The tests read its exit code: 1 when it is turned away, 0 when it gets the lock or
 * dies leaving its files, and 4 when the holder isn't listening. RunHelperServing keeps this
 * process's event loop turning, so a SingleInstance listening here can answer the helper. Send
 * writes raw bytes to the socket the way a stray program might. Other tests write lock files by
 * hand or use a read-only mount to reach the Unavailable outcome and its text.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "gui/shell/SingleInstance.h"
#include "gui/shell/TableApp.h"
#include "gui/shell/frmMain.h"
#include "support/TempFolder.h"

#include <QSysInfo>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// Runs the helper and gives its exit code, or -1 when it did not end normally.
int RunHelper(const QString& mode, const QString& lockPath)
{
    QProcess p;
    // waitForFinished(-1) waits without a time limit; this is used only where no server in this
    // process has to answer the helper.
    p.start(QStringLiteral(SINGLE_INSTANCE_HELPER), {mode, lockPath});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

// The same, with this process's event loop running meanwhile, as the first
// copy's does while a second one starts.
int RunHelperServing(const QString& mode, const QString& lockPath, const QByteArray& activationToken = {})
{
    // A blocking wait would stall the event loop, so the listener in this process could never
    // accept the helper's connection; polling every 5 ms, with events handled between polls, for
    // at most 20 s avoids that.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The inherited token is always dropped, and a new one is set only for a non-null token, so
    // QByteArray() runs the helper with no variable at all.
    env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    if (!activationToken.isNull())
        env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(activationToken));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SINGLE_INSTANCE_HELPER), {mode, lockPath});
    QElapsedTimer clock;
    clock.start();
    while (!p.waitForFinished(5) && clock.elapsed() < 20000)
        QCoreApplication::processEvents();
    // One last pass delivers any events still queued from the helper's request before the caller
    // checks its counters.
    QCoreApplication::processEvents();
    // A helper still running after 20 s, or one that crashed, gives -1.
    if (p.state() != QProcess::NotRunning || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

// Sends bytes to the first copy's socket as some other program might.
void Send(const QString& lockPath, const QByteArray& bytes)
{
    QLocalSocket s;
    s.connectToServer(SingleInstance::ServerNameFor(lockPath));
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write(bytes);
    ASSERT_TRUE(s.waitForBytesWritten(2000));
    QElapsedTimer clock;
    clock.start();
    // Waits up to 3 s for the server to drop the connection, handling events meanwhile, so
    // whatever the server makes of the bytes has happened before the caller checks it.
    while (s.state() != QLocalSocket::UnconnectedState && clock.elapsed() < 3000) {
        QCoreApplication::processEvents();
        s.waitForDisconnected(5);
    }
}

TEST(SingleInstanceTest, ASecondCopyIsTurnedAway)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("run/TavloraBlackJack.lock");
    SingleInstance first;
    ASSERT_TRUE(first.TryAcquire(lock));
    EXPECT_TRUE(first.Held());
    // The helper is a separate process, so this shows the lock holds across processes.
    EXPECT_EQ(RunHelper("try", lock), 1);
    // A second holder in the same process is turned away too.
    SingleInstance second;
    // A second object in the same process is refused as well, so the lock is not held per process.
    EXPECT_FALSE(second.TryAcquire(lock));
    EXPECT_FALSE(second.Held());
    // The first copy keeps its lock.
    EXPECT_TRUE(first.Held());
    // Asking again on the object that already holds the lock succeeds.
    EXPECT_TRUE(first.TryAcquire(lock));
}

TEST(SingleInstanceTest, TheLockIsFreeAfterTheFirstEnds)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    {
        SingleInstance first;
        ASSERT_TRUE(first.TryAcquire(lock));
    }
    // Destroying the holder removes the lock file.
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(RunHelper("try", lock), 0);
}

TEST(SingleInstanceTest, ALockLeftByACrashedCopyIsTakenOver)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    // "die" leaves its lock file behind without releasing it, as a crash would.
    ASSERT_EQ(RunHelper("die", lock), 0);
    ASSERT_TRUE(QFile::exists(lock)); // the dead copy's lock is still there
    SingleInstance next;
    // The process named by the stale lock is gone, so the lock is taken over instead of counting
    // as a live copy.
    EXPECT_TRUE(next.TryAcquire(lock));
    EXPECT_EQ(RunHelper("try", lock), 1);
}

TEST(SingleInstanceTest, ALockThatCanNotBeMadeIsNoSecondCopy)
{
    QTemporaryDir dir;
    // A folder in the lock's place.
    const QString taken = dir.filePath("TavloraBlackJack.lock");
    // A directory in the lock's place can't be opened as a file, which gives Unavailable rather
    // than HeldByOther.
    ASSERT_TRUE(QDir().mkpath(taken));
    SingleInstance a;
    EXPECT_EQ(a.Acquire(taken), SingleInstance::Outcome::Unavailable);
    EXPECT_TRUE(a.UnavailableText().contains("A folder of that name")) << a.UnavailableText().toStdString();
    EXPECT_TRUE(a.UnavailableText().contains(taken));

    // A folder that can't be written (not for an administrator, who may).
    const QString locked = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    SingleInstance b;
    const auto outcome = b.Acquire(locked + "/TavloraBlackJack.lock");
    // Root may write to the folder anyway, so the outcome is checked only for other users.
    if (::geteuid() != 0) {
        EXPECT_EQ(outcome, SingleInstance::Outcome::Unavailable);
        EXPECT_FALSE(b.UnavailableText().isEmpty());
    }
    // Gives write permission back, so QTemporaryDir can remove the folder.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A live copy still turns the next one away, and only that.
    const QString lock = dir.filePath("ok.lock");
    SingleInstance first;
    ASSERT_EQ(first.Acquire(lock), SingleInstance::Outcome::Acquired);
    SingleInstance second;
    // Only a live holder gives HeldByOther, which keeps it apart from the Unavailable cases above.
    EXPECT_EQ(second.Acquire(lock), SingleInstance::Outcome::HeldByOther);
}

TEST(SingleInstanceTest, ASecondCopyAsksTheFirstToShowItsWindow)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    SingleInstance first;
    ASSERT_TRUE(first.TryAcquire(lock));
    int asked = 0;
    ASSERT_TRUE(first.Listen([&asked] { ++asked; }));
    EXPECT_EQ(RunHelperServing("show", lock), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 1; }, 3000));
    EXPECT_EQ(RunHelperServing("show", lock), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 2; }, 3000));
    // A further 50 ms would catch a request that was counted twice.
    QTest::qWait(50);
    EXPECT_EQ(asked, 2);
    // The socket is the user's alone.
    const QFileInfo socket(SingleInstance::ServerNameFor(lock));
    ASSERT_TRUE(socket.exists());
    // None of the group or other read and write bits may be set on the socket file.
    EXPECT_EQ(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

TEST(SingleInstanceTest, OnlyTheShowRequestIsHeard)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    SingleInstance first;
    ASSERT_TRUE(first.TryAcquire(lock));
    int asked = 0;
    ASSERT_TRUE(first.Listen([&asked] { ++asked; }));
    // Near misses are all ignored: a different word, "show" with no line end, two requests, upper
    // case, and 4096 bytes of filler.
    for (const QByteArray& bytes : {QByteArray("quit\n"), QByteArray("show"), QByteArray("show\nshow\n"),
                                    QByteArray("SHOW\n"), QByteArray(4096, 'x')}) {
        Send(lock, bytes);
        EXPECT_EQ(asked, 0) << bytes.left(16).toStdString();
    }
    // Only the exact request constant triggers the callback.
    Send(lock, SingleInstance::kShowRequest);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 1; }, 3000));
}

// A Wayland compositor raises a window only for a request that carries the
// activation token the launcher gave the second start.
TEST(SingleInstanceTest, TheSecondCopysActivationTokenReachesTheFirst)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    SingleInstance first;
    ASSERT_TRUE(first.TryAcquire(lock));
    QList<QByteArray> tokens;
    ASSERT_TRUE(first.Listen([&tokens](const QByteArray& token) { tokens << token; }));
    // The longest token that is still passed on; one byte more is refused.
    const QByteArray longest(SingleInstance::kMaxTokenLength, 't');
    struct Case { QByteArray sent, heard; };
    // A null token reaches the callback as an empty token, and a value that isn't a valid token
    // still counts as a plain show request, with an empty token.
    const Case cases[] = {
        {"kwin-4f1c2a9e_TIME123", "kwin-4f1c2a9e_TIME123"},
        {longest, longest},
        {QByteArray(), QByteArray()},             // launched without one
        {"two words", QByteArray()},              // not a token: a plain show request
        {longest + 't', QByteArray()},            // too long to be one
    };
    for (const Case& c : cases) {
        tokens.clear();
        EXPECT_EQ(RunHelperServing("show", lock, c.sent), 1) << c.sent.left(20).toStdString();
        // Exactly one call for each helper run, whatever token it sent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return tokens.size() == 1; }, 3000));
        ASSERT_EQ(tokens.size(), 1);
        EXPECT_EQ(tokens.first(), c.heard);
    }
    // A token with a line break or a second request behind it is not heard at all.
    tokens.clear();
    // Unlike the cases above, a line break inside the token, a trailing space or two words after
    // "show" make the whole request ignored, not read as a plain show.
    for (const QByteArray& bytes : {QByteArray("show a\nb\n"), QByteArray("show \n"), QByteArray("show a b\n")})
        Send(lock, bytes);
    // Send has already waited for the disconnect; the extra 100 ms leaves time for a late
    // callback.
    QTest::qWait(100);
    EXPECT_TRUE(tokens.isEmpty());
}

TEST(SingleInstanceTest, TheTokenIsHandedToQtBeforeTheTableIsRaised)
{
    TempFolder folder;
    TableApp app(QString::fromStdString(folder.Str()));
    app.Window().show();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    // ShowWindow places the token in the environment, where Qt reads it when it asks for the
    // window to be activated.
    app.ShowWindow("token-1");
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-1"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
    // Without a token the variable stays unset, so an old token can't be used again.
    app.ShowWindow();
    EXPECT_TRUE(qgetenv("XDG_ACTIVATION_TOKEN").isEmpty());
}

TEST(SingleInstanceTest, NoFirstCopyNoAnswer)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(SingleInstance::AskToShow(lock, 5000));
    // With no socket the connection is refused at once, well inside the 5000 ms limit that was
    // allowed.
    EXPECT_LT(clock.elapsed(), 2000); // no socket: refused at once, not timed out
    // A copy that holds the lock but doesn't listen turns the second away all the same.
    SingleInstance first;
    ASSERT_TRUE(first.TryAcquire(lock));
    // A holder with no socket still turns the second copy away, which the helper reports with exit
    // code 4.
    EXPECT_EQ(RunHelperServing("show", lock), 4);
}

TEST(SingleInstanceTest, ASocketLeftByACrashedCopyIsTakenOver)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    ASSERT_EQ(RunHelper("die", lock), 0);
    // The helper that died also left its socket file behind.
    ASSERT_TRUE(QFile::exists(SingleInstance::ServerNameFor(lock)));
    SingleInstance next;
    // The new holder gets the lock despite the stale socket, and Listen succeeds on the same name.
    ASSERT_TRUE(next.TryAcquire(lock));
    int asked = 0;
    ASSERT_TRUE(next.Listen([&asked] { ++asked; }));
    EXPECT_EQ(RunHelperServing("show", lock), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 1; }, 3000));
}

TEST(SingleInstanceTest, ASecondStartBringsTheMinimisedTableBack)
{
    TempFolder folder;
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    TableApp app(QString::fromStdString(folder.Str()));
    SingleInstance first;
    ASSERT_TRUE(first.TryAcquire(lock));
    // The listener calls ShowWindow, the same call a running copy makes when a second start asks.
    ASSERT_TRUE(first.Listen([&app] { app.ShowWindow(); }));
    app.Window().show();
    app.Window().showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(app.Window().isMinimized());
    EXPECT_EQ(RunHelperServing("show", lock), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app.Window().isMinimized(); }, 3000));
    EXPECT_TRUE(app.Window().isVisible());
    // Restoring isn't enough: the window must also become the active one.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&app.Window(), 2000));
    app.Window().hide();
}

// A lock file as a copy writes it, naming a process and its program.
void WriteLock(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncate replaces any earlier content, so each case in a loop starts from exactly the given
    // bytes.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray LockNaming(qint64 pid, const char* program)
{
    // Three lines: the process id, the program name and this machine's host name, the layout the
    // tests below give a copy's lock file.
    return QByteArray::number(pid) + "\n" + program + "\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

TEST(SingleInstanceTest, ALockOfAnotherLiveProgramOrOfNobodyIsReplaced)
{
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted());
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    // Three locks that don't belong to a live copy: one naming a live process that runs another
    // program, one empty, and one in no known layout; each must be replaced.
    for (const QByteArray& bytes : {LockNaming(other.processId(), "sleep"), QByteArray(), QByteArray("not a lock")}) {
        SCOPED_TRACE(bytes.toStdString());
        WriteLock(lock, bytes);
        SingleInstance a;
        EXPECT_EQ(a.Acquire(lock), SingleInstance::Outcome::Acquired) << a.UnavailableText().toStdString();
        EXPECT_TRUE(a.Held());
    }
    // Ends the sleeping process, which would otherwise outlive the test by up to 60 s.
    other.kill();
    other.waitForFinished();
}

TEST(SingleInstanceTest, AnUnreplaceableLockOfAnotherProgramStartsTheGameWithAWord)
{
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted());
    QTemporaryDir dir;
    const QString folder = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray mnt = QFile::encodeName(folder);
    // Mounting needs privileges the test may not have, so without them the test is skipped instead
    // of failed.
    if (::mount("none", mnt.constData(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no file system can be mounted here";
    struct Unmount {
        QByteArray path;
        // A lazy detach at scope end, so the folder is free again before QTemporaryDir removes it,
        // even if an ASSERT ends the test early.
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{mnt};
    const QString named = folder + "/named.lock";
    const QString empty = folder + "/empty.lock";
    WriteLock(named, LockNaming(other.processId(), "sleep"));
    WriteLock(empty, QByteArray());
    // The locks are written first and the mount is made read-only afterwards, so they exist but
    // can't be replaced.
    ASSERT_EQ(::mount("none", mnt.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);

    SingleInstance a;
    EXPECT_EQ(a.Acquire(named), SingleInstance::Outcome::Unavailable);
    EXPECT_TRUE(a.UnavailableText().contains("not Tavlora BlackJack")) << a.UnavailableText().toStdString();
    EXPECT_TRUE(a.UnavailableText().contains("mounted read-only")) << a.UnavailableText().toStdString();
    // The cause named is the read-only mount, not a missing permission.
    EXPECT_FALSE(a.UnavailableText().contains("permission")) << a.UnavailableText().toStdString();
    SingleInstance b;
    EXPECT_EQ(b.Acquire(empty), SingleInstance::Outcome::Unavailable);
    // An empty lock names no process, and the message says so.
    EXPECT_TRUE(b.UnavailableText().contains("names no running copy")) << b.UnavailableText().toStdString();
    // A new lock in that folder: the cause is the mount, not a permission.
    SingleInstance c;
    EXPECT_EQ(c.Acquire(folder + "/TavloraBlackJack.lock"), SingleInstance::Outcome::Unavailable);
    EXPECT_TRUE(c.UnavailableText().contains("The disk (file system) there is mounted read-only.")) << c.UnavailableText().toStdString();
    other.kill();
    other.waitForFinished();
}

TEST(SingleInstanceTest, TheDefaultLockIsPerUser)
{
    const QString path = SingleInstance::DefaultLockPath();
    EXPECT_TRUE(path.endsWith("/TavloraBlackJack.lock")) << path.toStdString();
    // chopped(5) drops ".lock", so "x.lock" gives "x.socket" for the socket beside it.
    EXPECT_EQ(SingleInstance::ServerNameFor(path), path.chopped(5) + ".socket");
}

} // namespace
