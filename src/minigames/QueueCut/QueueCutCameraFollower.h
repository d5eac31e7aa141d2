#pragma once
// Keeps the camera at the distance from its target that it had at Init, on all three axes, after every
// frame's other callbacks. Before Init the camera is left alone (the intro moves it).

#include "engine/base/Event.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

struct QueueCutCameraFollowerSettings {
    jv::Object* target = nullptr;
};

class QueueCutCameraFollower : public jv::Component {
public:
    explicit QueueCutCameraFollower(QueueCutCameraFollowerSettings settings) : _target(settings.target) {}

    void Init();

protected:
    void OnLateFrame() override;

private:
    jv::Object* _target = nullptr;
    jv::vec3 _offset{0.0f};  // target position minus camera position at Init
    jv::vec3 _currentOffset{0.0f};
    bool _enabled = false;
};

// Relays an animation event of the level's intro to whatever the level binds to it.
class QueueCutAnimEventTrigger : public jv::Component {
public:
    jv::Event<> TriggerEvent;

    void AnimationEvent() { TriggerEvent.Raise(); }
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
