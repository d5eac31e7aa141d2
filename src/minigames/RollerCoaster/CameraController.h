#pragma once
// The ride's camera rig. The virtual camera rides rigidly on `cmTarget` (the object it tracks) and has a
// noise stage: a wobble of its local rotation whose amplitude is the gain. A hit shakes it: the gain is set
// to `shakeIntensity` for `shakeDuration` seconds of game time, then back to 0.

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Object;
}

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

struct CameraControllerSettings {
    jv::Object* cmVirtual = nullptr;  // the camera, a child of cmTarget
    jv::Object* cmTarget = nullptr;   // what the camera tracks
    float shakeDuration = 0.35f;      // seconds
    float shakeIntensity = 2.5f;      // degrees of wobble at full gain
    float noiseFrequency = 9.0f;      // wobbles a second
};

class CameraController : public jv::Component {
public:
    explicit CameraController(CameraControllerSettings settings) : _settings(settings) {}

    jv::Object& CmTarget() const { return *_settings.cmTarget; }
    void Shake();
    float AmplitudeGain() const { return _amplitudeGain; }
    float ShakeTimer() const { return _shakeTimer; }

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    jv::vec3 Noise() const;

    CameraControllerSettings _settings;
    float _amplitudeGain = 0.0f;
    float _shakeTimer = 0.0f;
    double _noiseTime = 0.0;
};

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
