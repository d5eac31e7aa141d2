#include "minigames/FunSlide/FunSlideRideEffects.h"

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
        _riders.push_back({rider.slider, rider.spray});
    }
    for (art::Stream* lines : speedLines) {
        _speedLines.emplace_back(lines);
    }
}

void FunSlideRideEffects::OnFrame() {
    for (Watched& rider : _riders) {
        Update(rider);
    }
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
