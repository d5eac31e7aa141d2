#pragma once
// Obstacles along the track and the riders' trigger volume that meets them.
//
// An obstacle swings into the track ("Down", bound to a point on the track ahead of it) and reacts when
// hit ("Hit"). Its trigger volume carries an ObstacleTrigger, which costs a heart once only: the riders'
// PlayerTrigger marks it `hitted`, tells the running Controller and plays the obstacle's "Hit".

#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
}

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

class Obstacle : public jv::Component {
public:
    static constexpr const char* Down = "Down";
    static constexpr const char* Hit1 = "Hit";

    explicit Obstacle(jv::Animator* animator) : _animator(animator) {}

    void Trigger();  // plays "Down"
    void PlayHit();

private:
    jv::Animator* _animator;
};

class ObstacleTrigger : public jv::Component {
public:
    explicit ObstacleTrigger(Obstacle* obstacle) : _obstacle(obstacle) {}

    bool hitted = false;  // this trigger has already cost a heart

    void OnHit();  // plays the obstacle's "Hit"

private:
    Obstacle* _obstacle;
};

class PlayerTrigger : public jv::Component, public jv::ITriggerHandler {
public:
    void OnTriggerEnter(jv::Collider& other) override;
};

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
