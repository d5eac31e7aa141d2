#pragma once
// A customer in the queue. Its guest rig plays the triggers "Walk" (stepping up the queue) and "Happy"
// (taking the box). GetPopcorn cheers and then leaves: the customer turns and walks off to the left.

#include "engine/scene/Component.h"

namespace art {
class GuestRig;
}

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

struct PopcornCustomerSettings {
    art::GuestRig* animator = nullptr;
};

class PopcornCustomerBehaviour : public jv::Component {
public:
    static constexpr float kHappyDelay = 0.5f;
    static constexpr float kLeaveDelay = 1.0f;
    static constexpr float kLeaveX = -10.0f;  // world x where the customer walks to
    static constexpr float kWalkOffDelay = 1.5f;
    static constexpr float kWalkOffSeconds = 1.0f;
    static constexpr float kTurnDelay = 1.0f;
    static constexpr float kTurnYaw = 89.0f;
    static constexpr float kTurnSeconds = 0.75f;

    explicit PopcornCustomerBehaviour(PopcornCustomerSettings settings) : _settings(settings) {}

    art::GuestRig* Animator() const { return _settings.animator; }
    void Walk();
    void GetPopcorn();
    void LeaveQueue();

private:
    void Trigger(const char* name);

    PopcornCustomerSettings _settings;
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
