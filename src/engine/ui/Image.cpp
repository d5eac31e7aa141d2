/*
 * Turns image settings into a single mesh call: a textured picture when the sprite has a texture,
 * a styled box otherwise. Populate works in stages: local rectangle, aspect fitting, then bar
 * cutting. A radial fill leaves the rectangle whole and goes to the mesh as parameters. RawImage
 * skips these stages and draws its texture over the full rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTexture.h"

namespace jv {
namespace {

// Shortens a rectangle and its uv alike along one axis, keeping the end at `fromHigh ? max : min`.
void CutBar(UiRect& rect, UiRect& uv, int axis, bool fromHigh, float amount) {
    // Cutting both by the same share keeps the picture unstretched: a bar from 0 to 200 with
    // amount 0.25 and `fromHigh` becomes 150 to 200, and uv 0 to 1 becomes 0.75 to 1.
    const float keep = std::clamp(amount, 0.0f, 1.0f);
    const float length = rect.max[axis] - rect.min[axis];
    const float uvLength = uv.max[axis] - uv.min[axis];
    if (fromHigh) {
        rect.min[axis] = rect.max[axis] - length * keep;
        uv.min[axis] = uv.max[axis] - uvLength * keep;
    } else {
        rect.max[axis] = rect.min[axis] + length * keep;
        uv.max[axis] = uv.min[axis] + uvLength * keep;
    }
}

float RadialStartDegrees(FillOrigin origin) {
    // Indexed by the Radial values of FillOrigin; the clamp keeps an out-of-range value inside the
    // table.
    constexpr float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    return kStart[std::clamp(static_cast<int>(origin), 0, 3)];
}

}  // namespace

Image::Image(ImageSettings settings)
    : bottomColour(settings.bottomColour),
      cornerRadius(settings.cornerRadius),
      sprite(std::move(settings.sprite)),
      preserveAspect(settings.preserveAspect),
      fillMethod(settings.fillMethod),
      fillOrigin(settings.fillOrigin),
      fillAmount(settings.fillAmount),
      fillClockwise(settings.fillClockwise) {
    // These two fields belong to Graphic, so the initialiser list above cannot set them.
    colour = settings.colour;
    raycastTarget = settings.raycastTarget;
}

UiRect Image::DrawnRect(const UiRect& rect) const {
    if (!preserveAspect || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) {
        return rect;
    }
    // The smaller ratio makes the whole sprite fit: 100 by 50 in a 300 by 300 rectangle scales by
    // 3, giving 300 by 150, centred.
    const float scale = std::min(rect.Width() / sprite.size.x, rect.Height() / sprite.size.y);
    return UiRect::FromCentre(rect.Centre(), sprite.size * scale);
}

void Image::Populate(UiMesh& mesh) const {
    const RectTransform* transform = Rect();
    if (!transform) {
        return;
    }
    UiRect rect = DrawnRect(transform->LocalRect());
    UiRect uv = sprite.uv;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Right and Top share the value 1, so one comparison serves both axes.
        CutBar(rect, uv, axis, static_cast<int>(fillOrigin) == 1, fillAmount);
        if (fillAmount <= 0.0f) {
            return;
        }
    }
    RadialFill radial;
    if (fillMethod == FillMethod::Radial) {
        radial = {.enabled = true,
                  .amount = fillAmount,
                  .startDegrees = RadialStartDegrees(fillOrigin),
                  .clockwise = fillClockwise};
    }
    const UiAffine toScreen = transform->ToScreen();
    if (sprite.texture) {
        mesh.Picture(toScreen, rect, uv, colour, sprite.texture.get(), radial);
        return;
    }
    const BoxStyle style{.top = colour, .bottom = bottomColour.value_or(colour), .radius = cornerRadius};
    mesh.Box(toScreen, rect, style, radial);
}

RawImage::RawImage(RawImageSettings settings) : texture(std::move(settings.texture)), uv(settings.uv) {
    colour = settings.colour;
    raycastTarget = settings.raycastTarget;
}

void RawImage::Populate(UiMesh& mesh) const {
    const RectTransform* transform = Rect();
    if (!transform || !texture) {
        return;
    }
    mesh.Picture(transform->ToScreen(), transform->LocalRect(), uv, colour, texture.get());
}

}  // namespace jv
