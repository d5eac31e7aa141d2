/*
 * Holds the object at the distance from its target that it had when Init ran.
 */
#include "minigames/QueueCut/QueueCutCameraFollower.h"

#include "engine/scene/Object.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

void QueueCutCameraFollower::Init() {
    if (!_target) {
        return;
    }
    // Points from camera to target: a target at z 5 seen from z 13 gives -8, and 5 - (-8) returns
    // 13.
    _offset = _target->Position() - GetObject().Position();
    _enabled = true;
}

void QueueCutCameraFollower::OnLateFrame() {
    if (!_enabled) {
        return;
    }
    _currentOffset = _target->Position() - _offset;
    GetObject().SetPosition(_currentOffset);
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
