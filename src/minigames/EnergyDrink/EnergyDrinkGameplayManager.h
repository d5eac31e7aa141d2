#pragma once
// One shift at the drink stand. The front customer orders a size and a flavour. Touching a cup of that
// size sends it to the machine (with a close-up); another size only wobbles its group. Dragged under a
// tap, the cup fills, is handed over, and the customer reacts: the right flavour scores 40, the wrong
// one nothing. The customer walks off and the queue moves up. Once the last customer has been served
// the level is won; nothing in play loses it.
//
// Per customer: waiting for a cup (touch on) -> at the machine (drag on, close-up) -> filling (touch
// off, 1 s) -> hand-over (0.8 s) -> reaction and walk-off -> next customer (touch on). The level ends
// 0.25 s after the last hand-over. The progress bar has one stage of as many units as customers,
// advanced to the served count after each order.

#include <array>
#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "minigames/EnergyDrink/EnergyDrinkTypes.h"

namespace jv {
class FingerSelection;
}

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

class CupBehaviour;
class CupGroup;
class CustomerBehaviour;
class DrinkMachine;
class EnergyDrinkCameraController;

struct GameplaySettings {
    jv::FingerSelection* touchRoot = nullptr;  // disabled: no cup answers a touch
    EnergyDrinkCameraController* cameraController = nullptr;
    DrinkMachine* drinkMachine = nullptr;
    std::vector<CupBehaviour*> cupLists;
    std::vector<CustomerBehaviour*> customerList;  // the queue, front first
    std::array<CupGroup*, kCupSizeCount> cupGroups{};
    std::array<jv::Object*, kFlavourCount> dropAreaCircles{};  // under the orange tap, under the kiwi tap
};

class EnergyDrinkGameplayManager : public jv::Component {
public:
    static constexpr int kScorePerOrder = 40;
    static constexpr float kHideCupSeconds = 0.25f;
    static constexpr float kLeaveX = -10.0f;  // world metres
    static constexpr float kLeaveSeconds = 1.0f;
    static constexpr float kTurnDegrees = 89.0f;
    static constexpr float kTurnSeconds = 0.75f;
    static constexpr float kArrangeSeconds = 0.75f;

    explicit EnergyDrinkGameplayManager(GameplaySettings settings) : _settings(std::move(settings)) {}

    void Initialize();
    void OnCupSelected(CupBehaviour* cup);
    void OnCupStartFilling();
    void OnCupFilled(CupSize size, DrinkFlavour flavour);
    void OnOrderCompleted();
    void Iterate();
    void Arrange();
    void ActivateDropAreaCircle(DrinkFlavour flavour);

    CustomerBehaviour* CurrentCustomer() const { return _currentCustomer; }
    const std::vector<CustomerBehaviour*>& Customers() const { return _settings.customerList; }
    int CustomerPassedCount() const { return _customerPassedCount; }
    DrinkMachine* Machine() const { return _settings.drinkMachine; }

private:
    void SetTouch(bool enabled);
    void WalkOff(CustomerBehaviour& customer, bool success);

    GameplaySettings _settings;
    CustomerBehaviour* _currentCustomer = nullptr;
    std::vector<jv::vec3> _positions;
    bool _orderSuccess = false;
    int _customerPassedCount = 0;
};

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
