#pragma once
// The stand's camera: a close-up on the drink machine while a cup is there, and back to the pose it
// started in once the cup has filled.

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

struct CameraControllerSettings {
    jv::Object* focusPoint = nullptr;  // the close-up's pose
};

class EnergyDrinkCameraController : public jv::Component {
public:
    static constexpr float kFocusSeconds = 0.25f;
    static constexpr float kResetSeconds = 0.35f;

    explicit EnergyDrinkCameraController(CameraControllerSettings settings) : _focusPoint(settings.focusPoint) {}

    void FocusToPosition();
    void Reset();

protected:
    void OnStart() override;

private:
    void MoveTo(jv::vec3 position, jv::vec3 euler, float seconds);

    jv::Object* _focusPoint = nullptr;
    jv::vec3 _initialPosition{0.0f};
    jv::vec3 _initialRotation{0.0f};  // Euler degrees
};

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
