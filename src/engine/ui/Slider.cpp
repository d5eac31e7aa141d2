/*
 * Keeps a value within its limits and shows it through the anchors of the fill and handle, which
 * therefore follow any resize of their parent by themselves. Presses and drags become a value in
 * SetFromPointer and then pass through SetValue, which clamps, rounds, stores, shows and notifies
 * in that order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace jv {

float Slider::NormalizedValue() const {
    // Reversed limits work, as both signs flip: from 10 to 0, a value of 7.5 gives -2.5 / -10 =
    // 0.25.
    const float span = settings.maxValue - settings.minValue;
    return span == 0.0f ? 0.0f : std::clamp((settings.value - settings.minValue) / span, 0.0f, 1.0f);
}

void Slider::SetValue(float value, bool notify) {
    const float low = std::min(settings.minValue, settings.maxValue);
    const float high = std::max(settings.minValue, settings.maxValue);
    float next = std::clamp(value, low, high);
    if (settings.wholeNumbers) {
        next = std::round(next);
    }
    // Compared after rounding, so a whole-number slider dragged from 3.1 to 3.4 stays at 3 and
    // raises nothing.
    const bool changed = next != settings.value;
    settings.value = next;
    ShowValue();
    if (changed && notify) {
        ValueChanged.Raise(next);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    const int axis = settings.direction == SliderDirection::LeftToRight ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin[axis] = 0.0f;
        fill->anchorMax[axis] = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin[axis] = t;
        handle->anchorMax[axis] = t;
    }
}

void Slider::SetFromPointer(vec2 screenPoint) {
    const RectTransform* rect = GetObject().Get<RectTransform>();
    if (!rect || !IsInteractable()) {
        return;
    }
    const int axis = settings.direction == SliderDirection::LeftToRight ? 0 : 1;
    const UiRect local = rect->LocalRect();
    // Local coordinates start at the pivot, hence the subtraction of the minimum below: on a
    // centred slider 200 long, 50 becomes (50 + 100) / 200 = 0.75.
    const float along = rect->ScreenToLocal(screenPoint)[axis];
    const float length = local.max[axis] - local.min[axis];
    const float t = length > 0.0f ? std::clamp((along - local.min[axis]) / length, 0.0f, 1.0f) : 0.0f;
    SetValue(settings.minValue + (settings.maxValue - settings.minValue) * t);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEvent& event) {
    event.used = true;
    SetFromPointer(event.position);
}

}  // namespace jv
