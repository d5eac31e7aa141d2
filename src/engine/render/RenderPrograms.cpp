/*
 * Compiles the renderer's GL programs, looks up their uniform locations and owns the buffer of
 * per-copy matrices for merged draws. Build makes the fixed programs and the plain scene variant
 * up front, while Scene compiles the other variants on demand and keeps them in an array indexed
 * by their bits. Variant bits become #define lines that select code in shared shader sources.
 * These calls need a current GL context, and Release has to run before that context goes, as
 * nothing here deletes GL objects on destruction.
 */
#include "engine/render/RenderPrograms.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/GlResources.h"
#include "engine/render/ShaderSources.h"

namespace jv {

namespace {

// The shader gets its array size from MaxInstances, the constant that also sizes the block in
// InstanceBuffer::Upload, so the two change together.
std::string InstancedDefines() {
    return "#define INSTANCED 1\n#define MAX_INSTANCES " + std::to_string(MaxInstances) + "\n";
}

void BindInstanceBlock(unsigned program) {
    const GLuint block = glGetUniformBlockIndex(program, "Instances");
    // A program built without INSTANCED may have no such block, and the lookup then gives
    // GL_INVALID_INDEX; skipping it lets the builders call this for merged and unmerged programs
    // alike.
    if (block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, InstanceBlockBinding);
    }
}

// Variants that draw alike share one program.
int ProgramVariant(int variant) {
    // The mask also removes per-pixel lighting. For example 4 + 8 + 64 = 76 (unlit, shadowed,
    // soft) becomes 4, and 1 + 4 + 16 = 21 becomes 5, so those draws reuse the plain unlit
    // programs.
    if (variant & VariantUnlit) {
        variant &= VariantSkinned | VariantUnlit | VariantInstanced;  // unlit draws read no shadows
    }
    return variant;
}

std::string SceneDefines(int variant) {
    std::string defines;
    if (variant & VariantSkinned) {
        defines += "#define SKINNED 1\n";
    }
    if (variant & VariantInstanced) {
        defines += InstancedDefines();
    }
    // Returns before the lighting and shadow defines, matching the bits that ProgramVariant
    // strips. A new define that matters to unlit draws has to go above this and into that mask.
    if (variant & VariantUnlit) {
        return defines + "#define UNLIT 1\n";
    }
    if (variant & VariantPerPixel) {
        defines += "#define PER_PIXEL 1\n";
    }
    if (variant & VariantShadowed) {
        defines += "#define SHADOWED 1\n";
    }
    if (variant & VariantDualShadow) {
        defines += "#define DUAL_SHADOW 1\n";
    }
    if (variant & VariantSoftShadow) {
        defines += "#define SOFT_SHADOW 1\n";
    }
    return defines;
}

// A uniform that a variant compiles out gets location -1, which glUniform calls ignore, so callers
// can set values without asking which variant they hold.
void FindSceneUniforms(SceneProgram& p) {
    const auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.world = at("u_world");
    p.normalMatrix = at("u_normalMatrix");
    p.viewProjection = at("u_viewProjection");
    p.cameraPosition = at("u_cameraPosition");
    p.tint = at("u_tint");
    p.emission = at("u_emission");
    p.bend = at("u_bend");
    p.shadowMatrix = at("u_shadowMatrix");
    p.normalOffset = at("u_normalOffset");
    p.farShadowMatrix = at("u_farShadowMatrix");
    p.farNormalOffset = at("u_farNormalOffset");
    p.farShadow = at("u_farShadow");
    p.fog = at("u_fog");
    p.fogMode = at("u_fogMode");
    p.fogColour = at("u_fogColour");
    p.toSun = at("u_toSun");
    p.sunColour = at("u_sunColour");
    p.glintToLight = at("u_glintToLight");
    p.ambientDown = at("u_ambientDown");
    p.ambientUp = at("u_ambientUp");
    p.reflection = at("u_reflection");
    p.shadowTexel = at("u_shadowTexel");
    p.shadowBias = at("u_shadowBias");
    p.opaque = at("u_opaque");
    p.joints = at("u_joints");
    p.shadowMap = at("u_shadowMap");
    BindInstanceBlock(p.id);
    // Sampler units are stored in the program and glUniform acts on the one in use, so it is made
    // current here and the units are set once. It stays current afterwards, replacing whatever was
    // in use before.
    glUseProgram(p.id);
    glUniform1i(p.shadowMap, ShadowTextureUnit);
    glUniform1i(at("u_farShadowMap"), FarShadowTextureUnit);
}

bool BuildScene(SceneProgram& program, int variant, std::string& error) {
    program.id = BuildProgram(SceneDefines(variant), shaders::SceneVertex, shaders::SceneFragment, error);
    // Locations are looked up only in a program that linked; otherwise the id stays 0 and the text
    // in error tells why.
    if (program.id) {
        FindSceneUniforms(program);
    }
    return program.id != 0;
}

// The kind is also the index into RenderPrograms::shadow: 0 adds no defines, 1 skins, 2 reads the
// instance block.
bool BuildShadow(ShadowProgram& program, int kind, std::string& error) {
    const std::string defines = kind == 1 ? "#define SKINNED 1\n" : (kind == 2 ? InstancedDefines() : "");
    program.id = BuildProgram(defines, shaders::ShadowVertex, shaders::ShadowFragment, error);
    program.world = glGetUniformLocation(program.id, "u_world");
    program.lightViewProjection = glGetUniformLocation(program.id, "u_lightViewProjection");
    program.joints = glGetUniformLocation(program.id, "u_joints");
    BindInstanceBlock(program.id);
    return program.id != 0;
}

bool BuildSky(SkyProgram& program, std::string& error) {
    program.id = BuildProgram("", shaders::SkyVertex, shaders::SkyFragment, error);
    program.inverseViewProjection = glGetUniformLocation(program.id, "u_inverseViewProjection");
    program.horizon = glGetUniformLocation(program.id, "u_horizon");
    program.middle = glGetUniformLocation(program.id, "u_middle");
    program.top = glGetUniformLocation(program.id, "u_top");
    program.middleHeight = glGetUniformLocation(program.id, "u_middleHeight");
    program.horizonElevation = glGetUniformLocation(program.id, "u_horizonElevation");
    program.topElevation = glGetUniformLocation(program.id, "u_topElevation");
    return program.id != 0;
}

bool BuildBillboard(BillboardProgram& program, std::string& error) {
    program.id = BuildProgram("", shaders::BillboardVertex, shaders::BillboardFragment, error);
    program.viewProjection = glGetUniformLocation(program.id, "u_viewProjection");
    program.textured = glGetUniformLocation(program.id, "u_textured");
    program.mode = glGetUniformLocation(program.id, "u_mode");
    program.softFrom = glGetUniformLocation(program.id, "u_softFrom");
    program.texture = glGetUniformLocation(program.id, "u_texture");
    return program.id != 0;
}

bool BuildFxaa(FxaaProgram& program, bool fullSize, std::string& error) {
    const char* const defines = fullSize ? "#define FULL_SIZE 1\n" : "";
    program.id = BuildProgram(defines, shaders::FxaaVertex, shaders::FxaaFragment, error);
    program.source = glGetUniformLocation(program.id, "u_source");
    program.texel = glGetUniformLocation(program.id, "u_texel");
    program.dim = glGetUniformLocation(program.id, "u_dim");
    program.readsTexels = fullSize;
    // Only the FULL_SIZE build has the second sampler set to its own unit; this too leaves the
    // program current.
    if (fullSize) {
        glUseProgram(program.id);
        glUniform1i(glGetUniformLocation(program.id, "u_texels"), FxaaTexelUnit);
    }
    return program.id != 0;
}

}  // namespace

// The matrices come as world and normal pairs, so copy n sits at elements 2n and 2n + 1. The
// buffer is generated at the first upload, which keeps construction free of GL calls.
void InstanceBuffer::Upload(std::span<const glm::mat4> matrices) {
    if (!_buffer) {
        glGenBuffers(1, &_buffer);
    }
    // Always the whole block, so no copy reads past the end; new storage each time, so draws
    // still queued keep theirs.
    constexpr GLsizeiptr BlockBytes = 2 * MaxInstances * sizeof(glm::mat4);
    glBindBuffer(GL_UNIFORM_BUFFER, _buffer);
    // The size is 2 x 128 x 64 = 16384 bytes, exactly the uniform block size that every OpenGL ES
    // 3.0 driver must support, so a larger MaxInstances could fail on some devices.
    glBufferData(GL_UNIFORM_BUFFER, BlockBytes, nullptr, GL_STREAM_DRAW);
    // Anything past 128 pairs is cut off, so callers must split larger batches. After a shorter
    // upload the rest of the block is undefined, and a draw must not ask for more copies than were
    // uploaded.
    const auto bytes = static_cast<GLsizeiptr>(std::min<std::size_t>(matrices.size_bytes(), BlockBytes));
    glBufferSubData(GL_UNIFORM_BUFFER, 0, bytes, matrices.data());
    glBindBufferBase(GL_UNIFORM_BUFFER, InstanceBlockBinding, _buffer);
}

// GL ignores a delete of 0, so releasing twice or before any upload does no harm, and the zeroed
// handle makes the next Upload generate a new buffer.
void InstanceBuffer::Release() {
    glDeleteBuffers(1, &_buffer);
    _buffer = 0;
}

// The reduced bits index the array directly, so they must lie from 0 to 127. The pointer refers to
// an array element: it outlives later calls, but Drop and Release reset what it points to.
SceneProgram* RenderPrograms::Scene(int variant) {
    variant = ProgramVariant(variant);
    SceneProgram& program = scene[variant];
    // A failure is remembered, so a variant that cannot build is compiled and logged once, not at
    // every draw that wants it.
    if (!program.id && !program.failed) {
        std::string error;
        program.failed = !BuildScene(program, variant, error);
        ++sceneBuilt;
        if (program.failed) {
            Log::Error("Renderer: scene variant {} failed to build: {}", variant, error);
        }
    }
    return program.failed ? nullptr : &program;
}

void RenderPrograms::Drop(int variant) {
    // The bits are reduced as in Scene, so dropping one unlit variant also drops the program for
    // the others that share it.
    SceneProgram& program = scene[ProgramVariant(variant)];
    glDeleteProgram(program.id);
    // Resetting the whole entry also clears the failed flag, which gives a variant that failed
    // before another try.
    program = {};
}

bool RenderPrograms::Build(std::string& error) {
    // The plain lit variant is built now so a driver that cannot build any gives up at once.
    if (!BuildScene(scene[0], 0, error)) {
        return false;
    }
    // The chain stops at the first failure, so error describes that program. Those already built
    // stay until Release.
    return BuildShadow(shadow[0], 0, error) && BuildShadow(shadow[1], 1, error) && BuildShadow(shadow[2], 2, error) &&
           BuildSky(sky, error) && BuildBillboard(billboard, error) && BuildFxaa(fxaa, false, error) &&
           BuildFxaa(fxaaFullSize, true, error);
}

void RenderPrograms::Release() {
    for (SceneProgram& program : scene) {
        glDeleteProgram(program.id);
    }
    for (ShadowProgram& program : shadow) {
        glDeleteProgram(program.id);
    }
    glDeleteProgram(sky.id);
    glDeleteProgram(billboard.id);
    glDeleteProgram(fxaa.id);
    glDeleteProgram(fxaaFullSize.id);
    // The buffer has to go before the reset below, which would overwrite its handle without
    // deleting it. Programs never built have id 0, which glDeleteProgram ignores.
    instances.Release();
    *this = {};
}

}  // namespace jv
