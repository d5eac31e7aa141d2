#pragma once
// Projects a screen point through a camera onto a world plane of fixed y, z or x. The point lies where
// the camera's ray meets the plane when the ray heads towards it; a ray parallel to the plane gives the
// plane's point nearest to the ray's origin (never a non-finite value).

#include "engine/math/Space.h"
#include "engine/scene/Camera.h"

namespace MiniGameSystem {

class InputPositionUtil {
public:
    static jv::vec3 ScreenToWorldPosition(jv::vec3 screenPoint, const jv::Camera& camera, float targetPositionY);
    static jv::vec3 ScreenToWorldPosition(jv::vec2 screenPoint, const jv::Camera& camera, float targetPositionY);
    static jv::vec3 ScreenToWorldPositionZ(jv::vec2 screenPoint, const jv::Camera& camera, float targetPositionZ);
    static jv::vec3 ScreenToWorldPositionX(jv::vec2 screenPoint, const jv::Camera& camera, float targetPositionX);

    // The same on a given ray; `axis` is 0 for x, 1 for y, 2 for z.
    static jv::vec3 RayToPlane(const jv::Ray& ray, int axis, float target);
};

}  // namespace MiniGameSystem
