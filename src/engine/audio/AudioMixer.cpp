/*
 * Mixes the voices of all sources into one stereo stream. An AudioSource is a handle, a mixer
 * pointer and a slot index, and its slot holds the settings and the voices now sounding. Handles
 * change slots and Mix reads them under the same mutex, so a change falls between two buffers,
 * never inside one. A source gives its slot back when it is destroyed, so the mixer must outlive
 * its sources.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace jv {
namespace {

// One channel of a clip at a fractional frame, by linear interpolation; a loop wraps to the start.
float SampleAt(const AudioClip& clip, double position, int channel, bool loop) {
    // The position must lie in 0 up to, but not including, the frame count. In a clip of 4 frames,
    // position 3.5 blends frame 3 with frame 0 when looping, and otherwise holds frame 3.
    std::size_t frames = clip.FrameCount();
    auto first = static_cast<std::size_t>(position);
    std::size_t next = first + 1;
    if (next >= frames) {
        next = loop ? 0 : first;
    }
    auto fraction = static_cast<float>(position - static_cast<double>(first));
    std::size_t stride = static_cast<std::size_t>(clip.channels);
    // A mono clip gives its single channel to both sides.
    std::size_t offset = static_cast<std::size_t>(std::min(channel, clip.channels - 1));
    float a = clip.samples[first * stride + offset];
    float b = clip.samples[next * stride + offset];
    return a + (b - a) * fraction;
}

}  // namespace

// Takes the first unused slot before adding one. The handle keeps an index, which stays right when
// the slots grow.
AudioSource AudioMixer::CreateSource() {
    std::lock_guard lock(_mutex);
    auto free = std::find_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return !slot.used; });
    if (free == _slots.end()) {
        free = _slots.emplace(_slots.end());
    }
    *free = Slot{.used = true};
    return AudioSource(this, static_cast<std::uint32_t>(free - _slots.begin()));
}

// Resetting the slot drops its clip and voices, so whatever the source was playing stops at once.
void AudioMixer::Release(std::uint32_t slot) {
    std::lock_guard lock(_mutex);
    _slots[slot] = Slot{};
}

// Adds to the buffer without clearing or limiting it. A null buffer moves the voices on by the
// same number of frames without output.
void AudioMixer::Mix(float* stereo, std::size_t frames) {
    std::lock_guard lock(_mutex);
    for (auto& slot : _slots) {
        for (auto& voice : slot.voices) {
            MixVoice(slot, voice, stereo, frames);
        }
        // Ended voices are removed only after the inner loop, which is still walking the list
        // while MixVoice marks them.
        std::erase_if(slot.voices, [](const Voice& voice) { return voice.clip == nullptr; });
    }
}

void AudioMixer::MixVoice(const Slot& slot, Voice& voice, float* stereo, std::size_t frames) const {
    const AudioClip& clip = *voice.clip;
    const double length = static_cast<double>(clip.FrameCount());
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 and a 48000 Hz output give 0.91875.
    // At pitch 0 the voice stands on one frame and never ends.
    const double step = slot.pitch * clip.sampleRate / static_cast<double>(_outputRate);
    const bool loop = slot.loop && !voice.oneShot;
    const float gain = slot.volume * voice.volumeScale;
    for (std::size_t i = 0; i < frames; ++i) {
        // The end is tested before a frame is mixed, so a voice whose last frame fills the buffer
        // exactly stays listed, and counts as playing, until the next Mix.
        if (voice.position >= length) {
            if (!loop || length == 0.0) {
                // This may free the clip that the local reference names, so nothing may read it
                // before the return.
                voice.clip = nullptr;  // ended; removed after this pass
                return;
            }
            // Keeps the part beyond the end, so the loop stays in time: position 100.5 in 100
            // frames becomes 0.5. It also covers a step longer than the clip.
            voice.position = std::fmod(voice.position, length);
        }
        if (stereo != nullptr) {
            stereo[2 * i] += gain * SampleAt(clip, voice.position, 0, loop);
            stereo[2 * i + 1] += gain * SampleAt(clip, voice.position, 1, loop);
        }
        voice.position += step;
    }
}

AudioSource::AudioSource(AudioSource&& other) noexcept : _mixer(other._mixer), _slot(other._slot) {
    // Clearing the other handle leaves one owner, so the slot is released once.
    other._mixer = nullptr;
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    // Without this test, assigning a source to itself would release the slot it goes on using.
    if (this != &other) {
        if (_mixer != nullptr) {
            _mixer->Release(_slot);
        }
        _mixer = other._mixer;
        _slot = other._slot;
        other._mixer = nullptr;
    }
    return *this;
}

AudioSource::~AudioSource() {
    if (_mixer != nullptr) {
        _mixer->Release(_slot);
    }
}

// Every operation on a default-constructed (or moved-from) source does nothing.
template <class Change>
void AudioSource::Edit(Change change) {
    if (_mixer == nullptr) {
        return;
    }
    std::lock_guard lock(_mixer->_mutex);
    change(_mixer->_slots[_slot]);
}

// Returns by value, so no reference into the slot outlives the lock. The fallback answers for a
// source without a mixer.
template <class Result, class Reader>
Result AudioSource::Read(Result fallback, Reader reader) const {
    if (_mixer == nullptr) {
        return fallback;
    }
    std::lock_guard lock(_mixer->_mutex);
    return reader(_mixer->_slots[_slot]);
}

// Voices already playing hold their own clip and go on with it; the new one is heard from the next
// Play.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Edit([&](AudioMixer::Slot& slot) { slot.clip = std::move(clip); });
}

// Restarts from the beginning and also cuts off one-shots still sounding. With no clip, or an
// empty one, it only stops.
void AudioSource::Play() {
    Edit([](AudioMixer::Slot& slot) {
        slot.voices.clear();
        if (slot.clip != nullptr && slot.clip->FrameCount() > 0) {
            slot.voices.push_back({.clip = slot.clip});
        }
    });
}

// Adds a voice beside those playing and leaves the source's own clip alone. It follows the
// source's volume and pitch but not its loop setting.
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Edit([&](AudioMixer::Slot& slot) {
        if (clip != nullptr && clip->FrameCount() > 0) {
            slot.voices.push_back({.clip = std::move(clip), .volumeScale = volumeScale, .oneShot = true});
        }
    });
}

void AudioSource::Stop() {
    Edit([](AudioMixer::Slot& slot) { slot.voices.clear(); });
}

void AudioSource::SetVolume(float volume) {
    Edit([volume](AudioMixer::Slot& slot) { slot.volume = std::clamp(volume, 0.0f, 1.0f); });
}

// Never below 0: a negative step would carry the position below the clip's first frame.
void AudioSource::SetPitch(float pitch) {
    Edit([pitch](AudioMixer::Slot& slot) { slot.pitch = std::max(pitch, 0.0f); });
}

// Read at each Mix, so turning it off lets the current pass play to its end.
void AudioSource::SetLoop(bool loop) {
    Edit([loop](AudioMixer::Slot& slot) { slot.loop = loop; });
}

// One-shots count too, not just the clip started by Play.
bool AudioSource::IsPlaying() const {
    return Read(false, [](const AudioMixer::Slot& slot) { return !slot.voices.empty(); });
}

float AudioSource::Volume() const {
    return Read(0.0f, [](const AudioMixer::Slot& slot) { return slot.volume; });
}

float AudioSource::Pitch() const {
    return Read(1.0f, [](const AudioMixer::Slot& slot) { return slot.pitch; });
}

}  // namespace jv
