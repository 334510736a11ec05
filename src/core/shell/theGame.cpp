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
