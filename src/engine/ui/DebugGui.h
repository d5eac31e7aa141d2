#pragma once
// Immediate-mode debug drawing (Dear ImGui) over the game, for developer panels.
//
// Per frame: `BeginFrame` (after feeding input), any number of ImGui calls, then `EndFrame`, which draws
// when a graphics context is current and otherwise only finishes the frame, so panels also run headless.
// Input is fed in window pixels. The GL back end is made at the first frame that finds a context; call
// `Shutdown` while that context is still current.

#include <string>

#include <glm/glm.hpp>

namespace jv {

class DebugGui {
public:
    static void FeedPointer(glm::vec2 windowPixel, bool down);
    static void FeedWheel(float steps);
    static void FeedText(const std::string& utf8);

    static void BeginFrame(glm::ivec2 framebufferSize, float seconds);
    static void EndFrame();
    // True when the last frame's panels want the pointer or keyboard: the game should then not take them.
    static bool WantsPointer();
    static bool WantsKeyboard();
    static void Shutdown();
};

}  // namespace jv
