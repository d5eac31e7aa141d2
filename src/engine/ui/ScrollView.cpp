/*
 * Slides the content by changing its anchored position, from drag deltas while a finger holds it
 * and from a decaying velocity after release. Both paths go through ScrollBy, which clamps to
 * Range and raises ValueChanged only when the content really moved. OnFrame stays idle during a
 * drag, so the two never move the content together.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace jv {

vec2 ScrollView::Range() const {
    const RectTransform* view = GetObject().Get<RectTransform>();
    const RectTransform* moved = content.Get();
    if (!view || !moved) {
        return vec2(0.0f);
    }
    // Content 1000 tall in a viewport of 600 can move 400. Content that fits gets 0, which pins it
    // and keeps the bounds in Clamp ordered, as std::clamp requires.
    return glm::max(moved->Size() - view->Size(), vec2(0.0f));
}

vec2 ScrollView::ToCanvasUnits(vec2 screenDelta) const {
    const RectTransform* view = GetObject().Get<RectTransform>();
    if (!view) {
        return screenDelta;
    }
    const UiAffine inverse = view->ToScreen().Inverse();
    // Only the linear part applies, because a delta has no position: at a canvas scale of 2, a
    // drag of 10 pixels is 5 units.
    return inverse.linear * screenDelta;
}

// The content's anchored position runs from 0 (top-left edge showing) to the range: x moves left as it grows,
// y moves up. Clamping keeps it inside.
void ScrollView::Clamp() {
    RectTransform* moved = content.Get();
    if (!moved) {
        return;
    }
    const vec2 range = Range();
    vec2& position = moved->anchoredPosition;
    position.x = std::clamp(position.x, -range.x, 0.0f);
    position.y = std::clamp(position.y, 0.0f, range.y);
}

void ScrollView::ScrollBy(vec2 delta) {
    RectTransform* moved = content.Get();
    if (!moved) {
        return;
    }
    const vec2 before = moved->anchoredPosition;
    if (settings.horizontal) {
        moved->anchoredPosition.x += delta.x;
    }
    if (settings.vertical) {
        moved->anchoredPosition.y += delta.y;
    }
    // Comparing after the clamp keeps a push against an end from raising an event.
    Clamp();
    if (moved->anchoredPosition != before) {
        ValueChanged.Raise(moved->anchoredPosition);
    }
}

vec2 ScrollView::NormalizedPosition() const {
    const RectTransform* moved = content.Get();
    const vec2 range = Range();
    if (!moved) {
        return vec2(0.0f);
    }
    // The sign flips because x runs from 0 down to -range.x. An axis with no range reports 0
    // instead of dividing by zero.
    return {range.x > 0.0f ? -moved->anchoredPosition.x / range.x : 0.0f,
            range.y > 0.0f ? moved->anchoredPosition.y / range.y : 0.0f};
}

void ScrollView::SetNormalizedPosition(vec2 position) {
    RectTransform* moved = content.Get();
    if (!moved) {
        return;
    }
    const vec2 range = Range();
    const vec2 target{-range.x * std::clamp(position.x, 0.0f, 1.0f), range.y * std::clamp(position.y, 0.0f, 1.0f)};
    // Going through ScrollBy means listeners hear of the jump and a switched-off axis is not moved
    // to the target.
    ScrollBy(target - moved->anchoredPosition);
}

void ScrollView::OnPotentialDrag(PointerEvent&) {
    _velocity = vec2(0.0f);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    event.used = true;
    _dragging = true;
    _velocity = vec2(0.0f);
}

void ScrollView::OnDrag(PointerEvent& event) {
    event.used = true;
    const vec2 delta = ToCanvasUnits(event.delta);
    ScrollBy(delta);
    // The floor keeps the division finite when no time has passed. From rest, two drag events at
    // 800 units a second bring the smoothed velocity to 400, then 600.
    const float dt = std::max(Time::UnscaledDelta(), 1e-3f);
    // Smooth the release speed over the last few drag events.
    _velocity = glm::mix(_velocity, delta / dt, 0.5f);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    event.used = true;
    _dragging = false;
    if (!settings.inertia) {
        _velocity = vec2(0.0f);
    }
}

void ScrollView::OnFrame() {
    if (_dragging || (_velocity.x == 0.0f && _velocity.y == 0.0f)) {
        return;
    }
    const float dt = Time::UnscaledDelta();
    ScrollBy(_velocity * dt);
    // Raising the rate to dt makes the decay independent of frame rate: at 0.135, half a second
    // leaves about 0.37 of the speed, in one step or many.
    _velocity *= std::pow(settings.decelerationRate, dt);
    const vec2 range = Range();
    const RectTransform* moved = content.Get();
    // Hitting an end stops the motion on that axis.
    if (moved && (moved->anchoredPosition.y <= 0.0f || moved->anchoredPosition.y >= range.y)) {
        _velocity.y = 0.0f;
    }
    if (moved && (moved->anchoredPosition.x >= 0.0f || moved->anchoredPosition.x <= -range.x)) {
        _velocity.x = 0.0f;
    }
    // Decay alone would creep towards zero for a long time; the cutoff lets the early return above
    // take over.
    if (glm::length(_velocity) < settings.stopSpeed) {
        _velocity = vec2(0.0f);
    }
}

}  // namespace jv
