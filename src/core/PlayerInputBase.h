#pragma once
// The base of every touch-input component. The first pointer that goes down owns the input until it
// lifts. With MultiTouchSupport the other fingers are tracked too, and when the owner lifts, ownership
// passes to the finger that has been down longest (OnFingerChanged, no release). The subclass hears only
// the owner, through the On... hooks.
//
// The component takes (or adds) the InputEventHandler of its object when created, subscribes to it at
// its first start and then activates. DeactivateController stops delivery and forgets every finger, so a
// finger that lifts meanwhile cannot leave the input owned.

#include <vector>

#include "core/InputEventHandler.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

class PlayerInputBase : public jv::Component {
public:
    bool MultiTouchSupport = false;

    virtual void ActivateController();
    virtual void DeactivateController();

    int TouchingInputID() const { return _touchingInputID; }

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void OnMultitouchOtherFingersDragged(const jv::PointerEvent& data) = 0;
    virtual void OnObjectDragged(const jv::PointerEvent& data) = 0;
    virtual void OnObjectSelected(const jv::PointerEvent& data) = 0;
    virtual void OnObjectReleased(const jv::PointerEvent& data) = 0;
    virtual void OnFingerChanged(const jv::PointerEvent& previous, int newFingerId) = 0;
    virtual void InitOnActivate() = 0;

    const jv::PointerEvent& LastData() const { return _lastData; }

    InputEventHandler* inputEventHandler = nullptr;
    jv::vec3 velocity{0.0f};

private:
    static constexpr int kNoFinger = -1;

    void _OnObjectSelected(const jv::PointerEvent& data);
    void _OnObjectDragged(const jv::PointerEvent& data);
    void _OnObjectReleased(const jv::PointerEvent& data);
    void ReleaseOwnerWithMultiTouch(const jv::PointerEvent& data);

    int _touchingInputID = kNoFinger;
    std::vector<int> _touchIDlist;
    jv::PointerEvent _lastData;
};

// A ready-made input component: the owner's moves as Selected, Dragged and Released, plus Entered and
// Exited. Runs with multi-touch hand-over once activated.
class EasyInputManager : public PlayerInputBase, public jv::IPointerEnterHandler, public jv::IPointerExitHandler {
public:
    jv::Event<const jv::PointerEvent&> Selected;
    jv::Event<const jv::PointerEvent&> Dragged;
    jv::Event<const jv::PointerEvent&> Released;
    jv::Event<const jv::PointerEvent&> Entered;
    jv::Event<const jv::PointerEvent&> Exited;

    void OnPointerEnter(jv::PointerEvent& data) override { Entered.Raise(data); }
    void OnPointerExit(jv::PointerEvent& data) override { Exited.Raise(data); }

protected:
    void OnMultitouchOtherFingersDragged(const jv::PointerEvent&) override {}
    void OnObjectDragged(const jv::PointerEvent& data) override { Dragged.Raise(data); }
    void OnObjectSelected(const jv::PointerEvent& data) override { Selected.Raise(data); }
    void OnObjectReleased(const jv::PointerEvent& data) override { Released.Raise(data); }
    void OnFingerChanged(const jv::PointerEvent&, int) override {}
    void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace MiniGameSystem
