#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "../training/ChartOf.h"
#include "GuiSupport.h"
#include "ModalBoxes.h"
#include "gui/shell/TableApp.h"
#include "support/TempFolder.h"
#include "gui/assistant/SpeechModule.h"
#include "gui/common/Modules.h"
#include "gui/common/PrintModule.h"
#include "gui/common/QtSounds.h"
#include "gui/common/SoundModule.h"
#include "gui/training/ChartModule.h"
#include "gui/training/Charts.h"

namespace {

// Reads the modules from another folder, and collects what the player is
// told, for one test.
class ModulesElsewhere {
public:
    explicit ModulesElsewhere(const QString& folder)
    {
        Modules::SetFolder(folder);
        Modules::SetReporter([this](const QString& text) { told.push_back(text); });
    }
    ~ModulesElsewhere()
    {
        Modules::SetFolder(QString());
        Modules::SetReporter({});
    }
    std::vector<QString> told;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(ModulesTest, EachModuleIsFoundBesideTheBuiltProgram)
{
    QString why;
    EXPECT_NE(Modules::Load<SoundModule>(QStringLiteral("sound"), &why), nullptr) << why.toStdString();
    EXPECT_NE(Modules::Load<SpeechModule>(QStringLiteral("speech"), &why), nullptr) << why.toStdString();
    EXPECT_NE(Modules::Load<ChartModule>(QStringLiteral("charts"), &why), nullptr) << why.toStdString();
    EXPECT_NE(Modules::Load<PrintModule>(QStringLiteral("print"), &why), nullptr) << why.toStdString();
    // A module of one kind is not taken for another.
    EXPECT_EQ(Modules::Load<ChartModule>(QStringLiteral("sound"), &why), nullptr);
    EXPECT_FALSE(why.isEmpty());
}

TEST(ModulesTest, ChartViewsAreDrawnByTheChartModule)
{
    QWidget parent;
    QWidget* view = Charts::MakeView(QStringLiteral("chtTest"), &parent);
    EXPECT_EQ(view->objectName(), "chtTest");
    EXPECT_NO_THROW(ChartOf(view));
    // A run without rounds has nothing to draw.
    EXPECT_FALSE(Charts::DrawBankroll(view, sim::SimOutcome{}));
}

TEST(ModulesTest, WithoutItsModuleAFeatureDoesWithoutAndSaysSoOnce)
{
    QTemporaryDir sounds, empty;
    ASSERT_TRUE(sounds.isValid() && empty.isValid());
    // Any wave header will do: the sound stops at the missing module.
    QByteArray wave("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0data\0\0\0\0", 44);
    WriteFile(sounds.filePath("card.wav"), wave);
    ModulesElsewhere modules(empty.path());

    QtSounds player(sounds.path(), [] { return true; });
    player.PlaySync("card.wav");
    EXPECT_EQ(player.LastOutcome(), QtSounds::Outcome::NoModule);
    player.PlaySync("card.wav");
    EXPECT_EQ(player.LastOutcome(), QtSounds::Outcome::NoModule);
    EXPECT_FALSE(QtSounds::DefaultDeviceAvailable());
    ASSERT_EQ(modules.told.size(), 1u);
    EXPECT_TRUE(modules.told[0].startsWith("Sounds cannot be played")) << modules.told[0].toStdString();
    EXPECT_TRUE(modules.told[0].contains(empty.filePath("sound.so"))) << modules.told[0].toStdString();

    // Each chart's place says why; the windows' drawing goes on.
    QWidget parent;
    for (const char* name : {"chtOne", "chtTwo"}) {
        QWidget* view = Charts::MakeView(QString::fromLatin1(name), &parent);
        auto* note = qobject_cast<QLabel*>(view);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->objectName(), name);
        EXPECT_TRUE(note->text().startsWith("Charts cannot be shown")) << note->text().toStdString();
        EXPECT_TRUE(Charts::DrawBankroll(view, sim::SimOutcome{}));
        EXPECT_TRUE(Charts::Draw(ProgressChart::CountSpeed, view, MyProgress::Data{}));
        EXPECT_TRUE(Charts::BankrollNote(sim::SimOutcome{}).isEmpty());
    }
    ASSERT_EQ(modules.told.size(), 2u);
    EXPECT_TRUE(modules.told[1].startsWith("Charts cannot be shown")) << modules.told[1].toStdString();
}

TEST(ModulesTest, AFileThatIsNoModuleIsRefusedWithTheLoadersReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WriteFile(folder.filePath("sound.so"), "not a shared object");
    ModulesElsewhere modules(folder.path());
    QString why;
    EXPECT_EQ(Modules::Load<SoundModule>(QStringLiteral("sound"), &why), nullptr);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(why.contains("is missing")) << why.toStdString();
    EXPECT_FALSE(QtSounds::DefaultDeviceAvailable());
    ASSERT_EQ(modules.told.size(), 1u);
    EXPECT_TRUE(modules.told[0].contains(why)) << modules.told[0].toStdString();
}

TEST(ModulesTest, TheTableTellsTheMissingSoundModuleOnceInAMessageBox)
{
    TempFolder folder;
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    TableApp app(QString::fromStdString(folder.Str()));
    Modules::SetFolder(empty.path());
    BoxAnswerer answer(QMessageBox::Ok);
    EXPECT_FALSE(QtSounds::DefaultDeviceAvailable());
    EXPECT_FALSE(QtSounds::DefaultDeviceAvailable());
    EXPECT_TRUE(RunUntil([&] { return answer.seen().shown; }, 3000));
    Modules::SetFolder(QString());
    EXPECT_TRUE(answer.seen().text.startsWith("Sounds cannot be played")) << answer.seen().text.toStdString();
    // Once: the second sound asked nothing more.
    BoxAnswerer again(QMessageBox::Ok);
    RunUntil([] { return false; }, 100);
    EXPECT_FALSE(again.seen().shown);
}
