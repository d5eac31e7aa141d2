/*
 * Puts guests on slots, walks them between slots by tween and sends them off to board, triggering
 * the walk and idle animations. The current slot walk is kept in _slotWalk, and each new walk
 * cancels it first.
 */
#include "minigames/QueueCut/QueueCutWaiter.h"

#include "art/GuestRig.h"
#include "engine/scene/Object.h"
#include "minigames/QueueCut/QueueCutSlotBehaviour.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

void QueueCutSlotBehaviour::Init(int order, QueueCutWaiter& guest) {
    _order = order;
    guest.SetSlot(this);
    guest.SetPositionToSlot(GetObject().Position());
}

void QueueCutWaiter::MoveSlot(QueueCutSlotBehaviour* slot, float seconds, std::function<void()> onComplete) {
    // Tested before the null check, because the front slot has no next slot: the other way round,
    // a guest there would return without raising OnReachEnd.
    if (_slot && _slot->Order() == 1) {
        OnReachEnd.Raise(*this);
        return;
    }
    if (!slot) {
        return;
    }
    StopSlotWalk();
    // Set before the walk ends, so Slot() already names the destination on the way.
    _slot = slot;
    Trigger("Walk");
    const float z = slot->GetObject().Position().z;
    _slotWalk = jv::Tweens::MoveAxis(GetObject(), jv::Axis::Z, z, seconds).OnComplete([this, onComplete] {
        Trigger("Idle");
        if (onComplete) {
            onComplete();
        }
    });
}

void QueueCutWaiter::MoveToEndPoint(jv::vec3 point, float seconds) {
    StopSlotWalk();
    Trigger("Walk");
    jv::Tweens::Move(GetObject(), point, seconds).OnComplete([this] { GetObject().SetActive(false); });
}

void QueueCutWaiter::SetPositionToSlot(jv::vec3 position) {
    GetObject().SetPosition(position);
}

void QueueCutWaiter::Trigger(std::string_view name) {
    if (_settings.animator) {
        _settings.animator->Trigger(name);
    }
}

void QueueCutWaiter::StopSlotWalk() {
    jv::Tweens::Cancel(_slotWalk.Id());
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
