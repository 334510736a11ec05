#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/common/TextBoxes.h"

namespace {

void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Types each character as the keyboard would deliver it.
void Type(QLineEdit& box, const QString& chars)
{
    for (QChar c : chars) Press(&box, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

struct Typed {
    const char* keys;
    const char* result;
};

TEST(TextBoxesTest, NumberBoxWithoutDecimals)
{
    const Typed cases[] = {
        {"-", "-"},        // a sign at the start stays
        {"+7", "+7"},
        {"5-", "5"},       // a sign after a digit is dropped
        {"12.5", "125"},   // no point without decimals
        {"a1b2 ", "12"},   // letters and spaces are dropped
        {"1000", "1000"},
    };
    for (const Typed& c : cases) {
        QLineEdit box;
        AttachNumericKeyFilter(&box, false);
        Type(box, c.keys);
        EXPECT_EQ(box.text(), c.result) << c.keys;
    }
}

TEST(TextBoxesTest, NumberBoxWithDecimals)
{
    struct Case {
        std::optional<int> maxDecimals;
        const char* keys;
        const char* result;
    };
    const Case cases[] = {
        {std::nullopt, "1.5.2", "1.52"},  // one point only
        {std::nullopt, "3.14159", "3.14159"},
        {2, "3.456", "3.45"},              // no more decimals than allowed
        {2, ".5", ".5"},
    };
    for (const Case& c : cases) {
        QLineEdit box;
        AttachNumericKeyFilter(&box, true, c.maxDecimals);
        Type(box, c.keys);
        EXPECT_EQ(box.text(), c.result) << c.keys;
    }
}

TEST(TextBoxesTest, NumberBoxTakesTheSystemsDecimalCommaAndThePoint)
{
    struct Case {
        const char* locale;
        const char* keys;
        const char* result;
    };
    const Case cases[] = {
        {"de_DE", "-0,5", "-0,5"},   // the system's comma
        {"de_DE", "1.5", "1.5"},     // and the point
        {"de_DE", "1,,5", "1,5"},    // one separator only, of either kind
        {"de_DE", "1,.5", "1,5"},
        {"de_DE", "1.,5", "1.5"},
        {"de_DE", "2,75", "2,7"},    // no more decimals than allowed
        {"en_US", "1,5", "15"},      // where the system writes a point, a comma is no separator
        {"en_US", "-0.5", "-0.5"},
    };
    const QLocale before;
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        QLineEdit box;
        AttachNumericKeyFilter(&box, true, 1);
        Type(box, c.keys);
        EXPECT_EQ(box.text(), c.result) << c.locale << " " << c.keys;
    }
    QLocale::setDefault(before);
}

TEST(TextBoxesTest, BackspaceAndNavigationKeysKeepTheBoxUsable)
{
    QLineEdit box;
    AttachNumericKeyFilter(&box, false);
    Type(box, "123");
    Press(&box, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(box.text(), "12");
    // Home puts the caret at the start, where a sign is allowed again.
    Press(&box, Qt::Key_Home);
    Type(box, "-");
    EXPECT_EQ(box.text(), "-12");
    Press(&box, Qt::Key_End);
    Press(&box, Qt::Key_Left);
    Press(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "-1");
}

TEST(TextBoxesTest, PasteIsAlwaysLetThrough)
{
    QApplication::clipboard()->setText(QStringLiteral("4.5"));
    QLineEdit box;
    AttachNumericKeyFilter(&box, false);
    Type(box, "1");
    Press(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(box.text(), "14.5");
}

TEST(TextBoxesTest, NameBoxCapitalisesWordsAndDropsALeadingSpace)
{
    const Typed cases[] = {
        {"john smith", "John Smith"},
        {" john", "John"},
        {"  mary  ann", "Mary  Ann"},
        {"McDonald", "McDonald"},
    };
    for (const Typed& c : cases) {
        QLineEdit box;
        AttachNameKeyFilter(&box);
        Type(box, c.keys);
        EXPECT_EQ(box.text(), c.result) << c.keys;
    }
}

TEST(TextBoxesTest, NameTypedOverAWholeSelectionStartsWithACapital)
{
    QLineEdit box;
    AttachNameKeyFilter(&box);
    box.setText(QStringLiteral("Old Name"));
    box.selectAll();
    Type(box, "bob");
    EXPECT_EQ(box.text(), "Bob");
}

TEST(TextBoxesTest, SelectAllTextSelectsOnlyAnEnabledBoxWithText)
{
    struct Case {
        const char* text;
        bool enabled;
        const char* selected;
    };
    for (const Case c : {Case{"1000", true, "1000"}, Case{"1000", false, ""}, Case{"", true, ""}}) {
        QLineEdit box;
        box.setText(c.text);
        box.setEnabled(c.enabled);
        box.deselect();
        SelectAllText(&box);
        EXPECT_EQ(box.selectedText(), c.selected) << c.text << c.enabled;
    }
    QLabel label(QStringLiteral("not a box"));
    SelectAllText(&label);
    SelectAllText(nullptr);
}

TEST(TextBoxesTest, AFilteredBoxSelectsItsTextWhenItGetsTheFocus)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(QStringLiteral("5"), &window);
    auto* stake = new QLineEdit(QStringLiteral("100"), &window);
    layout->addWidget(first);
    layout->addWidget(stake);
    AttachNumericKeyFilter(stake, false);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    QApplication::processEvents();
    stake->deselect();
    stake->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(stake->hasFocus());
    EXPECT_EQ(stake->selectedText(), "100");
}

TEST(TextBoxesTest, MakeTopmostKeepsAShownWindowShown)
{
    for (bool shown : {true, false}) {
        QWidget window;
        if (shown) window.show();
        MakeTopmost(&window);
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(window.isVisible(), shown);
    }
}

} // namespace

namespace {

TEST(TextBoxesTest, TextFromAnInputMethodIsFilteredToo)
{
    struct Case {
        bool name;
        const char* commit;
        const char* result;
    };
    for (const Case c : {Case{false, "1a2.5", "125"}, Case{true, " ann lee", "Ann Lee"}}) {
        QLineEdit box;
        if (c.name) AttachNameKeyFilter(&box);
        else AttachNumericKeyFilter(&box, false);
        QInputMethodEvent e;
        e.setCommitString(c.commit);
        QApplication::sendEvent(&box, &e);
        EXPECT_EQ(box.text(), c.result) << c.commit;
    }
}

} // namespace
