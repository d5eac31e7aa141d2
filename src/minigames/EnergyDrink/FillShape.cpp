/*
 * Turns a fill weight into the height of the liquid object, ignoring every index but 0.
 */
#include "minigames/EnergyDrink/FillShape.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

void FillShape::SetBlendShapeWeight(int index, float weight) {
    if (index != 0) {
        return;
    }
    _weight = std::clamp(weight, 0.0f, kEmptyWeight);
    if (!_settings.liquid) {
        return;
    }
    // Weight 25 gives a height of 0.75; 100 or more gives 0, which also hides the liquid.
    const float full = 1.0f - _weight / kEmptyWeight;
    jv::vec3 scale = _settings.liquid->LocalScale();
    scale.y = full;
    _settings.liquid->SetLocalScale(scale);
    _settings.liquid->SetActive(full > 0.0f);
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
