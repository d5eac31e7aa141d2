#pragma once
// Text layout: rich-text runs, wrapping, alignment and best fit, with no graphics context.
//
// Rich text understands <color=#RRGGBB> or <color=#RRGGBBAA> (also `colour`, and a few names: white, black,
// red, green, blue, yellow, orange), <size=N> (canvas units), <b>, and their closing tags; anything else
// stays as written. Wrapping breaks between words (a word wider than the line breaks between letters);
// '\n' always breaks. Best fit picks the largest whole size from `maxSize` down to `minSize` at which the
// text fits the rectangle, and takes `minSize` when none does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiGeometry.h"

namespace jv {

class Font;
struct FontGlyph;

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
    float fontSize = 46.0f;  // canvas units an em
    HorizontalAlign horizontal = HorizontalAlign::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10.0f;     // canvas units, best fit only
    float maxSize = 120.0f;    // canvas units, best fit only
    float lineSpacing = 1.0f;  // times the font's line height
    float tracking = 0.026f;   // em added after each letter
    bool richText = true;
};

struct PlacedGlyph {
    const FontGlyph* glyph = nullptr;
    const Font* font = nullptr;
    UiRect rect;                   // in the layout's rectangle, canvas units
    std::optional<Colour> colour;  // set by a colour tag
    float size = 0.0f;             // em of this glyph, canvas units
    bool bold = false;
    int line = 0;
};

struct TextLine {
    float width = 0.0f;  // without trailing spaces
    float height = 0.0f;
    float baseline = 0.0f;  // y in the rectangle
    UiRect box;             // the line's extent, for gradients
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float fontSize = 0.0f;  // the size used (best fit may change it)
    vec2 size{0.0f};        // extent of the text: widest line, total height
    bool fits = true;
};

// Lays `text` out in `rect` (the element's local rectangle).
TextLayoutResult LayoutText(const std::string& text, Font& font, const TextLayoutSettings& settings,
                            const UiRect& rect);
// The size the text wants: unwrapped when `width` is negative, else wrapped at `width`.
vec2 MeasureText(const std::string& text, Font& font, const TextLayoutSettings& settings, float width);

}  // namespace jv
