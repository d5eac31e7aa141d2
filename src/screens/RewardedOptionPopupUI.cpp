/*
 * Takes a second-chance popup from opening to the player's answer. Before opening, the popup
 * instantiates its variant template, enables the variant and subscribes to its two choice events;
 * after opening, it initializes the variant, which starts the opening motion. From then on the
 * motion's named events drive the variant, together with the two buttons. The choice travels from
 * the variant to the popup and on to RewardedOptionPopupEvents, and the copy is destroyed after
 * closing.
 */
#include "screens/RewardedOptionPopupUI.h"

#include "core/GameConfig.h"
#include "core/MiniGameSystemManager.h"
#include "core/ScreenEvents.h"
#include "core/SdkBridge.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "screens/Overlays.h"

namespace screens {

using namespace MiniGameSystem;

// ---- Variant ----

void RewardedOptionPopupVariantUI::Enable() {
    if (_settings.mainObject) {
        _settings.mainObject->SetActive(true);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(true);
    }
}

void RewardedOptionPopupVariantUI::Disable() {
    if (_settings.mainObject) {
        _settings.mainObject->SetActive(false);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(false);
    }
}

void RewardedOptionPopupVariantUI::Initialize() {
    if (_settings.retryButton) {
        _settings.retryButton->Clicked.Subscribe(this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
    }
    if (_settings.noThanksButton) {
        _settings.noThanksButton->Clicked.Subscribe(this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
    }
    if (_settings.animator) {
        _settings.animator->AnimationEvent.Subscribe(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
    }
    _listening = true;
    SetButtonsEnabled(false);
    _selectedOption = 0;
    // The trigger comes last, after the subscriptions and with the buttons off, so that no event
    // of the motion can arrive unheard or find old state.
    if (_settings.animator) {
        _settings.animator->SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
    }
}

// Undoes the subscriptions of Initialize. Both the watch path and the end of the closing motion
// call it, and the flag turns a repeated call into nothing.
void RewardedOptionPopupVariantUI::RemoveListeners() {
    if (!_listening) {
        return;
    }
    _listening = false;
    if (_settings.retryButton) {
        _settings.retryButton->Clicked.Unsubscribe(this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
    }
    if (_settings.noThanksButton) {
        _settings.noThanksButton->Clicked.Unsubscribe(this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
    }
    if (_settings.animator) {
        _settings.animator->AnimationEvent.Unsubscribe(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
    }
}

// The flag guards the handlers, which the countdown also reaches without a tap; interactable
// guards the buttons themselves.
void RewardedOptionPopupVariantUI::SetButtonsEnabled(bool enabled) {
    _buttonsEnabled = enabled;
    for (jv::Button* button : {_settings.retryButton, _settings.noThanksButton}) {
        if (button) {
            button->interactable = enabled;
        }
    }
}

bool RewardedOptionPopupVariantUI::ButtonsEnabled() const {
    return _buttonsEnabled;
}

void RewardedOptionPopupVariantUI::OnAnimEventOccured(std::string name) {
    if (name == "OnEnableFinished") {
        SetButtonsEnabled(true);
    }
    if (name == "CountdownEnded") {
        // Takes the same path as a tap, so a countdown that ends after a choice finds the buttons
        // disabled and changes nothing.
        OnNoThanksClicked();
    }
    if (name == "OnDisableFinished") {
        RemoveListeners();
        if (_selectedOption == 1) {
            NoThanksButtonClicked.Raise();
        } else {
            jv::Log::Error("The rewarded screen closed without a choice; its outcome is wrong");
        }
    }
}

void RewardedOptionPopupVariantUI::OnNoThanksClicked() {
    if (!ButtonsEnabled()) {
        return;
    }
    SetButtonsEnabled(false);
    SendNoThanksButtonEvent();
    // Must be set before the "Close" motion ends, because "OnDisableFinished" reads it to tell a
    // refusal from a closing without a choice.
    _selectedOption = 1;
    if (_settings.animator) {
        _settings.animator->SetTrigger("Close");
    }
}

void RewardedOptionPopupVariantUI::OnRetryButtonClicked() {
    if (!ButtonsEnabled()) {
        return;
    }
    // Checked before the buttons go off, so that a missing video leaves the popup usable.
    if (!SdkBridge::Current().IsRewardedAdReady()) {
        ShowToast("No video available!");
        return;
    }
    SetButtonsEnabled(false);
    SendRewButtonEvent();
    // The motion's countdown is still running here. With the listeners gone, its "CountdownEnded"
    // can no longer add a refusal to the choice to watch.
    RemoveListeners();
    RetryButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::SendChoice(const char* name) {
    const float seconds = MiniGameSystemManager::GetGameplayTime(true, false);
    SdkBridge::Current().SendAnalyticEvent(name, {{"m_LevelDuration", seconds}}, true);
}

void RewardedOptionPopupVariantUI::SendRewButtonEvent() {
    SendChoice("UI_Button_SecondChance");
}

void RewardedOptionPopupVariantUI::SendNoThanksButtonEvent() {
    SendChoice("UI_Button_SecondC_NoThanks");
}

// Only the analytic names differ from the base class; the flow of both buttons is inherited.
void RewardedOptionSkipUI::SendRewButtonEvent() {
    SendChoice("UI_Button_FailScreen_Skip");
}

void RewardedOptionSkipUI::SendNoThanksButtonEvent() {
    SendChoice("UI_Button_FailScreen_Retry");
}

// ---- Popup ----

void RewardedOptionPopupUI::OnInitialize() {
    GetObject().SetActive(false);
}

void RewardedOptionPopupUI::OnBeforeOpen(const Parameters&) {
    jv::Object& copy = _variantTemplate.Instantiate(&GetObject());
    _copy = &copy;
    _currentPopupObject = copy.GetInChildren<RewardedOptionPopupVariantUI>(true);
    RewardedOptionPopupVariantUI* variant = _currentPopupObject.Get();
    if (auto* rect = copy.Get<jv::RectTransform>()) {
        rect->Stretch();
    }
    // Without a variant the opening event is not raised, and the later steps find an empty
    // reference and skip it; OnAfterClose still destroys the copy.
    if (!variant) {
        jv::Log::Error("The second-chance popup's template holds no variant");
        return;
    }
    variant->Enable();
    if (jv::Object* main = variant->MainGameObject()) {
        if (auto* rect = main->Get<jv::RectTransform>()) {
            rect->Stretch();
        }
    }
    // Subscribed before OnAfterOpen initializes the variant, so the popup is listening before a
    // choice can be made.
    variant->RetryButtonClicked.Subscribe(this, &RewardedOptionPopupUI::OnWatch);
    variant->NoThanksButtonClicked.Subscribe(this, &RewardedOptionPopupUI::OnNoThanks);
    OnRewardedOptionPopUpOpening.Raise();
}

void RewardedOptionPopupUI::OnAfterOpen(const Parameters&) {
    if (RewardedOptionPopupVariantUI* variant = _currentPopupObject.Get()) {
        variant->Initialize();
    }
}

void RewardedOptionPopupUI::OnBeforeClose() {
    if (RewardedOptionPopupVariantUI* variant = _currentPopupObject.Get()) {
        variant->RetryButtonClicked.Unsubscribe(this, &RewardedOptionPopupUI::OnWatch);
        variant->NoThanksButtonClicked.Unsubscribe(this, &RewardedOptionPopupUI::OnNoThanks);
    }
}

// Runs after OnBeforeClose has unsubscribed from the variant, which is part of the copy destroyed
// here.
void RewardedOptionPopupUI::OnAfterClose() {
    if (jv::Object* copy = _copy.Get()) {
        copy->Destroy();
    }
    _copy = nullptr;
    _currentPopupObject = nullptr;
}

void RewardedOptionPopupUI::OnWatch() {
    RewardedOptionPopupEvents::WatchRewardedButtonClicked.Raise();
}

void RewardedOptionPopupUI::OnNoThanks() {
    RewardedOptionPopupEvents::NoThanksClicked.Raise();
}

}  // namespace screens
