#include "gui/common/TextBoxes.h"

#include <QApplication>
#include <algorithm>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "core/shell/theGame.h"
#include "gui/common/CoreText.h"

namespace {

// The pure filters see the box as text, caret and selection.
using KeyFilter = std::function<int(int keyCode, const std::string& text, int selStart, int selLength)>;

// Code points, not UTF-16 units, as the pure filters count characters.
int CodePoints(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

class KeyFilterAdapter : public QObject {
public:
    KeyFilterAdapter(QLineEdit* box, KeyFilter filter) : QObject(box), box_(box), filter_(std::move(filter))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_) return false;
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the caret.
            QTimer::singleShot(0, box_, [box = box_] {
                if (box && box->hasFocus()) SelectAllText(box);
            });
            return false;
        }
        if (event->type() == QEvent::KeyPress) return FilterKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::InputMethod) return FilterCommit(static_cast<QInputMethodEvent*>(event));
        return false;
    }

private:
    // True drops the key (or replaces it); false lets the box have it.
    bool FilterKey(QKeyEvent* e)
    {
        int code = 0;
        if (e->key() == Qt::Key_Backspace) {
            code = KeyBackspace;
        } else if (e->matches(QKeySequence::Paste)) {
            code = KeyPaste;
        } else {
            const QString t = e->text();
            const auto ucs = t.toUcs4();
            // Navigation, editing and shortcut keys carry no printable text:
            // they keep the box usable and never add a character.
            if (ucs.isEmpty() || ucs.front() < 0x20 || ucs.front() == 0x7f) return false;
            code = static_cast<int>(ucs.front());
        }

        const int result = Filter(code);
        if (result == 0) return true;
        if (result == code) return false;
        Insert(result);
        return true;
    }

    // Text finished by an input method goes through the filter a character
    // at a time, as if it had been typed.
    bool FilterCommit(QInputMethodEvent* e)
    {
        if (e->commitString().isEmpty() || !e->preeditString().isEmpty()) return false;
        for (char32_t c : e->commitString().toUcs4()) {
            const int result = Filter(static_cast<int>(c));
            if (result != 0 && result != KeyBackspace && result != KeyPaste) Insert(result);
        }
        return true;
    }

    int Filter(int code) const
    {
        const QString text = box_->text();
        int selStart = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
        // Positions in characters, as the filters count them.
        selStart = CodePoints(text.left(selStart));
        const int selLength = CodePoints(box_->selectedText());
        return filter_(code, text.toStdString(), selStart, selLength);
    }

    void Insert(int code)
    {
        const char32_t c = static_cast<char32_t>(code);
        box_->insert(QString::fromUcs4(&c, 1));
    }

    QPointer<QLineEdit> box_;
    KeyFilter filter_;
};

} // namespace

void AttachNumericKeyFilter(QLineEdit* box, bool decimalsAllowed, std::optional<int> maxDecimals)
{
    if (!box) return;
    new KeyFilterAdapter(box, [decimalsAllowed, maxDecimals](int k, const std::string& t, int s, int l) {
        if (SystemDecimalSeparator() != ',') return NumericKeyFilter(k, t, s, l, decimalsAllowed, maxDecimals);
        // The system's decimal comma stands for the point: the box keeps what was typed.
        std::string pointed = t;
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        const int result = NumericKeyFilter(k == ',' ? '.' : k, pointed, s, l, decimalsAllowed, maxDecimals);
        return k == ',' && result == '.' ? ',' : result;
    });
}

void AttachAmountKeyFilter(QLineEdit* box, QLabel* note, const AmountBoxFilter& filter)
{
    if (!box) return;
    auto state = std::make_shared<AmountBoxFilter>(filter);
    QPointer<QLabel> label(note);
    new KeyFilterAdapter(box, [state, label](int k, const std::string& t, int s, int l) {
        const int result = state->Key(k, t, s, l);
        if (label) label->setText(CoreText(state->Note()));
        return result;
    });
}

char SystemDecimalSeparator() { return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.'; }

void AttachNameKeyFilter(QLineEdit* box)
{
    if (!box) return;
    new KeyFilterAdapter(box, [](int k, const std::string& t, int s, int l) { return NameKeyFilter(k, t, s, l); });
}

void SelectAllText(QWidget* control)
{
    auto* box = qobject_cast<QLineEdit*>(control);
    if (!box || !box->isEnabled() || box->text().isEmpty()) return;
    box->selectAll();
}

void SelectAllText() { SelectAllText(QApplication::focusWidget()); }

void MakeTopmost(QWidget* window)
{
    if (!window) return;
    window = window->window();
    const bool shown = window->isVisible();
    // Changing the flags hides a shown window; show it again where it was.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) window->show();
}
