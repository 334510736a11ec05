// SPDX-License-Identifier: GPL-3.0-or-later
// A build step: paints the splash picture for every language the program
// has, at every pixel ratio painted ahead, as raw premultiplied ARGB, and
// writes the resource file that lists them.
//
//   tavsplashart OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QSet>
#include <QTranslator>
#include <cstdio>

#include "gui/shell/Translations.h"
#include "gui/shell/frmSplash.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavsplashart OUTPUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "tavsplashart: cannot make %s\n", argv[1]);
        return 1;
    }

    // English, the source language, and every language translated.
    QStringList languages{QStringLiteral("en")};
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files)) {
        const QString language = file.section(QLatin1Char('_'), 2).section(QLatin1Char('.'), 0, 0);
        if (file.startsWith(QLatin1String("tavlora_")) && !language.isEmpty() && !languages.contains(language))
            languages << language;
    }

    // The common ratio is kept unpacked, to be shown where it lies in the
    // program; it has a resource file of its own, so that every picture in
    // it starts on a whole pixel. The others pack to a tenth.
    QByteArray unpacked = "<RCC><qresource prefix=\"/splash\">\n";
    QByteArray packed = unpacked;
    QSet<QString> written;
    for (const QString& language : std::as_const(languages)) {
        for (QTranslator* t : app.findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        InstallTranslations(app, QLocale(language));
        for (const int dpr : frmSplash::RatiosPaintedAhead) {
            const QString name = frmSplash::PaintedAheadName(dpr);
            if (written.contains(name))
                continue; // the same words as another language's
            const QImage picture = frmSplash::Picture(dpr);
            const QByteArray bits(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
            if (!WriteFile(out.filePath(name), bits)) {
                std::fprintf(stderr, "tavsplashart: cannot write %s\n", qPrintable(out.filePath(name)));
                return 1;
            }
            written.insert(name);
            if (dpr == 1)
                unpacked += "  <file compression-algorithm=\"none\">" + name.toUtf8() + "</file>\n";
            else
                packed += "  <file>" + name.toUtf8() + "</file>\n";
        }
    }
    unpacked += "</qresource></RCC>\n";
    packed += "</qresource></RCC>\n";
    if (!WriteFile(out.filePath(QStringLiteral("splash_unpacked.qrc")), unpacked) ||
        !WriteFile(out.filePath(QStringLiteral("splash_packed.qrc")), packed)) {
        std::fprintf(stderr, "tavsplashart: cannot write the resource file\n");
        return 1;
    }
    return 0;
}
