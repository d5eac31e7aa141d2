#pragma once
// The guard's catching area: a trigger collider on the same object. Whoever runs into it hands over what
// is to happen once the guard has made the catch; the guard hears it through TriggerEnter.

#include <functional>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Collider;
}

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

class QueueCutEnemyTriggerArea : public jv::Component {
public:
    using AfterCatch = std::function<void()>;

    jv::Event<const AfterCatch&> TriggerEnter;

    void TriggerEnterEvent(const AfterCatch& afterCatch) { TriggerEnter.Raise(afterCatch); }

    // The area on a collider's object, or null.
    static QueueCutEnemyTriggerArea* Of(jv::Collider& collider);
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
