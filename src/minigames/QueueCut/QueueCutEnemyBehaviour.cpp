/*
 * Walks the guard to and fro by chained tweens: Patrol starts one leg, whose end calls OnLegEnd,
 * which turns the guard at either end and calls Patrol again. A catch reported by the trigger area
 * pauses the leg, and Resume carries on with the same tween.
 */
#include "minigames/QueueCut/QueueCutEnemyBehaviour.h"

#include "art/GuestRig.h"
#include "engine/scene/Object.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

void QueueCutEnemyBehaviour::Init() {
    if (_settings.triggerArea) {
        _settings.triggerArea->TriggerEnter.Subscribe(this, &QueueCutEnemyBehaviour::GetCaught);
    }
}

void QueueCutEnemyBehaviour::Patrol() {
    if (_settings.patrolPoints.size() < 2) {
        // With a single point the first leg would already ask for index 1, which is out of range.
        return;
    }
    _pointCounter += _isReversed ? -1 : 1;
    const jv::vec3 target = _settings.patrolPoints[static_cast<std::size_t>(_pointCounter)];
    _patrolTween = jv::Tweens::Move(GetObject(), target, _settings.patrolTime).OnComplete([this] { OnLegEnd(); });
}

void QueueCutEnemyBehaviour::OnLegEnd() {
    // The direction has to flip before Patrol runs again: with three points, arriving at index 2
    // sets _isReversed, so the next leg goes to 1 and not to 3.
    const int last = static_cast<int>(_settings.patrolPoints.size()) - 1;
    if (_pointCounter == last) {
        _isReversed = true;
        jv::Tweens::RotateAround(GetObject(), jv::kUp, -kTurnDegrees, kTurnSeconds);
    } else if (_pointCounter == 0) {
        _isReversed = false;
        jv::Tweens::RotateAround(GetObject(), jv::kUp, kTurnDegrees, kTurnSeconds);
    }
    Patrol();
}

void QueueCutEnemyBehaviour::Pause() {
    jv::Tweens::Pause(_patrolTween.Id());
}

void QueueCutEnemyBehaviour::Resume() {
    jv::Tweens::Resume(_patrolTween.Id());
}

void QueueCutEnemyBehaviour::GetCaught(const QueueCutEnemyTriggerArea::AfterCatch& afterCatch) {
    Pause();
    if (_settings.animator) {
        _settings.animator->Trigger("Catch");
    }
    jv::Tweens::DelayedCall(*this, kCatchSeconds, afterCatch);
}

void QueueCutEnemyBehaviour::StopPatrol() {
    jv::Tweens::Cancel(_patrolTween.Id());
}

void QueueCutEnemyBehaviour::Dispose() {
    jv::Tweens::CancelAll(GetObject());
    StopPatrol();
    if (_settings.triggerArea) {
        _settings.triggerArea->TriggerEnter.Unsubscribe(this, &QueueCutEnemyBehaviour::GetCaught);
    }
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
