/*
 * Runs one level at a time: a template is instantiated under this object, given its input and bar
 * and subscribed to, then disposed of and detached once it reports a result, which goes on to the
 * base class.
 */
#include "minigames/BalloonPump/BalloonPumpMinigameManager.h"

#include "components/GenericInputHandler.h"
#include "engine/scene/Object.h"
#include "minigames/BalloonPump/BalloonPumpLevelManager.h"

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

void BalloonPumpMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_settings.levelTemplates.size());
    // The index wraps round: with three templates, index 4 gives 4 % 3 = 1, the second variant.
    // The list must hold at least one template.
    const jv::Template& level = _settings.levelTemplates[static_cast<std::size_t>(minigameLevelIndex % count)];
    _currentLevel = level.Instantiate(&GetObject()).Get<BalloonPumpLevelManager>();
    _currentLevel->Initialize(*_settings.inputHandler, *_settings.pumpUIBarController);
    _currentLevel->GainScore.Subscribe(this, &BalloonPumpMinigameManager::GiveScore);
    _currentLevel->OnComplete.Subscribe(this, &BalloonPumpMinigameManager::Finished);
}

void BalloonPumpMinigameManager::Finished(bool isSuccess) {
    _currentLevel->Dispose();
    _currentLevel->GainScore.Unsubscribe(this, &BalloonPumpMinigameManager::GiveScore);
    _currentLevel->OnComplete.Unsubscribe(this, &BalloonPumpMinigameManager::Finished);
    EndWithSecondChance(isSuccess, kWinDelaySeconds, kFailPopupDelaySeconds);
}

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
