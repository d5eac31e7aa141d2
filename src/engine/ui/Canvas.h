#pragma once
// Canvases: the roots of interface trees, and the groups and masks inside them.
//
// A root canvas (no canvas above it) drives the RectTransform of its own object: the rectangle covers the
// screen (overlay) or the camera's viewport (camera space), in canvas units of `ScaleFactor()` game pixels.
// Canvases draw in ascending sort order after the 3D picture, children in sibling order, later in front; a
// camera-space canvas sorts with the overlays by its sort order, and among equal orders farther planes first.
// A nested canvas with `overrideSorting` draws, and is hit-tested, with its own sort order; without it, it
// is part of the canvas above.
//
// The scaler: `ScaleWithScreenSize` with `Expand` (the default) against the 1080 x 1920 reference keeps
// canvas units equal to game pixels, so the axis the screen grows on gives more room; `MatchWidthOrHeight`
// blends the width and height ratios in log space by `matchWidthOrHeight` (0 width, 1 height).

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {

class Camera;

enum class CanvasRenderMode { Overlay, CameraSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

struct CanvasSettings {
    CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
    int sortOrder = 0;             // higher draws later and is hit first
    bool overrideSorting = false;  // for a nested canvas: use its own sort order
    float planeDistance = 100.0f;  // metres in front of the camera, camera space only
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    vec2 referenceResolution{1080.0f, 1920.0f};  // canvas units
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;  // 0 width .. 1 height, MatchWidthOrHeight only
    float scaleFactor = 1.0f;         // game pixels a canvas unit, ConstantPixelSize only
    // Takes pointers while the game is frozen (Engine::SetFrozen): what stands over a frozen game and
    // answers the player, such as a full-screen advertisement or an alert. Nested canvases inherit it.
    bool takesInputWhileFrozen = false;
};

class Canvas final : public Component {
public:
    explicit Canvas(CanvasSettings settings = {}) : settings(settings) {}

    CanvasSettings settings;
    Ref<Camera> camera;  // camera space only; without one the canvas behaves as an overlay

    bool IsRoot() const;
    // The canvas that sorts this one: itself when root or overriding, else the one above.
    Canvas& SortingCanvas();
    int SortOrder() { return SortingCanvas().settings.sortOrder; }
    float ScaleFactor() const;
    // The screen area covered, in game pixels.
    UiRect ScreenArea() const;
    // The canvas size in canvas units.
    vec2 Size() const { return ScreenArea().Size() / ScaleFactor(); }

    // Active canvases that draw on their own (roots and overriding nested ones), back to front.
    static std::vector<Canvas*> DrawOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades and gates everything below it.
struct CanvasGroupSettings {
    float alpha = 1.0f;          // multiplies every graphic below, 0..1
    bool interactable = true;    // false: selectables below ignore input and show their disabled look
    bool blocksRaycasts = true;  // false: nothing below is hit
    bool ignoreParentGroups = false;
};

class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(CanvasGroupSettings settings = {})
        : alpha(settings.alpha),
          interactable(settings.interactable),
          blocksRaycasts(settings.blocksRaycasts),
          ignoreParentGroups(settings.ignoreParentGroups) {}

    float alpha;
    bool interactable;
    bool blocksRaycasts;
    bool ignoreParentGroups;
};

// What the groups above an object add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const Object& object);

// Clips everything below it to its rectangle (the axis-aligned screen bounds when turned), and hides hits
// outside it.
class RectMask final : public Component {
public:
    RectMask() = default;
};

// The clip rectangle on screen that the masks on an object and above it impose.
UiRect ClipOf(const Object& object);

}  // namespace jv
