#pragma once
// An off-screen picture that a camera draws into and the UI shows as a raw image.
//
// Creating one needs no graphics context: the GL objects appear at the first draw into it, and
// are remade when Resize changes the size. Colour is RGBA, 8 bits a channel; depth is 16 or 24 bits.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace jv {

struct RenderTextureSettings {
    glm::ivec2 size{256, 256};  // pixels
    int depthBits = 16;         // 16 or 24; 0 for none
    bool pointFilter = true;    // false: bilinear sampling where it is shown
};

struct RenderTextureGpu;

class RenderTexture {
public:
    explicit RenderTexture(RenderTextureSettings settings);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    glm::ivec2 Size() const { return _settings.size; }
    const RenderTextureSettings& Settings() const { return _settings; }
    void Resize(glm::ivec2 size);

    // The GL texture name for the UI to sample, 0 before the first draw into it.
    unsigned TextureName() const;
    // Rows top first, RGBA; empty without a graphics context or before the first draw.
    std::vector<std::uint8_t> ReadPixels() const;

    // Renderer use only: makes the GL objects exist at the current size and binds the framebuffer.
    void BindForDrawing();

private:
    RenderTextureSettings _settings;
    std::unique_ptr<RenderTextureGpu> _gpu;
};

}  // namespace jv
