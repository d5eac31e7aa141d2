#pragma once
// A camera component: what the renderer draws from, and what pointer picking casts rays from.
// Looks along its object's +Z. Screen points are in game pixels (engine/base/Screen.h), origin bottom left.
// Cameras draw in ascending `depth`; a camera that clears depth only is stacked over the ones before it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {

class RenderTexture;  // engine/render

struct Ray {
    vec3 origin{0.0f};
    vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    vec3 At(float distance) const { return origin + direction * distance; }
};

enum class ClearMode { Sky, Colour, DepthOnly, Nothing };

struct CameraSettings {
    float fieldOfView = 50.0f;  // vertical, degrees
    float nearClip = 0.1f;      // metres
    float farClip = 300.0f;     // metres
    bool orthographic = false;
    float orthographicSize = 5.0f;            // half the view's height, metres
    float depth = 0.0f;                       // drawing order
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // one bit a layer
    ClearMode clear = ClearMode::Sky;
    vec4 clearColour{0.78f, 0.93f, 1.0f, 1.0f};
    vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // normalised x, y, width, height
    // The part of the screen the picture is seen through, normalised like `viewport`: what lies outside is
    // covered by opaque interface, so it is not drawn. The projection still spans the viewport.
    vec4 seen{0.0f, 0.0f, 1.0f, 1.0f};
};

class Camera : public Component {
public:
    explicit Camera(CameraSettings settings = {}) : settings(settings) {}

    CameraSettings settings;
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // The camera whose picture the player sees: of the active cameras tagged "MainCamera" (else of all
    // active cameras), one drawing to the screen before one drawing into a texture, then the highest depth,
    // then the one enabled last. A scene stacked over another (a mini-game over the root scene) thus wins
    // with a camera of greater or equal depth. May be null.
    static Camera* Main();
    // Ascending depth, cameras of equal depth in the order they were enabled; re-sorted on each call, so
    // a depth changed while enabled counts.
    static const std::vector<Camera*>& AllActive();

    // Of the screen's part the viewport covers; a camera drawing into a texture is drawn with the texture's
    // own aspect instead (see Projection(float)).
    float Aspect() const;
    mat4 Projection() const { return Projection(Aspect()); }
    mat4 Projection(float aspect) const;
    mat4 View() const;
    Ray ScreenPointToRay(vec2 screenPoint) const;
    vec3 WorldToScreenPoint(vec3 world) const;  // x, y in game pixels; z: distance along the view axis
    vec3 ScreenToWorldPoint(vec3 screenPointAndDistance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _enableOrder = 0;  // rises with each enable across all cameras
};

}  // namespace jv
