#pragma once
// Haptic feedback: the rumble of the device, where it has one.
//
// Callers speak in pulses: a kind of their own (recorded, never interpreted here), a strength, a sharpness
// and a length. A new pulse replaces the one playing, which is how a continuous haptic is updated. The
// device version plays through SDL's rumble on the first haptic device and does nothing, silently, where
// there is none. The recording version keeps every request for tests.

#include <memory>
#include <vector>

namespace jv {

struct HapticPulse {
    int kind = 0;            // the caller's own kind, kept for recording
    float intensity = 1.0f;  // 0..1
    float sharpness = 0.5f;  // 0..1; devices with one motor ignore it
    float seconds = 0.1f;    // length of the pulse
};

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(const HapticPulse& pulse) = 0;
    virtual void StopAll() = 0;
    virtual bool HasDevice() const = 0;
};

// The first rumble device found through SDL, or none.
std::unique_ptr<Haptics> MakeDeviceHaptics();

class RecordingHaptics final : public Haptics {
public:
    struct Record {
        bool stop = false;  // a StopAll; the pulse is then empty
        HapticPulse pulse;
    };

    void Play(const HapticPulse& pulse) override { _records.push_back({false, pulse}); }
    void StopAll() override { _records.push_back({true, {}}); }
    bool HasDevice() const override { return true; }

    const std::vector<Record>& Records() const { return _records; }
    void Clear() { _records.clear(); }

private:
    std::vector<Record> _records;
};

}  // namespace jv
