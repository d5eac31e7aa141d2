#pragma once
// Tagada: a rider on a bouncing ride keeps losing body parts, and the player taps each loose part's
// button to pull it back. Enough parts put back win the level (+120); too few still attached lose it,
// and the second-chance popup opens a second later.
//
// The manager hands the level to its gameplay after activation and hears the result through the
// gameplay's GameFinished: it stops the haptics, gains the score at once on a win, and a second later
// finishes the mini-game as won (0.5 s) or opens the popup.

#include "core/MiniGameManager.h"
#include "engine/base/Lifetime.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

class Tagada_Gameplay;

struct MinigameSettings {
    jv::Camera* miniGameCamera = nullptr;
    jv::Object* miniGameCanvas = nullptr;
    Tagada_Gameplay* gameplay = nullptr;
};

class Tagada_Minigame : public MiniGameSystem::MiniGameManager {
public:
    static constexpr int kWinScore = 120;
    static constexpr int kStageScore = 60;
    static constexpr float kResultDelaySeconds = 1.0f;
    static constexpr float kWinFinishDelaySeconds = 0.5f;

    static inline jv::Ref<Tagada_Minigame> Instance;

    Tagada_Minigame(MiniGameSystem::MiniGameManagerSettings base, MinigameSettings settings)
        : MiniGameManager(std::move(base)), _settings(settings) {}

    jv::Camera* MiniGameCamera() override { return _settings.miniGameCamera; }
    jv::Object* MiniGameCanvas() override { return _settings.miniGameCanvas; }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    // A completed stage worth 60; nothing in the level calls it.
    void SendStageComplete();
    Tagada_Gameplay* Gameplay() const { return _settings.gameplay; }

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

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
