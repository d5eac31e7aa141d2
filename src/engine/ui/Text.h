#pragma once
// A text element: distance-field glyphs laid out in its rectangle (see TextLayout.h for rich text,
// wrapping and best fit).
//
// Passes follow the look: every shadow first, then every rim, then every outline, then every fill, so
// neighbouring letters' outlines never cover each other's faces (a shadow and an outline of one colour, with
// no rim, are one pass of backing quads). Each layer's quad reaches only as far as the layer can. Sizes of
// outline and shadow are fractions of the em. Colour glyphs (icons from the emoji font) draw as pictures in
// the fill pass, with their own ink ring.
// The layout is cached until the text, its settings or its rectangle's size change.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace jv {

class Font;

struct TextLook {
    Colour colour{1.0f};
    std::optional<Colour> bottomColour;  // a vertical gradient over each line
    float outline = 0.0f;                // em of ink around the letters; 0 for none
    Colour outlineColour = Rgb(0x33205E);
    float rim = 0.0f;  // em of a second ring outside the outline (the praise word's white)
    Colour rimColour{1.0f};
    float shadow = 0.0f;  // em the shadow sits below; 0 for none
    Colour shadowColour = Rgb(0x33205E);
};

// The look's chunky type: ink outline 0.11 em, shadow 0.075 em down.
TextLook ChunkyLook(Colour fill = Colour(1.0f));

struct TextSettings {
    std::string text;
    TextLayoutSettings layout;
    TextLook look;
    std::shared_ptr<Font> font;  // null: the game's font
    bool raycastTarget = false;
};

class Text : public Graphic, public ILayoutSource {
public:
    explicit Text(TextSettings settings = {});

    std::string text;
    TextLayoutSettings layout;
    TextLook look;
    std::shared_ptr<Font> font;

    void SetText(std::string value) { text = std::move(value); }
    // The layout as it would be drawn now (for tests and for fitting).
    const TextLayoutResult& Layout() const;
    vec2 PreferredSize(float width) const override;
    void Populate(UiMesh& mesh) const override;

private:
    Font* UsedFont() const;
    struct CacheKey {
        std::string text;
        TextLayoutSettings layout;
        vec2 rectMin{0.0f};
        vec2 rectMax{0.0f};
        const Font* font = nullptr;
        bool operator==(const CacheKey& other) const;
    };
    mutable CacheKey _cacheKey;
    mutable TextLayoutResult _cache;
    mutable bool _cached = false;
};

}  // namespace jv
