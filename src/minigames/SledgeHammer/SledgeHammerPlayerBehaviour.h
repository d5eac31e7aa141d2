#pragma once
// The character with the hammer. Its animator plays "WindUp" (the hammer raised while the power builds)
// and "Hit" (the swing, whose impact calls Hit). At the impact the charging lights go out, the hit
// particles show, the fire shrinks away and OnHit is raised. One hammer object per rewarded item; only the
// selected one is shown.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
}

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

enum class AnimTrigger { WindUp = 0, Hit = 1 };
const char* TriggerName(AnimTrigger trigger);

struct PlayerSettings {
    jv::Object* fireParent = nullptr;         // the fire effect, scaled by the power
    jv::Object* hitParticleParent = nullptr;  // shown at the impact
    jv::Object* lightsParent = nullptr;       // hidden at the impact
    jv::Animator* animator = nullptr;
    std::vector<jv::Object*> hammers;  // by rewarded item
};

class SledgeHammerPlayerBehaviour : public jv::Component {
public:
    static constexpr float kFireOutSeconds = 0.1f;

    explicit SledgeHammerPlayerBehaviour(PlayerSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> OnHit;

    jv::Object* FireParent() const { return _settings.fireParent; }
    void PlayAnim(AnimTrigger trigger);
    void Hit();
    // Shows the hammer of that rewarded item and hides the others; an unknown item shows none.
    void SetHammerVisual(int item);
    int ShownHammer() const;

private:
    PlayerSettings _settings;
};

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
