#pragma once
// Finds the 3D collider under a screen point for the pointer event system: casts through the active cameras
// of the world's scene, front-most camera (highest depth) first, each with its culling mask and far clip,
// against current transforms (it works while time stands still). Triggers count as targets.
// Register it with EventSystem::AddRaycaster; it removes itself when destroyed.

#include "engine/input/PointerEvents.h"

namespace jv {

class PhysicsWorld;

class PhysicsRaycaster : public IPointerRaycaster {
public:
    explicit PhysicsRaycaster(PhysicsWorld& world);
    ~PhysicsRaycaster() override;
    PhysicsRaycaster(const PhysicsRaycaster&) = delete;
    PhysicsRaycaster& operator=(const PhysicsRaycaster&) = delete;

    bool Raycast(vec2 screenPoint, PointerHit& hit) override;

private:
    PhysicsWorld& _world;
};

}  // namespace jv
