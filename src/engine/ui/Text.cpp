#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace jv {
namespace {

constexpr float kBoldDilateEm = 0.035f;

// Em fractions to the atlas's distance units: 0.5 of distance is `spread` pixels of the base size.
float DilateFor(float em, const Font& font) {
    return em * font.BaseSize() / (2.0f * font.Spread());
}

bool SameLayout(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.fontSize == b.fontSize && a.horizontal == b.horizontal && a.vertical == b.vertical && a.wrap == b.wrap &&
           a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize &&
           a.lineSpacing == b.lineSpacing && a.tracking == b.tracking && a.richText == b.richText;
}

}  // namespace

TextLook ChunkyLook(Colour fill) {
    return {.colour = fill, .outline = 0.11f, .shadow = 0.075f};
}

bool Text::CacheKey::operator==(const CacheKey& other) const {
    return text == other.text && SameLayout(layout, other.layout) && rectMin == other.rectMin &&
           rectMax == other.rectMax && font == other.font;
}

Text::Text(TextSettings settings)
    : text(std::move(settings.text)), layout(settings.layout), look(settings.look), font(std::move(settings.font)) {
    colour = Colour(1.0f);
    raycastTarget = settings.raycastTarget;
}

Font* Text::UsedFont() const {
    return font ? font.get() : Font::Default().get();
}

const TextLayoutResult& Text::Layout() const {
    Font* used = UsedFont();
    const RectTransform* transform = Rect();
    const UiRect rect = transform ? transform->LocalRect() : UiRect{};
    CacheKey key{text, layout, rect.min, rect.max, used};
    if (_cached && key == _cacheKey) {
        return _cache;
    }
    _cache = used ? LayoutText(text, *used, layout, rect) : TextLayoutResult{};
    _cacheKey = std::move(key);
    _cached = true;
    return _cache;
}

vec2 Text::PreferredSize(float width) const {
    Font* used = UsedFont();
    return used ? MeasureText(text, *used, layout, width) : vec2(0.0f);
}

void Text::Populate(UiMesh& mesh) const {
    const RectTransform* transform = Rect();
    if (!transform || text.empty()) {
        return;
    }
    const TextLayoutResult& result = Layout();
    const UiAffine toScreen = transform->ToScreen();
    const float alpha = colour.a;
    const auto lineBox = [&](const PlacedGlyph& placed) { return result.lines[placed.line].box; };
    const auto distanceGlyph = [&](const PlacedGlyph& placed, const BoxStyle& colours, float dilateEm, vec2 offset) {
        const UiRect rect{placed.rect.min + offset, placed.rect.max + offset};
        const float bold = placed.bold ? kBoldDilateEm : 0.0f;
        const UiRect box = lineBox(placed);
        mesh.Glyph(toScreen, rect, placed.glyph->uv, colours, {box.min + offset, box.max + offset},
                   DilateFor(dilateEm + bold, *placed.font), placed.glyph->texture);
    };
    const float ring = look.outline + look.rim;
    if (look.shadow > 0.0f) {
        const Colour shadow = WithAlpha(look.shadowColour, look.shadowColour.a * alpha);
        for (const PlacedGlyph& placed : result.glyphs) {
            if (!placed.glyph->colour) {
                distanceGlyph(placed, {shadow, shadow}, ring, {0.0f, -look.shadow * placed.size});
            }
        }
    }
    if (look.rim > 0.0f) {
        const Colour rim = WithAlpha(look.rimColour, look.rimColour.a * alpha);
        for (const PlacedGlyph& placed : result.glyphs) {
            if (!placed.glyph->colour) {
                distanceGlyph(placed, {rim, rim}, ring, vec2(0.0f));
            }
        }
    }
    if (look.outline > 0.0f) {
        const Colour ink = WithAlpha(look.outlineColour, look.outlineColour.a * alpha);
        for (const PlacedGlyph& placed : result.glyphs) {
            if (!placed.glyph->colour) {
                distanceGlyph(placed, {ink, ink}, look.outline, vec2(0.0f));
            }
        }
    }
    for (const PlacedGlyph& placed : result.glyphs) {
        if (placed.glyph->colour) {
            mesh.Picture(toScreen, placed.rect, placed.glyph->uv, Colour(1.0f, 1.0f, 1.0f, alpha),
                         placed.glyph->texture);
            continue;
        }
        const Colour top = placed.colour.value_or(look.colour) * colour;
        const Colour bottom = placed.colour ? top : look.bottomColour.value_or(look.colour) * colour;
        distanceGlyph(placed, {top, bottom}, 0.0f, vec2(0.0f));
    }
}

}  // namespace jv
