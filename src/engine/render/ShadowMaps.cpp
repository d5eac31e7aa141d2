#include "engine/render/ShadowMaps.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlResources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGpu.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderPrograms.h"
#include "engine/render/StillCache.h"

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
// The near map's depth is measured from one of the planes across the sun this far apart, so that a
// caster's depth does not change as the map moves along it (see PlaceNear). A small share of the depth
// range, which is centred on the plane rather than on the ground under the map.
constexpr float NearDepthStep = 2.0f;

// Normal offsets along the receiver's normal, metres.
constexpr float NearGroundOffset = 0.02f;
constexpr float NearPropOffset = 0.06f;
constexpr float FarOffset = 0.1f;

// How far the moving casters' shadow regions reach beyond their prisms.
constexpr float ShadowFilterReachTexels = 3.0f;  // four taps one texel out, each filtered over two texels
constexpr int RectPaddingPixels = 2;
constexpr float MinSunHeight = 0.05f;  // a lower sun: shadows reach too far to bound, redraw everything
constexpr float MinClipW = 1e-3f;
constexpr std::size_t MostShadowRects = 8;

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

}  // namespace

unsigned MakeShadowDepthTexture(int size) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

namespace {

void EnsureTexture(ShadowMap& map, int size) {
    if (map.texture && map.size == size) {
        return;
    }
    glDeleteTextures(1, &map.texture);
    glDeleteFramebuffers(1, &map.framebuffer);
    map.texture = MakeShadowDepthTexture(size);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    glGenFramebuffers(1, &map.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    map.size = size;
}

int Area(const glm::ivec4& r) {
    return r.z * r.w;
}

glm::ivec4 Union(const glm::ivec4& a, const glm::ivec4& b) {
    const glm::ivec2 from = glm::min(glm::ivec2(a), glm::ivec2(b));
    const glm::ivec2 to = glm::max(glm::ivec2(a) + glm::ivec2(a.z, a.w), glm::ivec2(b) + glm::ivec2(b.z, b.w));
    return {from, to - from};
}

// Looking down the sun ray onto `centre`, `width` metres across, `depthRange` deep with `centre` halfway.
glm::mat4 LightViewProjection(glm::vec3 centre, float width, glm::vec3 toSun, float depthRange) {
    const glm::vec3 sun = glm::normalize(toSun);
    const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 view = glm::lookAtLH(centre + sun * (depthRange * 0.5f), centre, up);
    const float half = width * 0.5f;
    return glm::orthoLH_NO(-half, half, -half, half, 0.0f, depthRange) * view;
}

// The pixel rectangle, on a target of `size`, that holds the points; false when one lies behind the eye.
bool ScreenRect(std::span<const glm::vec3> points, const glm::mat4& viewProjection, glm::ivec2 size, glm::ivec4& rect) {
    glm::vec2 from{std::numeric_limits<float>::max()};
    glm::vec2 to{std::numeric_limits<float>::lowest()};
    for (const glm::vec3& p : points) {
        const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
        if (clip.w < MinClipW) {
            return false;
        }
        from = glm::min(from, glm::vec2(clip) / clip.w);
        to = glm::max(to, glm::vec2(clip) / clip.w);
    }
    const glm::vec2 scale = glm::vec2(size) * 0.5f;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor((from + 1.0f) * scale)) - RectPaddingPixels, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil((to + 1.0f) * scale)) + RectPaddingPixels, size);
    rect = {low, glm::max(high - low, 0)};
    return true;
}

// The eight corners of a box, and as many again dropped by a bend (see ShadowMaps::ShadowRect).
using BoxCorners = std::array<glm::vec3, 16>;

// A bent receiver reads the map at its own place but is drawn lower, by the bend times its squared ground
// distance from the eye. Points of the box drawn bent lie between the box and the box dropped by the
// largest such distance, which a corner has. Returns how many corners the picture's rectangle must hold.
std::size_t CornersSeen(const Bounds& box, float bend, glm::vec3 eye, BoxCorners& corners) {
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = {(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                           (corner & 4) ? box.max.z : box.min.z};
    }
    if (bend == 0.0f) {
        return 8;
    }
    float farthest = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec2 ground{corners[corner].x - eye.x, corners[corner].z - eye.z};
        farthest = std::max(farthest, glm::dot(ground, ground));
    }
    const glm::vec3 drop{0.0f, bend * farthest, 0.0f};
    for (int corner = 0; corner < 8; ++corner) {
        corners[8 + corner] = corners[corner] - drop;
    }
    return 16;
}

void BindForCasting(const ShadowMap& map) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, map.size, map.size);
    glDisable(GL_SCISSOR_TEST);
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

// Whether `key` is among `keys`, searching on from `hint`: lists of casters keep the order they were
// gathered in, so each search starts where the last match was.
bool Contains(std::span<const CasterKey> keys, const CasterKey& key, std::size_t& hint) {
    for (std::size_t step = 0; step < keys.size(); ++step) {
        const std::size_t at = (hint + step) % keys.size();
        if (keys[at] == key) {
            hint = at + 1;
            return true;
        }
    }
    return false;
}

// The rectangles (x, y, width, height) of texels that a map moved by `shift` texels covers and did not
// before: a band of columns and a band of rows, either of which may be empty.
std::array<glm::ivec4, 2> UncoveredStrips(glm::ivec2 shift, int size) {
    const int columnsFrom = shift.x > 0 ? 0 : size + shift.x;
    const int rowsFrom = shift.y > 0 ? 0 : size + shift.y;
    return {glm::ivec4(columnsFrom, 0, std::abs(shift.x), size), glm::ivec4(0, rowsFrom, size, std::abs(shift.y))};
}

// Maps the part of a map's clip space that a rectangle of its texels covers onto the whole of clip space.
glm::mat4 StripProjection(const glm::ivec4& strip, int size) {
    const glm::vec2 texel{2.0f / static_cast<float>(size)};
    const glm::vec2 low = glm::vec2(strip.x, strip.y) * texel - 1.0f;
    const glm::vec2 high = glm::vec2(strip.x + strip.z, strip.y + strip.w) * texel - 1.0f;
    const glm::vec2 scale = 2.0f / (high - low);
    glm::mat4 projection{1.0f};
    projection[0].x = scale.x;
    projection[1].y = scale.y;
    projection[3].x = -(high.x + low.x) / (high.x - low.x);
    projection[3].y = -(high.y + low.y) / (high.y - low.y);
    return projection;
}

}  // namespace

// Whether `to` is `from` moved across by whole texels, and by how many (less than the map's side).
bool TexelShift(const glm::mat4& from, const glm::mat4& to, int size, glm::ivec2& shift) {
    if (from[0] != to[0] || from[1] != to[1] || from[2] != to[2] || from[3].z != to[3].z || from[3].w != to[3].w) {
        return false;
    }
    const glm::vec2 texels = (glm::vec2(to[3]) - glm::vec2(from[3])) * (static_cast<float>(size) * 0.5f);
    if (glm::round(texels) != texels) {
        return false;
    }
    shift = glm::ivec2(texels);
    return glm::all(glm::lessThan(glm::abs(shift), glm::ivec2(size)));
}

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
    PlaceNear(ground + forward * (nearStart + nearWidth * 0.5f), nearWidth, lighting.shadowMapSize, lighting.toSun);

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
    _toSun = glm::normalize(lighting.toSun);
    DrawNear(frame, programs, stats);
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
    glm::mat4 viewProjection = LightViewProjection(centre, width, toSun, depthRange);
    // Move in whole texels so edges do not crawl as the camera moves.
    // Whole texels times a power of two: the offset is exact, and maps placed apart differ by whole texels.
    const glm::vec2 origin = glm::vec2(viewProjection[3]) * (static_cast<float>(size) * 0.5f);
    const glm::vec2 snapped = glm::round(origin) * (2.0f / static_cast<float>(size));
    viewProjection[3].x = snapped.x;
    viewProjection[3].y = snapped.y;
    map.centre = centre;
    map.width = width;
    map.lightViewProjection = viewProjection;
    map.lookup = ClipToTexture * viewProjection;
    map.active = true;
}

void ShadowMaps::PlaceNear(glm::vec3 centre, float width, int size, glm::vec3 toSun) {
    Place(_near, centre, width, size, toSun, NearDepthRange);
    // Depth measured from the plane across the sun nearest the centre on a fixed spacing, through the
    // same matrix wherever the map lies along it: a caster's depth then depends on the caster alone.
    const glm::vec3 sun = glm::normalize(toSun);
    const float plane = std::round(glm::dot(centre, sun) / NearDepthStep) * NearDepthStep;
    const glm::vec3 onAxis = sun * plane;
    _near.lightViewProjection[3].z = LightViewProjection(onAxis, width, toSun, NearDepthRange)[3].z;
    _near.lookup = ClipToTexture * _near.lightViewProjection;
}

void ShadowMaps::GatherCasters(const ShadowMap& map, const RenderFrame& frame) {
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
}

void ShadowMaps::Draw(ShadowMap& map, const RenderFrame& frame, RenderPrograms& programs, RenderStats& stats) {
    GatherCasters(map, frame);
    BindForCasting(map);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(map, _casters, programs, stats);
}

void ShadowMaps::DrawNear(const RenderFrame& frame, RenderPrograms& programs, RenderStats& stats) {
    GatherCasters(_near, frame);
    SplitStillCasters();
    UpdateNearStill(programs, stats);
    BindForCasting(_near);
    if (!_stillValid) {
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(_near, _casters, programs, stats);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _nearStill.framebuffer);
    glBlitFramebuffer(0, 0, _near.size, _near.size, 0, 0, _near.size, _near.size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawCasters(_near, _movingCasters, programs, stats);
}

// Skinned casters always move; a rigid one is still once it has been offered unchanged for
// StillAfterFrames frames.
void ShadowMaps::SplitStillCasters() {
    _offeredBefore.swap(_offered);
    _offered.clear();
    std::vector<const DrawItem*>& rigid = _stillCasters;
    rigid.clear();
    _movingCasters.clear();
    for (const DrawItem* item : _casters) {
        if (item->mesh->Skinned()) {
            _movingCasters.push_back(item);
        } else {
            rigid.push_back(item);
            _offered.push_back({item->mesh->Serial(), item->world, item->material.doubleSided});
        }
    }
    _agesBefore.swap(_ages);
    KeepStill<CasterKey>(_offered, _offeredBefore, _agesBefore, _ages, _stillIndices);
    _stillKeys.clear();
    std::size_t next = 0;  // into _stillIndices, which rise
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rigid.size(); ++i) {
        if (next < _stillIndices.size() && _stillIndices[next] == i) {
            _stillKeys.push_back(_offered[i]);
            rigid[kept++] = rigid[i];
            ++next;
        } else {
            _movingCasters.push_back(rigid[i]);
        }
    }
    rigid.resize(kept);
    _movingBounds.clear();
    for (const DrawItem* item : _movingCasters) {
        _movingBounds.push_back(WorldBounds(*item, glm::vec3(0.0f), 0.0f));
    }
}

// The still casters' map stands while the same casters stay still under an unmoved near map, and is
// drawn again once a new set has stood for a frame. When the map has only moved by whole texels it is
// scrolled instead (see ScrollNearStill).
void ShadowMaps::UpdateNearStill(RenderPrograms& programs, RenderStats& stats) {
    const glm::mat4& placement = _near.lightViewProjection;
    const bool sameSize = _nearStill.size == _near.size;
    const bool reusable = _stillValid && placement == _stillPlacement && _stillKeys == _stillDrawn && sameSize;
    glm::ivec2 shift{0};
    const bool followsLast =
        placement == _previousPlacement || TexelShift(_previousPlacement, placement, _near.size, shift);
    const bool settled = !_stillKeys.empty() && followsLast && _stillKeys == _stillPrevious;
    _stillPrevious = _stillKeys;
    _previousPlacement = placement;
    if (reusable) {
        return;
    }
    if (_stillValid && sameSize && TexelShift(_stillPlacement, placement, _near.size, shift) &&
        ScrollNearStill(shift, programs, stats)) {
        return;
    }
    _stillValid = false;
    if (!settled) {
        return;
    }
    EnsureTexture(_nearStill, _near.size);
    BindForCasting(_nearStill);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(_near, _stillCasters, programs, stats);
    KeepDrawnStill();
}

void ShadowMaps::KeepDrawnStill() {
    _stillDrawn = _stillKeys;
    _stillDrawnBounds.clear();
    for (const DrawItem* item : _stillCasters) {
        _stillDrawnBounds.push_back(WorldBounds(*item, glm::vec3(0.0f), 0.0f));
    }
    _stillPlacement = _near.lightViewProjection;
    _stillValid = true;
    ++_stillVersion;
}

// The still casters' depth in a texel is the same wherever the map lies, as long as its depth is measured
// from the same plane and it moves by whole texels. So the part of the old map that the new one covers is
// copied, the strips it uncovers are drawn, and casters that became still since are drawn whole. Not
// possible when a caster drawn into the old map has changed or stopped being still while the new map can
// still see it: false then.
bool ShadowMaps::ScrollNearStill(glm::ivec2 shift, RenderPrograms& programs, RenderStats& stats) {
    const Frustum light(_near.lightViewProjection);
    _newlyStill.clear();
    std::size_t hint = 0;
    for (std::size_t i = 0; i < _stillKeys.size(); ++i) {
        if (!Contains(_stillDrawn, _stillKeys[i], hint)) {
            _newlyStill.push_back(_stillCasters[i]);
        }
    }
    hint = 0;
    for (std::size_t i = 0; i < _stillDrawn.size(); ++i) {
        if (!Contains(_stillKeys, _stillDrawn[i], hint) && light.Intersects(_stillDrawnBounds[i])) {
            return false;
        }
    }
    const int size = _near.size;
    EnsureTexture(_nearStillSpare, size);
    BindForCasting(_nearStillSpare);
    glClear(GL_DEPTH_BUFFER_BIT);
    const glm::ivec2 from = glm::max(-shift, 0);
    const glm::ivec2 to = glm::max(shift, 0);
    const glm::ivec2 kept = glm::ivec2(size) - glm::abs(shift);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _nearStill.framebuffer);
    glBlitFramebuffer(from.x, from.y, from.x + kept.x, from.y + kept.y, to.x, to.y, to.x + kept.x, to.y + kept.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _nearStillSpare.framebuffer);
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4& strip : UncoveredStrips(shift, size)) {
        if (strip.z <= 0 || strip.w <= 0) {
            continue;
        }
        glScissor(strip.x, strip.y, strip.z, strip.w);
        _stripCasters.clear();
        const Frustum part(StripProjection(strip, size) * _near.lightViewProjection);
        for (const DrawItem* item : _stillCasters) {
            if (part.Intersects(WorldBounds(*item, glm::vec3(0.0f), 0.0f))) {
                _stripCasters.push_back(item);
            }
        }
        DrawCasters(_near, _stripCasters, programs, stats);
    }
    glDisable(GL_SCISSOR_TEST);
    DrawCasters(_near, _newlyStill, programs, stats);
    std::swap(_nearStill, _nearStillSpare);
    KeepDrawnStill();
    return true;
}

void ShadowMaps::DrawCasters(const ShadowMap& map, std::span<const DrawItem* const> casters, RenderPrograms& programs,
                             RenderStats& stats) {
    const bool mirrored = glm::determinant(map.lightViewProjection) < 0.0f;
    glFrontFace(mirrored ? GL_CCW : GL_CW);  // meshes wind clockwise seen from outside
    for (std::size_t first = 0; first < casters.size();) {
        const DrawItem& item = *casters[first];
        std::size_t end = first + 1;
        while (end < casters.size() && end - first < MaxInstances && !item.mesh->Skinned() &&
               casters[end]->mesh == item.mesh && casters[end]->material.doubleSided == item.material.doubleSided) {
            ++end;
        }
        if (end - first == 1) {
            DrawCaster(item, map, programs, stats);
        } else {
            _instanceMatrices.clear();
            for (std::size_t i = first; i < end; ++i) {
                _instanceMatrices.push_back(casters[i]->world);
                _instanceMatrices.emplace_back(1.0f);  // the normal slot; casters need none
            }
            DrawMergedCasters(item, _instanceMatrices, map, programs, stats);
        }
        first = end;
    }
    glFrontFace(GL_CCW);
}

void ShadowMaps::Disable() {
    _near.active = false;
    _far.active = false;
    _stillValid = false;
}

void ShadowMaps::MovingShadowRegions(std::vector<ShadowRegion>& regions) const {
    regions.clear();
    // A receiver reads a caster's texels only from within the caster's prism along the sun ray, widened
    // by the filter's reach in the map and the receivers' offset along their normals.
    const float texel = _near.size > 0 ? _near.width / static_cast<float>(_near.size) : 0.0f;
    const glm::vec3 margin{NearPropOffset + ShadowFilterReachTexels * texel};
    const bool unbounded = _toSun.y < MinSunHeight;  // shadows reach too far to bound
    for (const Bounds& bounds : _movingBounds) {
        regions.push_back({{bounds.min - margin, bounds.max + margin}, unbounded});
    }
}

bool ShadowMaps::ShadowRect(const ShadowRegion& region, const Bounds& receiver, const glm::mat4& viewProjection,
                            glm::ivec2 size, float bend, glm::vec3 eye, glm::ivec4& rect) const {
    if (region.everywhere) {
        rect = {0, 0, size};
        return true;
    }
    // The prism is the caster moved by `_toSun * -t` for every t >= 0; the receiver's heights take the
    // stretch of t between `nearest` and `farthest`.
    const Bounds& caster = region.caster;
    const float nearest = std::max(0.0f, (caster.min.y - receiver.max.y) / _toSun.y);
    const float farthest = (caster.max.y - receiver.min.y) / _toSun.y;
    if (farthest < nearest) {
        return false;
    }
    const Bounds swept{glm::min(caster.min - _toSun * nearest, caster.min - _toSun * farthest),
                       glm::max(caster.max - _toSun * nearest, caster.max - _toSun * farthest)};
    const Bounds inside{glm::max(swept.min, receiver.min), glm::min(swept.max, receiver.max)};
    if (glm::any(glm::greaterThan(inside.min, inside.max))) {
        return false;
    }
    BoxCorners corners;
    const std::size_t count = CornersSeen(inside, bend, eye, corners);
    if (!ScreenRect(std::span(corners).first(count), viewProjection, size, rect)) {
        rect = {0, 0, size};  // a corner behind the eye
    }
    return rect.z > 0 && rect.w > 0;
}

void MergeOverlappingRects(std::vector<glm::ivec4>& rects) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const glm::ivec4 joined = Union(rects[i], rects[j]);
                if (Area(joined) <= Area(rects[i]) + Area(rects[j])) {
                    rects[i] = joined;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    if (rects.size() > MostShadowRects) {
        glm::ivec4 all = rects.front();
        for (const glm::ivec4& rect : rects) {
            all = Union(all, rect);
        }
        rects.assign(1, all);
    }
}

void ShadowMaps::Release() {
    for (ShadowMap* map : {&_near, &_far, &_nearStill, &_nearStillSpare}) {
        glDeleteTextures(1, &map->texture);
        glDeleteFramebuffers(1, &map->framebuffer);
        *map = {};
    }
    _farInvalid = true;
    _stillValid = false;
    _offered.clear();
    _stillPrevious.clear();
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
