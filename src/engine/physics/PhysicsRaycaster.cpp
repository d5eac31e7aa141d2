/*
 * Turns a screen point into a physics ray, one camera at a time, and copies the first hit into a
 * PointerHit. A camera that belongs to another world, draws into a texture or does not contain the
 * point is passed over, and a miss falls through to the next one. The world is held by reference
 * and must outlive the raycasts.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {
namespace {

bool InViewport(const Camera& camera, vec2 screenPoint) {
    // The viewport is in fractions of the screen: (0.5, 0, 0.5, 1) on 1920 x 1080 spans x from 960
    // to 1920, edges included.
    const vec4 viewport = camera.settings.viewport;
    const vec2 size = Screen::Size();
    const vec2 min = vec2(viewport.x, viewport.y) * size;
    const vec2 max = min + vec2(viewport.z, viewport.w) * size;
    return glm::all(glm::greaterThanEqual(screenPoint, min)) && glm::all(glm::lessThanEqual(screenPoint, max));
}

}  // namespace

PhysicsRaycaster::PhysicsRaycaster(PhysicsWorld& world) : _world(world) {}

PhysicsRaycaster::~PhysicsRaycaster() {
    EventSystem::Instance().RemoveRaycaster(*this);
}

bool PhysicsRaycaster::Raycast(vec2 screenPoint, PointerHit& hit) {
    const std::vector<Camera*> cameras = Camera::AllActive();
    // Walks the list backwards so that the camera in front answers first.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera& camera = **it;
        if (PhysicsWorld::Of(camera.GetScene()) != &_world || camera.targetTexture ||
            !InViewport(camera, screenPoint)) {
            continue;
        }
        RaycastHit found;
        const Ray ray = camera.ScreenPointToRay(screenPoint);
        if (_world.Raycast(ray, found, camera.settings.farClip, camera.settings.cullingMask)) {
            hit.object = found.GetObject();
            hit.camera = &camera;
            hit.sortOrder = kWorldPointerSortOrder;
            hit.distance = found.distance;
            hit.worldPosition = found.point;
            hit.worldNormal = found.normal;
            return true;
        }
    }
    return false;
}

}  // namespace jv
