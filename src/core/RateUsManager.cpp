/*
 * Turns each completed level session into a step of a saved counter and, when the counter's old
 * value is a multiple of the interval, opens an overlay through the UI manager. Nothing is counted
 * until Initialize has subscribed.
 */
#include "core/RateUsManager.h"

#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"

namespace MiniGameSystem {

void RateUsManager::Initialize() {
    LevelManager::LevelSessionCompleted.Subscribe(this, &RateUsManager::OnLevelSessionCompleted);
}

void RateUsManager::OnLevelSessionCompleted(const LevelCompletionPayload&) {
    GameDataClass* data = GameDataManager::GameData();
    // The index starts at 0: with a threshold of 3, index 1 is level 2 and returns, and index 2 is
    // counted.
    const int32_t levelNumber = LevelManager::Session().CurrentLevelIndex() + 1;
    if (!data || levelNumber < GameConfig::ShowRateUsAfterLevel()) {
        return;
    }
    const int32_t attempts = data->Store().GetInt(kAttemptCountKey, 0);
    data->Store().SetInt(kAttemptCountKey, attempts + 1);
    const int32_t every = GameConfig::RateUsShowInEachXCall();
    // An x of 0 leaves the count itself as the remainder: only the first counted completion opens it.
    const int32_t remainder = every == 0 ? attempts : attempts % every;
    // The count before this completion is tested, so an interval of 3 opens at old counts 0, 3 and
    // 6.
    if (remainder == 0) {
        if (UIManager* ui = GameManager::UIManager()) {
            ui->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);
        }
    }
}

}  // namespace MiniGameSystem
