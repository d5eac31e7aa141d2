/*
 * Turns pointer events into down and over flags and shows the resulting state on the target
 * graphic. The handlers call ShowState at once, and each late frame repeats it, so a change to
 * `interactable` or to a canvas group appears without any notification. Button and Toggle build on
 * this and act on clicks only while interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shapes.h"

namespace jv {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupStateOf(GetObject()).interactable;
}

Graphic* Selectable::Target() const {
    if (Graphic* target = targetGraphic.Get()) {
        return target;
    }
    return GetObject().Get<Graphic>();
}

void Selectable::ShowState() {
    Graphic* target = Target();
    if (!target) {
        return;
    }
    const bool usable = IsInteractable();
    const bool pressed = usable && IsPressed();
    if (auto* lipped = dynamic_cast<LippedBox*>(target)) {
        lipped->press = pressed ? 1.0f : 0.0f;
        lipped->colour = usable ? look.normal : look.disabled;
        const float drop = lipped->FaceDrop();
        // Children move only by the difference from the drop already applied, so repeated calls do
        // not add up. With a lip of 8, a press lowers them 6.4 once and the release raises them
        // 6.4.
        if (drop != _appliedDrop) {
            Object& object = GetObject();
            for (std::size_t i = 0; i < object.ChildCount(); ++i) {
                if (auto* rect = object.Child(i).Get<RectTransform>()) {
                    rect->anchoredPosition.y -= drop - _appliedDrop;
                }
            }
            _appliedDrop = drop;
        }
        return;
    }
    target->colour = !usable ? look.disabled : pressed ? look.pressed : look.normal;
}

void Selectable::OnDisable() {
    // Both flags are cleared before ShowState, so the face and the children rise again even if no
    // pointer-up follows.
    _down = false;
    _over = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEvent&) {
    _down = true;
    // Counts as over too, so the press shows even without an enter event first.
    _over = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    _down = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    _over = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    // `_down` stays set, so sliding back on shows the press again.
    _over = false;
    ShowState();
}

void Button::OnPointerClick(PointerEvent& event) {
    if (IsInteractable()) {
        event.used = true;
        Clicked.Raise();
    }
}

void Button::Press() {
    if (IsInteractable()) {
        Clicked.Raise();
    }
}

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != _on;
    _on = on;
    if (Object* mark = checkmark.Get()) {
        // Set even when the value is unchanged: OnEnable relies on this to bring the checkmark
        // into line without raising an event.
        mark->SetActive(_on);
    }
    if (changed && notify) {
        ValueChanged.Raise(_on);
    }
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (IsInteractable()) {
        event.used = true;
        SetIsOn(!_on);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetIsOn(_on, false);
}

}  // namespace jv
