#pragma once
// The content of the testers' panel: the level-jump and resource buttons, built on the game's in-level
// interface canvas, hidden until the console switches them on (InGame_Controller.h). Its two rows lie below
// the game panel's buttons and under every screen and popup of that canvas; each entry box says what to type
// while it is empty.

namespace jv {
class Object;
}

namespace devtools {

class InGame_Controller;

// Builds the panel under `canvas` (the game's interface canvas) and returns its controller.
InGame_Controller& BuildTesterPanel(jv::Object& canvas);

}  // namespace devtools
