#pragma once
// Finger selection of 3D objects: put a FingerSelectable on an object with a collider (or above one) and a
// finger that goes down on it selects it; lifting or losing that finger deselects it. Picking is the event
// system's: the collider under the finger, seen through the cameras, on current transforms.
//
// A scene may hold one FingerSelection component as the switch of the whole service: while every
// FingerSelection there is disabled, no finger selects anything. With none at all, selection is on.

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace jv {

class FingerSelectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<const PointerEvent&> Selected;
    Event<const PointerEvent&> Deselected;

    bool IsSelected() const { return _finger >= 0; }
    int SelectingFinger() const { return _finger; }  // -1 when not selected

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    static constexpr int kNoFinger = -1;
    int _finger = kNoFinger;
    PointerEvent _last;
};

class FingerSelection : public Component {
public:
    // Whether fingers select in this scene: no FingerSelection there, or one of them enabled.
    static bool Active(const Scene& scene);
};

}  // namespace jv
