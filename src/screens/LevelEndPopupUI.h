#pragma once
// The level-end popup and its three variants.
//
// LevelEndPopupUI is a host: at each opening (with the level-completion payload as parameters) it makes a
// fresh copy of its variant template, shows it over the whole popup, records the day's result in the
// 30-day calendar, and raises OnLevelEndPopUpOpening; then it hands the payload to the variant. The variant
// plays itself out and asks the registry to close the popup when its closing motion reports
// "OnDisableFinished"; the host then destroys the copy and loads the next level.
//
// Variants:
// - LevelCompletePopupUIVariant: "LEVEL n" shown, then closed with no input.
// - LevelEndWithAnimation ("Training Day"): three attribute bars that fill by the level's gain (saved at
//   once, before any bar moves, and only on a win), the day's pass sign, and a continue button that opens
//   and counts down. A tap speeds the bars up ten-fold and the sign two-fold.
// - x3CollectPopupUIVariant: an offer to collect three times the level's score for a rewarded
//   advertisement ("x3CollectPopup"). A watched advertisement pays the tripled score as saved money at
//   once and closes the offer; an unwatched one closes it.
//
// The saved attribute record lives under six preference keys; AttributeLevelsRecord reads and writes them.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "art/widgets/Motion.h"
#include "core/BaseUI.h"
#include "core/GameData.h"
#include "core/LevelCompletionPayload.h"
#include "core/SdkBridge.h"
#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Tween.h"

namespace jv {
class Button;
class Image;
class PreferenceStore;
class Text;
}  // namespace jv

namespace screens {

// The saved brain, muscle and charisma levels and percentages. Each value is read from its key on first
// use and written at once by its setter. Without a store (no game data yet) it holds the values in memory.
class AttributeLevelsRecord {
public:
    static constexpr const char* kBrainLevel = "__BRAINLEVEL__";
    static constexpr const char* kMuscleLevel = "__MUSCLELEVELKEY__";
    static constexpr const char* kCharismaLevel = "__CHARISMALEVELKEY__";
    static constexpr const char* kBrainPercentage = "__BRAINPERCENTAGE__";
    static constexpr const char* kMusclePercentage = "__MUSCLEPERCENTAGEKEY__";
    static constexpr const char* kCharismaPercentage = "__CHARISMAPERCENTAGEKEY__";

    enum Attribute { Brain = 0, Muscle = 1, Charisma = 2 };

    explicit AttributeLevelsRecord(jv::PreferenceStore* store) : _store(store) {}
    // The record of the game's saved data.
    static AttributeLevelsRecord Saved();

    int32_t Level(Attribute attribute) const;
    int32_t Percentage(Attribute attribute) const;
    void SetLevel(Attribute attribute, int32_t value);
    void SetPercentage(Attribute attribute, int32_t value);

    // Adds the gain's percentages; a sum of 100 or more raises that level by one and keeps the rest.
    void AddAttributesLevel(const MiniGameSystem::AttributeLevels& gain);

private:
    int32_t Read(const char* key, std::optional<int32_t>& cache) const;
    void Write(const char* key, std::optional<int32_t>& cache, int32_t value);

    jv::PreferenceStore* _store;
    mutable std::optional<int32_t> _levels[3];
    mutable std::optional<int32_t> _percentages[3];
};

// The percentage points a gain record gives each attribute.
int32_t GainPercentage(const MiniGameSystem::AttributeLevels& gain, AttributeLevelsRecord::Attribute attribute);
// The level's gain: the payload's record when it holds any value, else 10 points to each attribute.
MiniGameSystem::AttributeLevels LevelGain(const MiniGameSystem::LevelCompletionPayload& payload);

class LevelEndPopupVariantUI;

// The content of a variant that looks different after a loss (no confetti, dimmed stars) implements this;
// the host tells every such component in a fresh copy how the level ended, before the copy is shown.
class ILevelEndMood {
public:
    virtual ~ILevelEndMood() = default;
    virtual void ShowMood(bool success) = 0;
};

// The player's saved money, primary and secondary, shown on the level end while the game panel's counters
// are hidden under it. It follows the saved values, so the level's pay shows once it is committed.
class LevelEndMoneyCounters : public jv::Component {
public:
    LevelEndMoneyCounters(jv::Text* primary, jv::Text* secondary) : _primary(primary), _secondary(secondary) {}

protected:
    void OnEnable() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }

private:
    void Refresh();

    jv::Text* _primary;
    jv::Text* _secondary;
};

struct LevelEndPopupSettings {
    jv::Template variantTemplate;  // the variant shown: one line of content chooses it
};

class LevelEndPopupUI : public MiniGameSystem::PopupUI {
public:
    static inline jv::Event<> OnLevelEndPopUpOpening;

    explicit LevelEndPopupUI(LevelEndPopupSettings settings)
        : PopupUI(MiniGameSystem::PopupTypes::LevelCompletePopup), _settings(std::move(settings)) {}

    LevelEndPopupVariantUI* CurrentVariant() const { return _currentPopupObject.Get(); }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Parameters& parameters) override;
    void OnAfterOpen(const Parameters& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override;

private:
    LevelEndPopupSettings _settings;
    jv::Ref<jv::Object> _copy;
    jv::Ref<LevelEndPopupVariantUI> _currentPopupObject;
};

// What every variant has: its motions (with their event relay) and its content object.
struct VariantSettings {
    art::MotionPlayer* animator = nullptr;
    jv::Object* mainObject = nullptr;
};

class LevelEndPopupVariantUI : public jv::Component, public MiniGameSystem::ISaltScripts {
public:
    explicit LevelEndPopupVariantUI(VariantSettings settings) : _variant(settings) {}

    virtual void Initialize(const MiniGameSystem::BaseUI::Parameters& parameters);
    virtual void OnAnimEventOccured(std::string name);

    jv::Object* ParentGameObject() override { return GetObject().Parent(); }
    jv::Object* MainGameObject() override { return _variant.mainObject; }
    void Enable() override;
    void Disable() override;

protected:
    void SubscribeRelay();
    void UnsubscribeRelay();
    void SetTrigger(const std::string& name);
    static void CloseCurrentPopup();
    static void ShowWinTransition();
    static const MiniGameSystem::LevelCompletionPayload* PayloadOf(const MiniGameSystem::BaseUI::Parameters& any);

    VariantSettings _variant;
};

class LevelCompletePopupUIVariant : public LevelEndPopupVariantUI {
public:
    LevelCompletePopupUIVariant(VariantSettings settings, jv::Text* levelText)
        : LevelEndPopupVariantUI(settings), _levelText(levelText) {}
    void Initialize(const MiniGameSystem::BaseUI::Parameters& parameters) override;

private:
    jv::Text* _levelText;
};

// One attribute bar of the Training Day screen.
struct AttributeBarSettings {
    art::MotionPlayer* animator = nullptr;  // "ScaleUp"
    jv::Text* leftText = nullptr;           // "Level n"
    jv::Text* rightText = nullptr;          // "n/next ten"
    jv::Text* percentText = nullptr;
    jv::Image* image = nullptr;  // fill 0..1
};

class LevelEndWithAnimationBar : public jv::Component {
public:
    static constexpr float kLegSeconds = 1.0f;
    static constexpr float kOverLegSeconds = 0.5f;
    static constexpr float kSpeedUp = 10.0f;

    explicit LevelEndWithAnimationBar(AttributeBarSettings settings) : _settings(settings) {}

    jv::Event<> FillCompleted;

    void Initialize(int32_t level, float percentage);
    void StartFill(float gain);
    void StopFill();
    float LegTime() const { return _tweenTime; }
    int32_t ShownLevel() const { return _toLevel; }

private:
    void ShowLevel(int32_t level);
    void ShowValue(float percentage);
    void RunLeg(float from, float to, bool last);
    void OnFirstLegDone();

    AttributeBarSettings _settings;
    jv::TweenId _fillTween = 0;
    float _fromPercentage = 0.0f;
    float _toPercentage = 0.0f;
    int32_t _fromLevel = 0;
    int32_t _toLevel = 0;
    bool _goOver = false;
    bool _changeText = false;
    float _hardTweenTime = kLegSeconds;
    float _tweenTime = kLegSeconds;
};

// One day of the 30-day strip.
class PassSign : public jv::Component {
public:
    explicit PassSign(art::MotionPlayer* animator) : _animator(animator) {}

    jv::Event<PassSign*> CrossFinished;

    void StartOpened(bool success);
    void Open(bool success, bool speedUp);

private:
    void OnAnimEvent(std::string name);
    art::MotionPlayer* _animator;
};

struct TrainingDaySettings {
    jv::Text* levelText = nullptr;
    LevelEndWithAnimationBar* brain = nullptr;
    LevelEndWithAnimationBar* muscle = nullptr;
    LevelEndWithAnimationBar* charisma = nullptr;
    jv::Button* tapCatcher = nullptr;      // covers the screen
    jv::Button* continueButton = nullptr;  // taps on it count as taps on the screen
    art::MotionPlayer* buttonAnimator =
        nullptr;                      // "Open", "Close"; events "OpenAnimFinished", "ButtonCountdownFinished"
    jv::Text* pay = nullptr;          // "+N": the level's end-game score, shown for a win
    jv::Object* payHolder = nullptr;  // switched off after a loss
};

class LevelEndWithAnimation : public LevelEndPopupVariantUI {
public:
    LevelEndWithAnimation(VariantSettings variant, TrainingDaySettings settings)
        : LevelEndPopupVariantUI(variant), _settings(settings) {}

    void Initialize(const MiniGameSystem::BaseUI::Parameters& parameters) override;
    void OnAnimEventOccured(std::string name) override;
    // A tap on the screen (fromPointer) or the button's countdown running out.
    void OnTapped(bool fromPointer);

    bool ButtonOpened() const { return _buttonOpened; }
    bool SpedUp() const { return _speedUp; }

private:
    std::vector<LevelEndWithAnimationBar*> Bars() const;
    void OnBarFillCompleted();
    void OnSignFinished(PassSign* sign);
    void OnButtonEvent(std::string name);
    void OnScreenTapped() { OnTapped(true); }
    void ContinueWithoutSign();
    void ShowPay();
    void OnFrame() override;

    TrainingDaySettings _settings;
    std::vector<PassSign*> _days;
    MiniGameSystem::AttributeLevels _newLevels;
    MiniGameSystem::LevelCompletionPayload _parameters;
    int _filledBarCount = 0;
    bool _speedUp = false;
    bool _buttonOpened = false;
    bool _closing = false;
    bool _countdownHeld = false;  // ran out under the rate-us prompt: starts over once it is answered
};

class x3CollectPopupUIVariant : public LevelEndPopupVariantUI {
public:
    static constexpr const char* kPlacement = "x3CollectPopup";
    static constexpr int32_t kMultiplier = 3;

    x3CollectPopupUIVariant(VariantSettings variant, jv::Button* x3Button, jv::Button* noThanksButton,
                            jv::Text* rewardText)
        : LevelEndPopupVariantUI(variant),
          _x3Button(x3Button),
          _noThanksButton(noThanksButton),
          _rewardText(rewardText) {}

    void Initialize(const MiniGameSystem::BaseUI::Parameters& parameters) override;
    void OnAnimEventOccured(std::string name) override;
    void OnRewardedAdWatched(const std::string& placement, bool rewarded);

protected:
    void OnDestroy() override;

private:
    void OnX3Clicked();
    void OnNoThanksClicked();
    void StopListening();

    jv::Button* _x3Button;
    jv::Button* _noThanksButton;
    jv::Text* _rewardText;
    bool _clickEnabled = true;
    int32_t _score = 0;
    std::optional<MiniGameSystem::BusListenerId> _rewardedListener;
};

}  // namespace screens
