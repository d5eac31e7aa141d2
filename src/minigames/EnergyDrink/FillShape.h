#pragma once
// A cup's fill, driven like a blend shape: weight 100 is empty and 0 full. The content's liquid object
// (under the cup) is scaled in height by the full fraction, from its bottom.

#include "engine/scene/Component.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

struct FillShapeSettings {
    jv::Object* liquid = nullptr;  // its origin is the bottom of the cup's inside
};

class FillShape : public jv::Component {
public:
    static constexpr float kEmptyWeight = 100.0f;

    explicit FillShape(FillShapeSettings settings) : _settings(settings) {}

    void SetBlendShapeWeight(int index, float weight);
    float BlendShapeWeight(int index) const { return index == 0 ? _weight : 0.0f; }

protected:
    void OnCreate() override { SetBlendShapeWeight(0, kEmptyWeight); }

private:
    FillShapeSettings _settings;
    float _weight = kEmptyWeight;
};

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
