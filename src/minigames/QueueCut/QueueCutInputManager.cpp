/*
 * Filters touches by two flags: _enabled gates both events, and _isSelecting, set once the press
 * event has been raised, must hold for a release.
 */
#include "minigames/QueueCut/QueueCutInputManager.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

void QueueCutInputManager::OnObjectSelected(const jv::PointerEvent&) {
    if (!_enabled) {
        return;
    }
    OnSelected.Raise();
    _isSelecting = true;
}

void QueueCutInputManager::OnObjectReleased(const jv::PointerEvent&) {
    if (!_enabled || !_isSelecting) {
        return;
    }
    OnReleased.Raise();
    _isSelecting = false;
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
