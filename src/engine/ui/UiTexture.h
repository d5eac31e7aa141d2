#pragma once
// A picture the interface samples: RGBA or single-channel pixels kept on the CPU and uploaded when changed,
// or a texture someone else draws into (a render texture), named by a function.
//
// Needs no graphics context: the GL texture is made at the first draw that uses it. After that only the
// region marked changed is uploaded, so a glyph added to a large atlas costs about its own size. A
// mipmapped texture whose sides are powers of two keeps its smaller levels on the CPU too and remakes only
// the changed region of each (each texel the mean of the four below it), so no frame waits for the driver
// to remake a whole chain; other sizes leave their levels to the driver.
//
// A picture drawn into piece by piece (a glyph atlas) may start short and gain rows as it fills: the
// pixels already there keep their place, and the texture gets its new storage, whole, at the next bind.
// One that will change no more (a full atlas page) may let go of its CPU copies once the driver holds
// them all, so its pixels are not kept twice.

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
    // Every pixel zero (clear black), for pictures drawn into later such as glyph atlases: nothing needs
    // working out before the first upload.
    static std::shared_ptr<UiTexture> Blank(glm::ivec2 size, UiTextureFormat format, bool mipmaps);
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
    // Marks every pixel changed.
    void MarkChanged();
    // Marks the pixels from `min` up to, not including, `max` changed (x right, y down from the top row).
    void MarkChanged(glm::ivec2 min, glm::ivec2 max);
    bool IsExternal() const { return static_cast<bool>(_externalName); }
    // Adds rows of zero pixels at the bottom, up to `height` rows in all; a smaller height does nothing.
    void GrowRows(int height);
    // The pixels will not change again: the first bind that leaves nothing to upload frees the CPU's
    // copies of every level, and Pixels() is empty from then on. Neither changes nor growth may follow.
    void LetGoOfPixelsOnceUploaded();
    bool HoldsPixels() const { return !_pixels.empty(); }
    // Bytes of every level: kept on the CPU, and given to the driver (zero before the first bind).
    std::size_t KeptBytes() const;
    std::size_t UploadedBytes() const;

    // Renderer use: the GL name, uploading first when the pixels changed. Needs a current context.
    unsigned Bind() const;

    // The CPU's copy of a smaller level (1 is half size), made up to date with the pixels marked changed;
    // for tests. Empty when the driver makes this texture's levels.
    const std::vector<std::uint8_t>& Level(int level) const;

private:
    struct BlankTag {};
    UiTexture(BlankTag, glm::ivec2 size, UiTextureFormat format, bool mipmaps);
    int Channels() const { return _format == UiTextureFormat::R8 ? 1 : 4; }
    bool KeepsLevels() const;
    void MakeZeroLevels();
    void GrowLevels(glm::ivec2 oldSize);
    void RemakeLevels() const;
    void Allocate() const;
    void UploadChanged() const;
    void LetGoIfUploaded() const;

    glm::ivec2 _size;
    UiTextureFormat _format = UiTextureFormat::Rgba8;
    // Mutable only so that the bind that finishes the upload can let go of them.
    mutable std::vector<std::uint8_t> _pixels;
    bool _mipmaps = false;
    bool _letGoOnceUploaded = false;
    std::function<unsigned()> _externalName;
    mutable std::vector<std::vector<std::uint8_t>> _levels;  // index 0 unused: level 0 is _pixels
    mutable unsigned _name = 0;
    mutable bool _resized = false;  // the GL texture still has the size from before `GrowRows`
    // The changed region not yet uploaded (empty when min reaches max), in level 0's pixels.
    mutable glm::ivec2 _changedMin{0};
    mutable glm::ivec2 _changedMax{0};
    mutable glm::ivec2 _levelsStaleMin{0};  // the changed region the CPU levels have not yet taken in
    mutable glm::ivec2 _levelsStaleMax{0};
};

}  // namespace jv
