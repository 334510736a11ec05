#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "gui/shell/SingleInstance.h"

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

TEST(SingleInstanceTest, TheDefaultLockIsPerUser)
{
    const QString path = SingleInstance::DefaultLockPath();
    EXPECT_TRUE(path.endsWith("/TavloraBlackJack.lock")) << path.toStdString();
}

} // namespace
