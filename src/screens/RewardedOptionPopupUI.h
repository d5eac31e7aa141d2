#pragma once
// The second-chance popups: one screen for SecondChanceRetryPopup (watch to play again) and one for
// SecondChanceSkipPopup (watch to skip), each making a copy of its variant at each opening. The popup only
// reports the player's choice, through RewardedOptionPopupEvents; the running mini-game asks for the
// advertisement, closes the popup and decides the outcome.
//
// Variant: both buttons stay inert until the opening motion reports "OnEnableFinished". Watch (when an
// advertisement is ready) reports at once and leaves the popup as it is; with none ready it shows the toast
// "No video available!" and both choices stay. No thanks, or the countdown running out ("CountdownEnded"),
// plays "Close" and reports only when that motion ends ("OnDisableFinished"). A closing without a choice is
// logged as an error and reports nothing.

#include <string>

#include "art/widgets/Motion.h"
#include "core/BaseUI.h"
#include "core/GameTypes.h"
#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace jv {
class Button;
}

namespace screens {

struct RewardedOptionVariantSettings {
    art::MotionPlayer* animator = nullptr;  // "WithDelay", "WithoutDelay", "Close"
    jv::Button* retryButton = nullptr;      // the watch button
    jv::Button* noThanksButton = nullptr;
    jv::Object* mainObject = nullptr;
};

class RewardedOptionPopupVariantUI : public jv::Component, public MiniGameSystem::ISaltScripts {
public:
    explicit RewardedOptionPopupVariantUI(RewardedOptionVariantSettings settings) : _settings(settings) {}

    jv::Event<> RetryButtonClicked;
    jv::Event<> NoThanksButtonClicked;

    void Initialize();
    void OnAnimEventOccured(std::string name);
    void OnRetryButtonClicked();
    void OnNoThanksClicked();
    bool ButtonsEnabled() const;

    jv::Object* ParentGameObject() override { return GetObject().Parent(); }
    jv::Object* MainGameObject() override { return _settings.mainObject; }
    void Enable() override;
    void Disable() override;

protected:
    virtual void SendRewButtonEvent();
    virtual void SendNoThanksButtonEvent();
    static void SendChoice(const char* name);

private:
    void SetButtonsEnabled(bool enabled);
    void RemoveListeners();

    RewardedOptionVariantSettings _settings;
    int _selectedOption = 0;  // 0 nothing chosen yet, 1 no thanks
    bool _listening = false;
    bool _buttonsEnabled = false;
};

class RewardedOptionRetryUI : public RewardedOptionPopupVariantUI {
public:
    using RewardedOptionPopupVariantUI::RewardedOptionPopupVariantUI;
};

class RewardedOptionSkipUI : public RewardedOptionPopupVariantUI {
public:
    using RewardedOptionPopupVariantUI::RewardedOptionPopupVariantUI;

protected:
    void SendRewButtonEvent() override;
    void SendNoThanksButtonEvent() override;
};

class RewardedOptionPopupUI : public MiniGameSystem::PopupUI {
public:
    static inline jv::Event<> OnRewardedOptionPopUpOpening;

    RewardedOptionPopupUI(MiniGameSystem::PopupTypes type, jv::Template variantTemplate)
        : PopupUI(type), _variantTemplate(std::move(variantTemplate)) {}

    RewardedOptionPopupVariantUI* CurrentVariant() const { return _currentPopupObject.Get(); }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Parameters& parameters) override;
    void OnAfterOpen(const Parameters& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    void OnWatch();
    void OnNoThanks();

    jv::Template _variantTemplate;
    jv::Ref<jv::Object> _copy;
    jv::Ref<RewardedOptionPopupVariantUI> _currentPopupObject;
};

}  // namespace screens
