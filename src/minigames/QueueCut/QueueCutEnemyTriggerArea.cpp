#include "minigames/QueueCut/QueueCutEnemyTriggerArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

// Kept apart from the files that include the tween header: both it and the collider header declare an
// axis enumeration of the same name.
QueueCutEnemyTriggerArea* QueueCutEnemyTriggerArea::Of(jv::Collider& collider) {
    return collider.GetObject().Get<QueueCutEnemyTriggerArea>();
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
