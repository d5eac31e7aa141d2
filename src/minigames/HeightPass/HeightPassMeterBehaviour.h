#pragma once
// The height gauge's own component. It gives no feedback of its own: the guests' exits and the camera
// shake do that, so both operations are empty.

#include "engine/scene/Component.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

class HeightPassMeterBehaviour : public jv::Component {
public:
    void SuitableFeedback() {}
    void NotSuitableFeedback() {}
};

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
