/*
 * Connects one level instance to the touch input and to the level's own events. Control passes
 * from activation to the touch, the coin and the level's start, and the result ends in Finish. The
 * two opening handlers remove their own subscription before they act, so a second touch or coin
 * event cannot run the opening twice.
 */
#include "minigames/WhackAMole/WhacAMoleMinigameManager.h"

#include "components/GenericInputHandler.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "minigames/WhackAMole/WhacAMoleLevelManager.h"

namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts {

void WhacAMoleMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_settings.levelTemplates.size());
    // The index wraps round the variants: with 3 templates, index 4 builds the second one (4 % 3 =
    // 1). The list must hold at least one template, as the modulo divides by its size.
    const jv::Template& level = _settings.levelTemplates[static_cast<std::size_t>(minigameLevelIndex % count)];
    _currentLevel = level.Instantiate(&GetObject()).Get<WhacAMoleLevelManager>();
    _currentLevel->Initialize();
    _settings.inputHandler->OnSelect.Subscribe(this, &WhacAMoleMinigameManager::TapToStart);
    _currentLevel->OnComplete.Subscribe(this, &WhacAMoleMinigameManager::Finish);
    _currentLevel->OnPushedTheCoin.Subscribe(this, &WhacAMoleMinigameManager::OnCoinInserted);
}

void WhacAMoleMinigameManager::OnJustBeforeMiniGameDeActivated() {
    if (_currentLevel) {
        _currentLevel->OnComplete.Unsubscribe(this, &WhacAMoleMinigameManager::Finish);
    }
}

void WhacAMoleMinigameManager::StartGame() {
    _currentLevel->StartLevel();
}

void WhacAMoleMinigameManager::TapToStart(const jv::PointerEvent&) {
    _settings.inputHandler->OnSelect.Unsubscribe(this, &WhacAMoleMinigameManager::TapToStart);
    _settings.inputHandler->GetObject().SetActive(false);
    if (_settings.tapToStartParent) {
        _settings.tapToStartParent->SetActive(false);
    }
    _currentLevel->PushTheCoin();
}

void WhacAMoleMinigameManager::OnCoinInserted() {
    _currentLevel->OnPushedTheCoin.Unsubscribe(this, &WhacAMoleMinigameManager::OnCoinInserted);
    _currentLevel->StartLevel();
    // The animator is optional: without one the level still starts.
    if (_settings.cameraAnimator) {
        _settings.cameraAnimator->SetFloat("Speed", 1.0f);
    }
}

void WhacAMoleMinigameManager::Finish(bool isSuccess) {
    EndWithSecondChance(isSuccess, kWinDelaySeconds, kFailPopupDelaySeconds);
}

}  // namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts
