/*
 * Checks the current cup against both taps each frame and starts a fill at the first one in reach.
 * The tap opens its lever and hands the cup a completion that shuts it again once the cup is full.
 */
#include "minigames/EnergyDrink/DrinkMachine.h"

#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/EnergyDrink/CupBehaviour.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

void FlavourTanker::Fill(CupBehaviour& cup) const {
    if (cup.Filled()) {
        return;
    }
    Open();
    if (Juice) {
        Juice->SetActive(true);
    }
    // Must precede OnFilling, which picks the juice to show by the cup's flavour.
    cup.Flavour = Flavour;
    // The tap is captured by value, so the completion works on its own copy of the pointers.
    cup.OnFilling([tanker = *this] {
        if (tanker.Juice) {
            tanker.Juice->SetActive(false);
        }
        tanker.Close();
    });
}

void FlavourTanker::Open() const {
    if (!Trigger) {
        return;
    }
    jv::vec3 euler = Trigger->LocalEuler();
    euler.x = kOpenDegrees;
    jv::Tweens::RotateLocal(*Trigger, euler, kLeverSeconds);
}

void FlavourTanker::Close() const {
    if (!Trigger) {
        return;
    }
    jv::vec3 euler = Trigger->LocalEuler();
    euler.x = kClosedDegrees;
    jv::Tweens::RotateLocal(*Trigger, euler, kLeverSeconds);
}

void DrinkMachine::OnFrame() {
    if (!Enabled || !_currentCup) {
        return;
    }
    if (InReach(_orange, *_currentCup)) {
        _orange.Fill(*_currentCup);
    } else if (InReach(_kiwi, *_currentCup)) {
        _kiwi.Fill(*_currentCup);
    }
}

bool DrinkMachine::InReach(const FlavourTanker& tanker, const CupBehaviour& cup) {
    if (!tanker.FillingPoint) {
        return false;
    }
    const jv::vec3 tap = tanker.FillingPoint->Position();
    // Offsets of 0.03 in x and z give about 0.042, in reach; 0.04 in both gives about 0.057, out
    // of reach.
    const jv::vec3 at = cup.GetObject().Position();
    return glm::distance(jv::vec2(tap.x, tap.z), jv::vec2(at.x, at.z)) <= kFillDistance;
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
