#pragma once
// A guest standing in the queue: the player and every ordinary guest. A guest knows the slot it stands in
// and walks from slot to slot along z. A guest asked to move on from the front slot (order 1) does not
// move: it raises OnReachEnd, with itself, and the queue sends it to board.
//
// Animation triggers: "Walk" while moving between slots, "Idle" on arrival, "Upset" when pushed back.

#include <functional>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace art {
class GuestRig;
}

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

class QueueCutSlotBehaviour;

struct QueueCutWaiterSettings {
    art::GuestRig* animator = nullptr;
};

class QueueCutWaiter : public jv::Component {
public:
    static constexpr float kBoardSeconds = 0.6f;  // the walk from the front to the ride's gate

    explicit QueueCutWaiter(QueueCutWaiterSettings settings) : _settings(settings) {}

    jv::Event<QueueCutWaiter&> OnReachEnd;

    QueueCutSlotBehaviour* Slot() const { return _slot; }
    void SetSlot(QueueCutSlotBehaviour* slot) { _slot = slot; }

    void MoveSlot(QueueCutSlotBehaviour* slot, float seconds, std::function<void()> onComplete = {});
    void SetAngerAnim() { Trigger("Upset"); }
    // Walks to the point, then hides (the guest has boarded).
    void MoveToEndPoint(jv::vec3 point, float seconds);
    void SetPositionToSlot(jv::vec3 position);

protected:
    void Trigger(std::string_view name);
    // Cancels a walk between slots that is still under way, so that a newer one is the only one.
    void StopSlotWalk();

private:
    QueueCutWaiterSettings _settings;
    QueueCutSlotBehaviour* _slot = nullptr;
    jv::Tween _slotWalk;
};

// An ordinary guest: nothing of its own.
class QueueCutWaiterBehaviour : public QueueCutWaiter {
public:
    using QueueCutWaiter::QueueCutWaiter;
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
