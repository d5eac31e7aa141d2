#pragma once
// Plays the object's Effect once each time the object is shown, at the object's place: for particles that
// game rules show and hide by activating their object.

#include "engine/scene/Component.h"

namespace art {

class BurstOnEnable : public jv::Component {
protected:
    void OnEnable() override;
};

}  // namespace art
