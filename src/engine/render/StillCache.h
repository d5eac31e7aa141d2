#pragma once
// Renderer-internal: a cached picture of the still scenery behind a still camera.
//
// Far scenery that has not moved is drawn once, with the sky behind it, into an off-screen colour and depth
// buffer; each frame then starts from a copy of it and draws only what moves. A draw joins the cache once
// it has stood still, unchanged, for StillAfterFrames frames; the cache is drawn again once the set of
// still draws, the camera, the lighting or the picture's size has changed and then stood for a frame, or a
// shadow map it reads has been drawn again.
//
// Only draws whose picture depends on nothing that changes by itself qualify: opaque, rigid, with no
// blend shapes, and reading the near shadow map only while its still casters have a map of their own
// (see ShadowMaps). They are cached as lit by that map; where the moving casters' shadows fall, the
// renderer draws them again over the copy.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/render/ShadowMaps.h"

namespace jv {

// One draw as far as its picture goes.
struct StillDraw {
    std::uint64_t mesh = 0;  // the mesh's serial
    glm::mat4 world{1.0f};
    Material material;
    int variant = 0;
    ShadowSampling shadow;

    bool operator==(const StillDraw&) const = default;
};

// Everything besides the draws themselves that the cached picture depends on.
struct StillView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 clearColour{0.0f};
    CameraClear clear = CameraClear::Sky;
    LightingSettings lighting;
    std::uint64_t farShadowVersion = 0;
    std::uint64_t nearStillVersion = 0;  // 0: no draw reads the near map
    glm::ivec2 size{0};
    glm::ivec4 seen{0};  // the pixels drawn: outside them the cache holds only the clear
    bool multisampled = false;

    bool operator==(const StillView&) const = default;
};

enum class StillUse : std::uint8_t {
    None,     // draw everything as usual
    Rebuild,  // draw the still draws into the cache, then use it
    Reuse,    // the cache already holds them
};

// Frames that a draw or a shadow caster must stand unchanged before it is cached. Things that move now
// and then (a mole, a hammer between blows) stay out, rather than have the caches drawn again each time
// they stop and start.
constexpr int StillAfterFrames = 30;

// For the things offered this frame (draws, shadow casters), how many frames in a row each has been
// offered unchanged (`ages`, from last frame's), and the indices of those that have stood still long
// enough to be cached. Frames list them in the same order, so each search starts after the last match.
template <typename T>
void KeepStill(std::span<const T> now, std::span<const T> before, std::span<const int> agesBefore,
               std::vector<int>& ages, std::vector<std::size_t>& stillIndices) {
    ages.assign(now.size(), 0);
    stillIndices.clear();
    std::size_t hint = 0;
    for (std::size_t i = 0; i < now.size() && !before.empty(); ++i) {
        for (std::size_t step = 0; step < before.size(); ++step) {
            const std::size_t at = (hint + step) % before.size();
            if (before[at] == now[i]) {
                ages[i] = std::min(agesBefore[at] + 1, StillAfterFrames);
                hint = at + 1;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (ages[i] >= StillAfterFrames) {
            stillIndices.push_back(i);
        }
    }
}

class StillCache {
public:
    // Whether this frame's still draws (in drawing order) can come from the cache.
    StillUse Decide(std::span<const StillDraw> still, const StillView& view);
    // Binds the cache's framebuffer, made to fit, to draw the still draws into.
    void BindForDrawing(glm::ivec2 size, bool multisampled);
    // Copies colour and depth into `framebuffer`, which has the cache's size and sample count.
    void CopyTo(unsigned framebuffer) const;
    void Forget();
    void Release();

private:
    std::vector<StillDraw> _cached;    // what the picture holds
    std::vector<StillDraw> _previous;  // last frame's still draws
    StillView _view;
    StillView _previousView;
    bool _valid = false;
    unsigned _framebuffer = 0;
    unsigned _colour = 0;
    unsigned _depth = 0;
    glm::ivec2 _size{0};
    bool _multisampled = false;
};

}  // namespace jv
