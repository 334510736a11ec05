/*
 * Builds and owns the running program. It fills the one GameState's ports with the Qt components
 * it holds (cards, sounds, pauses, assistant, dialogs, and a history opened on first use), creates
 * the main window over them, and routes the window's help, about and exit signals back to itself.
 * Start sizes and shows the window, hooks the felt's first paint, and runs the shared load step
 * with callbacks for the assistant, the splash and shutting down. The deck is read only after that
 * first paint. Problems met by the history store or by a module are reported from the event loop,
 * after the step that met them.
 */
#include "gui/shell/TableApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "gui/common/ArtAhead.h"
#include "gui/common/BrandArt.h"
#include "gui/common/Modules.h"
#include "gui/cards/CardSurface.h"
#include "gui/cards/DealMotion.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmMain.h"
#include "core/history/LazyHistory.h"
#include "core/shell/theGameStartup.h"
#include "core/table/SettingsLoad.h"

namespace {

// Options with readLater set, so building cards_ does not read the deck; AfterFirstPaint asks for
// it later through ReadDeck.
CardArt::Options DeckReadAfterFirstPaint()
{
    CardArt::Options o;
    o.readLater = true;
    return o;
}

// Calls back once, from the event loop, after the watched widget's first paint.
class FirstPaintHook final : public QObject {
public:
    // The hook filters the watched widget's events from construction on and keeps the callback
    // until the first paint.
    FirstPaintHook(QWidget* watched, std::function<void()> then) : then_(std::move(then))
    {
        watched->installEventFilter(this);
    }
    // Returns false every time, so the widget still paints. On the first paint the filter is
    // removed and the callback is deferred by a zero-delay timer owned by the hook. It therefore
    // runs after the paint has finished, and not at all if the hook is destroyed first.
    // std::exchange empties then_, so the callback can run only once.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (auto then = std::exchange(then_, nullptr))
                    then();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

// Every port of game_ is filled before the window is built, because the window is handed game_ and
// uses ports such as Dialog and Agent. sounds_ gets appFolder itself when readyFolder is empty.
TableApp::TableApp(const QString& appFolder, const QString& readyFolder)
    : cards_(DeckReadAfterFirstPaint()), sounds_(readyFolder.isEmpty() ? appFolder : readyFolder)
{
    game_.ports.Cards = &cards_;
    game_.ports.Sound = &sounds_;
    game_.ports.Pause = &pauses_;
    game_.ports.Agent = &assistant_;
    game_.ports.Dialog = &dialogs_;
    game_.FormatCurrency = [](Currency c) { return SystemCurrencyText(c); };
    // An empty appFolder becomes the executable's folder, and an empty readyFolder becomes the
    // resulting AppFolder. So TableApp() gives both Files folders as applicationDirPath.
    game_.Files.AppFolder = (appFolder.isEmpty() ? QCoreApplication::applicationDirPath() : appFolder).toStdString();
    game_.Files.ReadyFolder = readyFolder.isEmpty() ? game_.Files.AppFolder : readyFolder.toStdString();
    game_.Files.WriteFailures = &writeFailures_;
    // A store that can't be used is told once, after the procedure that met it.
    history_ = std::make_unique<LazyHistory>(game_.Files.AppFolder, [this](const std::string& problem) {
        // The timer's context is the window, so the notice is dropped if the window is gone before
        // the event loop reaches it.
        QTimer::singleShot(0, window_.get(), [this, problem] { dialogs_.Inform(problem, QCoreApplication::translate("TableApp", "Attention").toStdString()); });
    });
    game_.ports.History = history_.get();

    // Built after the ports and history are set. Its constructor stores it as the View port and
    // builds the table over game_.
    window_ = std::make_unique<frmMain>(game_, cards_);
    window_->setWindowIcon(BrandArt::ProgramIcon());
    // DealSpeed is read on each call, so a speed changed in the options applies without rewiring.
    cards_.SetMotionTime([this] { return DealMotion::MillisecondsFor(game_.Options.DealSpeed); });
    window_->Felt()->Surface().SetDealOrigin(DealMotion::FeltShoe);
    // Dialogs opened through the Dialog port sit over the main window from here on.
    dialogs_.SetParent(window_.get());
    // Gives an empty rectangle when the window or its screen is missing.
    assistant_.ScreenArea = [this] {
        QScreen* s = window_ ? window_->screen() : nullptr;
        return s ? s->availableGeometry() : QRect();
    };
    assistant_.ServedWindow = [this] {
        // A dialog in front (the drills) is the window served then.
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal->frameGeometry() : window_ ? window_->frameGeometry() : QRect();
    };
    QObject::connect(window_.get(), &frmMain::helpRequested, [this] { ShowHelp(); });
    QObject::connect(window_.get(), &frmMain::aboutRequested, [this] { ShowAbout(); });
    QObject::connect(window_.get(), &frmMain::exitRequested, [this] { ShutDown(); });
    // A module that can't be loaded (sounds, the voice, charts) is told once,
    // after what met it; the game plays on without.
    Modules::SetReporter([this](const QString& text) {
        // Deferred like the history's notices: the report shows from the event loop and is dropped
        // if the window is already gone.
        QTimer::singleShot(0, window_.get(), [this, text] {
            dialogs_.Inform(text.toStdString(), QCoreApplication::translate("TableApp", "Attention").toStdString());
        });
    });
}

// The module reporter is cleared first because its callback captures this. The help window and the
// first-paint hook go before the main window. The history port is released from game_ only after
// the window is gone, and history_ itself is destroyed with the other members afterwards.
TableApp::~TableApp()
{
    Modules::SetReporter({});
    // The window goes first: it still points at the ports below.
    help_.reset();
    firstPaint_.reset();
    window_.reset();
    game_.ReleasePort(&Ports::History, history_.get());
}

// The splash is held by a QPointer, so CloseSplash does nothing once the splash has been deleted
// elsewhere. The first-paint hook is installed before show, so the felt's first paint cannot pass
// unseen.
bool TableApp::Start(QWidget* splash)
{
    QPointer<QWidget> splashWindow(splash);
    // The window opens at the table size the player chose.
    game_.Options.TableSize = StoredTableSize(game_.Files.AppFolder);
    window_->ApplyTableSize();
    firstPaint_ = std::make_unique<FirstPaintHook>(window_->Felt(), [this] { AfterFirstPaint(); });
    window_->show();
    LoadStepHooks hooks;
    hooks.LoadAssistant = [this] {
        if (!assistant_.Load())
            return false;
        // The voice is on only when Sounds equals 1.
        assistant_.SetVoiceEnabled(game_.Options.Sounds == 1);
        return true;
    };
    hooks.CloseSplash = [splashWindow] { if (splashWindow) splashWindow->close(); };
    hooks.ShutDown = [this] { ShutDown(); };
    // False when the load step fails, and also when ShutDown ran during it, because ended_ is then
    // set.
    return RunLoadStep(game_, window_->Table(), hooks) && !ended_;
}

void TableApp::AfterFirstPaint()
{
    // The pictures painted ahead are all taken by now.
    ArtAhead::End();
    cards_.Art().ReadDeck();
}

// ended_ makes later calls, such as a second exit request, return at once. The method only closes
// help, hides the assistant and window, and asks the event loop to quit; objects are destroyed
// when TableApp is.
void TableApp::ShutDown()
{
    if (ended_)
        return;
    ended_ = true;
    if (help_)
        help_->close();
    assistant_.Hide();
    if (window_)
        window_->hide();
    QCoreApplication::quit();
}

// Ignored after shutdown or without a window. Only the minimised bit is cleared, so a maximised
// window stays maximised. A modal dialog other than the window is raised afterwards so it stays
// above the table.
void TableApp::ShowWindow(const QByteArray& activationToken)
{
    if (ended_ || !window_)
        return;
    // Qt's Wayland activation takes the token from here, once.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_.get()) {
        modal->raise();
        modal->activateWindow();
    }
}

// The help window is created on the first request and then kept and reused; ShutDown closes it.
void TableApp::ShowHelp()
{
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
        help_->setWindowIcon(BrandArt::ProgramIcon());
    }
    help_->ShowContents();
}

// A local modal box: exec blocks in its own event loop until the box is closed, and the box is
// destroyed on return.
void TableApp::ShowAbout()
{
    frmAbout about(window_.get());
    about.exec();
}
