/*
 * Prepares a marker and reveals it at most once. Initialize must run before Reveal, as it fills
 * the object list and the animator pointer that Reveal uses. With both settings on, both kinds of
 * reveal and both vibrations take place.
 */
#include "minigames/SledgeHammer/SledgeHammerMachineCheckpointBehaviour.h"

#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

namespace {
// Lists children at every depth, but not the object itself, so Reveal also switches on hidden
// objects nested inside others.
void CollectBelow(jv::Object& object, std::vector<jv::Object*>& into) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        jv::Object& child = object.Child(i);
        into.push_back(&child);
        CollectBelow(child, into);
    }
}
}  // namespace

void SledgeHammerMachineCheckpointBehaviour::Initialize() {
    FindCollider();
    if (_settings.IsHavingObjectsToActivate) {
        _objects.clear();
        CollectBelow(GetObject(), _objects);
    }
    if (_settings.IsHavingRevealAnimator) {
        _animator = GetObject().Get<jv::Animator>();
    }
}

void SledgeHammerMachineCheckpointBehaviour::Reveal() {
    // The weight reports a marker on entering and again while it stays inside, so repeated calls
    // are normal.
    if (_revealed) {
        return;
    }
    _revealed = true;
    if (_settings.IsHavingRevealAnimator) {
        VibrationManager::Vibrate(VibrationTypes::MediumImpact);
        if (_animator) {
            _animator->SetTrigger("Reveal");
        }
    }
    if (_settings.IsHavingObjectsToActivate) {
        VibrationManager::Vibrate(VibrationTypes::SoftImpact);
        for (jv::Object* object : _objects) {
            object->SetActive(true);
        }
    }
}

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
