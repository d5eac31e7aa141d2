#pragma once
// The camera rig that follows the player's slider each physics step, keeping the offset it started
// with, and the boost effect: the rig drops back and the field of view widens, then both return.

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Camera;
}

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

struct CameraRigSettings {
    float cameraSpeed = 8.0f;  // follow rate: the fraction of the gap closed a second
    jv::Object* target = nullptr;
    float boostChangeDistanceMultiplier = -1.5f;  // metres along the rig's forward at the boost's peak
    float boostFovChange = 8.0f;                  // degrees
    float boostTime = 1.2f;                       // seconds, out and back
};

class FunSlideCameraController : public jv::Component {
public:
    static constexpr float kDefaultFov = 60.0f;

    explicit FunSlideCameraController(CameraRigSettings settings) : _settings(settings) {}

    bool Enabled = false;

    void Init(jv::Camera& camera);
    jv::vec3 BoostTargetDistance();
    float BoostTargetFov() const;
    void BoostChangeDistance();
    void BoostChangeFov();
    void BoostEffect();
    void ResetBoost();

protected:
    void OnPhysicsStep() override;

private:
    CameraRigSettings _settings;
    jv::Camera* _cam = nullptr;
    jv::vec3 _offset{0.0f};
    jv::vec3 _offsetCache{0.0f};
    jv::vec3 _currentOffset{0.0f};
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
