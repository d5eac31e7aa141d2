#pragma once
// A customer in the queue, with an order (size and flavour) and a bubble showing it. The customer's
// guest rig plays the triggers "Happy", "Angry" and "Walking"; the rig's speed is drawn once, when the
// customer starts. After being served the customer holds a cup of the ordered size, filled with the
// flavour it was given.

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/EnergyDrink/EnergyDrinkTypes.h"

namespace art {
class GuestRig;
}

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

// A cup in the customer's hand, hidden until it is handed over.
struct CustomerCupSettings {
    jv::Object* orange = nullptr;  // the drink inside, one object a flavour
    jv::Object* kiwi = nullptr;
};

class CustomerCup : public jv::Component {
public:
    explicit CustomerCup(CustomerCupSettings settings) : _settings(settings) {}
    void SetCup(DrinkFlavour flavour);

private:
    CustomerCupSettings _settings;
};

struct OrderBubble {
    jv::Object* Parent = nullptr;         // scaled in and out
    std::vector<jv::Object*> DrinkIcons;  // one a flavour
    std::vector<jv::Object*> SizeIcons;   // one a size
};

struct DrinkOrder {
    CupSize Size = CupSize::S;
    DrinkFlavour Flavour = DrinkFlavour::Orange;
    OrderBubble Bubble;
};

struct CustomerSettings {
    DrinkOrder order;
    art::GuestRig* animator = nullptr;
    std::array<CustomerCup*, kCupSizeCount> cups{};  // indexed by size
};

class CustomerBehaviour : public jv::Component {
public:
    static constexpr float kMinAnimationSpeed = 0.75f;
    static constexpr float kMaxAnimationSpeed = 1.5f;
    static constexpr float kBubbleSeconds = 0.15f;

    explicit CustomerBehaviour(CustomerSettings settings) : Order(settings.order), _settings(std::move(settings)) {}

    DrinkOrder Order;

    void GiveOrder();
    void GetOrder(bool success);
    void SetCup(DrinkFlavour flavour, CupSize size);
    void SetAnimator(std::string_view value);
    float AnimationSpeed() const { return _animationSpeed; }
    art::GuestRig* Animator() const { return _settings.animator; }

protected:
    void OnStart() override;

private:
    CustomerSettings _settings;
    float _animationSpeed = 1.0f;
};

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
