#pragma once
// A rider waiting to board, carrying forbidden items. Its model stays hidden until it comes on screen.
// Animation triggers: "Success" (cleared: walks off to the ride) and "Fail" (time ran out).

#include <vector>

#include "engine/scene/Component.h"

namespace art {
class GuestRig;
}

namespace jv {
class Animator;
}

namespace MiniGames::GetReady_Minigame::GetReadyScripts {

class ForbiddenItem;

struct RiderSettings {
    jv::Object* modelParent = nullptr;  // inactive until the rider comes on screen
    art::GuestRig* characterAnimator = nullptr;
    jv::Animator* motionAnimator = nullptr;      // walks the rider on and off; hears the same triggers
    std::vector<ForbiddenItem*> forbiddenItems;  // checklist order: item i has Order() == i
};

class Rider : public jv::Component {
public:
    static constexpr const char* Success = "Success";
    static constexpr const char* Fail = "Fail";

    explicit Rider(RiderSettings settings) : _settings(std::move(settings)) {}

    const std::vector<ForbiddenItem*>& ForbiddenItems() const { return _settings.forbiddenItems; }

    void ComeToScreen();
    void ExitFromScreen_SuccessAnim();
    void FailAnim();

private:
    void Trigger(const char* name);

    RiderSettings _settings;
};

}  // namespace MiniGames::GetReady_Minigame::GetReadyScripts
