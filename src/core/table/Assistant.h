#pragma once
#include <string>

// The animated assistant. Every call returns at once; requests are performed
// in the order they were made. Positions are screen pixels.
class Assistant {
public:
    virtual ~Assistant() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // "Greet", "Wave", "Explain", "ExplainReturn", "GetAttention", "Announce".
    virtual void Play(const std::string& animation) = 0;
    // Alternatives separated by "|": one of them is spoken.
    virtual void Speak(const std::string& text) = 0;
    virtual void GestureAt(int x, int y) = 0;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void MoveTo(int left, int top) = 0;
    // True until a queued Hide has been performed.
    virtual bool Visible() const = 0;
};
