#pragma once
// The guest who rides the slide: "EnterPipe" starts the walk in, the slide animation's event
// "EnteredPipe" says the guest is in the slide, and "ExitPipe" ends the ride.

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
}

namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts {

class WaterSlideHandleGuestBehaviour : public jv::Component {
public:
    static constexpr const char* kEnterTrigger = "EnterPipe";
    static constexpr const char* kExitTrigger = "ExitPipe";
    static constexpr const char* kEnteredEvent = "EnteredPipe";

    explicit WaterSlideHandleGuestBehaviour(jv::Animator* animator) : _animator(animator) {}

    void EnterPipe();
    void ExitPipe();
    // Bound to the slide animation's event.
    void EnteredPipe();

protected:
    void OnCreate() override;

private:
    jv::Animator* _animator;
};

}  // namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts
