#include "engine/render/ShadowMaps.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlResources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGpu.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderPrograms.h"

namespace jv {

namespace {

constexpr float NearDepthRange = 60.0f;  // metres along the sun ray covered by the near map
constexpr float FarDepthRange = 160.0f;  // and by the far map
constexpr float FarWidthLeast = 52.0f;   // metres across the far map
constexpr float FarWidthMost = 84.0f;
constexpr float NearLeadIn = 1.0f;         // metres of ground kept behind the lowest visible row
constexpr float FarAheadFraction = 0.4f;   // the far map's centre lies this far ahead, in widths
constexpr float FarSnapFraction = 0.125f;  // the far map moves in steps of this many widths
constexpr float GroundHeight = 0.0f;

// Normal offsets along the receiver's normal, metres.
constexpr float NearGroundOffset = 0.02f;
constexpr float NearPropOffset = 0.06f;
constexpr float FarOffset = 0.1f;

const glm::mat4 ClipToTexture{0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f,
                              0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f};

glm::vec3 HorizontalForward(const CameraFrame& camera) {
    glm::vec3 flat{camera.forward.x, 0.0f, camera.forward.z};
    if (glm::length(flat) < 1e-3f) {
        flat = {camera.up.x, 0.0f, camera.up.z};  // looking straight down: screen-up leads
    }
    return glm::length(flat) < 1e-3f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::normalize(flat);
}

// Horizontal distance from the camera to where the bottom edge of the picture meets the ground.
float LowestVisibleGround(const CameraFrame& camera, glm::vec3 forward) {
    const glm::vec4 n = camera.inverseViewProjection * glm::vec4(0.0f, -1.0f, -1.0f, 1.0f);
    const glm::vec4 f = camera.inverseViewProjection * glm::vec4(0.0f, -1.0f, 1.0f, 1.0f);
    const glm::vec3 from = glm::vec3(n) / n.w;
    const glm::vec3 ray = glm::vec3(f) / f.w - from;
    if (ray.y > -1e-4f) {
        return 0.0f;
    }
    const glm::vec3 hit = from + ray * ((GroundHeight - from.y) / ray.y);
    return std::max(0.0f, glm::dot(hit - camera.position, forward));
}

void EnsureTexture(ShadowMap& map, int size) {
    if (map.texture && map.size == size) {
        return;
    }
    glDeleteTextures(1, &map.texture);
    glDeleteFramebuffers(1, &map.framebuffer);
    glGenTextures(1, &map.texture);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &map.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    map.size = size;
}

void DrawCaster(const DrawItem& item, const ShadowMap& map, const RenderPrograms& programs, RenderStats& stats) {
    const ShadowProgram& program = programs.shadow[item.mesh->Skinned() ? 1 : 0];
    glUseProgram(program.id);
    glUniformMatrix4fv(program.lightViewProjection, 1, GL_FALSE, &map.lightViewProjection[0][0]);
    glUniformMatrix4fv(program.world, 1, GL_FALSE, &item.world[0][0]);
    if (item.mesh->Skinned()) {
        SetJointPalette(program.joints, item.jointPalette);
    }
    if (item.material.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    EnsureUploaded(*item.mesh);
    const GpuGeometry& geometry = item.mesh->Gpu()->shadow;
    glBindVertexArray(geometry.vertexArray);
    glDrawElements(GL_TRIANGLES, geometry.indexCount, geometry.indexType, nullptr);
    stats.triangles += static_cast<std::size_t>(geometry.indexCount / 3);
    ++stats.drawCalls;
}

void DrawMergedCasters(const DrawItem& first, std::span<const glm::mat4> matrices, const ShadowMap& map,
                       RenderPrograms& programs, RenderStats& stats) {
    const ShadowProgram& program = programs.shadow[2];
    glUseProgram(program.id);
    glUniformMatrix4fv(program.lightViewProjection, 1, GL_FALSE, &map.lightViewProjection[0][0]);
    programs.instances.Upload(matrices);
    if (first.material.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    EnsureUploaded(*first.mesh);
    const GpuGeometry& geometry = first.mesh->Gpu()->shadow;
    glBindVertexArray(geometry.vertexArray);
    const auto copies = static_cast<GLsizei>(matrices.size() / 2);
    glDrawElementsInstanced(GL_TRIANGLES, geometry.indexCount, geometry.indexType, nullptr, copies);
    stats.triangles += static_cast<std::size_t>(geometry.indexCount / 3) * static_cast<std::size_t>(copies);
    ++stats.drawCalls;
}

}  // namespace

bool ShadowMap::Contains(const Sphere& sphere) const {
    const glm::vec4 p = lightViewProjection * glm::vec4(sphere.centre, 1.0f);
    const float reach = 1.0f - sphere.radius * 2.0f / width;
    return std::abs(p.x) <= reach && std::abs(p.y) <= reach;
}

bool ShadowMap::Touches(const Sphere& sphere) const {
    const glm::vec4 p = lightViewProjection * glm::vec4(sphere.centre, 1.0f);
    const float reach = 1.0f + sphere.radius * 2.0f / width;
    return std::abs(p.x) <= reach && std::abs(p.y) <= reach;
}

void ShadowMaps::Update(const RenderFrame& frame, const CameraView& view, bool softShadows, RenderPrograms& programs,
                        RenderStats& stats) {
    const LightingSettings& lighting = frame.lighting;
    const CameraFrame camera = MakeCameraFrame(view.view, view.projection);
    const glm::vec3 forward = HorizontalForward(camera);
    const glm::vec3 ground{camera.position.x, GroundHeight, camera.position.z};
    _shadowDistance = lighting.shadowDistance;
    _soft = softShadows;

    const float farWidth = std::clamp(2.0f * lighting.shadowDistance, FarWidthLeast, FarWidthMost);
    const float nearWidth = std::min(lighting.nearShadowWidth, farWidth);
    const float nearStart = std::max(0.0f, LowestVisibleGround(camera, forward) - NearLeadIn);
    Place(_near, ground + forward * (nearStart + nearWidth * 0.5f), nearWidth, lighting.shadowMapSize, lighting.toSun,
          NearDepthRange);

    const float step = farWidth * FarSnapFraction;
    glm::vec3 farCentre = ground + forward * (farWidth * FarAheadFraction);
    farCentre = glm::round(farCentre / step) * step;
    const int farSize = lighting.shadowMapSize * 2;
    const bool farStale = FarNeedsRedraw(farCentre, farWidth, farSize, lighting);
    if (farStale) {
        Place(_far, farCentre, farWidth, farSize, lighting.toSun, FarDepthRange);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glCullFace(GL_FRONT);  // back faces cast: lit surfaces never shadow themselves
    Draw(_near, frame, programs, stats);
    glFlush();
    if (farStale) {
        Draw(_far, frame, programs, stats);
        ++_farVersion;
    }
    glCullFace(GL_BACK);
}

bool ShadowMaps::FarNeedsRedraw(glm::vec3 centre, float width, int size, const LightingSettings& lighting) {
    ++_farAge;
    const bool refreshDue = lighting.farShadowRefreshFrames > 0 && _farAge >= lighting.farShadowRefreshFrames;
    const bool moved = !_far.active || _far.centre != centre || _far.width != width || _far.size != size ||
                       _farToSun != lighting.toSun;
    if (!(moved || refreshDue || _farInvalid)) {
        return false;
    }
    _farAge = 0;
    _farInvalid = false;
    _farToSun = lighting.toSun;
    return true;
}

void ShadowMaps::Place(ShadowMap& map, glm::vec3 centre, float width, int size, glm::vec3 toSun, float depthRange) {
    EnsureTexture(map, size);
    const glm::vec3 sun = glm::normalize(toSun);
    const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 view = glm::lookAtLH(centre + sun * (depthRange * 0.5f), centre, up);
    const float half = width * 0.5f;
    glm::mat4 viewProjection = glm::orthoLH_NO(-half, half, -half, half, 0.0f, depthRange) * view;
    // Move in whole texels so edges do not crawl as the camera moves.
    const glm::vec2 origin = glm::vec2(viewProjection[3]) * (static_cast<float>(size) * 0.5f);
    const glm::vec2 snap = (glm::round(origin) - origin) * (2.0f / static_cast<float>(size));
    viewProjection[3].x += snap.x;
    viewProjection[3].y += snap.y;
    map.centre = centre;
    map.width = width;
    map.lightViewProjection = viewProjection;
    map.lookup = ClipToTexture * viewProjection;
    map.active = true;
}

void ShadowMaps::Draw(ShadowMap& map, const RenderFrame& frame, RenderPrograms& programs, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, map.size, map.size);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    const Frustum light(map.lightViewProjection);
    _casters.clear();
    for (const DrawItem& item : frame.items) {
        if (!item.mesh || !item.material.castsShadow || item.material.transparent || item.mesh->Data().Empty() ||
            !FiniteMatrix(item.world)) {
            continue;
        }
        if (light.Intersects(WorldBounds(item, glm::vec3(0.0f), 0.0f))) {
            _casters.push_back(&item);
        }
    }
    // Copies of one mesh sit together and merge into one draw.
    std::stable_sort(_casters.begin(), _casters.end(), [](const DrawItem* a, const DrawItem* b) {
        return std::tuple(a->mesh, a->material.doubleSided) < std::tuple(b->mesh, b->material.doubleSided);
    });
    const bool mirrored = glm::determinant(map.lightViewProjection) < 0.0f;
    glFrontFace(mirrored ? GL_CCW : GL_CW);  // meshes wind clockwise seen from outside
    DrawCasters(map, programs, stats);
    glFrontFace(GL_CCW);
}

void ShadowMaps::DrawCasters(const ShadowMap& map, RenderPrograms& programs, RenderStats& stats) {
    for (std::size_t first = 0; first < _casters.size();) {
        const DrawItem& item = *_casters[first];
        std::size_t end = first + 1;
        while (end < _casters.size() && end - first < MaxInstances && !item.mesh->Skinned() &&
               _casters[end]->mesh == item.mesh && _casters[end]->material.doubleSided == item.material.doubleSided) {
            ++end;
        }
        if (end - first == 1) {
            DrawCaster(item, map, programs, stats);
        } else {
            _instanceMatrices.clear();
            for (std::size_t i = first; i < end; ++i) {
                _instanceMatrices.push_back(_casters[i]->world);
                _instanceMatrices.emplace_back(1.0f);  // the normal slot; casters need none
            }
            DrawMergedCasters(item, _instanceMatrices, map, programs, stats);
        }
        first = end;
    }
}

void ShadowMaps::Disable() {
    _near.active = false;
    _far.active = false;
}

void ShadowMaps::Release() {
    for (ShadowMap* map : {&_near, &_far}) {
        glDeleteTextures(1, &map->texture);
        glDeleteFramebuffers(1, &map->framebuffer);
        *map = {};
    }
    _farInvalid = true;
}

ShadowSampling ShadowMaps::Choose(const Sphere& sphere, const Material& material, glm::vec3 cameraPosition) const {
    if (!material.receivesShadow || material.unlit || _shadowDistance <= 0.0f) {
        return {};
    }
    if (glm::length(sphere.centre - cameraPosition) - sphere.radius > _shadowDistance) {
        return {};
    }
    ShadowSampling sampling;
    const bool wholly = _near.active && _near.Contains(sphere);
    if (_near.active && _near.Touches(sphere)) {
        const bool soft = material.softShadow && _soft;
        sampling.nearTaps = soft ? 4 : 1;
        sampling.nearNormalOffset = soft ? NearGroundOffset : NearPropOffset;
    }
    if (!wholly && _far.active && _far.Touches(sphere)) {
        sampling.far = true;
        sampling.farNormalOffset = FarOffset;
    }
    return sampling;
}

}  // namespace jv
