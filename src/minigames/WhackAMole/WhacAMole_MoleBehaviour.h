#pragma once
// One mole of the cabinet. Its animator (the one on its own object) plays the triggers "Up", "Down" and
// "Hit" and raises the animation events "Escape" (once risen: the escape timer starts), "HitHaptic"
// (where a hit is felt) and "Hidden" (the end of the hide, which sets the status Hidden).
//
// Status: Hidden -> (Up; 0.15 s later) ShowedUp -> Escaping (Down, then Hidden through the hide's end)
// or GotHit (Hidden at once, without OnHidden). Only a pointer-down on a mole that is ShowedUp hits it;
// a rising, escaping or hidden mole ignores touches.

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
}

namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts {

enum class Status { Hidden = 0, ShowedUp = 1, Escaping = 2, GotHit = 3 };

struct MoleSettings {
    jv::Object* hammerPos = nullptr;  // where the hammer strikes this mole
};

class WhacAMole_MoleBehaviour : public jv::Component, public jv::IPointerDownHandler {
public:
    static constexpr float kRiseSeconds = 0.15f;
    static constexpr float kEscapeMinSeconds = 1.0f;
    static constexpr float kEscapeMaxSeconds = 1.5f;
    static constexpr const char* kEscapeEvent = "Escape";
    static constexpr const char* kHitHapticEvent = "HitHaptic";
    static constexpr const char* kHiddenEvent = "Hidden";

    explicit WhacAMole_MoleBehaviour(MoleSettings settings) : _settings(settings) {}

    jv::Event<WhacAMole_MoleBehaviour*> OnGotHit;
    jv::Event<> OnHidden;

    void Initialize();
    void SetStatus(Status status);
    void Deactivate();
    jv::vec3 GetHammerPos() const;
    Status GetStatus() const { return _status; }

    void OnPointerDown(jv::PointerEvent& event) override;
    void Escape();
    void HitHaptic();

private:
    void Trigger(const char* name);

    MoleSettings _settings;
    jv::Animator* _animator = nullptr;
    Status _status = Status::Hidden;
    bool _listening = false;
};

}  // namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts
