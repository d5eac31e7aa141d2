#pragma once
// The immediate-mode drawing of the debugging overlays. Each function returns the GUI action of a drawer;
// positions and sizes are in the game's screen pixels (1080 wide), drawn at the window's scale.

#include <functional>

namespace com::quenzar::sdk {

class DebuggingGui {
public:
    static constexpr float kBoxHeight = 132.0f;  // game pixels: the frame-rate box; the time scale sits below

    // A box at the top right showing a number with one decimal, at `top` pixels from the top.
    static std::function<void()> ValueBox(std::function<float()> value, float top);

    // The draggable "TOGGLE IGA DEBUG" button; a press that starts with the counter at 0 toggles on release.
    static std::function<void()> InGameAdsButton(std::function<void(bool)> toggle);

    // A box over the whole screen: "Please Re-Open The App" in magenta on black.
    static std::function<void()> RestartNotice();
};

}  // namespace com::quenzar::sdk
