/*
 * Turns a screen point into a world point by taking the camera's ray through it and moving along
 * that ray to an axis-aligned plane. The screen conversions differ only in the axis they pass;
 * RayToPlane does the arithmetic.
 */
#include "core/InputPositionUtil.h"

#include <cmath>

namespace MiniGameSystem {

jv::vec3 InputPositionUtil::RayToPlane(const jv::Ray& ray, int axis, float target) {
    const float length = glm::length(ray.direction);
    // A zero-length direction stays zero instead of being divided by zero, and then takes the
    // parallel branch below.
    const jv::vec3 unit = length > 0.0f ? ray.direction / length : jv::vec3(0.0f);
    // Sine of the angle between the ray and the plane.
    const float sine = std::abs(unit[axis]);
    if (sine <= 0.0f) {
        jv::vec3 nearest = ray.origin;
        nearest[axis] = target;
        return nearest;
    }
    // The y form measures downwards, the x and z forms forwards.
    const float distance = axis == 1 ? ray.origin.y - target : target - ray.origin[axis];
    // From a height of 10 to target 0 with unit y of -0.5, distance is 10 and sine 0.5, so the
    // point lies 20 units along the ray.
    return ray.origin + unit * (distance / sine);
}

jv::vec3 InputPositionUtil::ScreenToWorldPosition(jv::vec3 screenPoint, const jv::Camera& camera,
                                                  float targetPositionY) {
    // Only x and y of the screen point count; its z is dropped.
    return RayToPlane(camera.ScreenPointToRay(jv::vec2(screenPoint)), 1, targetPositionY);
}

jv::vec3 InputPositionUtil::ScreenToWorldPosition(jv::vec2 screenPoint, const jv::Camera& camera,
                                                  float targetPositionY) {
    return RayToPlane(camera.ScreenPointToRay(screenPoint), 1, targetPositionY);
}

jv::vec3 InputPositionUtil::ScreenToWorldPositionZ(jv::vec2 screenPoint, const jv::Camera& camera,
                                                   float targetPositionZ) {
    return RayToPlane(camera.ScreenPointToRay(screenPoint), 2, targetPositionZ);
}

jv::vec3 InputPositionUtil::ScreenToWorldPositionX(jv::vec2 screenPoint, const jv::Camera& camera,
                                                   float targetPositionX) {
    return RayToPlane(camera.ScreenPointToRay(screenPoint), 0, targetPositionX);
}

}  // namespace MiniGameSystem
