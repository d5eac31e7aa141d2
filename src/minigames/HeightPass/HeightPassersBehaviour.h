#pragma once
// A guest in the attendant's queue, and the test of whether the guest is tall enough.
//
// The guest's animator plays the triggers "Walk", "Idle", "Accept" and "Reject". Walking tweens the guest
// to a point (Walk at the start, Idle at the end). Leaving after a decision plays Accept or Reject with
// its particles, turns towards the exit after a pause and walks there.
//
// HeightDetector casts a ray of 10 metres from a marker on the guest's head along the marker's forward
// direction against the gauge's target layers: a guest whose ray reaches the target is tall enough.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "minigames/HeightPass/HeightPassInputManager.h"

namespace art {
class Effect;
class GuestRig;
}  // namespace art

namespace jv {
class Object;
}

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

class HeightPassMeterBehaviour;

struct HeightDetectorSettings {
    jv::Object* detector = nullptr;    // the ray's origin on the guest's head; the ray runs along its forward
    std::uint32_t rayTargetLayer = 0;  // layer mask of the gauge's target
};

class HeightDetector {
public:
    static constexpr float kRayLength = 10.0f;  // metres

    HeightDetector() = default;
    explicit HeightDetector(HeightDetectorSettings settings) : _settings(settings) {}

    void DetectHeight();
    bool IsSuitable() const { return _isSuitable; }
    void SetMeter(HeightPassMeterBehaviour* meter) { _meter = meter; }
    const jv::Object* Marker() const { return _settings.detector; }

private:
    HeightDetectorSettings _settings;
    HeightPassMeterBehaviour* _meter = nullptr;  // handed over at queue start; not otherwise used
    bool _isSuitable = false;
};

struct PasserSettings {
    art::GuestRig* animator = nullptr;
    HeightDetector detector;
    art::Effect* happyParticle = nullptr;
    art::Effect* sadParticle = nullptr;
    float particleHeight = 1.8f;  // metres above the guest's feet where the particles burst
};

class HeightPassersBehaviour : public jv::Component {
public:
    static constexpr const char* Accept = "Accept";
    static constexpr const char* Reject = "Reject";
    static constexpr const char* Walk = "Walk";
    static constexpr const char* Idle = "Idle";
    static constexpr float kAcceptTurnSeconds = 0.1f;
    static constexpr float kRejectTurnSeconds = 0.2f;

    explicit HeightPassersBehaviour(PasserSettings settings) : _settings(std::move(settings)) {}

    HeightDetector& Detector() { return _settings.detector; }
    const HeightDetector& Detector() const { return _settings.detector; }

    void Move(const jv::Object& target, float time, std::function<void()> completion = {}, float delay = 0.0f);
    void TriggerOutAnimation(Choice choice, const jv::Object& exitPoint, float outTime,
                             std::function<void()> completion, float delay);

private:
    void Trigger(const char* name);
    void Burst(art::Effect* effect);
    void TurnTowards(const jv::Object& exitPoint, float seconds, float delay, std::function<void()> then);

    PasserSettings _settings;
};

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
