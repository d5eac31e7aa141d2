#pragma once
// What the race looks like beyond its rules: every moving slider throws spray behind its tube, a slider
// that drops into the pool at the finish splashes, and speed lines rush past the camera, thick while the
// player's slider is boosted. Where the rules let one slider run through another (a lane change into a
// slider that a bump has stopped), the quicker one's tube and rider hop over the other, so that no two
// riders are ever seen inside each other. It moves only what is drawn; the sliders themselves, their
// trigger volumes and everything the race depends on stay where the rules put them.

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
    float tubeRadius = 0.59f;   // metres, to the tube's outer edge
    float riderRadius = 0.35f;  // metres: the rider's body seen from above
    float hopHeight = 1.25f;    // metres: a tube resting just over a sitting rider's head
    float hopEarly = 0.2f;      // metres before the tubes touch where the hop begins
};

class FunSlideRideEffects : public jv::Component {
public:
    struct Rider {
        FunSlidePlayerBase* slider = nullptr;
        art::Stream* spray = nullptr;
        jv::Object* ride = nullptr;  // the tube and the rider, lifted for a hop
    };

    FunSlideRideEffects(RideEffectsSettings settings, std::vector<Rider> riders, art::Effect& splash,
                        std::vector<art::Stream*> speedLines);

protected:
    void OnFrame() override;

private:
    struct Watched {
        jv::Ref<FunSlidePlayerBase> slider;
        jv::Ref<art::Stream> spray;
        jv::Ref<jv::Object> ride;
        bool splashed = false;
    };
    void Update(Watched& rider);
    void HopOver();
    float HopLift(const FunSlidePlayerBase& self, std::size_t index) const;
    float LineRate() const;

    RideEffectsSettings _settings;
    std::vector<Watched> _riders;
    jv::Ref<art::Effect> _splash;
    std::vector<jv::Ref<art::Stream>> _speedLines;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
