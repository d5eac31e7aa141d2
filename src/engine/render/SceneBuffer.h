#pragma once
// Renderer-internal: where the screen's cameras draw, and how that reaches the screen.
//
// With no anti-aliasing at full scale the cameras draw straight into the screen. Otherwise they
// draw into an off-screen colour texture (through a 4x multisampled buffer for MSAA) at the render
// scale, which Finish resolves: FXAA, or a filtered stretch, onto the screen at full size.
//
// Behind a still camera most of the picture is the same as last frame's, and so is its smoothing. The
// renderer may then ask Finish to keep the smoothed picture: it is smoothed into a kept buffer and copied
// to the screen, and in the frames after, only the rectangle where the picture may have changed is
// smoothed again (the copy costs the rasteriser a fraction of the smoothing).

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace jv {

struct FxaaProgram;

// What Finish does with the smoothed picture (FXAA at full size, the whole screen seen).
struct KeptSmoothing {
    bool keep = false;                // smooth into the kept buffer and copy it to the screen
    bool changedOnly = false;         // only `changed` may differ from what the kept buffer was smoothed from
    std::vector<glm::ivec4> changed;  // pixels (x, y, width, height), the smoothing's reach included
};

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
    // takes `outside`.
    void Finish(const FxaaProgram& fxaa, unsigned emptyVertexArray, const glm::ivec4& seen, glm::vec4 outside,
                const KeptSmoothing& kept, RenderStats& stats);
    // Whether the kept buffer holds last frame's smoothed picture, so that `changedOnly` may be asked.
    bool HasKeptSmoothing() const { return _keptValid; }
    void Release();

private:
    void EnsureTargets(glm::ivec2 size, bool multisampled);
    void ReleaseTargets();
    void ReleaseKept();
    void BindTexels();
    void UnbindTexels();
    void Smooth(const FxaaProgram& fxaa, unsigned emptyVertexArray, RenderStats& stats);
    bool SmoothKept(const FxaaProgram& fxaa, unsigned emptyVertexArray, const KeptSmoothing& kept, RenderStats& stats);

    unsigned _framebuffer = 0;
    unsigned _colour = 0;
    unsigned _depth = 0;
    unsigned _msaaFramebuffer = 0;
    unsigned _msaaColour = 0;
    unsigned _msaaDepth = 0;
    unsigned _nearestSampler = 0;
    unsigned _keptFramebuffer = 0;
    unsigned _keptColour = 0;
    glm::ivec2 _keptSize{0};
    bool _keptValid = false;
    glm::ivec2 _size{0};
    glm::ivec2 _screen{0};
    bool _direct = true;
    bool _multisampled = false;
    AntiAliasing _antiAliasing = AntiAliasing::None;
};

}  // namespace jv
