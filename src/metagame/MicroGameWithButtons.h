#pragma once
// The common flow of the micro games' three optional buttons (watch a rewarded advertisement, buy with
// game money, no thanks), on top of the core's MicroGameManager.
//
// Activation also wires the present buttons, listens for rewarded results and, when asked, hides the game
// panel's controls; deactivation undoes all three and shows the panel's controls again.
//
// Rewarded: the buttons go off, HandleRewardedButtonEvent runs; with no advertisement ready the toast
// "No video available!" shows and the buttons come back; otherwise the advertisement is asked for under
// the placement (mini-game type name + micro-game type name) and the buttons stay off until a result for
// that placement arrives. A result that is not a reward only gives the buttons back. A reward runs
// DoOnRewardedAdWatched and, unless `stayOpen`, closes with rewardedWatched true.
// Buy: HandleMoneyButtonEvent; below the price nothing happens; otherwise an interstitial, a soft haptic,
// the price spent, DoOnBoughtWithMoney, and (unless `stayOpen`) the closing with true.
// No thanks: HandleNoThanksButtonEvent, DoOnNoThanksClicked, and (unless `stayOpen`) the closing with false.
//
// Deactivation shows the panel's controls again, unless another open micro game still hides them.
//
// The price is the running mini-game's ObjectPrizeForRewardedObjectPopupWithMoney, copied at activation.

#include <optional>
#include <string>

#include "core/BaseUI.h"
#include "core/MicroGameManager.h"
#include "core/SdkBridge.h"

namespace jv {
class Button;
class Object;
}  // namespace jv

namespace Metagame {

struct MicroGameButtonSettings {
    MiniGameSystem::MicroGameManagerSettings base;
    bool stayOpen = false;  // the buttons never close the micro game
    jv::Button* rewardedButton = nullptr;
    jv::Button* buyMoneyButton = nullptr;
    jv::Button* noThanksButton = nullptr;
    jv::Object* rewardedButtonGameObject = nullptr;
    jv::Object* buyMoneyButtonGameObject = nullptr;
    jv::Object* noThanksButtonGameObject = nullptr;
    bool hideGamePanel = false;     // hide the panel's controls while open
    bool showMoneyInPanel = false;  // ... but keep its money counters
};

inline constexpr const char* kNoVideoMessage = "No video available!";

// Sends a micro game's analytics event: no parameters, with game progress.
void SendMicroGameEvent(std::string_view name);

class MicroGameWithButtons : public MiniGameSystem::MicroGameManager {
public:
    explicit MicroGameWithButtons(MicroGameButtonSettings settings);

    // The rewarded placement: the running mini-game's type name followed by this micro game's.
    std::string Placement() const;
    int32_t Prize() const { return _prize; }
    const MicroGameButtonSettings& ButtonSettings() const { return _settings; }

    void OnRewardedPressed();
    void OnBuyMoneyPressed();
    void OnNoThanksClicked();
    void OnRewardedAdWatched(const std::string& placement, bool rewarded);

protected:
    virtual void HandleRewardedButtonEvent() = 0;
    virtual void HandleMoneyButtonEvent() = 0;
    virtual void HandleNoThanksButtonEvent() = 0;
    virtual void DoOnRewardedAdWatched() = 0;
    virtual void DoOnBoughtWithMoney() = 0;
    virtual void DoOnNoThanksClicked() = 0;

    // The subclass's own activation steps; the button wiring runs around them.
    virtual void BeforeActivated() = 0;
    virtual void AfterActivated() = 0;
    virtual void BeforeDeactivated() = 0;
    virtual void AfterDeactivated() {}

    void SetButtonsEnabled(bool enabled);
    void SetShowMoneyInPanel(bool show) { _settings.showMoneyInPanel = show; }
    // Starts the closing hook unless the flow must stay open.
    void CloseUnlessStayingOpen(bool rewardedWatched);
    // Whether a button's choice leaves the micro game open: `stayOpen` for every choice by default.
    virtual bool StaysOpenAfter(bool rewardedWatched) const {
        (void)rewardedWatched;
        return _settings.stayOpen;
    }

    void OnDestroy() override;

private:
    void OnJustBeforeMicroGameActivated() final;
    void OnJustAfterMicroGameActivated() final;
    void OnJustBeforeMicroGameDeActivated() final;
    void OnJustAfterMicroGameDeActivated() final;
    void WireButtons(bool on);
    void StopListening();

    // Open micro games that hide the panel's controls: the controls come back when the last one ends, so
    // that a micro game ending under another (the key system under the chest room) cannot show them.
    static inline int _panelHiders = 0;

    MicroGameButtonSettings _settings;
    int32_t _prize = 0;
    bool _hidingPanel = false;
    std::optional<MiniGameSystem::BusListenerId> _rewardedListener;
};

// A micro game whose visible part lives under the parent of its own object: the system shows it through
// Enable (the content, then that parent) and hides it through Disable, in the same order.
class MicroGameWithContent : public MicroGameWithButtons, public MiniGameSystem::ISaltScripts {
public:
    MicroGameWithContent(MicroGameButtonSettings buttons, jv::Object* mainObject)
        : MicroGameWithButtons(std::move(buttons)), _mainObject(mainObject) {}

    jv::Object* ParentGameObject() override;
    jv::Object* MainGameObject() override { return _mainObject; }
    void Enable() override { Show(true); }
    void Disable() override { Show(false); }

private:
    void Show(bool shown);

    jv::Object* _mainObject;
};

}  // namespace Metagame
