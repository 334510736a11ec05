/*
 * Checks the help pages stored as Qt resources and the window that shows them. The page tests read
 * raw HTML with Read and pull attribute values out with Matches. They check that each listed page
 * has a title, that relative links lead to existing pages and anchors, and that the pages can be
 * reached from the contents page. They also check that the German set mirrors the English links
 * and anchors. The window tests cover the history buttons, the choice of help language, the
 * fallback from a German page to an English one, the closing keys and FittedGeometry's placement.
 * ScopedLocale sets the default locale for tests that read a page's words and restores it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
#include <QKeySequence>

#include "gui/shell/HelpWindow.h"

namespace {

// Gives an empty string when the file can't be opened, so a missing page fails the later title or
// link checks instead of stopping the run.
QString Read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Collects capture group 1 of each match in the order the matches appear in the text, so every
// pattern passed in must have exactly the group it wants back.
QStringList Matches(const QString& text, const QString& pattern)
{
    QStringList out;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) out << it.next().captured(1);
    return out;
}

// Turns a link such as "rules.html" into the resource path ":/help/rules.html" that Pages() lists,
// so links and listed pages can be compared.
QString PagePath(const QString& file) { return QStringLiteral(":/help/") + file; }

// The help follows the language of the locale in force; a test that reads a
// page's words sets the locale it reads them in.
class ScopedLocale {
public:
    // before_ is default-constructed before this body runs, so it holds the default locale in
    // force until now, and the destructor puts that one back.
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(before_); }

private:
    QLocale before_;
};

TEST(HelpWindowTest, TheHelpHasItsPages)
{
    const QStringList pages = HelpWindow::Pages();
    EXPECT_TRUE(pages.contains(":/help/index.html"));
    for (const char* topic : {"playing.html", "betting.html", "bank.html", "rules.html", "options.html",
                              "strategy.html", "drills.html", "counting.html", "flashcards.html", "keyboard.html",
                              "simulation.html", "progress.html"})
        EXPECT_TRUE(pages.contains(PagePath(topic))) << topic;
    for (const QString& page : pages) {
        const QString html = Read(page);
        // A page with no <title> element, or one that could not be read at all, gives an empty
        // match list here.
        EXPECT_FALSE(Matches(html, "<title>([^<]+)</title>").isEmpty()) << page.toStdString();
    }
}

TEST(HelpWindowTest, EveryLinkFindsItsPageAndAnchor)
{
    int links = 0;
    for (const QString& page : HelpWindow::Pages()) {
        const QString html = Read(page);
        for (const QString& href : Matches(html, "href=\"([^\"]*)\"")) {
            ++links;
            const QString where = page + " -> " + href;
            // Any colon means a scheme such as http: or qrc:, so only relative links inside the
            // help pass; ASSERT ends the test at the first one that fails.
            ASSERT_FALSE(href.contains(':')) << "outside link " << where.toStdString();
            // For "rules.html#surrender" file is "rules.html" and anchor is "surrender"; for
            // "#top" file is empty, and the link points into the same page.
            const QString file = href.section('#', 0, 0);
            const QString anchor = href.section('#', 1);
            const QString target = file.isEmpty() ? page : PagePath(file);
            ASSERT_TRUE(QFile::exists(target)) << where.toStdString();
            if (!anchor.isEmpty()) {
                // An anchor counts when the target has either a name or an id attribute of that
                // value.
                const QStringList names = Matches(Read(target), "(?:name|id)=\"([^\"]+)\"");
                EXPECT_TRUE(names.contains(anchor)) << where.toStdString();
            }
        }
    }
    // A lower bound on the link count, so a pattern that silently matched nothing can't pass this
    // test.
    EXPECT_GT(links, 50);
}

TEST(HelpWindowTest, EveryPageCanBeReachedFromTheContents)
{
    // A breadth-first walk over the links, starting from the contents page, with reached marking
    // pages so each one is queued only once.
    QSet<QString> reached{":/help/index.html"};
    QStringList todo{":/help/index.html"};
    while (!todo.isEmpty()) {
        const QString page = todo.takeFirst();
        // The pattern stops at "#", so "rules.html#surrender" gives "rules.html"; a link that
        // starts with "#" has no character before it and adds nothing.
        for (const QString& href : Matches(Read(page), "href=\"([^\"#]+)")) {
            const QString target = PagePath(href);
            if (!reached.contains(target)) {
                reached.insert(target);
                todo << target;
            }
        }
    }
    for (const QString& page : HelpWindow::Pages()) EXPECT_TRUE(reached.contains(page)) << page.toStdString();
}

TEST(HelpWindowTest, ShowContentsOpensTheContentsPage)
{
    const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    HelpWindow help;
    // Starts on another page, so the check below shows that ShowContents navigates rather than
    // leaving the browser where it was.
    help.Browser()->setSource(QUrl("qrc:/help/rules.html"));
    help.ShowContents();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
    EXPECT_EQ(help.Browser()->source(), HelpWindow::ContentsUrl());
    EXPECT_EQ(help.Browser()->documentTitle(), "Contents");
    EXPECT_TRUE(help.Browser()->toPlainText().contains("Tavlora BlackJack Help"));
}

TEST(HelpWindowTest, BackForwardAndContentsButtons)
{
    HelpWindow help;
    help.ShowContents();
    QToolButton* contents = nullptr;
    QToolButton* back = nullptr;
    QToolButton* forward = nullptr;
    // Finds the buttons by their English captions, mnemonic ampersand included; a caption that
    // changes leaves the pointer null and the ASSERT below fails.
    for (QToolButton* b : help.findChildren<QToolButton*>()) {
        if (b->text() == "&Contents") contents = b;
        if (b->text() == "&Back") back = b;
        if (b->text() == "&Forward") forward = b;
    }
    ASSERT_TRUE(contents && back && forward);
    // Nothing has been visited before the contents page, so there is no history to go back to.
    EXPECT_FALSE(back->isEnabled());

    help.ShowTopic("rules.html#surrender");
    // fileName() leaves out the "#surrender" fragment, so only the page is compared.
    EXPECT_EQ(help.Browser()->source().fileName(), "rules.html");
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(help.Browser()->source(), HelpWindow::ContentsUrl());
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(help.Browser()->source().fileName(), "rules.html");
    contents->click();
    EXPECT_EQ(help.Browser()->source(), HelpWindow::ContentsUrl());
}

TEST(HelpWindowTest, TheHelpSaysWhatSplitBaseDoes)
{
    const QString rules = Read(":/help/rules.html");
    EXPECT_TRUE(rules.contains("only two cards of the same rank are a pair"));
    EXPECT_FALSE(rules.contains("pairs are always judged by card value"));
}

// The German pages: one for every English page, with the same links and
// anchors, so that a link into the help reads alike in either language.
TEST(HelpWindowTest, EveryPageHasItsGermanPageWithTheSameLinksAndAnchors)
{
    const QStringList german = HelpWindow::Pages("de");
    for (const QString& page : HelpWindow::Pages()) {
        // Takes the file name after the last "/", for example "rules.html" from
        // ":/help/rules.html".
        const QString name = page.section('/', -1);
        const QString local = ":/help/de/" + name;
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(german.contains(local));
        const QString en = Read(page), de = Read(local);
        // The lists must be equal in order as well as content, so the German page has to keep its
        // links in the English sequence.
        EXPECT_EQ(Matches(de, "href=\"([^\"]*)\""), Matches(en, "href=\"([^\"]*)\""));
        EXPECT_EQ(Matches(de, "(?:name|id)=\"([^\"]+)\""), Matches(en, "(?:name|id)=\"([^\"]+)\""));
        EXPECT_EQ(Matches(de, "<title>([^<]+)</title>").size(), 1);
        // Written in German: its own words, not the English page copied.
        EXPECT_NE(de, en);
        // One of these common German words must appear as a whole word, as a rough sign that the
        // page is written in German.
        EXPECT_TRUE(QRegularExpression("\\b(und|der|die|das|Sie)\\b").match(de).hasMatch());
    }
    // Together with the contains check above, equal sizes mean there is no German page left over
    // without an English one.
    EXPECT_EQ(german.size(), HelpWindow::Pages().size()) << "a German page without an English one";
}

TEST(HelpWindowTest, ItReadsThePagesOfTheFirstLanguageItIsWrittenIn)
{
    // The first language in the list that has help decides: German variants give "de", English
    // gives "" for the top-level pages, and French is passed over. So "fr-FR, de-DE, en" gives
    // "de", "en-GB, de-DE" gives "", and an empty list gives "".
    struct Case { QStringList ui; const char* expected; } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"de"}, "de"},
        {{"en-US"}, ""},
        {{"en-GB", "de-DE"}, ""},
        {{"fr-FR", "de-DE", "en"}, "de"},
        {{"fr-FR"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpWindow::HelpLanguage(c.ui), QString::fromLatin1(c.expected)) << c.ui.join(',').toStdString();
    // A page without a translation is read in English.
    EXPECT_EQ(HelpWindow::LocalPage(":/help/rules.html", "de"), ":/help/de/rules.html");
    EXPECT_EQ(HelpWindow::LocalPage(":/help/rules.html", ""), ":/help/rules.html");
    // Falls back to the English path when no German file of that name exists.
    EXPECT_EQ(HelpWindow::LocalPage(":/help/no-such-page.html", "de"), ":/help/no-such-page.html");
    // Stays with the English path for a language that has no help folder.
    EXPECT_EQ(HelpWindow::LocalPage(":/help/rules.html", "fr"), ":/help/rules.html");
}

// Under a German system the same addresses show the German pages, and the
// links, contents and history work as in English.
TEST(HelpWindowTest, UnderGermanTheWindowShowsTheGermanPages)
{
    {
        const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        HelpWindow help;
        EXPECT_EQ(help.Language(), "de");
        help.ShowContents();
        EXPECT_EQ(help.Browser()->source(), HelpWindow::ContentsUrl());
        EXPECT_EQ(help.Browser()->documentTitle(), "Inhalt");
        EXPECT_TRUE(help.Browser()->toPlainText().contains("Hilfe zu Tavlora BlackJack"));
        help.ShowTopic("rules.html#surrender");
        EXPECT_EQ(help.Browser()->source().fileName(), "rules.html");
        EXPECT_EQ(help.Browser()->documentTitle(), "Hausregeln");
        // Goes back through the browser's own history, which has to show the German contents page
        // again and not the English one.
        help.Browser()->backward();
        EXPECT_EQ(help.Browser()->documentTitle(), "Inhalt");
    }
    {
        const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        HelpWindow help;
        EXPECT_EQ(help.Language(), "");
        help.ShowContents();
        EXPECT_EQ(help.Browser()->documentTitle(), "Contents");
    }
}

} // namespace

TEST(HelpWindowTest, EscapeAndCtrlWCloseIt)
{
    HelpWindow w;
    // Shows the window again for each key combination, because the previous one is expected to
    // have closed it.
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        w.ShowContents();
        // Waits until the window is exposed and active, so the key click below reaches a live
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTest::qWait(10);
        // Sends the key to the browser, so closing has to work while the page has focus.
        QTest::keyClick(w.Browser(), keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(w.isVisible()) << QKeySequence(keys).toString().toStdString();
    }
}

TEST(HelpWindowTest, ItFitsOnTheScreen)
{
    // The frame adds 4 pixels at the left, right and bottom and 30 for the title bar.
    const QMargins frame(4, 30, 4, 4);
    struct Case { const char* name; QRect available; QRect at; QRect expected; } cases[] = {
        // 1280 x 1024 with a 40-pixel panel below: the preferred size, where it stood.
        {"room enough", QRect(0, 0, 1280, 984), QRect(100, 100, 760, 600), QRect(100, 100, 760, 600)},
        // Standing too low: moved up so its bottom border is on the screen.
        {"moved up", QRect(0, 0, 1280, 984), QRect(100, 500, 760, 600), QRect(100, 380, 760, 600)},
        // 1024 x 768 less a panel: shorter, whole, title bar on screen.
        {"small screen", QRect(0, 0, 1024, 740), QRect(500, 300, 760, 600), QRect(260, 136, 760, 600)},
        {"tiny screen", QRect(0, 0, 640, 480), QRect(0, 0, 760, 600), QRect(4, 30, 632, 446)},
        // A second screen to the right.
        {"second screen", QRect(1280, 0, 1024, 1024), QRect(0, 0, 760, 600), QRect(1284, 30, 760, 600)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For "small screen" the framed width of 768 fits into 1024, but 500 + 760 + 4 runs past
        // it, so x becomes 1024 - 4 - 760 = 260; likewise y becomes 740 - 4 - 600 = 136. For "tiny
        // screen" the size shrinks to 640 - 8 by 480 - 34.
        const QRect r = HelpWindow::FittedGeometry(c.available, frame, c.at);
        EXPECT_EQ(r, c.expected);
        // The result, frame included, must lie inside the available area; QRect's inclusive bottom
        // edge is why 380 + 600 + 4 = 984 still fits inside a height of 984.
        EXPECT_TRUE(c.available.contains(r.marginsAdded(frame)));
    }
}
