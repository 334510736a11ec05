#pragma once
#include <QPointer>
#include <QString>
#include <memory>

#include "core/settings/WriteFailureReporter.h"
#include "gui/assistant/QtAssistant.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/common/QtDialogs.h"
#include "gui/common/QtPauses.h"
#include "gui/common/QtSounds.h"
#include "core/table/GameState.h"

class frmMain;
class LazyHistory;
class HelpWindow;
class QWidget;

// The running program: the one table state and the windows and components
// that serve it. Everything lives as long as this object.
class TableApp {
public:
    // appFolder holds TVL.DAT and the gamblers, readyFolder the wave files
    // and the ready strategies and counting systems; empty: the program's
    // folder (the ready folder: the app folder).
    explicit TableApp(const QString& appFolder = QString(), const QString& readyFolder = QString());
    ~TableApp();
    TableApp(const TableApp&) = delete;
    TableApp& operator=(const TableApp&) = delete;

    // Shows the main window and runs its load step; false when the program
    // has to end (the message has been shown). What the table does not need
    // for its first paint (reading the card deck) starts after it.
    bool Start(QWidget* splash);
    // Releases everything and ends the program; nothing is saved here.
    void ShutDown();
    // Brings the table to the front: out of the task bar when minimised,
    // raised, with a modal dialog that is open raised over it.
    // Brings the table back; token: the activation token of the start that
    // asked, which a Wayland compositor wants before it raises a window.
    void ShowWindow(const QByteArray& activationToken = {});

    frmMain& Window() { return *window_; }
    GameState& Game() { return game_; }
    QtCardLibrary& Cards() { return cards_; }
    QtAssistant& Agent() { return assistant_; }

private:
    void AfterFirstPaint();
    void ShowHelp();
    void ShowAbout();

    GameState game_;
    QtCardLibrary cards_;
    QtSounds sounds_;
    QtPauses pauses_;
    QtAssistant assistant_;
    QtDialogs dialogs_;
    WriteFailureReporter writeFailures_{dialogs_};
    // Opened at the first record, not at start-up.
    std::unique_ptr<LazyHistory> history_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<QObject> firstPaint_;
    bool ended_ = false;
};
