#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// Where the system information tool is found: reads one text value of a key
// under HKEY_LOCAL_MACHINE, and tells whether a file exists.
struct SysInfoLookup {
    std::function<std::optional<QString>(const QString& key, const QString& valueName)> ReadMachineValue;
    std::function<bool(const QString& path)> FileExists;
};

// The program to run for "&System Info...", or none when it is unavailable.
std::optional<QString> SysInfoProgram(const SysInfoLookup& lookup);
// The lookup of this platform: the registry on Windows, nothing elsewhere.
SysInfoLookup PlatformSysInfoLookup();

// The about box: program icon, title, version and the system information tool.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // "Version " and the program's major.minor.revision.
    static QString VersionLine();

    // Runs the system information tool, or says it is unavailable.
    void StartSysInfo();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
