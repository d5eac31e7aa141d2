/*
 * Turns characters into pictures packed on atlas pages, and remembers where each one went. Glyph
 * is the way in: it answers from the cache, else has Make render the character, and on failure
 * asks the fallbacks in order. Make has FreeType draw the bitmap, turns it into a distance field
 * or an outlined colour picture, gets a spot from Pack and copies the pixels there. Pack may grow
 * the last page or start another, so texture coordinates are worked out after it and rescaled for
 * earlier glyphs. Open must succeed before any of this, as it sets the face, the metrics and the
 * first page.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"
#include "engine/ui/UiTexture.h"

namespace jv {
namespace {

// An atlas page is always this wide and starts this tall, doubling its height when full up to its most
// rows: the width for distance fields, a quarter of it for colour pictures (three shelves of emoji).
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasFirstHeight = 256;
// Pages double from 256 rows, so this limit (512) and the 2048 for distance fields are met
// exactly. A limit that is not 256 times a power of two would be overshot by the doubling in Pack.
constexpr int kColourPageMostRows = kAtlasWidth / 4;
constexpr int kAtlasGap = 2;  // pixels between glyphs so filtering never bleeds
// Large but finite: the transform subtracts two such values and gets 0, where real infinities
// would give NaN.
constexpr float kInfinity = 1e20f;

int atlasGrowths = 0;

UiRect AtlasUv(const UiRect& pixels, glm::ivec2 atlasSize) {
    return {pixels.min / vec2(atlasSize), pixels.max / vec2(atlasSize)};
}

// Started on first use. A failed start is kept as null and not tried again, and Open then reports
// the font as unreadable.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            Log::Error("FreeType could not start");
        }
        return made;
    }();
    return library;
}

// One-dimensional squared distance transform (Felzenszwalb and Huttenlocher), in place over `f`.
void Transform1D(std::vector<float>& f, int n, std::vector<float>& d, std::vector<int>& v, std::vector<float>& z) {
    // Each pixel p stands for a parabola of height f[p] centred on p, and the result is their
    // lower envelope. v lists the parabolas on it from left to right, and v[k] is the lowest
    // between z[k] and z[k + 1], so z needs n + 1 entries.
    int k = 0;
    v[0] = 0;
    z[0] = -kInfinity;
    z[1] = kInfinity;
    for (int q = 1; q < n; ++q) {
        float s = 0.0f;
        while (true) {
            const int p = v[k];
            // Where the parabolas of p and q cross: with both heights 0, p = 0 and q = 4 give 16 /
            // 8 = 2, halfway. A crossing at or before z[k] means p is hidden by its neighbours, so
            // it is dropped and q is tried against the one before.
            s = ((f[q] + static_cast<float>(q * q)) - (f[p] + static_cast<float>(p * p))) /
                static_cast<float>(2 * q - 2 * p);
            if (s > z[k] || k == 0) {
                break;
            }
            --k;
        }
        if (s <= z[k]) {
            s = z[k];
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kInfinity;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        // Borders and q both rise, so k moves only forward and the pass stays linear. The last
        // border is kInfinity, which ends the search.
        while (z[k + 1] < static_cast<float>(q)) {
            ++k;
        }
        const int p = v[k];
        d[q] = static_cast<float>((q - p) * (q - p)) + f[p];
    }
    // The results wait in d until now because later pixels still read the old f[p].
    std::copy(d.begin(), d.begin() + n, f.begin());
}

// Squared distance from every pixel to the nearest pixel where `seed` is set.
std::vector<float> SquaredDistances(const std::vector<bool>& seed, glm::ivec2 size) {
    // Two passes give the distance in the plane: columns first, then rows with the column results
    // as heights. A lone seed 3 across and 4 down leaves 16 after the columns and 9 + 16 = 25
    // after the rows. With no seed at all the values stay near kInfinity, which callers clamp
    // away.
    std::vector<float> grid(seed.size());
    for (std::size_t i = 0; i < seed.size(); ++i) {
        grid[i] = seed[i] ? 0.0f : kInfinity;
    }
    const int longest = std::max(size.x, size.y);
    std::vector<float> line(longest), out(longest), z(longest + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            line[y] = grid[y * size.x + x];
        }
        Transform1D(line, size.y, out, v, z);
        for (int y = 0; y < size.y; ++y) {
            grid[y * size.x + x] = line[y];
        }
    }
    for (int y = 0; y < size.y; ++y) {
        std::copy(grid.begin() + y * size.x, grid.begin() + (y + 1) * size.x, line.begin());
        Transform1D(line, size.x, out, v, z);
        std::copy(line.begin(), line.begin() + size.x, grid.begin() + y * size.x);
    }
    return grid;
}

}  // namespace

// The spread must be above zero, as the distance is divided by it.
std::vector<std::uint8_t> DistanceField(const std::uint8_t* coverage, glm::ivec2 size, int spread) {
    const glm::ivec2 padded = size + glm::ivec2(2 * spread);
    const std::size_t count = static_cast<std::size_t>(padded.x) * padded.y;
    std::vector<float> alpha(count, 0.0f);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            alpha[(y + spread) * padded.x + x + spread] = coverage[y * size.x + x] / 255.0f;
        }
    }
    std::vector<bool> inside(count), outside(count);
    for (std::size_t i = 0; i < count; ++i) {
        inside[i] = alpha[i] >= 0.5f;
        outside[i] = !inside[i];
    }
    const std::vector<float> toInside = SquaredDistances(inside, padded);
    const std::vector<float> toOutside = SquaredDistances(outside, padded);
    std::vector<std::uint8_t> field(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Distances run between pixel centres, while the edge lies half a pixel from either. The
        // last pixel inside thus gets -0.5 and the first outside 0.5, instead of a jump from -1 to
        // 1.
        float distance = inside[i] ? -(std::sqrt(toOutside[i]) - 0.5f) : std::sqrt(toInside[i]) - 0.5f;
        if (alpha[i] > 0.0f && alpha[i] < 1.0f) {
            // Partly covered pixels know their edge better than the grid does.
            distance = 0.5f - alpha[i];
        }
        // With a spread of 20, the edge gives 0.5, 10 pixels outside give 0.25 (stored as 64), and
        // 20 or more outside give 0.
        const float value = 0.5f - distance / (2.0f * static_cast<float>(spread));
        field[i] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    }
    return field;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell the length of the sequence; 0 marks a stray continuation
        // byte or one that cannot start a sequence.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Skipping a single byte lets decoding pick up at the next valid lead. The bytes E2 99 at
        // the end of the text give two U+FFFD, one for the cut-off lead and one for the stray
        // byte.
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits and leaves 5, 4 or 3 payload bits for lengths 2, 3 and 4.
        // E2 9A 99 goes 0x2, 0x9A, 0x2699.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : 0xFFFD);
        i += valid ? length : 1;
    }
    return out;
}

// Owns the FreeType face and keeps FreeType's headers out of Font.h. The face stays null when
// opening failed, hence the check before releasing it.
struct Font::Impl {
    FT_Face face = nullptr;
    ~Impl() {
        if (face) {
            FT_Done_Face(face);
        }
    }
};

Font::Font(std::string path, FontSettings settings)
    : _path(std::move(path)), _settings(settings), _impl(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::LoadEmpty(const std::string& path, FontSettings settings) {
    if (!std::filesystem::exists(path)) {
        Log::Error("Font file not found: {}", path);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(path, settings));
    if (!font->Open()) {
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path, FontSettings settings) {
    std::shared_ptr<Font> font = LoadEmpty(path, settings);
    if (font && !font->_colour) {
        font->Prepare(0x20, 0x7E);
    }
    return font;
}

// The result is kept for the whole run, a failed load included: null is then returned without
// another try.
std::shared_ptr<Font> Font::Emoji() {
    static std::shared_ptr<Font> emoji = Load(JV_FONT_COLOUR_EMOJI);
    return emoji;
}

std::shared_ptr<Font> Font::Symbols() {
    // The symbol font's strokes are thin beside the game's letters: thickened, they keep some white
    // inside the ink outline at icon sizes.
    constexpr float kSymbolEmbolden = 8.0f;
    static std::shared_ptr<Font> symbols = [] {
        std::shared_ptr<Font> made = LoadEmpty(JV_FONT_SYMBOLS, {.embolden = kSymbolEmbolden});
        if (!made) {
            return made;
        }
        for (char32_t symbol : kSymbolCharacters) {
            made->Glyph(symbol);
        }
        return made;
    }();
    return symbols;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = [] {
        std::shared_ptr<Font> made = Load(JV_FONT_CHERRY_BOMB);
        // The symbol font goes in before the emoji font because fallbacks are asked in order; the
        // other way round, the gear could come as a colour picture. Both are checked for null
        // since Glyph calls a fallback without looking.
        if (made && Symbols()) {
            made->AddFallback(Symbols(), std::u32string(kSymbolCharacters));
        }
        if (made && Emoji()) {
            made->AddFallback(Emoji());
        }
        return made;
    }();
    return font;
}

// The fallback must not be null, and its own fallbacks must not lead back to this font, or a
// character that none of them has would be passed round without end. One added late still serves
// characters already in _missing, which speaks for this face alone.
void Font::AddFallback(std::shared_ptr<Font> fallback, std::u32string only) {
    _fallbacks.push_back({std::move(fallback), std::move(only)});
}

bool Font::Open() {
    if (!Library() || FT_New_Face(Library(), _path.c_str(), 0, &_impl->face) != 0) {
        Log::Error("Font file could not be read: {}", _path);
        return false;
    }
    FT_Face face = _impl->face;
    // A colour font is used through its fixed bitmap sizes, so one without any is treated as an
    // outline font.
    _colour = FT_HAS_COLOR(face) && face->num_fixed_sizes > 0;
    if (_colour) {
        FT_Select_Size(face, 0);
        // y_ppem is in 64ths of a pixel. A 128 pixel bitmap size with a base size of 96 gives a
        // scale of 0.75.
        _colourScale = _settings.bitmapSize / static_cast<float>(face->available_sizes[0].y_ppem >> 6);
    } else {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(_settings.bitmapSize));
    }
    const float metricScale = _colour ? _colourScale : 1.0f;
    _ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f * metricScale;
    _descender = static_cast<float>(face->size->metrics.descender) / 64.0f * metricScale;
    _lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f * metricScale;
    // Must come after _colour is set, which decides the page's pixel format.
    StartPage();
    return true;
}

int Font::PageMostRows() const {
    return _colour ? kColourPageMostRows : kAtlasWidth;
}

// The page before is full: it changes no more, so the driver's copy is enough once it has every pixel.
void Font::StartPage() {
    if (!_pages.empty()) {
        _pages.back().texture->LetGoOfPixelsOnceUploaded();
    }
    const UiTextureFormat format = _colour ? UiTextureFormat::Rgba8 : UiTextureFormat::R8;
    _pages.push_back({UiTexture::Blank({kAtlasWidth, kAtlasFirstHeight}, format, _colour), glm::ivec2(kAtlasGap), 0});
}

int Font::AtlasRows() const {
    int rows = 0;
    for (const Page& page : _pages) {
        rows += page.texture->Size().y;
    }
    return rows;
}

std::size_t Font::AtlasBytesKept() const {
    std::size_t bytes = 0;
    for (const Page& page : _pages) {
        bytes += page.texture->KeptBytes();
    }
    return bytes;
}

std::size_t Font::AtlasBytesUploaded() const {
    std::size_t bytes = 0;
    for (const Page& page : _pages) {
        bytes += page.texture->UploadedBytes();
    }
    return bytes;
}

// Asks this face alone, unlike Glyph, which also tries the fallbacks. Index 0 is FreeType's answer
// for a character the face lacks.
bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(_impl->face, character) != 0;
}

void Font::Prepare(char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) {
        Glyph(c);
    }
}

// The pointer stays valid as more glyphs are made, since unordered_map does not move its elements,
// but uv changes when the page grows. When null is returned, owner is left untouched.
const FontGlyph* Font::Glyph(char32_t character, const Font** owner) {
    if (auto found = _glyphs.find(character); found != _glyphs.end()) {
        if (owner) {
            *owner = this;
        }
        return &found->second;
    }
    if (!_missing.contains(character)) {
        if (const FontGlyph* made = Make(character)) {
            if (owner) {
                *owner = this;
            }
            return made;
        }
        // Whatever made Make fail is remembered, so a glyph too large for a page is not rendered
        // and logged again at each request.
        _missing[character] = true;
    }
    for (const Fallback& fallback : _fallbacks) {
        if (!fallback.only.empty() && fallback.only.find(character) == std::u32string::npos) {
            continue;
        }
        // The owner is passed on, so a glyph found further down the chain names the font that
        // really holds it.
        if (const FontGlyph* glyph = fallback.font->Glyph(character, owner)) {
            return glyph;
        }
    }
    return nullptr;
}

int Font::AtlasGrowths() {
    return atlasGrowths;
}

namespace {

// Where a glyph of `size` goes on a page: on the shelf the pen is on, or on a new one below when the
// shelf has no room left.
glm::ivec2 NextSpot(glm::ivec2 shelf, int shelfHeight, glm::ivec2 size) {
    // A glyph 150 wide with the pen at 1900 would need 2052 columns of 2048, so it starts a new
    // shelf below the tallest glyph of this one.
    if (shelf.x + size.x + kAtlasGap > kAtlasWidth) {
        return {kAtlasGap, shelf.y + shelfHeight + kAtlasGap};
    }
    return shelf;
}

}  // namespace

bool Font::Pack(glm::ivec2 size, glm::ivec2& at) {
    // Turns away what would not fit even on an empty page; past this point a fresh page is sure to
    // have room.
    if (size.x + 2 * kAtlasGap > kAtlasWidth || size.y + 2 * kAtlasGap > PageMostRows()) {
        Log::Error("A glyph of {} is too large for its atlas", _path);
        return false;
    }
    at = NextSpot(_pages.back().shelf, _pages.back().shelfHeight, size);
    if (at.y + size.y + kAtlasGap > PageMostRows()) {
        StartPage();
        at = _pages.back().shelf;
    }
    Page& page = _pages.back();
    int height = page.texture->Size().y;
    // A glyph 136 tall at row 240 needs 378 rows, so a page of 256 grows to 512.
    while (height < at.y + size.y + kAtlasGap) {
        height *= 2;
    }
    GrowPage(page, height);
    // Compares with the old pen, so it has to run before the pen moves on. On the same shelf the
    // tallest glyph counts; a new shelf starts from this glyph's height.
    page.shelfHeight = at.y == page.shelf.y ? std::max(page.shelfHeight, size.y) : size.y;
    page.shelf = {at.x + size.x + kAtlasGap, at.y};
    return true;
}

// Every glyph keeps its pixels; only the height its texture coordinates are a fraction of changes.
void Font::GrowPage(Page& page, int height) {
    if (height <= page.texture->Size().y) {
        return;
    }
    page.texture->GrowRows(height);
    // Runs after the texture has grown, so Size is the new height: a glyph ending at row 128 goes
    // from 128/256 to 128/512. Glyphs without a picture have no texture and are passed over.
    for (auto& [character, glyph] : _glyphs) {
        const auto placed = _placed.find(character);
        if (glyph.texture == page.texture.get() && placed != _placed.end()) {
            glyph.uv = AtlasUv(placed->second, page.texture->Size());
        }
    }
    ++atlasGrowths;
}

}  // namespace jv

namespace jv {
namespace {

struct Bitmap {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;  // one or four bytes a pixel, rows top first
};

// Straight RGBA from FreeType's premultiplied BGRA, with an ink ring of `radius` pixels around its alpha.
Bitmap OutlinedColour(const FT_Bitmap& source, float radius, Colour ink) {
    // Room for the ring, its soft edge and a clear border: a radius of 7.5 gives 9 pixels a side.
    const int pad = static_cast<int>(std::ceil(radius)) + 1;
    const glm::ivec2 inner{static_cast<int>(source.width), static_cast<int>(source.rows)};
    Bitmap out{inner + glm::ivec2(2 * pad), {}};
    const std::size_t count = static_cast<std::size_t>(out.size.x) * out.size.y;
    std::vector<float> colour(count * 4, 0.0f);
    for (int y = 0; y < inner.y; ++y) {
        const std::uint8_t* row = source.buffer + y * source.pitch;
        for (int x = 0; x < inner.x; ++x) {
            float* at = &colour[((y + pad) * out.size.x + x + pad) * 4];
            const float a = row[x * 4 + 3] / 255.0f;
            for (int c = 0; c < 3; ++c) {
                // 2 - c swaps blue and red, and dividing by alpha undoes the premultiplying: a
                // stored 64 at alpha 128 becomes 0.5. Fully clear pixels skip the division.
                at[c] = a > 0.0f ? row[x * 4 + 2 - c] / 255.0f / a : 0.0f;
            }
            at[3] = a;
        }
    }
    std::vector<bool> solid(count);
    for (std::size_t i = 0; i < count; ++i) {
        solid[i] = colour[i * 4 + 3] >= 0.5f;
    }
    const std::vector<float> distance = SquaredDistances(solid, out.size);
    out.pixels.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        // The ring fades over one pixel at its outer edge: for a radius of 7.5 it is full at
        // distance 7, half at 7.5 and gone at 8.
        const float ring = std::clamp(radius + 0.5f - std::sqrt(distance[i]), 0.0f, 1.0f);
        const float a = colour[i * 4 + 3];
        // The picture lies over the ink, which shows through where alpha is partial. At alpha 0.5
        // on a full ring the result is opaque, half picture and half ink; dividing by the total
        // below keeps the colour straight.
        const float total = a + ring * (1.0f - a);
        for (int c = 0; c < 3; ++c) {
            const float mixed = total > 0.0f ? (colour[i * 4 + c] * a + ink[c] * ring * (1.0f - a)) / total : 0.0f;
            out.pixels[i * 4 + c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
        }
        out.pixels[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(total * 255.0f));
    }
    return out;
}

// Needs a page that still has its CPU pixels, which is why glyphs go on the last one, and a spot
// from Pack, as nothing is checked against the page's bounds here.
void Blit(UiTexture& atlas, const Bitmap& bitmap, glm::ivec2 at, int channels) {
    std::vector<std::uint8_t>& pixels = atlas.Pixels();
    const int width = atlas.Size().x;
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(&bitmap.pixels[static_cast<std::size_t>(y) * bitmap.size.x * channels], bitmap.size.x * channels,
                    &pixels[(static_cast<std::size_t>(at.y + y) * width + at.x) * channels]);
    }
    atlas.MarkChanged(at, at + bitmap.size);
}

}  // namespace

// Returns null when the face lacks the character or when loading, rendering or packing fails, and
// stores no glyph then.
const FontGlyph* Font::Make(char32_t character) {
    FT_Face face = _impl->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0) {
        return nullptr;
    }
    // Colour glyphs are rendered while loading. Outlines are loaded unrendered, so that they can
    // be thickened before FT_Render_Glyph.
    const FT_Int32 flags = _colour ? FT_LOAD_COLOR | FT_LOAD_RENDER : FT_LOAD_DEFAULT;
    if (FT_Load_Glyph(face, index, flags) != 0) {
        return nullptr;
    }
    const FT_GlyphSlot slot = face->glyph;
    if (!_colour) {
        if (_settings.embolden > 0.0f && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(_settings.embolden * 64.0f));
        }
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
            return nullptr;
        }
    }
    const float scale = _colour ? _colourScale : 1.0f;
    FontGlyph glyph{.advance = static_cast<float>(slot->advance.x) / 64.0f * scale, .colour = _colour};
    const glm::ivec2 size{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    // A space has no bitmap: it is stored with its advance alone and a null texture.
    if (size.x > 0 && size.y > 0) {
        Bitmap bitmap;
        int pad = 0;
        if (_colour) {
            bitmap = OutlinedColour(slot->bitmap, _settings.colourOutline, _settings.colourOutlineInk);
            pad = (bitmap.size.x - size.x) / 2;
        } else {
            pad = static_cast<int>(_settings.spread);
            std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
            for (int y = 0; y < size.y; ++y) {
                // Copied row by row because FreeType's pitch may be larger than the width.
                std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, size.x, &coverage[y * size.x]);
            }
            bitmap = {size + glm::ivec2(2 * pad), DistanceField(coverage.data(), size, pad)};
        }
        glm::ivec2 at;
        if (!Pack(bitmap.size, at)) {
            return nullptr;
        }
        // Taken after Pack, which may have started a new page.
        UiTexture& atlas = *_pages.back().texture;
        Blit(atlas, bitmap, at, _colour ? 4 : 1);
        // bitmap_top is the height of the top row above the baseline, so taking off the rows gives
        // the bottom edge, and the padding moves both out. Left 4, top 70, 70 rows and a pad of 20
        // give (-16, -20).
        const vec2 low{static_cast<float>(slot->bitmap_left - pad),
                       static_cast<float>(slot->bitmap_top - size.y - pad)};
        glyph.plane = {low * scale, (low + vec2(bitmap.size)) * scale};
        const UiRect pixels{vec2(at), vec2(at + bitmap.size)};
        _placed[character] = pixels;
        glyph.uv = AtlasUv(pixels, atlas.Size());
        glyph.texture = &atlas;
    }
    // Stored last: GrowPage inside Pack rescales only glyphs already in the map, and this one's uv
    // was worked out from the grown size.
    return &(_glyphs[character] = glyph);
}

}  // namespace jv
