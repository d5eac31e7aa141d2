/*
 * Sets the speed of the car's spline follower, passes animation triggers to the guests and sends
 * the follower's fraction of the track to the progress bar each frame. Without a follower, speed
 * changes and progress reports do nothing.
 */
#include "minigames/HorrorRide/HorrorRideGuestBehaviour.h"

#include "art/GuestRig.h"
#include "components/ProgressBarManager.h"
#include "engine/animation/SplineFollower.h"

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

using UseReadyComponents::ProgressBar::ProgressBarManager;

void HorrorRideGuestBehaviour::SetFollowSpeed(float speed) {
    if (_settings.follower) {
        _settings.follower->SetSpeed(speed);
    }
}

bool HorrorRideGuestBehaviour::IsRiding() const {
    // Read from the follower itself, so no separate riding flag has to be kept in step.
    return _settings.follower && _settings.follower->Speed() > 0.0f;
}

void HorrorRideGuestBehaviour::SetTrigger(std::string_view name) {
    for (art::GuestRig* guest : _settings.animators) {
        guest->Trigger(name);
    }
}

void HorrorRideGuestBehaviour::OnFrame() {
    if (!_settings.follower) {
        return;
    }
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(_settings.follower->Fraction());
    }
}

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
