/*
 * Drives the overlays above a running mini-game, mostly by firing named triggers on motion players
 * and waiting for their named events to come back. Visibility and content are separate: the
 * registry opens or closes an overlay, while triggers and tweens decide what the player sees. The
 * description depends on a per-frame check that holds its text while something covers the level
 * and dismisses it at a fresh press. The hand runs on chained tweens whose current id is kept in
 * one field, so a single cancel stops the whole chain.
 */
#include "screens/Overlays.h"

#include <stdexcept>

#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MicroGameSystemManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/UIManager.h"
#include "engine/app/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/LoadingScreenController.h"
#include "screens/NoConnection.h"
#include "sdk/core/QuenzarSDK.h"

namespace screens {

using namespace MiniGameSystem;

void ShowToast(const std::string& message) {
    UIManager* ui = GameManager::UIManager();
    if (auto* toast = ui ? ui->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay) : nullptr) {
        toast->ShowFeedBackText(message);
    }
}

// The two objects are checked separately, so an overlay without a main object still switches its
// parent.
void SaltOverlay::Enable() {
    if (_mainObject) {
        _mainObject->SetActive(true);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(true);
    }
}

void SaltOverlay::Disable() {
    if (_mainObject) {
        _mainObject->SetActive(false);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(false);
    }
}

// ---- Toast ----

void FeedbackUI::ShowFeedBackText(const std::string& message) {
    if (IsOpen()) {
        Show(message);
        return;
    }
    if (UIManager* ui = GameManager::UIManager()) {
        // The message is captured by value, so the callback does not depend on the caller's string
        // still existing when it runs.
        ui->OpenOverlay(OverlayTypes::FeedBackOverlay, [this, message] { Show(message); });
    }
}

void FeedbackUI::Show(const std::string& message) {
    _lastMessage = message;
    if (_feedbackText) {
        _feedbackText->SetText(message);
    }
    if (_feedbackAnimator) {
        _feedbackAnimator->SetTrigger("Show");
    }
}

// ---- Rate us ----

void AndroidRateUs::OnBeforeOpen(const Parameters&) {
    // These subscriptions pair with the removals in OnBeforeClose; a new one needs its counterpart
    // there, or reopening would add it a second time.
    if (_settings.noThanksButton) {
        _settings.noThanksButton->Clicked.Subscribe(this, &AndroidRateUs::OnNoThanksClicked);
    }
    if (_settings.rateButton) {
        _settings.rateButton->Clicked.Subscribe(this, &AndroidRateUs::OnRateUsClicked);
    }
    if (_settings.animator) {
        _settings.animator->AnimationEvent.Subscribe(this, &AndroidRateUs::OnAnimEvent);
    }
}

void AndroidRateUs::OnAfterOpen(const Parameters&) {
    // The buttons are already subscribed by now, but a click that arrives before this point is
    // ignored.
    _enabled = true;
    if (_settings.animator) {
        _settings.animator->SetTrigger("Open");
    }
}

void AndroidRateUs::OnRateUsClicked() {
    if (!_enabled) {
        return;
    }
    // Cleared before anything else, so a second tap on either button during the closing motion
    // returns early.
    _enabled = false;
    com::quenzar::sdk::QuenzarSDK::ShowRateUs();
    // The value records that the button was pressed; it says nothing about whether a review was
    // left.
    if (GameDataClass* data = GameDataManager::GameData()) {
        data->Store().SetInt(kRatedKey, 1);
    }
    if (_settings.animator) {
        _settings.animator->SetTrigger("Close");
    }
}

void AndroidRateUs::OnNoThanksClicked() {
    if (!_enabled) {
        return;
    }
    _enabled = false;
    if (_settings.animator) {
        _settings.animator->SetTrigger("Close");
    }
}

// Closing waits for this event instead of happening at the click, which lets the "Close" motion
// play to its end. Other event names are ignored.
void AndroidRateUs::OnAnimEvent(std::string name) {
    if (name != "Finished") {
        return;
    }
    if (UIManager* ui = GameManager::UIManager()) {
        ui->CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI);
    }
}

void AndroidRateUs::OnBeforeClose() {
    if (_settings.noThanksButton) {
        _settings.noThanksButton->Clicked.Unsubscribe(this, &AndroidRateUs::OnNoThanksClicked);
    }
    if (_settings.rateButton) {
        _settings.rateButton->Clicked.Unsubscribe(this, &AndroidRateUs::OnRateUsClicked);
    }
    if (_settings.animator) {
        _settings.animator->AnimationEvent.Unsubscribe(this, &AndroidRateUs::OnAnimEvent);
    }
}

// ---- Hiding while a micro game is shown ----

void MicroGameHider::Watch(const jv::Owner& owner, std::vector<jv::Graphic*> graphics) {
    _graphics = std::move(graphics);
    // The handlers keep this hider's address, so it must live as long as the subscriptions. Both
    // users hold it as a member and pass themselves as the owner.
    MicroGameSystemManager::MicroGameStarted.Subscribe(owner, [this](MicroGameManager*) { Show(false); });
    // The flag sent with the finish is ignored: the graphics come back whatever the result.
    MicroGameSystemManager::MicroGameFinished.Subscribe(owner, [this](bool) { Show(true); });
}

void MicroGameHider::Show(bool shown) {
    _hidden = !shown;
    for (jv::Graphic* graphic : _graphics) {
        graphic->SetEnabled(shown);
    }
}

// ---- Description ----

void MiniGameDescriptionOverlayUI::OnInitialize() {
    _instance = this;
    Disable();
    _hider.Watch(*this, _settings.maskableGraphics);
    if (_settings.animator) {
        _settings.animator->AnimationEvent.Subscribe(this, &MiniGameDescriptionOverlayUI::OnAnimEvent);
        // Set before the overlay is opened below, so that OnBeforeOpen does not attach the same
        // handler twice.
        _relayAttached = true;
    }
    // Opened for good: the description switch is read at each mini-game start, after remote keys apply.
    if (UIManager* ui = GameManager::UIManager()) {
        ui->OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
    }
    MiniGameSystemManager::RestartDescription = [] { RestartDescription(); };
}

void MiniGameDescriptionOverlayUI::OnDestroy() {
    // The hook is static and would otherwise outlive the overlay it serves.
    MiniGameSystemManager::RestartDescription = nullptr;
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const Parameters&) {
    MiniGameSystemManager::MiniGameStarted.Subscribe(this, &MiniGameDescriptionOverlayUI::OnMiniGameStarted);
    if (_settings.animator && !_relayAttached) {
        _settings.animator->AnimationEvent.Subscribe(this, &MiniGameDescriptionOverlayUI::OnAnimEvent);
        _relayAttached = true;
    }
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() {
    _waitingForTheView = false;  // a resume shows it afresh
    MiniGameSystemManager::MiniGameStarted.Unsubscribe(this, &MiniGameDescriptionOverlayUI::OnMiniGameStarted);
    if (_settings.animator && _relayAttached) {
        _settings.animator->AnimationEvent.Unsubscribe(this, &MiniGameDescriptionOverlayUI::OnAnimEvent);
        _relayAttached = false;
    }
}

void MiniGameDescriptionOverlayUI::OnMiniGameStarted(MiniGameTypes) {
    ShowDescription(LevelManager::Session().GameDescription());
}

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text) {
    // Leaving here keeps the finished flag as it was, so a skipped description does not make an
    // older one eligible for a restart.
    if (!GameConfig::IsDescriptionsActive() || text.empty()) {
        return;
    }
    _isAlreadyFinished = false;
    if (UIManager* ui = GameManager::UIManager()) {
        ui->OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
    }
    MiniGameDescriptionOverlayUI* shown = _instance.Get();
    if (!shown) {
        return;
    }
    if (shown->_settings.descriptionText) {
        shown->_settings.descriptionText->SetText(text);
    }
    // When the level is covered, the text is already in place and only the motion is postponed;
    // OnFrame plays it once the cover is gone.
    shown->_waitingForTheView = LevelCoveredByAScreen();
    if (!shown->_waitingForTheView) {
        shown->PlayShow();
    }
}

bool MiniGameDescriptionOverlayUI::LevelCoveredByAScreen() {
    const NoConnectionChecker* connection = NoConnectionChecker::Instance();
    return jv::Alert::IsOpen() || LoadingScreenController::Showing() || (connection && connection->PopupShown());
}

void MiniGameDescriptionOverlayUI::OnFrame() {
    if (_waitingForTheView && !LevelCoveredByAScreen()) {
        _waitingForTheView = false;
        PlayShow();
    }
    WatchForTheFirstPress();
}

// The plate flashes in the band under the panel where mini-games keep their counters and timers: once the
// player has begun, it makes way for them. A press counts when it begins while the plate shows over a level
// that nothing covers; one held over from before (the tap that closed an advertisement, a popup or a micro
// game, which freeze or cover the level) does not.
void MiniGameDescriptionOverlayUI::WatchForTheFirstPress() {
    const long long frame = jv::Engine::FrameCount();
    // Consecutive watches differ by exactly one frame. After frame 100, frame 101 is continuous,
    // while a jump to 140 means that this watch missed frames, so a press found now may have begun
    // unseen.
    const bool framesFrozenSinceLast = frame != _lastFrame + 1;
    _lastFrame = frame;
    const bool pressed = jv::EventSystem::Instance().AnyPointerDown();
    if (!_showing || framesFrozenSinceLast || LevelCoveredByAScreen() || IsHiddenForMicroGame()) {
        // While a press cannot count, the pointer's state is still recorded. A finger that is down
        // at this moment must be lifted before a later press can dismiss the description.
        _pressHeldOver = pressed;
        return;
    }
    if (!pressed) {
        _pressHeldOver = false;
        return;
    }
    // The second condition keeps a held or repeated press from firing "Leave" more than once in a
    // showing.
    if (_pressHeldOver || _leaving) {
        return;
    }
    _leaving = true;
    if (_settings.animator) {
        _settings.animator->SetTrigger("Leave");
    }
}

void MiniGameDescriptionOverlayUI::PlayShow() {
    // Without an animator no "Closed" event could end the showing, so it is never marked as begun.
    if (_settings.animator) {
        _showing = true;
        _leaving = false;
        // A finger already down as the motion starts belongs to an earlier action and must not
        // dismiss the text at once.
        _pressHeldOver = jv::EventSystem::Instance().AnyPointerDown();
        _settings.animator->SetTrigger("Show");
    }
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
    // A description that has reached "Closed" is not replayed. One that was interrupted, or is
    // still waiting for the view, is shown again from the start.
    if (!_isAlreadyFinished && _instance) {
        _instance->ShowDescription(LevelManager::Session().GameDescription());
    }
}

void MiniGameDescriptionOverlayUI::OnAnimEvent(std::string name) {
    if (name == "Closed") {
        _isAlreadyFinished = true;
        _showing = false;
    }
}

// ---- Tutorial hand ----

void TutorialHandOverlayUI::OnInitialize() {
    Disable();
    _hider.Watch(*this, _settings.handGraphics);
}

void TutorialHandOverlayUI::OnBeforeClose() {
    Cancel();
}

void TutorialHandOverlayUI::Cancel() {
    jv::Tweens::Cancel(_tweenWrapper);
    _tweenWrapper = 0;
}

void TutorialHandOverlayUI::Trigger(const std::string& name) {
    if (_settings.handAnimator) {
        _settings.handAnimator->SetTrigger(name);
    }
}

void TutorialHandOverlayUI::SetHandPosition(jv::vec2 position) {
    if (_settings.hand) {
        if (auto* rect = _settings.hand->Get<jv::RectTransform>()) {
            rect->anchoredPosition = position;
        }
    }
}

jv::vec2 TutorialHandOverlayUI::HandPosition() const {
    auto* rect = _settings.hand ? _settings.hand->Get<jv::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition : jv::vec2(0.0f);
}

// Replaces the current gesture: it projects both world points to the screen, puts the hand at the
// start, then runs either one movement or an endless loop.
void TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data) {
    // Indexed by the numeric value of HandActionType, so this order must follow that enum.
    static constexpr const char* kActionNames[] = {"Free", "Drag", "Click"};
    const int loop = static_cast<int>(data.LoopType);
    // Checked before Cancel, so a rejected request leaves the running gesture untouched.
    if (loop < 0 || loop > static_cast<int>(LoopTypes::PingPong)) {
        throw std::out_of_range("unknown tutorial hand loop type");
    }
    Cancel();
    if (_settings.hand) {
        _settings.hand->SetActive(true);
    }
    Trigger(kActionNames[static_cast<int>(data.HandActionType)]);
    const jv::Camera* camera = data.RenderingCam.Get();
    // Projection happens once per request, so a camera that moves later does not shift the hand's
    // path. Without a camera both ends become zero.
    const auto project = [camera](jv::vec3 world) {
        return camera ? jv::vec2(camera->WorldToScreenPoint(world)) : jv::vec2(0.0f);
    };
    Leg leg{project(data.StartWorldPos), project(data.EndWorldPos), data.Time,
            data.HandActionType == HandActionTypes::Drag};
    SetHandPosition(leg.from);
    if (data.LoopType == LoopTypes::None) {
        // A single drag does not fire "DragEnd" on arrival; clearing the flag keeps Move from
        // adding that trigger.
        leg.drag = false;
        _tweenWrapper = Move(leg).Id();
        return;
    }
    Loop(leg, leg.drag ? kDragGap : 0.0f, data.LoopType == LoopTypes::PingPong);
}

jv::Tween TutorialHandOverlayUI::Move(const Leg& leg) {
    jv::Tween tween =
        jv::Tweens::Value(*this, leg.from, leg.to, leg.seconds, [this](jv::vec2 value) { SetHandPosition(value); });
    if (leg.drag) {
        tween.AddOnComplete([this] { Trigger("DragEnd"); });
    }
    return tween;
}

// Runs one leg and schedules the next from its completion. For a drag of 2 s with the 1 s gap, the
// hand waits until 1 s, moves until 3 s, fires "DragEnd", and the next leg begins at 4 s with its
// own wait, so 2 s pass between movements.
void TutorialHandOverlayUI::Loop(Leg leg, float gap, bool pingPong) {
    if (leg.drag) {
        SetHandPosition(leg.from);
        Trigger("Drag");
    }
    jv::Tween tween = Move(leg).SetDelay(gap);
    tween.AddOnComplete([this, leg, gap, pingPong] {
        Leg next = leg;
        // Swapping the ends makes the next leg run backwards; otherwise the hand jumps back to the
        // same start.
        if (pingPong) {
            std::swap(next.from, next.to);
        }
        if (gap <= 0.0f) {
            Loop(next, gap, pingPong);
            return;
        }
        // The pause's id replaces that of the finished movement, so Cancel can also stop the loop
        // between two legs.
        _tweenWrapper =
            jv::Tweens::DelayedCall(*this, gap, [this, next, gap, pingPong] { Loop(next, gap, pingPong); }).Id();
    });
    _tweenWrapper = tween.Id();
}

void TutorialHandOverlayUI::HideHand() {
    // Cancelled first, since switching off the hand object does not by itself clear the stored
    // tween. The overlay itself stays open.
    Cancel();
    if (_settings.hand) {
        _settings.hand->SetActive(false);
    }
}

}  // namespace screens
