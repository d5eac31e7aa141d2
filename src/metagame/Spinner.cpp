/*
 * Runs a two-stage prize wheel: a free spin on the soft wheel, then an offered spin on the
 * rewarded one. Wheel::Spin settles the winning slice before anything moves, turns the wheel to it
 * and lets the slice present itself; the slice raises SliceGot for the prize, and its finish
 * callback leads to OnTurnComplete. The manager listens to both: it pays or unlocks on the first,
 * and on the second swaps the wheels or ends the game. The steps are chained through tween and
 * animation callbacks, so a callback that is dropped stops the whole sequence. The tweens are
 * unscaled and keep running while game time is slowed or stopped.
 */
#include "metagame/Spinner.h"

#include <cmath>

#include "core/GameDataManager.h"
#include "core/MiniGameManager.h"
#include "core/VibrationManager.h"
#include "engine/base/Random.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "metagame/SetPieces.h"

namespace Metagame {

using namespace MiniGameSystem;

namespace {

constexpr float kMegaFinishWait = 1.0f;  // seconds after the main slice's animation before the spin ends

void SetShown(jv::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// ---- Particles ----

void Particles::OnEnable() {
    // A second enable within the lifetime restarts the count; the old timer would otherwise switch
    // the particles off early.
    jv::Tweens::Cancel(_delayTween);
    _delayTween =
        jv::Tweens::DelayedCall(*this, kLifeSeconds, [this] { GetObject().SetActive(false); }).SetUnscaled().Id();
}

// ---- Slice ----

void Slice::ShowAmount() {
    // Negative money marks a slice that holds an item, so no number is written for it.
    if (_settings.text && _settings.money >= 0) {
        _settings.text->SetText(std::to_string(_settings.money));
    }
}

void Slice::PinSprite(const std::string& sprite) {
    SetShown(_settings.text ? &_settings.text->GetObject() : nullptr, false);
    SetShown(_settings.obj, false);
    if (_settings.objImage) {
        // The image's parent is shown as well, since an active child of an inactive parent stays
        // invisible.
        SetShown(_settings.objImage->GetObject().Parent(), true);
        _settings.objImage->GetObject().SetActive(true);
        _settings.objImage->SetText(sprite);
    }
}

void Slice::PinObject(const jv::Object& source) {
    SetShown(_settings.text ? &_settings.text->GetObject() : nullptr, false);
    SetShown(_settings.obj, false);
    // The copy takes the place of the slice's own object, under the same parent and at the same
    // position, or sits at the slice's origin if there is none. Its rotation and scale stay those
    // of the source.
    jv::Object* parent = _settings.obj ? _settings.obj->Parent() : &GetObject();
    jv::Object& copy = CopyMeshes(source, *parent);
    copy.SetLocalPosition(_settings.obj ? _settings.obj->LocalPosition() : jv::vec3(0.0f));
    copy.SetActive(true);
}

void Slice::OnSelected(Action onFinished) {
    _onFinishedAction = std::move(onFinished);
    jv::Object& self = GetObject();
    // The world pose is kept for MyReset, so it has to be read before the tweens below start to
    // change it.
    _beforePos = self.Position();
    _beforeRot = self.Rotation();
    // A tween left over from an earlier presentation would pull the slice against the new ones, or
    // call its finish a second time.
    for (jv::TweenId id : {_moveTween, _scaleTween, _rotateTween, _delayTween}) {
        jv::Tweens::Cancel(id);
    }
    // The quaternion is given w first, so this is the identity: the slice turns square to the
    // world's axes.
    _rotateTween = TurnTo(jv::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _scaleTween = jv::Tweens::Scale(self, jv::vec3(kPresentScale), kPresentSeconds).SetUnscaled().Id();
    // All three tweens last equally long; the move alone carries the completion, so Got runs once,
    // when the slice has arrived.
    _moveTween = jv::Tweens::Move(self, _settings.presentAt, kPresentSeconds)
                     .SetUnscaled()
                     .SetEase(jv::Ease::OutBack)
                     .OnComplete([this] { Got(); })
                     .Id();
}

// Turns the slice to a world rotation the short way round.
jv::TweenId Slice::TurnTo(jv::quat target) {
    jv::Object& self = GetObject();
    const jv::quat from = self.Rotation();
    // The tween runs a plain 0 to 1 and slerp blends from the rotation held at the start. Blending
    // from the current rotation instead would compound from frame to frame.
    return jv::Tweens::Value(*this, 0.0f, 1.0f, kPresentSeconds,
                             [&self, from, target](float t) { self.SetRotation(glm::slerp(from, target, t)); })
        .SetUnscaled()
        .Id();
}

void Slice::Got() {
    VibrationManager::StopAllHaptics();
    // The prize is reported as soon as the slice has arrived, ahead of its way back. Then come a
    // hold of kPresentSeconds, the return and a second wait just as long, so the finish callback
    // runs about when the slice is home again. From start to finish this takes three times
    // kPresentSeconds.
    SliceGot.Raise(_settings.money);
    _delayTween = jv::Tweens::DelayedCall(*this, kPresentSeconds,
                                          [this] {
                                              MyReset();
                                              // The second wait takes over the same handle, so a
                                              // new OnSelected can cancel whichever of the two is
                                              // pending.
                                              _delayTween = jv::Tweens::DelayedCall(*this, kPresentSeconds,
                                                                                    [this] {
                                                                                        if (_onFinishedAction) {
                                                                                            _onFinishedAction();
                                                                                        }
                                                                                    })
                                                                .SetUnscaled()
                                                                .Id();
                                          })
                      .SetUnscaled()
                      .Id();
}

// Runs one kPresentSeconds after the slice arrived, by which time the presenting tweens have
// ended; that is why nothing is cancelled here.
void Slice::MyReset() {
    jv::Object& self = GetObject();
    _scaleTween = jv::Tweens::Scale(self, jv::vec3(1.0f), kPresentSeconds).SetUnscaled().Id();
    _rotateTween = TurnTo(_beforeRot);
    _moveTween = jv::Tweens::Move(self, _beforePos, kPresentSeconds).SetUnscaled().Id();
}

void MainSlice::OnSelected(Action onFinished) {
    if (!_settings.playSelectedAnimNotTween || !_animator) {
        Slice::OnSelected(std::move(onFinished));
        return;
    }
    _onFinishedAction = std::move(onFinished);
    // Subscribed before the trigger is set, so that the clip's "Finished" event can't come before
    // there is a listener.
    _relay = _animator->AnimationEvent.Subscribe(*this, [this](std::string name) { OnAnimationEvent(name); });
    _animator->SetTrigger("Play");
}

void MainSlice::OnAnimationEvent(std::string name) {
    if (name != "Finished") {
        return;
    }
    // The subscription lasts for one presentation. Left in place, the next one would add a second
    // listener and report the prize twice.
    if (_relay) {
        _animator->AnimationEvent.Unsubscribe(*_relay);
        _relay.reset();
    }
    VibrationManager::StopAllHaptics();
    // The item slice reports the item, and pays the slice's money when no item was pinned on it.
    SliceGot.Raise(_settings.money);
    jv::Tweens::DelayedCall(*this, kMegaFinishWait, [this] {
        if (_onFinishedAction) {
            _onFinishedAction();
        }
    }).SetUnscaled();
}

// ---- Wheel ----

int Wheel::TicksFor(float& lastRotZ, float angle) {
    // Measures how far the wheel has turned downwards since the stored angle. A larger reading
    // means that it passed zero: from 20 to 350, a becomes -10 and turned is 30.
    float a = angle;
    if (a > lastRotZ) {
        a -= 360.0f;
    }
    const float turned = lastRotZ - a;
    const int ticks = static_cast<int>(std::floor(turned / kTickDegrees));
    // The stored angle moves only when a tick is due, so small steps add up over the frames until
    // they make one. It is kept above zero, -10 becoming 350 and 0 becoming 360, so that the next
    // reading again lies below it.
    if (turned >= kTickDegrees) {
        lastRotZ = a <= 0.0f ? a + 360.0f : a;
    }
    return ticks;
}

void Wheel::Initialize(Action action) {
    // Deactivate leaves the object switched off, so it has to be on before it can grow.
    GetObject().SetActive(true);
    jv::Tweens::Cancel(_scaleTween);
    _scaleTween = jv::Tweens::Scale(GetObject(), jv::vec3(1.0f), kScaleSeconds)
                      .SetUnscaled()
                      .SetEase(jv::Ease::OutBack)
                      .OnComplete([action] {
                          if (action) {
                              action();
                          }
                      })
                      .Id();
}

void Wheel::Deactivate(Action action) {
    jv::Tweens::Cancel(_scaleTween);
    _scaleTween = jv::Tweens::Scale(GetObject(), jv::vec3(0.0f), kScaleSeconds)
                      .SetUnscaled()
                      .SetEase(jv::Ease::InBack)
                      .OnComplete([this, action] {
                          // The wheel is hidden before the callback runs, so whatever opens next
                          // doesn't share the screen with it.
                          GetObject().SetActive(false);
                          if (action) {
                              action();
                          }
                      })
                      .Id();
}

void Wheel::StartDeactivated() {
    constexpr float kAtOnce = 0.01f;
    jv::Tweens::Cancel(_scaleTween);
    // The handle is kept as for the other scale tweens: an Initialize that follows at once cancels
    // this one, and the wheel isn't switched off after being opened.
    _scaleTween = jv::Tweens::Scale(GetObject(), jv::vec3(0.0f), kAtOnce)
                      .SetUnscaled()
                      .OnComplete([this] { GetObject().SetActive(false); })
                      .Id();
}

void Wheel::CallRotateComplete() {
    OnTurnComplete.Raise(IsRewarded());
}

void Wheel::RotateWheel() {
    Spin(-1);
}

void Wheel::Spin(int sector) {
    constexpr int kSectors = 6;
    constexpr int kFewestTurns = 2;
    constexpr int kMostTurns = 4;
    // A slice reaches 30 degrees either side of its middle, so a shift of up to 22.5 leaves at
    // least 7.5 degrees to the nearest divider and the result stays plain to see.
    constexpr float kJitter = 22.5f;
    // Calls during a spin, or with fewer than six slices, do nothing; the slice lookup below
    // relies on that count.
    if (_rotateStarted || !_settings.wheelObject || _settings.slices.size() < kSectors) {
        return;
    }
    const int r = jv::Random::Range(0, kSectors);
    // The upper bound is exclusive, hence the + 1: the wheel makes 2, 3 or 4 turns.
    const int t = jv::Random::Range(kFewestTurns, kMostTurns + 1);
    // A sector of zero or more is taken as given; a negative one leaves the choice to chance.
    const int chosen = sector >= 0 ? sector : r;
    // Stays set through the turn and the slice's whole presentation, so further presses can't
    // start a second spin or swap the selected slice.
    _rotateStarted = true;
    _selectedSlice = _settings.slices[static_cast<std::size_t>(SliceIndexForSector(chosen))];
    jv::Tweens::Cancel(_rotateTween);
    _lastRotZ = 330.0f;
    const float target = TargetAngle(chosen, t, jv::Random::Range(-kJitter, kJitter));
    jv::Object& wheel = *_settings.wheelObject;
    const float from = wheel.LocalEuler().z;
    _rotateTween = jv::Tweens::Value(*this, from, target, kSpinSeconds,
                                     [this, &wheel](float z) {
                                         wheel.SetLocalEuler({0.0f, 0.0f, z});
                                         // The angle is read back from the wheel because z itself
                                         // runs on over several turns, while TicksFor works within
                                         // one.
                                         const int ticks = TicksFor(_lastRotZ, wheel.LocalEuler().z);
                                         for (int i = 0; i < ticks; ++i) {
                                             VibrationManager::Vibrate(VibrationTypes::MediumImpact);
                                         }
                                     })
                       .SetEase(jv::Ease::OutExpo)
                       .SetUnscaled()
                       .OnComplete([this] {
                           SetShown(_settings.particles, true);
                           _selectedSlice->OnSelected([this] {
                               // Cleared before the event is raised, so a handler finds the wheel
                               // ready to spin again.
                               _rotateStarted = false;
                               CallRotateComplete();
                           });
                       })
                       .Id();
}

void RewardedWheel::RotateWheel() {
    // Spin makes the same check, but without this one the shine would restart on each press during
    // a turn.
    if (RotateStarted()) {
        return;
    }
    if (_animator) {
        _animator->SetFloat("Direction", 0.0f);
        _animator->SetTrigger("Mega_Wheel_Gold_Shine");
    }
    // With an item pinned the spin is sent to sector 0; otherwise it is random.
    Spin(_notPickedYet ? 0 : -1);
}

void RewardedWheel::SetRewObject(const jv::Object& source) {
    if (_mainSlice) {
        _mainSlice->PinObject(source);
    }
    Pinned();
}

void RewardedWheel::SetRewObject(const std::string& sprite) {
    if (_mainSlice) {
        _mainSlice->PinSprite(sprite);
    }
    Pinned();
}

void RewardedWheel::Pinned() {
    if (_mainSlice) {
        // The -1 is what OnSliceGot reads as "the item was won" instead of a sum to pay.
        _mainSlice->SetMoney(-1);
    }
    _notPickedYet = true;
}

// ---- 3D button props ----

void Wheel3DButton::Initialize() {
    // A button can be opened several times, and a second subscription would handle each animation
    // event twice.
    if (_animator && !_subscribed) {
        _animator->AnimationEvent.Subscribe(this, &Wheel3DButton::OnAnimationEvent);
        _subscribed = true;
    }
    GetObject().SetActive(true);
    _enabled = true;
    if (_animator) {
        _animator->SetTrigger("Open");
    }
}

void Wheel3DButton::StartDeactivated() {
    if (_animator) {
        _animator->SetTrigger("StartDeactivated");
    }
    _enabled = false;
}

void Wheel3DButton::Deactivate() {
    if (_animator) {
        _animator->SetTrigger("Close");
    }
    // Presses are refused at once, while the object stays on until the closing animation reports
    // "Closed".
    _enabled = false;
}

void Wheel3DButton::ButtonClicked() {
    if (!_enabled) {
        return;
    }
    // One opening gives one press; Initialize makes the button ready again.
    _enabled = false;
    if (_animator) {
        _animator->SetTrigger("Spin");
    }
}

void Wheel3DButton::OnAnimationEvent(std::string name) {
    if (name == "Closed") {
        GetObject().SetActive(false);
    }
}

void WheelOfFortuneLevelManager::Initialize() {
    _settings.softWheel->GetObject().SetLocalScale(jv::vec3(0.0f));
    _settings.rewardedWheel->GetObject().SetLocalScale(jv::vec3(0.0f));
    _settings.rewardedButton->StartDeactivated();
    _settings.turnButton->Initialize();
    _settings.noThanksButton->StartDeactivated();
    // Only the rewarded wheel is closed here. AfterActivated has already started the soft wheel's
    // opening tween, and StartDeactivated would cancel it.
    _settings.rewardedWheel->StartDeactivated();
}

void WheelOfFortuneLevelManager::DoOnTurnComplete(bool rewarded) {
    if (rewarded) {
        _settings.rewardedButton->Deactivate();
        _settings.noThanksButton->Deactivate();
    } else {
        _settings.turnButton->Deactivate();
    }
}

void WheelOfFortuneLevelManager::DoOnWheelDeactivated(bool rewarded) {
    if (!rewarded) {
        _settings.rewardedButton->Initialize();
        _settings.noThanksButton->Initialize();
    }
}

void WheelOfFortuneLevelManager::DoOnNoThanksClicked() {
    _settings.rewardedButton->Deactivate();
    _settings.noThanksButton->Deactivate();
}

// ---- The manager ----

WheelOfFortuneManager::WheelOfFortuneManager(WheelOfFortuneSettings settings)
    : MicroGameWithContent(settings.buttons, settings.mainObject), _settings(std::move(settings)) {}

// Adding and removing walk the same wheels and slices, so the two calls must come in pairs with
// the slice lists unchanged in between.
void WheelOfFortuneManager::SubscribeWheels(bool on) {
    const auto& level = _settings.currentLevel->Settings();
    for (Wheel* wheel : {static_cast<Wheel*>(level.softWheel), static_cast<Wheel*>(level.rewardedWheel)}) {
        if (on) {
            wheel->OnTurnComplete.Subscribe(this, &WheelOfFortuneManager::OnTurnComplete);
        } else {
            wheel->OnTurnComplete.Unsubscribe(this, &WheelOfFortuneManager::OnTurnComplete);
        }
        for (Slice* slice : wheel->Settings().slices) {
            if (on) {
                slice->SliceGot.Subscribe(this, &WheelOfFortuneManager::OnSliceGot);
            } else {
                slice->SliceGot.Unsubscribe(this, &WheelOfFortuneManager::OnSliceGot);
            }
        }
    }
}

void WheelOfFortuneManager::ShowOfferButtons(bool shown) {
    SetShown(ButtonSettings().rewardedButton ? &ButtonSettings().rewardedButton->GetObject() : nullptr, shown);
    SetShown(ButtonSettings().noThanksButton ? &ButtonSettings().noThanksButton->GetObject() : nullptr, shown);
}

void WheelOfFortuneManager::BeforeActivated() {
    SubscribeWheels(true);
    if (_settings.freeSpinButton) {
        _settings.freeSpinButton->Clicked.Subscribe(this, &WheelOfFortuneManager::FreeSpinButton);
    }
    // The offer belongs to the rewarded wheel, so its buttons stay hidden until OnTurnComplete has
    // opened that wheel.
    ShowOfferButtons(false);
    PinLockedItem();
}

void WheelOfFortuneManager::PinLockedItem() {
    MiniGameManager* mini = RunningMiniGame();
    if (!mini) {
        return;
    }
    const MiniGameTypes game = mini->GameType();
    std::vector<int32_t> locked;
    for (int32_t item = 0; item < GameDataManager::GetRewardedItemCount(game); ++item) {
        if (GameDataManager::GetRewardedItemData(game, item) == ItemStatus::Lock) {
            locked.push_back(item);
        }
    }
    // With nothing left to unlock, the main slice keeps its money and pays it like any other.
    if (locked.empty()) {
        return;
    }
    const int32_t item = locked[static_cast<std::size_t>(jv::Random::Range(0, static_cast<int>(locked.size())))];
    _itemToChange = item;
    // Item 3 uses entry 2. Item 0 wraps round to the largest size_t and fails both bounds checks
    // below, so nothing is pinned and the slice still pays money.
    const auto index = static_cast<std::size_t>(item - 1);  // item 0 has no picture: entry n - 1 shows item n
    RewardedWheel* mega = _settings.currentLevel->Settings().rewardedWheel;
    // Pictures when the mini-game shows its items as pictures, else copies of its item objects.
    if (index < mini->RewardedObjectSprites().size()) {
        mega->SetRewObject(mini->RewardedObjectSprites()[index]);
    } else if (index < mini->RewardedGameObjects().size() && mini->RewardedGameObjects()[index]) {
        mega->SetRewObject(*mini->RewardedGameObjects()[index]);
    }
}

void WheelOfFortuneManager::AfterActivated() {
    const auto& level = _settings.currentLevel->Settings();
    _currentWheel = level.softWheel;
    _currentWheel->Initialize(nullptr);
    _settings.currentLevel->Initialize();
}

void WheelOfFortuneManager::BeforeDeactivated() {
    SubscribeWheels(false);
}

void WheelOfFortuneManager::FreeSpinButton() {
    // Unsubscribing and hiding the button before the spin starts limits the game to one free spin.
    if (_settings.freeSpinButton) {
        _settings.freeSpinButton->Clicked.Unsubscribe(this, &WheelOfFortuneManager::FreeSpinButton);
        _settings.freeSpinButton->GetObject().SetActive(false);
    }
    HandleMoneyButtonEvent();
    VibrationManager::Vibrate(VibrationTypes::SoftImpact);
    _currentWheel->RotateWheel();
    _settings.currentLevel->FreeSpinButton();
}

void WheelOfFortuneManager::OnSliceGot(int32_t prize) {
    MiniGameManager* mini = RunningMiniGame();
    // Any prize but -1 is money. The -1 comes from a slice with a pinned item, for which
    // PinLockedItem has set _itemToChange.
    if (prize != -1) {
        GameDataManager::OnBonusGameScored(prize);
        return;
    }
    if (!mini || !_itemToChange) {
        return;
    }
    const MiniGameTypes game = mini->GameType();
    // The old selection is looked up and stepped down to Unlock before the new item becomes
    // Selected. In the other order the lookup could find the new item and undo it. If item 2 was
    // selected and 5 is won, 2 ends as Unlock and 5 as Selected.
    GameDataManager::SetRewardedItemData(game, GameDataManager::GetSelectedRewardedItem(game), ItemStatus::Unlock);
    GameDataManager::SetRewardedItemData(game, *_itemToChange, ItemStatus::Selected);
}

void WheelOfFortuneManager::OnTurnComplete(bool rewardedWatched) {
    const auto& level = _settings.currentLevel->Settings();
    if (!_currentIsRewarded) {
        level.turnButton->Deactivate();
        // The wheels change over in a chain: the soft one shrinks away, the rewarded one grows,
        // and then the offer appears. _currentWheel changes before the second step so that the
        // no-thanks path closes the right wheel; _currentIsRewarded follows once that wheel is
        // fully open.
        level.softWheel->Deactivate([this, &level] {
            _settings.currentLevel->DoOnWheelDeactivated(false);
            _currentWheel = level.rewardedWheel;
            _currentWheel->Initialize([this] {
                _currentIsRewarded = true;
                ShowOfferButtons(true);
            });
        });
        SendMicroGameEvent("GD_Wheel_LastSpin_Completed");
        return;
    }
    _settings.currentLevel->DoOnTurnComplete(true);
    // The micro game ends after the wheel has shrunk, passing on whether the finished turn was the
    // rewarded one.
    level.rewardedWheel->Deactivate([this, rewardedWatched] { DeActivateMicroGame(rewardedWatched); });
}

void WheelOfFortuneManager::HandleRewardedButtonEvent() {
    SendMicroGameEvent("UI_Button_Rewarded_SpinMega");
}

void WheelOfFortuneManager::HandleNoThanksButtonEvent() {
    SendMicroGameEvent("UI_Button_SpinMega_NoThanks");
}

void WheelOfFortuneManager::DoOnRewardedAdWatched() {
    // The offer goes before the wheel turns, so it can't be accepted or declined during the spin.
    ShowOfferButtons(false);
    VibrationManager::Vibrate(VibrationTypes::SoftImpact);
    _settings.currentLevel->Settings().rewardedWheel->RotateWheel();
    _settings.currentLevel->DoOnRewardedAdWatched();
}

void WheelOfFortuneManager::DoOnNoThanksClicked() {
    ShowOfferButtons(false);
    _settings.currentLevel->DoOnNoThanksClicked();
    // By now _currentWheel is the rewarded wheel. It closes without a spin, and the game ends as
    // not rewarded.
    _currentWheel->Deactivate([this] { DeActivateMicroGame(false); });
}

}  // namespace Metagame
