#pragma once
// Pointer events, as widgets and 3D colliders receive them.
//
// A finger or the mouse is a pointer with an id of 0 or more. Positions and deltas are in game pixels
// (engine/base/Screen.h). The event system finds the front-most target under a pointer (canvases first, by
// sort order, then 3D colliders seen by the cameras) and calls, on the components of that target's object
// and then up its ancestors until one handles it, the interface for each moment:
//   down -> begin drag -> drag (at most once a pointer a frame) -> end drag -> up -> click
// The nearest drag handler also hears the press itself (OnPotentialDrag), whether or not a drag follows:
// a gliding list stops under the finger that touches it.
// enter and exit follow the pointer as it moves over targets. The object that took the down keeps the
// pointer: drag, up and click go to it wherever the pointer is. A touch that is cancelled, leaves the window
// or loses focus is released (up, and end drag if dragging), never left down.

#include <cstdint>
#include <limits>

#include "engine/math/Space.h"

namespace jv {

class Object;
class Camera;

struct PointerEvent {
    int pointerId = 0;
    vec2 position{0.0f};       // now, game pixels
    vec2 delta{0.0f};          // since the previous event of this pointer
    vec2 pressPosition{0.0f};  // where it went down
    float pressTime = 0.0f;    // unscaled seconds
    bool dragging = false;
    bool cancelled = false;  // released because the touch was cancelled, left the window or lost focus
    Object* pressedObject = nullptr;
    Object* target = nullptr;  // what is under the pointer now
    Camera* camera = nullptr;  // the camera whose view found a 3D target, or null for widgets
    vec3 worldPosition{0.0f};  // hit point on a 3D target
    vec3 worldNormal{0.0f};
    bool used = false;  // a handler may set this to stop the walk up the ancestors
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
struct IPotentialDragHandler {
    virtual ~IPotentialDragHandler() = default;
    virtual void OnPotentialDrag(PointerEvent& event) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

// The sort order of every hit on a 3D collider: below every canvas.
inline constexpr int kWorldPointerSortOrder = std::numeric_limits<int>::min();

// What a raycaster reports: the object hit and how near the front it is.
struct PointerHit {
    Object* object = nullptr;
    Camera* camera = nullptr;
    int sortOrder = 0;      // higher is in front (canvas sort order; 3D hits sort below every canvas)
    float distance = 0.0f;  // nearer is in front within one sort order
    vec3 worldPosition{0.0f};
    vec3 worldNormal{0.0f};
    bool takesInputWhileFrozen = false;  // the hit is on a canvas that works while the game is frozen
};

// The UI and physics each register one; the event system asks all and takes the front-most hit.
struct IPointerRaycaster {
    virtual ~IPointerRaycaster() = default;
    virtual bool Raycast(vec2 screenPoint, PointerHit& hit) = 0;
};

// What is drawn over every canvas and reads the pointer by itself, outside the event system (the
// immediate-mode debug windows): where it covers the screen, nothing of the game is hit.
struct IPointerOverlay {
    virtual ~IPointerOverlay() = default;
    virtual bool Covers(vec2 screenPoint) = 0;
};

}  // namespace jv
