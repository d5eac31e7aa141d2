#pragma once
// The content of the testers' panel: the level-jump and resource buttons, built under the game's in-level
// interface canvas, hidden until the console switches them on (InGame_Controller.h).

namespace jv {
class Object;
}

namespace devtools {

class InGame_Controller;

// Builds the panel under `canvas` (the game's interface canvas) and returns its controller.
InGame_Controller& BuildTesterPanel(jv::Object& canvas);

}  // namespace devtools
