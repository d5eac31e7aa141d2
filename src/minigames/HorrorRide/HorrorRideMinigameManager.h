#pragma once
// HorrorRide: run a ghost train. The manager builds the level variant from its templates, hands it the
// mini-game's touch area, fear bar, interface animator and arrow places (they belong to the mini-game, not
// to the level), and turns the level's result into the finish (won) or, 0.6 s after the ride stops, the
// second-chance popup. The camera is the current level's ride camera.

#include <vector>

#include "core/MiniGameManager.h"
#include "engine/scene/Template.h"

class GenericInputHandler;

namespace jv {
class Animator;
class RectTransform;
}  // namespace jv

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

class HorrorRideLevelManager;
class HorrorRideUIBarBehaviour;

struct HorrorRideSettings {
    jv::Object* canvas = nullptr;
    GenericInputHandler* inputHandler = nullptr;
    HorrorRideUIBarBehaviour* uiBarBehaviour = nullptr;
    jv::Animator* gamePlayUIAnimator = nullptr;  // triggers "Correct" and "False"
    jv::Object* arrowParent = nullptr;
    const jv::RectTransform* arrowStartPos = nullptr;
    const jv::RectTransform* arrowTargetPos = nullptr;
    std::vector<jv::Template> levelPrefabs;  // one a variant; each root holds a HorrorRideLevelManager
};

class HorrorRideMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kWinDelaySeconds = 0.7f;
    static constexpr float kFailPopupDelaySeconds = 0.6f;

    HorrorRideMinigameManager(MiniGameSystem::MiniGameManagerSettings base, HorrorRideSettings settings)
        : MiniGameManager(std::move(base)), _settings(std::move(settings)) {}

    jv::Camera* MiniGameCamera() override;
    jv::Object* MiniGameCanvas() override { return _settings.canvas; }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    HorrorRideLevelManager* CurrentLevel() const { return _currentLevel; }
    HorrorRideUIBarBehaviour* FearBar() const { return _settings.uiBarBehaviour; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void OnFinish(bool isSuccess);

    HorrorRideSettings _settings;
    HorrorRideLevelManager* _currentLevel = nullptr;
};

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
