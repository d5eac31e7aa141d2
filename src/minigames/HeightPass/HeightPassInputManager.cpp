/*
 * Turns touches into swipe events for listeners, but only while input is active. A press stores
 * the origin, drags are measured from it, and a release is judged by its screen position alone.
 */
#include "minigames/HeightPass/HeightPassInputManager.h"

#include <algorithm>

#include "engine/base/Screen.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

Choice HeightPassInputManager::Decide(float releaseX, int screenWidth) {
    const int half = screenWidth / 2;
    // Both bounds are strict: on a 1080 wide screen 441 to 639 is undecided, while 640 accepts and
    // 440 rejects.
    const bool undecided = releaseX > static_cast<float>(half - kUndecidedHalfWidth) &&
                           releaseX < static_cast<float>(half + kUndecidedHalfWidth);
    if (undecided) {
        return Choice::None;
    }
    return releaseX > static_cast<float>(half) ? Choice::Accept : Choice::Reject;
}

void HeightPassInputManager::OnObjectSelected(const jv::PointerEvent& data) {
    if (!_isActive) {
        return;
    }
    _pointerDown = data.position;
    _targetVector = jv::vec2(0.0f);
    OnSelected.Raise();
}

void HeightPassInputManager::OnObjectDragged(const jv::PointerEvent& data) {
    if (!_isActive) {
        return;
    }
    // Dragging 270 pixels right on a 1080 wide screen gives 0.25.
    const float x = std::clamp((data.position.x - _pointerDown.x) / jv::Screen::Width(), -1.0f, 1.0f);
    _targetVector = jv::vec2(x, 0.0f);
    OnDragged.Raise(_targetVector);
}

void HeightPassInputManager::OnObjectReleased(const jv::PointerEvent& data) {
    if (!_isActive) {
        return;
    }
    OnReleased.Raise(Decide(data.position.x, static_cast<int>(jv::Screen::Width())));
}

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
