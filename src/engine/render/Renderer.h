#pragma once
// Draws a RenderFrame with the look's light model, shadows, sky, fog and anti-aliasing.
//
// Drawing is optional: a Renderer can be made, fed and asked to Render with no graphics context,
// and then does nothing (Stats stay zero). GL objects are made at the first Render that finds a
// current context, on that context; destroy the Renderer while it is still current.
//
// One frame, in order:
//   renderer.Render(frame, display.DrawableSize());   // shadows, every camera, resolve to the screen
//   auto overlay = renderer.BeginOverlay();           // the UI issues its own GL calls now
//   ... ui.Draw(overlay.size) ...
//   renderer.EndFrame();
//   display.Swap();
//
// BeginOverlay binds the screen's framebuffer at full size, with depth test, depth writes and face
// culling off, straight alpha blending (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) on, no program, no vertex
// array and texture unit 0 active. The UI may change any state; the next Render sets what it needs.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace jv {

class WarmupShare;
enum class WarmupRole;

struct OverlayTarget {
    glm::ivec2 size{0};   // pixels of the screen's framebuffer
    bool active = false;  // false without a graphics context: draw nothing
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // True when a GL context is current on this thread.
    static bool HasContext();

    // Draws the frame into the current context's default framebuffer of screenSize pixels.
    void Render(const RenderFrame& frame, glm::ivec2 screenSize);
    OverlayTarget BeginOverlay();
    void EndFrame();

    // Waits until the GPU has finished everything issued: for timing.
    void Finish();
    // The far shadow map is drawn once; call this when the far scenery changes.
    void InvalidateFarShadows();
    // Finishes each pass on the GPU and fills Stats().passMs: slower, for profiling only.
    void TimePasses(bool on);

    // Until every program has been drawn in every state it can meet, each frame spends a share of its time
    // on that (engine/render/ProgramWarmup.h); true once it is over.
    bool WarmedUp() const;
    // Shares that warm-up with renderers on other threads' contexts; call before the first Render.
    void ShareWarmup(std::shared_ptr<WarmupShare> share, WarmupRole role);

    const RenderStats& Stats() const { return _stats; }
    // Whether the last Render left the picture mixed toward its frame's screenDim. The smoothing pass does it;
    // where the picture is only copied (no smoothing, or no context) whoever lays the veil must blend it.
    bool SceneDimmed() const { return _sceneDimmed; }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    RenderStats _stats;
    glm::ivec2 _screenSize{0};
    bool _sceneDimmed = false;
};

}  // namespace jv
