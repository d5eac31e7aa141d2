/*
 * Turns sideways drags into swipes; at the default threshold a delta of 20 raises Right, -20 Left,
 * and exactly 18 nothing.
 */
#include "minigames/FunSlide/FunSlideInputManager.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

void FunSlideInputManager::OnObjectDragged(const jv::PointerEvent& data) {
    if (data.delta.x > _swipeThreshold) {
        OnSwipeDirection.Raise(Direction::Right);
    } else if (data.delta.x < -_swipeThreshold) {
        OnSwipeDirection.Raise(Direction::Left);
    }
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
