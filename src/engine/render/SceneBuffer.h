#pragma once
// Renderer-internal: where the screen's cameras draw, and how that reaches the screen.
//
// With no anti-aliasing at full scale the cameras draw straight into the screen. Otherwise they
// draw into an off-screen colour texture (through a 4x multisampled buffer for MSAA) at the render
// scale, which Finish resolves: FXAA, or a filtered stretch, onto the screen at full size.

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace jv {

struct FxaaProgram;

class SceneBuffer {
public:
    // Chooses the path for this frame and makes the buffers exist; returns the size to draw at.
    glm::ivec2 Begin(glm::ivec2 screenSize, AntiAliasing antiAliasing, float renderScale);
    void Bind() const;
    // The framebuffer that Bind binds; 0, the screen, on the direct path.
    unsigned Target() const;
    bool Direct() const { return _direct; }
    bool Multisampled() const { return _multisampled && !_direct; }
    // `seen`: the screen's pixels that are seen (x, y, width, height); only they are smoothed, the rest
    // takes `outside`. The smoothing also mixes every pixel toward `dim` (RenderFrame::screenDim); true when
    // it did, false on the paths that only copy the picture.
    bool Finish(const FxaaProgram& fxaa, unsigned emptyVertexArray, const glm::ivec4& seen, glm::vec4 outside,
                glm::vec4 dim, RenderStats& stats);
    void Release();

private:
    void EnsureTargets(glm::ivec2 size, bool multisampled);
    void ReleaseTargets();
    void BindTexels();
    void UnbindTexels();

    unsigned _framebuffer = 0;
    unsigned _colour = 0;
    unsigned _depth = 0;
    unsigned _msaaFramebuffer = 0;
    unsigned _msaaColour = 0;
    unsigned _msaaDepth = 0;
    unsigned _nearestSampler = 0;
    glm::ivec2 _size{0};
    glm::ivec2 _screen{0};
    bool _direct = true;
    bool _multisampled = false;
    AntiAliasing _antiAliasing = AntiAliasing::None;
};

}  // namespace jv
