// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/CoreText.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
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

// Where the next argument ("%1" to "%9") stands from `from` on, or -1. Plain
// scanning: no regular expression is compiled while the table is being made.
qsizetype NextArgument(const QString& s, qsizetype from)
{
    for (qsizetype i = from; i + 1 < s.size(); ++i)
        if (s[i] == u'%' && s[i + 1] >= u'1' && s[i + 1] <= u'9')
            return i;
    return -1;
}

bool HasArgument(const QString& s) { return NextArgument(s, 0) >= 0; }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool AllDigits(QStringView s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), IsDigit);
}

const Catalogue& TheCatalogue()
{
    static const Catalogue c = [] {
        Catalogue made;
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
            for (qsizetype start = NextArgument(source, 0); start >= 0; start = NextArgument(source, at)) {
                const QString number = source.mid(start + 1, 1);
                const QString text = source.mid(at, start - at);
                if (first) prefix = text;
                first = false;
                // An argument the catalogue translates is one part: it does not reach over the
                // joins of a list ("; ", " \u00B7 ", "|"); a name or path is taken as it is.
                // A short pattern ("%1 left", "%1 or more") is a piece of a list joined by ", " too.
                const bool verbatim = p.verbatim & (1u << (number.toInt() - 1));
                const bool numeric = p.numbers & (1u << (number.toInt() - 1));
                re += QRegularExpression::escape(text) + QStringLiteral("(?<a") + number +
                      (numeric        ? QStringLiteral(">[-+\\x{2212}]?[0-9][0-9.,]*)")
                       : verbatim     ? QStringLiteral(">[^\\r\\n]*?)")
                       : literal <= 12 ? QStringLiteral(">(?:(?!; |, | \u00B7 |\\|)[^\\r\\n])*?)")
                                       : QStringLiteral(">(?:(?!; | \u00B7 |\\|)[^\\r\\n])*?)"));
                at = start + 2;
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
    // Read by hand (no regular expression while the table is being made):
    // [sign]digits.digits, or [sign]d,ddd[,ddd...][.digits]; a final line
    // break is let through and left off.
    QStringView t(text);
    if (t.endsWith(u'\n'))
        t.chop(1);
    QStringView sign;
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+' || t[0] == QChar(0x2212))) {
        sign = t.first(1);
        t = t.sliced(1);
    }
    qsizetype lead = 0;
    while (lead < t.size() && IsDigit(t[lead]))
        ++lead;
    const QLocale locale;
    if (lead < t.size() && t[lead] == u'.' && AllDigits(t.sliced(lead + 1))) {
        const QStringView whole = t.first(lead);
        out = sign.toString() + (whole.isEmpty() ? QStringLiteral("0") : whole.toString()) + locale.decimalPoint() +
              t.sliced(lead + 1).toString();
        return true;
    }
    // Thousands grouped with commas, as the core writes large counts: "1,234,567".
    if (lead < 1 || lead > 3)
        return false;
    qsizetype at = lead;
    int groups = 0;
    while (at + 3 < t.size() && t[at] == u',' && AllDigits(t.sliced(at + 1, 3))) {
        at += 4;
        ++groups;
    }
    if (groups == 0)
        return false;
    QStringView fraction;
    if (at < t.size()) {
        if (t[at] != u'.' || !AllDigits(t.sliced(at + 1)))
            return false;
        fraction = t.sliced(at + 1);
    }
    out = sign.toString() + t.first(at).toString().replace(u',', locale.groupSeparator());
    if (!fraction.isEmpty())
        out += locale.decimalPoint() + fraction.toString();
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

namespace {

std::atomic<bool> sourceLanguage{false};

// In English, with the core's own number marks, the catalogue gives every text
// back as it is, except a number that starts at its point ("-.5" becomes
// "-0.5"): a text whose every point follows a digit needs no catalogue.
bool ShownAsWritten(const QString& text)
{
    if (!sourceLanguage.load(std::memory_order_relaxed))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'.' && (i == 0 || !IsDigit(text[i - 1])))
            return false;
    const QLocale locale;
    return locale.decimalPoint() == u'.' && locale.groupSeparator() == u',';
}

}  // namespace

void SetCoreTextsInSourceLanguage(bool source) { sourceLanguage.store(source, std::memory_order_relaxed); }

QString CoreText(std::string_view english)
{
    QString text = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    if (ShownAsWritten(text))
        return text;
    return Translate(text, 0, nullptr);
}

QStringList CoreTextUnknownParts(std::string_view english)
{
    QStringList unknown;
    Translate(QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())), 0, &unknown);
    return unknown;
}
