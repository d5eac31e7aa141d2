#include "minigames/FunSlide/FunSlideRideEffects.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "art/Effects.h"
#include "art/Stream.h"
#include "engine/scene/Object.h"
#include "minigames/FunSlide/FunSlidePlayerBase.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

namespace {
constexpr float kBoosted = 0.5f;  // metres a second above the default speed that count as a boost
}

FunSlideRideEffects::FunSlideRideEffects(RideEffectsSettings settings, std::vector<Rider> riders, art::Effect& splash,
                                         std::vector<art::Stream*> speedLines)
    : _settings(settings), _splash(&splash) {
    for (const Rider& rider : riders) {
        _riders.push_back({rider.slider, rider.spray, rider.ride});
    }
    for (art::Stream* lines : speedLines) {
        _speedLines.emplace_back(lines);
    }
}

void FunSlideRideEffects::OnFrame() {
    for (Watched& rider : _riders) {
        Update(rider);
    }
    HopOver();
    const float rate = LineRate();
    for (const jv::Ref<art::Stream>& lines : _speedLines) {
        if (lines.Get()) {
            lines->SetRateOverTime(rate);
        }
    }
}

void FunSlideRideEffects::Update(Watched& rider) {
    FunSlidePlayerBase* slider = rider.slider.Get();
    art::Stream* spray = rider.spray.Get();
    if (!slider || !spray) {
        return;
    }
    const jv::vec3 at = slider->GetObject().Position();
    const bool inPool = at.y < _settings.splashBelow;
    spray->SetRateOverTime(!inPool && slider->MoveSpeed() > 0.0f ? _settings.sprayRate : 0.0f);
    if (inPool && !rider.splashed) {
        rider.splashed = true;
        if (art::Effect* splash = _splash.Get()) {
            splash->Burst(at);
        }
    }
}

void FunSlideRideEffects::HopOver() {
    for (std::size_t i = 0; i < _riders.size(); ++i) {
        const FunSlidePlayerBase* slider = _riders[i].slider.Get();
        jv::Object* ride = _riders[i].ride.Get();
        if (slider && ride) {
            ride->SetLocalPosition({0.0f, HopLift(*slider, i), 0.0f});
        }
    }
}

// The slider that goes over is the quicker of two whose tubes would meet, or of two equally quick the one
// behind, or the later in the list: each pair decides one way. The hop rises with the overlap, so that it is
// high enough to clear the other tube once they touch and the other rider once they would meet.
float FunSlideRideEffects::HopLift(const FunSlidePlayerBase& self, std::size_t index) const {
    const float touch = 2.0f * _settings.tubeRadius;
    const float begin = touch + _settings.hopEarly;
    const float full = _settings.tubeRadius + _settings.riderRadius;
    const jv::vec3 at = self.GetObject().Position();
    float lift = 0.0f;
    for (std::size_t j = 0; j < _riders.size(); ++j) {
        const FunSlidePlayerBase* other = _riders[j].slider.Get();
        if (j == index || !other) {
            continue;
        }
        const jv::vec3 there = other->GetObject().Position();
        const float apart = glm::length(jv::vec2(at.x - there.x, at.z - there.z));
        if (apart >= begin) {
            continue;
        }
        const bool quicker = self.MoveSpeed() > other->MoveSpeed();
        const bool sameSpeed = self.MoveSpeed() == other->MoveSpeed();
        const bool behind = at.z < there.z || (at.z == there.z && index > j);
        if (quicker || (sameSpeed && behind)) {
            const float overlap = glm::clamp((begin - apart) / (begin - full), 0.0f, 1.0f);
            lift = std::max(lift, _settings.hopHeight * glm::smoothstep(0.0f, 1.0f, overlap));
        }
    }
    return lift;
}

// Only while the player's slider is still racing down the slide.
float FunSlideRideEffects::LineRate() const {
    if (_riders.empty()) {
        return 0.0f;
    }
    const FunSlidePlayerBase* player = _riders.front().slider.Get();
    if (!player || player->IsDisabled() || player->MoveSpeed() <= 0.0f) {
        return 0.0f;
    }
    return player->MoveSpeed() > _settings.playerSpeed + kBoosted ? _settings.boostLines : _settings.cruiseLines;
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
