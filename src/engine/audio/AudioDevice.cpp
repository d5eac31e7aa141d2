/*
 * Drives the mixer from one of two clocks: SDL's audio thread through Fill when a device opened,
 * or the caller's Update when none did. The mixer is held by reference and must outlive this
 * object.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/Log.h"

namespace jv {

AudioDevice::AudioDevice(AudioMixer& mixer, AudioDeviceSettings settings) : _mixer(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No audio device ({}); the game is silent", SDL_GetError());
        return;
    }
    _initialised = true;
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.OutputRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(settings.bufferFrames);
    wanted.callback = &AudioDevice::Fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the card wants, so the mixer's format holds.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // The subsystem stays initialised on this path, and the destructor shuts it down.
    if (_device == 0) {
        Log::Info("No audio device ({}); the game is silent", SDL_GetError());
        return;
    }
    // SDL opens devices paused; the callback starts only now, with _device already set.
    SDL_PauseAudioDevice(_device, 0);
}

// Closing the device comes first: it ends the callbacks, which use this object and its mixer.
AudioDevice::~AudioDevice() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
    if (_initialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::Update(float seconds) {
    if (HasDevice() || seconds <= 0.0f) {
        return;
    }
    // The fraction of a frame is carried over so that no time is lost: 484.8 frames mix 484 and
    // leave 0.8 for the next call.
    _pendingFrames += static_cast<double>(seconds) * _mixer.OutputRate();
    auto frames = static_cast<std::size_t>(_pendingFrames);
    _pendingFrames -= static_cast<double>(frames);
    _mixer.Mix(nullptr, frames);
}

// Mix adds to what the buffer holds, so it must be zeroed first. A stereo frame takes 8 bytes, so
// 8192 bytes are 1024 frames. Several sources can add up beyond full scale, hence the limit to
// -1..1 afterwards.
void AudioDevice::Fill(void* self, unsigned char* stream, int bytes) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    auto* out = reinterpret_cast<float*>(stream);
    std::size_t frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    static_cast<AudioDevice*>(self)->_mixer.Mix(out, frames);
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        out[i] = out[i] > 1.0f ? 1.0f : (out[i] < -1.0f ? -1.0f : out[i]);
    }
}

}  // namespace jv
