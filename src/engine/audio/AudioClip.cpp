/*
 * Brings 16-bit, float and synthesised sound into one clip form. All three routes end in
 * FromFloat, which sets the limits on channels, rate and whole frames.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace jv {
namespace {

// Maps -32768 to exactly -1 and 32767 to just under 1.
constexpr float Int16Scale = 1.0f / 32768.0f;

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::span<const std::int16_t> samples, int channels,
                                                      int sampleRate) {
    std::vector<float> converted(samples.size());
    std::transform(samples.begin(), samples.end(), converted.begin(),
                   [](std::int16_t sample) { return static_cast<float>(sample) * Int16Scale; });
    return FromFloat(std::move(converted), channels, sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::vector<float> samples, int channels, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels = std::clamp(channels, 1, 2);
    // At least 1, because Seconds divides by it.
    clip->sampleRate = std::max(sampleRate, 1);
    clip->samples = std::move(samples);
    // FrameCount rounds down using the channels set above: 5 stereo samples make 2 frames, so 4
    // samples stay.
    clip->samples.resize(clip->FrameCount() * static_cast<std::size_t>(clip->channels));  // drop a torn frame
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Synthesise(float seconds, int sampleRate,
                                                       const std::function<float(float seconds)>& wave) {
    // 0.01 s at 48000 gives 480 frames. A negative length becomes an empty clip, since a negative
    // float must not be converted to an unsigned count.
    auto frames = static_cast<std::size_t>(std::max(0.0f, std::round(seconds * static_cast<float>(sampleRate))));
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = std::clamp(wave(static_cast<float>(i) / static_cast<float>(sampleRate)), -1.0f, 1.0f);
    }
    return FromFloat(std::move(samples), 1, sampleRate);
}

}  // namespace jv
