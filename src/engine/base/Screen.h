#pragma once
// The screen as game code sees it: a portrait phone of 1080 x 1920 pixels at 420 dpi, y up, origin at the
// bottom left. For windows from 9:21 to 3:4 one axis grows (taller windows get more height, wider ones
// more width) so the picture fills the window; beyond that range the picture is boxed with bars.
// Pointer positions and deltas are always in these pixels, whatever the window's size.

#include <glm/glm.hpp>

namespace jv {

struct ScreenLayout {
    glm::vec2 gameSize{1080.0f, 1920.0f};  // game pixels
    glm::vec4 viewport{0, 0, 1, 1};        // x, y, width, height of the picture in window pixels, y up
};

class Screen {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    static constexpr float kDpi = 420.0f;
    static constexpr float kTallestAspect = 9.0f / 21.0f;  // width / height
    static constexpr float kWidestAspect = 3.0f / 4.0f;

    static ScreenLayout Fit(glm::ivec2 windowPixels);
    static void SetWindowSize(glm::ivec2 windowPixels);

    static float Width() { return Layout().gameSize.x; }
    static float Height() { return Layout().gameSize.y; }
    static glm::vec2 Size() { return Layout().gameSize; }
    static const ScreenLayout& Layout();
    static glm::ivec2 WindowSize();

    // Window pixels (origin top left, y down, as the platform reports them) to game pixels (y up).
    static glm::vec2 WindowToGame(glm::vec2 windowPixel);
    static glm::vec2 WindowDeltaToGame(glm::vec2 windowDelta);
};

}  // namespace jv
