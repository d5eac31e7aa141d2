/*
 * Turns the cart's two possible ends, reaching the track's end and hitting an unrevealed tile,
 * into one Completed event. Both paths share a finished flag, so whichever comes first decides the
 * result. Speed calls go straight to the spline follower; without one, setting does nothing and
 * reading gives zero.
 */
#include "minigames/TypeCoaster/TypeCoasterCartBehaviour.h"

#include "core/VibrationManager.h"
#include "engine/animation/SplineFollower.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "minigames/TypeCoaster/TypeCoasterLetterBehaviour.h"

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

void TypeCoasterCartBehaviour::CompleteSuccess() {
    if (_isFinished) {
        return;
    }
    _isFinished = true;
    Completed.Raise(true);
}

void TypeCoasterCartBehaviour::SetSplineFollowSpeed(float speed) {
    if (_settings.splineFollower) {
        _settings.splineFollower->SetSpeed(speed);
    }
}

float TypeCoasterCartBehaviour::SplineFollowSpeed() const {
    return _settings.splineFollower ? _settings.splineFollower->Speed() : 0.0f;
}

void TypeCoasterCartBehaviour::OnTriggerEnter(jv::Collider& other) {
    TypeCoasterLetterBehaviour* tile = TileOf(other);
    if (!tile) {
        return;
    }
    // Comes before the checks below, so revealed tiles are felt as well.
    VibrationManager::Vibrate(VibrationTypes::LightImpact);
    if (tile->IsRevealed() || _isFinished) {
        return;
    }
    if (_settings.rigidbody) {
        _settings.rigidbody->SetKinematic(false);
    }
    SetSplineFollowSpeed(0.0f);
    if (_settings.splineFollower) {
        // Otherwise the follower would put the falling cart back on the rails every frame.
        _settings.splineFollower->SetFollowing(false);
    }
    // Set before raising, so a handler that leads back here finds the cart already finished.
    _isFinished = true;
    Completed.Raise(false);
}

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
