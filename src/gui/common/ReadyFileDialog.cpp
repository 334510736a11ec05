#include "gui/common/ReadyFileDialog.h"

#include <QDir>
#include <QSettings>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

int PrivateQtSettings::depth_ = 0;
QTemporaryDir* PrivateQtSettings::folder_ = nullptr;

namespace {

void PointQtSettingsAt(const QString& folder)
{
    for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, folder);
}

} // namespace

PrivateQtSettings::PrivateQtSettings()
{
    if (depth_++ > 0) return;
    folder_ = new QTemporaryDir;
    // Should no temporary folder be made, the state goes to the system's
    // temporary folder rather than into the user's shared settings.
    PointQtSettingsAt(folder_->isValid() ? folder_->path() : QDir::tempPath());
}

PrivateQtSettings::~PrivateQtSettings()
{
    if (--depth_ > 0) return;
    // Back to where Qt looks by default, for anything else that asks.
    PointQtSettingsAt(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    delete folder_;
    folder_ = nullptr;
}

PrivateFileDialog::PrivateFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
    : PrivateQtSettings(), QFileDialog(parent, caption, folder, filter)
{
    // The platform's own dialog ignores the side bar.
    setOption(QFileDialog::DontUseNativeDialog, true);
}

void PrepareReadyFileDialog(QFileDialog& dialog, const QString& startFolder, const QString& readyFolder,
                            const QString& playerFolder)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    QList<QUrl> places;
    for (const QString& f : {readyFolder, playerFolder, QDir::homePath()}) {
        const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(f));
        if (!f.isEmpty() && QDir(f).exists() && !places.contains(url))
            places << url;
    }
    dialog.setSidebarUrls(places);
    const QString start = !startFolder.isEmpty() && QDir(startFolder).exists() ? startFolder : playerFolder;
    dialog.setDirectory(start);
    // The ready files have long, telling names: the name column takes what
    // they need and the dialog is wide enough to show it.
    dialog.setViewMode(QFileDialog::Detail);
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        view->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    QSize size(960, 540);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size);
}

QString ChooseReadyFile(QWidget* parent, const ReadyFileChoice& c)
{
    PrivateFileDialog dialog(parent, c.Caption, QString(), c.Filter);
    dialog.setAcceptMode(c.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(c.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    PrepareReadyFileDialog(dialog, !c.StartFolder.isEmpty() ? c.StartFolder : c.Save ? c.PlayerFolder : c.ReadyFolder,
                           c.ReadyFolder, c.PlayerFolder);
    if (!c.DefaultSuffix.isEmpty()) dialog.setDefaultSuffix(c.DefaultSuffix);
    if (!c.FileName.isEmpty()) dialog.selectFile(c.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString OpenReadyFile(QWidget* parent, const QString& caption, const QString& filter, const QString& readyFolder,
                      const QString& playerFolder)
{
    return ChooseReadyFile(parent, {caption, filter, readyFolder, playerFolder, false, {}, {}});
}

QString SaveOwnFile(QWidget* parent, const QString& caption, const QString& filter, const QString& readyFolder,
                    const QString& playerFolder)
{
    return ChooseReadyFile(parent, {caption, filter, readyFolder, playerFolder, true, {}, {}});
}
