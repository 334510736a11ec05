#pragma once
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The program's help: pages compiled into the program, shown in a window of
// their own beside the table (not modal). Whoever creates it keeps the one
// instance and calls ShowContents again to bring it forward.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The contents page.
    static QUrl ContentsUrl();
    // Every page of the help, as resource paths (":/help/...").
    static QStringList Pages();

    // Shows the window at the contents page and brings it forward.
    void ShowContents();
    // Shows one page ("rules.html", "rules.html#surrender").
    void ShowTopic(const QString& page);

    QTextBrowser* Browser() const { return browser_; }

private:
    void Present();

    QTextBrowser* browser_ = nullptr;
    QToolButton* cmdContents_ = nullptr;
    QToolButton* cmdBack_ = nullptr;
    QToolButton* cmdForward_ = nullptr;
};
