#pragma once
// The level end's prize stage: a round podium with stacks of coins, balloons and a guest who cheers a win
// and is sad after a loss; a real 3D set drawn by its own camera into a picture that the popup shows
// between its backdrop and its words. The set stands far from every mini-game's world and lives with the popup's copy.

#include "engine/ui/RectTransform.h"

namespace jv {
class Object;
}

namespace screens {

// Adds the stage's picture to `parent` at `rect`, and its 3D set under `setParent` (an object whose own
// transform does not move, such as the variant's root).
void AddPodium(jv::Object& parent, jv::RectSettings rect, jv::Object& setParent);

}  // namespace screens
