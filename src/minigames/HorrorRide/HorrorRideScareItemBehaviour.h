#pragma once
// A scare station beside the track. It plays once: "Open" when the guest is scared by it, "Fail" when it
// falls flat; a second call does nothing. The content's animator decides what each trigger looks like.

#include "engine/scene/Component.h"

namespace jv {
class Animator;
}

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

class HorrorRideScareItemBehaviour : public jv::Component {
public:
    explicit HorrorRideScareItemBehaviour(jv::Animator* animator) : _animator(animator) {}

    void Play(bool isSuccess);
    bool HasPlayed() const { return !_isEnabled; }

private:
    jv::Animator* _animator;
    bool _isEnabled = true;
};

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
