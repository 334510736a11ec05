#pragma once
#include <QFileDialog>
#include <QString>

class QTemporaryDir;
class QWidget;

// File dialogs for strategy and counting files: the ready files that come
// with the program (read-only when installed) and the player's own.

// While one lives, Qt's per-user settings go to a private temporary folder
// that is removed afterwards: Qt's own file dialog writes its state into a
// settings file shared by every Qt program of the user (QtProject.conf), and
// the game keeps no such state. Nests.
class PrivateQtSettings {
public:
    PrivateQtSettings();
    ~PrivateQtSettings();
    PrivateQtSettings(const PrivateQtSettings&) = delete;
    PrivateQtSettings& operator=(const PrivateQtSettings&) = delete;

private:
    static int depth_;
    static QTemporaryDir* folder_;
};

// Qt's widget file dialog that writes nothing into the user's Qt settings
// (the private settings are made before the dialog and removed after it).
class PrivateFileDialog : private PrivateQtSettings, public QFileDialog {
public:
    PrivateFileDialog(QWidget* parent, const QString& caption, const QString& folder = QString(),
                      const QString& filter = QString());
};

// Sets up dialog: it opens in startFolder, and its side bar offers the ready
// folder and the player's folder. Opening starts in the ready folder, saving
// in the player's folder, which can be written.
void PrepareReadyFileDialog(QFileDialog& dialog, const QString& startFolder, const QString& readyFolder,
                            const QString& playerFolder);

// What one open or save dialog asks for.
struct ReadyFileChoice {
    QString Caption;
    QString Filter;          // "*.TVR"
    QString ReadyFolder;     // may be empty or missing: then only the player's folder
    QString PlayerFolder;
    bool Save = false;       // open starts in the ready folder, save in the player's
    QString DefaultSuffix;   // save: added to a name typed without one
    QString FileName;        // the name shown at first ("*.TVK")
    QString StartFolder;     // where it opens; empty: as Save says above
};
// The modal dialog; the chosen path, empty when cancelled.
QString ChooseReadyFile(QWidget* parent, const ReadyFileChoice& choice);

// Modal open and save dialogs set up as above; empty when cancelled.
QString OpenReadyFile(QWidget* parent, const QString& caption, const QString& filter, const QString& readyFolder,
                      const QString& playerFolder);
QString SaveOwnFile(QWidget* parent, const QString& caption, const QString& filter, const QString& readyFolder,
                    const QString& playerFolder);
