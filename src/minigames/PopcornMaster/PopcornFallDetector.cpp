/*
 * Catches spilled pieces: it filters by layer, finds the piece the collider belongs to, then
 * freezes and marks it.
 */
#include "minigames/PopcornMaster/PopcornFallDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "minigames/PopcornMaster/PopcornBehaviour.h"
#include "minigames/PopcornMaster/PopcornMaster.h"
#include "minigames/PopcornMaster/PopcornMasterMinigameManager.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

void PopcornFallDetector::OnTriggerEnter(jv::Collider& other) {
    if (other.GetObject().Layer() != kPopcornLayer) {
        return;
    }
    // The collider may sit on a child object, so the piece is looked up through the parents.
    auto* piece = other.GetObject().GetInParent<PopcornBehaviour>(true);
    if (!piece || piece->Fall()) {
        return;
    }
    // Without a running manager the piece stays under its box, but is still frozen and marked.
    if (PopcornMasterMinigameManager* manager = PopcornMasterMinigameManager::Instance) {
        piece->GetObject().SetParent(&manager->GetObject(), true);
    }
    if (piece->Rigidbody()) {
        piece->Rigidbody()->SetKinematic(true);
    }
    piece->SetFall(true);
}

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
