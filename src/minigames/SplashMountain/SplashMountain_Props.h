#pragma once
// The flume's small props. A coin plays "Collected" when the boat picks it up (it never scores). A wet
// person beside the flume plays "1" when the boat's hull (layer 18) passes through its trigger. The
// player animator relays trigger names to the boat's animator; nothing in the rules calls it.

#include <stdexcept>
#include <string_view>

#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"
#include "minigames/SplashMountain/SplashMountainTypes.h"

namespace art {
class GuestRig;
}
namespace jv {
class Animator;
}

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

class SplashMountain_Coin : public jv::Component {
public:
    explicit SplashMountain_Coin(jv::Animator* coinAnimator) : _coinAnimator(coinAnimator) {}
    void Collected();
    bool WasCollected() const { return _collected; }

private:
    jv::Animator* _coinAnimator;
    bool _collected = false;
};

class SplashMountain_WetPerson : public jv::Component, public jv::ITriggerHandler {
public:
    explicit SplashMountain_WetPerson(art::GuestRig* wetAnimator) : _wetAnimator(wetAnimator) {}
    void OnTriggerEnter(jv::Collider& other) override;

private:
    art::GuestRig* _wetAnimator;  // a guest, whose rig maps "1" onto its soaked clip
};

class SplashMountain_PlayerAnimator : public jv::Component {
public:
    explicit SplashMountain_PlayerAnimator(jv::Animator* mainAnimator) : _mainAnimator(mainAnimator) {}
    void SetAnim(std::string_view trigger);
    void ResetAllTriggers();
    // Resets every trigger; a value outside PlayerState throws std::out_of_range. The state is not kept.
    void State(PlayerState state);

private:
    jv::Animator* _mainAnimator;
};

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
