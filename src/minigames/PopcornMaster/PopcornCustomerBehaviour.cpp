/*
 * Plays the customer's reactions and exit as delayed steps on its own object; without a rig the
 * triggers are skipped but the movement still runs.
 */
#include "minigames/PopcornMaster/PopcornCustomerBehaviour.h"

#include "art/GuestRig.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

void PopcornCustomerBehaviour::Walk() {
    Trigger("Walk");
}

void PopcornCustomerBehaviour::GetPopcorn() {
    jv::Tweens::DelayedCall(GetObject(), kHappyDelay, [this] { Trigger("Happy"); });
    jv::Tweens::DelayedCall(GetObject(), kLeaveDelay, [this] { LeaveQueue(); });
}

void PopcornCustomerBehaviour::LeaveQueue() {
    jv::Object& self = GetObject();
    // These delays count from LeaveQueue, itself 1.0 s after GetPopcorn: the turn runs from 2.0 to
    // 2.75 s and the walk from 2.5 to 3.5 s, so they overlap briefly.
    jv::Tweens::MoveAxis(self, jv::Axis::X, kLeaveX, kWalkOffSeconds).SetDelay(kWalkOffDelay);
    const jv::vec3 euler = self.Euler();
    jv::Tweens::Rotate(self, jv::vec3(euler.x, kTurnYaw, euler.z), kTurnSeconds).SetDelay(kTurnDelay);
}

void PopcornCustomerBehaviour::Trigger(const char* name) {
    if (_settings.animator) {
        _settings.animator->Trigger(name);
    }
}

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
