#pragma once
// A lane of the slide; its object's X is the lane's X. Location is its 1-based place in the lane list.
// The lane list runs from right to left: the left neighbour is the next lane, the right one the previous.

#include <vector>

#include "engine/scene/Component.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

enum class Direction { Right = 0, Left = 1 };

class FunSlidePath : public jv::Component {
public:
    FunSlidePath* RightSlide = nullptr;
    FunSlidePath* LeftSlide = nullptr;
    int Location = 0;

    void Init(int id) { Location = id; }
    FunSlidePath* GetNeighbour(Direction direction) const;
};

class FunSlidePathManager : public jv::Component {
public:
    explicit FunSlidePathManager(std::vector<FunSlidePath*> paths) : _paths(std::move(paths)) {}

    void Init();
    void InitPaths();
    void SetPathsNeighbours();
    FunSlidePath* GetPathWithLocation(int location) const;
    const std::vector<FunSlidePath*>& Paths() const { return _paths; }

private:
    std::vector<FunSlidePath*> _paths;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
