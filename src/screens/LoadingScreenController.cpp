#include "screens/LoadingScreenController.h"

#include "core/SdkBridge.h"
#include "engine/app/Engine.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "sdk/core/QuenzarSDK.h"

namespace screens {

namespace sdk = com::quenzar::sdk;

void LoadingScreenController::OnCreate() {
    _shown = this;
    if (sdk::QuenzarSDK::IsEventEmitted(MiniGameSystem::kRemoteConfigFetchedEvent)) {
        OnFetchCompleted();
    } else {
        _listening = true;
        sdk::QuenzarSDK::AddListener(MiniGameSystem::kRemoteConfigFetchedEvent,
                                     sdk::NoArgCallback::Of(this, &LoadingScreenController::OnFetchCompleted));
    }
    _startTime = jv::Time::UnscaledNow();
    jv::Tweens::DelayedCall(*this, kFirstStepDelay, [this] { Step(); }).SetUnscaled();
}

void LoadingScreenController::OnFetchCompleted() {
    if (_listening) {
        _listening = false;
        sdk::QuenzarSDK::RemoveListener(MiniGameSystem::kRemoteConfigFetchedEvent,
                                        sdk::NoArgCallback::Of(this, &LoadingScreenController::OnFetchCompleted));
    }
    _mainSceneLoaded = true;
    _fetchComplete = true;
}

float LoadingScreenController::Fill() const {
    return _fillingBar ? _fillingBar->fillAmount : 0.0f;
}

void LoadingScreenController::SetFill(float fill) {
    if (_fillingBar) {
        _fillingBar->fillAmount = fill;
    }
}

// One step a frame: the next step waits for the next frame.
void LoadingScreenController::Step() {
    if (Fill() >= kStepLimit || _gameLoaded) {
        return;
    }
    SetFill(Fill() + kStep);
    jv::Tweens::DelayedCall(*this, 0.0f, [this] { Step(); }).SetUnscaled();
}

void LoadingScreenController::OnFrame() {
    // The signal may have gone out on a send this listener does not hear (the one with data); it has come all
    // the same.
    if (!_mainSceneLoaded && sdk::QuenzarSDK::IsEventEmitted(MiniGameSystem::kRemoteConfigFetchedEvent)) {
        OnFetchCompleted();
    }
    if (_fetchComplete.has_value() && _mainSceneLoaded && _runOnce) {
        _runOnce = false;
        StartFinalFill();
    }
    if (jv::Time::UnscaledNow() - _startTime > kFetchWaitDuration && !_fetchComplete.has_value()) {
        _fetchComplete = false;
    }
}

void LoadingScreenController::StartFinalFill() {
    _gameLoaded = true;
    jv::Tweens::Value(
        *this, [this] { return Fill(); }, 1.0f, kFinalSeconds, [this](float fill) { SetFill(fill); })
        .SetDelay(kFinalDelay)
        .SetUnscaled()
        .OnComplete([this] {
            // The full bar covers what is left of making the drawing programs (some seconds on a first run):
            // the game is held until they are ready, then the screen is gone the frame after.
            jv::Engine::HoldUntilProgramsReady();
            jv::Tweens::DelayedCall(*this, 0.0f, [this] { GetObject().Destroy(); }).SetUnscaled();
        });
}

}  // namespace screens
