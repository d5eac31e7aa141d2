#pragma once
// Steering on the flume. The d-pad's sideways deflection v rolls the hull to `absAngleClamp` x v, turns
// the camera rig to `cameraAbsAngleClamp` x v, speeds the boat up to `maxSpeedMultiplier` at full
// deflection and picks the rider's side splash; letting go rolls back upright but keeps the speed. Each
// frame the hull and the rig ease towards their targets, and obstacles that the boat comes within
// `obstacleActivationDistance` of pop up.
//
// The rider is the selected rewarded item, wrapped round the list of characters. The run starts at the
// first touch and only then: a later touch (after the boat was wrecked, say) does not start it again.

#include <string>
#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "minigames/SplashMountain/SplashMountainTypes.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

class SplashMountain_Gameplay;
class SplashMountain_InputManager;
class SplashMountain_PlayerBehaviour;

struct RailMovementSettings {
    std::vector<Characters> characters;  // one a rewarded item; the first is shown in the template
    SplashMountain_PlayerBehaviour* behaviour = nullptr;
    SplashMountain_InputManager* input = nullptr;
    jv::Object* hull = nullptr;                // the part of the boat that rolls, with the hull's trigger
    jv::Object* cameraContainer = nullptr;     // the camera rig
    float absAngleClamp = 28.0f;               // degrees of roll at full deflection (sign: which way is right)
    float lerpMultiplier = 8.0f;               // 1/s, how fast hull and rig follow
    float cameraAbsAngleClamp = 6.0f;          // degrees of rig yaw at full deflection
    float obstacleActivationDistance = 30.0f;  // metres ahead at which an obstacle pops up
    float maxSpeedMultiplier = 1.6f;           // speed factor at full deflection
    float splashMinDelta = 0.3f;               // deflection ratio for a side splash
};

class SplashMountain_PlayerRailMovement : public jv::Component {
public:
    explicit SplashMountain_PlayerRailMovement(RailMovementSettings settings) : _settings(std::move(settings)) {}

    void InitMovement(SplashMountain_Gameplay& gameplay);
    void HandleRewardedObject();
    void StopMovement();

    void OnSelect();
    void OnDrag(float ratioX, float pointerDeltaX);
    void OnRelease();

    const Characters* CurrentChar() const { return _currentChar; }
    jv::vec3 TargetRotation() const { return _targetRotation; }
    jv::vec3 CameraTargetRotation() const { return _cameraTargetRotation; }
    const std::string& LastSplash() const { return _lastSplash; }

    bool enableControl = false;
    float currentDistance = 0.0f;

protected:
    void OnFrame() override;

private:
    void StartGameplay();
    void DecideDeltaSplash(float delta);
    void SetRiderTrigger(const std::string& name);
    void ActivateNearObstacles();

    RailMovementSettings _settings;
    const Characters* _currentChar = nullptr;
    art::GuestRig* _manAnimator = nullptr;
    SplashMountain_Gameplay* _gameplay = nullptr;
    jv::vec3 _initialRotation{0.0f};
    jv::vec3 _targetRotation{0.0f};
    jv::vec3 _cameraTargetRotation{0.0f};
    bool _checkEnabled = false;
    bool _gameplayStarted = false;
    std::string _lastSplash;
};

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
