#pragma once
// Icons drawn as distance shapes rather than taken from a font: the settings gear, the restart arrow, the
// tick, the cross, the star and a gauge's pointer. Each shape's signed distance is worked out once, from its geometry,
// into one small atlas shared by every icon, so any size stays crisp and the icons batch together. An icon draws like
// the chunky type: a shadow, then an outline, then its face with a vertical gradient, and a star adds a lighter inner
// face and a glint.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shapes.h"

namespace jv {
class UiTexture;
}

namespace art {

enum class IconShape { Gear, Arrow, Tick, Cross, Star, Pointer };
inline constexpr int kIconShapeCount = 6;

// Fractions are of the icon's size (the side of the square the shape fills).
struct IconLook {
    jv::Colour top{1.0f};
    jv::Colour bottom{1.0f};
    float outline = 0.0f;  // ink around the shape; 0 for none
    jv::Colour outlineColour = jv::kInk;
    float shadow = 0.0f;  // how far below a copy of the shape (grown by the outline) sits; 0 for none
    jv::Colour shadowColour = jv::Rgb(0x33205E, 0.35f);
    float rim = 0.0f;  // a darker band just inside the edge (a star's), 0 for none
    jv::Colour rimColour{1.0f};
    bool glint = false;  // a white dash at the upper left, as on a toy
};

// White with no outline: the panel's icons on their round buttons, as the look draws them.
IconLook WhiteIcon();
// A gold star: FFE45C to FFB21F with an orange rim, the ink outline, a shadow and a glint.
IconLook GoldStar();

class ShapeIcon : public jv::Graphic {
public:
    ShapeIcon(IconShape shape, float size, IconLook look);
    IconShape shape;
    float size;  // canvas units: the shape fills a square of this side, centred in the rectangle
    IconLook look;
    void Populate(jv::UiMesh& mesh) const override;
};

// The shared atlas of every shape's distance field, made on first use. For tests: the region of a shape.
const jv::UiTexture& IconAtlas();
jv::UiRect IconRegion(IconShape shape);
// The atlas cell's side over the shape's nominal side: the quad reaches past the shape by the spread.
float IconCellScale();
// The field's value (0..1, 0.5 on the edge, higher inside) at `point` of the shape's square, each axis
// -1..1 with y up; for tests.
float IconField(IconShape shape, jv::vec2 point);

ShapeIcon& AddShapeIcon(jv::Object& parent, std::string name, jv::RectSettings rect, IconShape shape, float size,
                        IconLook look = WhiteIcon());

}  // namespace art
