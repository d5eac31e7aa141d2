#pragma once
// The powered cart of RollerCoasterEnergy.
//
// Speeds are fractions of the track a frame (not scaled by frame time, so a slower frame rate rides
// slower); the designer's values (`maxSpeed`, TargetSpeed's argument) are those times 10000. Holding a
// finger drives the cart at full speed and drains the battery each frame; releasing returns to the speed
// the track last prescribed. Every speed change glides over `maxSpeedReachTime`.
//
// Each frame while enabled: advance by the speed, place the cart on the track (which fires the track's
// speed and camera points), show the speed, drain while holding (never below 0.05), and, once the charge
// is 0.1 or less, end the ride as lost if the cart stands exactly still. Reaching the track's end wins,
// battery or not. The ride ends once (Dispose), raising OnComplete with the result.
//
// Trigger volumes on the track: a battery pickup adds its charge (every entry; capped at 100) and starts a
// stopped cart at full speed; a road marker gives a soft haptic once.

#include <vector>

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Space.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"

namespace jv {
class SplineFollower;
class SplinePath;
}  // namespace jv

namespace art {
class Stream;
}

class GenericInputHandler;

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

class RollerCoasterBatteryUIController;
class RollerCoasterEnergyCameraFollower;

struct CartSettings {
    jv::SplineFollower* splineFollower = nullptr;
    jv::SplinePath* track = nullptr;  // the path the follower rides
    std::vector<art::Stream*> mainSpeedParticles;
    std::vector<art::Stream*> fireSparkleParticles;
    float maxSpeedReachTime = 0.6f;                 // seconds of every speed change
    float batteryDecreasePerFrame = 0.35f;          // charge units a frame while holding
    jv::vec3 cameraNormalAngle{0.0f, 4.4f, -5.6f};  // metres from the cart
    jv::vec3 cameraLongAngle{0.0f, 9.0f, -11.0f};
    jv::vec3 cameraNormalEuler{22.0f, 0.0f, 0.0f};  // degrees
    jv::vec3 cameraLongEuler{30.0f, 0.0f, 0.0f};
    float maxSpeed = 12.0f;  // track per frame x 10000
};

class RollerCoasterEnergyCartController : public jv::Component, public jv::ITriggerHandler {
public:
    static constexpr float kEditorSpeedScale = 10000.0f;
    static constexpr float kReadoutScale = 10.0f;  // the readout shows editor units times this
    static constexpr float kFullBattery = 100.0f;
    static constexpr float kEmptyBattery = 0.1f;  // at or below: no driving, and the ride may be lost
    static constexpr float kDrainFloor = 0.05f;
    static constexpr float kMainParticleRate = 70.0f;  // particles a second at full speed
    static constexpr float kSparkleParticleRate = 30.0f;
    static constexpr float kHapticIntensity = 0.2f;
    static constexpr float kHapticSharpness = 0.7f;
    static constexpr float kHapticSeconds = 999.0f;

    explicit RollerCoasterEnergyCartController(CartSettings settings) : _settings(std::move(settings)) {}

    jv::Event<bool> OnComplete;

    void Init(GenericInputHandler& inputHandler, RollerCoasterBatteryUIController& uiController,
              RollerCoasterEnergyCameraFollower& cameraFollower);
    // Bound to the track's points.
    void TargetSpeed(float value);
    void SetCamera(bool normalAngle);

    void OnTriggerEnter(jv::Collider& other) override;

    float Time() const { return _time; }
    float Speed() const { return _speed; }
    float MaxSpeed() const { return _maxSpeed; }
    float BatteryLeft() const { return _batteryLeft; }
    float TargetSpeedAfterRelease() const { return _targetSpeedAfterRelease; }
    bool Touching() const { return _touching; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsFinished() const { return _isFinished; }

protected:
    void OnFrame() override;

private:
    void OnSelect(const jv::PointerEvent& data);
    void OnRelease(const jv::PointerEvent& data);
    void SetSpeed(float value);
    void OnSpeedStep(float value);
    void SetParticles(float speed);
    void PlaceOnTrack();
    void Dispose();
    void AddCharge(float amount);

    CartSettings _settings;
    GenericInputHandler* _inputHandler = nullptr;
    RollerCoasterBatteryUIController* _uiController = nullptr;
    RollerCoasterEnergyCameraFollower* _cameraFollower = nullptr;
    float _maxSpeed = 0.0f;  // track per frame, from the setting at initialisation
    float _time = 0.0f;
    float _speed = 0.0f;
    float _batteryLeft = kFullBattery;
    float _targetSpeedAfterRelease = 0.0f;
    bool _isEnabled = false;
    bool _touching = false;
    bool _isFinished = false;
    bool _isContinousHapticOn = false;
};

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
