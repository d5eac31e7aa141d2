#pragma once
// A cheap, stable hash of a content seed and a salt (an index, a lane), for content that picks
// among a few options per place without keeping a random stream: the same seed and salt give the
// same pick on every platform and in every run.

#include <cstdint>

namespace art {

inline std::uint32_t MixSeed(std::uint32_t seed, std::uint32_t salt) {
    std::uint32_t value = seed * 2654435761u + salt * 40503u + 0x9E3779B9u;
    value ^= value >> 15;
    value *= 2246822519u;
    value ^= value >> 13;
    return value;
}

}  // namespace art
