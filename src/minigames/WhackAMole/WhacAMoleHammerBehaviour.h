#pragma once
// The hammer. Moles that were hit wait in a queue, first in first out; the hammer strikes them one after
// another, 0.1 s apart: it moves to the mole's strike point, shows its visible object, plays "Hit" and
// sets the mole GotHit. The strike's end is the animation event "DeactivateHammer": OnDeactivated, and
// back to where the hammer rested at initialisation.

#include <deque>

#include "engine/base/Event.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
}

namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts {

class WhacAMole_MoleBehaviour;

struct HammerSettings {
    jv::Animator* animator = nullptr;  // trigger "Hit", event "DeactivateHammer"
    jv::Object* objParent = nullptr;   // the hammer's visible object
};

class WhacAMoleHammerBehaviour : public jv::Component {
public:
    static constexpr float kNextStrikeSeconds = 0.1f;
    static constexpr const char* kDeactivateEvent = "DeactivateHammer";

    explicit WhacAMoleHammerBehaviour(HammerSettings settings) : _settings(settings) {}

    jv::Event<> OnDeactivated;

    void Initialize();
    void AddToQueue(WhacAMole_MoleBehaviour& mole);
    void MoveToPos();
    void PlayHitAnim();
    void DeactivateHammer();

    bool IsQueuing() const { return _isQueuing; }

private:
    HammerSettings _settings;
    std::deque<WhacAMole_MoleBehaviour*> _moleQueue;
    bool _isQueuing = false;
    bool _listening = false;
    jv::vec3 _initPos{0.0f};
};

}  // namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts
