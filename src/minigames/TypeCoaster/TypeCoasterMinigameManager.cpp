/*
 * Runs one round: builds the level and connects the keyboard before activation, shows the first
 * word after it, and turns the level's result into the end of the mini-game. The current level is
 * set in the first step, and the later handlers rely on it.
 */
#include "minigames/TypeCoaster/TypeCoasterMinigameManager.h"

#include "components/Keyboard.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "minigames/TypeCoaster/TypeCoasterCartBehaviour.h"
#include "minigames/TypeCoaster/TypeCoasterLevelManager.h"

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

void TypeCoasterMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_settings.levelTemplates.size());
    // Wraps any index into the list, negative ones included: with three templates, 4 gives 1, and
    // -1 gives (-1 + 3) % 3 = 2. The list must not be empty, as its size is the divisor.
    const int32_t index = ((minigameLevelIndex % count) + count) % count;
    const jv::Template& level = _settings.levelTemplates[static_cast<std::size_t>(index)];
    _currentLevel = level.Instantiate(&GetObject()).Get<TypeCoasterLevelManager>();
    _settings.keyboard->Init();
    _currentLevel->Initialize(*_settings.keyboard);
    _settings.keyboard->OnType.Subscribe(this, &TypeCoasterMinigameManager::TypeToStart);
    _currentLevel->OnComplete.Subscribe(this, &TypeCoasterMinigameManager::OnFinish);
}

void TypeCoasterMinigameManager::OnJustAfterMiniGameActivated() {
    _currentLevel->StartLevel();
}

void TypeCoasterMinigameManager::OnJustBeforeMiniGameDeActivated() {
    _settings.keyboard->Dispose();
}

void TypeCoasterMinigameManager::TypeToStart(char) {
    // Unsubscribing makes this a one-time start; otherwise each later key would fire the camera
    // trigger again and reset the cart to its starting speed, even after the final speed-up.
    _settings.keyboard->OnType.Unsubscribe(this, &TypeCoasterMinigameManager::TypeToStart);
    _currentLevel->IsStarted = true;
    if (_settings.cameraAnimator) {
        _settings.cameraAnimator->SetTrigger(kStartTrigger);
    }
    if (_settings.typeToStart) {
        _settings.typeToStart->SetActive(false);
    }
    _currentLevel->SetCartSpeed(kStartSpeed);
}

void TypeCoasterMinigameManager::OnFinish(bool success) {
    if (_settings.cameraAnimator) {
        _settings.cameraAnimator->SetFloat(kSpeedParameter, 0.0f);
    }
    _currentLevel->OnComplete.Unsubscribe(this, &TypeCoasterMinigameManager::OnFinish);
    EndWithSecondChance(success, kFinishDelaySeconds, kFinishDelaySeconds);
}

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
