#pragma once
// A slider: a value between `minValue` and `maxValue` set by pressing or dragging along the element.
// The fill rectangle's far anchor and the handle's anchors follow the value (left to right, or bottom to
// top). ValueChanged is raised when the value changes, by a finger or by SetValue.

#include "engine/ui/Selectable.h"

namespace jv {

class RectTransform;

enum class SliderDirection { LeftToRight, BottomToTop };

struct SliderSettings {
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
};

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    explicit Slider(SliderSettings settings = {}) : settings(settings) {}

    SliderSettings settings;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> ValueChanged;

    float Value() const { return settings.value; }
    float NormalizedValue() const;
    void SetValue(float value, bool notify = true);

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override { event.used = true; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void SetFromPointer(vec2 screenPoint);
    void ShowValue();
};

}  // namespace jv
