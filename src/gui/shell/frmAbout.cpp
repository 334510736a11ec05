/*
 * Builds the modal about box and finds the system information tool that its button starts.
 * SysInfoProgram works only through the SysInfoLookup callbacks, so the search runs with any
 * registry reader and file test. PlatformSysInfoLookup supplies the real ones, with a registry
 * reader only on Windows. The dialog lays out icon, title, version, description and two buttons at
 * a fixed size. StartSysInfo either starts the found program detached or shows a notice, and on
 * show the box centres itself on its screen's free area.
 */
#include "gui/shell/frmAbout.h"

#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

#include "Version.h"
#include "gui/common/BrandArt.h"
#include "gui/common/QtDialogs.h"

namespace {

// Two places under HKEY_LOCAL_MACHINE: the first pair's value is taken as the full program path,
// the second pair's as a folder to which the program name is appended.
const QString SysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString SysInfoValue = QStringLiteral("PATH");
const QString SysInfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString SysInfoLocationValue = QStringLiteral("MSINFO");

QFrame* SeparatorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// The direct path is returned without a file check. The folder route is tried only when the first
// value is absent, and its result is kept only when FileExists confirms it; a folder value F gives
// F\MSINFO32.EXE. Without a ReadMachineValue callback the answer is none. A present but empty
// first value is still returned, and StartSysInfo treats it as unavailable.
std::optional<QString> SysInfoProgram(const SysInfoLookup& lookup)
{
    if (lookup.ReadMachineValue) {
        if (auto path = lookup.ReadMachineValue(SysInfoKey, SysInfoValue)) return path;
        if (auto folder = lookup.ReadMachineValue(SysInfoLocationKey, SysInfoLocationValue)) {
            const QString program = *folder + QStringLiteral("\\MSINFO32.EXE");
            if (lookup.FileExists && lookup.FileExists(program)) return program;
        }
    }
    return std::nullopt;
}

SysInfoLookup PlatformSysInfoLookup()
{
    SysInfoLookup lookup;
#ifdef Q_OS_WIN
    // Returns none when the key cannot be read or lacks the value. One trailing NUL character is
    // dropped so the path can be used as stored.
    lookup.ReadMachineValue = [](const QString& key, const QString& valueName) -> std::optional<QString> {
        QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\") + key, QSettings::NativeFormat);
        if (reg.status() != QSettings::NoError || !reg.contains(valueName)) return std::nullopt;
        QString value = reg.value(valueName).toString();
        if (value.endsWith(QChar(0))) value.chop(1);
        return value;
    };
#endif
    // isFile is false for folders as well as for missing paths.
    lookup.FileExists = [](const QString& path) { return QFileInfo(path).isFile(); };
    return lookup;
}

// The flags give only a title bar and close button; the fixed-size hint goes with the SetFixedSize
// layout below.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("About Tavlora BlackJack"));
    setWindowIcon(BrandArt::ProgramIcon());
    setModal(true);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The image is painted at 64 times the device ratio and tagged with that ratio, so it fills 64
    // logical pixels sharply. At ratio 1.5 a 96-pixel image fills the 64x64 label.
    const qreal dpr = devicePixelRatioF();
    QPixmap icon = BrandArt::IconPixmap(qRound(64 * dpr));
    icon.setDevicePixelRatio(dpr);
    picIcon->setPixmap(icon);
    picIcon->setFixedSize(64, 64);

    lblTitle = new QLabel(QStringLiteral("Tavlora BlackJack"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    // Scaled from the label's own font, so 9 points becomes 15.3.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.7);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblVersion = new QLabel(VersionLine(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    auto* lblDescription = new QLabel(
        tr("A one-seat blackjack table with house rules of your choice, basic strategy checking, "
           "strategy drills and card counting practice."),
        this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    // The fixed width makes the text wrap and sets the dialog's width, rather than the sentence's
    // length on one line.
    lblDescription->setFixedWidth(330);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Not auto-default, so Return still presses OK while System Info has the focus.
    cmdSysInfo->setAutoDefault(false);
    // Escape closes the box like "OK" (the cancel button).
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    auto* head = new QVBoxLayout;
    head->setSpacing(4);
    head->addWidget(lblTitle);
    head->addWidget(lblVersion);
    head->addStretch();
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(head, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(18, 18, 18, 14);
    all->setSpacing(12);
    all->addLayout(top);
    all->addWidget(SeparatorLine(this));
    all->addWidget(lblDescription);
    all->addWidget(SeparatorLine(this));
    all->addLayout(buttons);
    // SetFixedSize fixes the dialog at its layout's size hint, so it cannot be resized.
    all->setSizeConstraint(QLayout::SetFixedSize);
}

// Static, so the version text is available without building a dialog.
QString frmAbout::VersionLine() { return tr("Version %1").arg(QStringLiteral(TAVLORA_VERSION_TEXT)); }

// The notice shows when no program is found, when the path is empty, or when the detached start
// fails. On success the about box stays open.
void frmAbout::StartSysInfo()
{
    const auto program = SysInfoProgram(PlatformSysInfoLookup());
    if (program && !program->isEmpty() && QProcess::startDetached(*program, {})) return;
    QtDialogs(this).Inform(tr("System Information Is Unavailable At This Time").toStdString(), tr("Attention").toStdString());
}

// Centring runs after the base showEvent so frameGeometry holds the shown size. Without a screen
// of its own the box uses the primary one.
void frmAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}
