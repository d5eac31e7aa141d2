#pragma once
// Draws the interface with OpenGL ES 3 over whatever is in the bound framebuffer.
//
// Drawing is optional: with no current graphics context `Draw` builds nothing on the GPU and returns.
// GL objects are made at the first draw that finds a context; destroy the renderer while it is current.
// `Draw` maps game pixels to the screen's picture (engine/base/Screen.h: the boxed viewport inside the
// framebuffer), blends straight alpha, leaves depth testing off and no texture bound on unit 0.

#include <chrono>
#include <cstddef>
#include <memory>

#include <glm/glm.hpp>

namespace jv {

class UiMesh;
struct ScreenLayout;
class WarmupShare;
enum class WarmupRole;

struct UiDrawStats {
    std::size_t triangles = 0;
    std::size_t drawCalls = 0;
};

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    static bool HasContext();

    // Builds this frame's draw list from every canvas and draws it.
    void DrawCanvases(glm::ivec2 framebufferSize);
    // The same in two steps, for a frame whose scene is drawn between them: BuildFrame returns the veil that
    // covers the whole screen (rgb and opacity; 0 opacity for none, see UiMesh.h), which the scene's renderer
    // may mix into its picture; DrawFrame draws the list, and blends the veil first where the picture under
    // it was not mixed (`sceneDimmed` false).
    glm::vec4 BuildFrame(glm::ivec2 framebufferSize);
    void DrawFrame(glm::ivec2 framebufferSize, bool sceneDimmed);
    // Builds and draws the canvases as they stand without writing a pixel, so that the first frame finds
    // its text laid out, its glyphs made and its programs linked and compiled by the driver. Start-up
    // calls it once before the first frame, while it has the frame thread to itself.
    void PrepareFirstFrame(glm::ivec2 framebufferSize);
    // Draws a given list; `gameSize` is what the list's coordinates span on the picture.
    void Draw(const UiMesh& mesh, glm::ivec2 framebufferSize, glm::vec4 viewport, glm::vec2 gameSize);

    // DrawCanvases also draws with every program in every state, a share a frame, until that is over
    // (engine/ui/UiWarmup.h). ShareWarmup shares that with warm-ups on other threads' contexts; call it
    // before the first draw.
    bool WarmedUp() const;
    void ShareWarmup(std::shared_ptr<WarmupShare> share, WarmupRole role);
    // A warm-up step of `budget` outside DrawCanvases (the first call of all only counts as the first frame).
    void WarmUp(glm::ivec2 framebufferSize, std::chrono::microseconds budget);

    // What the draws since the last DrawCanvases issued: for timings.
    const UiDrawStats& Stats() const { return _stats; }

private:
    // Fills the frame's list from every canvas; returns where it lands on the picture.
    ScreenLayout BuildFrameMesh(glm::ivec2 framebufferSize);

    struct Impl;
    std::unique_ptr<Impl> _impl;
    UiDrawStats _stats;
};

}  // namespace jv
