/*
 * Builds the interface's mesh for a frame, then uploads it to OpenGL ES and issues one draw call
 * for each of its commands. The two halves are split so that a caller can take the frame's dim
 * from the build, mix the scene toward it, and only then draw the interface. The mesh and its
 * layout wait in `Impl` between the halves, so `BuildFrame` must run before `DrawFrame`, with the
 * same framebuffer size. OpenGL objects are made at the first draw that has a context and indices.
 * Warming and preparing go through the same drawing path, and the statistics are put back after
 * them.
 */
#include "engine/ui/UiRenderer.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTexture.h"
#include "engine/ui/UiWarmup.h"

namespace jv {
namespace {

// Maps game pixels to clip space: at a width of 1920, x = 480 becomes 0.25 * 2 - 1 = -0.5. A flat
// output takes its value from the last vertex of each triangle, so a quad's four corners must
// agree on colours, shape, params, clip and dim.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 u_gameSize;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_local;
layout(location = 3) in vec4 a_colourTop;
layout(location = 4) in vec4 a_colourBottom;
layout(location = 5) in vec4 a_shape;
layout(location = 6) in vec4 a_params;
layout(location = 7) in vec4 a_clip;
layout(location = 8) in vec4 a_dim;
out vec2 v_uv;
out vec2 v_local;
out vec2 v_game;
flat out vec4 v_colourTop;
flat out vec4 v_colourBottom;
flat out vec4 v_shape;
flat out vec4 v_params;
flat out vec4 v_clip;
flat out vec4 v_dim;
void main() {
    v_uv = a_uv;
    v_local = a_local;
    v_game = a_position;
    v_colourTop = a_colourTop;
    v_colourBottom = a_colourBottom;
    v_shape = a_shape;
    v_params = a_params;
    v_clip = a_clip;
    v_dim = a_dim;
    gl_Position = vec4(a_position / u_gameSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One program a batch kind (see UiMesh.h): KIND is 0 box, 1 picture, 2 distance-field glyph, 3 a box's
// inside, 4 an opaque inside, 5 a glyph's outline and shadow, and RADIAL says whether the batch holds
// radial cuts. Each program does its own kind's work only; the opaque inside discards nothing, so it is
// drawn with blending off. Every kind mixes its colour toward the veils laid over it (UiMesh.h).
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec2 v_local;
in vec2 v_game;
flat in vec4 v_colourTop;
flat in vec4 v_colourBottom;
flat in vec4 v_shape;
flat in vec4 v_params;
flat in vec4 v_clip;
flat in vec4 v_dim;
out vec4 o_colour;

float RoundBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float GlyphCoverage(float d, float edge) {
    float soft = max(fwidth(d) * 0.7, 0.004);
    return smoothstep(edge - soft, edge + soft, d);
}

float Sector(vec2 p) {
#if RADIAL
    float amount = v_params.z;
    if (amount >= 1.0) return 1.0;
    float angle = atan(p.y, p.x) - v_params.w;
    float turn = mod(angle * v_params.y, 6.2831853) / 6.2831853;
    return turn <= amount ? 1.0 : 0.0;
#else
    return 1.0;
#endif
}

void main() {
    float t = clamp(v_local.y / (2.0 * v_shape.y) + 0.5, 0.0, 1.0);
    vec4 colour = mix(v_colourBottom, v_colourTop, t);
#if KIND == 4
    o_colour = vec4(mix(colour.rgb, v_dim.rgb, v_dim.a), 1.0);
#else
    if (v_game.x < v_clip.x || v_game.y < v_clip.y || v_game.x > v_clip.z || v_game.y > v_clip.w) discard;
    float coverage = 1.0;
#if KIND == 0
    float d = RoundBox(v_local, v_shape.xy, v_shape.z);
    float soft = max(v_shape.w, fwidth(d) * 0.75);
    coverage = 1.0 - smoothstep(-soft, soft, d);
    coverage *= Sector(v_local);
#elif KIND == 1
    colour *= texture(u_texture, v_uv);
    coverage = Sector(v_local);
#elif KIND == 3
    coverage = 1.0;
#elif KIND == 5
    float edge = 0.5 - v_params.y;
    vec2 outlineOutside = abs(v_local) - v_shape.xy;
    vec2 shadowOutside = abs(v_local + vec2(0.0, v_params.w)) - v_shape.xy;
    float outline = GlyphCoverage(texture(u_texture, v_uv).r, edge);
    float shadow = GlyphCoverage(texture(u_texture, v_uv + v_shape.zw).r, edge);
    outline *= step(max(outlineOutside.x, outlineOutside.y), 0.0);
    shadow *= step(max(shadowOutside.x, shadowOutside.y), 0.0);
    // What blending the shadow and then the outline in this colour would leave.
    coverage = outline + shadow - colour.a * outline * shadow;
#else
    coverage = GlyphCoverage(texture(u_texture, v_uv).r, 0.5 - v_params.y);
#endif
    o_colour = vec4(mix(colour.rgb, v_dim.rgb, v_dim.a), colour.a * coverage);
    if (o_colour.a <= 0.002) discard;
#endif
}
)";

// What warming the programs may add to a frame (a draw that has begun always finishes).
constexpr std::chrono::milliseconds kWarmupBudget{10};

// Must cover each value of `UiShapeKind`, since `ProgramIndex` turns the value straight into an
// array index.
constexpr int kShapeKinds = 6;
constexpr int kProgramCount = kShapeKinds * 2;  // each kind with and without radial cuts

// Plain and radial programs of a kind sit side by side: a plain Box is 0, a radial GlyphBacking is
// 5 * 2 + 1 = 11, the last slot.
int ProgramIndex(UiShapeKind kind, bool radial) {
    return static_cast<int>(kind) * 2 + (radial ? 1 : 0);
}

// Reverses `ProgramIndex`: 7 gives KIND 3 and RADIAL 1. The version directive has to be the first
// thing in a shader, so it is put here before the defines, and `kFragmentShader` has none of its
// own.
std::string FragmentSource(int programIndex) {
    const int kind = programIndex / 2;
    const int radial = programIndex % 2;
    return "#version 300 es\n#define KIND " + std::to_string(kind) + "\n#define RADIAL " + std::to_string(radial) +
           "\n" + kFragmentShader;
}

// A failed compile is logged and the shader's name is still returned, so the caller owns and
// deletes it either way.
unsigned Compile(GLenum stage, const char* source) {
    const unsigned shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Filled with zeros, so that `c_str` ends where the driver's message does; a longer
        // message is cut to fit.
        std::string log(2048, '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error("Interface shader failed to compile: {}", log.c_str());
    }
    return shader;
}

// How one shader input is read from a `UiVertex`. With `normalise`, a byte of 0..255 arrives in
// the shader as 0..1.
struct Attribute {
    GLuint location;
    GLint count;
    GLenum type;
    bool normalise;
    std::size_t offset;
};

// The locations must match the layout qualifiers in `kVertexShader`. Offsets follow the struct if
// its fields move, but a field whose type or size changes needs its row changed too.
constexpr Attribute kAttributes[] = {
    {0, 2, GL_FLOAT, false, offsetof(UiVertex, position)},
    {1, 2, GL_FLOAT, false, offsetof(UiVertex, uv)},
    {2, 2, GL_FLOAT, false, offsetof(UiVertex, local)},
    {3, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, colourTop)},
    {4, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, colourBottom)},
    {5, 4, GL_FLOAT, false, offsetof(UiVertex, shape)},
    {6, 4, GL_FLOAT, false, offsetof(UiVertex, params)},
    {7, 4, GL_FLOAT, false, offsetof(UiVertex, clip)},
    {8, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, dim)},
};

}  // namespace

struct UiRenderer::Impl {
    // Each program is built at the first batch that needs it: the driver's compiling is a first frame's
    // largest cost, and some kinds (radial cuts) may not be drawn for a while or at all.
    std::array<unsigned, kProgramCount> programs{};
    // Filled by `Program`, so an entry means something only after that call for the same index.
    std::array<int, kProgramCount> gameSizeUniforms{};
    // Shared by all the programs and kept until `Destroy`, because a program may be linked many
    // frames after the first.
    unsigned vertexShader = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    UiMesh frameMesh;
    ScreenLayout frameLayout;
    UiMesh veilMesh;  // the frame's veil as a quad, for a picture that was not dimmed under it
    UiWarmup warmup;

    // The vertex array stands for the whole set, as `Create` makes all of it together.
    bool Created() const { return vertexArray != 0; }

    // The vertex array remembers the index buffer bound while it is bound, and each attribute
    // remembers the vertex buffer current at its pointer call. Both buffers must therefore be
    // bound before the loop.
    void Create() {
        vertexShader = Compile(GL_VERTEX_SHADER, kVertexShader);
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        for (const Attribute& attribute : kAttributes) {
            glEnableVertexAttribArray(attribute.location);
            glVertexAttribPointer(attribute.location, attribute.count, attribute.type,
                                  attribute.normalise ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                                  reinterpret_cast<const void*>(attribute.offset));
        }
        // Unbound so that a later index buffer binding elsewhere does not replace the one recorded
        // here.
        glBindVertexArray(0);
    }

    unsigned Program(int index) {
        if (programs[index] == 0) {
            const std::string fragmentSource = FragmentSource(index);
            const unsigned fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource.c_str());
            programs[index] = glCreateProgram();
            glAttachShader(programs[index], vertexShader);
            glAttachShader(programs[index], fragment);
            glLinkProgram(programs[index]);
            // Only marks the shader: it stays alive while attached and goes when the program is
            // deleted.
            glDeleteShader(fragment);
            gameSizeUniforms[index] = glGetUniformLocation(programs[index], "u_gameSize");
        }
        return programs[index];
    }

    // Needs the context current on the calling thread; without one it makes no OpenGL call. Slots
    // never built hold 0, which `glDeleteProgram` ignores.
    void Destroy() {
        if (!Created() || !UiRenderer::HasContext()) {
            return;
        }
        for (unsigned program : programs) {
            glDeleteProgram(program);
        }
        glDeleteShader(vertexShader);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
};

UiRenderer::UiRenderer() : _impl(std::make_unique<Impl>()) {}

UiRenderer::~UiRenderer() {
    _impl->Destroy();
}

// The current context belongs to a thread, so this answers for the calling thread only.
bool UiRenderer::HasContext() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

// The scale and the screen must be set after `Clear`, which forgets the screen, and before
// `BuildMesh`, since boxes are split or taken as veils while they are added.
ScreenLayout UiRenderer::BuildFrameMesh(glm::ivec2 framebufferSize) {
    UiMesh& mesh = _impl->frameMesh;
    mesh.Clear();
    const ScreenLayout layout = Screen::Fit(framebufferSize);
    // A 960 by 540 viewport showing 1920 by 1080 game pixels gives 0.5. The smaller axis counts,
    // as there a framebuffer pixel covers the most game pixels and softening reaches furthest.
    mesh.SetPixelScale(std::min(layout.viewport.z / layout.gameSize.x, layout.viewport.w / layout.gameSize.y));
    // Boxed, the bars beside the game's picture are not under its veils.
    const bool fillsFramebuffer = layout.viewport == glm::vec4(0.0f, 0.0f, framebufferSize.x, framebufferSize.y);
    // Otherwise the screen stays empty after `Clear`: a covering box is then added as ordinary
    // quads and the dim's opacity stays 0.
    if (fillsFramebuffer) {
        mesh.SetScreen({vec2(0.0f), layout.gameSize});
    }
    UiSystem::BuildMesh(mesh);
    return layout;
}

void UiRenderer::DrawCanvases(glm::ivec2 framebufferSize) {
    BuildFrame(framebufferSize);
    DrawFrame(framebufferSize, false);
}

// Returns the dim for the scene, its opacity in w; 0 there means there is nothing to mix.
glm::vec4 UiRenderer::BuildFrame(glm::ivec2 framebufferSize) {
    _impl->frameLayout = BuildFrameMesh(framebufferSize);
    return _impl->frameMesh.ScreenDim();
}

// `sceneDimmed` says that the caller has already mixed the scene toward the dim `BuildFrame`
// returned. Passing false after doing so would apply it twice: an opacity of 0.5 would come out as
// 1 - 0.5 * 0.5 = 0.75.
void UiRenderer::DrawFrame(glm::ivec2 framebufferSize, bool sceneDimmed) {
    _stats = {};
    const ScreenLayout& layout = _impl->frameLayout;
    const Colour dim = _impl->frameMesh.ScreenDim();
    if (!sceneDimmed && dim.a > 0.0f) {
        UiMesh& veil = _impl->veilMesh;
        veil.Clear();
        // This mesh is never told the screen, so the box becomes quads to draw instead of being
        // absorbed as a veil again. It goes below the interface, whose own quads already carry
        // their dim.
        veil.Box({}, {vec2(0.0f), layout.gameSize}, {.top = dim, .bottom = dim});
        Draw(veil, framebufferSize, layout.viewport, layout.gameSize);
    }
    Draw(_impl->frameMesh, framebufferSize, layout.viewport, layout.gameSize);
    WarmUp(framebufferSize, kWarmupBudget);
}

// Draws the present interface once with no visible result, so that the buffers and the programs it
// needs exist before the first real frame. It refills `frameMesh` but leaves `frameLayout` alone,
// so `BuildFrame` must still come before `DrawFrame`.
void UiRenderer::PrepareFirstFrame(glm::ivec2 framebufferSize) {
    if (!HasContext()) {
        return;
    }
    const UiDrawStats drawn = _stats;
    const ScreenLayout layout = BuildFrameMesh(framebufferSize);
    // The frames draw the interface on the default framebuffer, so the driver's code is made for that one;
    // in an empty scissor box, so that no pixel is written.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The box stays empty after the test is turned off, so code that enables the test later must
    // set its own box.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    Draw(_impl->frameMesh, framebufferSize, layout.viewport, layout.gameSize);
    glDisable(GL_SCISSOR_TEST);
    _stats = drawn;
}

void UiRenderer::WarmUp(glm::ivec2 framebufferSize, std::chrono::microseconds budget) {
    if (HasContext() && !_impl->warmup.Done()) {
        const UiDrawStats drawn = _stats;
        _impl->warmup.Step(*this, framebufferSize, budget);
        _stats = drawn;  // the warming draws are not the interface's
    }
}

bool UiRenderer::WarmedUp() const {
    return _impl->warmup.Done();
}

void UiRenderer::ShareWarmup(std::shared_ptr<WarmupShare> share, WarmupRole role) {
    _impl->warmup.Share(std::move(share), role);
}

// Adds to `_stats` without clearing them, so the veil and the interface count as one frame. Depth
// testing and culling are left off and the viewport stays as set here.
void UiRenderer::Draw(const UiMesh& mesh, glm::ivec2 framebufferSize, glm::vec4 viewport, glm::vec2 gameSize) {
    if (!HasContext() || mesh.Indices().empty()) {
        return;
    }
    Impl& impl = *_impl;
    if (!impl.Created()) {
        impl.Create();
    }
    (void)framebufferSize;
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.z),
               static_cast<GLsizei>(viewport.w));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly: 0.5 drawn over an opaque pixel
    // leaves 0.5 + 1 * 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The programs' sampler is never assigned a unit, so it reads its default, unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(impl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, impl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(UiVertex)),
                 mesh.Vertices().data(), GL_STREAM_DRAW);
    // Reaches the right buffer only because the vertex array bound above carries the index buffer
    // binding.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STREAM_DRAW);
    // No program has index -1, so the first command always binds one and sets its game size, which
    // each program stores separately.
    int bound = -1;
    bool blending = true;
    // Commands must be drawn in list order, as later ones may overlap earlier ones; sorting them
    // by program would change the picture.
    for (const UiDrawCommand& command : mesh.Commands()) {
        const bool blends = command.kind != UiShapeKind::OpaqueFill;
        if (blends != blending) {
            blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            blending = blends;
        }
        const int program = ProgramIndex(command.kind, command.radial);
        if (program != bound) {
            glUseProgram(impl.Program(program));
            glUniform2f(impl.gameSizeUniforms[program], gameSize.x, gameSize.y);
            bound = program;
        }
        glBindTexture(GL_TEXTURE_2D, command.texture ? command.texture->Bind() : 0);
        // With a buffer bound, the pointer argument is an offset in bytes: a `firstIndex` of 600
        // becomes 2400.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
        _stats.triangles += command.indexCount / 3;
        ++_stats.drawCalls;
    }
    // The last command may have been an opaque fill, which leaves blending off.
    glEnable(GL_BLEND);
    // Unit 0 is left empty, so that the next frame's scene never depends on the interface's last texture.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace jv
