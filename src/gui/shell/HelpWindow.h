#pragma once
#include <QMargins>
#include <QRect>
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
    // Every page of the help, as resource paths (":/help/..."): the English
    // pages, which every language has under the same names.
    static QStringList Pages();
    // The translated pages of a language (":/help/de/..."), as far as they go.
    static QStringList Pages(const QString& language);
    // The language whose pages are read for a reader of `uiLanguages` (as
    // QLocale::uiLanguages gives them, most preferred first): the first one the
    // help is written in; empty for English, the source language.
    static QString HelpLanguage(const QStringList& uiLanguages);
    // The resource a page (":/help/rules.html") is read from in `language`:
    // its translation where there is one, else the English page.
    static QString LocalPage(const QString& page, const QString& language);
    // The language the window reads its pages in.
    QString Language() const { return language_; }

    // Shows the window at the contents page and brings it forward.
    void ShowContents();
    // Shows one page ("rules.html", "rules.html#surrender").
    void ShowTopic(const QString& page);

    QTextBrowser* Browser() const { return browser_; }

    // Where the window goes on a screen with that free area, its frame
    // adding `frame` around: the preferred size, made smaller where the screen
    // is smaller, kept whole on the screen (`at` is where it stands now).
    static QRect FittedGeometry(const QRect& available, const QMargins& frame, const QRect& at);
    static constexpr QSize PreferredSize{760, 600};

private:
    void Present();

    QString language_;
    QTextBrowser* browser_ = nullptr;
    QToolButton* cmdContents_ = nullptr;
    QToolButton* cmdBack_ = nullptr;
    QToolButton* cmdForward_ = nullptr;
};
