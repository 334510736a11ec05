#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "gui/shell/SingleInstance.h"

#include <unistd.h>

namespace {

// Runs the helper and gives its exit code, or -1 when it did not end normally.
int RunHelper(const QString& mode, const QString& lockPath)
{
    QProcess p;
    p.start(QStringLiteral(SINGLE_INSTANCE_HELPER), {mode, lockPath});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

TEST(SingleInstanceTest, ASecondCopyIsTurnedAway)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("run/TavloraBlackJack.lock");
    SingleInstance first;
    ASSERT_TRUE(first.TryAcquire(lock));
    EXPECT_TRUE(first.Held());
    EXPECT_EQ(RunHelper("try", lock), 1);
    // A second holder in the same process is turned away too.
    SingleInstance second;
    EXPECT_FALSE(second.TryAcquire(lock));
    EXPECT_FALSE(second.Held());
    // The first copy keeps its lock.
    EXPECT_TRUE(first.Held());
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
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(RunHelper("try", lock), 0);
}

TEST(SingleInstanceTest, ALockLeftByACrashedCopyIsTakenOver)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("TavloraBlackJack.lock");
    ASSERT_EQ(RunHelper("die", lock), 0);
    ASSERT_TRUE(QFile::exists(lock)); // the dead copy's lock is still there
    SingleInstance next;
    EXPECT_TRUE(next.TryAcquire(lock));
    EXPECT_EQ(RunHelper("try", lock), 1);
}

TEST(SingleInstanceTest, ALockThatCanNotBeMadeIsNoSecondCopy)
{
    QTemporaryDir dir;
    // A folder in the lock's place.
    const QString taken = dir.filePath("TavloraBlackJack.lock");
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
    if (::geteuid() != 0) {
        EXPECT_EQ(outcome, SingleInstance::Outcome::Unavailable);
        EXPECT_FALSE(b.UnavailableText().isEmpty());
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A live copy still turns the next one away, and only that.
    const QString lock = dir.filePath("ok.lock");
    SingleInstance first;
    ASSERT_EQ(first.Acquire(lock), SingleInstance::Outcome::Acquired);
    SingleInstance second;
    EXPECT_EQ(second.Acquire(lock), SingleInstance::Outcome::HeldByOther);
}

TEST(SingleInstanceTest, TheDefaultLockIsPerUser)
{
    const QString path = SingleInstance::DefaultLockPath();
    EXPECT_TRUE(path.endsWith("/TavloraBlackJack.lock")) << path.toStdString();
}

} // namespace
