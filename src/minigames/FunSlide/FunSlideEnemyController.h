#pragma once
// A rival slider: every so often (a delay drawn from its range) it picks a side at random and changes
// lane; at the edge it takes the other side instead.

#include "minigames/FunSlide/FunSlidePlayerBase.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

struct RivalSettings {
    float randPathChangeMinTime = 1.0f;  // seconds
    float randPathChangeMaxTime = 2.5f;  // seconds
};

class FunSlideEnemyController : public FunSlidePlayerBase {
public:
    FunSlideEnemyController(SliderSettings base, RivalSettings settings) : FunSlidePlayerBase(base), _rival(settings) {}

    void Init() override;
    void RecursivePathChange();

protected:
    void OnJustBeforeSwipe() override {}
    void OnAfterMoveToSlide() override {}
    void OnBeforeSwipe(FunSlidePath* path) override;

private:
    RivalSettings _rival;
    int _lastSwipeValue = 0;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
