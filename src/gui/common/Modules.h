#pragma once
#include <QString>
#include <QtPlugin>
#include <functional>

class QObject;

// Parts of the program that need a large Qt library (sound, speech, charts,
// printing)
// are built as modules of their own and loaded when first used, so that a
// start pays for none of them. Each module holds one plugin object that
// implements the module's interface (SoundModule, SpeechModule, ChartModule,
// PrintModule).
// A module that cannot be loaded is told once; its feature then does without.
namespace Modules {

// The folder the modules are read from: set at build time relative to the
// program's folder, the same in the build tree and in an installed tree.
QString Folder();
// Another folder (tests); an empty one restores the default. Modules loaded
// already stay loaded.
void SetFolder(const QString& folder);

// The module's plugin object, loaded on the first call; null when the module
// cannot be loaded (why: the reason, for the player).
QObject* Instance(const QString& name, QString* why = nullptr);

template <class Interface>
Interface* Load(const QString& name, QString* why = nullptr)
{
    QObject* o = Instance(name, why);
    Interface* i = o ? qobject_cast<Interface*>(o) : nullptr;
    if (o && !i && why)
        *why = QStringLiteral("%1 is not a module of this program").arg(name);
    return i;
}

// Told once per module that cannot be loaded, with a sentence for the player;
// unset: the sentence is only logged. Setting one starts the count afresh.
void SetReporter(std::function<void(const QString& text)> reporter);
// Tells the reporter (once per module) that a feature goes without its module.
void ReportMissing(const QString& name, const QString& feature, const QString& why);

} // namespace Modules
