#pragma once
// HeightPass: a ride attendant lets tall enough guests ride and sends the others away. The manager builds
// the level variant (which brings its own camera and canvas), scores each right decision, reports every
// guest as a completed stage and finishes with success once the queue is empty. There is no failure.

#include <vector>

#include "core/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

class HeightPassLevelManager;

struct HeightPassSettings {
    std::vector<jv::Template> levels;  // one a variant; each root holds a HeightPassLevelManager
};

class HeightPassMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr int kRightDecisionScore = 30;
    static constexpr float kFinishDelaySeconds = 0.5f;

    HeightPassMinigameManager(MiniGameSystem::MiniGameManagerSettings base, HeightPassSettings settings)
        : MiniGameManager(std::move(base)), _settings(std::move(settings)) {}

    jv::Camera* MiniGameCamera() override;
    jv::Object* MiniGameCanvas() override;
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    HeightPassLevelManager* CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void Finish();
    void SendStage(bool isRight);

    HeightPassSettings _settings;
    HeightPassLevelManager* _currentLevel = nullptr;
};

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
