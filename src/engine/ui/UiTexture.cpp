#include "engine/ui/UiTexture.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include "engine/render/RenderTexture.h"

namespace jv {

std::shared_ptr<UiTexture> UiTexture::FromRenderTexture(std::shared_ptr<RenderTexture> texture) {
    const glm::ivec2 size = texture ? texture->Size() : glm::ivec2(0);
    return std::make_shared<UiTexture>(size, [texture] { return texture ? texture->TextureName() : 0u; });
}

UiTexture::UiTexture(glm::ivec2 size, UiTextureFormat format, std::vector<std::uint8_t> pixels, bool mipmaps)
    : _size(size), _format(format), _pixels(std::move(pixels)), _mipmaps(mipmaps) {}

UiTexture::UiTexture(glm::ivec2 size, std::function<unsigned()> name) : _size(size), _externalName(std::move(name)) {}

UiTexture::~UiTexture() {
    // Without a current context the texture went with its context.
    if (_name != 0 && eglGetCurrentContext() != EGL_NO_CONTEXT) {
        glDeleteTextures(1, &_name);
    }
}

unsigned UiTexture::Bind() const {
    if (_externalName) {
        return _externalName();
    }
    if (_name == 0) {
        glGenTextures(1, &_name);
        _changed = true;
    }
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_changed) {
        const bool single = _format == UiTextureFormat::R8;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, _size.x, _size.y, 0, single ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, _pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (_mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        _changed = false;
    }
    return _name;
}

}  // namespace jv
