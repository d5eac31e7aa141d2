/*
 * Moves a customer through chains of tweens, with a rig trigger at the start of each walk. On the
 * way out, the pick-up clip's event calls HoldRope, which hangs the balloon on the hand and starts
 * the turn; WalkOff follows, and its end raises OnCustomerLeft. Without a rig the triggers do
 * nothing and no clip event arrives, so HoldRope has to be called directly.
 */
#include "minigames/BalloonPump/BalloonPumpCustomerBehaviour.h"

#include "art/GuestRig.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/BalloonPump/BalloonPump_BalloonBehaviour.h"

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

void BalloonPumpCustomerBehaviour::OnCreate() {
    if (_settings.animator) {
        _settings.animator->ClipEvent.Subscribe(*this, [this](std::string_view name) {
            if (name == _settings.holdRopeEvent) {
                HoldRope();
            }
        });
    }
}

void BalloonPumpCustomerBehaviour::Move(MoveDirection moveDirection) {
    jv::Object& self = GetObject();
    switch (moveDirection) {
        case MoveDirection::Left:
            Trigger("HappyWalk");
            jv::Tweens::RotateAround(self, jv::kUp, kTurnDegrees, kTurnSeconds).OnComplete([this] { WalkOff(); });
            break;
        case MoveDirection::Forward:
            Trigger("NormalWalk");
            // Towards the counter is against kForward, hence the minus.
            jv::Tweens::Move(self, self.Position() - kStepDistance * jv::kForward, kWalkSeconds).OnComplete([this] {
                Trigger("Idle");
            });
            break;
    }
}

void BalloonPumpCustomerBehaviour::WalkOff() {
    jv::Object& self = GetObject();
    // The start position is read here, after the turn has finished.
    jv::Tweens::Move(self, self.Position() - kLeaveDistance * jv::kRight, kWalkSeconds).OnComplete([this] {
        OnCustomerLeft.Raise();
    });
}

void BalloonPumpCustomerBehaviour::PlayPickUpAnim() {
    Trigger("PickUp");
}

void BalloonPumpCustomerBehaviour::PlayFailAnim() {
    Trigger("Fail");
}

void BalloonPumpCustomerBehaviour::HoldRope() {
    jv::Object* hand = _settings.animator ? _settings.animator->Socket(_settings.balloonHoldParent) : nullptr;
    if (_settings.balloonBehaviour && hand) {
        _settings.balloonBehaviour->GetObject().SetParent(hand, true);
    }
    // Runs even when the hand or balloon is absent, so the customer still leaves and whoever waits
    // for OnCustomerLeft is not left hanging.
    Move(MoveDirection::Left);
}

void BalloonPumpCustomerBehaviour::Trigger(const char* name) {
    if (_settings.animator) {
        _settings.animator->Trigger(name);
    }
}

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
