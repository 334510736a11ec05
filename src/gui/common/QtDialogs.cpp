#include "gui/common/QtDialogs.h"

#include <QLocale>

#include "gui/common/CoreText.h"
#include <QMessageBox>

namespace {

int ShowBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text, const std::string& title,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, CoreText(title), CoreText(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    // Plain text: sentences such as "Error # 5 ..." are never markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

} // namespace

bool QtDialogs::AskYesNo(const std::string& text, const std::string& title)
{
    return ShowBox(parent_, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

void QtDialogs::Inform(const std::string& text, const std::string& title)
{
    ShowBox(parent_, QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogs::Critical(const std::string& text, const std::string& title)
{
    ShowBox(parent_, QMessageBox::Critical, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

std::string SystemCurrencyText(Currency amount)
{
    // Display only; the amount itself stays exact.
    double value = static_cast<double>(amount.Ticks()) / static_cast<double>(Currency::Scale);
    return QLocale::system().toCurrencyString(value).toStdString();
}
