#pragma once
// Renderer-internal: the near and far sun shadow maps.
//
// The near map follows the main camera and is redrawn every frame from the casters' coarse
// meshes; the far map covers the wider park and is redrawn only when it moves (in coarse steps),
// when settings change, when asked, or every farShadowRefreshFrames frames. Each receiving draw
// reads one map: the near one when it lies wholly inside it.

#include <cstdint>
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

class ShadowMaps {
public:
    // Lays the maps out for the main camera and draws what needs drawing.
    void Update(const RenderFrame& frame, const CameraView& camera, bool softShadows, RenderPrograms& programs,
                RenderStats& stats);
    void Disable();
    void InvalidateFar() { _farInvalid = true; }
    void Release();

    const ShadowMap& Near() const { return _near; }
    const ShadowMap& Far() const { return _far; }
    // Rises each time the far map is drawn again.
    std::uint64_t FarVersion() const { return _farVersion; }

    // Which map a receiver of this world sphere reads, seen from cameraPosition.
    ShadowSampling Choose(const Sphere& sphere, const Material& material, glm::vec3 cameraPosition) const;

private:
    void Place(ShadowMap& map, glm::vec3 centre, float width, int size, glm::vec3 toSun, float depthRange);
    void Draw(ShadowMap& map, const RenderFrame& frame, RenderPrograms& programs, RenderStats& stats);
    void DrawCasters(const ShadowMap& map, RenderPrograms& programs, RenderStats& stats);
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
};

}  // namespace jv
