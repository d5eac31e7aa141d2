/*
 * Plays rumble pulses through SDL on the first haptic device. The constructor keeps a device only
 * if its rumble support starts, so a non-null _device means ready to play, and the other methods
 * test just that.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace jv {
namespace {

class DeviceHaptics final : public Haptics {
public:
    DeviceHaptics() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            return;
        }
        // Recorded apart from the device, because the subsystem has to be shut down even when no
        // device was found.
        _initialised = true;
        if (SDL_NumHaptics() <= 0) {
            return;
        }
        _device = SDL_HapticOpen(0);
        if (_device != nullptr && SDL_HapticRumbleInit(_device) != 0) {
            SDL_HapticClose(_device);
            _device = nullptr;
        }
        if (_device != nullptr) {
            Log::Info("Haptics: {}", SDL_HapticName(0));
        }
    }

    ~DeviceHaptics() override {
        // The device is closed before the subsystem it came from.
        if (_device != nullptr) {
            SDL_HapticClose(_device);
        }
        if (_initialised) {
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    void Play(const HapticPulse& pulse) override {
        if (_device == nullptr) {
            return;
        }
        float strength = std::clamp(pulse.intensity, 0.0f, 1.0f);
        // SDL takes whole milliseconds: 0.1 seconds becomes 100, and a negative length becomes 0.
        auto millis = static_cast<Uint32>(std::lround(std::max(pulse.seconds, 0.0f) * 1000.0f));
        SDL_HapticRumblePlay(_device, strength, millis);
    }

    void StopAll() override {
        if (_device != nullptr) {
            SDL_HapticRumbleStop(_device);
        }
    }

    bool HasDevice() const override { return _device != nullptr; }

private:
    bool _initialised = false;
    SDL_Haptic* _device = nullptr;
};

}  // namespace

std::unique_ptr<Haptics> MakeDeviceHaptics() {
    return std::make_unique<DeviceHaptics>();
}

}  // namespace jv
