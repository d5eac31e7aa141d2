#pragma once
// RollerCoasterEnergy: power a coaster cart along its track from a battery. Holding drives at full power
// and drains the battery; releasing coasts at the track's speed; pickups refill it. The end of the track
// wins; standing still on an empty battery fails (second chance, 0.6 s later).
//
// The hold hint is the mini-game's own: it shows until the first touch. The rules' tutorial flag on the
// level drives nothing.

#include <vector>

#include "core/MiniGameManager.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Template.h"

class GenericInputHandler;

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

class RollerCoasterBatteryUIController;
class RollerCoasterEnergyCameraFollower;
class RollerCoasterEnergyLevelManager;

struct EnergySettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    GenericInputHandler* inputHandler = nullptr;
    RollerCoasterEnergyCameraFollower* cameraFollower = nullptr;
    RollerCoasterBatteryUIController* uiController = nullptr;
    jv::Object* tutorialAnimator = nullptr;  // the hold hint; it plays by itself
    std::vector<jv::Template> levelPrefabs;  // each root holds a RollerCoasterEnergyLevelManager
};

class RollerCoasterEnergyMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kResultDelaySeconds = 0.6f;

    RollerCoasterEnergyMinigameManager(MiniGameSystem::MiniGameManagerSettings base, EnergySettings settings)
        : MiniGameManager(std::move(base)), _settings(std::move(settings)) {}

    jv::Camera* MiniGameCamera() override { return _settings.camera; }
    jv::Object* MiniGameCanvas() override { return _settings.canvas; }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    RollerCoasterEnergyLevelManager* CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void Finish(bool success);
    void HideHint(const jv::PointerEvent& data);

    EnergySettings _settings;
    RollerCoasterEnergyLevelManager* _currentLevel = nullptr;
};

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
