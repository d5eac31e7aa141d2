#pragma once
// WaterSlideHandler: turn the wrong pipe tiles until the whole slide is set, then the water flows and the
// guest slides through, each tile pulsing as the guest passes, and the level is won. It cannot be lost.

#include <vector>

#include "core/MiniGameManager.h"

namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts {

class PipeCellBehaviour;
class WaterPipeLevelBehaviour;
class WaterSlideHandleGuestBehaviour;

// The water's emitter, as far as the rules go: its rate, which the content's effect reads.
class WaterFlow : public jv::Component {
public:
    float rateOverTime = 0.0f;  // particles a second
};

struct WaterPipeSettings {
    jv::Camera* waterPipeCamera = nullptr;
    jv::Object* miniGameCanvas = nullptr;
    std::vector<WaterPipeLevelBehaviour*> waterPipeLevels;  // all inactive at first
    WaterSlideHandleGuestBehaviour* guestBehaviour = nullptr;
    WaterFlow* waterParticle = nullptr;
    PipeCellBehaviour* firstPipe = nullptr;  // the fixed inlet
    PipeCellBehaviour* lastPipe = nullptr;   // the fixed outlet
    int shuffledPipeCount = 3;               // tiles turned wrong at the start
};

class WaterPipeMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kWaterRate = 1000.0f;
    static constexpr float kWaterRiseSeconds = 0.5f;
    static constexpr float kHapticIntensity = 0.18f;
    static constexpr float kHapticSharpness = 0.58f;
    static constexpr float kHapticSeconds = 99.0f;
    static constexpr float kFinishDelaySeconds = 1.6f;

    WaterPipeMinigameManager(MiniGameSystem::MiniGameManagerSettings base, WaterPipeSettings settings)
        : MiniGameManager(std::move(base)), _settings(std::move(settings)) {}

    static inline jv::Ref<WaterPipeMinigameManager> Instance;

    jv::Camera* MiniGameCamera() override { return _settings.waterPipeCamera; }
    jv::Object* MiniGameCanvas() override { return _settings.miniGameCanvas; }
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void InitializeMiniGame(int32_t levelIndex);
    void CheckIfLevelCompleted();
    // The guest is in the slide.
    void GuestEnteredPipe();

    WaterPipeLevelBehaviour* CurrentLevel() const { return _currentLevel; }
    bool isLevelCompleted = false;

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    WaterPipeSettings _settings;
    WaterPipeLevelBehaviour* _currentLevel = nullptr;
};

}  // namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts
