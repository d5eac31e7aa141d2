#pragma once
// A small software mixer: sources play clips into one stereo float stream.
//
// A source has a clip, a volume, a pitch and a loop switch. Play starts its clip from the beginning
// (replacing what it played); PlayOneShot adds an overlapping voice of another clip that ignores the loop
// switch; Stop ends every voice of the source. Pitch scales the playback rate (and so the length): 2 is an
// octave up and twice as fast, 0 holds the sound where it is. Clips of another sample rate are resampled.
//
// The main thread changes sources; the audio thread calls Mix. Both go through one short-held lock.
// AudioSource handles must not outlive their mixer.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace jv {

class AudioMixer;

class AudioSource {
public:
    AudioSource() = default;
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void SetClip(std::shared_ptr<const AudioClip> clip);
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void SetVolume(float volume);  // 0..1
    void SetPitch(float pitch);    // 0 or more
    void SetLoop(bool loop);

    bool IsPlaying() const;
    float Volume() const;
    float Pitch() const;

private:
    friend class AudioMixer;
    AudioSource(AudioMixer* mixer, std::uint32_t slot) : _mixer(mixer), _slot(slot) {}
    template <class Change>
    void Edit(Change change);
    template <class Result, class Reader>
    Result Read(Result fallback, Reader reader) const;

    AudioMixer* _mixer = nullptr;
    std::uint32_t _slot = 0;
};

class AudioMixer {
public:
    explicit AudioMixer(int outputRate = 48000) : _outputRate(outputRate) {}

    AudioSource CreateSource();
    int OutputRate() const { return _outputRate; }

    // Adds `frames` stereo frames into `stereo` (which the caller zeroes) and advances every voice;
    // with a null buffer it only advances, which keeps sounds ending on time when there is no device.
    void Mix(float* stereo, std::size_t frames);

private:
    friend class AudioSource;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in clip frames
        float volumeScale = 1.0f;
        bool oneShot = false;
    };
    struct Slot {
        bool used = false;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        std::vector<Voice> voices;
    };

    void Release(std::uint32_t slot);
    void MixVoice(const Slot& slot, Voice& voice, float* stereo, std::size_t frames) const;

    int _outputRate;
    mutable std::mutex _mutex;
    std::vector<Slot> _slots;
};

}  // namespace jv
