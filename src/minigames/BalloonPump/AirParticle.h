#pragma once
// A small particle stream: `rateOverTime` puffs a second, each made from the puff template at the
// emitter, drifting along the emitter's up direction while it shrinks away. The rate is what rules set
// (and tween); the template is the look.

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

struct AirParticleSettings {
    jv::Template puff;              // one puff
    float speed = 1.2f;             // metres a second along the emitter's up
    float lifetime = 0.45f;         // seconds a puff lives
    float maxPuffsPerFrame = 2.0f;  // a burst cap, so a high rate does not flood the scene
};

class AirParticle : public jv::Component {
public:
    explicit AirParticle(AirParticleSettings settings) : _settings(std::move(settings)) {}

    float rateOverTime = 0.0f;  // puffs a second

protected:
    void OnFrame() override;

private:
    void Emit();

    AirParticleSettings _settings;
    float _owed = 0.0f;  // puffs due but not yet made
};

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
