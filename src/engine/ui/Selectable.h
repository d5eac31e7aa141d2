#pragma once
// Widgets a finger presses: the shared pressed/disabled behaviour, buttons and toggles.
//
// A selectable is interactable when its own flag is set, it is enabled, and no canvas group above says
// otherwise. Its target graphic shows the state: a LippedBox sinks its face while pressed (the content
// below the button's object sinks with it); any other graphic takes the state's tint. Pressed means a
// pointer went down on it and is still over it; the press shows in the same frame.
// Events are raised only while interactable.

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {

class Graphic;

struct SelectableLook {
    Colour normal{1.0f};
    Colour pressed{0.86f, 0.86f, 0.9f, 1.0f};
    Colour disabled{0.75f, 0.75f, 0.78f, 0.6f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // null: the graphic on the same object
    SelectableLook look;

    bool IsInteractable() const;
    bool IsPressed() const { return _down && _over; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnLateFrame() override { ShowState(); }
    Graphic* Target() const;
    void ShowState();

private:
    float _appliedDrop = 0.0f;
    bool _down = false;
    bool _over = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> Clicked;
    void OnPointerClick(PointerEvent& event) override;
    // As a finger's click would; for keyboards, alerts and tests.
    void Press();
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    explicit Toggle(bool on = false) : _on(on) {}

    Ref<Object> checkmark;  // shown while on
    Event<bool> ValueChanged;

    bool IsOn() const { return _on; }
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    bool _on;
};

}  // namespace jv
