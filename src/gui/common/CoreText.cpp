// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/CoreText.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <vector>

#include "gui/common/CorePhrases.h"

namespace {

struct Pattern {
    QRegularExpression match;
    QString prefix;  // the literal text before the first argument, to skip most patterns cheaply
    const CorePhrase* phrase;
};

struct Catalogue {
    QHash<QString, const CorePhrase*> exact;
    std::vector<Pattern> patterns;
};

bool HasArgument(const QString& s)
{
    static const QRegularExpression arg(QStringLiteral("%[1-9]"));
    return s.contains(arg);
}

const Catalogue& TheCatalogue()
{
    static const Catalogue c = [] {
        Catalogue made;
        static const QRegularExpression arg(QStringLiteral("%([1-9])"));
        for (const CorePhrase& p : CorePhrases()) {
            const QString source = QString::fromUtf8(p.source);
            if (!HasArgument(source)) {
                made.exact.insert(source, &p);
                continue;
            }
            QString re = QStringLiteral("^");
            QString prefix;
            qsizetype at = 0;
            bool first = true;
            for (auto it = arg.globalMatch(source); it.hasNext();) {
                const auto m = it.next();
                const QString literal = source.mid(at, m.capturedStart() - at);
                if (first) prefix = literal;
                first = false;
                re += QRegularExpression::escape(literal) + QStringLiteral("(?<a") + m.captured(1) + QStringLiteral(">.+?)");
                at = m.capturedEnd();
            }
            re += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
            QRegularExpression compiled(re, QRegularExpression::DotMatchesEverythingOption);
            compiled.optimize();
            made.patterns.push_back(Pattern{compiled, prefix, &p});
        }
        return made;
    }();
    return c;
}

QString Translated(const CorePhrase& p)
{
    return QCoreApplication::translate(kCorePhraseContext, p.source);
}

// A number the core wrote with a point, in the player's format; integers keep their digits.
bool LocalisedNumber(const QString& text, QString& out)
{
    static const QRegularExpression number(QStringLiteral("^([-+\\x{2212}]?)(\\d*)\\.(\\d+)$"));
    const auto m = number.match(text);
    if (!m.hasMatch()) return false;
    const QString whole = m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2);
    out = m.captured(1) + whole + QLocale().decimalPoint() + m.captured(3);
    return true;
}

// Puts the arguments in the translation's %1, %2... in one pass, so an
// argument that holds "%2" itself stays as it is.
QString Fill(const QString& translation, const QStringList& args)
{
    QString out;
    out.reserve(translation.size() + 32);
    for (qsizetype i = 0; i < translation.size(); ++i) {
        const QChar c = translation[i];
        if (c == u'%' && i + 1 < translation.size() && translation[i + 1] >= u'1' && translation[i + 1] <= u'9') {
            const int n = translation[i + 1].unicode() - u'1';
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString Translate(const QString& text, int depth, QStringList* unknown);

bool SplitAndTranslate(const QString& text, const QString& separator, int depth, QStringList* unknown, QString& out)
{
    if (!text.contains(separator)) return false;
    const QStringList parts = text.split(separator);
    QStringList done;
    done.reserve(parts.size());
    for (const QString& part : parts)
        done << Translate(part, depth + 1, unknown);
    out = done.join(separator);
    return true;
}

QString Translate(const QString& text, int depth, QStringList* unknown)
{
    if (text.isEmpty() || depth > 12) return text;
    const Catalogue& c = TheCatalogue();
    if (const auto it = c.exact.constFind(text); it != c.exact.cend()) return Translated(**it);
    QString number;
    if (LocalisedNumber(text, number)) return number;
    for (const Pattern& p : c.patterns) {
        if (!text.startsWith(p.prefix)) continue;
        const auto m = p.match.match(text);
        if (!m.hasMatch()) continue;
        QStringList args;
        for (int n = 1; n <= 9; ++n) {
            const QString name = QStringLiteral("a") + QString::number(n);
            if (m.capturedStart(name) < 0) {
                args << QString();
                continue;
            }
            const QString a = m.captured(name);
            args << ((p.phrase->verbatim & (1u << (n - 1))) ? a : Translate(a, depth + 1, unknown));
        }
        return Fill(Translated(*p.phrase), args);
    }
    // Texts the core joins: lines, spoken alternatives, the parts of a line.
    QString joined;
    for (const QString& separator : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("|"),
                                     QStringLiteral(" \u00B7 "), QStringLiteral(" \u2014 "), QStringLiteral("   ")})
        if (SplitAndTranslate(text, separator, depth, unknown, joined)) return joined;
    // Figures and signs alone ("66.67%", "+3", "\u2014"): their numbers in the player's format.
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (!text.contains(letter)) {
        static const QRegularExpression decimal(QStringLiteral("(?<![\\d.])(\\d*)\\.(\\d+)(?![\\d.])"));
        QString out = text;
        out.replace(decimal, QStringLiteral("\\1") + QLocale().decimalPoint() + QStringLiteral("\\2"));
        return out;
    }
    if (unknown) unknown->append(text);
    return text;
}

}  // namespace

QString CoreText(std::string_view english)
{
    return Translate(QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())), 0, nullptr);
}

QStringList CoreTextUnknownParts(std::string_view english)
{
    QStringList unknown;
    Translate(QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())), 0, &unknown);
    return unknown;
}
