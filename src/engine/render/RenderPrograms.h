#pragma once
// Renderer-internal: the compiled programs and their uniform locations. Plain integers, no GL header.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include <glm/glm.hpp>

namespace jv {

// Scene program variants are bit sets of these.
enum SceneVariantBits : int {
    VariantSkinned = 1,
    VariantPerPixel = 2,
    VariantUnlit = 4,
    VariantShadowed = 8,
    VariantDualShadow = 16,  // with VariantShadowed: the far map outside the near one
    VariantInstanced = 32,   // merged draws of one mesh; never skinned
    VariantSoftShadow = 64,  // with VariantShadowed: four taps in the near map, not one
    SceneVariantCount = 128,
};

// Copies of one mesh drawn by a single merged draw, at most.
constexpr int MaxInstances = 128;
constexpr unsigned InstanceBlockBinding = 0;

// The uniform block that merged draws read: world and normal matrix of each copy.
class InstanceBuffer {
public:
    // Replaces the block's contents (pairs of world and normal matrices) and binds it.
    void Upload(std::span<const glm::mat4> matrices);
    void Release();

private:
    unsigned _buffer = 0;
};

struct SceneProgram {
    unsigned id = 0;
    int world = -1, normalMatrix = -1, viewProjection = -1, cameraPosition = -1, tint = -1, emission = -1;
    int bend = -1, shadowMatrix = -1, farShadowMatrix = -1, normalOffset = -1, farNormalOffset = -1, farShadow = -1,
        fog = -1, fogMode = -1, fogColour = -1;
    int toSun = -1, sunColour = -1, glintToLight = -1, ambientDown = -1, ambientUp = -1, reflection = -1;
    int shadowTexel = -1, shadowBias = -1, opaque = -1, joints = -1, shadowMap = -1;
    std::uint64_t pass = ~0ull;  // the camera pass whose shared uniforms it holds
    bool failed = false;
};

struct ShadowProgram {
    unsigned id = 0;
    int world = -1, lightViewProjection = -1, joints = -1;
};

struct SkyProgram {
    unsigned id = 0;
    int inverseViewProjection = -1, horizon = -1, middle = -1, top = -1, middleHeight = -1, horizonElevation = -1,
        topElevation = -1;
};

struct BillboardProgram {
    unsigned id = 0;
    int viewProjection = -1, textured = -1, mode = -1, softFrom = -1, texture = -1;
};

struct FxaaProgram {
    unsigned id = 0;
    int source = -1, texel = -1, dim = -1;
    bool readsTexels = false;  // also samples the picture unfiltered, on FxaaTexelUnit
};

struct RenderPrograms {
    SceneProgram scene[SceneVariantCount];
    ShadowProgram shadow[3];  // rigid, skinned, merged
    InstanceBuffer instances;
    SkyProgram sky;
    BillboardProgram billboard;
    FxaaProgram fxaa;          // also stretches a picture drawn smaller than the screen
    FxaaProgram fxaaFullSize;  // for a picture of the screen's size

    // Scene variants built so far.
    std::size_t sceneBuilt = 0;

    // Compiles the fixed programs; false (with the compiler's message) when any fails.
    bool Build(std::string& error);
    // The scene program of a variant, compiled at its first use; null when it fails to build. Linking is
    // the smaller share of a first use: the software rasteriser makes a program's machine code at its first
    // draw in each pipeline state (100-450 ms apiece with an empty driver shader cache, 1-25 ms with a
    // filled one), so linking variants ahead without drawing with them spares a level's first frame little.
    SceneProgram* Scene(int variant);
    // Deletes a scene variant's program; it is compiled again if asked for.
    void Drop(int variant);
    void Release();
};

// Texture units the programs sample from.
constexpr int ShadowTextureUnit = 1;
constexpr int FarShadowTextureUnit = 2;
constexpr int BillboardTextureUnit = 0;
constexpr int FxaaTexelUnit = 3;

}  // namespace jv
