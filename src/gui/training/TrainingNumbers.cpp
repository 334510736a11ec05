// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/training/TrainingNumbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

#include "gui/common/CoreText.h"
#include "gui/common/LocaleNumbers.h"

namespace {

// The digits after the decimal separator (the system's or the point), -1 when
// the text has none.
int DecimalsTyped(const QString& text)
{
    const QString separator = QLocale().decimalPoint();
    const qsizetype local = text.lastIndexOf(separator), point = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = std::max(local, point);
    if (at < 0) return -1;
    return static_cast<int>(text.size() - at - (at == local ? separator.size() : 1));
}

} // namespace

QString LocalFromPoint(const std::string& coreText)
{
    static const QRegularExpression number(QStringLiteral("^(\\+?)(-?\\d+(\\.(\\d+))?)$"));
    const QString text = QString::fromStdString(coreText);
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return CoreText(coreText);
    return m.captured(1) + LocalNumber(m.captured(2).toDouble(), static_cast<int>(m.capturedLength(4)));
}

std::string PointFromLocal(const QString& typed)
{
    const QString text = typed.trimmed();
    const std::optional<double> value = ParseLocalNumber(text);
    if (!value) return typed.toStdString();
    const int decimals = DecimalsTyped(text);
    QString point = QString::number(*value, 'f', std::max(decimals, 0));
    // "-.5" stays a negative half, "-0" a zero.
    if (point.startsWith(QLatin1Char('-')) && point.mid(1).toDouble() == 0) point.remove(0, 1);
    return point.toStdString();
}

QString LocalPercent(double value, int decimals)
{
    //: A percentage; German writes a (non-breaking) space before the sign.
    return QCoreApplication::translate("TrainingNumbers", "%1%").arg(LocalNumber(value, decimals));
}

QString LocalGrouped(long long n)
{
    // The C locale leaves its separator out unless asked.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(n);
}
