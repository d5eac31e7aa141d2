#pragma once
// The one source of chance. Everything random in the game draws from `Random`, so that tests can seed it:
// the same seed and the same touches give the same run. Main thread only.

#include <cstdint>

namespace jv {

class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t NextBits();
    static float Value();                         // [0, 1)
    static float Range(float min, float max);     // [min, max)
    static int Range(int min, int maxExclusive);  // [min, maxExclusive); min when the range is empty
    static bool Chance(float probability);
};

// A private stream for content that must not disturb the game's sequence (a seeded guest, a backdrop).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed);
    std::uint64_t NextBits();
    float Value();
    float Range(float min, float max);
    int Range(int min, int maxExclusive);

private:
    std::uint64_t _state;
};

}  // namespace jv
