#pragma once
// The shelf's cups of one size, in shelf order. Only the first cup's collider is enabled: the group
// offers one cup at a time, and once that one is used the next (if any) becomes touchable.

#include <vector>

#include "engine/scene/Component.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

class CupBehaviour;

class CupGroup : public jv::Component {
public:
    static constexpr float kWobbleDegrees = 10.0f;
    static constexpr float kWobbleSeconds = 0.2f;

    explicit CupGroup(std::vector<CupBehaviour*> group) : Group(std::move(group)) {}

    std::vector<CupBehaviour*> Group;

    // A short shake of the whole group, unless one is already running.
    void Wobble();
    // Drops the first cup and enables the collider of the new first one.
    void UseFirst();
};

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
