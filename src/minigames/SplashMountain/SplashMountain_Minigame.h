#pragma once
// SplashMountain: a log flume. The boat sets off at the first touch; sliding the finger sideways leans
// it (and speeds it up) to dodge the obstacles that pop up beside the flume. Three hearts; the last
// lost stops the boat and, a second later, opens the second-chance popup. The finish line gains 60 and
// the level is won as the boat glides to a stop.
//
// The manager hands the level index to its gameplay before activation, starts it after activation and
// turns its GameFinished into the finish (won, 0.5 s) or the popup.

#include "core/MiniGameManager.h"
#include "engine/base/Lifetime.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

class SplashMountain_Gameplay;

struct MinigameSettings {
    jv::Camera* miniGameCamera = nullptr;
    jv::Object* miniGameCanvas = nullptr;
    SplashMountain_Gameplay* gameplay = nullptr;
};

class SplashMountain_Minigame : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kWinFinishDelaySeconds = 0.5f;
    static constexpr float kFailPopupDelaySeconds = 1.0f;

    static inline jv::Ref<SplashMountain_Minigame> Instance;

    SplashMountain_Minigame(MiniGameSystem::MiniGameManagerSettings base, MinigameSettings settings)
        : MiniGameManager(std::move(base)), _settings(settings) {}

    jv::Camera* MiniGameCamera() override { return _settings.miniGameCamera; }
    jv::Object* MiniGameCanvas() override { return _settings.miniGameCanvas; }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void ScoreGained(int value) { GainScore(value); }
    SplashMountain_Gameplay* Gameplay() const { return _settings.gameplay; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void FinishGame(bool success);

    MinigameSettings _settings;
    int32_t _levelIndex = 0;
};

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
