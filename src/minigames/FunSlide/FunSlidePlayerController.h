#pragma once
// The player's slider: swipes change its lane (not while a change is running), a boost also plays the
// camera's boost and a rising haptic ramp, and a bump plays a splash on the side it came from.

#include "minigames/FunSlide/FunSlidePlayerBase.h"

namespace art {
class Effect;
}

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

class FunSlideInputManager;

struct PlayerSliderSettings {
    FunSlideInputManager* inputManager = nullptr;
    art::Effect* rightParticle = nullptr;
    art::Effect* leftParticle = nullptr;
};

class FunSlidePlayerController : public FunSlidePlayerBase {
public:
    static constexpr float kRampStart = 0.1f;
    static constexpr float kRampMiddle = 0.7f;
    static constexpr float kRampEnd = 1.0f;
    static constexpr float kRampSeconds = 99.0f;

    FunSlidePlayerController(SliderSettings base, PlayerSliderSettings settings)
        : FunSlidePlayerBase(base), _player(settings) {}

    void Init() override;
    void Dispose() override;
    void ActiveInputs();
    void DeActiveInputs();
    void SwipeDirection(Direction direction);

protected:
    void OnJustBeforeSwipe() override { DeActiveInputs(); }
    void OnAfterMoveToSlide() override { ActiveInputs(); }
    void OnBeforeSwipe(FunSlidePath*) override {}
    void SwipeHitEnemy(Direction direction) override;
    void OnCollectible() override;
    void OnBoost() override;

private:
    void StopRamp();
    void RampTo(float from, float to, std::function<void()> then);

    PlayerSliderSettings _player;
    bool _isContinousHaptic = false;
    jv::TweenId _vibrationTween = 0;
    bool _listening = false;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
