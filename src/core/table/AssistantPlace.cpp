#include "core/table/AssistantPlace.h"

#include <algorithm>

#include "core/table/GameState.h"

ScreenPoint AssistantPlace(const ScreenRect& window, const ScreenRect& screen, const ScreenRect& freeCorner, int width,
                           int height)
{
    int top = window.top + window.height / 2 - height / 2;
    if (screen.Empty())
        return {window.left - width, top};
    top = std::clamp(top, screen.top, std::max(screen.top, screen.Bottom() - height));
    if (window.left - screen.left >= width)
        return {window.left - width, top};
    if (screen.Right() - window.Right() >= width)
        return {window.Right(), top};
    if (!freeCorner.Empty())
        return {freeCorner.left + (freeCorner.width - width) / 2, freeCorner.Bottom() - height};  // low, where hands reach last
    return {window.left - width, top};
}

void PlaceAssistantBesideTable(GameState& game)
{
    const TableView& v = *game.ports.View;
    Assistant& a = *game.ports.Agent;
    const ScreenRect window{v.WindowLeft(), v.WindowTop(), v.WindowWidth(), v.WindowHeight()};
    const ScreenPoint at = AssistantPlace(window, v.ScreenArea(), v.FreeCorner(), a.Width(), a.Height());
    a.MoveTo(at.x, at.y);
}
