#pragma once
// One customer's balloon, inactive until its turn. Its animator scrubs the inflation by the float "Time"
// (0 empty, 1 burst); the burst raises the animation event "SetExploded", after which the balloon counts
// as exploded and gives the failure haptic.

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {
class Animator;
}

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

struct BalloonSettings {
    jv::Animator* animator = nullptr;  // float "Time", event "SetExploded"
    jv::Colour balloonIcon{1.0f};      // how the bar shows this balloon
};

class BalloonPump_BalloonBehaviour : public jv::Component {
public:
    static constexpr const char* kInflateParameter = "Time";
    static constexpr const char* kExplodedEvent = "SetExploded";

    explicit BalloonPump_BalloonBehaviour(BalloonSettings settings) : _settings(settings) {}

    void Activate();
    void ChangeInflateValue(float percentage);
    void SetExploded();

    jv::Colour GetIconSprite() const { return _settings.balloonIcon; }
    bool GetIsExploded() const { return _isExploded; }

protected:
    void OnCreate() override;

private:
    BalloonSettings _settings;
    bool _isExploded = false;
};

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
