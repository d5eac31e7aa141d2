/*
 * Creates the chosen level, forwards its camera and canvas, and turns its events into score,
 * stages and the finish. The level is instantiated before activation and initialised after it, so
 * the camera and canvas are null until a level exists.
 */
#include "minigames/HeightPass/HeightPassMinigameManager.h"

#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "minigames/HeightPass/HeightPassLevelManager.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

jv::Camera* HeightPassMinigameManager::MiniGameCamera() {
    return _currentLevel ? _currentLevel->Camera() : nullptr;
}

jv::Object* HeightPassMinigameManager::MiniGameCanvas() {
    return _currentLevel ? _currentLevel->Canvas() : nullptr;
}

void HeightPassMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_settings.levels.size());
    // Indices past the end wrap round: with 3 levels, index 4 picks level 1. The list must not be
    // empty, as the remainder needs a non-zero count.
    const jv::Template& level = _settings.levels[static_cast<std::size_t>(minigameLevelIndex % count)];
    _currentLevel = level.Instantiate(&GetObject()).Get<HeightPassLevelManager>();
}

void HeightPassMinigameManager::OnJustAfterMiniGameActivated() {
    _currentLevel->Init();
    _currentLevel->OnFinished.Subscribe(this, &HeightPassMinigameManager::Finish);
    _currentLevel->OnStageComplete.Subscribe(this, &HeightPassMinigameManager::SendStage);
}

void HeightPassMinigameManager::OnJustBeforeMiniGameDeActivated() {
    _currentLevel->OnFinished.Unsubscribe(this, &HeightPassMinigameManager::Finish);
    _currentLevel->OnStageComplete.Unsubscribe(this, &HeightPassMinigameManager::SendStage);
}

void HeightPassMinigameManager::Finish() {
    VibrationManager::Vibrate(VibrationTypes::Success);
    FinishMiniGame(true, kFinishDelaySeconds);
}

void HeightPassMinigameManager::SendStage(bool isRight) {
    if (isRight) {
        GainScore(kRightDecisionScore);
    }
    // A wrong decision still completes the stage, only without points: right, wrong, right gives
    // 60 points and three stages.
    StageCompleted(true);
}

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
