/*
 * Takes one cup through touch, moves, filling and hand-over by running tweens on its object and
 * raising events. MoveToMachine sets _rightCup, which makes a later release send the cup back to
 * the position stored in OnStart. OnFilling ends touch, then a value tween drives FillStep until
 * FillEnded. Flavour must be set before OnFilling, since Juice chooses by it.
 */
#include "minigames/EnergyDrink/CupBehaviour.h"

#include "art/Stream.h"
#include "core/VibrationManager.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/EnergyDrink/DragTranslate.h"
#include "minigames/EnergyDrink/FillShape.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {
namespace {

using MiniGameSystem::VibrationManager;

constexpr float kSelectIntensity = 0.5f;
constexpr float kSelectSharpness = 0.5f;
constexpr float kReleaseSharpness = 0.15f;
constexpr float kFillHapticIntensity = 0.17f;
constexpr float kFillHapticDuration = 0.95f;
constexpr float kSplashRate = 60.0f;  // drops a second while a cup fills

}  // namespace

void CupBehaviour::OnStart() {
    _collider = GetObject().Get<jv::Collider>();
    if (_settings.selectable) {
        _selectedId = _settings.selectable->Selected.Subscribe(*this, [this](const auto& e) { Selected(e); });
        _deselectedId = _settings.selectable->Deselected.Subscribe(*this, [this](const auto& e) { Deselected(e); });
    }
    _initialPosition = GetObject().Position();
    _targetPosition = kMachinePosition;
    // Drag stays off until MoveToMachine's move completes, so a finger can't pull the cup off the
    // shelf.
    SetDragEnabled(false);
}

void CupBehaviour::Selected(const jv::PointerEvent&) {
    VibrationManager::TransientVibration(kSelectIntensity, kSelectSharpness);
    OnCupSelected.Raise(this);
}

void CupBehaviour::Deselected(const jv::PointerEvent&) {
    VibrationManager::TransientVibration(kSelectIntensity, kReleaseSharpness);
    if (_rightCup) {
        MoveToTarget(_initialPosition, nullptr);
    }
    OnCupDeselected.Raise(this);
}

void CupBehaviour::MoveToTarget(jv::vec3 position, std::function<void()> callback) {
    // Ends any tween still running on the cup, so a release halfway to the machine doesn't leave
    // two moves pulling it apart.
    jv::Tweens::CancelAll(GetObject());
    jv::Tweens::Move(GetObject(), position, kMoveSeconds).OnComplete([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
}

void CupBehaviour::MoveToMachine() {
    _rightCup = true;
    MoveToTarget(_targetPosition, [this] { SetDragEnabled(true); });
}

void CupBehaviour::SetDragEnabled(bool enabled) {
    if (_settings.dragTranslate) {
        _settings.dragTranslate->SetDragEnabled(enabled);
    }
}

void CupBehaviour::RemoveTouch() {
    if (!_settings.selectable) {
        return;
    }
    // Unsubscribe before SetEnabled(false): the deselection it causes would otherwise reach
    // Deselected, which sends an accepted cup back to the shelf mid-fill.
    _settings.selectable->Selected.Unsubscribe(_selectedId);
    _settings.selectable->Deselected.Unsubscribe(_deselectedId);
    _settings.selectable->SetEnabled(false);  // which deselects a held cup
}

void CupBehaviour::OnFilling(std::function<void()> completion) {
    OnCupStartFilling.Raise();
    // Set before the pour starts, so a tap that checks Filled() on the next frame won't start a
    // second fill.
    _filled = true;
    RemoveTouch();
    SetDragEnabled(false);
    const JuiceProperties& juice = Juice();
    if (juice.Material) {
        juice.Material->SetActive(true);
    }
    if (juice.Splash) {
        juice.Splash->SetRateOverTime(kSplashRate);
    }
    jv::Tweens::Value(GetObject(), 0.0f, 1.0f, kFillSeconds, [this](float value) {
        FillStep(value);
    }).OnComplete([this, completion = std::move(completion)] { FillEnded(completion); });
    VibrationManager::ContinuousHaptic(kFillHapticIntensity, 1.0f, kFillHapticDuration, this, true);
}

void CupBehaviour::FillStep(float value) {
    if (_settings.meshRenderer) {
        // The weight falls as the tween rises: 0.25 gives 100 - 25 = 75, and 1 gives 0.
        _settings.meshRenderer->SetBlendShapeWeight(0, kFullWeight - kFullWeight * value);
    }
}

void CupBehaviour::FillEnded(const std::function<void()>& completion) {
    if (const JuiceProperties& juice = Juice(); juice.Splash) {
        juice.Splash->SetRateOverTime(0.0f);
    }
    // Listeners run before the completion, so a tap's lever is still open when they hear of the
    // filled cup.
    OnCupFilled.Raise(Size, Flavour);
    if (completion) {
        completion();
    }
    VibrationManager::TransientVibration(1.0f, 1.0f);
}

void CupBehaviour::GiveToCustomer() {
    jv::Object& self = GetObject();
    // The first leg keeps the machine's height of -2.281 and shifts the cup along x; the second
    // lowers it to -3.03. The event follows both, after 2 x 0.4 = 0.8 seconds.
    jv::Tweens::Sequence(self)
        .Append(jv::Tweens::Move(self, kHandOverAbove, kHandOverStepSeconds))
        .Append(jv::Tweens::Move(self, kHandOverCustomer, kHandOverStepSeconds))
        .AppendCallback([this] { OnOrderCompleted.Raise(); });
}

const JuiceProperties& CupBehaviour::Juice() const {
    return Flavour == DrinkFlavour::Orange ? _settings.orangeJuice : _settings.kiwiJuice;
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
