#include "engine/ui/Text.h"

#include <limits>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace jv {
namespace {

constexpr float kBoldDilateEm = 0.035f;
// How far past a layer's grown edge a pixel can still get some coverage, beyond the softening: half a texel
// of filtering, a texel of the distance transform's rounding and the field's 8-bit steps (atlas pixels).
constexpr float kReachSlackTexels = 2.5f;
// The softening reaches 0.7 of a pixel's change in distance (both axes summed): at most about 1.6 screen
// pixels of atlas, taken as 2.
constexpr float kSofteningScreenPixels = 2.0f;

// Em fractions to the atlas's distance units: 0.5 of distance is `spread` pixels of the base size.
float DilateFor(float em, const Font& font) {
    return em * font.BaseSize() / (2.0f * font.Spread());
}

struct GlyphQuad {
    UiRect rect;
    UiRect uv;
};

// A distance glyph's quad is its ink's box with `spread` atlas pixels all round, room for the widest
// outline. A layer reaches only its own growth past the ink, and its softening, so its quad is cut to that:
// the pixels cut would all have been discarded, and the rasteriser no longer shades them.
// `atlasPerScreenPixel` is how many atlas pixels one framebuffer pixel spans at the glyph's size.
GlyphQuad LayerQuad(const PlacedGlyph& placed, float growthEm, float atlasPerScreenPixel) {
    const Font& font = *placed.font;
    const float reach = growthEm * font.BaseSize() + kReachSlackTexels + kSofteningScreenPixels * atlasPerScreenPixel;
    const float inset = font.Spread() - reach;
    const UiRect& rect = placed.rect;
    const UiRect& uv = placed.glyph->uv;
    if (!(inset > 0.0f)) {
        return {rect, uv};
    }
    const float unitsPerTexel = placed.size / font.BaseSize();
    const vec2 texels = rect.Size() / unitsPerTexel;
    const vec2 rectInset(inset * unitsPerTexel);
    const vec2 uvInset = inset * uv.Size() / texels;
    return {{rect.min + rectInset, rect.max - rectInset}, {uv.min + uvInset, uv.max - uvInset}};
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

// Layers go in passes, every glyph's shadow, then rim, then outline, then fill, so that no letter's ring
// covers a neighbour's face. Where shadow and outline share a colour and no rim lies between them, the
// order among them makes no difference, and each glyph draws both in one backing quad.
void Text::Populate(UiMesh& mesh) const {
    const RectTransform* transform = Rect();
    if (!transform || text.empty()) {
        return;
    }
    const TextLayoutResult& result = Layout();
    const UiAffine toScreen = transform->ToScreen();
    const float alpha = colour.a;
    const float screenPerUnit = toScreen.SmallestStretch() * mesh.PixelScale();
    const auto lineBox = [&](const PlacedGlyph& placed) { return result.lines[placed.line].box; };
    const auto growthOf = [&](const PlacedGlyph& placed, float dilateEm) {
        return dilateEm + (placed.bold ? kBoldDilateEm : 0.0f);
    };
    const auto quadOf = [&](const PlacedGlyph& placed, float growthEm) {
        const float screenPerTexel = screenPerUnit * placed.size / placed.font->BaseSize();
        const float atlasPerScreenPixel =
            screenPerTexel > 0.0f ? 1.0f / screenPerTexel : std::numeric_limits<float>::infinity();
        return LayerQuad(placed, growthEm, atlasPerScreenPixel);
    };
    const auto distanceGlyph = [&](const PlacedGlyph& placed, const BoxStyle& colours, float dilateEm, vec2 offset) {
        const float growthEm = growthOf(placed, dilateEm);
        const GlyphQuad quad = quadOf(placed, growthEm);
        const UiRect rect{quad.rect.min + offset, quad.rect.max + offset};
        const UiRect box = lineBox(placed);
        mesh.Glyph(toScreen, rect, quad.uv, colours, {box.min + offset, box.max + offset},
                   DilateFor(growthEm, *placed.font), placed.glyph->texture);
    };
    const auto eachDistanceGlyph = [&](const auto& draw) {
        for (const PlacedGlyph& placed : result.glyphs) {
            if (!placed.glyph->colour) {
                draw(placed);
            }
        }
    };
    const Colour shadow = WithAlpha(look.shadowColour, look.shadowColour.a * alpha);
    const Colour ink = WithAlpha(look.outlineColour, look.outlineColour.a * alpha);
    const bool backed = look.shadow > 0.0f && look.outline > 0.0f && look.rim <= 0.0f && shadow == ink;
    if (backed) {
        eachDistanceGlyph([&](const PlacedGlyph& placed) {
            const float growthEm = growthOf(placed, look.outline);
            const GlyphQuad quad = quadOf(placed, growthEm);
            mesh.GlyphBacking(toScreen, quad.rect, quad.uv, look.shadow * placed.size, ink,
                              DilateFor(growthEm, *placed.font), placed.glyph->texture);
        });
    } else {
        const float ring = look.outline + look.rim;
        const Colour rim = WithAlpha(look.rimColour, look.rimColour.a * alpha);
        if (look.shadow > 0.0f) {
            eachDistanceGlyph([&](const PlacedGlyph& placed) {
                distanceGlyph(placed, {shadow, shadow}, ring, {0.0f, -look.shadow * placed.size});
            });
        }
        if (look.rim > 0.0f) {
            eachDistanceGlyph([&](const PlacedGlyph& placed) { distanceGlyph(placed, {rim, rim}, ring, vec2(0.0f)); });
        }
        if (look.outline > 0.0f) {
            eachDistanceGlyph([&](const PlacedGlyph& placed) {
                distanceGlyph(placed, {ink, ink}, look.outline, vec2(0.0f));
            });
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
