#pragma once
#include <QMainWindow>
#include <QCursor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/table/TableView.h"
#include "core/table/cTable.h"
#include "core/training/DrillSession.h"
#include "core/training/FlashCards.h"
#include "core/training/NextRound.h"
#include "gui/common/OffThreadWork.h"

class ActionControl;
class CardSurfaceWidget;
class ChipAreaWidget;
class DeckStatusWidget;
class IndexPlaysKeeper;
class QAction;
class QLabel;
class QtCardLibrary;

// The table window: the felt with its panels, the chip area and the menus.
// It shows what the table tells it and forwards every event to the table.
class frmMain : public QMainWindow, public TableView {
    Q_OBJECT
public:
    frmMain(GameState& game, QtCardLibrary& cards, QWidget* parent = nullptr);
    ~frmMain() override;
    // Starts painting the pictures the window shows first, at the primary
    // screen's pixel ratio, on another thread (ArtAhead).
    static void PaintFirstPicturesAhead();

    cTable& Table() { return *table_; }
    CardSurfaceWidget* Felt() const { return felt_; }
    ChipAreaWidget* ChipArea() const { return chipArea_; }
    DeckStatusWidget* DeckStatus() const { return deckStatus_; }
    QLabel* Label(TableLabel label) const { return labels_.at(label); }
    // Beside the count: the player's edge of the next round for the cards left in the shoe.
    QLabel* NextRoundLabel() const { return lblNextRound_; }
    // True while that edge is being worked out (for tests).
    bool NextRoundPending() const { return nextRound_.Busy(); }
    ActionControl* ActionLabel(int index) const { return actionLabels_[static_cast<std::size_t>(index - 1)]; }
    ActionControl* ActionButton(int index) const { return actionButtons_[static_cast<std::size_t>(index - 1)]; }
    // A menu item by its object name ("mnuNewGame", "mnuExit", ...).
    QAction* MenuItem(const QString& name) const;
    IndexPlaysKeeper& IndexPlays() const { return *indexPlays_; }
    // The bet or insurance chip images now on the felt.
    std::vector<QLabel*> ChipImages(ChipFamily family) const;

    // The table drawn this many times larger than its own 644 x 443; every
    // place and hit area stays in the table's own pixels.
    void SetTableScale(qreal scale);
    qreal TableScale() const { return scale_; }
    // The largest scale at which the window still fits its screen's free area.
    qreal LargestScaleThatFits() const;
    // The scale the game's TableSize option asks for, kept within the screen.
    void ApplyTableSize();

    // TableView
    bool Drawing() const override { return true; }
    void SetLabel(TableLabel label, const std::string& text) override;
    void ClearFelt() override;
    void DrawArrow(int x, int y) override;
    void DrawDeckStatus(int percent) override;
    void PaintChipArea(std::span<const ChipImage> chips) override;
    void ShowChipImages(ChipFamily family, std::span<const ChipImage> images) override;
    void ShowRoundResult(const std::string& text) override;
    void ShowLastAdvice(const std::string& text) override;
    void RefreshFelt() override;
    int WindowLeft() const override;
    int WindowTop() const override;
    int WindowWidth() const override;
    int WindowHeight() const override;
    ScreenPoint ToScreen(int windowX, int windowY) const override;
    ScreenRect ScreenArea() const override;
    ScreenRect FreeCorner() const override;

signals:
    // What the menus and keys ask for beyond the table; an error thrown by a
    // receiver is reported like one of the table's own.
    void helpRequested();
    void aboutRequested();
    // The window has closed: the program ends.
    void exitRequested();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // The assistant keeps its place beside the window as it moves or grows.
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Every entry from the window system runs through here: an error never
    // leaves an event handler; it is reported with where it happened.
    template <typename F> void Guard(const char* where, F&& body);
    void BuildFelt();
    void BuildActionPanel();
    void BuildStatusPanel();
    void BuildMenus();
    void OpenDrills();
    // Reads or works out the index plays in force when the play check uses them.
    void RefreshIndexPlays();
    void Hover(std::array<ActionControl*, 5>& group, int& remembered, int index);
    // Runs the table's key; false when the key is not one of its own.
    bool TableKey(int key, Qt::KeyboardModifiers modifiers);
    void LeaveMenuKeyboardMode();
    // A key or click while the assistant speaks ends the speech, then acts.
    void EndSpeechForInput();
    void FitStatusText();
    void KeepAssistantBeside();
    void UncoverCards();
    void DrawHandTotals();
    void DrawRoundResult();
    // Between rounds, with a counting system in use: asks for the next round's edge when the
    // shoe or the rules have changed since the last figure.
    void RequestNextRound();
    void ScheduleNextRound();
    QString roundResult_;
    QString lastAdvice_;
    const QPixmap& SmallChipPicture(int denomination, int size);
    // Remembers where a widget goes in table pixels (and its font's pixel
    // size) and puts it there at the current scale.
    void Place(QWidget* w, const QRect& logical, int fontPixels = 0, int indent = 0);
    struct Placed;
    void PutInPlace(const Placed& p);
    void PaintPanels();
    QRect Scaled(const QRect& logical) const;
    // A picture painted at the scale for a label: its own size grows with it.
    QPixmap ForLabel(const std::function<QPixmap(qreal)>& paint) const;
    void RepaintPictures();
    void KeepOnScreen();
    struct Placed {
        QPointer<QWidget> widget;
        QRect logical;
        int fontPixels;
        int indent;
    };
    std::vector<Placed> placed_;
    qreal scale_ = 1.0;

    GameState& game_;
    QtCardLibrary& cards_;
    CardSurfaceWidget* felt_ = nullptr;
    SurfaceId feltId_ = 0;
    std::unique_ptr<cTable> table_;
    ChipAreaWidget* chipArea_ = nullptr;
    DeckStatusWidget* deckStatus_ = nullptr;
    std::map<TableLabel, QLabel*> labels_;
    std::array<ActionControl*, 5> actionLabels_{};
    std::array<ActionControl*, 5> actionButtons_{};
    bool inFeltPaint_ = false;
    QLabel* actionPanel_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    QLabel* lblNextRound_ = nullptr;
    OffThreadWork<NextRoundShoe, std::optional<double>> nextRound_{&NextRoundPlayerEdge};
    std::optional<NextRoundShoe> nextRoundAsked_;
    bool nextRoundScheduled_ = false;
    int hoverLabel_ = 0;
    int hoverButton_ = 0;
    QPixmap buttonUp_, buttonDown_, arrow_;
    QCursor handCursor_;
    std::map<int, QPixmap> smallChips_;
    std::vector<QLabel*> betImages_, insuranceImages_;
    DrillWeakSpots runWeakSpots_;
    IndexPlaysKeeper* indexPlays_ = nullptr;
    // The flash-card score while no gambler is chosen, for this run only.
    FlashScore flashRunScore_;
};
