/*
 * Keeps the list of enabled cameras, picks the main one, and converts between world space and
 * screen pixels. OnEnable and OnDisable maintain the list that AllActive sorts and Main searches.
 * ScreenPointToRay inverts the same projection and view that WorldToScreenPoint applies, and
 * ScreenToWorldPoint builds on its ray. Screen size and viewport are read afresh on each call.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"

namespace jv {
namespace {

constexpr const char* kMainCameraTag = "MainCamera";

bool IsTaggedMain(const Camera* camera) {
    return camera->GetObject().Tag() == kMainCameraTag;
}

std::vector<Camera*>& Active() {
    static std::vector<Camera*> cameras;
    return cameras;
}

vec2 ViewportSizePixels(const CameraSettings& settings) {
    return Screen::Size() * vec2(settings.viewport.z, settings.viewport.w);
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = AllActive();
    const bool anyTagged = std::any_of(cameras.begin(), cameras.end(), IsTaggedMain);
    Camera* found = nullptr;
    for (Camera* camera : cameras) {  // later is higher depth, or enabled later
        if (anyTagged && !IsTaggedMain(camera)) {
            continue;
        }
        // A screen camera replaces whatever was found, a texture camera only another texture
        // camera: from screen A, texture B, screen C in list order, the picks are A, A, C.
        if (!found || !camera->targetTexture || found->targetTexture) {
            found = camera;
        }
    }
    return found;
}

// The result is the live list, not a copy: enabling or disabling a camera while looping over it
// invalidates the loop's iterators.
const std::vector<Camera*>& Camera::AllActive() {
    auto& cameras = Active();
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->settings.depth != b->settings.depth) {
            return a->settings.depth < b->settings.depth;
        }
        return a->_enableOrder < b->_enableOrder;
    });
    return cameras;
}

void Camera::OnEnable() {
    static std::uint64_t enables = 0;
    _enableOrder = ++enables;
    Active().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Active(), this);
}

float Camera::Aspect() const {
    const vec2 size = ViewportSizePixels(settings);
    // A viewport without height yields 1 instead of a division by zero.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

mat4 Camera::Projection(float aspect) const {
    if (settings.orthographic) {
        const float h = settings.orthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, settings.nearClip, settings.farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(settings.fieldOfView), aspect, settings.nearClip, settings.farClip);
}

mat4 Camera::View() const {
    const Object& object = GetObject();
    // Composed with scale 1, so scaling the object does not distort the view.
    return SafeInverse(ComposeTransform(object.Position(), object.Rotation(), vec3(1.0f)));
}

Ray Camera::ScreenPointToRay(vec2 screenPoint) const {
    const vec2 size = ViewportSizePixels(settings);
    const vec2 origin = Screen::Size() * vec2(settings.viewport.x, settings.viewport.y);
    // Maps the viewport to -1..1: in one 800 pixels wide starting at 0, x = 600 gives 0.5. The
    // lower bound of one pixel avoids dividing by zero.
    const vec2 ndc = (screenPoint - origin) / glm::max(size, vec2(1.0f)) * 2.0f - 1.0f;
    const mat4 inverse = SafeInverse(Projection() * View());
    // The projections map depth to -1..1, so z = -1 is the near plane, where the ray starts, and z
    // = 1 the far plane.
    vec4 nearPoint = inverse * vec4(ndc, -1.0f, 1.0f);
    vec4 farPoint = inverse * vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {vec3(nearPoint), SafeNormalize(vec3(farPoint - nearPoint), GetObject().Forward())};
}

vec3 Camera::WorldToScreenPoint(vec3 world) const {
    const vec4 clip = Projection() * View() * vec4(world, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const vec2 ndc = vec2(clip) / w;
    const vec2 size = ViewportSizePixels(settings);
    const vec2 origin = Screen::Size() * vec2(settings.viewport.x, settings.viewport.y);
    const float distance = glm::dot(world - GetObject().Position(), GetObject().Forward());
    return {origin + (ndc * 0.5f + 0.5f) * size, distance};
}

vec3 Camera::ScreenToWorldPoint(vec3 screenPointAndDistance) const {
    const Ray ray = ScreenPointToRay(vec2(screenPointAndDistance));
    const float alongAxis = glm::dot(ray.direction, GetObject().Forward());
    const float distance = alongAxis > 1e-6f ? screenPointAndDistance.z / alongAxis : screenPointAndDistance.z;
    return ray.At(distance);
}

}  // namespace jv
