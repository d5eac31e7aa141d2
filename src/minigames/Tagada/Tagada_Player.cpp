/*
 * Runs the contest between a timer that loosens parts and the taps that return them.
 * _freeableControllers links the two sides: loosening draws from it, and a part's PlacedCorrectly
 * event puts the part back. Either side can end the level through the gameplay, which calls back
 * into FinishGame here.
 */
#include "minigames/Tagada/Tagada_Player.h"

#include "components/ProgressBarManager.h"
#include "core/Extensions.h"
#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scope.h"
#include "engine/time/Time.h"
#include "minigames/Tagada/Tagada_Gameplay.h"
#include "minigames/Tagada/Tagada_RagdollComponent.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::ProgressBar::ProgressBarManager;

void Tagada_Player::InitPlayer(Tagada_Gameplay& gameplay) {
    _gameplay = &gameplay;
    for (Tagada_RagdollComponent* part : _settings.controllers) {
        part->Init(*this);
        part->PlacedCorrectly.Subscribe(this, &Tagada_Player::OneMorePlacedSuccessfully);
        _freeableControllers.push_back(part);
    }
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(static_cast<float>(_settings.savedPartCountToWin));
    }
}

void Tagada_Player::OnFrame() {
    if (_gameOver || jv::Scopes::IsPaused(GetObject().Scope())) {
        return;
    }
    _timer += jv::Time::Delta();
    if (_timer >= _settings.newFreePeriod) {
        // Time beyond the period is dropped, not carried over, so one long frame loosens a single
        // part.
        _timer = 0.0f;
        FreeNextPart();
    }
}

void Tagada_Player::FreeNextPart() {
    _nextComponent = MiniGameSystem::PickRandom(_freeableControllers, true);
    if (_nextComponent) {
        _nextComponent->FreePart();
    }
    // With five parts, a limit of 2 and a 2 second period, three loosenings with none put back
    // lose the level after about 6 seconds.
    if (static_cast<int>(_freeableControllers.size()) == _settings.holdPartRemainToFail) {
        _gameplay->FinishGame(false);
    }
}

void Tagada_Player::OneMorePlacedSuccessfully(Tagada_RagdollComponent& part) {
    ++_successCount;
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        // The bar takes the running total, not a step of one.
        bar->MakeProgress(static_cast<float>(_successCount));
    }
    // FinishGame(true) places the parts again, which re-enters this method and raises the count
    // further. Equality matches only once on the way up; `>=` would match on those calls too.
    if (_successCount == _settings.savedPartCountToWin) {
        _gameplay->FinishGame(true);
    }
    _freeableControllers.push_back(&part);
}

void Tagada_Player::FinishGame(bool success) {
    _gameOver = true;
    for (Tagada_RagdollComponent* part : _settings.controllers) {
        part->Finish();
    }
    VibrationManager::Vibrate(VibrationTypes::Failure);  // for both outcomes
    if (success) {
        for (Tagada_RagdollComponent* part : _settings.controllers) {
            part->PlaceToCorrect();
        }
    } else {
        // Comes after the Finish loop, so the parts' animators are already off when the rag doll
        // takes over.
        Fling();
    }
}

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
