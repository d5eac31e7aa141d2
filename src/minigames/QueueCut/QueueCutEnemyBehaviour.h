#pragma once
// The guard walks to and fro between its patrol points beside the queue, one leg in _patrolTime seconds,
// turning round at each end. When the running player enters its area it stops, plays "Catch" and, a
// second later, lets the catch go on (the player walks back). The patrol then resumes where it stood.

#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "minigames/QueueCut/QueueCutEnemyTriggerArea.h"

namespace art {
class GuestRig;
}

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

struct QueueCutEnemySettings {
    QueueCutEnemyTriggerArea* triggerArea = nullptr;
    std::vector<jv::vec3> patrolPoints;  // world positions, at least two; the guard starts on the first
    art::GuestRig* animator = nullptr;
    float patrolTime = 2.0f;  // seconds a leg
};

class QueueCutEnemyBehaviour : public jv::Component {
public:
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kTurnDegrees = 180.0f;
    static constexpr float kCatchSeconds = 1.0f;  // the catch animation before the player walks back

    explicit QueueCutEnemyBehaviour(QueueCutEnemySettings settings) : _settings(std::move(settings)) {}

    void Init();
    void Patrol();
    void Pause();
    void Resume();
    void GetCaught(const QueueCutEnemyTriggerArea::AfterCatch& afterCatch);
    void StopPatrol();
    void Dispose();

    int PointCounter() const { return _pointCounter; }
    bool IsReversed() const { return _isReversed; }

private:
    void OnLegEnd();

    QueueCutEnemySettings _settings;
    int _pointCounter = 0;
    bool _isReversed = false;
    jv::Tween _patrolTween;
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
