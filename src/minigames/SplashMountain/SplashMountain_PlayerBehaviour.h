#pragma once
// The boat: a rigid body that runs straight along world forward. StartCar accelerates it to its speed
// over half a second; from then on every physics step drives it at `_forwardSpeed` x `speedMultiplier`.
// Its hull's trigger reports what it meets while the run is on: an obstacle (layer 22) costs a heart and
// breaks it, a coin (layer 21 with a coin) is picked up, and the other thing on layer 21 is the finish.

#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"

namespace jv {
class Rigidbody;
}

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

class SplashMountain_Gameplay;

struct PlayerBehaviourSettings {
    jv::Rigidbody* body = nullptr;
    float forwardSpeed = 6.0f;  // metres a second
};

class SplashMountain_PlayerBehaviour : public jv::Component, public jv::ITriggerHandler {
public:
    static constexpr float kStartSeconds = 0.5f;
    static constexpr float kStopSeconds = 1.5f;

    explicit SplashMountain_PlayerBehaviour(PlayerBehaviourSettings settings) : _settings(settings) {}

    void InitBehaviour(SplashMountain_Gameplay& gameplay);
    void StartCar();
    void Dead();
    void SlowlyStopCar();

    void OnTriggerEnter(jv::Collider& other) override;

    bool CarRunning() const { return _carRunning; }
    float ForwardSpeed() const { return _settings.forwardSpeed; }

    float speedMultiplier = 1.0f;

protected:
    void OnPhysicsStep() override;

private:
    void SetForwardVelocity(float metresPerSecond);

    PlayerBehaviourSettings _settings;
    SplashMountain_Gameplay* _gameplay = nullptr;
    bool _carRunning = false;
};

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
