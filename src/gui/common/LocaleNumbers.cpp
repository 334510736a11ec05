// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/LocaleNumbers.h"

#include <QLocale>

QString LocalNumber(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', decimals);
    // "-0.0" reads as a count below zero that isn't there.
    const QString zero = locale.toString(0.0, 'f', decimals);
    if (text == locale.negativeSign() + zero) text = zero;
    return text;
}

std::optional<double> ParseLocalNumber(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) return std::nullopt;
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = locale.toDouble(text, &ok);
    if (!ok) {
        QLocale point = QLocale::c();
        point.setNumberOptions(QLocale::RejectGroupSeparator);
        value = point.toDouble(text, &ok);
    }
    if (!ok) return std::nullopt;
    return value;
}
