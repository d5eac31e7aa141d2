#pragma once
// The widget sheet: every interface piece of the kit on one 9:16 screen, as the game draws it.

#include <string>

#include "art/gallery/Studio.h"
#include "engine/scene/Object.h"

namespace art::gallery {

// The panel as a level shows it, from the kit's widgets: the round settings and restart buttons, the level, the
// progress bar with `done` stages ticked and the next current, and the money and gems pills.
void AddLevelPanel(jv::Object& canvas, const std::string& level, int done);

// Writes DIR/widgets.png and returns its path.
std::string WidgetSheet(Studio& studio, const std::string& directory);

}  // namespace art::gallery
