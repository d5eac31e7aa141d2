#pragma once
// Things the cart passes through on the track: battery pickups, which refill the cart (the pickup's
// haptic and "PickUp" play on the first pass only), and road markers, which give a soft haptic and vanish
// when first passed.

#include "engine/scene/Component.h"

namespace jv {
class Animator;
}

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

struct BatterySettings {
    float containingEnergyAmount = 25.0f;  // charge units
    jv::Animator* animator = nullptr;
};

class RollerCoasterEnergyBatteryBehaviour : public jv::Component {
public:
    explicit RollerCoasterEnergyBatteryBehaviour(BatterySettings settings)
        : ContainingEnergyAmount(settings.containingEnergyAmount), _animator(settings.animator) {}

    float ContainingEnergyAmount;

    void OnPassed();
    bool IsEnable() const { return _isEnable; }

private:
    jv::Animator* _animator;
    bool _isEnable = true;
};

class RollerCoasterEnergyRoadIndicator : public jv::Component {
public:
    void OnPassed();
    bool IsEnabled() const { return _isEnabled; }

private:
    bool _isEnabled = true;
};

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
