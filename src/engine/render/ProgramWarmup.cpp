#include "engine/render/ProgramWarmup.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/render/GlResources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGpu.h"
#include "engine/render/RenderPrograms.h"
#include "engine/render/ShadowMaps.h"

namespace jv {

namespace {

// The rasteriser's code depends on whether a sampled texture's sides are powers of two, not on their
// length: the game's maps are (1024 and 2048 texels by default), so these small ones are too.
constexpr int WarmupMapTexels = 4;
constexpr int SkinnedShadowKind = 1;
constexpr int MergedShadowKind = 2;
constexpr int ShadowKinds = 3;

// The shadow bits a lit draw can carry (see the renderer's choice of variant): none, the far map only or
// the near map only, and both; then either with the near map's four taps, which only materials asking for
// soft shadows get.
constexpr int HardShadows[] = {0, VariantShadowed, VariantShadowed | VariantDualShadow};
constexpr int SoftShadows[] = {VariantShadowed | VariantSoftShadow,
                               VariantShadowed | VariantDualShadow | VariantSoftShadow};

constexpr int Rigid = 0;
constexpr int OpaqueBases[] = {Rigid, VariantInstanced, VariantSkinned};
constexpr int TransparentBases[] = {Rigid, VariantSkinned};  // transparent draws are never merged
constexpr int Lights[] = {0, VariantPerPixel};               // per vertex (the default) or per pixel

// Each base lit both ways with each of the shadows given, and unlit where `unlit`.
template <std::size_t Bases, std::size_t Shadows>
void AddVariants(std::vector<WarmupDraw>& draws, const int (&bases)[Bases], const int (&shadows)[Shadows], bool unlit,
                 bool blended) {
    for (const int base : bases) {
        if (unlit) {
            draws.push_back({base | VariantUnlit, blended});
        }
        for (const int light : Lights) {
            for (const int shadow : shadows) {
                draws.push_back({base | light | shadow, blended});
            }
        }
    }
}

// One triangle; a skinned one leans on a second joint so that the mesh counts as skinned.
std::shared_ptr<const Mesh> Triangle(bool skinned) {
    MeshData data;
    for (const glm::vec3 position : {glm::vec3(0, 0, 0), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0)}) {
        MeshVertex vertex;
        vertex.position = position;
        if (skinned) {
            vertex.joints = {0, 1, 0, 0};
            vertex.weights = {128, 127, 0, 0};
        }
        data.vertices.push_back(vertex);
    }
    data.indices = {0, 1, 2};
    return Mesh::Create(std::move(data));
}

// A depth map made as the shadow maps make theirs, with a framebuffer when `framebuffer` is given.
unsigned MakeDepthMap(unsigned* framebuffer) {
    const unsigned texture = MakeShadowDepthTexture(WarmupMapTexels);
    if (framebuffer) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenFramebuffers(1, framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    }
    return texture;
}

void DrawGeometry(const Mesh& mesh, bool shadowCopy, int instances) {
    EnsureUploaded(mesh);
    const GpuGeometry& geometry = shadowCopy ? mesh.Gpu()->shadow : mesh.Gpu()->main;
    glBindVertexArray(geometry.vertexArray);
    if (instances > 1) {
        glDrawElementsInstanced(GL_TRIANGLES, geometry.indexCount, geometry.indexType, nullptr, instances);
    } else {
        glDrawElements(GL_TRIANGLES, geometry.indexCount, geometry.indexType, nullptr);
    }
}

}  // namespace

WarmupShare::WarmupShare(std::size_t items)
    : _items(items), _drawnAt(std::make_unique<std::atomic<std::chrono::steady_clock::rep>[]>(items)) {}

std::optional<std::size_t> WarmupShare::Claim() {
    const std::size_t item = _claimed.fetch_add(1);
    if (item >= _items) {
        return std::nullopt;
    }
    return item;
}

void WarmupShare::MarkDrawn(std::size_t item) {
    const std::chrono::steady_clock::rep now = std::chrono::steady_clock::now().time_since_epoch().count();
    _drawnAt[item].store(std::max<std::chrono::steady_clock::rep>(now, 1), std::memory_order_release);
    _drawnCount.fetch_add(1);
}

void WarmupShare::GiveUp() {
    _givenUp = true;
}

bool WarmupShare::MayFollow(std::size_t item, std::chrono::steady_clock::time_point now) const {
    const std::chrono::steady_clock::rep drawnAt = _drawnAt[item].load(std::memory_order_acquire);
    const std::chrono::steady_clock::time_point followable =
        std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(drawnAt)) + FollowAfter;
    return (drawnAt != 0 && now >= followable) || _givenUp;
}

bool WarmupShare::AllDrawn() const {
    return _drawnCount >= _items;
}

void WarmupCursor::Share(std::shared_ptr<WarmupShare> share, WarmupRole role) {
    _share = std::move(share);
    _role = role;
}

std::optional<std::size_t> WarmupCursor::Current(std::chrono::steady_clock::time_point now) {
    if (Done()) {
        return std::nullopt;
    }
    if (!_share) {
        return _next;
    }
    if (_role == WarmupRole::Follow) {
        return _share->MayFollow(_next, now) ? std::optional(_next) : std::nullopt;
    }
    if (!_claimed) {
        const std::optional<std::size_t> item = _share->Claim();
        _next = item.value_or(_items);
        _claimed = item.has_value();
    }
    return _claimed ? std::optional(_next) : std::nullopt;
}

void WarmupCursor::Advance() {
    if (_share && _role == WarmupRole::Lead) {
        _share->MarkDrawn(_next);
        _claimed = false;
    } else {
        ++_next;
    }
}

// In the order a level's first frames tend to need them, so that warm-ups on other threads that cannot
// finish before the first level is drawn have made the likeliest first: the shadow programs; opaque draws
// with hard shadows or none; with soft shadows; transparent draws last.
std::vector<WarmupDraw> WarmupDraws() {
    std::vector<WarmupDraw> draws;
    for (int kind = 0; kind < ShadowKinds; ++kind) {
        draws.push_back({.shadowKind = kind});
    }
    AddVariants(draws, OpaqueBases, HardShadows, true, false);
    AddVariants(draws, OpaqueBases, SoftShadows, false, false);
    AddVariants(draws, TransparentBases, HardShadows, true, true);
    AddVariants(draws, TransparentBases, SoftShadows, false, true);
    return draws;
}

ProgramWarmup::ProgramWarmup() : _draws(WarmupDraws()), _cursor(_draws.size()) {}

ProgramWarmup::~ProgramWarmup() = default;

void ProgramWarmup::Share(std::shared_ptr<WarmupShare> share, WarmupRole role) {
    _keepsPrograms = role != WarmupRole::Lead;
    _cursor.Share(std::move(share), role);
}

void ProgramWarmup::EnsureResources() {
    if (_rigid) {
        return;
    }
    _rigid = Triangle(false);
    _skinned = Triangle(true);
    _nearMap = MakeDepthMap(&_shadowFramebuffer);
    _farMap = MakeDepthMap(nullptr);
}

void ProgramWarmup::Step(RenderPrograms& programs, std::chrono::microseconds budget) {
    if (!_waited) {
        _waited = true;  // the first frame builds the fixed programs and is long already
        return;
    }
    if (Done()) {
        return;
    }
    EnsureResources();
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, _nearMap);
    glActiveTexture(GL_TEXTURE0 + FarShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, _farMap);
    glActiveTexture(GL_TEXTURE0);
    RunWithinBudget(budget, [&] { return Next(programs, static_cast<unsigned>(target)); });
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
    glBindVertexArray(0);
}

// One step; false when nothing is left to do in this frame.
bool ProgramWarmup::Next(RenderPrograms& programs, unsigned target) {
    const std::optional<std::size_t> item = _cursor.Current();
    if (!item) {
        return false;
    }
    const WarmupDraw& draw = _draws[*item];
    if (draw.shadowKind >= 0) {
        DrawShadow(programs, draw.shadowKind);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    } else if (!programs.scene[draw.variant].id && !programs.scene[draw.variant].failed) {
        programs.Scene(draw.variant);  // linking is a step of its own: with the first draw it would be twice as long
        return true;
    } else {
        DrawScene(programs, draw);
        if (!_keepsPrograms) {
            programs.Drop(draw.variant);
        }
    }
    _cursor.Advance();
    return !Done();
}

void ProgramWarmup::DrawScene(RenderPrograms& programs, const WarmupDraw& draw) {
    const SceneProgram* program = programs.Scene(draw.variant);
    if (!program) {
        return;
    }
    glUseProgram(program->id);
    if (draw.blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    const bool merged = (draw.variant & VariantInstanced) != 0;
    if (merged) {
        const glm::mat4 copies[] = {glm::mat4(1.0f), glm::mat4(1.0f), glm::mat4(1.0f), glm::mat4(1.0f)};
        programs.instances.Upload(copies);
    }
    const Mesh& mesh = (draw.variant & VariantSkinned) ? *_skinned : *_rigid;
    DrawGeometry(mesh, false, merged ? 2 : 1);
}

void ProgramWarmup::DrawShadow(RenderPrograms& programs, int kind) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glUseProgram(programs.shadow[kind].id);
    if (kind == MergedShadowKind) {
        const glm::mat4 copies[] = {glm::mat4(1.0f), glm::mat4(1.0f)};
        programs.instances.Upload(copies);
    }
    const Mesh& mesh = kind == SkinnedShadowKind ? *_skinned : *_rigid;
    DrawGeometry(mesh, true, kind == MergedShadowKind ? 2 : 1);
}

void ProgramWarmup::Release() {
    _rigid.reset();
    _skinned.reset();
    glDeleteTextures(1, &_nearMap);
    glDeleteTextures(1, &_farMap);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    _nearMap = _farMap = _shadowFramebuffer = 0;
}

}  // namespace jv
