#pragma once
// WhacAMole: push a coin into the cabinet, then hit the target number of moles before the 30 s countdown
// ends. The manager builds the level variant from its templates and runs the opening: the first touch on
// the input handler hides the prompt and pushes the coin; the coin's arrival starts the level and the
// camera's move. The level's result becomes the finish (won) or, 0.7 s after the time ran out, the
// second-chance popup.

#include <vector>

#include "core/MiniGameManager.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Template.h"

class GenericInputHandler;

namespace jv {
class Animator;
}

namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts {

class WhacAMoleLevelManager;

struct WhacAMoleSettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    GenericInputHandler* inputHandler = nullptr;  // covers the screen before the start
    jv::Object* tapToStartParent = nullptr;
    jv::Animator* cameraAnimator = nullptr;    // float "Speed", 1 once play starts
    std::vector<jv::Template> levelTemplates;  // one a variant; each root holds a WhacAMoleLevelManager
};

class WhacAMoleMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kWinDelaySeconds = 1.5f;
    static constexpr float kFailPopupDelaySeconds = 0.7f;

    WhacAMoleMinigameManager(MiniGameSystem::MiniGameManagerSettings base, WhacAMoleSettings settings)
        : MiniGameManager(std::move(base)), _settings(std::move(settings)) {}

    jv::Camera* MiniGameCamera() override { return _settings.camera; }
    jv::Object* MiniGameCanvas() override { return _settings.canvas; }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    // Starts the level directly, for bindings; the opening does not call it.
    void StartGame();
    WhacAMoleLevelManager* CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void TapToStart(const jv::PointerEvent& data);
    void OnCoinInserted();
    void Finish(bool isSuccess);

    WhacAMoleSettings _settings;
    WhacAMoleLevelManager* _currentLevel = nullptr;
};

}  // namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts
