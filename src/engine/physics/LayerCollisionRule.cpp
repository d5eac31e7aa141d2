/*
 * Both hooks walk the layers picked by the mask: enabling saves each pair's setting and then
 * overwrites it, disabling writes the saved ones back, and `_applied` lets a restore follow only a
 * completed apply.
 */
#include "engine/physics/LayerCollisionRule.h"

#include "engine/scene/Object.h"

namespace jv {
namespace {

// Bit n stands for layer n: a mask of 5 touches layers 0 and 2.
bool Touches(std::uint32_t mask, int layer) {
    return (mask >> layer) & 1u;
}

}  // namespace

void LayerCollisionRule::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::Of(GetObject().GetScene());
    // Applying twice would save the rule's own values over the earlier ones.
    if (!world || _applied) {
        return;
    }
    for (int other = 0; other < kLayerCount; ++other) {
        if (Touches(_settings.with, other)) {
            _before[static_cast<std::size_t>(other)] = world->LayersCollide(_settings.layer, other);
            world->SetLayerCollision(_settings.layer, other, _settings.collide);
        }
    }
    _applied = true;
}

void LayerCollisionRule::OnDisable() {
    PhysicsWorld* world = PhysicsWorld::Of(GetObject().GetScene());
    if (!world || !_applied) {
        return;
    }
    for (int other = 0; other < kLayerCount; ++other) {
        // `_before` is filled only for layers in the mask, so the same test must guard the
        // restore.
        if (Touches(_settings.with, other)) {
            world->SetLayerCollision(_settings.layer, other, _before[static_cast<std::size_t>(other)]);
        }
    }
    _applied = false;
}

}  // namespace jv
