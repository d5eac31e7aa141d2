#pragma once
// A scroll view: drag its content inside its own rectangle (the viewport), with inertia after release,
// clamped so the content never leaves a gap at an edge it could cover.
//
// The content is usually anchored across the viewport's top with its pivot at the top: then
// `content.anchoredPosition.y` is 0 at the top of the list and grows as the list scrolls down. Pair it with a
// RectMask on the viewport. Inertia runs in unscaled time, so lists scroll while the game is paused.
// ValueChanged carries the content's anchored position after every move.

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {

class RectTransform;

struct ScrollSettings {
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    float stopSpeed = 1.0f;           // canvas units a second below which inertia ends
};

class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    explicit ScrollView(ScrollSettings settings = {}) : settings(settings) {}

    ScrollSettings settings;
    Ref<RectTransform> content;
    Event<vec2> ValueChanged;

    vec2 Velocity() const { return _velocity; }
    bool Dragging() const { return _dragging; }
    // Moves the content by a delta in canvas units, clamped; for the wheel, keys and tests.
    void ScrollBy(vec2 delta);
    // 0 at the top (or left) .. 1 at the bottom (or right).
    vec2 NormalizedPosition() const;
    void SetNormalizedPosition(vec2 position);

    // A touch stops the glide, so that what the finger pressed stays under it.
    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnFrame() override;

private:
    vec2 Range() const;  // how far the content can move on each axis, canvas units
    vec2 ToCanvasUnits(vec2 screenDelta) const;
    void Clamp();

    vec2 _velocity{0.0f};
    bool _dragging = false;
};

}  // namespace jv
