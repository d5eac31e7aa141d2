#pragma once
// One level variant of RollerCoasterEnergy: its cart on its track. Initialize starts the cart and passes
// the cart's single result on as OnFinish.

#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class GenericInputHandler;

namespace jv {
class Object;
}

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

class RollerCoasterBatteryUIController;
class RollerCoasterEnergyCameraFollower;
class RollerCoasterEnergyCartController;

class RollerCoasterEnergyLevelManager : public jv::Component {
public:
    explicit RollerCoasterEnergyLevelManager(RollerCoasterEnergyCartController* cart)
        : RollerCoasterEnergyCartControllerRef(cart) {}

    RollerCoasterEnergyCartController* RollerCoasterEnergyCartControllerRef;
    jv::Event<bool> OnFinish;

    void Initialize(GenericInputHandler& inputHandler, RollerCoasterBatteryUIController& uiController,
                    RollerCoasterEnergyCameraFollower& cameraFollower, jv::Object* tutorialAnimator);
    void PlayTutorialAnimator(std::string_view name);
    bool IsTutorialOn() const { return _isTutorialOn; }

private:
    void OnComplete(bool success);

    jv::Object* _tutorialAnimator = nullptr;
    bool _isTutorialOn = false;
};

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
