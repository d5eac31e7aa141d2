#pragma once
// SledgeHammer: a high striker. The first tap starts the swing's timing phase, power taps follow, the
// character strikes and the weight rises; ringing the bell adds 100. The manager builds the level variant,
// passes it the screen's widgets (which belong to the mini-game, not to the level), runs the 10-second
// power countdown, zooms the camera out at the impact and finishes with success 2.5 s after the level's
// end, long enough for the weight's rise and the bell. Scores that arrive within that delay still count.
//
// The character carries the hammer of the player's selected rewarded item, also when the selection
// changes while the level runs.

#include <vector>

#include "core/MiniGameManager.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Template.h"

class GenericInputHandler;

namespace jv {
class Animator;
}

namespace UseReadyComponents {
class CountdownTimerBehaviour;
}

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

class SledgeHammerAccuracyIndicator;
class SledgeHammerFeedbackController;
class SledgeHammerLevelManager;
class SledgeHammerPowerIndicator;

struct SledgeHammerSettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    jv::Animator* cameraAnimator = nullptr;  // "Hit": the zoom out
    GenericInputHandler* inputManager = nullptr;
    SledgeHammerAccuracyIndicator* accuracyIndicator = nullptr;
    SledgeHammerPowerIndicator* powerIndicator = nullptr;
    SledgeHammerFeedbackController* feedbackController = nullptr;
    UseReadyComponents::CountdownTimerBehaviour* timer = nullptr;
    jv::Object* tapToStartParent = nullptr;
    std::vector<jv::Template> levelPrefabs;  // one a variant; each root holds a SledgeHammerLevelManager
};

class SledgeHammerMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr int kProgressStages = 2;
    static constexpr float kPowerSeconds = 10.0f;
    static constexpr float kFinishDelaySeconds = 2.5f;

    SledgeHammerMinigameManager(MiniGameSystem::MiniGameManagerSettings base, SledgeHammerSettings settings)
        : MiniGameManager(std::move(base)), _settings(std::move(settings)) {}

    jv::Camera* MiniGameCamera() override { return _settings.camera; }
    jv::Object* MiniGameCanvas() override { return _settings.canvas; }
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    SledgeHammerLevelManager* CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
    void HandleRewardedObject() override;

private:
    void TapToStart(const jv::PointerEvent& data);
    void CameraZoomOut();
    void GainScoreInt(int amount) { GainScore(amount); }
    void TimesUp();
    void OnFinish(bool success);
    void SetHammerVisual();

    SledgeHammerSettings _settings;
    SledgeHammerLevelManager* _currentLevel = nullptr;
};

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
