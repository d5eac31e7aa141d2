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
        mesh.Box(toScreen, Grow(rect, look.outline),
                 Flat(look.outlineColour * vec4(1, 1, 1, tint.a), look.radius + look.outline));
    }
    mesh.Box(toScreen, rect, {.top = look.top * tint, .bottom = look.bottom * tint, .radius = look.radius});
}

namespace ButtonLooks {
ButtonLook Blue() {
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
    mesh.Box(toScreen, rect, Flat(look.lip * colour, look.radius));

    UiRect face{{rect.min.x, rect.min.y + look.lipHeight}, rect.max};
    face = Shift(face, {0.0f, -FaceDrop()});
    mesh.Box(toScreen, face, {.top = look.faceTop * colour, .bottom = look.faceBottom * colour, .radius = look.radius});

    const float inset = look.outline * 0.5f;
    const float glossHeight = face.Height() * look.glossFraction;
    const UiRect gloss{{face.min.x + inset, face.max.y - inset - glossHeight},
                       {face.max.x - inset, face.max.y - inset}};
    const float glossRadius = std::max(look.radius - inset, 0.0f);
    mesh.Box(toScreen, gloss, Flat(Colour(1.0f, 1.0f, 1.0f, look.glossAlpha * alpha), glossRadius));
}

}  // namespace jv
