#pragma once
// Runs one ride of RollerCoaster.
//
// Init builds the level variant (index modulo the templates), puts the scene light and the camera's tracked
// object on the car, and glides the camera onto the car over `startCameraAnimDuration`; the tutorial shows
// halfway. Once the glide has ended, the first joystick touch starts the ride (StartGame). Each obstacle
// hit hides the next heart and shakes the camera; the third hit starts the fail routine, the finish point
// the finish routine. Either stops the car at once, removes control and, 1 s of game time later, raises
// OnFail or OnFinish.
//
// The ride ends once: after the first of the two routines has begun, further hits and the finish are
// ignored (a hit past the last heart would have nothing to hide, and the finish must not follow a failure).

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace jv {
class Animator;
class Camera;
class Object;
}  // namespace jv

namespace ModularJoystick::Scripts {
class ModularDynamicJoystick;
}

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

class CameraController;
class Level;
class PlayerController;

struct ControllerSettings {
    jv::Camera* gameCamera = nullptr;
    jv::Object* gameCanvas = nullptr;
    jv::Object* lightTransform = nullptr;  // the scene light carried on the car
    jv::Object* tutorial = nullptr;        // shown halfway through the opening glide
    jv::Animator* warningAnimator = nullptr;
    ModularJoystick::Scripts::ModularDynamicJoystick* joystick = nullptr;
    CameraController* cameraController = nullptr;
    std::vector<jv::Animator*> heartAnimators;  // one a hit the car can take, at least three
    float startCameraAnimDuration = 2.0f;       // seconds of the opening glide
    std::vector<jv::Template> levels;           // each root holds a Level
};

class Controller : public jv::Component {
public:
    static constexpr int kLastHit = 2;                  // the third hit (counting from 0) fails
    static constexpr float kResultDelaySeconds = 1.0f;  // game time between the end of the ride and the result

    static inline jv::Ref<Controller> Instance;

    explicit Controller(ControllerSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> OnFinish;
    jv::Event<> OnFail;

    void Init(int levelIndex);
    void StartGame();
    void FinishGame() { StartFinish(); }
    void FailGame() { StartFail(); }
    void OnHitObstacle();
    void OnGameEnd();
    // The routines that the finish point and the failing hit start.
    void StartFinish();
    void StartFail();

    jv::Camera* GameCamera() const { return _settings.gameCamera; }
    jv::Object* GameCanvas() const { return _settings.gameCanvas; }
    PlayerController* Player() const { return _player; }
    Level* CurrentLevel() const { return _currentLevel; }
    int HitCounter() const { return _hitCounter; }
    bool Ended() const { return _ended; }
    bool Waiting() const { return _waiting; }

private:
    void BuildLevel(int levelIndex);
    void CarryLight();
    void GlideCamera();
    void OnCameraArrived();

    ControllerSettings _settings;
    Level* _currentLevel = nullptr;
    PlayerController* _player = nullptr;
    int _hitCounter = -1;
    bool _waiting = false;  // the glide has ended and the first touch has not come
    bool _ended = false;
};

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
