/*
 * Turns pointer events into a steering ratio measured from a floating pad centre. A press places
 * the centre, each drag recomputes the ratio and raises OnDragging, and a release zeroes the ratio
 * before raising OnRelease.
 */
#include "minigames/SplashMountain/SplashMountain_InputManager.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/base/Screen.h"
#include "engine/scene/Object.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

float SplashMountain_InputManager::Radius() const {
    // With the default 6, a screen 1080 pixels wide gives a radius of 180.
    return jv::Screen::Width() / _settings.joystickWidthPerScreenWidth;
}

void SplashMountain_InputManager::OnObjectSelected(const jv::PointerEvent& data) {
    if (!_tutorShown) {
        _tutorShown = true;
        if (_settings.tutorial) {
            _settings.tutorial->SetActive(false);
        }
        if (_settings.dropletAnim) {
            _settings.dropletAnim->SetTrigger("Start");
        }
    }
    _currentClickPosition = data.position;
    // After a release lastDeltaRatio is zero and the centre lands under the finger; a press
    // without a release in between keeps the previous deflection.
    _dpadCenter = data.position - lastDeltaRatio * Radius();
    OnSelected.Raise();
}

void SplashMountain_InputManager::OnObjectDragged(const jv::PointerEvent& data) {
    const float radius = Radius();
    _currentClickPosition = data.position;
    const jv::vec2 offset = _currentClickPosition - _dpadCenter;
    _currentDistance = glm::length(offset);
    if (_currentDistance > radius) {
        const jv::vec2 direction = _currentDistance > kMinDirectionLength ? offset / _currentDistance : jv::vec2(0.0f);
        // Leaves the centre one radius behind the finger, which caps the ratio's length at 1: with
        // radius 180 and the finger 240 to the right, the centre moves 60 and x becomes 1.
        _dpadCenter = _currentClickPosition - direction * radius;
    }
    currentDeltaRatio = (_currentClickPosition - _dpadCenter) / radius;
    lastDeltaRatio = currentDeltaRatio;
    OnDragging.Raise(currentDeltaRatio.x, data.delta.x);
}

void SplashMountain_InputManager::OnObjectReleased(const jv::PointerEvent&) {
    lastDeltaRatio = jv::vec2(0.0f);
    _dpadCenter = _currentClickPosition;
    currentDeltaRatio = jv::vec2(0.0f);
    OnRelease.Raise();
}

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
