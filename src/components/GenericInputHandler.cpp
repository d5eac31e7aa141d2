/*
 * Turns the first OnSelect into a single OnFirstTouch, through a subscription that removes itself
 * before it raises.
 */
#include "components/GenericInputHandler.h"

void GenericInputHandler::InitOnActivate() {
    MultiTouchSupport = _settings.multiTouchEnabled;
    OnSelect.Subscribe(this, &GenericInputHandler::FirstTouch);
}

void GenericInputHandler::FirstTouch(const jv::PointerEvent& data) {
    OnSelect.Unsubscribe(this, &GenericInputHandler::FirstTouch);
    OnFirstTouch.Raise(data);
}
