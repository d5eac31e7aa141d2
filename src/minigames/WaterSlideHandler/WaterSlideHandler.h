#pragma once
// WaterSlideHandler's content: the mini-game's object template with its slide layouts. The application's
// game table registers MiniGameTemplate with kVariantCount variants; the level list names them AJa, AJb...

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace MiniGames::WaterSlideHandler_Minigame {

namespace WaterSlideHandlerScripts {
class WaterPipeLevelBehaviour;
}

inline constexpr int kVariantCount = 3;

// The board's grid, shared by the scene (inlet, outlet, board) and the layouts.
inline constexpr int kColumns = 4;
inline constexpr int kRows = 6;
inline constexpr float kCell = 0.95f;               // metres between neighbouring tiles
inline constexpr float kBoardBottom = 1.85f;        // metres: the centre of the lowest row above the lawn
inline constexpr int kInletColumn = 0;              // the inlet sits above this column's top tile
inline constexpr int kOutletColumn = kColumns - 1;  // the outlet below this column's bottom tile

// Where a cell's tile stands, in the mini-game's frame; row -1 is the inlet's, row kRows the outlet's.
jv::vec3 CellPosition(int column, int row);

// The slide layouts, in order, built inactive under `parent` (Levels.cpp).
std::vector<WaterSlideHandlerScripts::WaterPipeLevelBehaviour*> BuildLevels(jv::Object& parent);
// The mini-game's template (Scene.cpp): lawn, tower, pool, guest, camera, canvas with hand and hint, layouts.
jv::Template MiniGameTemplate();

}  // namespace MiniGames::WaterSlideHandler_Minigame
