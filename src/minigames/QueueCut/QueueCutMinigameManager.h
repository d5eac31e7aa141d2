#pragma once
// QueueCut: the player is one of the guests in a queue for a ride with few seats. Holding a finger down
// runs the player forward beside the queue; releasing squeezes it back in. The guard beside the queue
// sends a running player back. Reaching the front wins; running out of seats loses (second chance).
//
// The manager builds the level variant (the level index modulo the templates) and turns its result into
// the finish or, 1.5 s after a loss, the second-chance popup. The game gains no score.

#include <vector>

#include "core/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

class QueueCutLevelManager;

struct QueueCutSettings {
    std::vector<jv::Template> levels;  // one a variant; each root holds a QueueCutLevelManager
};

class QueueCutMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kEndDelaySeconds = 1.5f;

    QueueCutMinigameManager(MiniGameSystem::MiniGameManagerSettings base, QueueCutSettings settings)
        : MiniGameManager(std::move(base)), _settings(std::move(settings)) {}

    jv::Camera* MiniGameCamera() override;
    jv::Object* MiniGameCanvas() override;
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    QueueCutLevelManager* CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void Finish(bool won);

    QueueCutSettings _settings;
    QueueCutLevelManager* _currentLevel = nullptr;
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
