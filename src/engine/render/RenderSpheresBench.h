#pragma once
// The reference scene for comparing renderers, and the empty frame, timed.
//
// 540 x 960; an 80 x 80 ground plane; one shadowed sun; 300 lit, shadow-casting spheres of radius
// 0.4 and 500 triangles in 8 colours on a 12 x 25 grid of spacing 1 around the origin, each bobbing
// and turning every frame; camera at (0, 26, -15) looking at (0, 0, -1), 60 degrees vertical; no
// anti-aliasing; shadows cast from coarser spheres. Each frame ends with a finish, so the time is
// the GPU's too. Timing starts after the renderer's program warm-up, which spends a share of each
// frame until it is over. Needs a current graphics context; without one every figure is zero.

#include <cstddef>
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace jv {

class Renderer;

struct FrameBenchSettings {
    glm::ivec2 size{540, 960};  // pixels
    int warmUpFrames = 20;
    int timedFrames = 120;
    // Finishes each pass and reports its median times: the waits add to the frame's time.
    bool timePasses = false;
    // Called after each frame's EndFrame, before the finish: the display's swap, say. Timed with the frame.
    std::function<void()> present;
};

struct SpheresBenchResult {
    double frameMs = 0.0;  // median of the timed frames, milliseconds
    // Median processor time of a timed frame, all the process's threads (the rasteriser's too): it grows
    // less than the frame time when other work shares the machine.
    double frameCpuMs = 0.0;
    std::size_t triangles = 0;  // one frame, shadow maps included
    std::size_t drawCalls = 0;  // one frame, shadow maps included
};

SpheresBenchResult RenderSpheresBench(Renderer& renderer, const FrameBenchSettings& settings = {});

struct EmptyFrameBenchResult {
    double frameMs = 0.0;     // median of the timed frames, milliseconds
    double frameCpuMs = 0.0;  // median processor time of a timed frame, all threads
    PassTimes passMs;         // medians, with timePasses only
    PassTimes passCpuMs;
};

// A frame with one camera that sees only the sky, with the default lighting (shadows and FXAA on): what
// every frame pays before anything is in view.
EmptyFrameBenchResult RenderEmptyFrameBench(Renderer& renderer, const FrameBenchSettings& settings = {});

}  // namespace jv
