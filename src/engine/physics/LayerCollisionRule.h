#pragma once
// A change to the scene's layer matrix that lasts only while its object is enabled: on enable it turns
// collisions between `layer` and each layer of `with` on or off, remembering what they were; on disable
// (and so on destruction) it puts them back. The layer matrix belongs to the whole scene, so a mini-game
// that needs its own rule states it with this component instead of changing the matrix for every game
// that comes after it.

#include <bitset>
#include <cstdint>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

namespace jv {

struct LayerCollisionRuleSettings {
    int layer = 0;
    std::uint32_t with = kAllLayers;  // a mask of the other layers
    bool collide = false;
};

class LayerCollisionRule : public Component {
public:
    explicit LayerCollisionRule(LayerCollisionRuleSettings settings) : _settings(settings) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LayerCollisionRuleSettings _settings;
    std::bitset<kLayerCount> _before;  // whether each touched pair collided before
    bool _applied = false;
};

}  // namespace jv
