/*
 * Filters raw pointer events down to those of one owning finger and forwards them to the subclass
 * hooks. A press claims ownership when it is free, drags are matched against the owner's id, and a
 * release frees the input or, with multi-touch, hands it on. The list of fingers is filled only in
 * multi-touch mode.
 */
#include "core/PlayerInputBase.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace MiniGameSystem {

void PlayerInputBase::OnCreate() {
    inputEventHandler = GetObject().Get<InputEventHandler>();
    if (!inputEventHandler) {
        inputEventHandler = &GetObject().Add<InputEventHandler>();
    }
    _touchIDlist.clear();
}

// Subscribed once here; later activations only switch the handler back on.
void PlayerInputBase::OnStart() {
    inputEventHandler->PointerDowned.Subscribe(this, &PlayerInputBase::_OnObjectSelected);
    inputEventHandler->PointerDragged.Subscribe(this, &PlayerInputBase::_OnObjectDragged);
    inputEventHandler->PointerUpped.Subscribe(this, &PlayerInputBase::_OnObjectReleased);
    ActivateController();
}

void PlayerInputBase::ActivateController() {
    inputEventHandler->SetEnabled(true);
    InitOnActivate();
}

void PlayerInputBase::DeactivateController() {
    inputEventHandler->SetEnabled(false);
    _touchingInputID = kNoFinger;
    _touchIDlist.clear();
}

void PlayerInputBase::_OnObjectSelected(const jv::PointerEvent& data) {
    _lastData = data;
    if (!MultiTouchSupport) {
        if (_touchingInputID == kNoFinger) {
            OnObjectSelected(data);
            // Set after the hook, so TouchingInputID() still reads -1 inside OnObjectSelected; the
            // multi-touch path below sets it first.
            _touchingInputID = data.pointerId;
        }
        return;
    }
    // Press order is kept, because the front entry is the next owner.
    _touchIDlist.push_back(data.pointerId);
    if (_touchingInputID == kNoFinger) {
        _touchingInputID = data.pointerId;
        OnObjectSelected(data);
    } else if (_touchingInputID == data.pointerId) {
        OnObjectSelected(data);
    }
}

void PlayerInputBase::_OnObjectDragged(const jv::PointerEvent& data) {
    _lastData = data;
    if (data.pointerId == _touchingInputID) {
        OnObjectDragged(data);
    } else if (MultiTouchSupport) {
        OnMultitouchOtherFingersDragged(data);
    }
}

void PlayerInputBase::_OnObjectReleased(const jv::PointerEvent& data) {
    _lastData = data;
    if (MultiTouchSupport) {
        if (data.pointerId == _touchingInputID) {
            ReleaseOwnerWithMultiTouch(data);
        } else {
            std::erase(_touchIDlist, data.pointerId);
        }
        return;
    }
    if (data.pointerId == _touchingInputID) {
        _touchingInputID = kNoFinger;
        OnObjectReleased(data);
    }
}

// With fingers 3, 5 and 7 pressed in that order, lifting 3 leaves 5 and 7, so 5 takes over; the
// release hook runs only after the last one lifts.
void PlayerInputBase::ReleaseOwnerWithMultiTouch(const jv::PointerEvent& data) {
    std::erase(_touchIDlist, data.pointerId);
    if (!_touchIDlist.empty()) {
        _touchingInputID = _touchIDlist.front();
        OnFingerChanged(data, _touchingInputID);
        return;
    }
    _touchingInputID = kNoFinger;
    OnObjectReleased(data);
}

}  // namespace MiniGameSystem
