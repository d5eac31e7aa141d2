#pragma once
// Images: a picture, a colour box or a rounded gradient box, optionally filled as a bar or a sector.
//
// An Image without a sprite texture draws a box (rounded by `cornerRadius`, with a vertical gradient when
// `bottomColour` is set): this is how panels, bars and plain blockers are made. With a sprite it draws the
// sprite's region, tinted by `colour`. Fills cut what is drawn: a bar fill shortens the image from its
// origin, a radial fill shows a sector from its origin angle.
// A RawImage shows a whole texture (an RGBA picture, or a render texture) with its own uv rectangle.

#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"

namespace jv {

class UiTexture;

struct Sprite {
    std::shared_ptr<UiTexture> texture;
    UiRect uv{vec2(0.0f), vec2(1.0f)};
    vec2 size{0.0f};  // natural size in pixels, for preserving the aspect
};

enum class FillMethod { None, Horizontal, Vertical, Radial };
// Horizontal: Left, Right. Vertical: Bottom, Top. Radial: Bottom, Right, Top, Left (where the sector starts).
enum class FillOrigin {
    Left = 0,
    Right = 1,
    Bottom = 0,
    Top = 1,
    RadialBottom = 0,
    RadialRight = 1,
    RadialTop = 2,
    RadialLeft = 3
};

struct ImageSettings {
    Colour colour{1.0f};
    std::optional<Colour> bottomColour;  // a vertical gradient from `colour` at the top
    float cornerRadius = 0.0f;           // canvas units, boxes only
    Sprite sprite;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    explicit Image(ImageSettings settings = {});

    std::optional<Colour> bottomColour;
    float cornerRadius;
    Sprite sprite;
    bool preserveAspect;
    FillMethod fillMethod;
    FillOrigin fillOrigin;
    float fillAmount;
    bool fillClockwise;

    void Populate(UiMesh& mesh) const override;

private:
    UiRect DrawnRect(const UiRect& rect) const;
};

struct RawImageSettings {
    std::shared_ptr<UiTexture> texture;
    Colour colour{1.0f};
    UiRect uv{vec2(0.0f), vec2(1.0f)};
    bool raycastTarget = true;
};

class RawImage : public Graphic {
public:
    explicit RawImage(RawImageSettings settings = {});

    std::shared_ptr<UiTexture> texture;
    UiRect uv;

    void Populate(UiMesh& mesh) const override;
};

}  // namespace jv
