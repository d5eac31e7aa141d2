#pragma once
// The widget sheet: every interface piece of the kit on one 9:16 screen, as the game draws it.

#include <string>

#include "art/gallery/Studio.h"

namespace art::gallery {

// Writes DIR/widgets.png and returns its path.
std::string WidgetSheet(Studio& studio, const std::string& directory);

}  // namespace art::gallery
