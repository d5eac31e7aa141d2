/*
 * Turns ride events into animation triggers, each sent only if the prop was given an animator or
 * rig, so a prop without one stays silent.
 */
#include "minigames/SplashMountain/SplashMountain_Props.h"

#include "art/GuestRig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

void SplashMountain_Coin::Collected() {
    // Set before the animator check, so a coin without an animator still counts as collected.
    _collected = true;
    if (_coinAnimator) {
        _coinAnimator->SetTrigger("Collected");
    }
}

void SplashMountain_WetPerson::OnTriggerEnter(jv::Collider& other) {
    if (other.GetObject().Layer() == kWettingLayer && _wetAnimator) {
        _wetAnimator->Trigger("1");
    }
}

void SplashMountain_PlayerAnimator::SetAnim(std::string_view trigger) {
    if (_mainAnimator) {
        _mainAnimator->SetTrigger(trigger);
    }
}

void SplashMountain_PlayerAnimator::ResetAllTriggers() {
    if (!_mainAnimator) {
        return;
    }
    // SetAnim takes any name, but only these five are cleared here; a new trigger must be added to
    // the list.
    for (const char* name : {"Left", "Right", "Release", "Hurt", "Win"}) {
        _mainAnimator->ResetTrigger(name);
    }
}

void SplashMountain_PlayerAnimator::State(PlayerState state) {
    // Runs before the range check, so the triggers are cleared even when the call throws.
    ResetAllTriggers();
    const auto value = static_cast<std::int32_t>(state);
    if (value < static_cast<std::int32_t>(PlayerState::ToRight) ||
        value > static_cast<std::int32_t>(PlayerState::Hurt)) {
        throw std::out_of_range("PlayerState");
    }
}

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
