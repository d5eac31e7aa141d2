/*
 * Measures how long the renderer takes for two fixed workloads: a grid of bobbing, turning spheres
 * over a ground plane, and a frame with a camera but nothing to draw. Both go through
 * MedianFrameMs, which first draws until the renderer has warmed up, then discards some frames and
 * times the rest. Motion depends on the frame index, not on the clock, so runs with equal settings
 * draw the same sequence of pictures. The frame is shared by reference: a callback changes it
 * before each render.
 */
#include "engine/render/RenderSpheresBench.h"

#include <time.h>
#include <algorithm>
#include <array>

#include <chrono>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/ReferenceShapes.h"
#include "engine/render/Renderer.h"

namespace jv {

namespace {

constexpr float GroundSize = 80.0f;
constexpr int GroundCells = 40;
constexpr float SphereRadius = 0.4f;
constexpr int SphereSegments = 25;  // 2 x 25 x 10 = 500 triangles
constexpr int SphereRings = 11;
// By the same count as the visible sphere: 2 x 10 x (5 - 1) = 80.
constexpr int CasterSegments = 10;  // 80 triangles in the shadow maps
constexpr int CasterRings = 5;
// 12 x 25 = 300 spheres, which at 500 triangles each makes 150,000 before the ground is added.
constexpr int Columns = 12;
constexpr int Rows = 25;
constexpr float Spacing = 1.0f;
constexpr float BobHeight = 0.25f;  // metres
constexpr float BobSpeed = 2.0f;    // radians a second
constexpr float TurnSpeed = 60.0f;  // degrees a second
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr float VerticalFov = 60.0f;  // degrees
const glm::vec3 CameraPosition{0.0f, 26.0f, -15.0f};
const glm::vec3 CameraTarget{0.0f, 0.0f, -1.0f};
constexpr float EmptyFrameFov = 50.0f;  // degrees: the stall view's
constexpr float EmptyFrameNear = 0.3f;  // metres
constexpr float EmptyFrameFar = 200.0f;
constexpr float EmptyFrameTurn = 0.001f;  // radians a frame: enough that no frame repeats the one before

constexpr std::array<glm::u8vec4, 8> Candy{{{0xFF, 0x47, 0x57, 255},
                                            {0xFF, 0x93, 0x30, 255},
                                            {0xFF, 0xD2, 0x2E, 255},
                                            {0x4F, 0xD6, 0x5A, 255},
                                            {0x1F, 0xD1, 0xC1, 255},
                                            {0x2F, 0x9B, 0xFF, 255},
                                            {0x9B, 0x5C, 0xFF, 255},
                                            {0xFF, 0x6F, 0xB5, 255}}};
constexpr glm::u8vec4 Paving{0xD6, 0xCC, 0xFA, 255};
constexpr float PaintGloss = 0.9f;

// The frame's draw items hold raw pointers into these meshes, so the scene has to live as long as
// its frame is rendered.
struct BenchScene {
    std::shared_ptr<const Mesh> ground;
    std::vector<std::shared_ptr<const Mesh>> spheres;  // one a colour
    RenderFrame frame;
};

// Builds what stays fixed over the run; the item list remains empty until Animate fills it. The
// height must not be zero, since the aspect ratio divides by it.
BenchScene BuildScene(glm::ivec2 size) {
    BenchScene scene;
    scene.ground = Mesh::Create(shapes::Ground(GroundSize, GroundCells, {.colour = Paving}));
    for (const glm::u8vec4 colour : Candy) {
        const shapes::Surface paint{.colour = colour, .gloss = PaintGloss};
        scene.spheres.push_back(Mesh::Create(shapes::Sphere(SphereRadius, SphereSegments, SphereRings, paint),
                                             shapes::Sphere(SphereRadius, CasterSegments, CasterRings, paint)));
    }
    CameraView camera;
    camera.view = glm::lookAtLH(CameraPosition, CameraTarget, glm::vec3(0.0f, 1.0f, 0.0f));
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // This projection puts depth in -1 to 1, the range that MakeCameraFrame unprojects its near
    // and far centres from.
    camera.projection = glm::perspectiveLH_NO(glm::radians(VerticalFov), aspect, 0.3f, 200.0f);
    scene.frame.cameras.push_back(camera);
    scene.frame.lighting.antiAliasing = AntiAliasing::None;
    return scene;
}

// Rebuilds the whole item list from the given time alone, so nothing drifts from frame to frame
// and frames may be prepared in any order.
void Animate(BenchScene& scene, float seconds) {
    RenderFrame& frame = scene.frame;
    frame.items.clear();
    DrawItem ground{.mesh = scene.ground.get()};
    ground.material.softShadow = true;
    frame.items.push_back(ground);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const int index = row * Columns + column;
            // Each sphere gets its own phase, so they neither rise together nor face the same way.
            const float phase = static_cast<float>(index) * 0.37f;
            // The grid is centred on the origin: columns run from (0 - 5.5) = -5.5 to 5.5 and rows
            // from -12 to 12. The height swings between 0.4 and 0.4 + 0.25 x 2 = 0.9, so a sphere
            // of radius 0.4 touches y = 0 at its lowest and never sinks below.
            const glm::vec3 at{(static_cast<float>(column) - (Columns - 1) * 0.5f) * Spacing,
                               SphereRadius + BobHeight * (1.0f + std::sin(seconds * BobSpeed + phase)),
                               (static_cast<float>(row) - (Rows - 1) * 0.5f) * Spacing};
            glm::mat4 world = glm::translate(glm::mat4(1.0f), at);
            // Multiplied after the translation, the rotation acts first on the mesh, so the sphere
            // spins in place instead of circling the origin.
            world = glm::rotate(world, glm::radians(seconds * TurnSpeed + phase * 40.0f), glm::vec3(0, 1, 0));
            // Colours repeat every 8 spheres while a row holds 12, so each row starts 4 colours on
            // from the last: index 12 takes colour 4. Neighbours in a row therefore differ in
            // mesh.
            frame.items.push_back({
                .mesh = scene.spheres[static_cast<std::size_t>(index) % Candy.size()].get(),
                .world = world,
            });
        }
    }
    frame.seconds = seconds;
}

// Processor time used so far by all the process's threads.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    constexpr double MsPerSecond = 1000.0;
    constexpr double NsPerMs = 1e6;
    // 2 seconds and 500,000,000 nanoseconds give 2500 ms. With several threads busy, this can
    // advance faster than the wall clock.
    return static_cast<double>(now.tv_sec) * MsPerSecond + static_cast<double>(now.tv_nsec) / NsPerMs;
}

// Takes its own copy because nth_element reorders it. An even count gives the upper of the two
// middle values, not their mean: 1, 2, 3, 4 yields 3. No samples yield 0.
double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// Each figure is a median on its own, so wall and processor time may come from different frames.
struct FrameMedians {
    double wallMs = 0.0;
    double cpuMs = 0.0;
    PassTimes passMs;
    PassTimes passCpuMs;
};

// Each pass is ranked separately, so the six medians need not add up to the median of a whole
// frame.
PassTimes MedianPasses(const std::vector<PassTimes>& frames) {
    const auto median = [&frames](double PassTimes::*pass) {
        std::vector<double> samples;
        for (const PassTimes& times : frames) {
            samples.push_back(times.*pass);
        }
        return Median(std::move(samples));
    };
    return {
        .shadows = median(&PassTimes::shadows),
        .opaque = median(&PassTimes::opaque),
        .sky = median(&PassTimes::sky),
        .transparent = median(&PassTimes::transparent),
        .post = median(&PassTimes::post),
        .overlay = median(&PassTimes::overlay),
    };
}

// A frame drawn while the renderer still warms its programs spends up to that share on them (see
// ProgramWarmup): such frames time the warm-up, not the scene. A bound, should it never end.
constexpr int MostWarmupFrames = 10000;

// Medians of the timed frames; `prepare` sets up each frame before its clocks start. The timed frames
// begin once the renderer's program warm-up is over and the settings' untimed frames are drawn.
template <typename Prepare>
FrameMedians MedianFrameMs(Renderer& renderer, const FrameBenchSettings& settings, const RenderFrame& frame,
                           Prepare prepare) {
    // These frames all use index 0, so the scene stands still while programs warm up and the
    // measured sequence starts from the same point however long that took.
    for (int index = 0; index < MostWarmupFrames && !renderer.WarmedUp(); ++index) {
        prepare(0);
        renderer.Render(frame, settings.size);
        renderer.EndFrame();
    }
    // Pass timing starts only after the warm-up and is switched off again below, so the renderer
    // does not keep it on for later frames.
    renderer.TimePasses(settings.timePasses);
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<PassTimes> passMs;
    std::vector<PassTimes> passCpuMs;
    // With 10 untimed and 100 timed frames the index runs from 0 to 109, and samples are kept from
    // 10 on. The animation does not restart between the two.
    for (int index = 0; index < settings.warmUpFrames + settings.timedFrames; ++index) {
        prepare(index);
        // Both clocks are read after prepare, so moving the spheres or the camera is not counted.
        const double cpuStart = ProcessCpuMs();
        const auto start = std::chrono::steady_clock::now();
        renderer.Render(frame, settings.size);
        renderer.EndFrame();
        if (settings.present) {
            settings.present();
        }
        // Finish falls inside the timed span, as does present when one is set, so work that the
        // render calls only queued is included instead of leaking into the next frame's figure.
        renderer.Finish();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        if (index >= settings.warmUpFrames) {
            wallMs.push_back(elapsed.count());
            cpuMs.push_back(ProcessCpuMs() - cpuStart);
            passMs.push_back(renderer.Stats().passMs);
            passCpuMs.push_back(renderer.Stats().passCpuMs);
        }
    }
    renderer.TimePasses(false);
    return {
        .wallMs = Median(std::move(wallMs)),
        .cpuMs = Median(std::move(cpuMs)),
        .passMs = MedianPasses(passMs),
        .passCpuMs = MedianPasses(passCpuMs),
    };
}

}  // namespace

// Without a graphics context nothing is created or drawn, and the result holds its default values.
SpheresBenchResult RenderSpheresBench(Renderer& renderer, const FrameBenchSettings& settings) {
    if (!Renderer::HasContext()) {
        return {};
    }
    BenchScene scene = BuildScene(settings.size);
    // The callback rewrites the same frame that is passed here by reference, which is how each
    // step of the animation reaches the renderer.
    const FrameMedians medians = MedianFrameMs(
        renderer, settings, scene.frame, [&](int index) { Animate(scene, static_cast<float>(index) * FrameSeconds); });
    // The times are medians over the run, but triangles and draw calls are those of the last frame
    // drawn.
    return {
        .frameMs = medians.wallMs,
        .frameCpuMs = medians.cpuMs,
        .triangles = renderer.Stats().triangles,
        .drawCalls = renderer.Stats().drawCalls,
    };
}

// The item list stays empty, so what remains is the renderer's fixed cost for a frame. The height
// must not be zero here either, and without a context the result is the default one.
EmptyFrameBenchResult RenderEmptyFrameBench(Renderer& renderer, const FrameBenchSettings& settings) {
    if (!Renderer::HasContext()) {
        return {};
    }
    RenderFrame frame;
    CameraView camera;
    const float aspect = static_cast<float>(settings.size.x) / static_cast<float>(settings.size.y);
    camera.projection = glm::perspectiveLH_NO(glm::radians(EmptyFrameFov), aspect, EmptyFrameNear, EmptyFrameFar);
    frame.cameras.push_back(camera);
    // The camera turns a little each frame: a frame that repeats the one before is copied, not drawn, and
    // this figure is meant as the cost of drawing the sky and the passes after the scene.
    const auto turn = [&frame](int index) {
        // Frame 100 is turned by 100 x 0.001 = 0.1 radians. Computing the angle from the index,
        // not adding to the last view, keeps rounding errors from piling up.
        const float yaw = static_cast<float>(index) * EmptyFrameTurn;
        frame.cameras.front().view = glm::rotate(glm::mat4(1.0f), yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    };
    const FrameMedians medians = MedianFrameMs(renderer, settings, frame, turn);
    return {
        .frameMs = medians.wallMs,
        .frameCpuMs = medians.cpuMs,
        .passMs = medians.passMs,
        .passCpuMs = medians.passCpuMs,
    };
}

}  // namespace jv
