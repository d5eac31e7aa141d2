/*
 * Numbers the lanes and links each to its neighbours, so a slider can change lanes without knowing
 * the list. Numbering must finish before linking, which searches by Location.
 */
#include "minigames/FunSlide/FunSlidePath.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

FunSlidePath* FunSlidePath::GetNeighbour(Direction direction) const {
    switch (direction) {
        case Direction::Right:
            return RightSlide;
        case Direction::Left:
            return LeftSlide;
    }
    return nullptr;
}

void FunSlidePathManager::Init() {
    InitPaths();
    SetPathsNeighbours();
}

void FunSlidePathManager::InitPaths() {
    for (std::size_t i = 0; i < _paths.size(); ++i) {
        _paths[i]->Init(static_cast<int>(i) + 1);
    }
}

void FunSlidePathManager::SetPathsNeighbours() {
    for (FunSlidePath* path : _paths) {
        // With three lanes, lane 1 gets lane 2 on its left and null on its right, as no lane has
        // Location 0; null marks the edge.
        path->LeftSlide = GetPathWithLocation(path->Location + 1);
        path->RightSlide = GetPathWithLocation(path->Location - 1);
    }
}

FunSlidePath* FunSlidePathManager::GetPathWithLocation(int location) const {
    for (FunSlidePath* path : _paths) {
        if (path->Location == location) {
            return path;
        }
    }
    return nullptr;
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
