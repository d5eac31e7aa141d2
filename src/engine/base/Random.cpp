/*
 * Steps a 64-bit state and turns its output into floats, integers or yes-or-no draws. The static
 * calls share one global stream, while any other RandomStream advances only its own state. Adding,
 * dropping or reordering draws changes what later calls get from the same seed.
 */
#include "engine/base/Random.h"

namespace jv {
namespace {

// splitmix64: small, fast, and the same on every platform.
std::uint64_t Step(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215/16777216,
// still below 1.
float ToUnit(std::uint64_t bits) {
    return static_cast<float>(bits >> 40) * (1.0f / 16777216.0f);
}

RandomStream& Global() {
    static RandomStream stream(1);
    return stream;
}

}  // namespace

RandomStream::RandomStream(std::uint64_t seed) : _state(seed) {}
std::uint64_t RandomStream::NextBits() {
    return Step(_state);
}
float RandomStream::Value() {
    return ToUnit(NextBits());
}
float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}
int RandomStream::Range(int min, int maxExclusive) {
    // An empty range draws nothing, so the sequence doesn't move.
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // For Range(1, 7) the span is 6: bits of 20 leave 2 and give 3.
    return min + static_cast<int>(NextBits() % span);
}

void Random::Seed(std::uint64_t seed) {
    Global() = RandomStream(seed);
}
std::uint64_t Random::NextBits() {
    return Global().NextBits();
}
float Random::Value() {
    return Global().Value();
}
float Random::Range(float min, float max) {
    return Global().Range(min, max);
}
int Random::Range(int min, int maxExclusive) {
    return Global().Range(min, maxExclusive);
}
bool Random::Chance(float probability) {
    return Value() < probability;
}

}  // namespace jv
