#pragma once
// GetReady: a ride attendant checks riders before they board, tapping every forbidden item each one
// carries before the countdown runs out. The manager hands the level index to the scene's Controller and
// turns its reports into the finish (won), the second-chance popup (lost) and one score of 40, when the
// first rider is cleared.

#include "core/MiniGameManager.h"

namespace MiniGames::GetReady_Minigame::GetReadyScripts {

class Controller;

class GetReadyMiniGameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr int kRiderScore = 40;
    static constexpr float kFinishDelaySeconds = 0.01f;

    GetReadyMiniGameManager(MiniGameSystem::MiniGameManagerSettings base, Controller* controller)
        : MiniGameManager(std::move(base)), _controller(controller) {}

    jv::Camera* MiniGameCamera() override;
    jv::Object* MiniGameCanvas() override;
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    Controller* GetController() const { return _controller; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void FinishFromController() { FinishMiniGame(true, kFinishDelaySeconds); }
    void FailFromController() { OpenRewardedPopup(); }
    void ScoreFromController();

    Controller* _controller = nullptr;
    int32_t _levelIndex = 0;
};

}  // namespace MiniGames::GetReady_Minigame::GetReadyScripts
