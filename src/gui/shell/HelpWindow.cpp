/*
 * A top-level help reader for HTML pages compiled into the "help" resource. The browser subclass
 * swaps each qrc page for a translated copy in a language folder chosen at construction, while
 * addresses stay English, so history and links match in every language. Toolbar buttons follow the
 * browser's history signals. ShowContents and ShowTopic navigate, then Present fits the window to
 * its screen when it is not yet visible. The static helpers work without a window and call
 * LoadHelpResources first so the resources are registered.
 */
#include "gui/shell/HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QFile>
#include <QKeySequence>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "gui/common/BrandArt.h"

// Resources in a static library are linked only when something names them.
static void LoadHelpResources() { Q_INIT_RESOURCE(help); }

namespace {

// Addresses stay those of the English pages (":/help/rules.html"), so links,
// anchors and the history read alike in every language; the text is read
// from the translated page where there is one.
class LocalHelpBrowser final : public QTextBrowser {
public:
    LocalHelpBrowser(QString language, QWidget* parent) : QTextBrowser(parent), language_(std::move(language)) {}

    // Called for pages and for the images and style sheets they use; only qrc names are
    // redirected. For example, "/help/rules.html" becomes ":/help/rules.html", then
    // ":/help/de/rules.html" when that file exists, and then the path "/help/de/rules.html" with
    // the colon dropped.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (!language_.isEmpty() && name.scheme() == QLatin1String("qrc")) {
            const QString page = QLatin1Char(':') + name.path();
            const QString local = HelpWindow::LocalPage(page, language_);
            if (local != page) {
                QUrl url(name);
                url.setPath(local.mid(1));
                return QTextBrowser::loadResource(type, url);
            }
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    QString language_;
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    LoadHelpResources();
    // Chosen before the browser is built, because the browser keeps its own copy.
    language_ = HelpLanguage(QLocale().uiLanguages());
    setWindowTitle(tr("Tavlora BlackJack Help"));
    setWindowIcon(BrandArt::ProgramIcon());
    resize(PreferredSize);
    // A reader's window closes from the keyboard like any other.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        // Active only while this window has focus, so Escape in the game window does not close the
        // help.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    auto makeButton = [this](const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        return b;
    };
    cmdContents_ = makeButton(tr("&Contents"), QStyle::SP_DirHomeIcon);
    cmdBack_ = makeButton(tr("&Back"), QStyle::SP_ArrowBack);
    cmdForward_ = makeButton(tr("&Forward"), QStyle::SP_ArrowForward);
    // Enabled later through the browser's backward and forward availability signals.
    cmdBack_->setEnabled(false);
    cmdForward_->setEnabled(false);

    browser_ = new LocalHelpBrowser(language_, this);
    browser_->setObjectName(QStringLiteral("txtHelp"));
    // Lets relative names resolve under :/help.
    browser_->setSearchPaths({QStringLiteral(":/help")});
    browser_->document()->setDocumentMargin(12);
    // One style for every page, kept beside them.
    QFile css(QStringLiteral(":/help/help.css"));
    // Without the style sheet, pages show with the browser's default look.
    if (css.open(QIODevice::ReadOnly | QIODevice::Text))
        browser_->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    // Pages of the help open here; anything else goes to the system.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);

    connect(cmdContents_, &QToolButton::clicked, this, [this] { browser_->setSource(ContentsUrl()); });
    connect(cmdBack_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(cmdForward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, cmdBack_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, cmdForward_, &QToolButton::setEnabled);
    // The window title follows each page's title, falling back to the plain caption.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Tavlora BlackJack Help") : tr("Tavlora BlackJack Help - %1").arg(title));
    });

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 0);
    bar->addWidget(cmdContents_);
    bar->addWidget(cmdBack_);
    bar->addWidget(cmdForward_);
    bar->addStretch();
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    all->addLayout(bar);
    all->addWidget(browser_, 1);

    browser_->setSource(ContentsUrl());
}

QUrl HelpWindow::ContentsUrl() { return QUrl(QStringLiteral("qrc:/help/index.html")); }

// English pages only: plain files at the top of :/help, sorted by name, so language folders are
// left out.
QStringList HelpWindow::Pages()
{
    LoadHelpResources();
    QStringList pages;
    for (const QString& name : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        pages << QStringLiteral(":/help/") + name;
    return pages;
}

QStringList HelpWindow::Pages(const QString& language)
{
    LoadHelpResources();
    QStringList pages;
    const QString folder = QStringLiteral(":/help/") + language + QLatin1Char('/');
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        pages << folder + name;
    return pages;
}

// Each tag is normalised: "pt-BR" becomes "pt_BR", with language "pt". The folder "pt_BR" is
// tried, then "pt", and the first one with an index.html wins. English or "C" ends the search at
// once with empty, meaning the English pages; no match also gives empty.
QString HelpWindow::HelpLanguage(const QStringList& uiLanguages)
{
    LoadHelpResources();
    for (const QString& tag : uiLanguages) {
        // "de-DE" is read in "de"; a regional folder ("pt_BR") would come first.
        QString name = tag;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c")) return {};
        for (const QString& folder : {name, language})
            if (!folder.isEmpty() && QFile::exists(QStringLiteral(":/help/") + folder + QStringLiteral("/index.html")))
                return folder;
    }
    return {};
}

// For example, ":/help/rules.html" with "de" gives ":/help/de/rules.html" if that file exists.
// Otherwise, or for paths outside :/help, the page comes back unchanged.
QString HelpWindow::LocalPage(const QString& page, const QString& language)
{
    const QString prefix = QStringLiteral(":/help/");
    if (language.isEmpty() || !page.startsWith(prefix)) return page;
    const QString local = prefix + language + QLatin1Char('/') + page.mid(prefix.size());
    return QFile::exists(local) ? local : page;
}

void HelpWindow::ShowContents()
{
    browser_->setSource(ContentsUrl());
    Present();
}

void HelpWindow::ShowTopic(const QString& page)
{
    // Resolved against the contents page, so "rules.html#splits" opens qrc:/help/rules.html at
    // that anchor.
    browser_->setSource(ContentsUrl().resolved(QUrl(page)));
    Present();
}

// Caps the size at the preferred size and at the free area less the frame, then moves the
// rectangle inside it. With 1280 free columns and 4-pixel borders the right limit is 1275, so a
// 600-wide window asked at x 1000 moves left to start at 676.
QRect HelpWindow::FittedGeometry(const QRect& available, const QMargins& frame, const QRect& at)
{
    const int maxW = available.width() - frame.left() - frame.right();
    const int maxH = available.height() - frame.top() - frame.bottom();
    QRect r(at.topLeft(), QSize(std::min(PreferredSize.width(), maxW), std::min(PreferredSize.height(), maxH)));
    // The frame stays inside the free area as well.
    const int left = available.left() + frame.left(), top = available.top() + frame.top();
    const int right = available.right() - frame.right(), bottom = available.bottom() - frame.bottom();
    if (r.right() > right) r.moveRight(right);
    if (r.bottom() > bottom) r.moveBottom(bottom);
    if (r.left() < left) r.moveLeft(left);
    if (r.top() < top) r.moveTop(top);
    return r;
}

void HelpWindow::Present()
{
    // A minimised window is restored before it is raised.
    if (isMinimized()) showNormal();
    // Only a hidden window is refitted; one already shown keeps the place it has.
    if (!isVisible()) {
        // The game window's screen comes first, so help opens where the game is.
        const QScreen* s = parentWidget() != nullptr ? parentWidget()->screen() : screen();
        if (s != nullptr) {
            // Before the first show the frame is not known yet: allow a title bar and borders.
            const QRect inner = geometry(), outer = frameGeometry();
            QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom());
            if (frame.isNull()) frame = QMargins(4, 32, 4, 4);
            setGeometry(FittedGeometry(s->availableGeometry(), frame, geometry()));
        }
    }
    // Raising and activating bring an already open window to the front when a new topic is shown.
    show();
    raise();
    activateWindow();
}
