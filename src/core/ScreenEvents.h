#pragma once
// The class-wide signals of screens that the game core listens to. The screens raise them; the core
// subscribes. Kept here so that the core needs no screen header.

#include <functional>

#include "engine/base/Event.h"

namespace MiniGameSystem {

struct GamePanelEvents {
    // The panel's restart button.
    static inline jv::Event<> RestartLevelClicked;
    // Seconds of the panel's positive image-particle feedback; 0 when its primary feedback handler is off.
    // Null while no panel provides it.
    static inline std::function<float()> PositiveImageParticleFeedbackAnimationLength;
};

// The second-chance popups' buttons.
struct RewardedOptionPopupEvents {
    static inline jv::Event<> WatchRewardedButtonClicked;
    static inline jv::Event<> NoThanksClicked;
};

}  // namespace MiniGameSystem
