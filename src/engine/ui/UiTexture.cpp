/*
 * Keeps a picture's pixels on the CPU and brings a GL texture up to date with them when it is
 * bound. Edits only widen a changed rectangle; the next bind either gives the texture whole new
 * storage (first use, or after rows were added) or uploads just that rectangle. A second rectangle
 * tracks what the CPU's smaller levels have not taken in, because those can be remade without an
 * upload. Once nothing is left to upload, the CPU copies may be freed. A texture named by a
 * function skips all of this.
 */
#include "engine/ui/UiTexture.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/RenderTexture.h"

namespace jv {
namespace {

bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}

// Counts the full size too: 8 x 4 gives 4 levels, for sides 8, 4, 2 and 1.
int LevelCount(glm::ivec2 size) {
    int count = 1;
    for (int side = std::max(size.x, size.y); side > 1; side >>= 1) {
        ++count;
    }
    return count;
}

glm::ivec2 LevelSize(glm::ivec2 size, int level) {
    // The shorter side reaches 1 first and stays there: level 2 of 8 x 2 is 2 x 1, not 2 x 0.
    return glm::max(size >> level, glm::ivec2(1));
}

bool IsEmpty(glm::ivec2 min, glm::ivec2 max) {
    return min.x >= max.x || min.y >= max.y;
}

// Grows the region [min, max) to take in [addMin, addMax).
void Include(glm::ivec2& min, glm::ivec2& max, glm::ivec2 addMin, glm::ivec2 addMax) {
    // The empty region is stored as zeros, so merging it like a real one would stretch the result
    // to the top left corner.
    if (IsEmpty(addMin, addMax)) {
        return;
    }
    if (IsEmpty(min, max)) {
        min = addMin;
        max = addMax;
        return;
    }
    // The result is one bounding rectangle: two small changes in opposite corners cover everything
    // between them.
    min = glm::min(min, addMin);
    max = glm::max(max, addMax);
}

// The region of the next smaller level that a region of this one feeds.
void HalveRegion(glm::ivec2& min, glm::ivec2& max, glm::ivec2 smallerSize) {
    // Rounds outwards so that half-covered texels are included: [3, 5) becomes [1, 3), since texel
    // 3 feeds 1 and texel 4 feeds 2.
    min = glm::min(min >> 1, smallerSize);
    max = glm::min((max + 1) >> 1, smallerSize);
}

// Each texel of `smaller` in [min, max) becomes the rounded mean of the 2 x 2 texels of `larger` below it (a
// side already 1 texel wide repeats its one texel).
void Downsample(const std::uint8_t* larger, glm::ivec2 largerSize, std::uint8_t* smaller, glm::ivec2 smallerSize,
                glm::ivec2 min, glm::ivec2 max, int channels) {
    for (int y = min.y; y < max.y; ++y) {
        const int y0 = std::min(2 * y, largerSize.y - 1);
        const int y1 = std::min(2 * y + 1, largerSize.y - 1);
        const std::uint8_t* row0 = larger + static_cast<std::size_t>(y0) * largerSize.x * channels;
        const std::uint8_t* row1 = larger + static_cast<std::size_t>(y1) * largerSize.x * channels;
        std::uint8_t* out = smaller + (static_cast<std::size_t>(y) * smallerSize.x + min.x) * channels;
        for (int x = min.x; x < max.x; ++x) {
            const int x0 = std::min(2 * x, largerSize.x - 1) * channels;
            const int x1 = std::min(2 * x + 1, largerSize.x - 1) * channels;
            for (int c = 0; c < channels; ++c) {
                // Adding 2 before the shift rounds to nearest: a sum of 2 gives 1, a sum of 1
                // gives 0. The largest sum, 1020, still gives 255.
                const int sum = row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c];
                *out++ = static_cast<std::uint8_t>((sum + 2) >> 2);
            }
        }
    }
}

// `pixels` points at the start of the whole level, not of the region. The texture must be bound
// and the unpack alignment already 1.
void Upload(int level, glm::ivec2 levelSize, glm::ivec2 min, glm::ivec2 max, UiTextureFormat format,
            const std::uint8_t* pixels) {
    if (IsEmpty(min, max)) {
        return;
    }
    const bool single = format == UiTextureFormat::R8;
    // The row length and skips let the driver pick the rectangle out of the full level without a
    // copy.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, levelSize.x);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, min.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, min.y);
    glTexSubImage2D(GL_TEXTURE_2D, level, min.x, min.y, max.x - min.x, max.y - min.y, single ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
    // These settings belong to the context, so a later upload elsewhere would read its rows
    // wrongly if they stayed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

}  // namespace

std::shared_ptr<UiTexture> UiTexture::FromRenderTexture(std::shared_ptr<RenderTexture> texture) {
    const glm::ivec2 size = texture ? texture->Size() : glm::ivec2(0);
    // The function shares ownership, so the render texture lives at least as long as this object,
    // and its name is asked for at each bind. A null texture gives size 0 and name 0.
    return std::make_shared<UiTexture>(size, [texture] { return texture ? texture->TextureName() : 0u; });
}

UiTexture::UiTexture(glm::ivec2 size, UiTextureFormat format, std::vector<std::uint8_t> pixels, bool mipmaps)
    : _size(size), _format(format), _pixels(std::move(pixels)), _mipmaps(mipmaps) {
    // The levels need their storage first; marking everything changed then makes the first bind
    // compute them from the pixels.
    MakeZeroLevels();
    MarkChanged();
}

std::shared_ptr<UiTexture> UiTexture::Blank(glm::ivec2 size, UiTextureFormat format, bool mipmaps) {
    // The constructor is private, which `std::make_shared` cannot reach.
    return std::shared_ptr<UiTexture>(new UiTexture(BlankTag{}, size, format, mipmaps));
}

UiTexture::UiTexture(BlankTag, glm::ivec2 size, UiTextureFormat format, bool mipmaps)
    : _size(size),
      _format(format),
      _pixels(static_cast<std::size_t>(size.x) * size.y * (format == UiTextureFormat::R8 ? 1 : 4), 0),
      _mipmaps(mipmaps) {
    MakeZeroLevels();
    // Zero pixels give zero levels: only the upload is owed.
    _changedMin = glm::ivec2(0);
    _changedMax = _size;
}

// `_name` stays 0 here, so the destructor never deletes a texture owned elsewhere.
UiTexture::UiTexture(glm::ivec2 size, std::function<unsigned()> name) : _size(size), _externalName(std::move(name)) {}

UiTexture::~UiTexture() {
    // Without a current context the texture went with its context.
    if (_name != 0 && eglGetCurrentContext() != EGL_NO_CONTEXT) {
        glDeleteTextures(1, &_name);
    }
}

void UiTexture::MarkChanged() {
    MarkChanged(glm::ivec2(0), _size);
}

void UiTexture::MarkChanged(glm::ivec2 min, glm::ivec2 max) {
    // Clamping keeps later copies and uploads inside the pixels; a region wholly outside becomes
    // empty and is ignored.
    min = glm::clamp(min, glm::ivec2(0), _size);
    max = glm::clamp(max, glm::ivec2(0), _size);
    Include(_changedMin, _changedMax, min, max);
    Include(_levelsStaleMin, _levelsStaleMax, min, max);
}

void UiTexture::GrowRows(int height) {
    if (height <= _size.y || IsExternal() || _letGoOnceUploaded) {
        return;
    }
    // Pending changes must reach the levels while these still have the old size, because
    // GrowLevels keeps old rows as they are.
    RemakeLevels();
    const glm::ivec2 oldSize = _size;
    _size.y = height;
    // The width is unchanged, so new rows simply go on the end and existing pixels keep their
    // offsets.
    _pixels.resize(static_cast<std::size_t>(_size.x) * _size.y * Channels(), 0);
    GrowLevels(oldSize);
    // Without a GL texture yet, the first bind allocates at the new size anyway.
    _resized = _name != 0;
}

// A level whose rows were not clamped to one keeps them, and zero rows below give zero texels: it only
// gains zero rows. A level that was clamped (or is new) is remade whole from the one above; these are a
// few texels each.
void UiTexture::GrowLevels(glm::ivec2 oldSize) {
    if (!KeepsLevels()) {
        _levels.clear();
        return;
    }
    const int oldCount = static_cast<int>(_levels.size());
    _levels.resize(LevelCount(_size));
    for (int level = 1; level < static_cast<int>(_levels.size()); ++level) {
        const glm::ivec2 size = LevelSize(_size, level);
        const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * Channels();
        // From 8 x 2 to 8 x 8, level 1 (4 x 1) keeps its row and gains three. Level 2 was clamped
        // to one row, which averaged a repeated row, so it is remade.
        const bool keeps = level < oldCount && (oldSize.y >> level) > 0 && LevelSize(oldSize, level).x == size.x;
        if (keeps) {
            _levels[level].resize(bytes, 0);
            continue;
        }
        _levels[level].assign(bytes, 0);
        const std::uint8_t* larger = level == 1 ? _pixels.data() : _levels[level - 1].data();
        // Reads the level above, so the loop must go from larger to smaller.
        Downsample(larger, LevelSize(_size, level - 1), _levels[level].data(), size, glm::ivec2(0), size, Channels());
    }
}

void UiTexture::LetGoOfPixelsOnceUploaded() {
    _letGoOnceUploaded = true;
}

void UiTexture::LetGoIfUploaded() const {
    // Waits until the driver holds everything: a texture exists, it has the current size and no
    // change is pending.
    if (!_letGoOnceUploaded || _name == 0 || _resized || !IsEmpty(_changedMin, _changedMax)) {
        return;
    }
    // Swapping with an empty vector gives the memory back; `clear` would keep the capacity.
    std::vector<std::uint8_t>().swap(_pixels);
    std::vector<std::vector<std::uint8_t>>().swap(_levels);
}

std::size_t UiTexture::KeptBytes() const {
    std::size_t bytes = _pixels.size();
    for (const std::vector<std::uint8_t>& level : _levels) {
        bytes += level.size();
    }
    return bytes;
}

std::size_t UiTexture::UploadedBytes() const {
    if (_name == 0 || IsExternal()) {
        return 0;
    }
    // Worked out from the size rather than the vectors, so it still holds after those are freed. A
    // 4 x 4 mipmapped RGBA texture counts 64 + 16 + 4 = 84 bytes.
    const int count = _mipmaps ? LevelCount(_size) : 1;
    std::size_t bytes = 0;
    for (int level = 0; level < count; ++level) {
        const glm::ivec2 size = LevelSize(_size, level);
        bytes += static_cast<std::size_t>(size.x) * size.y * Channels();
    }
    return bytes;
}

bool UiTexture::KeepsLevels() const {
    // With powers of two each halving is exact. A side of 5 would halve to 2, and its last texel
    // would feed nothing.
    return _mipmaps && IsPowerOfTwo(_size.x) && IsPowerOfTwo(_size.y);
}

void UiTexture::MakeZeroLevels() {
    if (!KeepsLevels()) {
        return;
    }
    const int count = LevelCount(_size);
    _levels.assign(count, {});
    for (int level = 1; level < count; ++level) {
        const glm::ivec2 size = LevelSize(_size, level);
        _levels[level].assign(static_cast<std::size_t>(size.x) * size.y * Channels(), 0);
    }
}

void UiTexture::RemakeLevels() const {
    if (!KeepsLevels()) {
        return;
    }
    glm::ivec2 min = _levelsStaleMin;
    glm::ivec2 max = _levelsStaleMax;
    // The region shrinks with each level: [4, 6) becomes [2, 3), then [1, 2), then [0, 1). It
    // starts in level 0 pixels, and each level reads the one just remade.
    for (int level = 1; level < static_cast<int>(_levels.size()) && !IsEmpty(min, max); ++level) {
        const glm::ivec2 largerSize = LevelSize(_size, level - 1);
        const glm::ivec2 size = LevelSize(_size, level);
        HalveRegion(min, max, size);
        const std::uint8_t* larger = level == 1 ? _pixels.data() : _levels[level - 1].data();
        Downsample(larger, largerSize, _levels[level].data(), size, min, max, Channels());
    }
    _levelsStaleMin = _levelsStaleMax = glm::ivec2(0);
}

const std::vector<std::uint8_t>& UiTexture::Level(int level) const {
    static const std::vector<std::uint8_t> kNone;
    RemakeLevels();
    return level > 0 && level < static_cast<int>(_levels.size()) ? _levels[level] : kNone;
}

// Gives every level its storage and its whole contents: once, and again after the rows grew.
void UiTexture::Allocate() const {
    if (_name == 0) {
        glGenTextures(1, &_name);
    }
    glBindTexture(GL_TEXTURE_2D, _name);
    const bool single = _format == UiTextureFormat::R8;
    const GLenum internal = single ? GL_R8 : GL_RGBA8;
    const GLenum layout = single ? GL_RED : GL_RGBA;
    // The default alignment of 4 would expect padding after each row of a narrow single-channel
    // picture, such as one 3 texels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Replaces the storage under the same GL name, so growing does not change the name.
    glTexImage2D(GL_TEXTURE_2D, 0, internal, _size.x, _size.y, 0, layout, GL_UNSIGNED_BYTE, _pixels.data());
    RemakeLevels();
    for (int level = 1; level < static_cast<int>(_levels.size()); ++level) {
        const glm::ivec2 size = LevelSize(_size, level);
        glTexImage2D(GL_TEXTURE_2D, level, internal, size.x, size.y, 0, layout, GL_UNSIGNED_BYTE,
                     _levels[level].data());
    }
    // GL's default minifying filter needs smaller levels, so a texture without them must be set to
    // plain linear or it would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (_mipmaps && !KeepsLevels()) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // The whole picture has just gone up, including changes marked earlier.
    _changedMin = _changedMax = glm::ivec2(0);
    _resized = false;
}

// Uploads the region changed since the last bind, at every level it reaches.
void UiTexture::UploadChanged() const {
    if (IsEmpty(_changedMin, _changedMax)) {
        return;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Starts from the region not yet uploaded, not the stale one: Level or GrowRows may have
    // remade the levels already, and those texels are still owed to the driver.
    glm::ivec2 min = _changedMin;
    glm::ivec2 max = _changedMax;
    Upload(0, _size, min, max, _format, _pixels.data());
    if (KeepsLevels()) {
        RemakeLevels();
        for (int level = 1; level < static_cast<int>(_levels.size()); ++level) {
            const glm::ivec2 size = LevelSize(_size, level);
            HalveRegion(min, max, size);
            Upload(level, size, min, max, _format, _levels[level].data());
        }
    } else if (_mipmaps) {
        // The driver remakes the whole chain here, however small the change.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    _changedMin = _changedMax = glm::ivec2(0);
}

unsigned UiTexture::Bind() const {
    if (_externalName) {
        // An external texture is only named, not bound; the path below leaves its texture bound on
        // the active unit.
        return _externalName();
    }
    // After growth the old GL storage is too short for a partial upload of the new rows, so it is
    // allocated afresh.
    if (_name == 0 || _resized) {
        Allocate();
    } else {
        glBindTexture(GL_TEXTURE_2D, _name);
        UploadChanged();
    }
    // Must follow the upload, which reads the CPU copies this may free.
    LetGoIfUploaded();
    return _name;
}

}  // namespace jv
