/*
 * Runs a micro game from activation to its end, raising an event after each hook. One flag marks
 * that closing has begun, another that the end has been reached, so the end happens once.
 * Deactivating and discarding both put back the time scale saved on activation, so activation has
 * to come first.
 */
#include "core/MicroGameManager.h"

#include "core/BaseUI.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/SdkBridge.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace MiniGameSystem {

void MicroGameManager::ActivateMicroGame(MiniGameManager& miniGame) {
    _miniGameManager = &miniGame;
    // Saved before the change: with 1 here and a setting of 0.5, the game runs at 0.5 until the
    // end restores 1.
    _timeScaleFromBefore = jv::Time::Scale();
    jv::Time::SetScale(_settings.timeScale);
    OnJustBeforeMicroGameActivated();
    BeforeActivatedFinished.Raise();
    if (!_settings.is2DGame) {
        MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
    }
    if (ISaltScripts* salt = FindSaltScripts(GetObject())) {
        salt->Enable();
    } else {
        GetObject().SetActive(true);
    }
    OnJustAfterMicroGameActivated();
    AfterActivatedFinished.Raise();
    Started.Raise(this);
}

void MicroGameManager::DeActivateMicroGame(bool rewardedWatched) {
    if (_deactivated) {
        return;
    }
    // Set before the hooks and events, so a handler that closes again returns at once.
    _deactivated = true;
    _isClosing = true;
    OnJustBeforeMicroGameDeActivated();
    BeforeDeactivatedFinished.Raise();
    SdkBridge::Current().TrackLevelEnd();
    GetObject().SetActive(false);
    jv::Time::SetScale(_timeScaleFromBefore);
    OnJustAfterMicroGameDeActivated();
    AfterDeactivatedFinished.Raise();
    Finished.Raise(this, rewardedWatched);
}

void MicroGameManager::HandleMicroGameClosing(bool rewardedWatched) {
    _isClosing = true;
    _HandleMicroGameClosing(rewardedWatched);
}

void MicroGameManager::ForceMicroGameClosing(bool rewardedWatched) {
    // A closing already under way, such as an animation, runs to its own end and raises Finished
    // itself.
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    DeActivateMicroGame(rewardedWatched);
}

void MicroGameManager::Discard() {
    if (_deactivated) {
        return;
    }
    _deactivated = true;
    _isClosing = true;
    GetObject().SetActive(false);
    jv::Time::SetScale(_timeScaleFromBefore);
}

const MicroGameOpenCondition* MicroGameConditionWrapper::CanBeOpenedCondition() const {
    const int32_t index = ToInt(microGameType);
    // With ten types, 0 to 9 are looked up; -1 or 10 gives null.
    if (index < 0 || index >= kMicroGameTypeCount) {
        return nullptr;
    }
    return OpenConditions[static_cast<size_t>(index)].get();
}

}  // namespace MiniGameSystem
