#pragma once
// A trigger where spilled popcorn lands. A piece on the popcorn layer that enters is caught once: it
// leaves its box for the mini-game's root (so it outlives the box), stops moving and is marked Fall.

#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

class PopcornFallDetector : public jv::Component, public jv::ITriggerHandler {
public:
    void OnTriggerEnter(jv::Collider& other) override;
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
