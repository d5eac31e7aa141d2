#pragma once
// The sound card: plays an AudioMixer through SDL's audio output.
//
// Where there is no audio device (no driver, no card, a server without sound) the device stays closed,
// says so in one information line, and everything remains callable: Update then advances the mixer by the
// frame's time without output, so sources still end when their clips would have ended. With a device,
// SDL's audio thread pulls from the mixer and Update does nothing.

#include <memory>

#include "engine/audio/AudioMixer.h"

namespace jv {

struct AudioDeviceSettings {
    int bufferFrames = 1024;  // frames a callback; about 21 ms at 48 kHz
};

class AudioDevice {
public:
    explicit AudioDevice(AudioMixer& mixer, AudioDeviceSettings settings = {});
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool HasDevice() const { return _device != 0; }
    // Main thread, once a frame with the frame's real time in seconds.
    void Update(float seconds);

private:
    static void Fill(void* self, unsigned char* stream, int bytes);

    AudioMixer& _mixer;
    unsigned int _device = 0;
    bool _initialised = false;
    double _pendingFrames = 0.0;
};

}  // namespace jv
