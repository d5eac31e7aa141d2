#pragma once
// Renderer-internal: draws with every scene and shadow program once before the game first needs it.
//
// The software rasteriser makes a program's machine code at its first draw in each pipeline state
// (framebuffer formats, blending, depth writes, the sampled textures' formats), not when it links.
// A level's first frame would pay that for every variant it meets, 1-25 ms each with the driver's
// shader cache filled. Warming draws each variant in each state the camera passes use, a few draws a
// frame during the frames before a level (the loading screen), so none of those frames grows long.
//
// Every draw is clipped to an empty scissor box in the framebuffer the cameras draw into, so the
// formats are the real ones and no pixel changes. Shadowed variants sample small depth maps made
// like the real ones; the shadow programs draw into one of them.

#include <chrono>
#include <memory>
#include <vector>

namespace jv {

class Mesh;
struct RenderPrograms;

// One warming draw: a scene variant in one camera pass, or a shadow program (`shadowKind` >= 0).
struct WarmupDraw {
    int variant = 0;
    bool blended = false;  // the transparent pass: blending on, depth writes off
    int shadowKind = -1;   // index into RenderPrograms::shadow

    bool operator==(const WarmupDraw&) const = default;
};

// Calls `step` (false when nothing is left) while the frame's `budget` lasts: once at least, and not
// again when a step like the last one would overrun it.
template <typename StepFunction>
void RunWithinBudget(std::chrono::microseconds budget, StepFunction&& step) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point stepStart = start;
    while (step()) {
        const Clock::time_point now = Clock::now();
        if ((now - start) + (now - stepStart) >= budget) {
            return;
        }
        stepStart = now;
    }
}

// Every draw the camera and shadow passes can make, one per program and state.
std::vector<WarmupDraw> WarmupDraws();

class ProgramWarmup {
public:
    ProgramWarmup();
    ~ProgramWarmup();
    ProgramWarmup(const ProgramWarmup&) = delete;
    ProgramWarmup& operator=(const ProgramWarmup&) = delete;

    // Makes the next draws into the bound framebuffer within `budget` (one step at least), from the second
    // call on; a variant's linking and its first draw are separate steps.
    // Leaves the depth test on, depth writes on, blending and the scissor test off, no program bound.
    void Step(RenderPrograms& programs, std::chrono::microseconds budget);
    bool Done() const { return _next >= _draws.size(); }
    // Frees the GL objects; call with the context current.
    void Release();

private:
    void EnsureResources();
    void Next(RenderPrograms& programs, unsigned target);
    void DrawScene(RenderPrograms& programs, const WarmupDraw& draw);
    void DrawShadow(RenderPrograms& programs, int kind);

    std::vector<WarmupDraw> _draws;
    std::size_t _next = 0;
    bool _waited = false;
    std::shared_ptr<const Mesh> _rigid;
    std::shared_ptr<const Mesh> _skinned;
    unsigned _nearMap = 0;
    unsigned _farMap = 0;
    unsigned _shadowFramebuffer = 0;
};

}  // namespace jv
