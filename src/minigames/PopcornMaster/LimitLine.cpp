/*
 * Polls an overlap box each physics step and turns the answer into enter and exit events. _stay
 * remembers the last answer, so an event is raised only when it changes, and the tint follows the
 * same changes until Dispose halts the polling.
 */
#include "minigames/PopcornMaster/LimitLine.h"

#include "engine/draw/MeshRenderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

void LimitLine::OnCreate() {
    _stay = false;
    _actionColor = _settings.limitType == LimitType::Green ? kGreenColour : kRedColour;
}

void LimitLine::OnPhysicsStep() {
    if (_disposed) {
        return;
    }
    const bool found = OverlapBoxNonAlloc();
    // If the box is filled from step 3 to step 10, OnEnter is raised once at step 3 and OnExit
    // once at step 11. State and colour are set before the event, so handlers already see the new
    // Reached.
    if (found && !_stay) {
        _reached = true;
        _stay = true;
        SetColour(_actionColor);
        OnEnter.Raise();
    } else if (!found && _stay) {
        _reached = false;
        _stay = false;
        SetColour(kIdleColour);
        OnExit.Raise();
    }
}

bool LimitLine::OverlapBoxNonAlloc() {
    jv::PhysicsWorld* world = jv::PhysicsWorld::Of(GetObject().GetScene());
    if (!world) {
        return false;
    }
    // CheckBox takes half sizes: a scale of 0.1 reaches 0.05 m each way from the object's
    // position.
    const jv::vec3 halfExtents = _settings.colliderScale * 0.5f;
    // The buffer holds one collider, so only whether there is one counts.
    return world->CheckBox(GetObject().Position(), halfExtents, jv::quat(1.0f, 0.0f, 0.0f, 0.0f), _settings.layerMask,
                           jv::QueryTriggers::Ignore);
}

void LimitLine::Dispose() {
    SetColour(_actionColor);
    _disposed = true;
}

void LimitLine::Reset() {
    SetColour(kIdleColour);
    _disposed = false;
}

void LimitLine::SetColour(jv::vec4 colour) {
    if (_settings.spriteRenderer) {
        _settings.spriteRenderer->material.tint = colour;
    }
}

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
