#pragma once
// What the race looks like beyond its rules: every moving slider throws spray behind its tube, a slider
// that drops into the pool at the finish splashes, and speed lines rush past the camera, thick while the
// player's slider is boosted. It only reads the sliders; it changes nothing that the race depends on.

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace art {
class Effect;
class Stream;
}  // namespace art

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

class FunSlidePlayerBase;

struct RideEffectsSettings {
    float sprayRate = 22.0f;    // drops a second behind a moving tube
    float cruiseLines = 3.0f;   // speed lines a second from each emitter at the player's own speed
    float boostLines = 26.0f;   // while the player rides faster than that
    float playerSpeed = 7.0f;   // metres a second: the player's default speed
    float splashBelow = 0.45f;  // metres: a slider lower than this has dropped into the pool
};

class FunSlideRideEffects : public jv::Component {
public:
    struct Rider {
        FunSlidePlayerBase* slider = nullptr;
        art::Stream* spray = nullptr;
    };

    FunSlideRideEffects(RideEffectsSettings settings, std::vector<Rider> riders, art::Effect& splash,
                        std::vector<art::Stream*> speedLines);

protected:
    void OnFrame() override;

private:
    struct Watched {
        jv::Ref<FunSlidePlayerBase> slider;
        jv::Ref<art::Stream> spray;
        bool splashed = false;
    };
    void Update(Watched& rider);
    float LineRate() const;

    RideEffectsSettings _settings;
    std::vector<Watched> _riders;
    jv::Ref<art::Effect> _splash;
    std::vector<jv::Ref<art::Stream>> _speedLines;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
