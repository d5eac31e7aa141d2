#pragma once
// One piece in a box: a kernel until it pops, then a piece of popcorn. Before its pop the piece lies
// still (its body kinematic) and takes no part in collisions: a kernel is a grain on the floor, and a
// hundred of them under the pile would make the physics pair every piece with the grains below it.
// Pop gives the pop's haptic, swaps the kernel visual for the popcorn one, turns the collider on, hands
// the body to physics and grows the piece to its popped size, so the pile rises by the bodies
// themselves. Fall marks a piece that a fall detector has caught.
//
// A popped piece that has lain still for kSettleSeconds stays where it lies: its body turns kinematic, so
// it still bears what lands on it and still fills the lines, but the physics no longer solves it. A pile
// is a heap of such pieces under the few still tumbling in, and it costs little once it has settled.

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Collider;
class Rigidbody;
}  // namespace jv

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

struct PopcornSettings {
    jv::Object* kernel = nullptr;   // shown until the pop
    jv::Object* popcorn = nullptr;  // shown from the pop
    jv::Rigidbody* rigidbody = nullptr;
    jv::Collider* collider = nullptr;  // off until the pop
    jv::vec3 poppedScale{1.0f};        // the piece's local scale once popped (its collider grows with it)
    float growSeconds = 0.1f;          // how long the pop takes to reach that size
    jv::vec3 popVelocity{0.0f};        // m/s, world space: the jump of the pop
};

class PopcornBehaviour : public jv::Component {
public:
    static constexpr float kPopIntensity = 0.65f;
    static constexpr float kPopSharpness = 0.9f;
    // m/s: slower than this counts as lying still. A ball in a heap creeps and rolls on a good while after
    // it has found its place; popcorn, which is lumpy, does not, so a slow piece is taken to be at rest.
    static constexpr float kSettleSpeed = 0.15f;
    static constexpr float kSettleSeconds = 0.25f;  // still for this long, the piece stays put

    explicit PopcornBehaviour(PopcornSettings settings) : _settings(settings) {}

    jv::Rigidbody* Rigidbody() const { return _settings.rigidbody; }
    bool Fall() const { return _fall; }
    void SetFall(bool fall) { _fall = fall; }
    bool Popped() const { return _popped; }
    bool Settled() const { return _settled; }

    void Pop();

protected:
    void OnPhysicsStep() override;

private:
    bool LyingStill() const;

    PopcornSettings _settings;
    bool _fall = false;
    bool _popped = false;
    bool _settled = false;
    float _stillSeconds = 0.0f;
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
