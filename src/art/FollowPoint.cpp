/*
 * Moves the object onto its target, which must outlive this component, or leaves it put when null.
 */
#include "art/FollowPoint.h"

#include "engine/scene/Object.h"

namespace art {

void FollowPoint::OnLateFrame() {
    if (_target) {
        GetObject().SetPosition(_target->Position());
    }
}

}  // namespace art
