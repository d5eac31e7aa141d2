#pragma once
// A tour of every screen, popup, overlay and micro game, for pictures: over the level that is running,
// it opens each in turn, lets it settle, asks for its picture and closes it again. Micro games opened by
// the tour end unpaid. It ends on the level-end screen of the running level, won.
//
// The caller runs the game's frames (`advance`) and takes the pictures (`shot`); the tour names them.

#include <functional>
#include <string>
#include <vector>

namespace Metagame {

struct ScreenTourSteps {
    std::function<void(double seconds)> advance;        // lets the game run for that long
    std::function<void(const std::string& name)> shot;  // takes one picture under that name
};

// The names of the pictures asked for, in order; empty when no level is running.
std::vector<std::string> OpenEveryScreen(const ScreenTourSteps& steps);

}  // namespace Metagame
