// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/CoreText.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <vector>

#include "gui/common/CorePhrases.h"

namespace {

struct Pattern {
    // Compiled at its first use (Match): compiling every pattern at once
    // would hold up the table's first paint.
    QString source;
    // The literal texts before the first argument and after the last, to skip most patterns cheaply.
    QString prefix;
    QString suffix;
    const CorePhrase* phrase;
    // Arguments at both ends and little text between ("%1 at %2"): tried only once the
    // text is no list of parts, which such a pattern would take whole.
    bool floating = false;
    bool Floating() const { return floating; }
    qsizetype literal = 0;  // the length of its own text

    QRegularExpressionMatch Match(const QString& text) const
    {
        static QMutex compiling;
        QMutexLocker lock(&compiling);
        if (!compiled) {
            compiled = std::make_shared<QRegularExpression>(source);
            compiled->optimize();
        }
        const QRegularExpression re = *compiled;
        lock.unlock();
        return re.match(text);
    }
    mutable std::shared_ptr<QRegularExpression> compiled;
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
            const qsizetype literal = source.size() - 2 * source.count(u'%');
            QString re = QStringLiteral("^");
            QString prefix;
            qsizetype at = 0;
            bool first = true;
            for (auto it = arg.globalMatch(source); it.hasNext();) {
                const auto m = it.next();
                const QString text = source.mid(at, m.capturedStart() - at);
                if (first) prefix = text;
                first = false;
                // An argument the catalogue translates is one part: it does not reach over the
                // joins of a list ("; ", " \u00B7 ", "|"); a name or path is taken as it is.
                // A short pattern ("%1 left", "%1 or more") is a piece of a list joined by ", " too.
                const bool verbatim = p.verbatim & (1u << (m.captured(1).toInt() - 1));
                const bool number = p.numbers & (1u << (m.captured(1).toInt() - 1));
                re += QRegularExpression::escape(text) + QStringLiteral("(?<a") + m.captured(1) +
                      (number         ? QStringLiteral(">[-+\\x{2212}]?[0-9][0-9.,]*)")
                       : verbatim     ? QStringLiteral(">[^\\r\\n]*?)")
                       : literal <= 12 ? QStringLiteral(">(?:(?!; |, | \u00B7 |\\|)[^\\r\\n])*?)")
                                       : QStringLiteral(">(?:(?!; | \u00B7 |\\|)[^\\r\\n])*?)"));
                at = m.capturedEnd();
            }
            re += QRegularExpression::escape(source.mid(at)) + QStringLiteral("\\z");
            const QString suffix = source.mid(at);
            made.patterns.push_back(Pattern{re, prefix, suffix, &p, prefix.isEmpty() && suffix.isEmpty() && literal <= 12, literal, {}});
        }
        // The more particular first: the pattern with more text of its own.
        std::stable_sort(made.patterns.begin(), made.patterns.end(), [](const Pattern& a, const Pattern& b) {
            return a.literal > b.literal;
        });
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
    if (!m.hasMatch()) {
        // Thousands grouped with commas, as the core writes large counts: "1,234,567".
        static const QRegularExpression grouped(QStringLiteral("^([-+\\x{2212}]?)(\\d{1,3}(?:,\\d{3})+)(?:\\.(\\d+))?$"));
        const auto g = grouped.match(text);
        if (!g.hasMatch()) return false;
        const QLocale locale;
        out = g.captured(1) + g.captured(2).replace(u',', locale.groupSeparator());
        if (g.capturedStart(3) >= 0) out += locale.decimalPoint() + g.captured(3);
        return true;
    }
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

// The text as one phrase or one pattern; false when neither takes all of it.
bool TranslateWhole(const QString& text, int depth, QStringList* unknown, QString& out, bool floating = false)
{
    const Catalogue& c = TheCatalogue();
    if (const auto it = c.exact.constFind(text); it != c.exact.cend()) {
        out = Translated(**it);
        return true;
    }
    if (LocalisedNumber(text, out)) return true;
    for (const Pattern& p : c.patterns) {
        if (p.Floating() != floating || !text.startsWith(p.prefix) || !text.endsWith(p.suffix)) continue;
        const auto m = p.Match(text);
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
        out = Fill(Translated(*p.phrase), args);
        return true;
    }
    return false;
}

// Lines: the longest run of lines one phrase takes (a message with a file
// path on a line of its own), else each line alone.
QString TranslateLines(const QStringList& lines, const QString& separator, int depth, QStringList* unknown)
{
    QStringList done;
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n;) {
        qsizetype next = i + 1;
        QString part;
        bool whole = false;
        for (qsizetype j = n - 1; j > i && !whole; --j)
            if (TranslateWhole(lines.mid(i, j - i + 1).join(separator), depth + 1, unknown, part)) {
                whole = true;
                next = j + 1;
            }
        done << (whole ? part : Translate(lines[i], depth + 1, unknown));
        i = next;
    }
    return done.join(separator);
}

QString Translate(const QString& text, int depth, QStringList* unknown)
{
    if (text.isEmpty() || depth > 12) return text;
    QString out;
    if (TranslateWhole(text, depth, unknown, out)) return out;
    for (const QString& lineBreak : {QStringLiteral("\r\n"), QStringLiteral("\n")})
        if (text.contains(lineBreak)) return TranslateLines(text.split(lineBreak), lineBreak, depth, unknown);
    // Texts the core joins: spoken alternatives, the parts of a line.
    for (const QString& separator : {QStringLiteral("|"), QStringLiteral(" \u00B7 "), QStringLiteral(" \u2014 "), QStringLiteral("   "),
                                     QStringLiteral("; "), QStringLiteral(", ")})
        if (SplitAndTranslate(text, separator, depth, unknown, out)) return out;
    if (TranslateWhole(text, depth, unknown, out, true)) return out;
    // A share alone ("66.67%", "-0.5 %") in the player's format; other figures and
    // signs ("+3", "\u2014", money in its currency's format) stay as they are.
    static const QRegularExpression share(QStringLiteral("^([-+\\x{2212}]?\\d*)\\.(\\d+)( ?%)$"));
    if (const auto m = share.match(text); m.hasMatch())
        return (m.captured(1).isEmpty() || m.captured(1).back() == u'-' ? m.captured(1) + u'0' : m.captured(1)) + QLocale().decimalPoint() +
               m.captured(2) + m.captured(3);
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (!text.contains(letter)) return text;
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
