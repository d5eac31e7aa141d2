/*
 * Looks up the Effect afresh on each enable and stores no pointer.
 */
#include "art/BurstOnEnable.h"

#include "art/Effects.h"
#include "engine/scene/Object.h"

namespace art {

void BurstOnEnable::OnEnable() {
    // Without an Effect, enabling does nothing.
    if (auto* effect = GetObject().Get<Effect>()) {
        effect->Burst(GetObject().Position());
    }
}

}  // namespace art
