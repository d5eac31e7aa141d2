/*
 * Ties an object to the finger that pressed it: a down stores the pointer id, and the matching up,
 * or disabling, clears it.
 */
#include "engine/input/FingerSelectable.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {

void FingerSelectable::OnPointerDown(PointerEvent& event) {
    if (IsSelected() || !FingerSelection::Active(GetScene())) {
        return;
    }
    _finger = event.pointerId;
    _last = event;
    Selected.Raise(event);
}

void FingerSelectable::OnPointerUp(PointerEvent& event) {
    // With finger 2 selecting, an up from finger 3 changes nothing.
    if (event.pointerId != _finger) {
        return;
    }
    _finger = kNoFinger;
    Deselected.Raise(event);
}

void FingerSelectable::OnDisable() {
    // A selection never outlives the component's part in the game.
    if (IsSelected()) {
        // A disabled component hears no up from the event system, so the stored press event is
        // sent instead, marked as cancelled.
        _finger = kNoFinger;
        _last.cancelled = true;
        Deselected.Raise(_last);
    }
}

bool FingerSelection::Active(const Scene& scene) {
    const std::vector<FingerSelection*> switches = scene.FindAll<FingerSelection>(true);
    if (switches.empty()) {
        return true;
    }
    for (const FingerSelection* each : switches) {
        if (each->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace jv
