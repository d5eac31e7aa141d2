// The game's sounds as short wave recipes: a tone that glides from one pitch to another under a decaying
// envelope, with some noise mixed in for the scrapes and crashes.

#include <array>
#include <cmath>
#include <numbers>

#include "core/SoundManager.h"

namespace MiniGameSystem {
namespace {

enum class Wave { Sine, Square, Saw, Noise };

// One sound's recipe; a field that a table row leaves out keeps the default given here.
struct SoundRecipe {
    // Make divides by this, so it must be above zero.
    float seconds = 0.2f;
    float startHz = 440.0f;
    float endHz = 440.0f;
    Wave wave = Wave::Sine;
    float noise = 0.0f;           // 0..1 of the mix that is noise
    // Exponential rate: at 8, the level after 0.1 s is exp(-0.8), about 0.45 of the start.
    float decayPerSecond = 8.0f;  // how fast the envelope falls
    float loudness = 0.6f;        // peak, 0..1
};

// By SoundTypes value.
constexpr std::array<SoundRecipe, kSoundTypeCount> kRecipes{{
    {.seconds = 0.12f, .startHz = 900.0f, .endHz = 300.0f, .decayPerSecond = 30.0f},                   // PopIt
    {.seconds = 0.15f, .startHz = 1200.0f, .endHz = 600.0f, .noise = 0.3f, .decayPerSecond = 25.0f},   // PopSoap
    {.seconds = 0.4f, .startHz = 120.0f, .endHz = 110.0f, .noise = 0.8f, .decayPerSecond = 4.0f},      // SanderSoft
    {.seconds = 0.4f, .startHz = 180.0f, .endHz = 160.0f, .noise = 0.7f, .decayPerSecond = 4.0f},      // SanderMid
    {.seconds = 0.4f, .startHz = 260.0f, .endHz = 240.0f, .noise = 0.6f, .decayPerSecond = 4.0f},      // SanderHard
    {.seconds = 0.5f, .startHz = 300.0f, .endHz = 500.0f, .wave = Wave::Saw, .decayPerSecond = 2.0f},  // PlaneDrag
    {.seconds = 0.4f, .startHz = 700.0f, .endHz = 200.0f, .noise = 0.2f, .decayPerSecond = 6.0f},      // PlaneRelease
    {.seconds = 0.6f, .startHz = 60.0f, .endHz = 80.0f, .wave = Wave::Square, .noise = 0.4f, .decayPerSecond = 3.0f},
    {.seconds = 0.3f, .startHz = 1000.0f, .endHz = 2000.0f, .decayPerSecond = 8.0f},  // PlasmaBallCollectStar
    {.seconds = 0.5f, .startHz = 523.0f, .endHz = 1046.0f, .decayPerSecond = 4.0f},   // SuccessSound
    {.seconds = 0.7f, .startHz = 350.0f, .endHz = 250.0f, .wave = Wave::Saw, .decayPerSecond = 2.0f},  // Aaahhh
    {.seconds = 0.2f, .startHz = 200.0f, .endHz = 120.0f, .noise = 0.5f, .decayPerSecond = 15.0f},     // EatSound
    {.seconds = 0.8f, .startHz = 392.0f, .endHz = 784.0f, .decayPerSecond = 2.5f},                     // LevelCompleted
    {.seconds = 0.8f, .startHz = 392.0f, .endHz = 196.0f, .wave = Wave::Square, .decayPerSecond = 2.5f},  // Failed
    {.seconds = 0.15f, .startHz = 2000.0f, .endHz = 800.0f, .noise = 0.6f, .decayPerSecond = 20.0f},      // Slice
    {.seconds = 0.5f, .startHz = 90.0f, .endHz = 40.0f, .wave = Wave::Noise, .noise = 1.0f, .decayPerSecond = 6.0f},
    {.seconds = 0.2f, .startHz = 240.0f, .endHz = 140.0f, .noise = 0.5f, .decayPerSecond = 15.0f},        // EatSound2
    {.seconds = 0.6f, .startHz = 150.0f, .endHz = 150.0f, .wave = Wave::Square, .decayPerSecond = 1.0f},  // Spinner
    {.seconds = 0.2f, .startHz = 280.0f, .endHz = 160.0f, .noise = 0.5f, .decayPerSecond = 15.0f},        // EatSound3
    {.seconds = 0.25f, .startHz = 400.0f, .endHz = 100.0f, .noise = 0.4f, .decayPerSecond = 12.0f},       // Squish
    {.seconds = 0.6f, .startHz = 80.0f, .endHz = 140.0f, .wave = Wave::Saw, .noise = 0.3f, .decayPerSecond = 1.5f},
    {.seconds = 0.9f, .startHz = 900.0f, .endHz = 300.0f, .wave = Wave::Saw, .decayPerSecond = 1.5f},  // Wilhelm
}};

// Phase counts whole turns, not radians, and only its fraction matters. Phase 2.25 gives turn
// 0.25: square 1, saw -0.5, sine 1. Noise would fall through to the sine, but Make does not call
// this for it.
float Oscillator(Wave wave, float phase) {
    const float turn = phase - std::floor(phase);
    switch (wave) {
        case Wave::Square:
            return turn < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * turn - 1.0f;
        case Wave::Noise:
        case Wave::Sine:
            break;
    }
    return std::sin(2.0f * std::numbers::pi_v<float> * turn);
}

// A repeatable noise value for sample i (the clips are the same on every run).
float Noise(std::uint32_t i) {
    // Mixes the bits of the index with unsigned arithmetic, which wraps on overflow by definition,
    // so the result depends on i alone.
    i = (i ^ 61u) ^ (i >> 16);
    i *= 9u;
    i ^= i >> 4;
    i *= 0x27d4eb2du;
    i ^= i >> 15;
    // Maps the low 16 bits to -1..1: 0 gives -1 and 65535 gives 1.
    return static_cast<float>(i & 0xffffu) / 32767.5f - 1.0f;
}

// The callback carries state from one sample to the next, so it relies on being called once a
// sample, in order. Phase and sample index sit behind shared pointers because a lambda's by-value
// captures are read-only in its body, and copies of the callback then share one state. The recipe
// is captured by value, so the callback does not depend on the argument's lifetime. sampleRate
// must not be zero.
std::shared_ptr<const jv::AudioClip> Make(const SoundRecipe& recipe, int sampleRate) {
    auto phase = std::make_shared<float>(0.0f);
    auto sample = std::make_shared<std::uint32_t>(0u);
    return jv::AudioClip::Synthesise(recipe.seconds, sampleRate, [recipe, sampleRate, phase, sample](float t) {
        const float progress = t / recipe.seconds;
        // Linear glide: from 900 to 300 Hz over 0.12 s, the pitch at 0.06 s is 600 Hz. The phase
        // adds up these steps; multiplying the gliding hz by t instead would move the pitch twice
        // as fast as the recipe says.
        const float hz = recipe.startHz + (recipe.endHz - recipe.startHz) * progress;
        *phase += hz / static_cast<float>(sampleRate);
        const float tone = recipe.wave == Wave::Noise ? 0.0f : Oscillator(recipe.wave, *phase);
        // A crossfade, so the sum stays within -1..1: noise 0.3 takes 0.7 of the tone and 0.3 of
        // the noise.
        const float mixed = tone * (1.0f - recipe.noise) + Noise((*sample)++) * recipe.noise;
        const float attack = std::min(1.0f, t * 200.0f);  // 5 ms, so the start does not click
        // The factors before loudness stay within -1..1 for a non-negative decay, so loudness is
        // the upper bound.
        return mixed * attack * std::exp(-recipe.decayPerSecond * t) * recipe.loudness;
    });
}

}  // namespace

// Clips follow the table's order, which Initialize turns into SoundTypes keys, so a new sound's
// recipe must stand at its enumeration position. Too many rows do not compile, but a missing one
// silently leaves a default recipe at the end: a 0.2 s sine at 440 Hz.
SoundManagerSoundsList SoundManagerSoundsList::Synthesised(int sampleRate) {
    SoundManagerSoundsList list;
    list.clips.reserve(kRecipes.size());
    for (const SoundRecipe& recipe : kRecipes) {
        list.clips.push_back(Make(recipe, sampleRate));
    }
    return list;
}

}  // namespace MiniGameSystem
