#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "core/training/CountingSystemsDialog.h"

class QLabel;
class QPushButton;
class QScrollBar;
struct GameState;

// The "Card Counting Systems" dialog: the face of CountingSystemsDialog.
class frmCountingSystems : public QDialog {
    Q_OBJECT
public:
    frmCountingSystems(GameState& game, QWidget* parent = nullptr);

    // The file dialogs: a title, the folder to open in; the chosen path or
    // empty. Tests put their own in.
    std::function<QString(const QString& title, const QString& folder)> ChooseOpenFile;
    std::function<QString(const QString& title, const QString& folder)> ChooseSaveFile;

    CountingSystemsDialog& Model() { return model_; }

    QLabel* lblSystem = nullptr;
    std::array<QLabel*, 11> lblValue{};
    std::array<QScrollBar*, 11> hsbValue{};
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdUse = nullptr;
    QPushButton* cmdStopUsing = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Load();
    void Save();
    void Use();
    void StopUsing();

private:
    void ShowModel();
    template <typename F> void Trapped(const char* where, F&& body);

    GameState& game_;
    CountingSystemsDialog model_;
    bool showing_ = false;
};
