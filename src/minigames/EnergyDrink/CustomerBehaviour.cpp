/*
 * Shows a customer's order in a bubble, plays the reaction to what was served and reveals the
 * matching cup in the hand. GiveOrder opens the bubble and GetOrder shrinks it again; both work on
 * the public Order, a copy taken from the settings at construction.
 */
#include "minigames/EnergyDrink/CustomerBehaviour.h"

#include "art/GuestRig.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

void CustomerCup::SetCup(DrinkFlavour flavour) {
    GetObject().SetActive(true);
    const bool kiwi = flavour == DrinkFlavour::Kiwi;
    if (_settings.kiwi) {
        _settings.kiwi->SetActive(kiwi);
    }
    if (_settings.orange) {
        _settings.orange->SetActive(!kiwi);
    }
}

// The guest rig has no speed that can change once built: the draw is kept for the clips that read it.
void CustomerBehaviour::OnStart() {
    _animationSpeed = jv::Random::Range(kMinAnimationSpeed, kMaxAnimationSpeed);
}

void CustomerBehaviour::GiveOrder() {
    OrderBubble& bubble = Order.Bubble;
    const auto flavour = static_cast<std::size_t>(Order.Flavour);
    const auto size = static_cast<std::size_t>(Order.Size);
    // The enum's value is the index into the icon list, so the lists must follow the enum's order
    // and hold no null entries. A value past the end shows no icon.
    if (flavour < bubble.DrinkIcons.size()) {
        bubble.DrinkIcons[flavour]->SetActive(true);
    }
    if (size < bubble.SizeIcons.size()) {
        bubble.SizeIcons[size]->SetActive(true);
    }
    if (bubble.Parent) {
        bubble.Parent->SetActive(true);
        jv::Tweens::Scale(*bubble.Parent, jv::vec3(1.0f), kBubbleSeconds).SetEase(jv::Ease::OutBack);
    }
}

void CustomerBehaviour::GetOrder(bool success) {
    SetAnimator(success ? "Happy" : "Angry");
    if (Order.Bubble.Parent) {
        // The bubble shrinks to nothing but its object stays active.
        jv::Tweens::Scale(*Order.Bubble.Parent, jv::vec3(0.0f), kBubbleSeconds).SetEase(jv::Ease::InBack);
    }
}

void CustomerBehaviour::SetCup(DrinkFlavour flavour, CupSize size) {
    // The size indexes the array unchecked, so it must be below kCupSizeCount; a null entry shows
    // no cup.
    if (CustomerCup* cup = _settings.cups[static_cast<std::size_t>(size)]) {
        cup->SetCup(flavour);
    }
}

void CustomerBehaviour::SetAnimator(std::string_view value) {
    if (_settings.animator) {
        _settings.animator->Trigger(value);
    }
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
