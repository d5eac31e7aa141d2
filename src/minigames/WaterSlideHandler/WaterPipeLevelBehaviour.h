#pragma once
// One slide layout: its tiles in the order the guest passes them. At set-up every tile takes its
// authored angle as the one to reach, then up to the manager's count of tiles, picked at random, are
// turned wrong by 90 or 180 degrees; the progress bar counts the tiles locked since. The slide sequence
// pulses each tile in turn, 0.2 s apart, then calls its end: with n tiles it takes (n + 1) x 0.2 s.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts {

class PipeCellBehaviour;

struct WaterPipeLevelSettings {
    std::vector<PipeCellBehaviour*> allPipes;  // in the order the guest passes them
};

class WaterPipeLevelBehaviour : public jv::Component {
public:
    static constexpr float kPipeStepSeconds = 0.2f;

    explicit WaterPipeLevelBehaviour(WaterPipeLevelSettings settings) : _allPipes(std::move(settings.allPipes)) {}

    PipeCellBehaviour* TutorialPointPipe = nullptr;

    void InitializeAndShuffleLevel(int shuffledPipeCount);
    bool IsLevelCompleted();
    void StartPipeSequence(std::function<void()> end);

    const std::vector<PipeCellBehaviour*>& AllPipes() const { return _allPipes; }
    const std::vector<PipeCellBehaviour*>& ShuffledPipes() const { return _shuffledPipes; }
    int WrongAngleCountAtStart() const { return _wrongAngleCountAtStart; }

private:
    int WrongCount() const;

    std::vector<PipeCellBehaviour*> _allPipes;
    std::vector<PipeCellBehaviour*> _shuffledPipes;
    int _wrongAngleCountAtStart = 0;
};

}  // namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts
