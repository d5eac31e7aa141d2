/*
 * Runs the mini-game from activation to the win. Activation publishes the instance and prepares a
 * level; a completion check that succeeds starts the water, the haptics and the guest's walk. The
 * guest's animation event then leads back into GuestEnteredPipe, which plays the tile sequence and
 * finally finishes the game. Water and guest are optional pointers, tested before use.
 */
#include "minigames/WaterSlideHandler/WaterPipeMinigameManager.h"

#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/WaterSlideHandler/PipeCellBehaviour.h"
#include "minigames/WaterSlideHandler/WaterPipeLevelBehaviour.h"
#include "minigames/WaterSlideHandler/WaterSlideHandleGuestBehaviour.h"

namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

void WaterPipeMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    Instance = this;
    InitializeMiniGame(minigameLevelIndex);
}

void WaterPipeMinigameManager::InitializeMiniGame(int32_t levelIndex) {
    const auto count = static_cast<int32_t>(_settings.waterPipeLevels.size());
    // Leaves before the % below would divide by zero.
    if (count == 0) {
        return;
    }
    // Wraps an index from outside the list, negative ones too, since % keeps the sign: with 3
    // levels, 4 gives 1 and -1 gives 2.
    const int32_t index = ((levelIndex % count) + count) % count;
    _currentLevel = _settings.waterPipeLevels[static_cast<std::size_t>(index)];
    _currentLevel->GetObject().SetActive(true);
    _currentLevel->InitializeAndShuffleLevel(_settings.shuffledPipeCount);
    isLevelCompleted = false;
    for (PipeCellBehaviour* fixed : {_settings.firstPipe, _settings.lastPipe}) {
        if (fixed) {
            fixed->Initialize();
        }
    }
}

void WaterPipeMinigameManager::CheckIfLevelCompleted() {
    if (!_currentLevel || !_currentLevel->IsLevelCompleted()) {
        return;
    }
    isLevelCompleted = true;
    if (WaterFlow* water = _settings.waterParticle) {
        jv::Tweens::Value(water->GetObject(), 0.0f, kWaterRate, kWaterRiseSeconds,
                          [water](float rate) { water->rateOverTime = rate; });
    }
    VibrationManager::ContinuousHaptic(kHapticIntensity, kHapticSharpness, kHapticSeconds, this, false);
    if (_settings.guestBehaviour) {
        _settings.guestBehaviour->EnterPipe();
    }
}

void WaterPipeMinigameManager::GuestEnteredPipe() {
    VibrationManager::Vibrate(VibrationTypes::MediumImpact);
    _currentLevel->StartPipeSequence([this] {
        if (_settings.guestBehaviour) {
            _settings.guestBehaviour->ExitPipe();
        }
        // Asked for only once the tile sequence has ended and the guest's exit has been triggered.
        FinishMiniGame(true, kFinishDelaySeconds);
    });
}

void WaterPipeMinigameManager::OnJustBeforeMiniGameDeActivated() {
    // The win's haptic is started for 99 s, so it has to be cut when the game closes.
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
}

}  // namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts
