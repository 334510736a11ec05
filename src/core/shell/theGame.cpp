#include "core/shell/theGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "core/settings/ProfileText.h"

int NumericKeyFilter(int keyCode, const std::string& text, int selStart, int selLength,
                     bool decimalsAllowed, std::optional<int> maxDecimals)
{
    switch (keyCode) {
    case '+':
    case '-':
        return selStart == 0 ? keyCode : 0;
    case '.':
        return decimalsAllowed && text.find('.') == std::string::npos ? keyCode : 0;
    case KeyBackspace:
    case KeyPaste:
        return keyCode;
    default:
        break;
    }
    if (keyCode < '0' || keyCode > '9') return 0;
    auto point = text.find('.');
    bool wholeSelected = static_cast<std::size_t>(std::max(selLength, 0)) == ProfileText::CodePointCount(text);
    if (wholeSelected || !maxDecimals || point == std::string::npos) return keyCode;
    auto after = static_cast<int>(ProfileText::CodePointCount(std::string_view(text).substr(point + 1)));
    return after + 1 <= *maxDecimals ? keyCode : 0;
}

int AmountBoxFilter::Key(int keyCode, const std::string& text, int selStart, int selLength)
{
    const bool wholeSelected = selLength > 0 && static_cast<std::size_t>(selLength) == ProfileText::CodePointCount(text);
    const auto separatorAt = text.find_first_of(".,");
    const bool isSeparator = keyCode == '.' || keyCode == ',';
    if (keyCode == KeyBackspace) {
        note_.clear();
        if (blocked_) {
            blocked_ = false;
            return 0;  // it takes the refused separator away, nothing else
        }
        return keyCode;
    }
    if (keyCode == KeyPaste) {
        note_.clear();
        blocked_ = false;
        return keyCode;
    }
    if (isSeparator) {
        const bool accepted = decimals_ > 0 && (keyCode == '.' || keyCode == systemDecimal_);
        const bool free = separatorAt == std::string::npos || wholeSelected;
        if (accepted && free) {
            note_.clear();
            return keyCode;
        }
        blocked_ = true;
        note_ = decimals_ == 0 ? WholeUnitsNote : !accepted ? PointNote : OneSeparatorNote;
        return 0;
    }
    if (keyCode >= '0' && keyCode <= '9') {
        if (wholeSelected) {
            blocked_ = false;
            note_.clear();
            return keyCode;
        }
        if (blocked_) return 0;
        if (separatorAt != std::string::npos && static_cast<std::size_t>(selStart) > separatorAt && selLength == 0) {
            const auto after = ProfileText::CodePointCount(std::string_view(text).substr(separatorAt + 1));
            if (after >= static_cast<std::size_t>(decimals_)) {
                note_ = TwoDecimalsNote;
                return 0;
            }
        }
        note_.clear();
        return keyCode;
    }
    if (keyCode == '+' || keyCode == '-') return selStart == 0 ? keyCode : 0;
    return 0;
}

int NameKeyFilter(int keyCode, const std::string& text, int selStart, int selLength)
{
    auto upper = [](int k) { return k < 0 ? k : static_cast<int>(ProfileText::ToUpper(static_cast<char32_t>(k))); };
    if (text.empty()) return keyCode == ' ' ? 0 : upper(keyCode);
    if (text.back() == ' ' || (selStart == 0 && selLength > 0)) return upper(keyCode);
    return keyCode;
}

int SelectListEntry(const std::vector<std::string>& list, const std::string& text)
{
    auto it = std::find(list.begin(), list.end(), text);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
