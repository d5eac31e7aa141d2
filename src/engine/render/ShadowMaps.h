#pragma once
// Renderer-internal: the near and far sun shadow maps.
//
// The near map follows the main camera and is redrawn every frame from the casters' coarse
// meshes; the far map covers the wider park and is redrawn only when it moves (in coarse steps),
// when settings change, when asked, or every farShadowRefreshFrames frames. Each receiving draw
// reads one map: the near one when it lies wholly inside it.
//
// Behind a still camera the near map's still casters (rigid, unchanged for StillAfterFrames frames) are
// drawn once into a map of their own. Each frame the near map starts from a copy of it and only the
// moving casters are drawn: the depth is the same, as the nearest caster wins whatever the order.
// While that map stands, a picture lit by it differs from one lit by the near map only inside the
// regions where the moving casters' shadows may fall (MovingShadowRegions).

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/RenderFrame.h"

namespace jv {

struct RenderPrograms;

struct ShadowMap {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    int size = 0;            // texels across
    float width = 0.0f;      // metres across
    glm::vec3 centre{0.0f};  // on the ground
    glm::mat4 lightViewProjection{1.0f};
    glm::mat4 lookup{1.0f};  // world to texture coordinates and depth, 0..1
    bool active = false;

    bool Contains(const Sphere& sphere) const;
    bool Touches(const Sphere& sphere) const;
};

// How one receiving draw reads the maps. Draws wholly inside the near map read only it; draws
// wholly outside read only the far map; large ones (the ground) read the near map where it
// covers them and the far map elsewhere.
struct ShadowSampling {
    int nearTaps = 0;  // 0: the near map is not read
    bool far = false;
    float nearNormalOffset = 0.0f;  // metres along the normal
    float farNormalOffset = 0.0f;

    bool operator==(const ShadowSampling&) const = default;
};

// Where one moving caster may change what a receiver reads in the near map: only points that lie in the
// prism swept from `caster` away from the sun.
struct ShadowRegion {
    Bounds caster;            // the caster's bounds, widened by the filter's reach and the normal offsets
    bool everywhere = false;  // the sun is too low to bound its shadow
};

// A near-map caster as far as its depth goes.
struct CasterKey {
    std::uint64_t mesh = 0;  // the mesh's serial
    glm::mat4 world{1.0f};
    bool doubleSided = false;

    bool operator==(const CasterKey&) const = default;
};

class ShadowMaps {
public:
    // Lays the maps out for the main camera and draws what needs drawing.
    void Update(const RenderFrame& frame, const CameraView& camera, bool softShadows, RenderPrograms& programs,
                RenderStats& stats);
    void Disable();
    void InvalidateFar() { _farInvalid = true; }
    bool FarPending() const { return _farInvalid; }  // invalidated, not drawn again yet
    void Release();

    const ShadowMap& Near() const { return _near; }
    const ShadowMap& Far() const { return _far; }
    // Rises each time the far map is drawn again.
    std::uint64_t FarVersion() const { return _farVersion; }

    // Which map a receiver of this world sphere reads, seen from cameraPosition.
    ShadowSampling Choose(const Sphere& sphere, const Material& material, glm::vec3 cameraPosition) const;

    // True when this frame's near map is the still casters' map plus the moving ones.
    bool NearStillValid() const { return _stillValid; }
    // The still casters' map (the near map's placement and size); rises each time it is drawn again.
    unsigned NearStillTexture() const { return _nearStill.texture; }
    std::uint64_t NearStillVersion() const { return _stillVersion; }
    // The regions outside which no receiver reads the moving casters in the near map, one a moving
    // caster: empty when nothing moves.
    void MovingShadowRegions(std::vector<ShadowRegion>& regions) const;
    // The pixels (x, y, width, height), on a target of `size` seen through viewProjection, of the part of
    // a receiver's world box that lies in the region; false when none does. A bent receiver reads the map
    // where it stands but is drawn lower, by `bend` times its squared ground distance from `eye`.
    bool ShadowRect(const ShadowRegion& region, const Bounds& receiver, const glm::mat4& viewProjection,
                    glm::ivec2 size, float bend, glm::vec3 eye, glm::ivec4& rect) const;

private:
    void Place(ShadowMap& map, glm::vec3 centre, float width, int size, glm::vec3 toSun, float depthRange);
    void PlaceNear(glm::vec3 centre, float width, int size, glm::vec3 toSun);
    void Draw(ShadowMap& map, const RenderFrame& frame, RenderPrograms& programs, RenderStats& stats);
    void DrawNear(const RenderFrame& frame, RenderPrograms& programs, RenderStats& stats);
    void GatherCasters(const ShadowMap& map, const RenderFrame& frame);
    void SplitStillCasters();
    void UpdateNearStill(RenderPrograms& programs, RenderStats& stats);
    bool ScrollNearStill(glm::ivec2 shift, RenderPrograms& programs, RenderStats& stats);
    void KeepDrawnStill();
    void DrawCasters(const ShadowMap& map, std::span<const DrawItem* const> casters, RenderPrograms& programs,
                     RenderStats& stats);
    bool FarNeedsRedraw(glm::vec3 centre, float width, int size, const LightingSettings& lighting);

    ShadowMap _near;
    ShadowMap _far;
    float _shadowDistance = 0.0f;
    bool _soft = true;
    bool _farInvalid = true;
    int _farAge = 0;
    std::uint64_t _farVersion = 0;
    glm::vec3 _farToSun{0.0f};
    std::vector<const DrawItem*> _casters;
    std::vector<glm::mat4> _instanceMatrices;

    // The still casters' near map and what decides whether it stands.
    ShadowMap _nearStill;
    std::vector<CasterKey> _offered;        // this frame's rigid near casters
    std::vector<CasterKey> _offeredBefore;  // last frame's
    std::vector<int> _ages;                 // frames each offered caster has stood unchanged
    std::vector<int> _agesBefore;
    std::vector<std::size_t> _stillIndices;  // which offered casters stood still
    std::vector<CasterKey> _stillKeys;       // this frame's still casters
    std::vector<CasterKey> _stillPrevious;   // last frame's
    std::vector<CasterKey> _stillDrawn;      // what _nearStill holds
    std::vector<Bounds> _stillDrawnBounds;   // and their world bounds
    ShadowMap _nearStillSpare;               // what a scroll draws into, then swaps with _nearStill
    std::vector<const DrawItem*> _newlyStill;
    std::vector<const DrawItem*> _stripCasters;
    glm::mat4 _stillPlacement{0.0f};  // the near map's placement when _nearStill was drawn
    glm::mat4 _previousPlacement{0.0f};
    std::vector<const DrawItem*> _stillCasters;
    std::vector<const DrawItem*> _movingCasters;
    std::vector<Bounds> _movingBounds;  // world bounds of what is drawn over the still map
    glm::vec3 _toSun{0.0f, 1.0f, 0.0f};
    bool _stillValid = false;
    std::uint64_t _stillVersion = 0;
};

// Whether the placement `to` is `from` moved across by whole texels of a map `size` texels across, and by
// how many (fewer than the map's side).
bool TexelShift(const glm::mat4& from, const glm::mat4& to, int size, glm::ivec2& shift);

// A square depth texture of `size` texels set up for comparison sampling, as every shadow map has.
unsigned MakeShadowDepthTexture(int size);

// Joins rectangles (x, y, width, height) whose union covers no more than the two do apart, and all of
// them when there are too many to draw in each.
void MergeOverlappingRects(std::vector<glm::ivec4>& rects);

}  // namespace jv
