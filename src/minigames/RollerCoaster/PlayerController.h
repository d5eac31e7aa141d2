#pragma once
// The coaster car: a spline follower carries it along the track, and the riders lean left or right after
// the joystick. The lean is only the riders' animation float "Movement" (0 leans fully to the left, 1 to
// the right, 0.5 upright); that clip also carries the riders' trigger volume, so the physics triggers
// decide what the riders touch.
//
// While control is enabled, each frame: the lean eases towards the joystick at `rotateSmooth` a second,
// the follower's speed eases towards TargetSpeed at `acceleration` a second, and the progress bar follows
// the track position counted from where the car stood at initialisation (wrapping through the start).

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
class Object;
class SplineFollower;
}  // namespace jv

namespace ModularJoystick::Scripts {
class ModularDynamicJoystick;
}

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

struct PlayerControllerSettings {
    jv::SplineFollower* follower = nullptr;
    jv::Animator* movementAnimator = nullptr;  // the riders
    jv::Object* cameraParent = nullptr;        // where the camera's tracked object rides
    jv::Object* lightParent = nullptr;         // where the scene light rides
    jv::Object* cameraTarget = nullptr;        // the camera's riding rotation
    float rotateSmooth = 6.0f;                 // a second: how fast the lean follows the joystick
    float acceleration = 1.5f;                 // a second: how fast the speed approaches TargetSpeed
};

class PlayerController : public jv::Component {
public:
    using JoystickType = ModularJoystick::Scripts::ModularDynamicJoystick;

    explicit PlayerController(PlayerControllerSettings settings) : _settings(settings) {}

    jv::Event<> OnUpdate;

    float TargetSpeed = 0.0f;          // metres a second
    JoystickType* Joystick = nullptr;  // handed in by the controller

    void IdleAnim();
    void FinishAnim();
    void FailAnim();
    void Hurt();

    void InitFollower();
    void Control_Enabled();
    void Control_Disabled();
    void StopImmediately();
    void UpdateProgressBar();
    void MultiplySpeed(float value, float duration);

    jv::SplineFollower& Follower() const { return *_settings.follower; }
    jv::Object& CameraParent() const { return *_settings.cameraParent; }
    jv::Object& LightParent() const { return *_settings.lightParent; }
    jv::Object& CameraTarget() const { return *_settings.cameraTarget; }
    float TargetSideMovement() const { return _targetSideMovement; }
    float DefaultSpeed() const { return _defaultSpeed; }
    bool ControlEnabled() const { return _controlEnabled; }

protected:
    void OnFrame() override;

private:
    void Control_Update();
    void OnSelect();
    void OnRelease();
    void SetTrigger(const char* name);

    PlayerControllerSettings _settings;
    float _targetSideMovement = 0.5f;
    float _defaultSpeed = 0.0f;
    float _followerStartPosition = 0.0f;
    bool _controlEnabled = false;
};

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
