#pragma once
// Points along the track, bound to the track's trigger points by the level's content.
//
// SpeedModifier changes the car's target speed to `speedMultiplier` times its default over `duration`
// seconds. SplineEventTriggers holds the finish point. RollerCoasterSpeedModifierPoint is a marker with no
// behaviour.

#include "engine/scene/Component.h"

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

struct SpeedModifierSettings {
    float speedMultiplier = 1.0f;  // factor on the car's default speed
    float duration = 1.0f;         // seconds of the change
};

class SpeedModifier : public jv::Component {
public:
    explicit SpeedModifier(SpeedModifierSettings settings) : _settings(settings) {}

    void SetPlayerSpeed();

private:
    SpeedModifierSettings _settings;
};

class SplineEventTriggers : public jv::Component {
public:
    void OnCross_Finish();
};

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts

class RollerCoasterSpeedModifierPoint : public jv::Component {};
