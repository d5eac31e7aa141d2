/*
 * Turns a string into glyphs and line boxes placed in a rectangle. LayoutText and MeasureText
 * parse the text into styled characters, then LayoutAt shapes, breaks, measures and places them at
 * one size; best fit repeats only LayoutAt. Characters and shaped entries match index for index,
 * and line ranges point into both, so no step may drop or insert an element on its own. The
 * functions keep no state of their own between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/Font.h"

namespace jv {
namespace {

struct StyledChar {
    char32_t code = 0;
    std::optional<Colour> colour;
    float size = -1.0f;  // canvas units; negative: the text's size
    bool bold = false;
};

// The tags open at this point. Colours and sizes are stacks so that a closing tag brings back the
// enclosing value; bold carries no value, so a depth is enough.
struct Style {
    std::vector<Colour> colours;
    std::vector<float> sizes;
    int bold = 0;
};

std::optional<Colour> ParseColour(std::string_view value) {
    struct Named {
        std::string_view name;
        std::uint32_t hex;
    };
    constexpr Named kNames[] = {{"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},   {"green", 0x00FF00},
                                {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}};
    for (const Named& named : kNames) {
        if (value == named.name) {
            return Rgb(named.hex);
        }
    }
    // The length is settled first, so value[0] and both substr calls below stay in range. Names
    // match by exact case: "Red" ends up here and is refused.
    if (value.size() != 7 && value.size() != 9) {
        return std::nullopt;
    }
    if (value[0] != '#' || value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
        return std::nullopt;
    }
    // Only hex digits reach this point, so stoul cannot throw. "#FF800080" gives 0xFF8000 and an
    // alpha of 0x80 / 255, about 0.5.
    const std::uint32_t rgb = std::stoul(std::string(value.substr(1, 6)), nullptr, 16);
    const float alpha = value.size() == 9 ? std::stoul(std::string(value.substr(7, 2)), nullptr, 16) / 255.0f : 1.0f;
    return Rgb(rgb, alpha);
}

std::optional<float> ParseSize(std::string_view value) {
    // A minus sign is refused, so no tag can produce the negative size that StyledChar uses for
    // "unset".
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string_view::npos) {
        return std::nullopt;
    }
    return std::stof(std::string(value));
}

// Applies one tag's text (between < and >) to the style; false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b") {
        ++style.bold;
        return true;
    }
    if (tag == "/b") {
        // Held at zero so that a stray closing tag does not cancel the next <b>.
        style.bold = std::max(style.bold - 1, 0);
        return true;
    }
    if (tag == "/color" || tag == "/colour") {
        if (!style.colours.empty()) {
            style.colours.pop_back();
        }
        return true;
    }
    if (tag == "/size") {
        if (!style.sizes.empty()) {
            style.sizes.pop_back();
        }
        return true;
    }
    for (std::string_view prefix : {"color=", "colour="}) {
        if (tag.starts_with(prefix)) {
            const auto colour = ParseColour(tag.substr(prefix.size()));
            if (colour) {
                style.colours.push_back(*colour);
            }
            // A bad value pushes nothing and returns false, so Parse prints the tag as written.
            return colour.has_value();
        }
    }
    if (tag.starts_with("size=")) {
        const auto size = ParseSize(tag.substr(5));
        if (size) {
            style.sizes.push_back(*size);
        }
        return size.has_value();
    }
    return false;
}

std::vector<StyledChar> Parse(const std::string& text, bool rich) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<StyledChar> out;
    Style style;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (rich && codes[i] == U'<') {
            const std::size_t close = codes.find(U'>', i);
            // In "1 < 2 <b>x", the first '<' pairs with the '>' of <b>, and " 2 <b" is no tag.
            // Only that '<' is then emitted, so the scan goes on and still finds <b>.
            if (close != std::u32string::npos) {
                std::string tag;
                for (std::size_t k = i + 1; k < close; ++k) {
                    // No known tag contains '?', so a non-ASCII character makes the tag fail to
                    // match.
                    tag.push_back(codes[k] < 0x80 ? static_cast<char>(codes[k]) : '?');
                }
                if (ApplyTag(tag, style)) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({codes[i], style.colours.empty() ? std::nullopt : std::optional(style.colours.back()),
                       style.sizes.empty() ? -1.0f : style.sizes.back(), style.bold > 0});
    }
    return out;
}

// One entry per character. A newline has no glyph and no advance, but keeps its em. `font` is the
// font that supplied the glyph, which need not be the one asked, so scaling must use its base
// size.
struct Shaped {
    const FontGlyph* glyph = nullptr;
    const Font* font = nullptr;
    float em = 0.0f;
    float advance = 0.0f;
};

std::vector<Shaped> Shape(const std::vector<StyledChar>& chars, Font& font, float size, float tracking) {
    std::vector<Shaped> shaped;
    shaped.reserve(chars.size());
    for (const StyledChar& c : chars) {
        Shaped s;
        // A tag size of 0 also falls back to the text's size.
        s.em = c.size > 0.0f ? c.size : size;
        if (c.code != U'\n') {
            s.glyph = font.Glyph(c.code, &s.font);
            if (!s.glyph) {
                s.glyph = font.Glyph(U'?', &s.font);
            }
        }
        if (s.glyph) {
            // An advance of 20 at base size 40, set at 50 units with 0.026 tracking, gives 25 +
            // 1.3 = 26.3.
            s.advance = s.glyph->advance * s.em / s.font->BaseSize() + tracking * s.em;
        }
        shaped.push_back(s);
    }
    return shaped;
}

// Half-open range of character indices. The newline or space a line breaks at belongs to neither
// line.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// `brokeWord` is set when a word wider than the line had to break between letters.
std::vector<LineRange> BreakLines(const std::vector<StyledChar>& chars, const std::vector<Shaped>& shaped,
                                  float maxWidth, bool wrap, bool& brokeWord) {
    std::vector<LineRange> lines;
    std::size_t begin = 0;
    std::size_t lastSpace = std::string::npos;
    float x = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t code = chars[i].code;
        if (code == U'\n') {
            lines.push_back({begin, i});
            begin = i + 1;
            x = 0.0f;
            lastSpace = std::string::npos;
            continue;
        }
        // Spaces never start a new line; they may hang past the edge, and Measure leaves them out
        // of the width. `i > begin` keeps at least one character on a line, however narrow the
        // rectangle. The 0.01 absorbs rounding when the width came from an earlier measurement.
        if (wrap && code != U' ' && i > begin && x + shaped[i].advance > maxWidth + 0.01f) {
            const bool atSpace = lastSpace != std::string::npos && lastSpace >= begin;
            brokeWord = brokeWord || !atSpace;
            // Take "ab cd" with advances of 10 and a width of 45: 'd' would reach 50, so the line
            // is {0, 2}, the next begins at 'c', and x is summed again to 10 before 'd' is added.
            lines.push_back({begin, atSpace ? lastSpace : i});
            begin = atSpace ? lastSpace + 1 : i;
            lastSpace = std::string::npos;
            x = 0.0f;
            for (std::size_t k = begin; k < i; ++k) {
                x += shaped[k].advance;
            }
        }
        if (code == U' ') {
            lastSpace = i;
        }
        x += shaped[i].advance;
    }
    // Runs even for empty text, so there is at least one line, and a final '\n' leaves an empty
    // line after it.
    lines.push_back({begin, chars.size()});
    return lines;
}

struct LineMetrics {
    float width = 0.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
    float height = 0.0f;
};

LineMetrics Measure(const std::vector<StyledChar>& chars, const std::vector<Shaped>& shaped, LineRange range,
                    Font& font, float size, float lineSpacing) {
    LineMetrics metrics;
    std::size_t visibleEnd = range.end;
    // Without this, a centred or right-aligned line would be shifted by its trailing spaces. They
    // still count towards the line's height below.
    while (visibleEnd > range.begin && chars[visibleEnd - 1].code == U' ') {
        --visibleEnd;
    }
    for (std::size_t i = range.begin; i < range.end; ++i) {
        if (i < visibleEnd) {
            metrics.width += shaped[i].advance;
        }
        const Font* owner = shaped[i].font ? shaped[i].font : &font;
        const float scale = shaped[i].em / owner->BaseSize();
        metrics.ascender = std::max(metrics.ascender, owner->Ascender() * scale);
        metrics.descender = std::min(metrics.descender, owner->Descender() * scale);
        metrics.height = std::max(metrics.height, owner->LineHeight() * scale);
    }
    // An empty line has no characters to take a height from, so it uses the text's own font and
    // size.
    if (range.begin == range.end) {
        const float scale = size / font.BaseSize();
        metrics = {0.0f, font.Ascender() * scale, font.Descender() * scale, font.LineHeight() * scale};
    }
    // Spacing changes only the distance between lines; ascender and descender keep the letters'
    // real extent.
    metrics.height *= lineSpacing;
    return metrics;
}

// `size` and `wrap` override the values in settings, so best fit can try sizes and MeasureText can
// turn wrapping off.
TextLayoutResult LayoutAt(const std::vector<StyledChar>& chars, Font& font, const TextLayoutSettings& settings,
                          const UiRect& rect, float size, bool wrap) {
    const std::vector<Shaped> shaped = Shape(chars, font, size, settings.tracking);
    bool brokeWord = false;
    const std::vector<LineRange> ranges = BreakLines(chars, shaped, rect.Width(), wrap, brokeWord);
    TextLayoutResult result;
    result.fontSize = size;
    std::vector<LineMetrics> metrics;
    for (const LineRange& range : ranges) {
        metrics.push_back(Measure(chars, shaped, range, font, size, settings.lineSpacing));
        result.size.x = std::max(result.size.x, metrics.back().width);
        result.size.y += metrics.back().height;
    }
    // y points up, so the first line starts at the highest edge and `top` falls by each line's
    // height.
    float top = rect.max.y;
    if (settings.vertical == VerticalAlign::Middle) {
        top = rect.Centre().y + result.size.y * 0.5f;
    } else if (settings.vertical == VerticalAlign::Bottom) {
        top = rect.min.y + result.size.y;
    }
    for (std::size_t line = 0; line < ranges.size(); ++line) {
        const LineMetrics& m = metrics[line];
        const float natural = m.ascender - m.descender;
        // Spare height is split above and below: with ascender 40, descender -10 and height 60,
        // the baseline is 45 under `top`. Tight spacing gives no negative share, so the ascender
        // never rises above `top`.
        const float baseline = top - m.ascender - std::max(m.height - natural, 0.0f) * 0.5f;
        float x = rect.min.x;
        if (settings.horizontal == HorizontalAlign::Centre) {
            x = rect.Centre().x - m.width * 0.5f;
        } else if (settings.horizontal == HorizontalAlign::Right) {
            x = rect.max.x - m.width;
        }
        result.lines.push_back(
            {m.width, m.height, baseline, {{x, baseline + m.descender}, {x + m.width, baseline + m.ascender}}});
        for (std::size_t i = ranges[line].begin; i < ranges[line].end; ++i) {
            const Shaped& s = shaped[i];
            // A glyph without a texture is not placed, but the pen still moves past it. Placed
            // glyphs hold bare pointers, so the result is usable only while the glyphs and fonts
            // live.
            if (s.glyph && s.glyph->texture) {
                const float scale = s.em / s.font->BaseSize();
                const vec2 pen{x, baseline};
                result.glyphs.push_back({s.glyph,
                                         s.font,
                                         {pen + s.glyph->plane.min * scale, pen + s.glyph->plane.max * scale},
                                         chars[i].colour,
                                         s.em,
                                         chars[i].bold,
                                         static_cast<int>(line)});
            }
            x += s.advance;
        }
        top -= m.height;
    }
    const float slack = 0.5f;
    // Width is tested only without wrapping; with it, an overlong word shows up as brokeWord.
    result.fits = result.size.y <= rect.Height() + slack && (wrap || result.size.x <= rect.Width() + slack);
    // A word broken between letters does not count as fitting: best fit shrinks it instead.
    result.fits = result.fits && !brokeWord;
    return result;
}

}  // namespace

TextLayoutResult LayoutText(const std::string& text, Font& font, const TextLayoutSettings& settings,
                            const UiRect& rect) {
    // Parsing does not depend on the size, so it is done once, ahead of the search.
    const std::vector<StyledChar> chars = Parse(text, settings.richText);
    if (!settings.bestFit) {
        return LayoutAt(chars, font, settings, rect, settings.fontSize, settings.wrap);
    }
    // The limits round inwards: 10.2 to 20.9 searches 11 to 20.
    int low = static_cast<int>(std::ceil(settings.minSize));
    int high = std::max(static_cast<int>(std::floor(settings.maxSize)), low);
    while (low < high) {
        // Binary search, relying on smaller sizes fitting whenever a larger one does. Rounding up
        // matters: with 10 and 11 left, rounding down would try 10 for ever if it fits. Sizes set
        // by tags do not change during the search.
        const int middle = (low + high + 1) / 2;
        if (LayoutAt(chars, font, settings, rect, static_cast<float>(middle), settings.wrap).fits) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // Laid out again because the last size tried may have failed. If none fitted, this is the
    // minimum, and `fits` may be false.
    return LayoutAt(chars, font, settings, rect, static_cast<float>(low), settings.wrap);
}

// Measures at fontSize even when best fit is on.
vec2 MeasureText(const std::string& text, Font& font, const TextLayoutSettings& settings, float width) {
    TextLayoutSettings plain = settings;
    plain.bestFit = false;
    const bool wrap = settings.wrap && width >= 0.0f;
    // 1e9 stands for no limit; only the extent is read, so the position in this rectangle does not
    // matter.
    const UiRect rect{vec2(0.0f), vec2(wrap ? width : 1e9f, 1e9f)};
    const std::vector<StyledChar> chars = Parse(text, settings.richText);
    return LayoutAt(chars, font, plain, rect, settings.fontSize, wrap).size;
}

}  // namespace jv
