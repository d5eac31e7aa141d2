/*
 * Shakes a group of cups as one object and passes touch from a used cup to the next in the list.
 */
#include "minigames/EnergyDrink/CupGroup.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/EnergyDrink/CupBehaviour.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

void CupGroup::Wobble() {
    jv::Object& self = GetObject();
    // A shake begun during another tween would start from a tilted rotation.
    if (jv::Tweens::IsTweening(self)) {
        return;
    }
    jv::vec3 euler = self.LocalEuler();
    euler.z = kWobbleDegrees;
    jv::Tweens::RotateLocal(self, euler, kWobbleSeconds).SetEase(jv::Ease::Shake);
}

void CupGroup::UseFirst() {
    if (Group.empty()) {
        return;
    }
    Group.erase(Group.begin());
    // Using the last cup leaves nothing to enable, and front() on an empty vector is undefined.
    if (Group.empty()) {
        return;
    }
    if (jv::Collider* collider = Group.front()->GetObject().Get<jv::Collider>()) {
        collider->SetEnabled(true);
    }
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
