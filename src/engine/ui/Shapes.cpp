/*
 * Builds panels and buttons by adding rounded boxes to a mesh, each given in the rectangle's own
 * units with its screen transform. The order of the Box calls is the layering, back to front. The
 * graphic's colour tints the fills, while the ink layers take only its alpha, so a fade reaches
 * every layer. The face's sinking comes from FaceDrop, which Selectable also uses to move a
 * button's children.
 */
#include "engine/ui/Shapes.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace jv {
namespace {

UiRect Grow(const UiRect& rect, float by) {
    return {rect.min - vec2(by), rect.max + vec2(by)};
}
UiRect Shift(const UiRect& rect, vec2 by) {
    return {rect.min + by, rect.max + by};
}

BoxStyle Flat(Colour colour, float radius, float blur = 0.0f) {
    return {.top = colour, .bottom = colour, .radius = radius, .blur = blur};
}

}  // namespace

void Panel::Populate(UiMesh& mesh) const {
    const RectTransform* transform = Rect();
    if (!transform) {
        return;
    }
    const UiAffine toScreen = transform->ToScreen();
    const UiRect rect = transform->LocalRect();
    const Colour tint = colour;
    if (look.shadowAlpha > 0.0f) {
        const Colour shadow = WithAlpha(look.outlineColour, look.shadowAlpha * tint.a);
        mesh.Box(toScreen, Shift(Grow(rect, look.outline), look.shadowOffset),
                 Flat(shadow, look.radius + look.outline, look.shadowBlur));
    }
    if (look.outline > 0.0f) {
        // The radius grows with the outline so the band keeps an even width round the corners:
        // radius 24 and outline 4 make an outer radius of 28.
        mesh.Box(toScreen, Grow(rect, look.outline),
                 Flat(look.outlineColour * vec4(1, 1, 1, tint.a), look.radius + look.outline));
    }
    mesh.Box(toScreen, rect, {.top = look.top * tint, .bottom = look.bottom * tint, .radius = look.radius});
}

namespace ButtonLooks {
ButtonLook Blue() {
    // These are ButtonLook's defaults. Orange and Reward inherit whatever they do not set, so
    // changing a default there can alter all three.
    return {};
}
ButtonLook Orange() {
    return {.faceTop = Rgb(0xFFC23D), .faceBottom = Rgb(0xFF8A1F), .lip = Rgb(0xD15E12)};
}
ButtonLook Reward() {
    return {.faceTop = Rgb(0x9BF046),
            .faceBottom = Rgb(0x35C23A),
            .lip = Rgb(0x1F8F34),
            .radius = 64.0f,
            .outline = 8.0f,
            .lipHeight = 18.0f};
}
}  // namespace ButtonLooks

float LippedBox::FaceDrop() const {
    // A full press leaves a fifth of the lip showing: a lip of 18 sinks 14.4 and keeps 3.6.
    return std::clamp(press, 0.0f, 1.0f) * look.lipHeight * 0.8f;
}

void LippedBox::Populate(UiMesh& mesh) const {
    const RectTransform* transform = Rect();
    if (!transform) {
        return;
    }
    const UiAffine toScreen = transform->ToScreen();
    const UiRect rect = transform->LocalRect();
    const float alpha = colour.a;
    const float outer = look.radius + look.outline;
    if (look.shadowAlpha > 0.0f) {
        const UiRect shadow = Shift(Grow(rect, look.outline), {0.0f, -look.shadowDrop});
        mesh.Box(toScreen, shadow, Flat(WithAlpha(look.ink, look.shadowAlpha * alpha), outer, look.shadowBlur));
    }
    mesh.Box(toScreen, Grow(rect, look.outline), Flat(WithAlpha(look.ink, alpha), outer));
    // The lip fills the whole rectangle; the face drawn next covers all but its bottom strip.
    mesh.Box(toScreen, rect, Flat(look.lip * colour, look.radius));

    UiRect face{{rect.min.x, rect.min.y + look.lipHeight}, rect.max};
    // The face shifts without changing height, so while pressed it uncovers a strip of the lip box
    // along the top.
    face = Shift(face, {0.0f, -FaceDrop()});
    mesh.Box(toScreen, face, {.top = look.faceTop * colour, .bottom = look.faceBottom * colour, .radius = look.radius});

    // Taken from the shifted face, so the gloss sinks with it.
    const RoundedRect gloss = GlossOf(face, look);
    mesh.Box(toScreen, gloss.rect, Flat(Colour(1.0f, 1.0f, 1.0f, look.glossAlpha * alpha), gloss.radius));
}

RoundedRect GlossOf(const UiRect& face, const ButtonLook& look) {
    const float inset = look.outline * 0.5f;
    // The face's corner as the mesh draws it (clamped to half the smaller side), then inset.
    const float faceRadius = std::clamp(look.radius, 0.0f, std::min(face.Width(), face.Height()) * 0.5f);
    // Stops at 0 when the inset is larger than the corner.
    const float innerRadius = std::max(faceRadius - inset, 0.0f);
    const float height = face.Height() * look.glossFraction;
    // For a 200 x 100 face with the default look, inset is 3, innerRadius 29 and height 36, so the
    // radius is held to 18, half the height. The side margin becomes 3 + 29 - 18 = 14, giving a
    // gloss 172 wide.
    const float radius = std::min(innerRadius, height * 0.5f);
    // A rounded box with its top on the inset face's top lies inside it when its corner centres are no
    // nearer the sides than the face's corner centres: a tighter corner moves in by the difference.
    const float side = inset + innerRadius - radius;
    const UiRect rect{{face.min.x + side, face.max.y - inset - height}, {face.max.x - side, face.max.y - inset}};
    return {rect, radius};
}

}  // namespace jv
