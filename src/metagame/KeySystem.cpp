/*
 * Runs the key side of the metagame from the bubble's pop to the chest room's payout. A pop
 * travels as an event from bubble element to overlay to key system, which sends a flying key to a
 * slot and raises the count only when it lands. A completion callback rides along that whole
 * chain, so a closing can wait for the landing. The saved key count is the shared state: it picks
 * the target slot, caps counting and triggers the room. The room opens over a paused mini-game and
 * closes only when no chest is still opening.
 */
#include "metagame/KeySystem.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MicroGameSystemManager.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/UIManager.h"
#include "core/VibrationManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/Overlays.h"

namespace Metagame {

using namespace MiniGameSystem;

namespace {

void SetShown(jv::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Trigger(art::MotionPlayer* animator, const std::string& trigger) {
    if (animator && animator->IsActiveAndEnabled()) {
        animator->SetTrigger(trigger);
    }
}

// Range leaves out its upper bound for integers, as FillRandom also relies on when it draws an
// index, hence the + 1: a minimum of 10 and a maximum of 20 become Range(10, 21), which can return
// 20.
int32_t UniformInclusive(int32_t min, int32_t max) {
    return jv::Random::Range(min, max + 1);
}

}  // namespace

// ---- Key bubble ----

void Floating3DRewardedKeyBubbleUIElement::Initialize() {
    // The key system calls Initialize each time it activates, so the flag keeps one press from
    // reaching OnPointerDown twice.
    if (_settings.catcher && !_subscribed) {
        _settings.catcher->Pressed.Subscribe(*this, [this] { OnPointerDown(); });
        _subscribed = true;
    }
    ResetBubble();
}

void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
    StartFloating();
    // The overlay hid this key when the bubble last popped, so a reused bubble has to show it
    // again.
    SetShown(_settings.keyObject, true);
    _blocked = false;
    _isInGamePopped = false;
    Trigger(_settings.animator, "Reset");
    Trigger(_settings.animator, "Open");
    SetCatcher(true);
}

void Floating3DRewardedKeyBubbleUIElement::Disable() {
    // The press area stays as the bubble left it: it follows the bubble and hides while the bubble does.
    Floating3DItemOverlayUIElement::Disable();
}

void Floating3DRewardedKeyBubbleUIElement::SetCatcher(bool on) {
    if (_settings.catcher) {
        _settings.catcher->SetEnabled(on);
    }
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
    // Once tapped, the bubble ignores further taps until ResetBubble clears the flag, so one
    // bubble cannot yield two keys by tapping.
    if (_blocked) {
        return;
    }
    _blocked = true;
    Pop(true, nullptr);
}

void Floating3DRewardedKeyBubbleUIElement::OnHitToBorder() {
    Trigger(_settings.animator, "Hit");
}

// A tap passes true and the pop at the finish passes false. After the latter IsInGamePopped stays
// false, so it is the key system's _thisLevelCollected that tells it a pop has already happened.
void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGamePop, Action completion) {
    _isInGamePopped = isInGamePop;
    SdkBridge::Current().SendAnalyticEvent("GD_KeyBalloon_Pop", {{"DuringLevel", int32_t{isInGamePop ? 1 : 0}}}, true);
    StopFloating();
    SetCatcher(false);
    Trigger(_settings.animator, "Pop");
    // Raised last, when the bubble has stopped and no longer takes presses, because the listeners
    // use the key's position as the start of the flight.
    Popped.Raise(this, std::move(completion));
}

void Floating3DRewardedKeyBubbleUIElement::SpeedUpForForceClose() {
    constexpr float kHurry = 3.0f;
    if (_settings.animator) {
        // The factor applies to the current speed, not to a base speed: 1 becomes 3, and another
        // call would make it 9.
        _settings.animator->SetSpeed(_settings.animator->Speed() * kHurry);
    }
}

void Floating3DRewardedKeyBubbleOverlayUI::OnBeforeOpen(const Parameters& parameters) {
    Floating3DItemOverlayUI::OnBeforeOpen(parameters);
    if (_keyBubble) {
        _keyBubble->Popped.Subscribe(this, &Floating3DRewardedKeyBubbleOverlayUI::OnPopped);
    }
}

void Floating3DRewardedKeyBubbleOverlayUI::OnBeforeClose() {
    Floating3DItemOverlayUI::OnBeforeClose();
    if (_keyBubble) {
        _keyBubble->Popped.Unsubscribe(this, &Floating3DRewardedKeyBubbleOverlayUI::OnPopped);
    }
}

void Floating3DRewardedKeyBubbleOverlayUI::OnPopped(Floating3DRewardedKeyBubbleUIElement*, Action completion) {
    // The flying key takes over from the one in the bubble. Hiding this one does not disturb the
    // flight, which needs only its position.
    SetShown(_keyBubble->KeyObject(), false);
    BubblePopped.Raise(_keyBubble, std::move(completion));
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped(Action completion) {
    // The completion must run on this path too, since a closing may be waiting on it; with nothing
    // to pop it runs before the method returns.
    if (!_keyBubble || _keyBubble->IsInGamePopped()) {
        if (completion) {
            completion();
        }
        return false;
    }
    _keyBubble->Pop(false, std::move(completion));
    return true;
}

void Floating3DRewardedKeyBubbleOverlayUI::SpeedUpForForceClose() {
    if (_keyBubble) {
        _keyBubble->SpeedUpForForceClose();
    }
}

// ---- Key slots ----

KeySlot* KeySlotRect3DOverlayUIElement::Slot() {
    // The slot is looked up on first use and kept. A failed lookup is not remembered, so the next
    // call searches again.
    if (!_keySlot) {
        _keySlot = GetObject().GetInChildren<KeySlot>(true);
    }
    return _keySlot;
}

void KeySlotRect3DOverlayUIElement::ActivateKey() {
    if (KeySlot* slot = Slot()) {
        SetShown(slot->ActiveKey(), true);
    }
}

void KeySlotRect3DOverlayUIElement::DeActivateKey() {
    if (KeySlot* slot = Slot()) {
        SetShown(slot->ActiveKey(), false);
    }
}

bool KeySlotRect3DOverlayUIElement::HasKey() const {
    // A const method cannot fill the cache, so it does its own lookup when Slot() has not run yet.
    const KeySlot* slot = _keySlot ? _keySlot : GetObject().GetInChildren<KeySlot>(true);
    return slot && slot->ActiveKey() && slot->ActiveKey()->ActiveSelf();
}

void KeySlotRect3DOverlayUIElement::PlaceKey(jv::Object& key, Action completion) {
    // The earlier move is cancelled before its stored completion is overwritten, and a slot
    // therefore tracks one move at a time.
    jv::Tweens::Cancel(_moveTween, true);
    _moveCompletion = std::move(completion);
    _moveTween = jv::Tweens::Move(key, GetObject().Position(), kMoveSeconds)
                     .SetEase(jv::Ease::InBack)
                     .SetUnscaled()
                     .OnComplete([this] {
                         _moveTween = 0;
                         // The completion is taken out of the member and the member cleared before
                         // the call, so a completion that starts another move here does not have
                         // its own callback wiped afterwards.
                         Action done = std::move(_moveCompletion);
                         _moveCompletion = nullptr;
                         if (done) {
                             done();
                         }
                         // The completion passed by Fly has hidden the flying key by now, so the
                         // slot's own key takes its place within the same callback.
                         ActivateKey();
                     })
                     .Id();
}

void KeySlotRect3DOverlayUIElement::SpeedUpForForceClose() {
    // Only a move still running is shortened; after landing the id is 0 and the call does nothing.
    if (jv::Tweens::IsTweening(_moveTween)) {
        jv::Tweens::SetDuration(_moveTween, kHurriedSeconds);
    }
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const Parameters& parameters) {
    Rect3DOverlayUI::OnBeforeOpen(parameters);
    // The list is rebuilt on every opening, and SlotAt finds nothing before the first one.
    _keySlots = ElementsRoot() ? ElementsRoot()->GetAllInChildren<KeySlotRect3DOverlayUIElement>(true)
                               : std::vector<KeySlotRect3DOverlayUIElement*>{};
    const int32_t owned = GameDataManager::KeyCount();
    for (int32_t i = 0; i < static_cast<int32_t>(_keySlots.size()); ++i) {
        // Keys fill the slots from the front: with two owned, slots 0 and 1 show a key and slot 2
        // is empty.
        if (i < owned) {
            _keySlots[static_cast<std::size_t>(i)]->ActivateKey();
        } else {
            _keySlots[static_cast<std::size_t>(i)]->DeActivateKey();
        }
    }
    SetShown(_movingKey, false);
}

KeySlotRect3DOverlayUIElement* KeySlotsRect3DOverlayUI::SlotAt(int32_t slot) const {
    // This check has to come before the clamp, whose upper bound would be -1 for an empty list,
    // below its lower bound, and std::clamp is undefined for that.
    if (_keySlots.empty()) {
        return nullptr;
    }
    // Never past the last slot, whatever the count says.
    const auto index = static_cast<std::size_t>(std::clamp(slot, 0, static_cast<int32_t>(_keySlots.size()) - 1));
    return _keySlots[index];
}

void KeySlotsRect3DOverlayUI::PlaceKey(int32_t slot, const jv::Object& from, Action completion) {
    if (_movingKey) {
        _movingKey->SetPosition(from.Position());
    }
    Fly(slot, std::move(completion));
}

void KeySlotsRect3DOverlayUI::PlaceKey(int32_t slot, jv::vec2 screenPoint, Action completion) {
    if (_movingKey) {
        jv::vec3 at = Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(screenPoint);
        // The converted point supplies x and y only; the depth comes from the slots' root so that
        // the key starts level with it.
        at.z = ElementsRoot() ? ElementsRoot()->Position().z : at.z;
        _movingKey->SetPosition(at);
    }
    Fly(slot, std::move(completion));
}

void KeySlotsRect3DOverlayUI::Fly(int32_t slot, Action completion) {
    KeySlotRect3DOverlayUIElement* target = SlotAt(slot);
    // Without a slot or a key to move there is no flight, but the completion still runs, because
    // the caller counts the key and continues a closing from it.
    if (!target || !_movingKey) {
        if (completion) {
            completion();
        }
        return;
    }
    _movingKey->SetActive(true);
    target->PlaceKey(*_movingKey, [this, completion = std::move(completion)] {
        SetShown(_movingKey, false);
        if (completion) {
            completion();
        }
    });
}

void KeySlotsRect3DOverlayUI::SpeedUpForForceClose(int32_t slot) {
    if (KeySlotRect3DOverlayUIElement* target = SlotAt(slot)) {
        target->SpeedUpForForceClose();
    }
}

// ---- Key system ----

ChestroomKeySystemMicroGame::ChestroomKeySystemMicroGame(KeySystemSettings settings)
    : MicroGameTemplate(settings.buttons), _settings(settings), _world(settings.overlayWorld) {}

void ChestroomKeySystemMicroGame::CountKey() {
    // The limit is tested before the event goes out, so a surplus key may still be seen flying to
    // a slot but adds nothing.
    if (GameDataManager::KeyCount() >= kKeySlots) {
        jv::Log::Info("Key not counted: {} keys are already waiting for the chest room", kKeySlots);
        return;
    }
    BubblePopped.Raise();
}

// Both directions must list the same events. Two of them are static and outlive this object, so a
// subscription left behind would still point to it.
void ChestroomKeySystemMicroGame::Subscribe(bool on) {
    auto* bubbles = _settings.keyBubbleOverlayUI;
    if (on) {
        MiniGameSystemManager::MiniGameInGameKeyCollected.Subscribe(
            this, &ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected);
        GameDataManager::KeyCountUpdated.Subscribe(this, &ChestroomKeySystemMicroGame::OnKeyCountUpdated);
        if (bubbles) {
            bubbles->BubblePopped.Subscribe(this, &ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped);
        }
        return;
    }
    MiniGameSystemManager::MiniGameInGameKeyCollected.Unsubscribe(
        this, &ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected);
    GameDataManager::KeyCountUpdated.Unsubscribe(this, &ChestroomKeySystemMicroGame::OnKeyCountUpdated);
    if (bubbles) {
        bubbles->BubblePopped.Unsubscribe(this, &ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped);
    }
}

void ChestroomKeySystemMicroGame::BeforeActivated() {
    UIManager* ui = GameManager::UIManager();
    if (jv::Object* parent = ui ? ui->Settings().floating3DItemOverlayUIsHandlerParent : nullptr) {
        GetObject().SetParent(parent, false);
        if (auto* rect = GetObject().Get<jv::RectTransform>()) {
            rect->Stretch();
        }
    }
    if (jv::Object* world = _settings.overlayWorld) {
        if (jv::Object* plane = Floating3DItemOverlayUIsHandler::OverlaysParent()) {
            world->SetParent(plane, false);
        }
    }
    // Listening starts before the overlays open, so that no pop from the bubble goes unheard.
    Subscribe(true);
    for (BaseUI* overlay :
         {static_cast<BaseUI*>(_settings.keyBubbleOverlayUI), static_cast<BaseUI*>(_settings.keySlots)}) {
        if (overlay) {
            // Initialize comes before Open: for the bubble overlay and the slots alike, the open
            // step works on what has been set up.
            overlay->Initialize();
            overlay->Open();
        }
    }
}

void ChestroomKeySystemMicroGame::AfterActivated() {
    if (GameDataManager::KeyCount() < kKeySlots) {
        return;
    }
    // Three keys were counted while no key system listened: the room opens once this level is under way.
    _openDelay = jv::Tweens::DelayedCall(*this, kFullKeysOpenDelay,
                                         [this] {
                                             // Both conditions are tested again because a closing
                                             // may have begun, or the count may have changed,
                                             // during the delay.
                                             if (!IsClosing() && GameDataManager::KeyCount() >= kKeySlots) {
                                                 OpenChestroom();
                                             }
                                         })
                     .SetUnscaled()
                     .Id();
}

void ChestroomKeySystemMicroGame::BeforeDeactivated() {
    // Cancelled first, so the delayed call cannot open the room for a key system that is shutting
    // down.
    jv::Tweens::Cancel(_openDelay);
    Subscribe(false);
    for (BaseUI* overlay :
         {static_cast<BaseUI*>(_settings.keyBubbleOverlayUI), static_cast<BaseUI*>(_settings.keySlots)}) {
        if (overlay) {
            overlay->Close();
        }
    }
}

void ChestroomKeySystemMicroGame::OnDestroy() {
    MicroGameWithButtons::OnDestroy();
    if (jv::Object* world = _world.Get()) {
        world->Destroy();  // it lives under the overlay plane, outside this object
    }
}

void ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement* element,
                                                            Action completion) {
    // Set at takeoff rather than on landing, so that a closing which starts during the flight
    // waits for this key instead of popping the bubble again.
    _thisLevelCollected = true;
    // With no slots or no key to show, the flight is skipped but the key still counts.
    if (!_settings.keySlots || !element || !element->KeyObject()) {
        if (completion) {
            completion();
        }
        CountKey();
        return;
    }
    _keyInFlight = true;
    // The count at takeoff is the index of the next free slot: with two keys owned the new one
    // flies to slot 2, the third, and the count becomes 3 on landing.
    _settings.keySlots->PlaceKey(GameDataManager::KeyCount(), *element->KeyObject(),
                                 [this, completion = std::move(completion)] {
                                     _keyInFlight = false;
                                     // At a finish this completion deactivates the key system
                                     // before the key is counted. A third key gained that way does
                                     // not open the room now; the next key system to start finds
                                     // the full count in AfterActivated.
                                     if (completion) {
                                         completion();
                                     }
                                     CountKey();
                                     // A closing parked by CheckKeysAndDo resumes only after the
                                     // key has counted. The member is cleared before the call so
                                     // the closing cannot run twice.
                                     if (Action closing = std::move(_afterFlight)) {
                                         _afterFlight = nullptr;
                                         closing();
                                     }
                                 });
}

void ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected(jv::vec3 screenPosition, jv::quat) {
    if (_settings.keySlots) {
        // The slot has to be read before CountKey below raises the count, otherwise the picture
        // would fly one slot too far.
        _settings.keySlots->PlaceKey(GameDataManager::KeyCount(), jv::vec2(screenPosition), nullptr);
    }
    CountKey();
}

void ChestroomKeySystemMicroGame::OnKeyCountUpdated() {
    // While closing, a full set is left for the next start, which opens the room after its delay.
    if (GameDataManager::KeyCount() == kKeySlots && !IsClosing()) {
        OpenChestroom();
    }
}

void ChestroomKeySystemMicroGame::OpenChestroom() {
    MicroGameSystemManager* micro = GameManager::MicroGameSystemManager();
    MiniGameSystemManager* runner = GameManager::MiniGameSystemManager();
    MiniGameManager* mini = MiniGameSystemManager::CurrentMiniGameManager();
    // _roomOpening stops a second request, for example when a count update and the delayed call
    // both ask. It is cleared only if the room turns out to be unavailable.
    if (_roomOpening || !micro || !mini) {
        return;
    }
    _roomOpening = true;
    // A finger still down on the mini-game is let go now, while the game can hear it: the room loads in a
    // later frame and then switches the game off, which would never learn of the lift and would go on as
    // if held (a pump pumping on after the room).
    jv::EventSystem::Instance().ReleaseAll();
    if (UIManager* ui = GameManager::UIManager()) {
        ui->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    }
    // The scope is copied into the callbacks because the last of them runs when the room closes,
    // long after this key system has deactivated itself.
    const jv::ScopeId scope = mini->GetObject().Scope();
    MicroGameCallbacks callbacks;
    // The game is told to pause before its scope freezes; afterDeactivation undoes this in
    // reverse, thawing the scope before resuming the game.
    callbacks.beforeActivation = [runner, scope] {
        if (runner) {
            runner->PauseMinigame(true);
        }
        jv::Scopes::SetPaused(scope, true);
        RewardedGameOpening.Raise();
    };
    // The key system closes once the room is up. The Ref guards against this object having been
    // destroyed before the callback runs.
    callbacks.afterActivation = [self = jv::Ref<ChestroomKeySystemMicroGame>(this)] {
        if (self) {
            self->DeActivateMicroGame(false);
        }
    };
    callbacks.afterDeactivation = [runner, scope] {
        jv::Scopes::SetPaused(scope, false);
        if (runner) {
            runner->ResumeMinigame(true);
        }
    };
    // Clearing the flag lets a later trigger ask for the room again.
    callbacks.onUnavailable = [self = jv::Ref<ChestroomKeySystemMicroGame>(this)] {
        if (self) {
            self->_roomOpening = false;
        }
    };
    micro->OpenMicroGame(*mini, ToInt(MicroGameTypes::Chestroom), std::move(callbacks));
}

void ChestroomKeySystemMicroGame::_HandleMicroGameClosing(bool) {
    CheckKeysAndDo([this] { DeActivateMicroGame(false); });
}

void ChestroomKeySystemMicroGame::CheckKeysAndDo(Action completion) {
    MiniGameManager* mini = MiniGameSystemManager::CurrentMiniGameManager();
    const bool ownKeys = mini && mini->HasOwnKeyCollectionImplementation();
    // Nothing collected yet: the bubble pops here and the completion follows its key, running on
    // landing. If the mini-game collects keys itself, or a key was already taken, the bubble is
    // left alone and only a key in flight delays the completion.
    if (!ownKeys && !_thisLevelCollected && _settings.keyBubbleOverlayUI) {
        _settings.keyBubbleOverlayUI->PopIfNotPopped(std::move(completion));
        return;
    }
    if (_keyInFlight) {
        _afterFlight = std::move(completion);  // the key counts when it lands, then the closing goes on
        return;
    }
    if (completion) {
        completion();
    }
}

void ChestroomKeySystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
    // Only the first call starts the closing, but each call hurries whatever is still moving.
    if (!IsClosing()) {
        MarkClosing();
        _HandleMicroGameClosing(rewardedWatched);
    }
    // The hurrying comes after the closing has started, because that closing may be what pops the
    // bubble and launches the key.
    if (_settings.keyBubbleOverlayUI) {
        _settings.keyBubbleOverlayUI->SpeedUpForForceClose();
    }
    if (_settings.keySlots) {
        // A key in flight is not counted yet, so the count still gives the slot it is heading for.
        _settings.keySlots->SpeedUpForForceClose(GameDataManager::KeyCount());
    }
}

// ---- Chests and keys ----

void BaseChestBehaviour::OnCreate() {
    if (_animator) {
        _animator->AnimationEvent.Subscribe(this, &BaseChestBehaviour::OnAnimEvent);
    }
}

void BaseChestBehaviour::SetMoneyAmount(int32_t amount) {
    _containingMoney = amount;
    if (_moneyAmountText) {
        _moneyAmountText->SetText(std::to_string(amount));
    }
}

void BaseChestBehaviour::PlayOpenAnimation() {
    VibrationManager::Vibrate(VibrationTypes::Success);
    // Set before the animation starts, because without an animator OnAnimEvent runs straight away
    // and ignores "Opened" unless this flag is on.
    _opening = true;
    if (_animator) {
        _animator->SetTrigger("Open");
    } else {
        OnAnimEvent("Opened");
    }
}

void BaseChestBehaviour::OnAnimEvent(std::string name) {
    // Other animation events, and an "Opened" with no opening under way, pay nothing, so each
    // opening pays once.
    if (name != "Opened" || !_opening) {
        return;
    }
    // Cleared before the event is raised: the room checks Opening() on its chests while handling
    // it, and would otherwise count this chest as unfinished and keep waiting.
    _opening = false;
    ChestOpened.Raise(_containingMoney, IsRewarded(), IsPrimaryScore());
}

void ChestBehaviour::OnClicked() {
    if (!_isOpened) {
        ChestClicked.Raise(this);
    }
}

void ChestBehaviour::ResetChest() {
    _isOpened = false;
    Trigger(_animator, "Reset");
}

void ChestBehaviour::Open() {
    _isOpened = true;
    // The amount is drawn before the animation starts, since ChestOpened reports whatever the
    // chest holds when the animation ends.
    SetMoneyAmount(UniformInclusive(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore()));
    PlayOpenAnimation();
}

void RewardedChestBehaviour::OnClicked() {
    if (_clickBlock) {
        return;
    }
    // Blocks further clicks while an advertisement is pending. It is lifted if none is ready or it
    // was not watched to a reward; after a reward it stays until ResetChest.
    _clickBlock = true;
    SdkBridge::Current().SendAnalyticEvent("UI_Button_Rewarded_Chest", {}, false);
    if (!SdkBridge::Current().IsRewardedAdReady()) {
        screens::ShowToast(kNoVideoMessage);
        _clickBlock = false;
        return;
    }
    StopListening();
    // Registered before the advertisement is shown, so a result delivered during that call is
    // heard. Data of another type gives a null pointer here and is ignored.
    _listener = SdkBridge::Current().AddListener(kRewardedResultEvent, *this, [this](const std::any& data) {
        if (const auto* result = std::any_cast<RewardedResult>(&data)) {
            OnRewardedAdWatched(result->placement, result->rewarded);
        }
    });
    SdkBridge::Current().ShowRewardedAd(kPlacement);
}

void RewardedChestBehaviour::OnRewardedAdWatched(const std::string& placement, bool watched) {
    // Results for other placements arrive on the same event; the listener stays registered until
    // its own comes.
    if (placement != kPlacement) {
        return;
    }
    StopListening();
    if (!watched) {
        _clickBlock = false;
        return;
    }
    SetMoneyAmount(UniformInclusive(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore()));
    PlayOpenAnimation();
}

void RewardedChestBehaviour::ResetChest() {
    _clickBlock = false;
    Trigger(_animator, "Reset");
}

void RewardedChestBehaviour::StopListening() {
    // Resetting the id makes repeated calls harmless, as when the result arrives and the chest is
    // destroyed later.
    if (_listener) {
        SdkBridge::Current().RemoveListener(kRewardedResultEvent, *_listener);
        _listener.reset();
    }
}

void KeyBehaviour::UseKey() {
    _isUsed = true;
    Trigger(_animator, "Use");
}

void KeyBehaviour::ResetKey() {
    _isUsed = false;
    Trigger(_animator, "Reset");
}

// ---- Chest room ----

void ChestroomMicroGame::BeforeActivated() {
    ChestBehaviour::ChestClicked.Subscribe(this, &ChestroomMicroGame::OnChestClicked);
    BaseChestBehaviour::ChestOpened.Subscribe(this, &ChestroomMicroGame::OnChestOpened);
    ResetGame();
    FillRandom();
}

void ChestroomMicroGame::BeforeDeactivated() {
    // Both events are static and shared by all chests, so a room that is no longer active must
    // stop listening to them.
    ChestBehaviour::ChestClicked.Unsubscribe(this, &ChestroomMicroGame::OnChestClicked);
    BaseChestBehaviour::ChestOpened.Unsubscribe(this, &ChestroomMicroGame::OnChestOpened);
    jv::Tweens::Cancel(_endDelay);
}

void ChestroomMicroGame::ResetGame() {
    _x3KeysAreUsed = false;
    for (KeyBehaviour* key : _settings.keyBehaviours) {
        if (key) {
            key->ResetKey();
        }
    }
    // Key entries may be null, but chests are used unchecked here and elsewhere, so that list must
    // hold no null pointers.
    for (BaseChestBehaviour* chest : _settings.chests) {
        chest->ResetChest();
    }
}

void ChestroomMicroGame::FillRandom() {
    // Drawing from a copy and erasing each pick gives every chest at most one place: from A, B, C
    // a draw of 1 places B and leaves A, C for the next. Places beyond the number of chests stay
    // empty and log an error.
    std::vector<BaseChestBehaviour*> left = _settings.chests;
    for (jv::Object* place : _settings.chestParents) {
        if (left.empty()) {
            jv::Log::Error("PickRandom() --> There is no item in the list!");
            continue;
        }
        const auto pick = static_cast<std::size_t>(jv::Random::Range(0, static_cast<int>(left.size())));
        BaseChestBehaviour* chest = left[pick];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        chest->GetObject().SetParent(place, false);
        chest->GetObject().SetLocalPosition(jv::vec3(0.0f));
    }
}

KeyBehaviour* ChestroomMicroGame::GetUsableKey() const {
    for (KeyBehaviour* key : _settings.keyBehaviours) {
        if (key && !key->IsUsed()) {
            return key;
        }
    }
    return nullptr;
}

void ChestroomMicroGame::OnChestClicked(ChestBehaviour* chest) {
    // After the end step no key is handed out, so taps on chests no longer have any effect.
    KeyBehaviour* key = _ended ? nullptr : GetUsableKey();
    if (!key) {
        return;
    }
    key->UseKey();
    chest->Open();
    // The third tap uses the last starting key, but the room stays open so that more keys can be
    // offered. After the extra keys are granted, using the last of them starts the delayed end.
    if (!GetUsableKey() && _x3KeysAreUsed) {
        _endDelay = jv::Tweens::DelayedCall(*this, kEndDelay, [this] { OnNoThanksClicked(); }).SetUnscaled().Id();
    }
}

void ChestroomMicroGame::OnChestOpened(int32_t amount, bool isRewarded, bool gainPrimaryScore) {
    // The session totals leave out the rewarded chest, whose payout still goes to the other
    // listeners of ChestOpened.
    if (!isRewarded) {
        (gainPrimaryScore ? SessionScoreOnlyNonRewarded : SessionSecondaryScoreOnlyNonRewarded) += amount;
    }
    // If the room is waiting to close, each payout checks again: with two chests opening, the
    // first payout changes nothing and the second closes the room.
    if (_closeWaiting) {
        CloseWhenChestsHavePaid();
    }
}

void ChestroomMicroGame::HandleRewardedButtonEvent() {
    SdkBridge::Current().SendAnalyticEvent("UI_Button_Rewarded_MoreKeys",
                                           {{"PrimaryMoneyEarned", SessionScoreOnlyNonRewarded},
                                            {"SecondaryMoneyEarned", SessionSecondaryScoreOnlyNonRewarded}},
                                           true);
}

void ChestroomMicroGame::DoOnRewardedAdWatched() {
    _x3KeysAreUsed = true;
    // Only the keys are renewed. Chests already opened stay open, so the extra keys go to those
    // still closed.
    for (KeyBehaviour* key : _settings.keyBehaviours) {
        if (key) {
            key->ResetKey();
        }
    }
}

void ChestroomMicroGame::DoOnNoThanksClicked() {
    // The button and the delayed call can both lead here; the flag lets the end step run once, and
    // cancelling the delay drops the other request.
    if (_ended) {
        return;
    }
    _ended = true;
    jv::Tweens::Cancel(_endDelay);
    ChestGameFinished.Raise();
    SdkBridge::Current().SendAnalyticEvent("UI_Button_Rewarded_MoreKeys",
                                           {{"TotalPrimaryMoney", SessionScoreOnlyNonRewarded},
                                            {"TotalSecondaryMoney", SessionSecondaryScoreOnlyNonRewarded}},
                                           true);
    if (UIManager* ui = GameManager::UIManager()) {
        ui->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    }
    if (MiniGameManager* mini = MiniGameSystemManager::CurrentMiniGameManager()) {
        if (jv::Camera* camera = mini->MiniGameCamera()) {
            camera->GetObject().SetActive(true);
        }
        if (jv::Object* canvas = mini->MiniGameCanvas()) {
            canvas->SetActive(true);
        }
    }
}

void ChestroomMicroGame::_HandleMicroGameClosing(bool) {
    // Set before the check, so that if a chest is still opening, its payout in OnChestOpened
    // finishes the closing.
    _closeWaiting = true;
    CloseWhenChestsHavePaid();
}

void ChestroomMicroGame::CloseWhenChestsHavePaid() {
    const bool opening = std::any_of(_settings.chests.begin(), _settings.chests.end(),
                                     [](const BaseChestBehaviour* chest) { return chest->Opening(); });
    if (!opening) {
        // Cleared before deactivation so that a later payout cannot close the room a second time.
        _closeWaiting = false;
        DeActivateMicroGame(false);
    }
}

}  // namespace Metagame
