/*
 * Runs the level-end popup from opening to the next level. The host puts a new copy of its
 * template on screen, stores the day's result, then hands the payload to the variant in the copy.
 * From there motion events drive everything: a trigger starts a motion, the motion reports an
 * event by name, and the handler picks the next step until "OnDisableFinished" closes the popup.
 * Handlers are therefore subscribed before the trigger or call whose event they wait for. In the
 * attribute screen the record and the bars work out the same sum separately, so their arithmetic
 * has to stay in step.
 */
#include "screens/LevelEndPopupUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/Overlays.h"

namespace screens {

using namespace MiniGameSystem;

namespace {

constexpr int kDayCount = GameDataClass::kDayCount;
constexpr int32_t kFallbackGain = 10;  // percentage points each attribute gains on a win without a record

// The table is indexed by the enum's value, so its order must stay Brain, Muscle, Charisma (0, 1,
// 2). There is no range check, and a value outside the enum would read past the array.
const char* LevelKey(AttributeLevelsRecord::Attribute attribute) {
    static constexpr const char* kKeys[] = {AttributeLevelsRecord::kBrainLevel, AttributeLevelsRecord::kMuscleLevel,
                                            AttributeLevelsRecord::kCharismaLevel};
    return kKeys[attribute];
}

const char* PercentageKey(AttributeLevelsRecord::Attribute attribute) {
    static constexpr const char* kKeys[] = {AttributeLevelsRecord::kBrainPercentage,
                                            AttributeLevelsRecord::kMusclePercentage,
                                            AttributeLevelsRecord::kCharismaPercentage};
    return kKeys[attribute];
}

// The day of the 30-day cycle a level index falls on; none for a negative index.
std::optional<int> DayOf(int32_t levelIndex) {
    // The remainder of a negative number is zero or negative in C++, so it could not serve as a
    // day. With a 30-day cycle, index 29 gives day 29, 30 gives 0 and 31 gives 1.
    if (levelIndex < 0) {
        return std::nullopt;
    }
    return levelIndex % kDayCount;
}

}  // namespace

void LevelEndMoneyCounters::Refresh() {
    if (_primary) {
        _primary->SetText(fmt::format("{}", GameDataManager::Score()));
    }
    if (_secondary) {
        _secondary->SetText(fmt::format("{}", GameDataManager::SecondaryScore()));
    }
}

// ---- Attribute record ----

AttributeLevelsRecord AttributeLevelsRecord::Saved() {
    // The store pointer is borrowed from the game data. Each call builds a new record with empty
    // caches, so values are read again from the store.
    GameDataClass* data = GameDataManager::GameData();
    return AttributeLevelsRecord(data ? &data->Store() : nullptr);
}

// A key never saved counts as 0. Once cached, a value is not read again, so this record does not
// notice a later write made through another record. The caches are mutable because the const
// getters fill them.
int32_t AttributeLevelsRecord::Read(const char* key, std::optional<int32_t>& cache) const {
    if (!cache) {
        cache = _store ? _store->GetInt(key, 0) : 0;
    }
    return *cache;
}

// The cache is updated even without a store, so a later read on the same record sees the new
// value.
void AttributeLevelsRecord::Write(const char* key, std::optional<int32_t>& cache, int32_t value) {
    cache = value;
    if (_store) {
        _store->SetInt(key, value);
    }
}

int32_t AttributeLevelsRecord::Level(Attribute attribute) const {
    return Read(LevelKey(attribute), _levels[attribute]);
}

int32_t AttributeLevelsRecord::Percentage(Attribute attribute) const {
    return Read(PercentageKey(attribute), _percentages[attribute]);
}

void AttributeLevelsRecord::SetLevel(Attribute attribute, int32_t value) {
    Write(LevelKey(attribute), _levels[attribute], value);
}

void AttributeLevelsRecord::SetPercentage(Attribute attribute, int32_t value) {
    Write(PercentageKey(attribute), _percentages[attribute], value);
}

// Works in three passes that must keep this order: the sums are written first, the levels are
// raised from those sums, and only then are the sums cut to the remainder. Cutting first would
// hide that 100 was reached. Example: 95 plus a gain of 10 is stored as 105, the level goes up by
// one, and 5 remains. A sum of exactly 100 also raises the level and leaves 0.
void AttributeLevelsRecord::AddAttributesLevel(const AttributeLevels& gain) {
    constexpr int32_t kFull = 100;
    constexpr Attribute kOrder[] = {Brain, Muscle, Charisma};
    for (Attribute attribute : kOrder) {
        SetPercentage(attribute, Percentage(attribute) + GainPercentage(gain, attribute));
    }
    for (Attribute attribute : kOrder) {
        if (Percentage(attribute) >= kFull) {
            SetLevel(attribute, Level(attribute) + 1);
        }
    }
    for (Attribute attribute : kOrder) {
        SetPercentage(attribute, Percentage(attribute) % kFull);
    }
}

// Rounds to the nearest whole point, halves away from zero, so 7.5 gives 8. Both the saved record
// and the bars take their gain from here, which keeps the animation in line with what was stored.
// The array follows the enum's order.
int32_t GainPercentage(const AttributeLevels& gain, AttributeLevelsRecord::Attribute attribute) {
    const float values[] = {gain.brainPercentage, gain.musclePercentage, gain.charismaPercentage};
    return static_cast<int32_t>(std::lround(values[attribute]));
}

AttributeLevels LevelGain(const LevelCompletionPayload& payload) {
    const AttributeLevels& given = payload.attributeLevels;
    // A single nonzero field is enough to use the payload's record as it is. A record with
    // brainLevel 1 and all percentages 0 is not empty, so it is returned and adds no percentage
    // points.
    const bool empty = given.brainLevel == 0 && given.muscleLevel == 0 && given.charismaLevel == 0 &&
                       given.brainPercentage == 0 && given.musclePercentage == 0 && given.charismaPercentage == 0;
    if (!empty) {
        return given;
    }
    return {.brainPercentage = kFallbackGain, .musclePercentage = kFallbackGain, .charismaPercentage = kFallbackGain};
}

// ---- Host ----

void LevelEndPopupUI::OnInitialize() {
    GetObject().SetActive(false);
}

void LevelEndPopupUI::OnBeforeOpen(const Parameters& parameters) {
    jv::Object& copy = _settings.variantTemplate.Instantiate(&GetObject());
    _copy = &copy;
    _currentPopupObject = copy.GetInChildren<LevelEndPopupVariantUI>(true);
    if (auto* rect = copy.Get<jv::RectTransform>()) {
        rect->Stretch();
    }
    copy.SetLocalPosition(jv::vec3(0.0f));
    if (LevelEndPopupVariantUI* variant = _currentPopupObject.Get()) {
        variant->Enable();
    }
    // The pointer form of any_cast gives null when the parameters hold another type. In that case
    // no day is stored and no mood is shown, but the popup still opens.
    if (const auto* payload = std::any_cast<LevelCompletionPayload>(&parameters)) {
        const std::optional<int> day = DayOf(LevelManager::Session().CurrentLevelIndex());
        GameDataClass* data = GameDataManager::GameData();
        // A negative level index has no day, so nothing is stored for it. The result is written
        // here, before OnAfterOpen initializes the variant.
        if (day && data) {
            data->SetDay(*day, payload->isSuccessful);
        }
        for (ILevelEndMood* mood : copy.GetAllInChildren<ILevelEndMood>(true)) {
            mood->ShowMood(payload->isSuccessful);
        }
    }
    OnLevelEndPopUpOpening.Raise();
}

void LevelEndPopupUI::OnAfterOpen(const Parameters& parameters) {
    if (LevelEndPopupVariantUI* variant = _currentPopupObject.Get()) {
        variant->Initialize(parameters);
    }
}

// The references are cleared along with the copy, so CurrentVariant() returns nothing between two
// openings. The next level is requested last, after the old content has been told to go.
void LevelEndPopupUI::OnAfterClose() {
    if (jv::Object* copy = _copy.Get()) {
        copy->Destroy();
    }
    _copy = nullptr;
    _currentPopupObject = nullptr;
    if (LevelManager* levels = GameManager::LevelManager()) {
        levels->LoadNextLevel();
    }
}

// ---- Variant base ----

void LevelEndPopupVariantUI::Enable() {
    if (_variant.mainObject) {
        _variant.mainObject->SetActive(true);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(true);
    }
}

void LevelEndPopupVariantUI::Disable() {
    if (_variant.mainObject) {
        _variant.mainObject->SetActive(false);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(false);
    }
}

void LevelEndPopupVariantUI::SubscribeRelay() {
    if (_variant.animator) {
        _variant.animator->AnimationEvent.Subscribe(this, &LevelEndPopupVariantUI::OnAnimEventOccured);
    }
}

void LevelEndPopupVariantUI::UnsubscribeRelay() {
    if (_variant.animator) {
        _variant.animator->AnimationEvent.Unsubscribe(this, &LevelEndPopupVariantUI::OnAnimEventOccured);
    }
}

void LevelEndPopupVariantUI::SetTrigger(const std::string& name) {
    if (_variant.animator) {
        _variant.animator->SetTrigger(name);
    }
}

void LevelEndPopupVariantUI::CloseCurrentPopup() {
    if (UIManager* ui = GameManager::UIManager()) {
        ui->CloseCurrentPopup();
    }
}

void LevelEndPopupVariantUI::ShowWinTransition() {
    if (UIManager* ui = GameManager::UIManager()) {
        ui->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    }
}

// Returns null when the parameters hold something else. Otherwise the pointer points into the
// caller's parameters and lives no longer than they do, so a variant that needs the payload later
// must copy it.
const LevelCompletionPayload* LevelEndPopupVariantUI::PayloadOf(const BaseUI::Parameters& any) {
    return std::any_cast<LevelCompletionPayload>(&any);
}

void LevelEndPopupVariantUI::Initialize(const BaseUI::Parameters&) {
    // The relay is connected before the trigger so that no event of the motion it starts can be
    // missed.
    SubscribeRelay();
    SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

// The default course needs no input: the end of the opening motion starts the closing one, and the
// end of that closes the popup. The relay is dropped first, so this variant hears no further
// events while the popup closes.
void LevelEndPopupVariantUI::OnAnimEventOccured(std::string name) {
    if (name == "OnEnableFinished") {
        SetTrigger("Close");
    } else if (name == "OnDisableFinished") {
        UnsubscribeRelay();
        CloseCurrentPopup();
    }
}

// ---- Plain variant ----

void LevelCompletePopupUIVariant::Initialize(const BaseUI::Parameters& parameters) {
    LevelEndPopupVariantUI::Initialize(parameters);
    const LevelCompletionPayload* payload = PayloadOf(parameters);
    if (payload && payload->isSuccessful) {
        ShowWinTransition();
    }
    if (_levelText) {
        // The number is appended to the text already in the label, so this must run once per copy;
        // a second call would add a second number. The index counts from 0, so index 4 is shown as
        // 5.
        _levelText->SetText(_levelText->text + fmt::format(" {}", LevelManager::Session().CurrentLevelIndex() + 1));
    }
}

// ---- Attribute bar ----

void LevelEndWithAnimationBar::Initialize(int32_t level, float percentage) {
    _fromPercentage = percentage;
    _fromLevel = _toLevel = level;
    ShowLevel(level);
    ShowValue(percentage);
    if (_settings.percentText) {
        _settings.percentText->SetText(fmt::format("{}%", static_cast<int32_t>(percentage)));
    }
}

void LevelEndWithAnimationBar::ShowLevel(int32_t level) {
    constexpr int32_t kStep = 10;
    if (_settings.leftText) {
        _settings.leftText->SetText(fmt::format("Level {}", level));
    }
    if (_settings.rightText) {
        // Integer division finds the next multiple of ten strictly above the level: 7 gives
        // "7/10", while 10 gives "10/20".
        _settings.rightText->SetText(fmt::format("{}/{}", level, level / kStep * kStep + kStep));
    }
}

void LevelEndWithAnimationBar::ShowValue(float percentage) {
    constexpr float kFull = 100.0f;
    if (_settings.image) {
        _settings.image->fillAmount = percentage / kFull;
    }
}

// Splits the fill into one or two legs. From 40 with a gain of 10, one leg runs to 50 in 1 second.
// From 95 with 10 the sum is 105, so a first leg runs 95 to 100 and a second 0 to 5, half a second
// each. From 90 with 10 the sum is exactly 100: the level goes up, but there is no second leg and
// the bar stays full.
void LevelEndWithAnimationBar::StartFill(float gain) {
    constexpr float kFull = 100.0f;
    _toPercentage = _fromPercentage + gain;
    _goOver = _toPercentage > kFull;
    const float firstTarget = std::min(_toPercentage, kFull);
    if (_toPercentage >= kFull) {
        _changeText = true;
        ++_toLevel;
    }
    // _hardTweenTime keeps the normal duration, so StopFill can divide from it again and again
    // without the speed-up compounding.
    _hardTweenTime = _tweenTime = _goOver ? kOverLegSeconds : kLegSeconds;
    // Stops an earlier fill, so that two tweens never drive the same bar at once.
    jv::Tweens::Cancel(_fillTween);
    RunLeg(_fromPercentage, firstTarget, false);
}

// Reads _tweenTime when the leg starts, so a speed-up during the first leg also shortens the
// second. The flag "last" marks only the second leg; after a first leg, OnFirstLegDone decides
// whether the fill is over. Either way FillCompleted is raised once per fill.
void LevelEndWithAnimationBar::RunLeg(float from, float to, bool last) {
    _fillTween =
        jv::Tweens::Value(*this, from, to, _tweenTime,
                          [this](float value) {
                              if (_settings.percentText) {
                                  _settings.percentText->SetText(fmt::format("{}%", static_cast<int32_t>(value)));
                              }
                              ShowValue(value);
                              VibrationManager::Vibrate(VibrationTypes::Selection);
                          })
            .SetUnscaled()
            .OnComplete([this, last] {
                if (last) {
                    FillCompleted.Raise();
                } else {
                    OnFirstLegDone();
                }
            })
            .Id();
}

void LevelEndWithAnimationBar::OnFirstLegDone() {
    constexpr int32_t kFull = 100;
    // The new level appears when the bar reaches 100, not when the fill starts.
    if (_changeText) {
        ShowLevel(_toLevel);
        VibrationManager::Vibrate(VibrationTypes::Success);
        if (_settings.animator) {
            _settings.animator->SetTrigger("ScaleUp");
        }
    }
    if (!_goOver) {
        FillCompleted.Raise();
        return;
    }
    _fromPercentage = 0.0f;
    // Keeps the remainder as the saved record does: 105 ends at 5. The second leg starts from an
    // empty bar.
    _toPercentage = static_cast<float>(static_cast<int32_t>(_toPercentage) % kFull);
    RunLeg(0.0f, _toPercentage, true);
}

// Shortens the running leg and the one that may follow. A 1 second leg becomes 0.1 seconds and a
// half-second leg 0.05; a second call gives the same values.
void LevelEndWithAnimationBar::StopFill() {
    _tweenTime = _hardTweenTime / kSpeedUp;
    if (jv::Tween(_fillTween).IsRunning()) {
        jv::Tweens::SetDuration(_fillTween, _tweenTime);
    }
}

// ---- Pass sign ----

void PassSign::StartOpened(bool success) {
    if (_animator) {
        _animator->SetTrigger(success ? "AlreadyChecked" : "AlreadyCrossed");
    }
}

void PassSign::Open(bool success, bool speedUp) {
    constexpr float kFastSign = 2.0f;
    // Without an animator no motion would ever report back, so completion is raised at once to
    // keep the closing sequence moving. The caller must already be subscribed to CrossFinished, as
    // this can happen inside the call.
    if (!_animator) {
        CrossFinished.Raise(this);
        return;
    }
    _animator->AnimationEvent.Subscribe(this, &PassSign::OnAnimEvent);
    _animator->SetSpeed(speedUp ? kFastSign : 1.0f);
    _animator->SetTrigger(success ? "Check" : "Cross");
}

void PassSign::OnAnimEvent(std::string name) {
    // The motion reports "CrossFinished" for a check as well as for a cross, since Open listens
    // for no other name. Other events leave the subscription in place.
    if (name != "CrossFinished") {
        return;
    }
    _animator->AnimationEvent.Unsubscribe(this, &PassSign::OnAnimEvent);
    CrossFinished.Raise(this);
}

// ---- Training Day ----

std::vector<LevelEndWithAnimationBar*> LevelEndWithAnimation::Bars() const {
    std::vector<LevelEndWithAnimationBar*> bars;
    for (LevelEndWithAnimationBar* bar : {_settings.brain, _settings.muscle, _settings.charisma}) {
        if (bar) {
            bars.push_back(bar);
        }
    }
    return bars;
}

// Prepares the screen and saves the gain. The bars take the old levels and percentages first, and
// only then is the gain added to the record, so the bars can animate from the old values while the
// new ones are already stored.
void LevelEndWithAnimation::Initialize(const BaseUI::Parameters& parameters) {
    if (const LevelCompletionPayload* payload = PayloadOf(parameters)) {
        // The payload is copied because later events use it after this call has returned.
        _parameters = *payload;
    }
    SubscribeRelay();
    const int32_t levelIndex = LevelManager::Session().CurrentLevelIndex();
    if (_settings.levelText) {
        _settings.levelText->SetText(fmt::format("Training Day {}", levelIndex + 1));
    }
    ShowPay();
    for (LevelEndWithAnimationBar* bar : Bars()) {
        bar->FillCompleted.Subscribe(this, &LevelEndWithAnimation::OnBarFillCompleted);
    }
    if (_settings.tapCatcher) {
        _settings.tapCatcher->Clicked.Subscribe(this, &LevelEndWithAnimation::OnScreenTapped);
    }
    if (_settings.continueButton) {
        _settings.continueButton->Clicked.Subscribe(this, &LevelEndWithAnimation::OnScreenTapped);
    }
    _newLevels = LevelGain(_parameters);

    AttributeLevelsRecord saved = AttributeLevelsRecord::Saved();
    const AttributeLevelsRecord::Attribute order[] = {AttributeLevelsRecord::Brain, AttributeLevelsRecord::Muscle,
                                                      AttributeLevelsRecord::Charisma};
    LevelEndWithAnimationBar* bars[] = {_settings.brain, _settings.muscle, _settings.charisma};
    for (int i = 0; i < 3; ++i) {
        if (bars[i]) {
            bars[i]->Initialize(saved.Level(order[i]), static_cast<float>(saved.Percentage(order[i])));
        }
    }

    // The position in this list is used as the day number, so the signs must be found in calendar
    // order.
    _days = GetObject().GetAllInChildren<PassSign>(true);
    GameDataClass* data = GameDataManager::GameData();
    // Only days before today are shown as settled; today's sign waits for the bars. On day 3,
    // signs 0, 1 and 2 are set. A negative level index becomes 0 and sets none.
    const int today = DayOf(levelIndex).value_or(0);
    for (int i = 0; i < today && i < static_cast<int>(_days.size()); ++i) {
        _days[static_cast<std::size_t>(i)]->StartOpened(data && data->GetDay(i));
    }
    if (_parameters.isSuccessful) {
        saved.AddAttributesLevel(_newLevels);
    }
}

void LevelEndWithAnimation::ShowPay() {
    // A win with a score of 0 hides the pay as well, so "+0" is never shown.
    const bool paid = _parameters.isSuccessful && _parameters.endGameScore > 0;
    if (_settings.payHolder) {
        _settings.payHolder->SetActive(paid);
    }
    if (_settings.pay && paid) {
        _settings.pay->SetText(fmt::format("+{}", _parameters.endGameScore));
    }
}

void LevelEndWithAnimation::OnAnimEventOccured(std::string name) {
    if (name == "OnEnableFinished") {
        if (!_parameters.isSuccessful) {
            // After a loss no bar moves. Setting the count to 3 makes the next call pass its
            // threshold at once and go straight to the day's sign.
            _filledBarCount = 3;
            OnBarFillCompleted();
            return;
        }
        const AttributeLevelsRecord::Attribute order[] = {AttributeLevelsRecord::Brain, AttributeLevelsRecord::Muscle,
                                                          AttributeLevelsRecord::Charisma};
        LevelEndWithAnimationBar* bars[] = {_settings.brain, _settings.muscle, _settings.charisma};
        for (int i = 0; i < 3; ++i) {
            if (bars[i]) {
                bars[i]->StartFill(static_cast<float>(GainPercentage(_newLevels, order[i])));
            } else {
                // A missing bar counts as finished, because the sequence waits for three
                // completions. Without this the sign would never open.
                OnBarFillCompleted();
            }
        }
    } else if (name == "OnDisableFinished") {
        UnsubscribeRelay();
        CloseCurrentPopup();
    }
}

// Acts as a gate for three completions: the first two calls only count, and the third goes on to
// the sign. The bars are then disconnected, as their work for this screen is done.
void LevelEndWithAnimation::OnBarFillCompleted() {
    ++_filledBarCount;
    if (_filledBarCount <= 2) {
        return;
    }
    for (LevelEndWithAnimationBar* bar : Bars()) {
        bar->FillCompleted.Unsubscribe(this, &LevelEndWithAnimation::OnBarFillCompleted);
    }
    const std::optional<int> today = DayOf(LevelManager::Session().CurrentLevelIndex());
    // The strip may hold fewer signs than the cycle has days, so the index is checked before it is
    // used.
    if (!today || *today >= static_cast<int>(_days.size())) {
        ContinueWithoutSign();  // no sign for this day: the button opens at once
        return;
    }
    PassSign* sign = _days[static_cast<std::size_t>(*today)];
    // Subscribed before Open, since a sign without an animator reports completion during that
    // call.
    sign->CrossFinished.Subscribe(this, &LevelEndWithAnimation::OnSignFinished);
    sign->Open(_parameters.isSuccessful, _speedUp);
}

void LevelEndWithAnimation::OnSignFinished(PassSign* sign) {
    sign->CrossFinished.Unsubscribe(this, &LevelEndWithAnimation::OnSignFinished);
    ContinueWithoutSign();
}

// The button's events are connected here once and stay connected until the screen closes. That is
// why OnFrame can restart the countdown with the trigger alone.
void LevelEndWithAnimation::ContinueWithoutSign() {
    if (_settings.buttonAnimator) {
        _settings.buttonAnimator->AnimationEvent.Subscribe(this, &LevelEndWithAnimation::OnButtonEvent);
        _settings.buttonAnimator->SetTrigger("Open");
    }
}

namespace {

// The prompt opens over this screen at the level's end; the player cannot see NEXT while it is up.
bool RateUsPromptOpen() {
    return UIManager::IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI);
}

}  // namespace

// The end of the opening motion is what lets a tap close the screen. The end of the countdown acts
// as a tap without a pointer, unless the rate-us prompt is open; then it is only remembered, and
// OnFrame takes over.
void LevelEndWithAnimation::OnButtonEvent(std::string name) {
    if (name == "OpenAnimFinished") {
        _buttonOpened = true;
    } else if (name == "ButtonCountdownFinished") {
        if (RateUsPromptOpen()) {
            _countdownHeld = true;
            return;
        }
        SdkBridge::Current().SendAnalyticEvent("UI_Button_WoNext", {}, true);
        OnTapped(false);
    }
}

void LevelEndWithAnimation::OnFrame() {
    // Waits until a held countdown exists and the prompt is gone. The flag is cleared before the
    // button is triggered again, so the restart happens once and not on every frame.
    if (!_countdownHeld || RateUsPromptOpen()) {
        return;
    }
    _countdownHeld = false;
    if (!_closing && _settings.buttonAnimator) {
        _settings.buttonAnimator->SetTrigger("Open");
    }
}

// The meaning depends on the stage. Before the button has opened, a tap only hurries the
// animation; after that, the first tap closes the screen; once closing has begun, taps do nothing.
void LevelEndWithAnimation::OnTapped(bool fromPointer) {
    if (_closing) {
        return;
    }
    if (!_buttonOpened) {
        // Remembered as well as applied to the bars, because the sign opens later and reads the
        // flag then.
        _speedUp = true;
        for (LevelEndWithAnimationBar* bar : Bars()) {
            bar->StopFill();
        }
        return;
    }
    // Set before the closing steps, so a second tap or a late countdown cannot run them again.
    _closing = true;
    if (!fromPointer) {
        SdkBridge::Current().SendAnalyticEvent("UI_Button_Next", {}, true);
    }
    if (_settings.tapCatcher) {
        _settings.tapCatcher->Clicked.Unsubscribe(this, &LevelEndWithAnimation::OnScreenTapped);
    }
    if (_settings.continueButton) {
        _settings.continueButton->Clicked.Unsubscribe(this, &LevelEndWithAnimation::OnScreenTapped);
    }
    // This only starts the closing motion. The relay stays subscribed, because its
    // "OnDisableFinished" event is what closes the popup.
    SetTrigger("Close");
    if (_settings.buttonAnimator) {
        _settings.buttonAnimator->SetTrigger("Close");
        _settings.buttonAnimator->AnimationEvent.Unsubscribe(this, &LevelEndWithAnimation::OnButtonEvent);
    }
    if (_parameters.isSuccessful) {
        ShowWinTransition();
    }
}

// ---- x3 offer ----

void x3CollectPopupUIVariant::Initialize(const BaseUI::Parameters& parameters) {
    SubscribeRelay();
    if (_x3Button) {
        _x3Button->Clicked.Subscribe(this, &x3CollectPopupUIVariant::OnX3Clicked);
    }
    if (_noThanksButton) {
        _noThanksButton->Clicked.Subscribe(this, &x3CollectPopupUIVariant::OnNoThanksClicked);
    }
    if (const LevelCompletionPayload* payload = PayloadOf(parameters)) {
        _score = payload->endGameScore;
    }
    if (_rewardText) {
        _rewardText->SetText(fmt::format("+{}", _score));
    }
    // The offer hears the advertisement's result while it is open.
    _rewardedListener = SdkBridge::Current().AddListener(kRewardedResultEvent, *this, [this](const std::any& data) {
        // Event data of any other type is ignored.
        if (const auto* result = std::any_cast<RewardedResult>(&data)) {
            OnRewardedAdWatched(result->placement, result->rewarded);
        }
    });
    SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

// One flag guards both buttons. It stays off while an advertisement runs, so the player can
// neither ask for a second one nor decline meanwhile. If no video is ready, it is switched on
// again and the offer remains open.
void x3CollectPopupUIVariant::OnX3Clicked() {
    if (!_clickEnabled) {
        return;
    }
    _clickEnabled = false;
    if (SdkBridge::Current().IsRewardedAdReady()) {
        SdkBridge::Current().ShowRewardedAd(kPlacement);
        return;
    }
    ShowToast("No video available!");
    _clickEnabled = true;
}

void x3CollectPopupUIVariant::OnNoThanksClicked() {
    if (_clickEnabled) {
        _clickEnabled = false;
        SetTrigger("Close");
    }
}

// Results for other placements are ignored and leave the listener in place. For this offer,
// listening stops before the payment, so a repeated result cannot pay twice through the listener.
// A score of 40 pays 120 when rewarded; otherwise nothing is paid, and the offer closes in both
// cases.
void x3CollectPopupUIVariant::OnRewardedAdWatched(const std::string& placement, bool rewarded) {
    if (placement != kPlacement) {
        return;
    }
    StopListening();
    if (rewarded) {
        // The mini-game is gone by now, so the tripled score is paid as saved money.
        GameDataManager::OnBonusGameScored(kMultiplier * _score);
    }
    SetTrigger("Close");
}

// "OnEnableFinished" is left unhandled, unlike in the base class, so the offer stays open until
// the player declines or a result arrives.
void x3CollectPopupUIVariant::OnAnimEventOccured(std::string name) {
    if (name == "OnDisableFinished") {
        UnsubscribeRelay();
        StopListening();
        CloseCurrentPopup();
    }
}

// May be called repeatedly: the id is cleared after removal, so later calls do nothing. The result
// handler, the closing event and OnDestroy all rely on this.
void x3CollectPopupUIVariant::StopListening() {
    if (_rewardedListener) {
        SdkBridge::Current().RemoveListener(kRewardedResultEvent, *_rewardedListener);
        _rewardedListener.reset();
    }
}

// The listener holds a pointer to this component, so it is removed here too, in case the component
// is destroyed before the popup has closed normally.
void x3CollectPopupUIVariant::OnDestroy() {
    StopListening();
}

}  // namespace screens
