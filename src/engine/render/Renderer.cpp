#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <span>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/render/FrameRepeat.h"
#include "engine/render/GlResources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGpu.h"
#include "engine/render/ProgramWarmup.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderPrograms.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneBuffer.h"
#include "engine/render/ShadowMaps.h"
#include "engine/render/StillCache.h"
#include "engine/render/WorldBatches.h"

namespace jv {

namespace {

// What the quality level and the settings come to for this frame.
struct Effective {
    bool shadows = true;
    bool softShadows = true;
    bool perPixel = true;
    AntiAliasing antiAliasing = AntiAliasing::Fxaa;
    float renderScale = 1.0f;
};

constexpr float LeastRenderScale = 0.25f;

// What warming the programs may add to a frame (a draw that has begun always finishes), and to a frame
// that repeats the last one (a loading screen's), which costs little else.
constexpr std::chrono::milliseconds WarmupBudget{10};
constexpr std::chrono::milliseconds RepeatedFrameWarmupBudget{40};

// A software rasteriser shades vertices and bins triangles on the calling thread and shades pixels on its
// workers, which start on a part of the picture only once it is flushed; until then they wait. The opaque
// draws are sent in a few parts, so that the workers shade the nearest things while this thread bins the
// rest: with the pixels' share the larger, a frame ends about one part's binning after the last draw is
// issued, where in one piece it ended after all the binning and all the shading in turn. Each flush costs
// this thread a new batch (the state is sent again) and the workers a meeting at its end, so only a few,
// and none for a small scene.
constexpr std::size_t OpaqueParts = 3;
constexpr std::size_t LeastPartTriangles = 6000;

Effective Resolve(const LightingSettings& lighting) {
    Effective effective;
    effective.shadows = lighting.shadows && lighting.shadowDistance > 0.0f && lighting.shadowMapSize > 0;
    effective.antiAliasing = lighting.antiAliasing;
    effective.renderScale = std::clamp(lighting.renderScale, LeastRenderScale, 1.0f);
    if (lighting.qualityLevel <= 1) {
        effective.softShadows = false;
    }
    if (lighting.qualityLevel <= 0) {
        effective.shadows = false;
        effective.perPixel = false;
        effective.antiAliasing = AntiAliasing::None;
    }
    return effective;
}

// One draw of a camera pass, after culling.
struct Prepared {
    const DrawItem* item = nullptr;
    int variant = 0;
    float distance = 0.0f;  // from the eye to the bounds' centre
    float farthest = 0.0f;  // from the eye to the far side of the bounds
    ShadowSampling shadow;
};

int VariantOf(const DrawItem& item, const Effective& effective, const ShadowSampling& shadow) {
    int variant = item.mesh->Skinned() ? VariantSkinned : 0;
    if (item.material.unlit) {
        return variant | VariantUnlit;
    }
    if (item.material.perPixelLight && effective.perPixel) {
        variant |= VariantPerPixel;
    }
    if (shadow.nearTaps > 0 || shadow.far) {
        variant |= VariantShadowed;
    }
    if (shadow.nearTaps > 0 && shadow.far) {
        variant |= VariantDualShadow;
    }
    if (shadow.nearTaps > 1) {
        variant |= VariantSoftShadow;
    }
    return variant;
}

// The per-draw uniforms a program last received in this pass: a draw sets only what differs.
struct DrawState {
    glm::vec4 tint{-1.0f};
    glm::vec3 emission{-1.0f};
    glm::vec4 fog{-1.0f};
    float bend = -1.0f;
    float opaque = -1.0f;
    float normalOffset = -1.0f;
    float farNormalOffset = -1.0f;
    int unit = -1;
    const glm::mat4* shadowMatrix = nullptr;
};

template <typename T>
bool Changed(T& cached, const T& value) {
    if (cached == value) {
        return false;
    }
    cached = value;
    return true;
}

bool HasBlend(const DrawItem& item) {
    if (item.mesh->Data().blendShapes.empty()) {
        return false;
    }
    return std::any_of(item.blendWeights.begin(), item.blendWeights.end(), [](float w) { return w != 0.0f; });
}

// Copies of one rigid mesh with equal materials and shadows become one merged draw.
bool Mergeable(const Prepared& a, const Prepared& b) {
    const DrawItem& x = *a.item;
    const DrawItem& y = *b.item;
    return x.mesh == y.mesh && a.variant == b.variant && !x.mesh->Skinned() && x.material == y.material &&
           a.shadow == b.shadow && !HasBlend(x) && !HasBlend(y);
}

// The end of the run of draws from `first` that merge into one.
std::size_t MergedRunEnd(std::span<const Prepared> draws, std::size_t first) {
    std::size_t end = first + 1;
    while (end < draws.size() && end - first < MaxInstances && Mergeable(draws[first], draws[end])) {
        ++end;
    }
    return end;
}

// A merged run, placed by its member whose far side is nearest.
struct Run {
    std::size_t first = 0;
    std::size_t end = 0;
    float nearest = 0.0f;
};

// Reorders draws, already sorted so that mergeable ones are neighbours, so that runs come nearest first
// and the depth test rejects hidden pixels before they are shaded. Runs stay whole, so merging is kept.
// Ordering by the far side puts large things (the ground, backdrops) after what stands on or before them.
void OrderRunsFrontToBack(std::vector<Prepared>& draws, std::vector<Run>& runs, std::vector<Prepared>& scratch) {
    runs.clear();
    for (std::size_t first = 0; first < draws.size();) {
        Run run{first, MergedRunEnd(draws, first), draws[first].farthest};
        for (std::size_t i = first; i < run.end; ++i) {
            run.nearest = std::min(run.nearest, draws[i].farthest);
        }
        runs.push_back(run);
        first = run.end;
    }
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
    scratch.clear();
    for (const Run& run : runs) {
        scratch.insert(scratch.end(), draws.begin() + static_cast<std::ptrdiff_t>(run.first),
                       draws.begin() + static_cast<std::ptrdiff_t>(run.end));
    }
    draws.swap(scratch);
}

// Whether a draw's picture can only change when its own values do (see StillCache). Draws that read the
// near map are cached only while its still casters have a map of their own (UseStillCache checks).
bool MayBeCached(const Prepared& prepared) {
    const DrawItem& item = *prepared.item;
    return !item.material.transparent && !item.mesh->Skinned() && !HasBlend(item);
}

bool ReadsNearMap(const Prepared& prepared) {
    return prepared.shadow.nearTaps > 0;
}

StillDraw ToStill(const Prepared& prepared) {
    const DrawItem& item = *prepared.item;
    return {item.mesh->Serial(), item.world, item.material, prepared.variant, prepared.shadow};
}

void SetFaceCulling(bool doubleSided) {
    if (doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
}

// Meshes wind clockwise seen from outside (left-handed space, see MeshData); a mirroring
// projection turns that around.
GLenum FrontFaceWinding(bool mirrored) {
    return mirrored ? GL_CCW : GL_CW;
}

bool ClearsColour(const CameraView& camera) {
    return camera.clear == CameraClear::Sky || camera.clear == CameraClear::Colour;
}

bool Covers(const glm::vec4& outer, const glm::vec4& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.z >= inner.x + inner.z &&
           outer.y + outer.w >= inner.y + inner.w;
}

// True when a camera drawn later into the same target clears all of this camera's viewport, so that
// nothing this one draws can be seen.
bool OverdrawnLater(std::span<const CameraView* const> later, const CameraView& camera) {
    return std::any_of(later.begin(), later.end(), [&](const CameraView* next) {
        return next->target == camera.target && ClearsColour(*next) && Covers(next->viewport, camera.viewport);
    });
}

// Removes, from cameras in drawing order, those whose whole picture a later camera clears away.
void DropHiddenCameras(std::vector<const CameraView*>& cameras) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (!OverdrawnLater(std::span(cameras).subspan(i + 1), *cameras[i])) {
            cameras[kept++] = cameras[i];  // kept <= i: the later ones read above are still in place
        }
    }
    cameras.resize(kept);
}

// True when a camera drawn later into the same target draws over the depth that this one leaves.
bool DepthReadLater(std::span<const CameraView* const> later, const CameraView& camera) {
    return std::any_of(later.begin(), later.end(), [&](const CameraView* next) {
        return next->target == camera.target && next->clear == CameraClear::Nothing;
    });
}

bool SeesAnyOf(const std::vector<GroundDisc>& discs, const std::vector<BillboardBatch>& batches, LayerMask mask) {
    const bool disc = std::any_of(discs.begin(), discs.end(), [&](const GroundDisc& d) { return d.layer & mask; });
    return disc || std::any_of(batches.begin(), batches.end(), [&](const BillboardBatch& batch) {
               return (batch.layer & mask) && !batch.billboards.empty();
           });
}

glm::ivec4 PixelViewport(const glm::vec4& fraction, glm::ivec2 size) {
    const glm::vec2 s{size};
    const glm::ivec2 from{glm::round(glm::vec2(fraction.x, fraction.y) * s)};
    const glm::ivec2 to{glm::round(glm::vec2(fraction.x + fraction.z, fraction.y + fraction.w) * s)};
    return {from, glm::max(to - from, glm::ivec2(1))};
}

glm::ivec4 Intersection(const glm::ivec4& a, const glm::ivec4& b) {
    const glm::ivec2 from = glm::max(glm::ivec2(a.x, a.y), glm::ivec2(b.x, b.y));
    const glm::ivec2 to = glm::min(glm::ivec2(a.x + a.z, a.y + a.w), glm::ivec2(b.x + b.z, b.y + b.w));
    return {from, glm::max(to - from, glm::ivec2(0))};
}

const glm::vec4 WholeTarget{0.0f, 0.0f, 1.0f, 1.0f};

// FXAA reads up to half its longest span (4 texels) from a pixel, through filtered reads that reach one
// texel further, and a stretched picture rounds the seen edge to its own pixels. Drawn this far past the
// part that is seen, every pixel inside it is smoothed from the same neighbours as in the whole picture.
constexpr int SeenMargin = 6;

// The pixels a camera draws into: the part it is seen through, widened by the smoothing's reach, within
// its viewport.
glm::ivec4 SeenPixels(const CameraView& camera, glm::ivec2 size) {
    const glm::ivec4 viewport = PixelViewport(camera.viewport, size);
    if (camera.seen == WholeTarget) {
        return viewport;
    }
    const glm::ivec4 seen = PixelViewport(camera.seen, size);
    const glm::ivec4 widened{seen.x - SeenMargin, seen.y - SeenMargin, seen.z + 2 * SeenMargin,
                             seen.w + 2 * SeenMargin};
    return Intersection(widened, viewport);
}

// A camera stacked on the one before it in the screen (clearing at most depth) adds to that one's picture,
// which the same interface covers: unless it says otherwise, it is seen through the same part. `copies`
// holds the cameras given that part, in place of the frame's.
void InheritSeenParts(std::vector<const CameraView*>& cameras, std::vector<CameraView>& copies) {
    copies.clear();
    copies.reserve(cameras.size());  // no reallocation: the pointers into it stay valid
    const CameraView* below = nullptr;
    for (const CameraView*& camera : cameras) {
        if (camera->target) {
            continue;
        }
        const bool stacked = !ClearsColour(*camera);
        if (stacked && below && camera->seen == WholeTarget && below->seen != WholeTarget) {
            copies.push_back(*camera);
            copies.back().seen = below->seen;
            camera = &copies.back();
        }
        below = camera;
    }
}

// The part of the screen its cameras are seen through, as fractions: all of it unless one says otherwise.
glm::vec4 SeenOnScreen(std::span<const CameraView* const> cameras) {
    bool narrowed = false;
    glm::vec2 low{1.0f};
    glm::vec2 high{0.0f};
    for (const CameraView* camera : cameras) {
        if (camera->target) {
            continue;
        }
        const glm::vec4& seen = camera->seen;
        narrowed = narrowed || seen != WholeTarget;
        low = glm::min(low, glm::vec2(seen.x, seen.y));
        high = glm::max(high, glm::vec2(seen.x + seen.z, seen.y + seen.w));
    }
    if (!narrowed) {
        return WholeTarget;
    }
    return {low, glm::max(high - low, glm::vec2(0.0f))};
}

// The colour a camera's clear leaves.
glm::vec4 ClearColourOf(const CameraView& camera, const LightingSettings& lighting) {
    if (camera.clear == CameraClear::Colour) {
        return camera.clearColour;
    }
    return {lighting.skyHorizon, 1.0f};
}

// When profiling, finishes the GPU's work at each pass's end and adds the time since the last one: wall
// time, the processor time of all the process's threads (the rasteriser's workers included), which
// other work on a shared machine disturbs less, and that of the drawing thread alone.
class PassClock {
public:
    bool on = false;

    void Start() {
        if (on) {
            glFinish();
            _wall = std::chrono::steady_clock::now();
            _cpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
            _caller = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        }
    }
    void Lap(double PassTimes::*pass, RenderStats& stats) {
        if (!on) {
            return;
        }
        glFinish();
        const auto wall = std::chrono::steady_clock::now();
        const double cpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double caller = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        stats.passMs.*pass += std::chrono::duration<double, std::milli>(wall - _wall).count();
        stats.passCpuMs.*pass += cpu - _cpu;
        stats.passCallerMs.*pass += caller - _caller;
        _wall = wall;
        _cpu = cpu;
        _caller = caller;
    }

private:
    static double CpuMs(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    }

    std::chrono::steady_clock::time_point _wall;
    double _cpu = 0.0;
    double _caller = 0.0;
};

// Keeps the processor at most one frame ahead of the rasteriser. A window's swap makes a driver wait for
// an earlier frame, but an off-screen surface's swap does nothing, and a frame that only copies finished
// pictures never waits for one of its own: without this, such frames queue up in the driver, each holding
// its binned triangles, and the memory grows by tens of megabytes.
class FrameFence {
public:
    // Marks the end of this frame's work and waits for the previous frame's to be done.
    void Throttle() {
        if (_previous) {
            glClientWaitSync(_previous, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNs);
            glDeleteSync(_previous);
        }
        _previous = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
    }
    void Release() {
        glDeleteSync(_previous);
        _previous = nullptr;
    }

private:
    // A frame that takes longer than this is let go rather than waited for without end.
    static constexpr GLuint64 kLongestWaitNs = 1'000'000'000;

    GLsync _previous = nullptr;
};

}  // namespace

struct Renderer::Impl {
    PassClock passClock;
    RenderPrograms programs;
    ShadowMaps shadows;
    SceneBuffer sceneBuffer;
    StillCache stillCache;
    ProgramWarmup warmup;
    FrameRepeat frameRepeat;
    bool keptDimmed = false;  // whether the kept picture was mixed toward its dim
    FrameFence frameFence;
    std::vector<StillDraw> stillOffered;  // this frame's draws that may be cached
    std::vector<StillDraw> stillBefore;   // last frame's
    std::vector<int> stillAges;           // frames each offered draw has stood unchanged
    std::vector<int> stillAgesBefore;
    std::vector<std::size_t> offeredAt;     // where each offered draw sits in `opaque`
    std::vector<std::size_t> stillIndices;  // which offered draws stood still
    std::vector<StillDraw> stillDraws;
    std::vector<Prepared> still;
    std::vector<Prepared> moving;
    std::vector<ShadowRegion> shadowRegions;  // where the moving casters' shadows may fall, this frame
    std::vector<glm::ivec4> redrawRects;      // where one run of `still` is drawn again
    WorldBatches batches;
    bool ready = false;
    bool failed = false;
    unsigned emptyVertexArray = 0;
    std::uint64_t pass = 0;
    unsigned currentProgram = 0;
    std::vector<Prepared> opaque;
    std::vector<Prepared> transparent;
    std::vector<Run> runs;
    std::vector<Prepared> runScratch;
    std::vector<const CameraView*> cameras;
    std::vector<CameraView> stackedCameras;  // see InheritSeenParts
    std::vector<DrawItem> cloudItems;
    std::vector<glm::mat4> instanceMatrices;
    DrawState drawStates[SceneVariantCount];
    std::shared_ptr<const Mesh> cloudMesh;
    glm::vec3 cloudColours[2]{};

    bool EnsureReady();
    void Release();
    void WarmUp(std::chrono::milliseconds budget);
    // True when the picture reached the screen mixed toward frame.screenDim.
    bool Draw(const RenderFrame& frame, glm::ivec2 screenSize, RenderStats& stats);
    void DrawCamera(const RenderFrame& frame, const CameraView& camera, glm::ivec2 size, const Effective& effective,
                    bool depthReadLater, RenderStats& stats);
    void Clear(const CameraView& camera, const LightingSettings& lighting, glm::ivec2 size);
    void Collect(const RenderFrame& frame, const CameraView& camera, const CameraFrame& eye, const Effective& effective,
                 RenderStats& stats);
    void AddClouds(const RenderFrame& frame, std::vector<DrawItem>& clouds);
    void DrawPrepared(const Prepared& prepared, const CameraFrame& eye, const LightingSettings& lighting,
                      RenderStats& stats);
    void DrawMerged(std::span<const Prepared> copies, const CameraFrame& eye, const LightingSettings& lighting,
                    RenderStats& stats);
    void DrawOpaque(std::span<const Prepared> draws, const CameraFrame& eye, const LightingSettings& lighting,
                    RenderStats& stats);
    bool MayUseStillCache(const CameraView& camera) const;
    bool UseStillCache(const RenderFrame& frame, const CameraView& camera, glm::ivec2 size, const CameraFrame& eye,
                       RenderStats& stats);
    void RedrawMovingShadows(const CameraView& camera, glm::ivec2 size, const CameraFrame& eye,
                             const LightingSettings& lighting, RenderStats& stats);
    void ShadowRects(std::span<const Prepared> run, const glm::ivec4& seen, glm::ivec2 size, const CameraFrame& eye,
                     const LightingSettings& lighting, std::vector<glm::ivec4>& rects) const;
    glm::ivec4 PartsShadowRect(const ShadowRegion& region, const DrawItem& item, const CameraFrame& eye,
                               glm::ivec2 size, float bend) const;
    void DrawRun(std::span<const Prepared> run, const CameraFrame& eye, const LightingSettings& lighting,
                 RenderStats& stats);
    void UsePassUniforms(SceneProgram& program, int variant, const CameraFrame& eye, const LightingSettings& lighting);
    void SetDrawUniforms(const SceneProgram& p, DrawState& state, const Prepared& prepared,
                         const LightingSettings& lighting);
    void DrawSky(const CameraFrame& eye, const LightingSettings& lighting, RenderStats& stats);
    void BindShadowMaps();
};

bool Renderer::Impl::EnsureReady() {
    if (ready || failed) {
        return ready;
    }
    std::string error;
    if (!programs.Build(error)) {
        failed = true;  // a driver without GLSL ES 3.00: draw nothing rather than garbage
        Log::Error("Renderer: shaders failed to build: {}", error);
        return false;
    }
    glGenVertexArrays(1, &emptyVertexArray);
    ready = true;
    return true;
}

void Renderer::Impl::Release() {
    if (!ready || !GlContextCurrent()) {
        return;
    }
    programs.Release();
    shadows.Release();
    sceneBuffer.Release();
    stillCache.Release();
    frameRepeat.Release();
    frameFence.Release();
    batches.Release();
    warmup.Release();
    glDeleteVertexArrays(1, &emptyVertexArray);
    ready = false;
}

void Renderer::Impl::WarmUp(std::chrono::milliseconds budget) {
    if (!warmup.Done()) {
        sceneBuffer.Bind();
        warmup.Step(programs, budget);
    }
}

bool Renderer::Impl::Draw(const RenderFrame& frame, glm::ivec2 screenSize, RenderStats& stats) {
    const Effective effective = Resolve(frame.lighting);
    passClock.Start();
    const bool repeats = frameRepeat.SameAsLast(frame, screenSize, shadows.FarVersion()) && !shadows.FarPending();
    if (repeats && frameRepeat.HasPicture()) {
        WarmUp(RepeatedFrameWarmupBudget);  // a loading screen's frames repeat
        frameRepeat.Restore();
        passClock.Lap(&PassTimes::post, stats);
        return keptDimmed;  // the repeat includes the dim
    }
    cameras.clear();
    for (const CameraView& camera : frame.cameras) {
        cameras.push_back(&camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    DropHiddenCameras(cameras);
    InheritSeenParts(cameras, stackedCameras);
    const auto main = std::find_if(cameras.begin(), cameras.end(), [](const CameraView* c) { return !c->target; });
    if (effective.shadows && main != cameras.end()) {
        shadows.Update(frame, **main, effective.softShadows, programs, stats);
    } else {
        shadows.Disable();
    }
    passClock.Lap(&PassTimes::shadows, stats);
    const glm::ivec2 sceneSize = sceneBuffer.Begin(screenSize, effective.antiAliasing, effective.renderScale);
    if (main == cameras.end()) {
        const glm::vec3 c = frame.lighting.skyHorizon;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const CameraView* camera = cameras[i];
        if (camera->target) {
            camera->target->BindForDrawing();
        } else {
            sceneBuffer.Bind();
        }
        const glm::ivec2 size = camera->target ? camera->target->Size() : sceneSize;
        const bool depthReadLater = DepthReadLater(std::span(cameras).subspan(i + 1), *camera);
        DrawCamera(frame, *camera, size, effective, depthReadLater, stats);
    }
    WarmUp(WarmupBudget);
    const FxaaProgram& fxaa = sceneSize == screenSize ? programs.fxaaFullSize : programs.fxaa;
    const glm::ivec4 seen = PixelViewport(SeenOnScreen(cameras), screenSize);
    const glm::vec4 outside = main != cameras.end() ? ClearColourOf(**main, frame.lighting) : glm::vec4(0.0f);
    const bool dimmed = sceneBuffer.Finish(fxaa, emptyVertexArray, seen, outside, frame.screenDim, stats);
    if (repeats) {
        frameRepeat.Keep(screenSize);
        keptDimmed = dimmed;
    } else {
        frameRepeat.Forget();
    }
    passClock.Lap(&PassTimes::post, stats);
    return dimmed;
}

// Clears the camera's whole viewport, what is covered too (so that it holds no stale picture), and leaves
// the scissor on the part that is drawn. A sky is drawn wherever the depth stays cleared, after the opaque
// draws; when the whole viewport is seen it leaves no pixel of the clear colour, and writing that colour
// costs the rasteriser a pass over the picture.
void Renderer::Impl::Clear(const CameraView& camera, const LightingSettings& lighting, glm::ivec2 size) {
    const glm::ivec4 viewport = PixelViewport(camera.viewport, size);
    const glm::ivec4 seen = SeenPixels(camera, size);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case CameraClear::Sky:
            if (seen == viewport) {
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            }
            glClearColor(lighting.skyHorizon.r, lighting.skyHorizon.g, lighting.skyHorizon.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Colour:
            glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, camera.clearColour.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
    glScissor(seen.x, seen.y, seen.z, seen.w);
}

void Renderer::Impl::DrawCamera(const RenderFrame& frame, const CameraView& camera, glm::ivec2 size,
                                const Effective& effective, bool depthReadLater, RenderStats& stats) {
    currentProgram = 0;
    const glm::ivec4 viewport = PixelViewport(camera.viewport, size);
    const glm::ivec4 seen = SeenPixels(camera, size);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glScissor(seen.x, seen.y, seen.z, seen.w);
    glEnable(GL_SCISSOR_TEST);
    const CameraFrame eye = MakeCameraFrame(camera.view, camera.projection);
    ++pass;
    Collect(frame, camera, eye, effective, stats);
    // A camera stacked over another (the interface's floating items) often has nothing to draw; its clear,
    // a pass of the rasteriser over the whole depth buffer, then matters only to a camera that reads it.
    const bool drawsNothing =
        opaque.empty() && transparent.empty() && !SeesAnyOf(frame.groundDiscs, frame.billboards, camera.cullingMask);
    if (camera.clear == CameraClear::DepthOnly && drawsNothing && !depthReadLater) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }

    glFrontFace(FrontFaceWinding(eye.mirrored));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    BindShadowMaps();
    // A copy of the still scenery replaces the whole picture, so clearing it first would be wasted.
    const bool fromCache = MayUseStillCache(camera) && UseStillCache(frame, camera, size, eye, stats);
    if (!fromCache) {
        Clear(camera, frame.lighting, size);
    }
    OrderRunsFrontToBack(opaque, runs, runScratch);
    DrawOpaque(opaque, eye, frame.lighting, stats);
    passClock.Lap(&PassTimes::opaque, stats);
    batches.DrawGroundDiscs(frame.groundDiscs, camera.cullingMask, eye, programs.billboard, stats);
    if (camera.clear == CameraClear::Sky && !fromCache) {  // the copy holds the sky
        DrawSky(eye, frame.lighting, stats);
    }
    passClock.Lap(&PassTimes::sky, stats);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    currentProgram = 0;
    for (const Prepared& prepared : transparent) {
        DrawPrepared(prepared, eye, frame.lighting, stats);
    }
    batches.DrawBillboards(frame.billboards, camera.cullingMask, eye, programs.billboard, stats);
    passClock.Lap(&PassTimes::transparent, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    glDisable(GL_SCISSOR_TEST);
    currentProgram = 0;
}

void Renderer::Impl::Collect(const RenderFrame& frame, const CameraView& camera, const CameraFrame& eye,
                             const Effective& effective, RenderStats& stats) {
    opaque.clear();
    transparent.clear();
    const Frustum frustum(eye.viewProjection);
    cloudItems.clear();
    if (camera.clear == CameraClear::Sky) {
        AddClouds(frame, cloudItems);
    }
    const auto consider = [&](const DrawItem& item) {
        if (!item.mesh || item.mesh->Data().Empty() || !(item.layer & camera.cullingMask) || item.material.shadowOnly ||
            !FiniteMatrix(item.world)) {
            return;
        }
        const Bounds box = WorldBounds(item, eye.position, frame.lighting.bend);
        if (!frustum.Intersects(box)) {
            ++stats.culled;
            return;
        }
        const Sphere sphere{box.Centre(), box.Radius()};
        const float distance = glm::length(sphere.centre - eye.position);
        Prepared prepared{&item, 0, distance, distance + sphere.radius, {}};
        if (effective.shadows) {
            prepared.shadow = shadows.Choose(sphere, item.material, eye.position);
        }
        prepared.variant = VariantOf(item, effective, prepared.shadow);
        (item.material.transparent ? transparent : opaque).push_back(prepared);
    };
    std::for_each(frame.items.begin(), frame.items.end(), consider);
    std::for_each(cloudItems.begin(), cloudItems.end(), consider);
    // Program changes are the dearest, then meshes; equal neighbours merge into one draw.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Prepared& a, const Prepared& b) {
        const auto key = [](const Prepared& p) {
            return std::tuple(p.variant, p.item->mesh, p.shadow.nearTaps, p.shadow.far);
        };
        return key(a) < key(b);
    });
    std::sort(transparent.begin(), transparent.end(),
              [](const Prepared& a, const Prepared& b) { return a.distance > b.distance; });
}

void Renderer::Impl::AddClouds(const RenderFrame& frame, std::vector<DrawItem>& clouds) {
    const LightingSettings& lighting = frame.lighting;
    if (lighting.clouds.empty()) {
        return;
    }
    if (!cloudMesh || cloudColours[0] != lighting.cloudBottom || cloudColours[1] != lighting.cloudTop) {
        cloudMesh = WorldBatches::CloudMesh(lighting.cloudBottom, lighting.cloudTop);
        cloudColours[0] = lighting.cloudBottom;
        cloudColours[1] = lighting.cloudTop;
    }
    for (const Cloud& cloud : lighting.clouds) {
        DrawItem item;
        item.mesh = cloudMesh.get();
        item.world = glm::scale(glm::translate(glm::mat4(1.0f), cloud.centre), cloud.radii);
        item.material = {.unlit = true, .castsShadow = false, .receivesShadow = false, .fog = false};
        item.layer = AllLayers;
        clouds.push_back(item);
    }
}

void Renderer::Impl::BindShadowMaps() {
    glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadows.Near().active ? shadows.Near().texture : 0);
    glActiveTexture(GL_TEXTURE0 + FarShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadows.Far().active ? shadows.Far().texture : 0);
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::Impl::UsePassUniforms(SceneProgram& p, int variant, const CameraFrame& eye,
                                     const LightingSettings& lighting) {
    if (currentProgram != p.id) {
        glUseProgram(p.id);
        currentProgram = p.id;
    }
    if (p.pass == pass) {
        return;
    }
    p.pass = pass;
    drawStates[variant] = {};
    glUniform1i(p.fogMode, static_cast<int>(lighting.fogMode));
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &eye.viewProjection[0][0]);
    glUniform3fv(p.cameraPosition, 1, &eye.position[0]);
    const glm::vec3 toSun = glm::normalize(lighting.toSun);
    const glm::vec3 glint = glm::normalize(toSun + lighting.glintShift);
    const bool flat = lighting.ambientMode == AmbientMode::Flat;
    glUniform3fv(p.toSun, 1, &toSun[0]);
    glUniform3fv(p.glintToLight, 1, &glint[0]);
    glUniform3fv(p.sunColour, 1, &lighting.sunColour[0]);
    glUniform3fv(p.ambientDown, 1, flat ? &lighting.ambientFlat[0] : &lighting.ambientDown[0]);
    glUniform3fv(p.ambientUp, 1, flat ? &lighting.ambientFlat[0] : &lighting.ambientUp[0]);
    glUniform1f(p.reflection, lighting.reflection);
    glUniform3fv(p.fogColour, 1, &lighting.fogColour[0]);
    glUniformMatrix4fv(p.farShadowMatrix, 1, GL_FALSE, &shadows.Far().lookup[0][0]);
    const float texel = shadows.Near().size > 0 ? 1.0f / static_cast<float>(shadows.Near().size) : 0.0f;
    glUniform1f(p.shadowTexel, texel);
    glUniform1f(p.shadowBias, lighting.shadowBias);
}

void Renderer::Impl::SetDrawUniforms(const SceneProgram& p, DrawState& state, const Prepared& prepared,
                                     const LightingSettings& lighting) {
    const Material& material = prepared.item->material;
    if (Changed(state.tint, material.tint)) {
        glUniform4fv(p.tint, 1, &material.tint[0]);
    }
    if (Changed(state.emission, material.emission)) {
        glUniform3fv(p.emission, 1, &material.emission[0]);
    }
    if (Changed(state.bend, material.bend ? lighting.bend : 0.0f)) {
        glUniform1f(p.bend, state.bend);
    }
    if (Changed(state.opaque, material.transparent ? 0.0f : 1.0f)) {
        glUniform1f(p.opaque, state.opaque);
    }
    const bool fog = material.fog && lighting.fogMode != FogMode::None;
    const glm::vec4 fogValues{lighting.fogStart, lighting.fogEnd, lighting.fogDensity, fog ? lighting.fogMax : 0.0f};
    if (Changed(state.fog, fogValues)) {
        glUniform4fv(p.fog, 1, &fogValues[0]);
    }
    const ShadowSampling& shadow = prepared.shadow;
    const bool nearOnly = shadow.nearTaps > 0;  // or both, in the dual variant
    const glm::mat4* matrix = nearOnly ? &shadows.Near().lookup : &shadows.Far().lookup;
    if (Changed(state.shadowMatrix, matrix)) {
        glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, &(*matrix)[0][0]);
    }
    if (Changed(state.unit, nearOnly ? ShadowTextureUnit : FarShadowTextureUnit)) {
        glUniform1i(p.shadowMap, state.unit);
    }
    if (Changed(state.normalOffset, nearOnly ? shadow.nearNormalOffset : shadow.farNormalOffset)) {
        glUniform1f(p.normalOffset, state.normalOffset);
    }
    if (Changed(state.farNormalOffset, shadow.farNormalOffset)) {
        glUniform1f(p.farNormalOffset, state.farNormalOffset);
    }
}

void Renderer::Impl::DrawPrepared(const Prepared& prepared, const CameraFrame& eye, const LightingSettings& lighting,
                                  RenderStats& stats) {
    const DrawItem& item = *prepared.item;
    SceneProgram* program = programs.Scene(prepared.variant);
    if (!program) {
        return;
    }
    SceneProgram& p = *program;
    UsePassUniforms(p, prepared.variant, eye, lighting);
    SetDrawUniforms(p, drawStates[prepared.variant], prepared, lighting);
    const glm::mat3 normalMatrix = NormalMatrix(item.world);
    glUniformMatrix4fv(p.world, 1, GL_FALSE, &item.world[0][0]);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    if (item.mesh->Skinned()) {
        SetJointPalette(p.joints, item.jointPalette);
    }
    SetFaceCulling(item.material.doubleSided);
    EnsureUploaded(*item.mesh);
    const GpuGeometry& geometry = HasBlend(item)
                                      ? BlendedGeometry(*item.mesh, item.blendWeights.data(), item.blendWeights.size())
                                      : item.mesh->Gpu()->main;
    glBindVertexArray(geometry.vertexArray);
    glDrawElements(GL_TRIANGLES, geometry.indexCount, geometry.indexType, nullptr);
    stats.triangles += static_cast<std::size_t>(geometry.indexCount / 3);
    ++stats.drawCalls;
}

bool Renderer::Impl::MayUseStillCache(const CameraView& camera) const {
    const bool wholeScreen = camera.viewport == glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    const bool clears = camera.clear == CameraClear::Sky || camera.clear == CameraClear::Colour;
    return !camera.target && wholeScreen && clears && !sceneBuffer.Direct();
}

// Splits the opaque draws into those that stood still since last frame and the rest, and when the
// cache can stand for the still ones, copies it into the target and leaves only the rest in `opaque`.
// True when it copied.
bool Renderer::Impl::UseStillCache(const RenderFrame& frame, const CameraView& camera, glm::ivec2 size,
                                   const CameraFrame& eye, RenderStats& stats) {
    stillOffered.clear();
    offeredAt.clear();
    // Draws that read the near map age while it is not cacheable too, so they are ready when it is.
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        if (MayBeCached(opaque[i])) {
            stillOffered.push_back(ToStill(opaque[i]));
            offeredAt.push_back(i);
        }
    }
    KeepStill<StillDraw>(stillOffered, stillBefore, stillAgesBefore, stillAges, stillIndices);
    stillBefore.swap(stillOffered);
    stillAgesBefore.swap(stillAges);
    if (!shadows.NearStillValid()) {
        std::erase_if(stillIndices, [&](std::size_t index) { return stillBefore[index].shadow.nearTaps > 0; });
    }
    stillDraws.clear();
    for (std::size_t index : stillIndices) {
        stillDraws.push_back(stillBefore[index]);
    }
    const StillView view{
        .view = camera.view,
        .projection = camera.projection,
        .clearColour = camera.clearColour,
        .clear = camera.clear,
        .lighting = frame.lighting,
        .farShadowVersion = shadows.FarVersion(),
        .nearStillVersion = shadows.NearStillValid() ? shadows.NearStillVersion() : 0,
        .size = size,
        .seen = SeenPixels(camera, size),
        .multisampled = sceneBuffer.Multisampled(),
    };
    const StillUse use = stillCache.Decide(stillDraws, view);
    if (use == StillUse::None) {
        return false;
    }
    still.clear();
    moving.clear();
    std::size_t next = 0;  // into stillIndices, which rise
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        const bool isStill = next < stillIndices.size() && offeredAt[stillIndices[next]] == i;
        (isStill ? still : moving).push_back(opaque[i]);
        next += isStill ? 1 : 0;
    }
    opaque.swap(moving);
    stats.cached += still.size();
    OrderRunsFrontToBack(still, runs, runScratch);  // the same order each frame: redraws match the cache
    if (use == StillUse::Rebuild) {
        stillCache.BindForDrawing(size, sceneBuffer.Multisampled());
        Clear(camera, frame.lighting, size);
        // Lit by the still casters only; the moving ones' shadows are drawn over the copy each frame.
        glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
        glBindTexture(GL_TEXTURE_2D, shadows.NearStillTexture());
        glActiveTexture(GL_TEXTURE0);
        DrawOpaque(still, eye, frame.lighting, stats);
        // The sky depends only on the camera and the lighting, which the cache's view holds, and it
        // fills only what no opaque draw covers; whatever moves is drawn over the copy afterwards.
        if (camera.clear == CameraClear::Sky) {
            DrawSky(eye, frame.lighting, stats);
        }
        BindShadowMaps();
    }
    stillCache.CopyTo(sceneBuffer.Target());
    RedrawMovingShadows(camera, size, eye, frame.lighting, stats);
    return true;
}

// Draws again, over the copy of the cache, the still draws that read the near map, each only within the
// rectangles where its part inside a moving caster's shadow region is seen. Runs are drawn as they were into
// the cache (same merging, same programs, same order), so their depth equals the copied depth and they win it
// exactly.
void Renderer::Impl::RedrawMovingShadows(const CameraView& camera, glm::ivec2 size, const CameraFrame& eye,
                                         const LightingSettings& lighting, RenderStats& stats) {
    shadows.MovingShadowRegions(shadowRegions);
    if (shadowRegions.empty()) {
        return;
    }
    const glm::ivec4 seen = SeenPixels(camera, size);
    for (std::size_t first = 0; first < still.size();) {
        const std::size_t end = MergedRunEnd(still, first);
        const std::span<const Prepared> run = std::span<const Prepared>(still).subspan(first, end - first);
        first = end;
        if (!ReadsNearMap(run.front())) {  // merged copies read the maps alike
            continue;
        }
        ShadowRects(run, seen, size, eye, lighting, redrawRects);
        for (const glm::ivec4& rect : redrawRects) {
            glScissor(rect.x, rect.y, rect.z, rect.w);
            DrawRun(run, eye, lighting, stats);
        }
    }
    glScissor(seen.x, seen.y, seen.z, seen.w);
}

// The rectangles, within `seen`, where the run's draws may show a moving caster's shadow: for each caster
// and draw, round the parts of the draw's mesh that reach into the caster's region. A large receiver (a
// track with its supports, a platform) has only a few parts there, where its one box would reach far.
void Renderer::Impl::ShadowRects(std::span<const Prepared> run, const glm::ivec4& seen, glm::ivec2 size,
                                 const CameraFrame& eye, const LightingSettings& lighting,
                                 std::vector<glm::ivec4>& rects) const {
    rects.clear();
    const float bend = run.front().item->material.bend ? lighting.bend : 0.0f;
    for (const ShadowRegion& region : shadowRegions) {
        for (const Prepared& prepared : run) {
            const DrawItem& item = *prepared.item;
            glm::ivec4 rect{0};
            // Where it reads the map: unbent.
            if (!shadows.ShadowRect(region, WorldBounds(item, eye.position, 0.0f), eye.viewProjection, size, bend,
                                    eye.position, rect)) {
                continue;
            }
            if (!region.everywhere) {
                rect = PartsShadowRect(region, item, eye, size, bend);
            }
            rect = Intersection(rect, seen);
            if (rect.z > 0 && rect.w > 0) {
                rects.push_back(rect);
            }
        }
    }
    MergeOverlappingRects(rects);
}

// The rectangle round the parts of the draw's mesh that reach into the region; empty when none does.
glm::ivec4 Renderer::Impl::PartsShadowRect(const ShadowRegion& region, const DrawItem& item, const CameraFrame& eye,
                                           glm::ivec2 size, float bend) const {
    glm::ivec2 from{std::numeric_limits<int>::max()};
    glm::ivec2 to{std::numeric_limits<int>::min()};
    for (const Bounds& part : item.mesh->PartBounds()) {
        glm::ivec4 rect{0};
        if (shadows.ShadowRect(region, part.Transformed(item.world), eye.viewProjection, size, bend, eye.position,
                               rect)) {
            from = glm::min(from, glm::ivec2(rect.x, rect.y));
            to = glm::max(to, glm::ivec2(rect.x + rect.z, rect.y + rect.w));
        }
    }
    if (from.x > to.x) {
        return glm::ivec4(0);
    }
    return {from, to - from};
}

void Renderer::Impl::DrawRun(std::span<const Prepared> run, const CameraFrame& eye, const LightingSettings& lighting,
                             RenderStats& stats) {
    if (run.size() == 1) {
        DrawPrepared(run.front(), eye, lighting, stats);
    } else {
        DrawMerged(run, eye, lighting, stats);
    }
}

void Renderer::Impl::DrawOpaque(std::span<const Prepared> draws, const CameraFrame& eye,
                                const LightingSettings& lighting, RenderStats& stats) {
    std::size_t triangles = 0;
    for (const Prepared& prepared : draws) {
        triangles += prepared.item->mesh->TriangleCount();
    }
    const std::size_t flushEvery = std::max(triangles / OpaqueParts, LeastPartTriangles);
    std::size_t flushedAt = stats.triangles;
    for (std::size_t first = 0; first < draws.size();) {
        const std::size_t end = MergedRunEnd(draws, first);
        DrawRun(draws.subspan(first, end - first), eye, lighting, stats);
        if (stats.triangles - flushedAt >= flushEvery && end < draws.size()) {  // the last part goes with what follows
            glFlush();
            flushedAt = stats.triangles;
        }
        first = end;
    }
}

void Renderer::Impl::DrawMerged(std::span<const Prepared> copies, const CameraFrame& eye,
                                const LightingSettings& lighting, RenderStats& stats) {
    const int variant = copies.front().variant | VariantInstanced;
    SceneProgram* program = programs.Scene(variant);
    if (!program) {
        return;
    }
    UsePassUniforms(*program, variant, eye, lighting);
    SetDrawUniforms(*program, drawStates[variant], copies.front(), lighting);
    instanceMatrices.clear();
    for (const Prepared& copy : copies) {
        instanceMatrices.push_back(copy.item->world);
        instanceMatrices.emplace_back(NormalMatrix(copy.item->world));
    }
    programs.instances.Upload(instanceMatrices);
    const Mesh& mesh = *copies.front().item->mesh;
    SetFaceCulling(copies.front().item->material.doubleSided);
    EnsureUploaded(mesh);
    const GpuGeometry& geometry = mesh.Gpu()->main;
    glBindVertexArray(geometry.vertexArray);
    const auto count = static_cast<GLsizei>(copies.size());
    glDrawElementsInstanced(GL_TRIANGLES, geometry.indexCount, geometry.indexType, nullptr, count);
    stats.triangles += static_cast<std::size_t>(geometry.indexCount / 3) * copies.size();
    ++stats.drawCalls;
}

void Renderer::Impl::DrawSky(const CameraFrame& eye, const LightingSettings& lighting, RenderStats& stats) {
    const SkyProgram& p = programs.sky;
    glUseProgram(p.id);
    currentProgram = p.id;
    glUniformMatrix4fv(p.inverseViewProjection, 1, GL_FALSE, &eye.inverseViewProjection[0][0]);
    glUniform3fv(p.horizon, 1, &lighting.skyHorizon[0]);
    glUniform3fv(p.middle, 1, &lighting.skyMiddle[0]);
    glUniform3fv(p.top, 1, &lighting.skyTop[0]);
    glUniform1f(p.middleHeight, lighting.skyMiddleHeight);
    // The horizon may sit below 0 (a bent ground shows sky under the level), never above the top.
    const float horizon = std::clamp(lighting.skyHorizonElevation, -45.0f, 89.0f);
    const float top = std::clamp(lighting.skyTopElevation, horizon + 1.0f, 90.0f);
    glUniform1f(p.horizonElevation, glm::radians(horizon));
    glUniform1f(p.topElevation, glm::radians(top));
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    ++stats.triangles;
}

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() {
    _impl->Release();
}

bool Renderer::HasContext() {
    return GlContextCurrent();
}

void Renderer::Render(const RenderFrame& frame, glm::ivec2 screenSize) {
    _stats = {};
    _screenSize = screenSize;
    _sceneDimmed = false;
    if (screenSize.x <= 0 || screenSize.y <= 0 || !HasContext() || !_impl->EnsureReady()) {
        return;
    }
    const std::size_t built = _impl->programs.sceneBuilt;
    _sceneDimmed = _impl->Draw(frame, screenSize, _stats);
    _stats.programsBuilt = _impl->programs.sceneBuilt - built;
}

OverlayTarget Renderer::BeginOverlay() {
    if (!HasContext() || !_impl->ready) {
        return {};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _screenSize.x, _screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(0);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    _impl->currentProgram = 0;
    _impl->passClock.Start();
    return {_screenSize, true};
}

void Renderer::EndFrame() {
    if (!HasContext() || !_impl->ready) {
        return;
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    _impl->passClock.Lap(&PassTimes::overlay, _stats);
    _impl->frameFence.Throttle();
}

void Renderer::Finish() {
    if (HasContext()) {
        glFinish();
    }
}

void Renderer::InvalidateFarShadows() {
    _impl->shadows.InvalidateFar();
}

void Renderer::TimePasses(bool on) {
    _impl->passClock.on = on;
}

bool Renderer::WarmedUp() const {
    return _impl->warmup.Done() || _impl->failed;
}

void Renderer::ShareWarmup(std::shared_ptr<WarmupShare> share, WarmupRole role) {
    _impl->warmup.Share(std::move(share), role);
}

}  // namespace jv
