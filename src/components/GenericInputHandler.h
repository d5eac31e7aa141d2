#pragma once
// The touch area of a mini-game: relays the press, drags and release of the pointer that owns the input
// (PlayerInputBase decides which one) as OnSelect, OnDrag and OnRelease, and raises OnFirstTouch once, at
// the first press after the component has started. A second press raises OnSelect only.
//
// Put it on an object with a RectTransform and a clear Image (or a collider) that covers where touches
// count; the object's InputEventHandler feeds it.

#include "core/PlayerInputBase.h"
#include "engine/base/Event.h"

struct GenericInputHandlerSettings {
    bool multiTouchEnabled = false;  // other fingers are tracked and take over when the owner lifts
};

class GenericInputHandler : public MiniGameSystem::PlayerInputBase {
public:
    explicit GenericInputHandler(GenericInputHandlerSettings settings = {}) : _settings(settings) {}

    jv::Event<const jv::PointerEvent&> OnSelect;
    jv::Event<const jv::PointerEvent&> OnDrag;
    jv::Event<const jv::PointerEvent&> OnRelease;
    jv::Event<const jv::PointerEvent&> OnFirstTouch;

protected:
    void OnObjectSelected(const jv::PointerEvent& data) override { OnSelect.Raise(data); }
    void OnObjectDragged(const jv::PointerEvent& data) override { OnDrag.Raise(data); }
    void OnObjectReleased(const jv::PointerEvent& data) override { OnRelease.Raise(data); }
    void OnMultitouchOtherFingersDragged(const jv::PointerEvent&) override {}
    void OnFingerChanged(const jv::PointerEvent&, int) override {}
    void InitOnActivate() override;

private:
    void FirstTouch(const jv::PointerEvent& data);

    GenericInputHandlerSettings _settings;
};
