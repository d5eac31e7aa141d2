#pragma once
// Short particle effects drawn as the renderer's billboard batches: confetti, sparkle, puff,
// splash, flying coins and speed lines. Each effect is a small component; Burst emits one shot of
// particles at a world point, which live for well under two seconds and cost one draw for the lot.
//
// Effects register while active; AppendEffects adds their batches to a frame after the scene
// drawer has built it. The particles move in the frame callback on scaled time, so a paused scope
// freezes them; chance comes from the effect's own seeded stream, so runs repeat.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Random.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace art {

struct EffectSettings {
    int count = 24;                         // particles a burst
    float lifetime = 0.9f;                  // seconds, the longest a particle lives
    float speed = 3.0f;                     // metres a second at launch
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // the burst's main direction
    float spreadDegrees = 60.0f;            // half-angle of the cone around it
    float gravity = 6.0f;                   // metres a second squared, downwards
    float drag = 1.5f;                      // fraction of speed lost a second
    glm::vec2 size{0.12f, 0.12f};           // metres at birth
    float growth = 0.0f;                    // size gained over a life, as a fraction
    float spin = 0.0f;                      // degrees a second, either way
    std::vector<glm::vec4> colours{glm::vec4(1.0f)};
    jv::BlendMode blend = jv::BlendMode::Alpha;
    bool alongMotion = false;  // streaks: stretched along their path on screen
    glm::vec3 target{0.0f};    // flying coins home in on this point when `homing`
    bool homing = false;
    std::uint64_t seed = 1;

    static EffectSettings Confetti();
    static EffectSettings Sparkle();
    static EffectSettings Puff();
    static EffectSettings Splash();
    static EffectSettings FlyingCoins(glm::vec3 target);
    static EffectSettings SpeedLines();
};

class Effect : public jv::Component {
public:
    explicit Effect(EffectSettings settings = {});

    void Burst(glm::vec3 at);
    void Advance(float seconds);
    bool Playing() const { return !_particles.empty(); }
    std::size_t Live() const { return _particles.size(); }
    const jv::BillboardBatch& Batch() const { return _batch; }

    static const std::vector<Effect*>& AllActive();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;
        float rotation;
        float spin;
        glm::vec4 colour;
    };
    glm::vec3 LaunchDirection();
    void Move(Particle& particle, float seconds) const;
    void Fill();

    EffectSettings _settings;
    jv::RandomStream _random;
    std::vector<Particle> _particles;
    jv::BillboardBatch _batch;
};

// Adds every active effect's batch to the frame.
void AppendEffects(jv::RenderFrame& frame);

}  // namespace art
