/*
 * Turns the swing's events into scene changes: animator triggers, the effects at the impact and
 * the choice of hammer. Any scene pointer in the settings may be null; that part is then skipped
 * and the rest still runs.
 */
#include "minigames/SledgeHammer/SledgeHammerPlayerBehaviour.h"

#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

// Any value other than WindUp gives "Hit".
const char* TriggerName(AnimTrigger trigger) {
    return trigger == AnimTrigger::WindUp ? "WindUp" : "Hit";
}

void SledgeHammerPlayerBehaviour::PlayAnim(AnimTrigger trigger) {
    if (_settings.animator) {
        _settings.animator->SetTrigger(TriggerName(trigger));
    }
}

void SledgeHammerPlayerBehaviour::Hit() {
    if (_settings.lightsParent) {
        _settings.lightsParent->SetActive(false);
    }
    if (_settings.hitParticleParent) {
        _settings.hitParticleParent->SetActive(true);
    }
    VibrationManager::Vibrate(VibrationTypes::HeavyImpact);
    if (_settings.fireParent) {
        jv::Tweens::Scale(*_settings.fireParent, jv::vec3(0.0f), kFireOutSeconds);
    }
    // Raised in the same call that starts the fire's 0.1 s tween, so a listener runs before the
    // fire has shrunk away.
    OnHit.Raise();
}

void SledgeHammerPlayerBehaviour::SetHammerVisual(int item) {
    for (std::size_t i = 0; i < _settings.hammers.size(); ++i) {
        if (_settings.hammers[i]) {
            _settings.hammers[i]->SetActive(static_cast<int>(i) == item);
        }
    }
}

// Reads the objects' own active flags, not a stored index: with two hammers, SetHammerVisual(5)
// leaves this at -1.
int SledgeHammerPlayerBehaviour::ShownHammer() const {
    for (std::size_t i = 0; i < _settings.hammers.size(); ++i) {
        if (_settings.hammers[i] && _settings.hammers[i]->ActiveSelf()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
