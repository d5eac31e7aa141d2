#pragma once
// RollerCoaster: ride a coaster car along a fixed track and lean its riders left or right with the
// joystick to dodge the obstacles. The car runs by itself. Three hits fail the ride (second chance), the
// finish point wins it. The manager hands the level index to the scene's Controller after activation and
// turns its OnFinish into the finish and its OnFail into the second-chance popup.

#include "core/MiniGameManager.h"

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

class Controller;

class RollerCoasterMiniGameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kFinishDelaySeconds = 0.01f;

    RollerCoasterMiniGameManager(MiniGameSystem::MiniGameManagerSettings base, Controller* controller)
        : MiniGameManager(std::move(base)), _controller(controller) {}

    jv::Camera* MiniGameCamera() override;
    jv::Object* MiniGameCanvas() override;
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    Controller& GetController() const { return *_controller; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void FinishFromController() { FinishMiniGame(true, kFinishDelaySeconds); }
    void FailFromController() { OpenRewardedPopup(); }

    Controller* _controller;
    int32_t _levelIndex = 0;
};

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
