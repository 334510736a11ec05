#pragma once
#include <cstdint>
#include <span>
#include <string>

// The labels of the table window that the core writes.
enum class TableLabel {
    CurrentStatus,
    Wins,
    CurrentCount,
    CurrentBalance,
    CurrentBet,
    TrainingMode,
    Gambler,
    Decks,
};

// One chip image on the felt (bet or insurance), top-left in felt pixels.
struct ChipImage {
    int denomination;  // one of ChipDenominations; 0 is the half unit
    int x;
    int y;
    int size = 16;  // width and height in felt pixels
};

enum class ChipFamily { Bet, Insurance };

struct ScreenPoint {
    int x;
    int y;
};

// A rectangle in screen pixels; empty when its size is not known.
struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

// What the table shows; the window implements it and holds no rule of its own.
class TableView {
public:
    virtual ~TableView() = default;
    // False for a table nobody looks at: nothing is laid out for it.
    virtual bool Drawing() const { return true; }
    virtual void SetLabel(TableLabel label, const std::string& text) = 0;
    // Clear the felt to its background picture.
    virtual void ClearFelt() = 0;
    virtual void DrawArrow(int x, int y) = 0;
    // The deck status bar: the share of the shoe still undealt, 0..100.
    virtual void DrawDeckStatus(int percent) = 0;
    // Paint the chip area afresh: its background, then every chip in order
    // (denomination picture at chip-area pixels).
    virtual void PaintChipArea(std::span<const ChipImage> chips) = 0;
    // Replace the images of one family on the felt.
    virtual void ShowChipImages(ChipFamily family, std::span<const ChipImage> images) = 0;
    // The line that tells how the last round ended, kept on the felt after
    // its cards are gone; empty takes it away.
    virtual void ShowRoundResult(const std::string& text) { (void)text; }
    // The last advice of the play check, readable after the assistant has
    // gone, until the next round; empty takes it away.
    virtual void ShowLastAdvice(const std::string& text) { (void)text; }
    // Bring what was drawn onto the felt to the screen now.
    virtual void RefreshFelt() = 0;
    // The main window's frame in screen pixels.
    virtual int WindowLeft() const = 0;
    virtual int WindowTop() const = 0;
    virtual int WindowWidth() const = 0;
    virtual int WindowHeight() const = 0;
    // The free area of the window's screen (empty: not known).
    virtual ScreenRect ScreenArea() const { return {}; }
    // A part of the felt that no card, chip, control or label reaches, on the screen.
    virtual ScreenRect FreeCorner() const { return {}; }
    // A point given from the window's top left as the table is laid out, on
    // the screen: the window may show the table larger.
    virtual ScreenPoint ToScreen(int windowX, int windowY) const { return {WindowLeft() + windowX, WindowTop() + windowY}; }
};
