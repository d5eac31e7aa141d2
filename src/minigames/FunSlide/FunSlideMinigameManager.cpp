/*
 * Builds a level for the given index, connects its result to the mini-game's ending and exposes
 * its camera and canvas. The level is created before activation and initialised after it, so the
 * hooks must run in that order. Until then both getters return null.
 */
#include "minigames/FunSlide/FunSlideMinigameManager.h"

#include "engine/scene/Object.h"
#include "minigames/FunSlide/FunSlideLevelManager.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

jv::Camera* FunSlideMinigameManager::MiniGameCamera() {
    return _currentLevel ? _currentLevel->Camera() : nullptr;
}

jv::Object* FunSlideMinigameManager::MiniGameCanvas() {
    return _currentLevel ? _currentLevel->Canvas() : nullptr;
}

void FunSlideMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_levels.size());
    // The list must not be empty, since its size is the divisor. With three levels, index 4 gives
    // 4 % 3 = 1, the second one.
    const jv::Template& level = _levels[static_cast<std::size_t>(minigameLevelIndex % count)];
    _currentLevel = level.Instantiate(&GetObject()).Get<FunSlideLevelManager>();
}

void FunSlideMinigameManager::OnJustAfterMiniGameActivated() {
    _currentLevel->Init();
    _currentLevel->OnFinished.Subscribe(this, &FunSlideMinigameManager::Finish);
}

void FunSlideMinigameManager::OnJustBeforeMiniGameDeActivated() {
    if (_currentLevel) {
        _currentLevel->OnFinished.Unsubscribe(this, &FunSlideMinigameManager::Finish);
    }
}

void FunSlideMinigameManager::Finish(bool isWon) {
    EndWithSecondChance(isWon, kFinishDelaySeconds, kFinishDelaySeconds);
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
