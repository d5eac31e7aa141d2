#pragma once
// BalloonPump: pump each customer's balloon by holding a finger down and hand it over by lifting inside
// the bar's window. The manager builds the level variant from its templates, passes it the touch area and
// the fill bar (both belong to the mini-game, not to the level), scores each served customer and turns the
// level's result into the finish (won) or, half a second after a burst, the second-chance popup.

#include <vector>

#include "core/MiniGameManager.h"
#include "engine/scene/Template.h"

class GenericInputHandler;

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

class BalloonPumpLevelManager;
class BalloonPumpUIBarController;

struct BalloonPumpSettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    GenericInputHandler* inputHandler = nullptr;
    BalloonPumpUIBarController* pumpUIBarController = nullptr;
    std::vector<jv::Template> levelTemplates;  // one a variant; each root holds a BalloonPumpLevelManager
};

class BalloonPumpMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kWinDelaySeconds = 0.8f;
    static constexpr float kFailPopupDelaySeconds = 0.5f;

    BalloonPumpMinigameManager(MiniGameSystem::MiniGameManagerSettings base, BalloonPumpSettings settings)
        : MiniGameManager(std::move(base)), _settings(std::move(settings)) {}

    jv::Camera* MiniGameCamera() override { return _settings.camera; }
    jv::Object* MiniGameCanvas() override { return _settings.canvas; }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    BalloonPumpLevelManager* CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void GiveScore(int score) { GainScore(score); }
    void Finished(bool isSuccess);

    BalloonPumpSettings _settings;
    BalloonPumpLevelManager* _currentLevel = nullptr;
};

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
