#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/rules/PlayerAction.h"

// What a cell of a basic strategy calls for: a play, or a first play and the
// play to make when the first can't be made (DoubleHit: double down, else hit).
// SurrenderSplit, a pair's cell: surrender, else split, else hit.
enum class StrategyCode : std::uint8_t {
    Hit, Stand, DoubleHit, DoubleStand, SplitHit, SplitStand, SurrenderHit, SurrenderStand, SurrenderSplit
};
inline constexpr int kStrategyCodeCount = 9;

// The text a strategy file holds for a code: "H", "S", "Dh", "Ds", "Ph", "Ps", "Rh", "Rs", "Rp".
constexpr const char* CodeText(StrategyCode code)
{
    switch (code) {
    case StrategyCode::Hit: return "H";
    case StrategyCode::Stand: return "S";
    case StrategyCode::DoubleHit: return "Dh";
    case StrategyCode::DoubleStand: return "Ds";
    case StrategyCode::SplitHit: return "Ph";
    case StrategyCode::SplitStand: return "Ps";
    case StrategyCode::SurrenderHit: return "Rh";
    case StrategyCode::SurrenderStand: return "Rs";
    case StrategyCode::SurrenderSplit: return "Rp";
    }
    return "";
}

// The code a file's text stands for, exactly as written; none for any other text.
constexpr std::optional<StrategyCode> CodeOfText(std::string_view text)
{
    for (int c = 0; c < kStrategyCodeCount; ++c)
        if (text == CodeText(static_cast<StrategyCode>(c))) return static_cast<StrategyCode>(c);
    return std::nullopt;
}

// The code a file's text stands for without regard to letter case ("dh" is
// "Dh"); none for any other text.
constexpr std::optional<StrategyCode> CodeOfTextAnyCase(std::string_view text)
{
    for (int c = 0; c < kStrategyCodeCount; ++c) {
        const std::string_view code = CodeText(static_cast<StrategyCode>(c));
        if (text.size() != code.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < code.size() && same; ++i) {
            const char a = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
            const char b = code[i] >= 'a' && code[i] <= 'z' ? static_cast<char>(code[i] - 'a' + 'A') : code[i];
            same = a == b;
        }
        if (same) return static_cast<StrategyCode>(c);
    }
    return std::nullopt;
}

// The play a code calls for first.
constexpr PlayerAction FirstPlay(StrategyCode code)
{
    switch (code) {
    case StrategyCode::Hit: return PlayerAction::Hit;
    case StrategyCode::Stand: return PlayerAction::Stand;
    case StrategyCode::DoubleHit:
    case StrategyCode::DoubleStand: return PlayerAction::Double;
    case StrategyCode::SplitHit:
    case StrategyCode::SplitStand: return PlayerAction::Split;
    case StrategyCode::SurrenderHit:
    case StrategyCode::SurrenderStand:
    case StrategyCode::SurrenderSplit: return PlayerAction::Surrender;
    }
    return PlayerAction::Stand;
}

// The play when the first can't be made: hit or stand (a one-play code's own
// play); a split for SurrenderSplit, whose third play is LastPlay.
constexpr PlayerAction SecondPlay(StrategyCode code)
{
    switch (code) {
    case StrategyCode::Hit:
    case StrategyCode::DoubleHit:
    case StrategyCode::SplitHit:
    case StrategyCode::SurrenderHit: return PlayerAction::Hit;
    case StrategyCode::SurrenderSplit: return PlayerAction::Split;
    default: return PlayerAction::Stand;
    }
}

// The play when neither of the first two can be made: a hit for SurrenderSplit
// (the pair stays a stiff hand), else the second play.
constexpr PlayerAction LastPlay(StrategyCode code)
{
    return code == StrategyCode::SurrenderSplit ? PlayerAction::Hit : SecondPlay(code);
}

// A cell of a strategy table: a code; or nothing, in a table never filled
// (shown as "S" and written as an empty value); or a cell a file left out;
// or a text from a file that is none of the codes, kept so that it is shown
// and written back as it was. Only a code is a play: the play check and the
// drills give no verdict on any other cell.
class StrategyCell {
public:
    StrategyCell() = default;
    StrategyCell(StrategyCode code) : code_(code) {}  // NOLINT: a code is a cell
    // A file's text: a code when it is one in any letter case, an empty cell
    // for no text.
    static StrategyCell FromText(std::string_view text)
    {
        StrategyCell cell;
        cell.code_ = CodeOfTextAnyCase(text);
        if (!cell.code_) cell.text_ = text;
        return cell;
    }
    // A cell a file has no value for: empty, and marked as such in the editor.
    static StrategyCell Missing()
    {
        StrategyCell cell;
        cell.missing_ = true;
        return cell;
    }

    std::optional<StrategyCode> Code() const { return code_; }
    bool Empty() const { return !code_ && text_.empty(); }
    bool IsMissing() const { return missing_; }
    // A file's text that is none of the codes, or a cell the file left out.
    bool Bad() const { return !code_ && (missing_ || !text_.empty()); }
    // The file's text: the code's, the text kept, or empty.
    std::string Text() const { return code_ ? std::string(CodeText(*code_)) : text_; }

    friend bool operator==(const StrategyCell&, const StrategyCell&) = default;
    friend bool operator==(const StrategyCell& cell, StrategyCode code) { return cell.code_ == code; }

private:
    std::optional<StrategyCode> code_;
    std::string text_;
    bool missing_ = false;
};
