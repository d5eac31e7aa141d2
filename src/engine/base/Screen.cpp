/*
 * Fits the game picture into the window and converts pointer input from window to game pixels.
 * SetWindowSize stores the window and its layout together, since WindowToGame needs the two to
 * agree. Until its first call a 540 x 960 window is assumed.
 */
#include "engine/base/Screen.h"

#include <algorithm>

namespace jv {
namespace {

struct State {
    glm::ivec2 window{540, 960};
    ScreenLayout layout = Screen::Fit({540, 960});
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

ScreenLayout Screen::Fit(glm::ivec2 windowPixels) {
    // A zero-sized window counts as 1 x 1, which keeps the divisions below away from zero.
    const glm::vec2 window = glm::max(glm::vec2(windowPixels), glm::vec2(1.0f));
    const float aspect = std::clamp(window.x / window.y, kTallestAspect, kWidestAspect);
    ScreenLayout layout;
    // Grow one axis from the 9:16 reference; never shrink below it.
    if (aspect < kReferenceWidth / kReferenceHeight) {
        layout.gameSize = {kReferenceWidth, kReferenceWidth / aspect};
    } else {
        layout.gameSize = {kReferenceHeight * aspect, kReferenceHeight};
    }
    // Box the picture when the window is outside the range.
    const float scale = std::min(window.x / layout.gameSize.x, window.y / layout.gameSize.y);
    // For a 1000 x 1000 window the aspect clamps to 0.75, the game size is 1440 x 1920 and the
    // picture 750 x 1000, with a 125 pixel bar on each side.
    const glm::vec2 picture = layout.gameSize * scale;
    layout.viewport = {(window.x - picture.x) * 0.5f, (window.y - picture.y) * 0.5f, picture.x, picture.y};
    return layout;
}

void Screen::SetWindowSize(glm::ivec2 windowPixels) {
    Current().window = windowPixels;
    Current().layout = Fit(windowPixels);
}

const ScreenLayout& Screen::Layout() {
    return Current().layout;
}
glm::ivec2 Screen::WindowSize() {
    return Current().window;
}

// In a 1000 x 1000 window, pixel (500, 500) is (375, 500) within the picture and (720, 960) in the
// game. Points on the bars aren't clamped and land outside the game size.
glm::vec2 Screen::WindowToGame(glm::vec2 windowPixel) {
    const auto& layout = Current().layout;
    const float flippedY = static_cast<float>(Current().window.y) - windowPixel.y;
    const glm::vec2 inPicture = glm::vec2(windowPixel.x, flippedY) - glm::vec2(layout.viewport.x, layout.viewport.y);
    return inPicture * (layout.gameSize / glm::vec2(layout.viewport.z, layout.viewport.w));
}

// A delta has no origin, so only the scale and the y flip apply.
glm::vec2 Screen::WindowDeltaToGame(glm::vec2 windowDelta) {
    const auto& layout = Current().layout;
    const glm::vec2 scale = layout.gameSize / glm::vec2(layout.viewport.z, layout.viewport.w);
    return glm::vec2(windowDelta.x, -windowDelta.y) * scale;
}

}  // namespace jv
