/*
 * Turns the cups' events into the progress of the shift: Initialize subscribes to every cup, and
 * the handlers then drive the machine, the camera, the front customer, the score and the bar.
 * OnCupFilled works out the verdict and leaves it in _orderSuccess for OnOrderCompleted, so the
 * filled event has to come first. OnOrderCompleted starts the walk-off, and the end of that tween
 * calls Iterate, which brings up the next customer. The customer list loses its front while
 * _positions loses its back, so the two stay equally long.
 */
#include "minigames/EnergyDrink/EnergyDrinkGameplayManager.h"

#include "art/GuestRig.h"
#include "components/ProgressBarManager.h"
#include "engine/input/FingerSelectable.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/EnergyDrink/CupBehaviour.h"
#include "minigames/EnergyDrink/CupGroup.h"
#include "minigames/EnergyDrink/CustomerBehaviour.h"
#include "minigames/EnergyDrink/DrinkMachine.h"
#include "minigames/EnergyDrink/EnergyDrinkCameraController.h"
#include "minigames/EnergyDrink/EnergyDrinkMinigameManager.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {
namespace {

using UseReadyComponents::ProgressBar::ProgressBarManager;

// Seconds from the completed order. A happy customer turns at 0.25 and walks from 0.5 to 1.5; an
// angry one turns at 0.75 and walks from 1 to 2, which leaves longer for the reaction.
constexpr float kHappyLeaveDelay = 0.5f;
constexpr float kAngryLeaveDelay = 1.0f;
constexpr float kHappyTurnDelay = 0.25f;
constexpr float kAngryTurnDelay = 0.75f;

EnergyDrinkMinigameManager* Game() {
    return EnergyDrinkMinigameManager::Instance.Get();
}

}  // namespace

void EnergyDrinkGameplayManager::Initialize() {
    _positions.clear();
    for (CustomerBehaviour* customer : _settings.customerList) {
        _positions.push_back(customer->GetObject().Position());
    }
    DrinkMachine* machine = _settings.drinkMachine;
    for (CupBehaviour* cup : _settings.cupLists) {
        // The machine is handed any touched cup, whatever its size; the size is compared only in
        // OnCupSelected.
        cup->OnCupSelected.Subscribe(*this, [machine](CupBehaviour* selected) { machine->SetCurrentCup(selected); });
        cup->OnCupSelected.Subscribe(this, &EnergyDrinkGameplayManager::OnCupSelected);
        cup->OnCupFilled.Subscribe(this, &EnergyDrinkGameplayManager::OnCupFilled);
        cup->OnOrderCompleted.Subscribe(this, &EnergyDrinkGameplayManager::OnOrderCompleted);
        cup->OnCupStartFilling.Subscribe(this, &EnergyDrinkGameplayManager::OnCupStartFilling);
    }
    _currentCustomer = _settings.customerList.empty() ? nullptr : _settings.customerList.front();
    if (_currentCustomer) {
        ActivateDropAreaCircle(_currentCustomer->Order.Flavour);
    }
    machine->Enabled = true;
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        // Read before Iterate shortens the list, so the total stays at the starting count.
        bar->NextStage(static_cast<float>(_settings.customerList.size()));
    }
}

void EnergyDrinkGameplayManager::ActivateDropAreaCircle(DrinkFlavour flavour) {
    jv::Object* orange = _settings.dropAreaCircles[static_cast<std::size_t>(DrinkFlavour::Orange)];
    jv::Object* kiwi = _settings.dropAreaCircles[static_cast<std::size_t>(DrinkFlavour::Kiwi)];
    // Both circles are needed: with one missing, neither is switched.
    if (!orange || !kiwi) {
        return;
    }
    switch (flavour) {
        case DrinkFlavour::Orange:
            orange->SetActive(true);
            kiwi->SetActive(false);
            break;
        case DrinkFlavour::Kiwi:
            orange->SetActive(false);
            kiwi->SetActive(true);
            break;
    }
}

void EnergyDrinkGameplayManager::OnCupSelected(CupBehaviour* cup) {
    if (!_currentCustomer) {
        return;
    }
    // Only the size is compared here. The flavour depends on the tap the cup is filled at, so it
    // is judged in OnCupFilled.
    if (cup->Size == _currentCustomer->Order.Size) {
        _settings.cameraController->FocusToPosition();
        cup->MoveToMachine();
        return;
    }
    if (CupGroup* group = _settings.cupGroups[static_cast<std::size_t>(cup->Size)]) {
        group->Wobble();
    }
}

void EnergyDrinkGameplayManager::OnCupStartFilling() {
    // Touch stays off through the hand-over and the walk-off, until Iterate turns it on for the
    // next customer.
    SetTouch(false);
}

void EnergyDrinkGameplayManager::OnCupFilled(CupSize size, DrinkFlavour flavour) {
    const DrinkOrder& order = _currentCustomer->Order;
    const bool success = flavour == order.Flavour && size == order.Size;
    if (CupBehaviour* cup = _settings.drinkMachine->CurrentCup()) {
        cup->GiveToCustomer();
    }
    // Kept in a member because the completed event carries no arguments. For an order of S and
    // Orange, an S cup filled with Kiwi gives false.
    _orderSuccess = success;
    _settings.cameraController->Reset();
    _currentCustomer->SetCup(flavour, size);
    if (CupGroup* group = _settings.cupGroups[static_cast<std::size_t>(size)]) {
        group->UseFirst();
    }
}

void EnergyDrinkGameplayManager::OnOrderCompleted() {
    if (auto* game = Game()) {
        game->StageCompleted(true);
    }
    // Taken now, so that the delayed call hides the cup just served, whatever the machine holds by
    // then.
    CupBehaviour* served = _settings.drinkMachine->CurrentCup();
    jv::Tweens::DelayedCall(GetObject(), kHideCupSeconds, [this, served] {
        if (served) {
            served->GetObject().SetActive(false);
        }
        // The served customer is still in the list at this point: the call runs after 0.25 s,
        // while Iterate removes the front after 1.5 s at the earliest. A size of 1 therefore means
        // that the last order is done.
        if (_settings.customerList.size() <= 1) {
            if (auto* game = Game()) {
                game->OnComplete(true);
            }
            SetTouch(false);
        }
    });
    _currentCustomer->GetOrder(_orderSuccess);
    if (_orderSuccess) {
        if (auto* game = Game()) {
            game->GainScore(kScorePerOrder);
        }
    }
    WalkOff(*_currentCustomer, _orderSuccess);
    // Wrong orders count too: four right out of five score 160 and still fill the bar.
    ++_customerPassedCount;
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(static_cast<float>(_customerPassedCount));
    }
}

void EnergyDrinkGameplayManager::WalkOff(CustomerBehaviour& customer, bool success) {
    jv::Object& body = customer.GetObject();
    jv::Tweens::MoveAxis(body, jv::Axis::X, kLeaveX, kLeaveSeconds)
        .SetDelay(success ? kHappyLeaveDelay : kAngryLeaveDelay)
        .OnComplete([this] { Iterate(); });
    // Only the heading changes; the other two angles keep their current values.
    jv::vec3 euler = body.Euler();
    euler.y = kTurnDegrees;
    jv::Tweens::Rotate(body, euler, kTurnSeconds).SetDelay(success ? kHappyTurnDelay : kAngryTurnDelay);
}

void EnergyDrinkGameplayManager::Iterate() {
    // The last customer is never removed, so front() below always has an element and touch stays
    // off after the final order.
    if (_settings.customerList.size() <= 1) {
        return;
    }
    SetTouch(true);
    _settings.customerList.erase(_settings.customerList.begin());
    // Drops the rearmost place: with five places, the four customers left take the first four.
    _positions.pop_back();
    _currentCustomer = _settings.customerList.front();
    _currentCustomer->GiveOrder();
    ActivateDropAreaCircle(_currentCustomer->Order.Flavour);
    Arrange();
}

void EnergyDrinkGameplayManager::Arrange() {
    for (std::size_t i = 0; i < _settings.customerList.size() && i < _positions.size(); ++i) {
        CustomerBehaviour* customer = _settings.customerList[i];
        jv::Tweens::Move(customer->GetObject(), _positions[i], kArrangeSeconds);
        // Only the new front customer is sent this trigger. ShiftMoments in Scene.cpp returns a
        // walking rig to idle once its move has ended.
        if (i == 0) {
            customer->SetAnimator("Walking");
        }
    }
}

void EnergyDrinkGameplayManager::SetTouch(bool enabled) {
    if (_settings.touchRoot) {
        _settings.touchRoot->SetEnabled(enabled);
    }
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
