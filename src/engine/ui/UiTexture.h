#pragma once
// A picture the interface samples: RGBA or single-channel pixels kept on the CPU and uploaded when changed,
// or a texture someone else draws into (a render texture), named by a function.
//
// Needs no graphics context: the GL texture is made at the first draw that uses it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace jv {

class RenderTexture;

enum class UiTextureFormat : std::uint8_t { Rgba8, R8 };

class UiTexture {
public:
    // Rows top first.
    UiTexture(glm::ivec2 size, UiTextureFormat format, std::vector<std::uint8_t> pixels, bool mipmaps = false);
    // A texture owned elsewhere; `name` returns its GL name (0 while it has none).
    UiTexture(glm::ivec2 size, std::function<unsigned()> name);
    // A render texture shown as it is drawn (its size read when drawn).
    static std::shared_ptr<UiTexture> FromRenderTexture(std::shared_ptr<RenderTexture> texture);
    ~UiTexture();
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;

    glm::ivec2 Size() const { return _size; }
    UiTextureFormat Format() const { return _format; }
    std::vector<std::uint8_t>& Pixels() { return _pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    void MarkChanged() { _changed = true; }
    bool IsExternal() const { return static_cast<bool>(_externalName); }

    // Renderer use: the GL name, uploading first when the pixels changed. Needs a current context.
    unsigned Bind() const;

private:
    glm::ivec2 _size;
    UiTextureFormat _format = UiTextureFormat::Rgba8;
    std::vector<std::uint8_t> _pixels;
    bool _mipmaps = false;
    std::function<unsigned()> _externalName;
    mutable unsigned _name = 0;
    mutable bool _changed = true;
};

}  // namespace jv
