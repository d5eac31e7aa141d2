#pragma once
// The guests in the ride's car and the car's ride along the track. The car's spline follower moves it; the
// ride starts at `followSpeed` and stops at speed 0. Every frame the guest reports how far along the track
// the car is to the level's progress bar, whose stage is full at 0.56 of the track. The guests take the
// animation triggers "Scared" and "Bored"; the ride camera rides with them.

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace art {
class GuestRig;
}
namespace jv {
class Camera;
class SplineFollower;
}  // namespace jv

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

struct GuestSettings {
    jv::Camera* camera = nullptr;
    std::vector<art::GuestRig*> animators;  // every guest in the car
    jv::SplineFollower* follower = nullptr;
    float followSpeed = 4.0f;  // metres a second
};

class HorrorRideGuestBehaviour : public jv::Component {
public:
    explicit HorrorRideGuestBehaviour(GuestSettings settings) : _settings(std::move(settings)) {}

    jv::Camera* Camera() const { return _settings.camera; }
    jv::SplineFollower* Follower() const { return _settings.follower; }

    void StartRide() { SetFollowSpeed(_settings.followSpeed); }
    void StopRide() { SetFollowSpeed(0.0f); }
    bool IsRiding() const;
    void SetTrigger(std::string_view name);

protected:
    void OnFrame() override;

private:
    void SetFollowSpeed(float speed);

    GuestSettings _settings;
};

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
