#pragma once
// One place in the queue. Slot k (order k, 1 at the front) stands at world z = k - 0.5, with the front of
// the queue towards -z. A slot knows its neighbours by order: NextSlot is the one in front (none for
// order 1), BackSlot the one behind (none for the last).

#include "engine/scene/Component.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

class QueueCutWaiter;

class QueueCutSlotBehaviour : public jv::Component {
public:
    int Order() const { return _order; }
    QueueCutSlotBehaviour* NextSlot() const { return _nextSlot; }
    QueueCutSlotBehaviour* BackSlot() const { return _backSlot; }
    void SetNextSlot(QueueCutSlotBehaviour* slot) { _nextSlot = slot; }
    void SetBackSlot(QueueCutSlotBehaviour* slot) { _backSlot = slot; }

    // Takes its order, and puts the guest in this slot, standing on it.
    void Init(int order, QueueCutWaiter& guest);

private:
    int _order = 0;
    QueueCutSlotBehaviour* _nextSlot = nullptr;
    QueueCutSlotBehaviour* _backSlot = nullptr;
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
