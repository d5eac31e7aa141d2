/*
 * Passes pointer callbacks on to subscribers only while the component is active and enabled. Down
 * and up go out twice, first on the object's own event and then on a static event shared by every
 * handler; drag, enter and exit have only the object's own.
 */
#include "core/InputEventHandler.h"

namespace MiniGameSystem {

void InputEventHandler::OnPointerDown(jv::PointerEvent& data) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    PointerDowned.Raise(data);
    PointerDownStatic.Raise(data);
}

void InputEventHandler::OnDrag(jv::PointerEvent& data) {
    if (IsActiveAndEnabled()) {
        PointerDragged.Raise(data);
    }
}

void InputEventHandler::OnPointerUp(jv::PointerEvent& data) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    PointerUpped.Raise(data);
    PointerUpStatic.Raise(data);
}

void ExtendedInputEventHandler::OnPointerEnter(jv::PointerEvent& data) {
    if (IsActiveAndEnabled()) {
        PointerEntered.Raise(data);
    }
}

void ExtendedInputEventHandler::OnPointerExit(jv::PointerEvent& data) {
    if (IsActiveAndEnabled()) {
        PointerExited.Raise(data);
    }
}

}  // namespace MiniGameSystem
