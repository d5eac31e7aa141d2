/*
 * Turns steering input into the hull's lean, the camera's turn, the boat's speed and the rider's
 * clip. Input events only set target rotations, and OnFrame eases the hull and camera towards
 * them. The first touch also starts the run, after which OnFrame shows obstacles as the boat nears
 * them. InitMovement has to run first, since it subscribes to the input and reads the hull's rest
 * pose.
 */
#include "minigames/SplashMountain/SplashMountain_PlayerRailMovement.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "art/GuestRig.h"
#include "core/GameDataManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "minigames/SplashMountain/SplashMountain_Gameplay.h"
#include "minigames/SplashMountain/SplashMountain_InputManager.h"
#include "minigames/SplashMountain/SplashMountain_Obstacle.h"
#include "minigames/SplashMountain/SplashMountain_PlayerBehaviour.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {
namespace {

// Normalised linear interpolation of two rotations along the shorter way, t clamped to 0..1.
jv::quat Nlerp(jv::quat from, jv::quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; a negative dot product means the other
    // sign is nearer.
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    // A weighted sum of two different unit quaternions is shorter than 1, so it is scaled back to
    // a valid rotation.
    return glm::normalize(from * (1.0f - t) + to * t);
}

void EaseTowards(jv::Object* object, jv::vec3 eulerTarget, float t) {
    if (object) {
        object->SetLocalRotation(Nlerp(object->LocalRotation(), jv::EulerToQuat(eulerTarget), t));
    }
}

}  // namespace

void SplashMountain_PlayerRailMovement::InitMovement(SplashMountain_Gameplay& gameplay) {
    _gameplay = &gameplay;
    HandleRewardedObject();
    if (SplashMountain_InputManager* input = _settings.input) {
        input->OnSelected.Subscribe(this, &SplashMountain_PlayerRailMovement::OnSelect);
        input->OnDragging.Subscribe(this, &SplashMountain_PlayerRailMovement::OnDrag);
        input->OnRelease.Subscribe(this, &SplashMountain_PlayerRailMovement::OnRelease);
    }
    // The hull's pose at this moment becomes the rest pose that OnRelease returns to.
    _initialRotation = _settings.hull ? _settings.hull->LocalEuler() : jv::vec3(0.0f);
    _targetRotation = _initialRotation;
    enableControl = true;
    _cameraTargetRotation = jv::vec3(0.0f);
}

void SplashMountain_PlayerRailMovement::HandleRewardedObject() {
    if (_settings.characters.empty()) {
        return;
    }
    // The first rider is hidden before the chosen one is shown, so selection 0 ends up visible;
    // the others are left as they were.
    if (jv::Object* first = _settings.characters.front().character) {
        first->SetActive(false);
    }
    const auto count = static_cast<int32_t>(_settings.characters.size());
    const int32_t selected =
        MiniGameSystem::GameDataManager::GetSelectedRewardedItem(MiniGameSystem::MiniGameTypes::SplashMountain);
    // Wraps the selection into the list, negative values included: with 4 riders, 5 gives 1 and -1
    // gives 3. The pointer refers into the vector, so the list must not be resized afterwards.
    _currentChar = &_settings.characters[static_cast<std::size_t>(((selected % count) + count) % count)];
    if (_currentChar->character) {
        _currentChar->character->SetActive(true);
    }
    _manAnimator = _currentChar->_anim;
}

// Drags are ignored from here on, but OnFrame keeps easing and a release still brings the hull and
// camera back to rest.
void SplashMountain_PlayerRailMovement::StopMovement() {
    _checkEnabled = false;
    enableControl = false;
}

void SplashMountain_PlayerRailMovement::OnSelect() {
    _checkEnabled = true;
    StartGameplay();
}

void SplashMountain_PlayerRailMovement::StartGameplay() {
    // Every press comes through here, but only the first one starts the boat, so touching the
    // screen after a loss does not set gameRunning again.
    if (_gameplayStarted || !_gameplay) {
        return;
    }
    _gameplayStarted = true;
    _gameplay->gameRunning = true;
    if (_settings.behaviour) {
        _settings.behaviour->StartCar();
    }
}

void SplashMountain_PlayerRailMovement::OnDrag(float ratioX, float) {
    if (!enableControl) {
        return;
    }
    // Only z follows the finger, while x and y keep the rest pose: with absAngleClamp at 20, a
    // ratio of -0.5 gives -10.
    _targetRotation.z = _settings.absAngleClamp * ratioX;
    _cameraTargetRotation.y = _settings.cameraAbsAngleClamp * ratioX;
    DecideDeltaSplash(ratioX);
    if (_settings.behaviour) {
        // Both sides speed the boat up alike: with maxSpeedMultiplier at 1.5, a ratio of -0.5
        // gives 1.25. The cap keeps a ratio rounded just above 1 from exceeding the maximum.
        const float deflection = std::min(std::fabs(ratioX), 1.0f);
        _settings.behaviour->speedMultiplier = 1.0f + deflection * (_settings.maxSpeedMultiplier - 1.0f);
    }
}

void SplashMountain_PlayerRailMovement::OnRelease() {
    _targetRotation = _initialRotation;
    _cameraTargetRotation = jv::vec3(0.0f);
    DecideDeltaSplash(0.0f);
}

void SplashMountain_PlayerRailMovement::DecideDeltaSplash(float delta) {
    // Small deflections, up to and including splashMinDelta on either side, count as Idle.
    if (delta > _settings.splashMinDelta) {
        SetRiderTrigger("RightSplash");
    } else if (delta < -_settings.splashMinDelta) {
        SetRiderTrigger("LeftSplash");
    } else {
        SetRiderTrigger("Idle");
    }
}

// The rig plays a trigger's clip at once, where an animator would latch it: setting the same trigger
// again every drag would restart the clip, so only a change of side is played.
void SplashMountain_PlayerRailMovement::SetRiderTrigger(const std::string& name) {
    if (name == _lastSplash) {
        return;
    }
    _lastSplash = name;
    if (_manAnimator) {
        _manAnimator->Trigger(name);
    }
}

void SplashMountain_PlayerRailMovement::OnFrame() {
    // The share of the remaining turn made this frame: 0.02 s with a multiplier of 5 gives 0.1. A
    // long frame can exceed 1, and the clamp in Nlerp then stops the rotation at its target.
    const float t = jv::Time::Delta() * _settings.lerpMultiplier;
    EaseTowards(_settings.hull, _targetRotation, t);
    EaseTowards(_settings.cameraContainer, _cameraTargetRotation, t);
    if (_checkEnabled && _gameplay && _gameplay->gameRunning) {
        ActivateNearObstacles();
    }
}

void SplashMountain_PlayerRailMovement::ActivateNearObstacles() {
    const float boatZ = GetObject().Position().z;
    for (SplashMountain_Obstacle* obstacle : _gameplay->Obstacles()) {
        // Skipping opened obstacles keeps Show from setting its trigger again on each frame.
        if (obstacle->isOpened) {
            continue;
        }
        // Distance counts along z alone and in both directions, so an obstacle just behind the
        // boat is shown too.
        currentDistance = std::fabs(obstacle->GetObject().Position().z - boatZ);
        if (currentDistance < _settings.obstacleActivationDistance) {
            obstacle->Show();
        }
    }
}

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
