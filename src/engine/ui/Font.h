#pragma once
// Fonts: FreeType faces turned into glyph atlases the interface draws from.
//
// Outline fonts become distance fields: each glyph is rendered as a 96 px bitmap and turned into a signed
// distance with a spread of 20 px (so outlines and shadows up to about 0.2 em come from the same atlas).
// Colour fonts (the emoji font) keep their colour bitmaps, with an ink outline drawn from their alpha, in a
// mipmapped RGBA atlas. Glyphs are made on first use; `Prepare` makes a range ahead of time (the printable
// ASCII range is prepared when a font loads, in a few milliseconds, so no frame stalls on it later).
// An atlas page starts a few rows of glyphs tall and doubles its height when a glyph does not fit, so a
// font costs about the glyphs it was asked for. Its width never changes, so glyphs keep their place;
// growing only rescales their texture coordinates, which text already laid out reads afresh when drawn.
// A page that reaches its most rows is full: the next glyph starts a new page, and the full one lets go
// of its CPU copy once the driver holds it. Colour pages stop at a quarter of their width (three shelves
// of emoji), so the emoji atlas grows a page at a time rather than doubling; distance-field glyphs stay
// on one page up to a square, as the letters of one word overlap and would otherwise be drawn in as many
// batches as pages.
//
// A font may name fallbacks: a character it lacks comes from the first fallback that has it. A fallback
// may be limited to a few characters, so a broad font lends only the glyphs it is wanted for.
// Loading a missing or unreadable file logs an error naming the file and returns null.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiGeometry.h"

namespace jv {

class UiTexture;

struct FontSettings {
    float bitmapSize = 96.0f;    // pixels a glyph is rendered at before the distance transform
    float spread = 20.0f;        // pixels of distance kept either side of the outline
    float colourOutline = 7.5f;  // pixels of ink around colour glyphs, at their bitmap size
    Colour colourOutlineInk = Rgb(0x33205E);
    float embolden = 0.0f;  // pixels added to an outline glyph's strokes, at the bitmap size
};

struct FontGlyph {
    UiRect plane;          // quad relative to the pen on the baseline, in pixels of the font's base size
    UiRect uv;             // in the atlas, 0 to 1 of its current size
    float advance = 0.0f;  // pixels of the base size
    bool colour = false;   // a colour picture rather than a distance field
    const UiTexture* texture = nullptr;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // An outline font makes the printable ASCII range as it loads.
    static std::shared_ptr<Font> Load(const std::string& path, FontSettings settings = {});
    // The game's font, falling back to the symbol font for `kSymbolCharacters` and then to the emoji font;
    // null (and an error logged) when missing.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> Emoji();
    // A plain outline font whose icons (gear, circular arrow, tick, cross) are drawn as distance fields, in
    // white with the text's ink outline, where the emoji font would give grey colour pictures. It makes
    // only those as it loads: the game's font has the letters.
    static std::shared_ptr<Font> Symbols();

    const std::string& Path() const { return _path; }
    bool IsColour() const { return _colour; }
    float BaseSize() const { return _settings.bitmapSize; }
    float Spread() const { return _settings.spread; }
    // Metrics in pixels of the base size.
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // negative
    float LineHeight() const { return _lineHeight; }

    // `only`, when not empty, limits the fallback to those characters.
    void AddFallback(std::shared_ptr<Font> fallback, std::u32string only = {});
    // This font's glyph, or a fallback's, or null when none has it. `owner` receives the font it came from.
    const FontGlyph* Glyph(char32_t character, const Font** owner = nullptr);
    bool Has(char32_t character) const;
    void Prepare(char32_t first, char32_t last);
    // The atlas pages, the rows they hold in all, and their bytes (every level) on the CPU and in the driver.
    int AtlasPages() const { return static_cast<int>(_pages.size()); }
    int AtlasRows() const;
    std::size_t AtlasBytesKept() const;
    std::size_t AtlasBytesUploaded() const;
    // How many times any font's atlas has grown: a draw list built while this changed holds texture
    // coordinates from before.
    static int AtlasGrowths();

private:
    struct Impl;
    struct Page {
        std::shared_ptr<UiTexture> texture;
        glm::ivec2 shelf{0};  // pen of the shelf packer
        int shelfHeight = 0;
    };
    Font(std::string path, FontSettings settings);
    // The font with no glyph made yet, or null (and an error logged).
    static std::shared_ptr<Font> LoadEmpty(const std::string& path, FontSettings settings);
    bool Open();
    const FontGlyph* Make(char32_t character);
    int PageMostRows() const;
    void StartPage();
    bool Pack(glm::ivec2 size, glm::ivec2& at);
    void GrowPage(Page& page, int height);

    std::string _path;
    FontSettings _settings;
    std::unique_ptr<Impl> _impl;
    bool _colour = false;
    float _ascender = 0.0f;
    float _descender = 0.0f;
    float _lineHeight = 0.0f;
    float _colourScale = 1.0f;  // base size over the colour bitmap's size
    std::vector<Page> _pages;   // glyphs go on the last
    std::unordered_map<char32_t, FontGlyph> _glyphs;
    std::unordered_map<char32_t, UiRect> _placed;  // each glyph's pixels on its page, for its texture coordinates
    std::unordered_map<char32_t, bool> _missing;
    struct Fallback {
        std::shared_ptr<Font> font;
        std::u32string only;
    };
    std::vector<Fallback> _fallbacks;
};

// The characters the symbol font lends the game's font: gear, clockwise open circle arrow, tick, cross.
inline constexpr std::u32string_view kSymbolCharacters = U"\u2699\u21BB\u2714\u2716";

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Signed distance field of a coverage bitmap (rows top first, 0..255), padded by `spread` on every side:
// 128 on the outline, 255 at `spread` pixels inside, 0 at `spread` outside. For tests and the atlas.
std::vector<std::uint8_t> DistanceField(const std::uint8_t* coverage, glm::ivec2 size, int spread);

}  // namespace jv
