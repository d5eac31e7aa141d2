/*
 * Connects one level instance to the mini-game's shared interface and ends the mini-game with its
 * result. Activation instantiates the level, points the canvas at its camera, then passes on the
 * arrow places and starts it. From there control returns through OnComplete to OnFinish.
 */
#include "minigames/HorrorRide/HorrorRideMinigameManager.h"

#include "core/VibrationManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "minigames/HorrorRide/HorrorRideGuestBehaviour.h"
#include "minigames/HorrorRide/HorrorRideLevelManager.h"

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

jv::Camera* HorrorRideMinigameManager::MiniGameCamera() {
    // Null until a level has been instantiated.
    return _currentLevel ? _currentLevel->GuestBehaviour()->Camera() : nullptr;
}

void HorrorRideMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_settings.levelPrefabs.size());
    // Level indices wrap around the variants: with three, index 4 picks variant 1. The list must
    // not be empty, as the remainder divides by its size.
    const jv::Template& level = _settings.levelPrefabs[static_cast<std::size_t>(minigameLevelIndex % count)];
    _currentLevel = level.Instantiate(&GetObject()).Get<HorrorRideLevelManager>();
    if (auto* canvas = _settings.canvas->Get<jv::Canvas>()) {
        canvas->camera = _currentLevel->GuestBehaviour()->Camera();
    }
    // Places and the OnComplete handler are set before Initialize, which already creates arrows at
    // those places and may start the ride.
    _currentLevel->SetArrowPlaces(
        {.parent = _settings.arrowParent, .start = _settings.arrowStartPos, .target = _settings.arrowTargetPos});
    _currentLevel->OnComplete.Subscribe(this, &HorrorRideMinigameManager::OnFinish);
    _currentLevel->Initialize(*_settings.inputHandler, *_settings.uiBarBehaviour, _settings.gamePlayUIAnimator);
}

void HorrorRideMinigameManager::OnFinish(bool isSuccess) {
    // A drag haptic may still be running when the level ends.
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    _currentLevel->OnComplete.Unsubscribe(this, &HorrorRideMinigameManager::OnFinish);
    EndWithSecondChance(isSuccess, kWinDelaySeconds, kFailPopupDelaySeconds);
}

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
