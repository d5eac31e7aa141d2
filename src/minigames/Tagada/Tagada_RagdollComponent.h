#pragma once
// One body part of a rider. Attached at first; FreePart sets the part's animation trigger "Free" and,
// 0.25 s later, shows its tap button and makes it loose. Each tap on the button while loose adds 0.19 to
// how far the part has been pulled back; between taps it sinks by 0.012 a second. Past 0.9 the part is
// put back on the next frame: it raises PlacedCorrectly, hides the button, sets "PlaceIdle" and plays
// its particle effect. Finish ends the part for good: control off, the pending call cancelled, the button
// hidden and the part's animation state machine disabled. A paused scope holds the sinking.
//
// The content gives the part an animator with the triggers "Free", "PlaceFirst" (the first tap since it
// came loose) and "PlaceIdle" and the float "MotionTime" (0 loose .. 1 back in place), and a button
// animator with the trigger "Tapped".

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace jv {
class Animator;
class Button;
class Rigidbody;
}  // namespace jv

namespace art {
class Effect;
}

namespace MiniGames::Tagada_Minigame::TagadaScripts {

class Tagada_Player;

struct RagdollSettings {
    jv::Rigidbody* body = nullptr;  // the part's body; the rules do not move it
    jv::Button* tapButton = nullptr;
    jv::Animator* animator = nullptr;
    jv::Animator* buttonAnimator = nullptr;
    art::Effect* particle = nullptr;  // bursts where its own object stands
};

class Tagada_RagdollComponent : public jv::Component {
public:
    static constexpr float _lerpEffectOfEachTap = 0.19f;
    static constexpr float _lerpDrowningMultiplier = 0.012f;  // sinking a second
    static constexpr float _lerpMultiplier = 7.0f;            // smoothing rate of the shown motion, a second
    static constexpr float kPlacedAbove = 0.9f;
    static constexpr float kLooseningSeconds = 0.25f;

    explicit Tagada_RagdollComponent(RagdollSettings settings) : _settings(settings) {}

    jv::Event<Tagada_RagdollComponent&> PlacedCorrectly;

    void Init(Tagada_Player& player);
    void FreePart();
    void Tapped();
    void PlaceToCorrect();
    void Finish();

    // Whether a pulled-back value puts the part in place.
    static bool IsBackInPlace(float lerpValue) { return lerpValue > kPlacedAbove; }

    bool ControlEnabled() const { return _controlEnabled; }
    bool IsFinished() const { return isFinished; }
    float CurrentLerpValue() const { return _currentLerpValue; }
    float MotionValue() const { return _motionValue; }
    jv::Button* TapButton() const { return _settings.tapButton; }

protected:
    void OnFrame() override;

private:
    void BecomeLoose();
    void ShowButton(bool shown);

    RagdollSettings _settings;
    Tagada_Player* _player = nullptr;
    jv::TweenId tween = 0;
    bool _controlEnabled = false;
    float _currentLerpValue = 0.0f;
    float _motionValue = 0.0f;
    bool _firstTap = false;
    bool isFinished = false;
};

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
