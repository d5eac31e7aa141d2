#pragma once
// Immediate-mode debug drawing (Dear ImGui) over the game, for developer panels.
//
// Per frame: `BeginFrame` (after feeding input), any number of ImGui calls, then `EndFrame`, which draws
// when a graphics context is current and otherwise only finishes the frame, so panels also run headless.
// Input is fed in window pixels (the framebuffer's, y down). The GL back end is made at the first frame
// that finds a context; call `Shutdown` while that context is still current.
//
// The windows are in front of everything of the game, so a press on one must reach nothing else. Yet the
// windows see a press only in the frame after the event system has delivered it, so they cannot claim it
// themselves: `DebugGuiOverlay` answers for them from where the windows that take the pointer lay in the
// frame drawn just before. A frame with no pass leaves no window there.

#include <string>

#include <glm/glm.hpp>

#include "engine/input/PointerEvents.h"

namespace jv {

class DebugGui {
public:
    static void FeedPointer(glm::vec2 windowPixel, bool down);
    static void FeedWheel(float steps);
    static void FeedText(const std::string& utf8);

    static void BeginFrame(glm::ivec2 framebufferSize, float seconds);
    static void EndFrame();
    // True when the last frame's panels want the keyboard: the game should then not take it.
    static bool WantsKeyboard();
    static void Shutdown();

    // Game pixels (y up) in the windows' pixels on a framebuffer of this size: y down, the game's width
    // across the framebuffer's, as the SDK's overlays lay themselves out.
    static glm::vec2 GameToWindow(glm::vec2 gamePixel, glm::ivec2 framebufferSize);
    // Whether a window that takes the pointer lay under this point (game pixels) in the last frame, when
    // that frame was drawn just before this one.
    static bool Covers(glm::vec2 gamePixel);
};

// The event system's handle on the windows (EventSystem::AddOverlay).
class DebugGuiOverlay : public IPointerOverlay {
public:
    bool Covers(vec2 screenPoint) override { return DebugGui::Covers(screenPoint); }
    static DebugGuiOverlay& Instance();
};

}  // namespace jv
