#pragma once
#include "core/table/TableView.h"

struct GameState;

// Where the assistant stands so that it covers none of the play: beside the
// window it serves, on the side where the screen has room (the left first),
// level with the window's middle; where neither side has room, in the
// window's free corner. Without a known screen, left of the window.
ScreenPoint AssistantPlace(const ScreenRect& window, const ScreenRect& screen, const ScreenRect& freeCorner, int width,
                           int height);

// The assistant placed so beside the table window.
void PlaceAssistantBesideTable(GameState& game);
