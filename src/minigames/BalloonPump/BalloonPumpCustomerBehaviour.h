#pragma once
// A customer in the queue. Its guest rig plays the triggers "NormalWalk", "HappyWalk", "Idle", "PickUp"
// and "Fail"; the pick-up clip's grab is the animation event HoldRope, where the customer takes the
// balloon's string and walks off to the left. Stepping up the queue is one place forward, towards the
// counter. When the customer has walked off, OnCustomerLeft.

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include "art/Guest.h"

namespace art {
class GuestRig;
}

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

class BalloonPump_BalloonBehaviour;

enum class MoveDirection { Left = 0, Forward = 1 };

struct CustomerSettings {
    art::GuestRig* animator = nullptr;
    BalloonPump_BalloonBehaviour* balloonBehaviour = nullptr;
    art::GuestSocket balloonHoldParent = art::GuestSocket::HandRight;  // carries the balloon once taken
    std::string holdRopeEvent = "Grab";                                // the pick-up clip's event that is HoldRope
};

class BalloonPumpCustomerBehaviour : public jv::Component {
public:
    static constexpr float kTurnDegrees = 90.0f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kLeaveDistance = 10.0f;  // metres to the left
    static constexpr float kStepDistance = 3.0f;    // metres: one place up the queue
    static constexpr float kWalkSeconds = 0.5f;

    explicit BalloonPumpCustomerBehaviour(CustomerSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> OnCustomerLeft;

    void Move(MoveDirection moveDirection);
    void PlayPickUpAnim();
    void PlayFailAnim();
    void HoldRope();
    art::GuestRig* Animator() const { return _settings.animator; }

protected:
    void OnCreate() override;

private:
    void Trigger(const char* name);
    void WalkOff();

    CustomerSettings _settings;
};

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
