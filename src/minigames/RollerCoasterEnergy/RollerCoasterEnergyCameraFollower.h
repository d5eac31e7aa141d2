#pragma once
// The energy ride's camera: each frame while ReadyToFollow it moves the camera to the target plus
// FollowOffset, rigidly, by a lerp or by a slerp at FollowSpeed a second. CameraChangeAngle glides the
// offset and the rig's rotation to a new pair over 1 s.

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Object;
}

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

class RollerCoasterEnergyCameraFollower : public jv::Component {
public:
    enum class FollowType { Rigid = 0, Lerp = 1, Slerp = 2 };

    static constexpr float kAngleChangeSeconds = 1.0f;

    struct Settings {
        jv::Object* cameraTransform = nullptr;     // the camera moved each frame
        jv::vec3 followOffset{0.0f, 4.4f, -5.6f};  // metres
        float followSpeed = 5.0f;                  // a second
        FollowType followMethod = FollowType::Lerp;
    };

    explicit RollerCoasterEnergyCameraFollower(Settings settings)
        : FollowOffset(settings.followOffset),
          FollowSpeed(settings.followSpeed),
          FollowMethod(settings.followMethod),
          _cameraTransform(settings.cameraTransform) {}

    jv::Object* TargetToFollow = nullptr;
    jv::vec3 FollowOffset;
    float FollowSpeed;
    FollowType FollowMethod;
    bool ReadyToFollow = false;

    void Initialize(jv::Object& target);
    void CameraChangeAngle(jv::vec3 offset, jv::vec3 euler);

    static jv::vec3 Rigid(jv::vec3 camera, jv::vec3 goal, float factor);
    static jv::vec3 Lerp(jv::vec3 camera, jv::vec3 goal, float factor);
    static jv::vec3 Slerp(jv::vec3 camera, jv::vec3 goal, float factor);

protected:
    void OnFrame() override;

private:
    using FollowFunction = jv::vec3 (*)(jv::vec3, jv::vec3, float);

    jv::Object* _cameraTransform;
    FollowFunction _followTypeMethod = &Rigid;
};

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
