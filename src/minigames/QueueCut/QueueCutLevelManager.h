#pragma once
// One level of QueueCut: the queue, the guard, and the camera and canvas they are seen through. The level
// shows the seat counter as soon as it is activated, and starts when its intro raises the animation event
// bound to Init (once). It raises OnFinished once: true when the player reaches the front, false when the
// seats run out.

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Camera;
}

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

class QueueCutEnemyBehaviour;
class QueueCutQueueManager;

struct QueueCutLevelSettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    QueueCutEnemyBehaviour* enemy = nullptr;
    QueueCutQueueManager* queueManager = nullptr;
};

class QueueCutLevelManager : public jv::Component {
public:
    explicit QueueCutLevelManager(QueueCutLevelSettings settings) : _settings(settings) {}

    jv::Event<bool> OnFinished;

    jv::Camera* Camera() const { return _settings.camera; }
    jv::Object* Canvas() const { return _settings.canvas; }
    QueueCutQueueManager* Queue() const { return _settings.queueManager; }
    QueueCutEnemyBehaviour* Enemy() const { return _settings.enemy; }
    bool Started() const { return _started; }

    void OnAfterBegin();
    void Init();
    void AfterEnemyCatch();
    void PlayerReachFinishGame();
    void SeatsEnded();
    void Dispose();

private:
    QueueCutLevelSettings _settings;
    bool _started = false;
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
