#pragma once
// A marker on the high striker's column. Its collider is off until the strike; once the weight passes
// through it, it reveals itself once: with a reveal animator it plays "Reveal", with objects to activate
// it shows every object below it that was hidden.
//
// SledgeHammerWeightBehaviour, on the weight, reveals every marker its volume overlaps.
//
// What touches colliders lives in CheckpointColliders.cpp: the physics and tween headers both name an
// Axis, so no file includes both.

#include <vector>

#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
class Collider;
}  // namespace jv

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

struct CheckpointSettings {
    bool IsHavingRevealAnimator = false;
    bool IsHavingObjectsToActivate = false;
};

class SledgeHammerMachineCheckpointBehaviour : public jv::Component {
public:
    explicit SledgeHammerMachineCheckpointBehaviour(CheckpointSettings settings) : _settings(settings) {}

    void Initialize();
    void EnableCollider();
    void Reveal();
    bool Revealed() const { return _revealed; }

private:
    void FindCollider();

    CheckpointSettings _settings;
    std::vector<jv::Object*> _objects;
    jv::Animator* _animator = nullptr;
    jv::Collider* _collider = nullptr;
    bool _revealed = false;
};

class SledgeHammerWeightBehaviour : public jv::Component, public jv::ITriggerHandler {
public:
    void OnTriggerEnter(jv::Collider& other) override { RevealMarker(other); }
    void OnTriggerStay(jv::Collider& other) override { RevealMarker(other); }

private:
    static void RevealMarker(jv::Collider& other);
};

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
