// SPDX-License-Identifier: GPL-3.0-or-later
// No visible text escapes translation: every window of the program is opened
// under German and under English (in a child process of its own), the texts
// a player reads are collected, and each German text that is word for word
// the English one and holds an English word is listed with its window.
//
// Run under LANG=de_DE.UTF-8 LANGUAGE=de (ctest does); without a German
// system it asks for German itself.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QFileInfo>
#include <algorithm>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

#include "core/history/HistoryStore.h"
#include "core/shared/RandomSource.h"
#include "core/shell/theGameStartup.h"
#include "core/table/GameState.h"
#include "core/table/NullPorts.h"
#include "core/table/SettingsLoad.h"
#include "core/training/CountingSystem.h"
#include "core/training/DrillCheck.h"
#include "core/training/StrategyFiles.h"
#include "core/training/sim/BetSpread.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/chips/frmBank.h"
#include "gui/chips/frmGambler.h"
#include "gui/settings/frmGameOptions.h"
#include "gui/settings/frmHouseRules.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/Translations.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmMain.h"
#include "gui/shell/frmSplash.h"
#include "gui/training/IndexPlaysKeeper.h"
#include "gui/training/frmBasicStrategy.h"
#include "gui/training/frmCountingSystems.h"
#include "gui/training/frmDrills.h"
#include "gui/training/frmFlashCards.h"
#include "gui/training/frmIndexPlays.h"
#include "gui/training/frmProgress.h"
#include "gui/training/frmSimulation.h"

namespace {

// Runs a nested event loop for ms milliseconds so timers, painting and queued work get done; it
// returns only after the single-shot timer quits the loop.
void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString Ready(const QString& folder, const QString& file)
{
    // Builds the path of a ready file shipped in folder under the test executable's directory;
    // with an empty file name, it gives the folder itself.
    return QDir(QCoreApplication::applicationDirPath()).filePath(folder + QLatin1Char('/') + file);
}

// Name of a ready strategy file, which Scene writes into its settings as the strategy in use.
const char* const kStrategy = "4-8 decks, dealer stands on soft 17, double after split, late surrender.TVR";

// ---- Collecting the texts a player reads -------------------------------------------

// A caption as read: mnemonics gone, rich text as plain text, trimmed.
QString Readable(QString text)
{
    // Rich text is turned into plain text through a QTextDocument, so markup tags never count as
    // words.
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    // Removes each & that is not followed by another &. In "Fish && &Chips" the first & stays and
    // the next two go, giving "Fish & Chips".
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    text.remove(mnemonic);
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    // simplified also trims the ends and folds runs of whitespace and line breaks into single
    // spaces.
    return text.simplified();
}

// Keeps the readable texts in the order first seen, with no empty texts and no duplicates.
struct Texts {
    QStringList all;
    void Add(const QString& text)
    {
        const QString t = Readable(text);
        if (!t.isEmpty() && !all.contains(t)) all << t;
    }
};

void CollectActions(const QList<QAction*>& actions, Texts& out)
{
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        out.Add(a->text());
        // A tip that only repeats the caption, either raw or as read, is not added again.
        if (a->toolTip() != a->text() && a->toolTip() != Readable(a->text())) out.Add(a->toolTip());
        // Submenus are collected with their titles, recursively.
        if (a->menu() != nullptr) {
            out.Add(a->menu()->title());
            CollectActions(a->menu()->actions(), out);
        }
    }
}

void CollectChart(QChart* chart, Texts& out)
{
    // A chart view without a chart is skipped.
    if (chart == nullptr) return;
    out.Add(chart->title());
    for (QAbstractAxis* axis : chart->axes()) out.Add(axis->titleText());
    for (QAbstractSeries* s : chart->series()) out.Add(s->name());
}

// Everything a player can read in a window as it stands: its title, the
// captions of its widgets, menus, tabs, list choices, table headers and tips.
void CollectWindow(QWidget* root, Texts& out)
{
    out.Add(root->windowTitle());
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        // Widgets hidden within the window are skipped, so only what a player can see counts.
        if (w != root && !w->isVisibleTo(root)) continue;
        if (w != root && w->isWindow()) continue;  // a window of its own is collected as such
        out.Add(w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) out.Add(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out.Add(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) out.Add(g->title());
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) {
                out.Add(t->tabText(i));
                out.Add(t->tabToolTip(i));
            }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) out.Add(c->itemText(i));
            if (c->lineEdit() != nullptr) out.Add(c->lineEdit()->placeholderText());
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) out.Add(e->placeholderText());
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
            out.Add(s->prefix());
            out.Add(s->suffix());
            out.Add(s->specialValueText());
        }
        // Both the header captions and their tips are read from the view's model, in the header's
        // own orientation.
        if (auto* h = qobject_cast<QHeaderView*>(w); h != nullptr && h->model() != nullptr)
            for (int i = 0; i < h->count(); ++i) {
                out.Add(h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString());
                out.Add(h->model()->headerData(i, h->orientation(), Qt::ToolTipRole).toString());
            }
        if (auto* m = qobject_cast<QMenuBar*>(w)) CollectActions(m->actions(), out);
        if (auto* v = qobject_cast<QChartView*>(w)) CollectChart(v->chart(), out);
        // Actions added to any other widget are collected too when they have a text or a tip; menu
        // bars were handled above, and menus are left out.
        if (qobject_cast<QMenuBar*>(w) == nullptr && qobject_cast<QMenu*>(w) == nullptr)
            for (QAction* a : w->actions())
                if (!a->text().isEmpty() || !a->toolTip().isEmpty()) CollectActions({a}, out);
    }
}

// Shows a window, lets its painting and timers run, collects its texts.
QStringList Shown(QWidget& w)
{
    w.show();
    // 40 ms lets the first paint and short timers fill the window before it is read.
    RunFor(40);
    Texts out;
    CollectWindow(&w, out);
    return out.all;
}

// ---- The windows -------------------------------------------------------------------

void Write(const QTemporaryDir& folder, const char* name, const char* text)
{
    // The text is written byte for byte in binary mode, with no line-end conversion.
    std::ofstream(folder.filePath(QString::fromLatin1(name)).toStdString(), std::ios::binary) << text;
}

// Answers yes to every question and drops every message, so no modal dialog can stop a collection
// run.
class QuietDialogs final : public Dialogs {
public:
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
    void Inform(const std::string&, const std::string&) override {}
    void Critical(const std::string&, const std::string&) override {}
};

// A table on a folder of its own with a gambler whose name is no word, and
// Hi-Lo and the ready strategy in use.
struct Scene {
    // Each scene's files live in a fresh temporary folder.
    QTemporaryDir folder;
    GameState g;
    QtCardLibrary cards;
    QuietDialogs dialogs;
    NullAssistant agent;
    NullPauses pauses;
    // Declared last, so it is destroyed first, before the state, cards and ports it was given.
    std::unique_ptr<frmMain> w;
    Scene()
    {
        // The app folder is the temporary folder, so TVL.DAT and the gambler file written below
        // are what the load step reads.
        g.Files.AppFolder = folder.path().toStdString();
        g.ports.Cards = &cards;
        g.ports.Agent = &agent;
        g.ports.Dialog = &dialogs;
        g.ports.Pause = &pauses;
        // Hi-Lo and the ready strategy in use, and a gambler at the table.
        const std::string ini =
            "[Options]\nNumDecks=6\nDealSpeed=Fast\nTableMin=10\nTableMax=1000\nDeckBack=3\n"
            "TrainingMode=1\nBasicStrategy=" + Ready(QStringLiteral("strategies"), QString::fromLatin1(kStrategy)).toStdString() +
            "\nCountingMode=1\nCountingSystem=" + Ready(QStringLiteral("counting"), QStringLiteral("Hi-Lo.TVK")).toStdString() +
            "\n[House Rules]\nSplitBase=2\nNumSplits=3\nDoubleDown=1\nDealerPeeks=1\nSurrender=2\n"
            "DoubleDownAfterSplit=1\nHitSoft17=1\nDrawToSplitAce=0\n"
            "[Gamblers]\nJo Xu=Jo Xu\n[CurrentGambler]\nCurrentGambler=Jo Xu\n";
        // Jo Xu is made of two-letter words only, and the word pattern needs three letters or
        // more, so the gambler's name can never be judged English.
        Write(folder, "TVL.DAT", ini.c_str());
        Write(folder, "Jo Xu.GAM",
              "[Gambler]\nName=Jo Xu\nCurrentBalance=1262.5\nCurrentStake=200\nBalanceHigh=1480\nBalanceLow=790\n"
              "Hands=214\nWins=98\nLosses=101\nPushes=15\nBlackJacks=11\nSurrenders=4\n");
        w = std::make_unique<frmMain>(g, cards);
        // Started as the program starts: settings read, cards ready, the status set.
        LoadStepHooks hooks;
        // The assistant load step is replaced by one that just reports success.
        hooks.LoadAssistant = [] { return true; };
        RunLoadStep(g, w->Table(), hooks);
    }
};

QStringList MainTable()
{
    Scene s;
    // The first pass reads the table at rest.
    QStringList texts = Shown(*s.w);
    // A round in play: the actions and the totals show.
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 25);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.w->Table().NewHand();
    for (const QString& t : Shown(*s.w))
        if (!texts.contains(t)) texts << t;
    return texts;
}

QStringList GameOptions()
{
    Scene s;
    frmGameOptions d(s.g, s.cards, s.w.get());
    return Shown(d);
}

QStringList HouseRulesWindow()
{
    Scene s;
    s.g.Round.HandInPlay = true;  // the note under the buttons shows
    frmHouseRules d(s.g, s.w.get());
    // Waits for the window's pending background work, taking events for at most 50 ms at a time,
    // then takes whatever events that work posted when it finished.
    while (d.EdgePending() || d.WorthsPending())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    return Shown(d);
}

QStringList Bank()
{
    Scene s;
    frmBank d(s.g, s.w->Table(), s.w.get());
    // Selecting the first name fills in that gambler's details before reading.
    d.lstNames->setCurrentRow(0);
    return Shown(d);
}

QStringList Gambler()
{
    Scene s;
    frmGambler d(s.g, 2, {}, {}, {}, s.w.get());
    return Shown(d);
}

QStringList StrategyEditor()
{
    Scene s;
    frmBasicStrategy w(s.g);
    QStringList texts;
    // Each of the three tables is shown in turn, and only its new texts are added.
    for (StrategyTable view : {StrategyTable::Hard, StrategyTable::Soft, StrategyTable::Pair}) {
        w.ShowView(view);
        for (const QString& t : Shown(w))
            if (!texts.contains(t)) texts << t;
    }
    return texts;
}

QStringList CountingSystems()
{
    Scene s;
    frmCountingSystems d(s.g);
    return Shown(d);
}

frmDrills::Checker Check(GameState& g)
{
    // The checker captures g by reference, so it must not outlive the scene. DrillCheckPlay fills
    // v.Expected and returns whether the action was right.
    return [&g](const std::array<cCard, 3>& c, PlayerAction action) {
        frmDrills::Verdict v;
        v.Right = DrillCheckPlay(g, c, action, v.Expected);
        return v;
    };
}

QStringList Drills()
{
    Scene s;
    ClockRandom rng;
    frmDrills w(s.cards, s.g.Training.BasicStrategy, Check(s.g), rng, nullptr);
    QStringList texts = Shown(w);
    // A dealt question and three answers bring out the feedback texts.
    w.Deal();
    for (char a : {'S', 'H', 'D'}) w.Answer(a);
    for (const QString& t : Shown(w))
        if (!texts.contains(t)) texts << t;
    return texts;
}

QStringList FlashCards()
{
    Scene s;
    FlashScore score;
    frmFlashCards flash(s.g, s.cards, score);
    QStringList texts = Shown(flash);
    // Sets the flip count to 4, flips five times and asks to show the count, so the counting texts
    // appear.
    flash.Session().SetFlipCount(4);
    for (int i = 0; i < 5; ++i) flash.Flip();
    flash.cmdShowCount->click();
    for (const QString& t : Shown(flash))
        if (!texts.contains(t)) texts << t;
    return texts;
}

QStringList IndexPlays()
{
    Scene s;
    IndexPlaysKeeper keeper(s.g);
    frmIndexPlays w(s.g, keeper);
    return Shown(w);
}

// A few days of rounds, mistakes, drill answers and count checks, so that
// every chart has something to draw.
void WriteHistory(const std::string& folder)
{
    // Three days of 30 rounds. Each round with r % 3 == 0 loses 10 (ten a day) and the other
    // twenty win 10, so the balance climbs 100 a day, from 1000 to 1300.
    std::int64_t seconds = 1709596800;
    std::int32_t day = 19787;
    HistoryStore store(folder, {.Clock = [&] {
        seconds += 40;
        return HistoryTime{seconds, day};
    }});
    store.SetPlayer(HistoryPlayer::Gambler("Jo Xu"));
    HouseRules rules;
    rules.NumDecks = 6;
    double balance = 1000;
    // day advances in the loop header, so each pass writes a new day.
    for (int d = 0; d < 3; ++d, ++day) {
        std::vector<RoundRecord> batch;
        for (int r = 0; r < 30; ++r) {
            RoundRecord round;
            round.Rules = rules;
            round.Bet = Currency::FromUnits(10);
            round.DealerCards = {10, 7};
            const double net = r % 3 == 0 ? -10 : 10;
            HistoryHand hand;
            hand.Cards = {10, 8};
            hand.Actions = "S";
            hand.Result = net > 0 ? HandResult::Win : HandResult::Loss;
            hand.Net = Currency::FromUnits(static_cast<std::int64_t>(net));
            round.Hands = {hand};
            round.Net = hand.Net;
            balance += net;
            round.Balance = Currency::FromUnits(static_cast<std::int64_t>(balance));
            // Rounds r = 0, 7, 14, 21 and 28 carry a mistake, five a day.
            if (r % 7 == 0) round.Mistakes = {{0, "H16v10", 'S', "H", Currency::FromUnits(1)}};
            batch.push_back(std::move(round));
        }
        // Each day's rounds are settled in one batch.
        store.RoundsSettled(batch);
        for (int a = 0; a < 10; ++a)
            store.DrillAnswered({"Random", "H16v10", 10, 6, 10, a % 2 ? 'H' : 'S', "H", a % 2 == 1, 3000});
        for (int c = 0; c < 4; ++c) store.CountChecked({26, 4, 4, std::nullopt, std::nullopt, true, 20000});
    }
}

QStringList Progress()
{
    QTemporaryDir folder;
    WriteHistory(folder.path().toStdString());
    frmProgress w(folder.path().toStdString(), HistoryPlayer::Gambler("Jo Xu"));
    w.show();
    {
        QEventLoop loop;
        QObject::connect(&w, &frmProgress::allShown, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        // The loop is entered only while the window is busy. If loading finished before the
        // connect, allShown has already fired, and the loop would sit until the 30-second timer.
        if (w.Busy()) loop.exec();
    }
    QStringList texts;
    // Each tab is shown in turn, since CollectWindow skips widgets on hidden tabs.
    for (int tab = 0; tab < w.tabCharts->count(); ++tab) {
        w.tabCharts->setCurrentIndex(tab);
        for (const QString& t : Shown(w))
            if (!texts.contains(t)) texts << t;
    }
    return texts;
}

QStringList Simulation()
{
    sim::SimTable t;
    t.Rules.NumDecks = 6;
    t.Rules.ShuffleAt = 78;
    t.PlayerFolder = QDir::tempPath().toStdString();
    // The ready folder is the executable's folder, the same one Ready looks in.
    t.ReadyFolder = QCoreApplication::applicationDirPath().toStdString();
    t.CountingFile = Ready(QStringLiteral("counting"), QStringLiteral("Hi-Lo.TVK")).toStdString();
    frmSimulation w(t);
    QStringList texts;
    auto* tabs = w.findChild<QTabWidget*>();
    // Without a tab widget, the window is read once.
    for (int tab = 0; tab < (tabs != nullptr ? tabs->count() : 1); ++tab) {
        if (tabs != nullptr) tabs->setCurrentIndex(tab);
        for (const QString& x : Shown(w))
            if (!texts.contains(x)) texts << x;
    }
    return texts;
}

QStringList Splash()
{
    frmSplash splash;
    return Shown(splash);
}

QStringList About()
{
    frmAbout about(nullptr);
    return Shown(about);
}

QStringList Help()
{
    HelpWindow help;
    // The contents page is shown before the window is read.
    help.ShowContents();
    return Shown(help);
}

struct Window {
    const char* name;
    std::function<QStringList()> texts;
};

const std::vector<Window>& Windows()
{
    // The names are the keys that pair each window's German texts with its English ones across the
    // two processes.
    static const std::vector<Window> windows{
        {"Main table", MainTable},
        {"Game Options", GameOptions},
        {"House Rules", HouseRulesWindow},
        {"Bank", Bank},
        {"Gambler", Gambler},
        {"Strategy editor", StrategyEditor},
        {"Counting Systems", CountingSystems},
        {"Strategy Drills", Drills},
        {"Flash Cards", FlashCards},
        {"Index Plays", IndexPlays},
        {"My Progress", Progress},
        {"Simulation", Simulation},
        {"Splash", Splash},
        {"About", About},
        {"Help", Help},
    };
    return windows;
}

// ---- Judging -----------------------------------------------------------------------

// Words written alike in German and English, and names that stay as they are.
bool SharedWord(const QString& word)
{
    // Compared in lower case, so "Bank" and "BANK" both match.
    static const QSet<QString> shared{
        // German words spelled as the English ones.
        QStringLiteral("bank"), QStringLiteral("hand"), QStringLiteral("name"), QStringLiteral("training"),
        QStringLiteral("simulation"), QStringLiteral("index"), QStringLiteral("start"), QStringLiteral("stop"),
        QStringLiteral("status"), QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("minimum"),
        QStringLiteral("maximum"), QStringLiteral("normal"), QStringLiteral("deck"), QStringLiteral("decks"),
        QStringLiteral("system"), QStringLiteral("info"), QStringLiteral("limit"), QStringLiteral("limits"),
        QStringLiteral("blackjack"), QStringLiteral("details"), QStringLiteral("modus"), QStringLiteral("optimal"),
        QStringLiteral("option"), QStringLiteral("code"), QStringLiteral("threads"), QStringLiteral("score"),
        QStringLiteral("pause"),
        QStringLiteral("even"), QStringLiteral("money"),  // "Even Money (1:1)" is the German term too
        // Names, file kinds and keys.
        QStringLiteral("version"), QStringLiteral("tavlora"), QStringLiteral("csv"), QStringLiteral("sqlite"), QStringLiteral("ctrl"),
        QStringLiteral("alt"), QStringLiteral("esc"), QStringLiteral("enter"), QStringLiteral("shift"),
        QStringLiteral("space"),
        QStringLiteral("gnu"), QStringLiteral("gpl"), QStringLiteral("gplv"), QStringLiteral("eur"), QStringLiteral("usd"),
    };
    return shared.contains(word.toLower());
}

// The ready files (strategies, counting systems, bet spreads), with and
// without their endings: data, shown as they are.
QStringList ReadyNames()
{
    QStringList names;
    for (const char* folder : {"strategies", "counting", "spreads"})
        for (const QFileInfo& f : QDir(Ready(QString::fromLatin1(folder), {})).entryInfoList(QDir::Files))
            names << f.fileName() << f.completeBaseName();
    // Longest names first, so a long name is removed whole before a shorter name inside it can cut
    // it apart.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return names;
}

// The English words of a text, after the names, file names and addresses in it.
QStringList EnglishWords(QString text)
{
    // Built once, on first use.
    static const QStringList ready = ReadyNames();
    // A ready file's name cut short in its middle to fit ("4-8 decks, deale…te surrender.TVR").
    static const QRegularExpression elided(QStringLiteral("^(.*)\u2026(.*)$"));
    // An elided text whose head and tail match a ready name is replaced by that name, so it is
    // removed whole below. The first match wins, which is the longest name.
    if (const auto m = elided.match(text); m.hasMatch())
        for (const QString& name : ready)
            if (name.startsWith(m.captured(1)) && name.endsWith(m.captured(2))) {
                text = name;
                break;
            }
    // Ready names are removed wherever they appear in the text, ignoring case.
    for (const QString& name : ready) text.remove(name, Qt::CaseInsensitive);
    static const QRegularExpression files(QStringLiteral("\\S+\\.(TVR|TVK|TVB|DAT|GAM|db|csv|html)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression urls(QStringLiteral("\\b(https?://|www\\.)\\S+|\\S+@\\S+"));
    // A path (a file's folder shown in a tip): "/home/jo/strategies/", "C:\\Games\\".
    static const QRegularExpression paths(QStringLiteral("(?<!\\S)(~|[A-Za-z]:)?[/\\\\]\\S*"));
    text.remove(files);
    text.remove(urls);
    // A path must start at the beginning of the text or after whitespace, so in "Double/Hit" the
    // slash after a letter is left alone and both words count.
    text.remove(paths);
    // The program's name is removed as a whole, so "About Tavlora BlackJack" still leaves "About".
    text.remove(QStringLiteral("Tavlora BlackJack"));
    // A word is three or more ASCII letters with no letter on either side. Numbers, two-letter
    // words and letters next to an umlaut don't match, so "für" yields nothing.
    static const QRegularExpression word(QStringLiteral("(?<![\\p{L}])[A-Za-z]{3,}(?![\\p{L}])"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured(0);
        if (!SharedWord(w)) words << w;
    }
    return words;
}

// A German text escaped translation when the same window shows it word for
// word under English and it holds an English word.
bool Escaped(const QString& german, const QSet<QString>& english)
{
    // Both must hold: the text is unchanged from English, and at least one English word is left
    // once names, files, paths and shared words are taken out.
    return english.contains(german) && !EnglishWords(german).isEmpty();
}

using WindowTexts = QMap<QString, QStringList>;

WindowTexts CollectAll()
{
    WindowTexts all;
    // Each window's collector builds and tears down its own scene.
    for (const Window& w : Windows()) all[QString::fromLatin1(w.name)] = w.texts();
    return all;
}

// Texts cross the process boundary one to a line: window, tab, text.
QByteArray Serialize(const WindowTexts& all)
{
    QByteArray out;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        for (QString t : it.value())
            out += (it.key() + QLatin1Char('\t') + t.replace(QLatin1Char('\n'), QLatin1Char(' '))).toUtf8() + '\n';
    return out;
}

WindowTexts Deserialize(const QByteArray& data)
{
    WindowTexts all;
    for (const QByteArray& line : data.split('\n')) {
        const QString l = QString::fromUtf8(line);
        const qsizetype tab = l.indexOf(QLatin1Char('\t'));
        // The first tab splits the window from the text; the empty piece after the last newline
        // has no tab and is dropped.
        if (tab > 0) all[l.left(tab)] << l.mid(tab + 1);
    }
    return all;
}

// The same windows in English, from a copy of this program started under English.
WindowTexts EnglishTexts(QString* problem)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Every locale variable is cleared before English is set, so none of the parent's German
    // settings carries into the child.
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"}) env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    // The child is this same test program; --collect makes main print the texts instead of running
    // the tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--collect")});
    // Waits four minutes at most. A hang, a crash or a nonzero exit becomes a problem text holding
    // the last 2000 bytes of the child's error output.
    if (!child.waitForFinished(240000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        *problem = QStringLiteral("the English copy failed: ") + QString::fromUtf8(child.readAllStandardError().right(2000));
        return {};
    }
    return Deserialize(child.readAllStandardOutput());
}

QString Shortened(const QString& text)
{
    // Keeps texts to at most 90 characters: a longer text keeps its first 87 and gets three dots.
    return text.size() <= 90 ? text : text.left(87) + QStringLiteral("...");
}

TEST(TranslationEscape, NoVisibleTextStaysEnglishUnderGerman)
{
    // Checks that main installed German; under any other language, every text would match its
    // English form.
    ASSERT_EQ(QLocale().language(), QLocale::German);
    QString problem;
    const WindowTexts english = EnglishTexts(&problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const WindowTexts german = CollectAll();
    QStringList escaped;
    for (const Window& w : Windows()) {
        const QString name = QString::fromLatin1(w.name);
        // Each window is opened in both languages and shows something.
        EXPECT_FALSE(english.value(name).isEmpty()) << w.name << " shows no text under English";
        EXPECT_FALSE(german.value(name).isEmpty()) << w.name << " shows no text under German";
        // The English set is per window, so a text counts as escaped only when that same window
        // shows it under English.
        const QSet<QString> inEnglish(english.value(name).cbegin(), english.value(name).cend());
        for (const QString& text : german.value(name)) {
            if (Escaped(text, inEnglish)) escaped << QStringLiteral("[%1] \"%2\"").arg(name, Shortened(text));
        }
    }
    EXPECT_TRUE(escaped.isEmpty()) << escaped.size() << " texts are still in English under German:\n"
                                   << escaped.join(QLatin1Char('\n')).toStdString();
}

TEST(TranslationEscape, EveryHelpPageIsReadInGerman)
{
    // The help language picked from the locale's UI languages must be German for this check to
    // mean anything.
    const QString language = HelpWindow::HelpLanguage(QLocale().uiLanguages());
    ASSERT_EQ(language, "de");
    QStringList english;
    for (const QString& page : HelpWindow::Pages())
        if (HelpWindow::LocalPage(page, language) == page) english << page.section(QLatin1Char('/'), -1);
    EXPECT_TRUE(english.isEmpty()) << "help pages without a German page: " << english.join(QStringLiteral(", ")).toStdString();

    // No paragraph, list item or table cell of a German page is left as the
    // English page has it (file contents in <pre> are the files' own words).
    auto blocks = [](const QString& path) {
        QFile f(path);
        QStringList out;
        // A page that can't be opened yields no blocks, so nothing from it can be flagged.
        if (!f.open(QIODevice::ReadOnly)) return out;
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(f.readAll()));
        static const QRegularExpression year(QStringLiteral("\\(\\d{4}\\)"));
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (b.blockFormat().nonBreakableLines()) continue;
            // A cited work (a title in italics and its year) keeps its own words.
            bool titled = false;
            for (auto f = b.begin(); !f.atEnd(); ++f)
                titled |= f.fragment().charFormat().fontItalic();
            // An italic fragment together with a four-digit year in parentheses marks a citation,
            // and that block is skipped.
            if (titled && year.match(b.text()).hasMatch()) continue;
            out << b.text().simplified();
        }
        return out;
    };
    QStringList escaped;
    for (const QString& page : HelpWindow::Pages()) {
        const QStringList en = blocks(page);
        const QSet<QString> inEnglish(en.cbegin(), en.cend());
        for (const QString& text : blocks(HelpWindow::LocalPage(page, language)))
            if (Escaped(text, inEnglish))
                escaped << QStringLiteral("[help %1] \"%2\"").arg(page.section(QLatin1Char('/'), -1), Shortened(text));
    }
    // A block repeated on the same page is listed only once.
    escaped.removeDuplicates();
    EXPECT_TRUE(escaped.isEmpty()) << escaped.size() << " texts of the German help are still in English:\n"
                                   << escaped.join(QLatin1Char('\n')).toStdString();
}

// The judge itself: what counts as a text left in English.
TEST(TranslationEscape, TheJudgeTellsEnglishFromNamesNumbersAndSharedWords)
{
    // Each case is judged against an English set holding only itself, so only the word rules
    // decide the result.
    struct Case { const char* text; bool escaped; } cases[] = {
        {"Deal", true},
        {"House Rules", true},
        {"Balance: 52,50", true},
        {"Running -1 · True -1", true},
        {"Tavlora BlackJack", false},
        {"About Tavlora BlackJack", true},
        {"Blackjack", false},
        {"Hi-Lo", false},
        {"Zen Count", false},
        {"Hi-Lo.TVK", false},
        {"4-8 decks, dealer stands on soft 17, double after split, late surrender", false},
        {"4-8 decks, deale\u2026te surrender.TVR", false},
        {"4-8 decks, deale\u2026te surrender and more", true},
        {"Name: Hi-Lo.TVK", false},
        {"/home/jo/build/bin/counting/Hi-Lo.TVK", false},
        {"/home/jo/build/bin/strategies/4-8 decks, dealer stands on soft 17, double after split, late surrender.TVR", false},
        {"Double/Hit", true},
        {"1.262,50 €", false},
        {"66,67 %", false},
        {"F1", false},
        {"Ctrl+Q", false},
        {"H", false},
        {"Bank", false},
        {"Training", false},
        {"Version 1.0.0", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(Escaped(text, {text}), c.escaped) << c.text;
    }
    // Translated: the German text is not the English one.
    EXPECT_FALSE(Escaped(QStringLiteral("Hausregeln"), {QStringLiteral("House Rules")}));
    EXPECT_FALSE(Escaped(QStringLiteral("Strategie-Übungen"), {QStringLiteral("Strategy Drills")}));
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless the caller set one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The child run installs translations for its own locale (English, as set by EnglishTexts),
    // writes the texts to stdout and runs no tests.
    if (app.arguments().contains(QStringLiteral("--collect"))) {
        InstallTranslations(app);
        const QByteArray out = Serialize(CollectAll());
        std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
        return 0;
    }
    // The system's language when it is German, as under ctest; else German asked for.
    const QLocale system = QLocale::system();
    // Uses the system locale when it is German and forces German otherwise, so the parent always
    // collects the German side.
    InstallTranslations(app, system.language() == QLocale::German ? system : QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
