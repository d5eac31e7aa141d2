#pragma once
// EnergyDrink: serve a queue of customers energy drinks of the size and flavour they order. The whole
// stand belongs to the mini-game's template, so every level plays the same stand and the level index is
// not used. The gameplay reaches the manager through Instance; the gameplay only ever completes with
// success: the level cannot be lost.

#include "core/MiniGameManager.h"
#include "engine/base/Lifetime.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

class EnergyDrinkGameplayManager;

struct EnergyDrinkSettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    EnergyDrinkGameplayManager* gameplayManager = nullptr;
};

class EnergyDrinkMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kFinishDelaySeconds = 0.8f;

    // The running manager, from just before the mini-game is activated.
    static inline jv::Ref<EnergyDrinkMinigameManager> Instance;

    EnergyDrinkMinigameManager(MiniGameSystem::MiniGameManagerSettings base, EnergyDrinkSettings settings)
        : MiniGameManager(std::move(base)), _settings(settings) {}

    jv::Camera* MiniGameCamera() override { return _settings.camera; }
    jv::Object* MiniGameCanvas() override { return _settings.canvas; }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    EnergyDrinkGameplayManager* Gameplay() const { return _settings.gameplayManager; }

    void OnComplete(bool isSuccess);
    // For bindings: nothing in the game calls it.
    void OnStageCompleted() { StageCompleted(true); }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    EnergyDrinkSettings _settings;
};

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
