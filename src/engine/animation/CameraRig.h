#pragma once
// A following camera rig: moves its object after a target at an offset and turns it toward a look-at
// target, each with its own damping, and adds a gentle rotational noise (a hand-held feel).
//
// Runs in its late-frame callback, after everything it follows has moved; scaled time, frozen by a
// paused scope. Damping is the time in seconds to cover about two thirds of the remaining way; 0 snaps.
// A target that has ended is simply no longer followed.

#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {

class Object;

struct CameraRigSettings {
    Object* follow = nullptr;
    Object* lookAt = nullptr;
    vec3 offset{0.0f, 3.0f, -6.0f};  // metres from the follow target, in world axes
    float followDamping = 0.3f;      // seconds
    float lookDamping = 0.1f;        // seconds
    float noiseAmplitude = 0.0f;     // degrees of wobble on each axis
    float noiseFrequency = 0.5f;     // wobbles a second
};

class CameraRig : public Component {
public:
    explicit CameraRig(CameraRigSettings settings = {});

    void SetFollow(Object* target);
    void SetLookAt(Object* target);
    void SetOffset(vec3 offset) { _settings.offset = offset; }
    void SetNoise(float amplitudeDegrees, float frequency);
    // Jumps straight to the damped pose's goal; for cuts.
    void Snap();

    void Advance(float seconds);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    vec3 Noise() const;

    CameraRigSettings _settings;
    Ref<Object> _follow;
    Ref<Object> _lookAt;
    quat _aim{1.0f, 0.0f, 0.0f, 0.0f};  // rotation before noise
    double _noiseTime = 0.0;
};

}  // namespace jv
