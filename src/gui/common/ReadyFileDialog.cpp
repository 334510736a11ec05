#include "gui/common/ReadyFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QStandardPaths>
#include <QUrl>

void PrepareReadyFileDialog(QFileDialog& dialog, const QString& startFolder, const QString& readyFolder,
                            const QString& playerFolder)
{
    // The platform's own dialog ignores the side bar.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    QList<QUrl> places;
    for (const QString& f : {readyFolder, playerFolder, QDir::homePath()}) {
        const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(f));
        if (!f.isEmpty() && QDir(f).exists() && !places.contains(url))
            places << url;
    }
    dialog.setSidebarUrls(places);
    const QString start = QDir(startFolder).exists() ? startFolder : playerFolder;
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

namespace {

QString Run(QWidget* parent, const QString& caption, const QString& filter, const QString& start, const QString& ready,
            const QString& player, bool save)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    PrepareReadyFileDialog(dialog, start, ready, player);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString OpenReadyFile(QWidget* parent, const QString& caption, const QString& filter, const QString& readyFolder,
                      const QString& playerFolder)
{
    return Run(parent, caption, filter, readyFolder, readyFolder, playerFolder, false);
}

QString SaveOwnFile(QWidget* parent, const QString& caption, const QString& filter, const QString& readyFolder,
                    const QString& playerFolder)
{
    return Run(parent, caption, filter, playerFolder, readyFolder, playerFolder, true);
}
