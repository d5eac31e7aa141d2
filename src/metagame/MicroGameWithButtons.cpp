/*
 * Carries a micro game's buttons from activation to closing. The core's activation hooks wire the
 * buttons and call the subclass's steps. A rewarded press ends by asking for the advertisement,
 * and its result comes back later over the SDK bus, while buying and declining finish within the
 * press. The three paths meet in CloseUnlessStayingOpen. The count of panel hiders is shared by
 * all instances, so each one also remembers whether it has been counted.
 */
#include "metagame/MicroGameWithButtons.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MiniGameManager.h"
#include "core/UIManager.h"
#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "screens/GamePanelUI.h"
#include "screens/Overlays.h"

namespace Metagame {

using namespace MiniGameSystem;

void SendMicroGameEvent(std::string_view name) {
    SdkBridge::Current().SendAnalyticEvent(name, {}, true);
}

namespace {

screens::GamePanelUI* Panel() {
    UIManager* ui = GameManager::UIManager();
    return ui ? ui->GetPanelUI<screens::GamePanelUI>(PanelTypes::GamePanel) : nullptr;
}

}  // namespace

// The base is initialised before _settings, so settings.base is read before settings is moved
// from.
MicroGameWithButtons::MicroGameWithButtons(MicroGameButtonSettings settings)
    : MicroGameManager(settings.base), _settings(std::move(settings)) {}

std::string MicroGameWithButtons::Placement() const {
    // With no mini-game running the first half is empty and the placement is the micro game's type
    // name alone.
    const MiniGameManager* mini = RunningMiniGame();
    const std::string game = mini ? std::string(Name(mini->GameType())) : std::string();
    return game + std::string(Name(MicroGameType()));
}

void MicroGameWithButtons::OnJustBeforeMicroGameActivated() {
    const MiniGameManager* mini = RunningMiniGame();
    _prize = mini ? mini->ObjectPrizeForRewardedObjectPopupWithMoney() : 0;
    BeforeActivated();
}

void MicroGameWithButtons::OnJustAfterMicroGameActivated() {
    WireButtons(true);
    _rewardedListener = SdkBridge::Current().AddListener(kRewardedResultEvent, *this, [this](const std::any& data) {
        // The pointer form of any_cast gives null for another payload type, so such an event is
        // ignored instead of throwing.
        if (const auto* result = std::any_cast<RewardedResult>(&data)) {
            OnRewardedAdWatched(result->placement, result->rewarded);
        }
    });
    if (_settings.hideGamePanel) {
        // Marks this instance as counted, so that deactivation and OnDestroy together take it off
        // the count once.
        _hidingPanel = true;
        ++_panelHiders;
        if (screens::GamePanelUI* panel = Panel()) {
            panel->CloseHideableObjects(_settings.showMoneyInPanel);
        }
    }
    AfterActivated();
}

void MicroGameWithButtons::OnJustBeforeMicroGameDeActivated() {
    BeforeDeactivated();
}

void MicroGameWithButtons::OnJustAfterMicroGameDeActivated() {
    WireButtons(false);
    StopListening();
    if (_hidingPanel) {
        _hidingPanel = false;
        --_panelHiders;
    }
    screens::GamePanelUI* panel = Panel();
    // Checked even when this micro game never hid the panel. With two hiders open, the first to
    // end leaves the count at 1 and the controls hidden; the second brings it to 0.
    if (panel && _panelHiders == 0) {
        panel->OpenHideableObjects();
    }
    AfterDeactivated();
}

void MicroGameWithButtons::WireButtons(bool on) {
    const std::pair<jv::Button*, void (MicroGameWithButtons::*)()> buttons[] = {
        {_settings.rewardedButton, &MicroGameWithButtons::OnRewardedPressed},
        {_settings.buyMoneyButton, &MicroGameWithButtons::OnBuyMoneyPressed},
        {_settings.noThanksButton, &MicroGameWithButtons::OnNoThanksClicked},
    };
    for (const auto& [button, handler] : buttons) {
        // Each button is optional; a null one is neither wired nor enabled.
        if (!button) {
            continue;
        }
        if (on) {
            button->Clicked.Subscribe(this, handler);
        } else {
            button->Clicked.Unsubscribe(this, handler);
        }
        button->interactable = on;
    }
}

void MicroGameWithButtons::SetButtonsEnabled(bool enabled) {
    for (jv::Button* button : {_settings.rewardedButton, _settings.buyMoneyButton, _settings.noThanksButton}) {
        if (button) {
            button->interactable = enabled;
        }
    }
}

void MicroGameWithButtons::CloseUnlessStayingOpen(bool rewardedWatched) {
    if (StaysOpenAfter(rewardedWatched)) {
        return;
    }
    // Off before the closing starts, so that a second press cannot choose again while it runs.
    SetButtonsEnabled(false);
    MarkClosing();
    _HandleMicroGameClosing(rewardedWatched);
}

void MicroGameWithButtons::OnRewardedPressed() {
    SetButtonsEnabled(false);
    HandleRewardedButtonEvent();
    if (!SdkBridge::Current().IsRewardedAdReady()) {
        screens::ShowToast(kNoVideoMessage);
        SetButtonsEnabled(true);
        return;
    }
    SdkBridge::Current().ShowRewardedAd(Placement());
}

void MicroGameWithButtons::OnRewardedAdWatched(const std::string& placement, bool rewarded) {
    // The bus event is not tied to one micro game, so results for other placements are dropped
    // here.
    if (placement != Placement()) {
        return;
    }
    // Given back before the reward runs, so a flow that stays open can be used again; a closing
    // one switches them off once more.
    SetButtonsEnabled(true);
    if (!rewarded) {
        return;
    }
    DoOnRewardedAdWatched();
    CloseUnlessStayingOpen(true);
}

void MicroGameWithButtons::OnBuyMoneyPressed() {
    HandleMoneyButtonEvent();
    // The check and the spending below use the same copied price, so both agree even if the
    // mini-game's price changes meanwhile.
    if (!GameDataManager::DoesPlayerHaveXPrimaryMoney(_prize)) {
        return;
    }
    SdkBridge::Current().ShowInterstitialAd();
    VibrationManager::Vibrate(VibrationTypes::SoftImpact);
    GameDataManager::OnSpendMoney(_prize);
    DoOnBoughtWithMoney();
    CloseUnlessStayingOpen(true);
}

void MicroGameWithButtons::OnNoThanksClicked() {
    HandleNoThanksButtonEvent();
    DoOnNoThanksClicked();
    CloseUnlessStayingOpen(false);
}

void MicroGameWithButtons::StopListening() {
    // The reset makes a second call harmless, as when OnDestroy follows a normal deactivation.
    if (_rewardedListener) {
        SdkBridge::Current().RemoveListener(kRewardedResultEvent, *_rewardedListener);
        _rewardedListener.reset();
    }
}

void MicroGameWithButtons::OnDestroy() {
    StopListening();
    if (_hidingPanel) {  // ended without its deactivation (a restart)
        _hidingPanel = false;
        --_panelHiders;
    }
}

jv::Object* MicroGameWithContent::ParentGameObject() {
    return GetObject().Parent();
}

void MicroGameWithContent::Show(bool shown) {
    for (jv::Object* object : {_mainObject, ParentGameObject()}) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

}  // namespace Metagame
