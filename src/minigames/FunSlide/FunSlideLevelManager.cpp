/*
 * Runs a race from the first touch to its result. Init prepares lanes, camera and input, the touch
 * starts the sliders, and a finish event leads through Dispose to OnFinished.
 */
#include "minigames/FunSlide/FunSlideLevelManager.h"

#include "components/ProgressBarManager.h"
#include "engine/scene/Object.h"
#include "minigames/FunSlide/FunSlideCameraController.h"
#include "minigames/FunSlide/FunSlideInputManager.h"
#include "minigames/FunSlide/FunSlidePath.h"
#include "minigames/FunSlide/FunSlidePlayerBase.h"
#include "minigames/FunSlide/FunSlidePlayerController.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

using UseReadyComponents::ProgressBar::ProgressBarManager;

void FunSlideLevelManager::Init() {
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
    }
    // Lanes are linked here, before a touch can start the sliders, because swipes look up
    // neighbours.
    _settings.pathManager->Init();
    _settings.camController->Init(*_settings.camera);
    _settings.inputManager->OnSelected.Subscribe(this, &FunSlideLevelManager::TapToStart);
}

void FunSlideLevelManager::TapToStart() {
    // Dropping the subscription makes the start happen once; later touches would initialise and
    // subscribe the sliders again.
    _settings.inputManager->OnSelected.Unsubscribe(this, &FunSlideLevelManager::TapToStart);
    _started = true;
    InitPlayers();
    if (_settings.tapToStart) {
        _settings.tapToStart->SetActive(false);
    }
}

void FunSlideLevelManager::InitPlayers() {
    for (FunSlidePlayerBase* slider : _settings.players) {
        slider->Init();
        slider->SetCamera(_settings.camController);
        slider->OnHitFinishLine.Subscribe(this, &FunSlideLevelManager::OnFinishLine);
    }
}

void FunSlideLevelManager::OnFinishLine(FunSlidePlayerBase* slider) {
    // The slider's type decides the result: a FunSlidePlayerController wins, another kind loses.
    const bool won = dynamic_cast<FunSlidePlayerController*>(slider) != nullptr;
    // Disposing first removes the finish subscriptions, so a slider crossing later cannot report a
    // second result.
    Dispose();
    OnFinished.Raise(won);
}

void FunSlideLevelManager::FinishGame(bool isWin) {
    Dispose();
    OnFinished.Raise(isWin);
}

void FunSlideLevelManager::Dispose() {
    _settings.camController->Enabled = false;
    for (FunSlidePlayerBase* slider : _settings.players) {
        slider->Dispose();
        slider->OnHitFinishLine.Unsubscribe(this, &FunSlideLevelManager::OnFinishLine);
    }
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
