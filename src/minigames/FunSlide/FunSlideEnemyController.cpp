/*
 * Drives a rival with a repeating timer that feeds the same swipe calls the player uses. Each
 * delayed call is tied to the object, so the base Dispose, which cancels the object's tweens, also
 * ends the chain.
 */
#include "minigames/FunSlide/FunSlideEnemyController.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

void FunSlideEnemyController::Init() {
    FunSlidePlayerBase::Init();
    RecursivePathChange();
}

void FunSlideEnemyController::RecursivePathChange() {
    const float delay = jv::Random::Range(_rival.randPathChangeMinTime, _rival.randPathChangeMaxTime);
    jv::Tweens::DelayedCall(GetObject(), delay, [this] {
        _lastSwipeValue = jv::Random::Range(0, 2);
        if (_lastSwipeValue == 1) {
            SwipeRight();
        } else {
            SwipeLeft();
        }
        RecursivePathChange();
    });
}

// A side without a lane turns the rival the other way; with no lane there either, nothing happens.
void FunSlideEnemyController::OnBeforeSwipe(FunSlidePath* path) {
    // Swipe calls this before giving up on a missing lane. Checking the other side first keeps two
    // missing lanes from bouncing swipes back and forth endlessly.
    if (path || !CurrentPath()) {
        return;
    }
    const Direction other = _lastSwipeValue == 1 ? Direction::Left : Direction::Right;
    if (!CurrentPath()->GetNeighbour(other)) {
        return;
    }
    if (other == Direction::Left) {
        SwipeLeft();
    } else {
        SwipeRight();
    }
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
