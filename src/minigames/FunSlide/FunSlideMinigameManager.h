#pragma once
// FunSlide: a water-slide race against rivals, swiping between lanes and catching boosts. The manager
// builds the level template at the level index (modulo the list) and turns the race's result into the
// finish (won) or, 1.5 s later, the second-chance popup (lost).

#include <vector>

#include "core/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

class FunSlideLevelManager;

struct FunSlideSettings {
    std::vector<jv::Template> levels;  // each root holds a FunSlideLevelManager
};

class FunSlideMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kFinishDelaySeconds = 1.5f;

    FunSlideMinigameManager(MiniGameSystem::MiniGameManagerSettings base, FunSlideSettings settings)
        : MiniGameManager(std::move(base)), _levels(std::move(settings.levels)) {}

    jv::Camera* MiniGameCamera() override;
    jv::Object* MiniGameCanvas() override;
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    FunSlideLevelManager* CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void Finish(bool isWon);

    std::vector<jv::Template> _levels;
    FunSlideLevelManager* _currentLevel = nullptr;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
