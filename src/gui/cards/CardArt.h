#pragma once
#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <future>
#include <memory>

class QPainter;
class QSvgRenderer;

// Card faces and backs at the table's card size. Faces come from an installed
// SVG card deck when there is one, else from our own drawing; backs are always
// ours. Each image is rendered once per device pixel ratio and then cached,
// because parsing or rendering SVG on every draw would be far too slow. The
// deck is parsed on a thread of its own from construction on, or from
// ReadDeck on (it takes longer than the rest of start-up); the first face
// drawn waits for it.
class CardArt {
public:
    static constexpr int Width = 71;
    static constexpr int Height = 96;
    static constexpr int BackCount = 6;

    struct Options {
        // A folder under "carddecks" in the generic data locations; empty
        // picks the first installed of our preferred decks.
        QString deck;
        // Draw our own faces even when the deck is installed.
        bool ownFaces = false;
        // Read the deck from ReadDeck() on, not from construction: the
        // program's first paint does not share the processor with it.
        bool readLater = false;
    };

    CardArt();
    explicit CardArt(const Options& options);
    ~CardArt();
    CardArt(const CardArt&) = delete;
    CardArt& operator=(const CardArt&) = delete;

    // Starts reading the deck on its own thread, if it is not read already.
    void ReadDeck();
    // True when faces come from the SVG deck. Waits for the deck.
    bool DeckLoaded() const { return Deck() != nullptr; }
    // The deck folder in use, or "own" for our own faces.
    QString DeckName() const;
    // Drops the deck and the cached faces: from now on faces are our own.
    void UseOwnFaces();

    // Card 1..52 ((suit-1)*13 + rank). Anything else is a placeholder.
    QPixmap Face(int card, qreal dpr);
    // Back 1..6. Anything else is a placeholder.
    QPixmap Back(int back, qreal dpr);

    // "Dots", "Blue", "Red", "Mountain", "Checks", "Piano".
    static QString BackName(int back);
    // The deck's element id of a card: "1_club", "10_diamond", "king_heart".
    static QString ElementId(int card);
    // Installed deck folders ("svg-standard", ...).
    static QStringList InstalledDecks();
    // The SVG file of an installed deck folder, or empty.
    static QString DeckFile(const QString& deck);

    // Painters in logical card coordinates (0,0)-(71,96).
    static void PaintOwnFace(QPainter& p, int card);
    static void PaintBack(QPainter& p, int back);
    static void PaintPlaceholder(QPainter& p, const QString& text);

private:
    QPixmap Render(bool face, int number, qreal dpr);
    // The parsed deck, once the parse has ended; null: our own faces.
    QSvgRenderer* Deck() const;

    mutable std::future<std::unique_ptr<QSvgRenderer>> parsing_;
    mutable QString unread_; // the deck's file while it waits for ReadDeck
    void StartReading() const;
    mutable std::unique_ptr<QSvgRenderer> svg_;
    QString deck_;
    QHash<quint64, QPixmap> cache_;
    QSet<QString> reported_;
};
