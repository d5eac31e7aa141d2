#pragma once
// The spinner: a three-dimensional micro game shown in place of the mini-game's scene, with two wheels of
// six slices. The free wheel is spun once for free and pays the primary money of the slice it stops on.
// Then the mega wheel is offered for a rewarded advertisement (or declined): when the mini-game has a
// locked rewarded item, one of them is pinned on the mega wheel's main slice (element 0) and the spin
// always ends there, winning the item; otherwise it pays money like the free wheel.
//
// A spin picks sector r in 0..5 and 2..4 full turns, and turns the wheel in 3 s (exponential ease-out) to
// -30 - (j + 360 t + 60 r) degrees about its z axis, j within +-22.5; the slice (6 - r) mod 6 lies under the
// pointer at rest. Every 10 degrees turned give a medium haptic. The won slice comes forward (0.5 s), pays,
// waits 0.5 s, goes back (0.5 s) and 0.5 s later the spin is over. Everything here runs on unscaled time.
//
// The three 3D button props only animate; the player presses the interface buttons. The spinner closes
// itself when its last wheel has shrunk; the common button flow never closes it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/widgets/Motion.h"
#include "core/BaseUI.h"
#include "engine/base/Event.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "metagame/MicroGameWithButtons.h"

namespace jv {
class Text;
}

namespace Metagame {

using Action = std::function<void()>;

// Switches its own object off 3.5 s (unscaled) after each time it is switched on.
class Particles : public jv::Component {
public:
    static constexpr float kLifeSeconds = 3.5f;

protected:
    void OnEnable() override;

private:
    jv::TweenId _delayTween = 0;
};

struct SliceSettings {
    int32_t money = 0;                       // primary money this slice pays; -1 means the pinned item
    bool playSelectedAnimNotTween = false;   // only the main slice honours it
    jv::Object* obj = nullptr;               // the slice's normal content (coins)
    jv::Text* objImage = nullptr;            // shows a pinned item's picture; its parent is switched on
    jv::Text* text = nullptr;                // the amount
    jv::vec3 presentAt{0.0f, 2.0f, -10.0f};  // world point where a won slice is shown
};

class Slice : public jv::Component {
public:
    static constexpr float kPresentSeconds = 0.5f;
    static constexpr float kPresentScale = 1.4f;

    explicit Slice(SliceSettings settings) : _settings(std::move(settings)) {}

    jv::Event<int32_t> SliceGot;

    virtual void OnSelected(Action onFinished);
    int32_t Money() const { return _settings.money; }
    void SetMoney(int32_t money) { _settings.money = money; }
    void ShowAmount();
    // Hides the amount and the normal content and shows `sprite` (a picture's key) in their place.
    void PinSprite(const std::string& sprite);
    // Hides them and shows copies of `source`'s meshes in their place.
    void PinObject(const jv::Object& source);

protected:
    void OnCreate() override { ShowAmount(); }
    void Got();
    void MyReset();
    jv::TweenId TurnTo(jv::quat target);

    SliceSettings _settings;
    Action _onFinishedAction;

private:
    jv::vec3 _beforePos{0.0f};
    jv::quat _beforeRot{1.0f, 0.0f, 0.0f, 0.0f};
    jv::TweenId _moveTween = 0, _scaleTween = 0, _rotateTween = 0, _delayTween = 0;
};

class MainSlice : public Slice {
public:
    MainSlice(SliceSettings settings, art::MotionPlayer* animator) : Slice(std::move(settings)), _animator(animator) {}

    void OnSelected(Action onFinished) override;

private:
    void OnAnimationEvent(std::string name);

    art::MotionPlayer* _animator;
    std::optional<jv::SubscriptionId> _relay;
};

struct WheelSettings {
    jv::Object* wheelObject = nullptr;  // turns about its z axis
    std::vector<Slice*> slices;         // six
    jv::Object* particles = nullptr;    // switched on when a spin stops
};

class Wheel : public jv::Component {
public:
    static constexpr float kSpinSeconds = 3.0f;
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kTickDegrees = 10.0f;

    explicit Wheel(WheelSettings settings) : _settings(std::move(settings)) {}

    jv::Event<bool> OnTurnComplete;  // true when this is the rewarded wheel

    virtual void RotateWheel();
    void Initialize(Action action);
    void Deactivate(Action action);
    void StartDeactivated();
    void CallRotateComplete();

    const WheelSettings& Settings() const { return _settings; }
    bool RotateStarted() const { return _rotateStarted; }
    // The slice presented for sector number r.
    static int SliceIndexForSector(int sector) { return (6 - sector) % 6; }
    // The absolute angle a spin turns to.
    static float TargetAngle(int sector, int turns, float jitter) {
        return -30.0f - (jitter + 360.0f * static_cast<float>(turns) + 60.0f * static_cast<float>(sector));
    }
    // Medium haptics owed for turning from `lastRotZ` to `angle` (degrees in [0, 360)); updates lastRotZ.
    static int TicksFor(float& lastRotZ, float angle);

protected:
    virtual bool IsRewarded() const { return false; }
    // Spins to sector `sector` (-1: a random one).
    void Spin(int sector);

    WheelSettings _settings;

private:
    bool _rotateStarted = false;
    Slice* _selectedSlice = nullptr;
    jv::TweenId _rotateTween = 0, _scaleTween = 0;
    float _lastRotZ = 330.0f;
};

class SoftWheel : public Wheel {
public:
    using Wheel::Wheel;
    void RotateWheel() override { Spin(-1); }
};

class RewardedWheel : public Wheel {
public:
    RewardedWheel(WheelSettings settings, art::MotionPlayer* animator, MainSlice* mainSlice)
        : Wheel(std::move(settings)), _animator(animator), _mainSlice(mainSlice) {}

    void RotateWheel() override;
    void SetRewObject(const jv::Object& source);
    void SetRewObject(const std::string& sprite);
    bool NotPickedYet() const { return _notPickedYet; }

protected:
    bool IsRewarded() const override { return true; }

private:
    void Pinned();

    art::MotionPlayer* _animator;
    MainSlice* _mainSlice;
    bool _notPickedYet = false;
};

// A 3D button prop that only animates ("Open", "Close", "Spin", "StartDeactivated"; event "Closed").
class Wheel3DButton : public jv::Component {
public:
    explicit Wheel3DButton(art::MotionPlayer* animator) : _animator(animator) {}

    void Initialize();
    void StartDeactivated();
    void Deactivate();
    void ButtonClicked();
    bool Enabled() const { return _enabled; }

private:
    void OnAnimationEvent(std::string name);

    art::MotionPlayer* _animator;
    bool _enabled = false;
    bool _subscribed = false;
};

struct WheelOfFortuneLevelSettings {
    SoftWheel* softWheel = nullptr;
    RewardedWheel* rewardedWheel = nullptr;
    Wheel3DButton* turnButton = nullptr;
    Wheel3DButton* noThanksButton = nullptr;
    Wheel3DButton* rewardedButton = nullptr;
};

class WheelOfFortuneLevelManager : public jv::Component {
public:
    explicit WheelOfFortuneLevelManager(WheelOfFortuneLevelSettings settings) : _settings(settings) {}

    const WheelOfFortuneLevelSettings& Settings() const { return _settings; }
    void Initialize();
    void DoOnTurnComplete(bool rewarded);
    void DoOnWheelDeactivated(bool rewarded);
    void DoOnNoThanksClicked();
    void FreeSpinButton() { _settings.turnButton->ButtonClicked(); }
    void DoOnRewardedAdWatched() { _settings.rewardedButton->ButtonClicked(); }

private:
    WheelOfFortuneLevelSettings _settings;
};

struct WheelOfFortuneSettings {
    MicroGameButtonSettings buttons;
    jv::Object* mainObject = nullptr;
    WheelOfFortuneLevelManager* currentLevel = nullptr;
    jv::Button* freeSpinButton = nullptr;
};

class WheelOfFortuneManager : public MicroGameWithContent {
public:
    explicit WheelOfFortuneManager(WheelOfFortuneSettings settings);

    void FreeSpinButton();
    void OnSliceGot(int32_t prize);
    void OnTurnComplete(bool rewardedWatched);

    Wheel* CurrentWheel() const { return _currentWheel; }
    bool CurrentIsRewarded() const { return _currentIsRewarded; }
    std::optional<int32_t> ItemToChange() const { return _itemToChange; }
    const WheelOfFortuneSettings& Settings() const { return _settings; }

protected:
    void BeforeActivated() override;
    void AfterActivated() override;
    void BeforeDeactivated() override;
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override {}
    void HandleNoThanksButtonEvent() override;
    void DoOnRewardedAdWatched() override;
    void DoOnBoughtWithMoney() override {}
    void DoOnNoThanksClicked() override;
    // The spinner closes itself when its last wheel has shrunk.
    void _HandleMicroGameClosing(bool) override {}

private:
    void SubscribeWheels(bool on);
    void PinLockedItem();
    void ShowOfferButtons(bool shown);

    WheelOfFortuneSettings _settings;
    Wheel* _currentWheel = nullptr;
    bool _currentIsRewarded = false;
    std::optional<int32_t> _itemToChange;
};

}  // namespace Metagame
