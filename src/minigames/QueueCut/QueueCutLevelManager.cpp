/*
 * Runs one level by wiring the queue's events to the guard and to OnFinished. OnAfterBegin sets up
 * the seat counter ahead of Init, which starts the queue and the patrol. A finished catch resumes
 * the guard; a win or the last seat stops it and reports the result.
 */
#include "minigames/QueueCut/QueueCutLevelManager.h"

#include "minigames/QueueCut/QueueCutEnemyBehaviour.h"
#include "minigames/QueueCut/QueueCutQueueManager.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

void QueueCutLevelManager::OnAfterBegin() {
    _settings.queueManager->Seat().Init();
}

void QueueCutLevelManager::Init() {
    if (_started) {
        return;  // the intro's event starts the level once
    }
    _started = true;
    _settings.queueManager->Init();
    _settings.enemy->Patrol();
    _settings.enemy->Init();
    QueueCutQueueManager& queue = *_settings.queueManager;
    queue.AfterOnEnemyCatch.Subscribe(this, &QueueCutLevelManager::AfterEnemyCatch);
    queue.OnPlayerReachFinish.Subscribe(this, &QueueCutLevelManager::PlayerReachFinishGame);
    queue.OnSeatsEnded.Subscribe(this, &QueueCutLevelManager::SeatsEnded);
}

void QueueCutLevelManager::AfterEnemyCatch() {
    _settings.enemy->Resume();
}

void QueueCutLevelManager::PlayerReachFinishGame() {
    // The queue disposes itself before it raises this event; here the guard is stopped as well.
    OnFinished.Raise(true);
    _settings.enemy->Dispose();
}

void QueueCutLevelManager::SeatsEnded() {
    // Stops the guard and drops the queue's events before the loss is reported.
    Dispose();
    OnFinished.Raise(false);
}

void QueueCutLevelManager::Dispose() {
    _settings.enemy->Dispose();
    QueueCutQueueManager& queue = *_settings.queueManager;
    queue.AfterOnEnemyCatch.Unsubscribe(this, &QueueCutLevelManager::AfterEnemyCatch);
    queue.OnPlayerReachFinish.Unsubscribe(this, &QueueCutLevelManager::PlayerReachFinishGame);
    queue.OnSeatsEnded.Unsubscribe(this, &QueueCutLevelManager::SeatsEnded);
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
