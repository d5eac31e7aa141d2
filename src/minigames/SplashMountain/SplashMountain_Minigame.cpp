/*
 * Ties the gameplay component to the activation hooks and acts on its result. Instance is set
 * before PreInit, so gameplay code can reach the manager for scoring from then on.
 */
#include "minigames/SplashMountain/SplashMountain_Minigame.h"

#include "engine/time/Tween.h"
#include "minigames/SplashMountain/SplashMountain_Gameplay.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

void SplashMountain_Minigame::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    Instance = this;
    _levelIndex = minigameLevelIndex;
    _settings.gameplay->PreInit(minigameLevelIndex);
}

void SplashMountain_Minigame::OnJustAfterMiniGameActivated() {
    _settings.gameplay->InitGameplay();
    _settings.gameplay->GameFinished.Subscribe(this, &SplashMountain_Minigame::FinishGame);
}

void SplashMountain_Minigame::FinishGame(bool success) {
    if (success) {
        FinishMiniGame(true, kWinFinishDelaySeconds);
        return;
    }
    // A loss does not finish the minigame here; it only opens the popup after the delay.
    jv::Tweens::DelayedCall(*this, kFailPopupDelaySeconds, [this] { OpenRewardedPopup(); });
}

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
