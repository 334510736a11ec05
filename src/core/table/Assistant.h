#pragma once
#include <cstdint>
#include <string>

// What the assistant can play.
enum class Animation : std::uint8_t { Greet, Wave, Explain, ExplainReturn, GetAttention, Announce };

// The character's own name of an animation, as Assistant::Play takes it.
constexpr const char* AnimationName(Animation animation)
{
    switch (animation) {
    case Animation::Greet: return "Greet";
    case Animation::Wave: return "Wave";
    case Animation::Explain: return "Explain";
    case Animation::ExplainReturn: return "ExplainReturn";
    case Animation::GetAttention: return "GetAttention";
    case Animation::Announce: return "Announce";
    }
    return "";
}

// The animated assistant. Every call returns at once; requests are performed
// in the order they were made. Positions are screen pixels.
class Assistant {
public:
    virtual ~Assistant() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // An animation by the character's name for it (AnimationName).
    virtual void Play(const std::string& animation) = 0;
    void Play(Animation animation) { Play(AnimationName(animation)); }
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
    // A new round or game has begun: what was said about the state before is
    // stale. Requests not yet begun are dropped and the character hides.
    virtual void DropStale() {}
    // The player pressed a key or clicked: the speech ends at once and the
    // character hides now.
    virtual void Interrupt() {}
};
