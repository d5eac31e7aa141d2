#pragma once
// Renderer-internal: a scene that is, input for input, the one drawn last frame is not drawn again.
//
// A game paused under a popup sends the same cameras, draws, particles and lighting every frame while
// only the interface over it changes. The renderer then keeps the scene's finished picture (as it
// reached the screen, before the interface) and copies it back instead of drawing. The picture is kept
// from the second of two equal frames on, so a scene that changes every frame pays nothing extra.
//
// Meshes never change after creation, so a mesh's serial stands for its contents. Frames with a camera
// that draws into a texture, or with textured particles (whose atlas may change), always draw.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace jv {

class FrameRepeat {
public:
    // Records this frame's inputs and says whether they equal the last frame's. `extra` covers what the
    // renderer holds outside the frame (the far shadow map's version).
    bool SameAsLast(const RenderFrame& frame, glm::ivec2 screenSize, std::uint64_t extra);

    bool HasPicture() const { return _kept; }
    // Copies the screen's scene picture (framebuffer 0, `size`) for the frames that repeat it.
    void Keep(glm::ivec2 size);
    // Copies the kept picture back to the screen.
    void Restore() const;
    void Forget() { _kept = false; }
    void Release();

private:
    struct ItemKey {
        std::uint64_t mesh = 0;
        glm::mat4 world{1.0f};
        Material material;
        LayerMask layer = DefaultLayer;
        std::size_t joints = 0;  // how many palette matrices follow in _palettes
        std::size_t blends = 0;  // how many weights follow in _blends

        bool operator==(const ItemKey&) const = default;
    };

    static bool Eligible(const RenderFrame& frame);
    void Record(const RenderFrame& frame, glm::ivec2 screenSize, std::uint64_t extra);

    std::vector<ItemKey> _items, _previousItems;
    std::vector<glm::mat4> _palettes, _previousPalettes;
    std::vector<float> _blends, _previousBlends;
    std::vector<CameraView> _cameras, _previousCameras;
    std::vector<BillboardBatch> _billboards, _previousBillboards;
    std::vector<GroundDisc> _discs, _previousDiscs;
    LightingSettings _lighting, _previousLighting;
    glm::ivec2 _size{0}, _previousSize{0};
    glm::vec4 _dim{0.0f}, _previousDim{0.0f};
    std::uint64_t _extra = 0, _previousExtra = 0;
    bool _recorded = false;

    bool _kept = false;
    glm::ivec2 _pictureSize{0};
    unsigned _framebuffer = 0;
    unsigned _colour = 0;
};

}  // namespace jv
