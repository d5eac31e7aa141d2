/*
 * Keeps one run's lives, progress and outcome. PreInit has to come before InitGameplay, because
 * the start distance is measured to the finish object taken from the level. From then on each
 * frame feeds the progress bar, while HitCar and FinishLine, called from the boat's trigger, lead
 * to GameFinished. The steering component sets gameRunning at the first touch, and the last hit
 * clears it here.
 */
#include "minigames/SplashMountain/SplashMountain_Gameplay.h"

#include "art/GuestRig.h"
#include "components/ProgressBarManager.h"
#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/SplashMountain/SplashMountain_Level.h"
#include "minigames/SplashMountain/SplashMountain_Minigame.h"
#include "minigames/SplashMountain/SplashMountain_PlayerBehaviour.h"
#include "minigames/SplashMountain/SplashMountain_PlayerRailMovement.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::ProgressBar::ProgressBarManager;

void SplashMountain_Gameplay::PreInit(int levelIndex) {
    const auto count = static_cast<int>(_settings.levels.size());
    // The double modulo keeps negative indices in range too: with 3 variants, 4 gives 1 and -1
    // gives 2. The list needs at least one entry, as count is the divisor.
    const jv::Template& level = _settings.levels[static_cast<std::size_t>(((levelIndex % count) + count) % count)];
    _currentLevel = level.Instantiate(&GetObject()).Get<SplashMountain_Level>();
    _currentLevel->InitLevel(*this);
    _currentLive = static_cast<int>(_settings.hearts.size());
    _finishLine = _currentLevel->FinishLine();
}

void SplashMountain_Gameplay::InitGameplay() {
    _settings.player->InitBehaviour(*this);
    _settings.railMovement->InitMovement(*this);
    _playerStartDistanceToFinish = DistanceToFinish();
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(_playerStartDistanceToFinish);
    }
    _progressStarted = true;
}

const std::vector<SplashMountain_Obstacle*>& SplashMountain_Gameplay::Obstacles() const {
    // Until a level is built, callers get this shared empty list and can loop without a null
    // check.
    static const std::vector<SplashMountain_Obstacle*> kNone;
    return _currentLevel ? _currentLevel->Obstacles() : kNone;
}

float SplashMountain_Gameplay::DistanceToFinish() const {
    return _finishLine->Position().z - _settings.player->GetObject().Position().z;
}

void SplashMountain_Gameplay::OnFrame() {
    if (!_progressStarted) {
        return;
    }
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        // Reports the distance covered, not the distance left: a start of 100 with 70 to go gives
        // 30.
        bar->MakeProgress(_playerStartDistanceToFinish - DistanceToFinish());
    }
}

void SplashMountain_Gameplay::HitCar() {
    if (!gameRunning || _currentLive <= 0) {
        return;
    }
    // Decrementing first turns the count into an index: with three hearts the first hit hides
    // heart 2 and the last one heart 0.
    --_currentLive;
    if (jv::Animator* heart = _settings.hearts[static_cast<std::size_t>(_currentLive)]) {
        heart->SetTrigger("Hide");
    }
    if (_currentLive > 0) {
        SetRiderTrigger("Fail");
        return;
    }
    // Once this is cleared, further hits and trigger contacts return early, so the loss is raised
    // a single time.
    gameRunning = false;
    VibrationManager::Vibrate(VibrationTypes::Failure);
    SetRiderTrigger("Fail");
    _settings.player->Dead();
    GameFinished.Raise(false);
}

void SplashMountain_Gameplay::FinishLine() {
    _settings.railMovement->StopMovement();
    _settings.player->SlowlyStopCar();
    if (SplashMountain_Minigame* manager = SplashMountain_Minigame::Instance.Get()) {
        manager->ScoreGained(kFinishScore);
    }
    // The delay matches the boat's stop time of 1.5 s, so the win arrives as the glide ends.
    jv::Tweens::DelayedCall(*this, kWinAfterFinishSeconds, [this] { GameFinished.Raise(true); });
}

void SplashMountain_Gameplay::SetRiderTrigger(const char* name) {
    const Characters* rider = _settings.railMovement->CurrentChar();
    if (rider && rider->_anim) {
        rider->_anim->Trigger(name);
    }
}

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
