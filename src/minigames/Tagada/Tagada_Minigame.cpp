/*
 * Carries the level from activation to its result: the gameplay's single GameFinished leads here
 * to the score and, after a delay, to the closing step.
 */
#include "minigames/Tagada/Tagada_Minigame.h"

#include "core/VibrationManager.h"
#include "engine/time/Tween.h"
#include "minigames/Tagada/Tagada_Gameplay.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

using MiniGameSystem::VibrationManager;

void Tagada_Minigame::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    // Set before the gameplay starts, since the rider's fling at a loss finds the camera through
    // Instance.
    Instance = this;
    _levelIndex = minigameLevelIndex;
}

void Tagada_Minigame::OnJustAfterMiniGameActivated() {
    _settings.gameplay->InitGameplay(_levelIndex);
    // Subscribing after InitGameplay misses nothing: the first result can come only from a later
    // frame.
    _settings.gameplay->GameFinished.Subscribe(this, &Tagada_Minigame::FinishGame);
}

void Tagada_Minigame::FinishGame(bool success) {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    if (success) {
        GainScore(kWinScore);
    }
    jv::Tweens::DelayedCall(*this, kResultDelaySeconds, [this, success] {
        if (success) {
            FinishMiniGame(true, kWinFinishDelaySeconds);
        } else {
            OpenRewardedPopup();
        }
    });
}

void Tagada_Minigame::SendStageComplete() {
    GainScore(kStageScore);
    StageCompleted(true);
}

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
