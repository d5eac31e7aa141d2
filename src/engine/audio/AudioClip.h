#pragma once
// A sound held in memory: 32-bit float samples, interleaved when there are two channels.
//
// Clips are made from 16-bit or float PCM, or synthesised from a wave function, and shared read-only
// between the sources that play them (the mixer keeps them alive while they play).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace jv {

struct AudioClip {
    int sampleRate = 48000;      // frames a second
    int channels = 1;            // 1 (mono) or 2 (stereo, left first)
    std::vector<float> samples;  // -1..1, frames × channels

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    float Seconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }

    static std::shared_ptr<const AudioClip> FromInt16(std::span<const std::int16_t> samples, int channels,
                                                      int sampleRate);
    static std::shared_ptr<const AudioClip> FromFloat(std::vector<float> samples, int channels, int sampleRate);
    // A mono clip of `seconds`, sample i being wave(i / sampleRate).
    static std::shared_ptr<const AudioClip> Synthesise(float seconds, int sampleRate,
                                                       const std::function<float(float seconds)>& wave);
};

}  // namespace jv
