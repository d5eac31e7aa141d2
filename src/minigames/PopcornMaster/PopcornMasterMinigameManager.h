#pragma once
// PopcornMaster: fill each customer's box by holding a finger down until every green line sees popcorn,
// without letting it reach the red lines. The manager only publishes itself as Instance when the
// mini-game is about to start; the gameplay (PopcornMasterGameplayManager) reaches it there to score,
// finish and open the second-chance popup. Every level plays the one scene. Deactivation cancels every
// running tween of the application.

#include "core/MiniGameManager.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

struct PopcornMasterSettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
};

class PopcornMasterMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    // The running mini-game, from just before its activation; null once it is gone.
    static inline PopcornMasterMinigameManager* Instance = nullptr;

    PopcornMasterMinigameManager(MiniGameSystem::MiniGameManagerSettings base, PopcornMasterSettings settings)
        : MiniGameManager(std::move(base)), _settings(settings) {}

    jv::Camera* MiniGameCamera() override { return _settings.camera; }
    jv::Object* MiniGameCanvas() override { return _settings.canvas; }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    // Opens the second-chance popup, once in the mini-game's life.
    void OnFail();
    bool Failed() const { return _failed; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}
    void OnDestroy() override;

private:
    PopcornMasterSettings _settings;
    bool _failed = false;
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
