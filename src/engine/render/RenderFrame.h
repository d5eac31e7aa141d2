#pragma once
// What one frame shows: the description the scene glue fills and the renderer draws.
//
// The renderer knows no scene types. Each frame the glue clears a RenderFrame, appends a DrawItem
// for every visible mesh, the cameras, batches of billboards and ground discs, and sets the
// lighting. Spans inside a DrawItem point at memory the glue keeps alive until Render returns.
//
// Space is the engine's: left-handed, +Y up, +Z forward. Colours are plain 0..1 values, shown as
// they are (no gamma). Defaults are the look's stall view.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace jv {

class Mesh;
class RenderTexture;

// Layers are bits: a camera draws an item when the item's layer bit is in its culling mask.
using LayerMask = std::uint32_t;
constexpr LayerMask AllLayers = 0xffffffffu;
constexpr LayerMask DefaultLayer = 1u;

struct DrawItem {
    const Mesh* mesh = nullptr;
    glm::mat4 world{1.0f};
    Material material;
    LayerMask layer = DefaultLayer;
    std::span<const glm::mat4> jointPalette;  // skinned meshes: one matrix a joint, at most Mesh::MaxJoints
    std::span<const float> blendWeights;      // one weight a blend shape, 0..1; missing ones are 0
};

enum class CameraClear : std::uint8_t {
    Sky,        // colour and depth; the sky fills what the opaques left empty
    Colour,     // colour and depth, to clearColour
    DepthOnly,  // an overlay camera stacked on the one before it
    Nothing,
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as fractions of the target, y up
    // The part of the target the picture is seen through, in the same terms as `viewport`; the rest is
    // covered by something opaque (an on-screen keyboard), so it is only cleared, never shaded or smoothed.
    // The projection stays the viewport's: what is seen is exactly what the whole picture has there.
    glm::vec4 seen{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClear clear = CameraClear::Sky;
    glm::vec4 clearColour{0.78f, 0.93f, 1.0f, 1.0f};
    LayerMask cullingMask = AllLayers;
    RenderTexture* target = nullptr;  // null: the screen
    int depth = 0;                    // cameras draw in rising depth order

    bool operator==(const CameraView&) const = default;
};

enum class FogMode : std::uint8_t { None, Linear, Exponential, ExponentialSquared };
enum class AmbientMode : std::uint8_t { Gradient, Flat };
enum class AntiAliasing : std::uint8_t { None, Fxaa, Msaa4 };

struct Cloud {
    glm::vec3 centre{0.0f};  // metres; the flat bottom is at centre.y
    glm::vec3 radii{4.0f, 2.0f, 3.0f};

    bool operator==(const Cloud&) const = default;
};

struct LightingSettings {
    glm::vec3 toSun = glm::normalize(glm::vec3(-0.48f, 0.72f, -0.50f));  // over the camera's left shoulder
    glm::vec3 sunColour{1.05f, 1.03f, 0.98f};
    glm::vec3 glintShift{0.0f, -0.25f, -0.2f};  // added to toSun for the glint highlight only
    AmbientMode ambientMode = AmbientMode::Gradient;
    glm::vec3 ambientDown{0.92f, 0.76f, 0.74f};  // normals pointing down
    glm::vec3 ambientUp{0.76f, 0.73f, 0.98f};    // normals pointing up
    glm::vec3 ambientFlat{0.84f, 0.74f, 0.86f};  // used by AmbientMode::Flat
    float reflection = 1.0f;                     // scales glint and rim, 0..1

    FogMode fogMode = FogMode::Linear;
    glm::vec3 fogColour{0.780f, 0.929f, 1.0f};
    float fogStart = 18.0f;    // metres, linear
    float fogEnd = 130.0f;     // metres, linear
    float fogDensity = 0.01f;  // per metre, exponential modes
    float fogMax = 0.7f;       // the fog never hides more than this fraction

    glm::vec3 skyHorizon{0.780f, 0.929f, 1.0f};
    glm::vec3 skyMiddle{0.400f, 0.780f, 1.0f};
    glm::vec3 skyTop{0.161f, 0.580f, 1.0f};
    float skyMiddleHeight = 0.4f;      // fraction of the way from skyHorizonElevation to skyTopElevation
    float skyHorizonElevation = 0.0f;  // degrees where the sky shows skyHorizon: below 0 under a bent ground
    float skyTopElevation = 30.0f;     // degrees above the horizon where the sky reaches skyTop
    std::vector<Cloud> clouds;
    glm::vec3 cloudBottom{0.812f, 0.902f, 1.0f};
    glm::vec3 cloudTop{1.0f};

    float bend = 0.0007f;  // metres of drop per squared metre of ground distance, bent draws only

    bool shadows = true;
    float shadowDistance = 35.0f;    // metres from the camera that still receive shadows; 0 turns them off
    float nearShadowWidth = 14.0f;   // metres across the near map
    int shadowMapSize = 1024;        // near map texels across; the far map is twice this
    float shadowBias = 0.0012f;      // depth units of the light's clip space
    int farShadowRefreshFrames = 0;  // 0: the far map is redrawn only when it moves or settings change

    int qualityLevel = 2;  // 0: no shadows, no anti-aliasing, all per vertex; 1: one shadow tap; 2: full
    AntiAliasing antiAliasing = AntiAliasing::Fxaa;
    float renderScale = 1.0f;  // 0.25..1: the 3D picture is drawn this much smaller, then stretched

    bool operator==(const LightingSettings&) const = default;
};

struct Billboard {
    glm::vec3 position{0.0f};
    glm::vec2 size{0.2f};  // metres
    glm::vec4 colour{1.0f};
    float rotation = 0.0f;                     // degrees, about the view axis
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // texture corner and size, 0..1

    bool operator==(const Billboard&) const = default;
};

enum class BlendMode : std::uint8_t { Alpha, Additive, Multiply };

// World-space sprites and particles: quads facing the camera. texture 0 draws a soft round dot.
struct BillboardBatch {
    std::vector<Billboard> billboards;
    unsigned texture = 0;  // a GL texture name from the UI's atlas, or 0
    BlendMode blend = BlendMode::Alpha;
    LayerMask layer = DefaultLayer;
    bool depthTest = true;

    bool operator==(const BillboardBatch&) const = default;
};

// A shadow blob on the ground, multiplied into what is below it (guests stand on one).
struct GroundDisc {
    glm::vec3 centre{0.0f};  // on the ground
    float radius = 0.58f;    // metres
    glm::vec3 colour{0.541f, 0.439f, 0.722f};
    float strength = 0.5f;  // 0..1 at the centre, fading to 0 at the rim
    LayerMask layer = DefaultLayer;

    bool operator==(const GroundDisc&) const = default;
};

struct RenderFrame {
    std::vector<DrawItem> items;
    std::vector<CameraView> cameras;
    std::vector<BillboardBatch> billboards;
    std::vector<GroundDisc> groundDiscs;
    LightingSettings lighting;
    float seconds = 0.0f;  // time for anything that moves in the shaders
    // A veil of one colour over the whole screen (rgb, and its opacity in a): the picture reaches the screen
    // already mixed toward it, in the smoothing pass that writes every pixel anyway, so that the interface
    // need not blend it over every pixel again. Renderer::SceneDimmed tells whether that was done.
    glm::vec4 screenDim{0.0f};

    void Clear() {
        items.clear();
        cameras.clear();
        billboards.clear();
        groundDiscs.clear();
        screenDim = glm::vec4(0.0f);
    }
};

// Milliseconds of one frame's passes, each finished on the GPU before the next starts. Only measured
// when asked for (Renderer::TimePasses): the finishes keep the passes from overlapping, so their sum
// exceeds an untimed frame.
struct PassTimes {
    double shadows = 0.0;      // both sun shadow maps
    double opaque = 0.0;       // every camera's clears, still-scenery copy and opaque draws
    double sky = 0.0;          // ground discs and the sky
    double transparent = 0.0;  // transparent draws and billboards
    double post = 0.0;         // the scene's way to the screen: resolve, FXAA or stretch
    double overlay = 0.0;      // what is drawn between BeginOverlay and EndFrame: the interface
};

struct RenderStats {
    std::size_t triangles = 0;  // all passes, shadow maps included
    std::size_t drawCalls = 0;  // all passes
    std::size_t culled = 0;     // camera-pass items skipped by the frustum
    std::size_t cached = 0;     // camera-pass items whose picture came from the still-scenery cache
    PassTimes passMs;           // zero unless passes are timed
    PassTimes passCpuMs;        // the processor time of all threads in each timed pass
    // The drawing thread's own share of passCpuMs: issuing the draws, and the rasteriser's work that runs
    // on the thread that calls it (vertex shading, clipping, binning). The rest is its workers' pixels.
    PassTimes passCallerMs;
    // Scene variants first used in this frame, each at a build's cost.
    std::size_t programsBuilt = 0;
};

}  // namespace jv
