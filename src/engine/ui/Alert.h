#pragma once
// The in-window alert: a title, a message and one or two buttons, drawn over everything.
//
// While an alert is open it takes all input: a veil over the whole screen is the front-most target for every
// pointer, and the input system sends no keys or typed text to the game (it asks `IsOpen`). Showing one
// returns at once: the loop keeps running and the answer comes later through the callback, with the index of
// the button pressed, or `closed` when the window closes first (`CloseAll`, called by the platform layer).
// The callback belongs to an owner and is skipped once that owner has died. A newer alert opens above an
// older one.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"

namespace jv {

class Scene;
class Object;

struct AlertAnswer {
    int button = -1;      // 0 or 1, the button pressed; -1 when closed
    bool closed = false;  // the window closed before an answer
};

struct AlertSettings {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};  // one or two
    std::function<void(AlertAnswer)> answered;
};

class Alert {
public:
    // Returns the alert's root object (a canvas), for tests.
    static Object& Show(Scene& scene, const Owner& owner, AlertSettings settings);
    static bool IsOpen();
    static std::size_t OpenCount();
    // Answers every open alert with `closed`, newest first.
    static void CloseAll();
};

}  // namespace jv
