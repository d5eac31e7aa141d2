#pragma once
// The cart: it follows the track while its body is kinematic. Touching a tile that is not yet revealed
// drops it off the track (the body falls under physics, the follower lets go) and raises Completed(false);
// the end of the track raises Completed(true). Either happens once: a fallen cart stays fallen and
// reaching the end afterwards reports nothing.

#include "engine/base/Event.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"

namespace jv {
class Rigidbody;
class SplineFollower;
}  // namespace jv

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

struct CartSettings {
    jv::Rigidbody* rigidbody = nullptr;  // kinematic while on the track
    jv::SplineFollower* splineFollower = nullptr;
};

class TypeCoasterLetterBehaviour;

// The tile a collider belongs to, or null (CartContact.cpp).
TypeCoasterLetterBehaviour* TileOf(jv::Collider& collider);

class TypeCoasterCartBehaviour : public jv::Component, public jv::ITriggerHandler {
public:
    explicit TypeCoasterCartBehaviour(CartSettings settings) : _settings(settings) {}

    jv::Event<bool> Completed;

    // Bound to the track's end.
    void CompleteSuccess();
    void SetSplineFollowSpeed(float speed);
    float SplineFollowSpeed() const;
    bool IsFinished() const { return _isFinished; }

    void OnTriggerEnter(jv::Collider& other) override;

private:
    CartSettings _settings;
    bool _isFinished = false;
};

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
