#include "gui/common/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QSet>

Q_LOGGING_CATEGORY(lcModules, "tavlora.modules")

namespace {

struct Loaded {
    QObject* instance = nullptr;
    QString why;
};

QString& FolderOverride()
{
    static QString folder;
    return folder;
}

QHash<QString, Loaded>& Cache()
{
    static QHash<QString, Loaded> cache;
    return cache;
}

std::function<void(const QString&)>& Reporter()
{
    static std::function<void(const QString&)> reporter;
    return reporter;
}

QSet<QString>& Told()
{
    static QSet<QString> told;
    return told;
}

} // namespace

namespace Modules {

QString Folder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(TAVLORA_MODULES_FROM_PROGRAM));
}

void SetFolder(const QString& folder) { FolderOverride() = folder; }

QObject* Instance(const QString& name, QString* why)
{
    const QString path = QDir(Folder()).filePath(name + QStringLiteral(".so"));
    auto found = Cache().find(path);
    if (found == Cache().end()) {
        Loaded l;
        if (!QFileInfo(path).isFile()) {
            l.why = QCoreApplication::translate("Modules", "\"%1\" is missing").arg(QDir::toNativeSeparators(path));
        } else {
            // Never unloaded: its objects may live as long as the program.
            QPluginLoader loader(path);
            l.instance = loader.instance();
            if (!l.instance)
                l.why = loader.errorString();
        }
        if (l.instance)
            qCInfo(lcModules) << "loaded" << path;
        else
            qCWarning(lcModules) << "cannot load" << name << "module:" << l.why;
        found = Cache().insert(path, l);
    }
    if (why)
        *why = found->why;
    return found->instance;
}

void SetReporter(std::function<void(const QString&)> reporter)
{
    Reporter() = std::move(reporter);
    Told().clear();
}

void ReportMissing(const QString& name, const QString& feature, const QString& why)
{
    if (Told().contains(name))
        return;
    Told().insert(name);
    const QString text =
        QCoreApplication::translate("Modules", "%1 (%2).\nTavlora BlackJack was not properly installed; the game plays on without.")
            .arg(feature, why);
    qCWarning(lcModules).noquote() << text;
    if (Reporter())
        Reporter()(text);
}

} // namespace Modules
