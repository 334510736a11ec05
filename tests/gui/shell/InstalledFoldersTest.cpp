/*
 * Plays one round in a copy laid out like an install, with the program folder under a prefix
 * beside its shared data, and checks where the files end up. The test seeds the prefix with one
 * data file and picks folders with ChooseAppFolders. It then writes a settings file and a gambler
 * file into the user folder and loads them into a fake table. Finally it drives the main window
 * with mouse clicks through a bet, a deal and a stand. The gambler file must record the hand, and
 * the prefix must still hold only the seeded file.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/shell/AppFolders.h"
#include "gui/cards/CardSurface.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/frmMain.h"
#include "gui/table/ChipAreaWidget.h"
#include "gui/table/ActionControls.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

// An installed copy (the program in <prefix>/bin beside <prefix>/share/tavlora)
// plays a round for a gambler: the gambler's file changes in the user's data
// folder, and nothing is written into the prefix.
TEST(InstalledFolders, ARoundPlayedByAnInstalledCopyWritesOnlyInTheUsersFolder)
{
    TempFolder dir;
    const fs::path prefix = dir.Path() / "usr";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "tavlora" / "strategies");
    // The one regular file placed in the prefix; the final check expects it to be the only file
    // found there.
    std::ofstream(prefix / "share" / "tavlora" / "cardshuf.wav") << "RIFF";
    const fs::path user = dir.Path() / "home" / ".local" / "share" / "Tavlora BlackJack";

    const AppFolders folders = ChooseAppFolders((prefix / "bin").string(), user.string(), {});
    ASSERT_TRUE(folders.Problem.empty()) << folders.Problem;
    ASSERT_EQ(folders.Player, user.string());
    // Names the current gambler, so that LoadSettings opens the gambler file written next.
    std::ofstream(user / "TVL.DAT") << "[CurrentGambler]\nCurrentGambler=Tester\n";
    std::ofstream(user / "Tester.GAM") << "[Gambler]\nCurrentBalance=1000\nCurrentStake=500\nHands=0\n";

    FakeTable fakes;
    GameState& g = fakes.game;
    g.Files.AppFolder = folders.Player;
    g.Files.ReadyFolder = folders.Ready;
    QtCardLibrary cards;
    g.ports.Cards = &cards;
    BindSettings(g);
    LoadSettings(g);
    ASSERT_TRUE(g.Files.GamblerIni.has_value());
    g.Options.DealSpeed = "Fast";
    g.ApplyDealSpeed();
    g.AgentLoaded = true;
    frmMain w(g, cards);
    cards.InitializeDeck(w.Table().Felt());
    w.show();

    w.MenuItem("mnuNewGame")->trigger();
    ASSERT_TRUE(g.OnTable.Deck) << w.Label(TableLabel::CurrentStatus)->text().toStdString() << " "
                        << (fakes.dialogs.informed.empty() ? "" : fakes.dialogs.informed.back());
    const cTable::Stack& fives = w.Table().StackAt(3);
    // Clicks 10 pixels inside the base of the stack at index 3 to pick up a chip for the bet.
    QTest::mouseClick(w.ChipArea(), Qt::LeftButton, {}, QPoint(fives.baseX + 10, fives.baseY + 10));
    QTest::mouseClick(w.Felt(), Qt::LeftButton, {}, QPoint(230, 230));  // the betting box
    // The shoe is stacked after the bet and before the deal click, so the cards that get dealt are
    // known and the stand wins.
    StackShoe(*g.OnTable.Deck, {"10", "Queen", "9", "8"});
    QTest::mouseClick(w.Felt(), Qt::LeftButton, {}, QPoint(400, 250));  // deals
    QTest::mouseClick(w.ActionLabel(2), Qt::LeftButton);  // Stand: the player wins
    EXPECT_EQ(w.Label(TableLabel::Wins)->text(), "W 1 \u00B7 L 0 \u00B7 P 0");

    // The hand count saved in the gambler file goes from 0 to 1, which shows the round was written
    // to the user's folder.
    EXPECT_EQ(g.Files.GamblerIni->GetSetting("Gambler", "Hands"), "1");
    EXPECT_EQ(g.Files.GamblerIni->Path(), (user / "Tester.GAM").string());
    std::vector<std::string> inPrefix;
    // Walks the whole prefix tree, so a file written in any folder below it would show up in the
    // list.
    for (const auto& e : fs::recursive_directory_iterator(prefix))
        if (e.is_regular_file()) inPrefix.push_back(e.path().filename().string());
    EXPECT_EQ(inPrefix, std::vector<std::string>{"cardshuf.wav"});
}
