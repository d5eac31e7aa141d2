/*
 * Keeps the wanted settings apart from the GL objects that realise them, so that construction and
 * resizing touch no GL state. BindForDrawing compares the two sizes and rebuilds the objects when
 * they differ. Until that draw, TextureName and ReadPixels still serve the old picture at its old
 * size.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/GlResources.h"

namespace jv {

struct RenderTextureGpu {
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};

    ~RenderTextureGpu() {
        if (!GlContextCurrent()) {
            return;
        }
        // GL ignores the name 0 here, so a target made without depth needs no separate case.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &colour);
        glDeleteRenderbuffers(1, &depth);
    }
};

namespace {

GLenum DepthFormat(int bits) {
    return bits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
}

std::unique_ptr<RenderTextureGpu> Create(const RenderTextureSettings& settings) {
    auto gpu = std::make_unique<RenderTextureGpu>();
    gpu->size = settings.size;
    const GLint filter = settings.pointFilter ? GL_NEAREST : GL_LINEAR;
    glGenTextures(1, &gpu->colour);
    glBindTexture(GL_TEXTURE_2D, gpu->colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, settings.size.x, settings.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &gpu->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu->colour, 0);
    if (settings.depthBits > 0) {
        glGenRenderbuffers(1, &gpu->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, DepthFormat(settings.depthBits), settings.size.x, settings.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu->depth);
    }
    return gpu;
}

}  // namespace

RenderTexture::RenderTexture(RenderTextureSettings settings) : _settings(settings) {
    // Each side is at least 1, so 0 x 300 becomes 1 x 300.
    _settings.size = glm::max(_settings.size, glm::ivec2(1));
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Resize(glm::ivec2 size) {
    _settings.size = glm::max(size, glm::ivec2(1));
}

unsigned RenderTexture::TextureName() const {
    return _gpu ? _gpu->colour : 0;
}

void RenderTexture::BindForDrawing() {
    if (!_gpu || _gpu->size != _settings.size) {
        // Frees the old objects before the new ones are made, so both are never held at once. The
        // texture name may change here, so a name fetched earlier must be fetched again.
        _gpu.reset();
        _gpu = Create(_settings);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _gpu->framebuffer);
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() const {
    if (!_gpu || !GlContextCurrent()) {
        return {};
    }
    // The size of the objects, not of the settings, which a Resize may have changed since the last
    // draw.
    const glm::ivec2 size = _gpu->size;
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, _gpu->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < size.y; ++row) {
        // GL returns the bottom row first. With a height of 3, row 0 of the result comes from row
        // 2, row 1 from row 1 and row 2 from row 0.
        const std::size_t from = static_cast<std::size_t>(size.y - 1 - row) * rowBytes;
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(row) * static_cast<std::ptrdiff_t>(rowBytes));
    }
    return topDown;
}

}  // namespace jv
