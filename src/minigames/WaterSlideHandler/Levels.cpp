// WaterSlideHandler's slide layouts: a row each, the cells of the slide from the inlet (above the top left
// tile) to the outlet (below the bottom right one). A tile's pipe is a bend or a straight run, turned to the
// angle that joins its two neighbours; that is the angle the rules make it reach. Later rows are longer
// and wind more: more tiles to mend, and on the last the wrong ones hide among more of them.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "minigames/WaterSlideHandler/PipeCellBehaviour.h"
#include "minigames/WaterSlideHandler/PipeTile.h"
#include "minigames/WaterSlideHandler/WaterPipeLevelBehaviour.h"
#include "minigames/WaterSlideHandler/WaterSlideHandler.h"

namespace MiniGames::WaterSlideHandler_Minigame {
namespace {

using namespace WaterSlideHandlerScripts;

struct Cell {
    int column;
    int row;  // 0 at the top
};

struct LevelRow {
    std::vector<Cell> cells;  // the guest's way down, from just below the inlet to just above the outlet
};

// 11, 15 and 23 tiles: the rules turn up to the manager's count of them wrong (Scene.cpp), so the first two
// slides start with every tile to mend and the last hides its wrong tiles among right ones on a longer way.
const std::array<LevelRow, kVariantCount> kLevels{{
    {.cells = {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {3, 5}}},
    {.cells = {{0, 0},
               {1, 0},
               {2, 0},
               {3, 0},
               {3, 1},
               {2, 1},
               {1, 1},
               {1, 2},
               {1, 3},
               {0, 3},
               {0, 4},
               {1, 4},
               {2, 4},
               {3, 4},
               {3, 5}}},
    {.cells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2},
               {2, 2}, {3, 2}, {3, 3}, {2, 3}, {2, 4}, {1, 4}, {0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}}},
}};

// The way from a cell to its neighbour, in the mini-game's frame.
jv::vec2 Towards(Cell from, Cell to) {
    const jv::vec3 step = CellPosition(to.column, to.row) - CellPosition(from.column, from.row);
    return glm::normalize(jv::vec2(step.x, step.y));
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    const Cell inlet{kInletColumn, -1};
    const Cell outlet{kOutletColumn, kRows};
    WaterPipeLevelSettings settings;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const Cell cell = row.cells[i];
        const Cell before = i == 0 ? inlet : row.cells[i - 1];
        const Cell after = i + 1 == row.cells.size() ? outlet : row.cells[i + 1];
        const PipeJoint joint = JointBetween(Towards(cell, before), Towards(cell, after));
        jv::Object& tile = AddPipeTile(level, "Pipe " + std::to_string(i), CellPosition(cell.column, cell.row), joint);
        settings.allPipes.push_back(tile.Get<PipeCellBehaviour>());
    }
    level.Add<WaterPipeLevelBehaviour>(std::move(settings));
}

}  // namespace

std::vector<WaterPipeLevelBehaviour*> BuildLevels(jv::Object& parent) {
    std::vector<WaterPipeLevelBehaviour*> levels;
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        jv::Object& level = parent.AddChild("Slide " + std::to_string(i + 1));
        BuildLevel(level, kLevels[i]);
        level.SetActive(false);
        levels.push_back(level.Get<WaterPipeLevelBehaviour>());
    }
    return levels;
}

}  // namespace MiniGames::WaterSlideHandler_Minigame
