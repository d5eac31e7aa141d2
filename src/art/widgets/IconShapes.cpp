/*
 * Works out icon shapes as signed distances, bakes them into a one-row texture and draws icons
 * from it. The shape functions take a point with y up, in a square that runs from -1 to 1, and
 * meet in Distance; FieldOf turns the result into the 0..1 value that MakeAtlas stores as a byte.
 * IconAtlas builds the texture at its first call, and ShapeIcon::Populate stacks copies of one
 * cell, grown or shrunk, to make the shadow, outline, rim and face. The order of IconShape is also
 * the order of the cells.
 */
#include "art/widgets/IconShapes.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTexture.h"

namespace art {
namespace {

using jv::vec2;

// The field's resolution: pixels across the shape's square, and pixels of distance kept either side of the
// edge (enough for an outline and shadow of about a fifth of the icon's size).
constexpr int kCore = 112;
constexpr int kSpread = 24;
// 112 pixels of shape with 24 of margin on both sides make a cell of 160. Without the margin, an
// outline around a shape that reaches the square's side would be cut off at the cell's border.
constexpr int kCell = kCore + 2 * kSpread;

// Signed distances, negative inside, in units of the square's half side.

float Capsule(vec2 p, vec2 a, vec2 b, float radius) {
    // The two ends must differ: equal ones would divide zero by zero below.
    const vec2 pa = p - a;
    const vec2 ba = b - a;
    // How far from `a` to `b` the nearest point of the segment lies. The clamp holds it between
    // the ends, which is what rounds them.
    const float h = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float RoundBox(vec2 p, vec2 half, float radius) {
    const vec2 q = glm::abs(p) - half + radius;
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Keeps the squared distance to the nearest edge and flips the sign at each edge that a level line
// from the point crosses, so an odd count means inside. The corners may run either way round, but
// neighbours must differ, since the edge's squared length is a divisor.
float Polygon(vec2 p, std::span<const vec2> corners) {
    float nearest = glm::dot(p - corners[0], p - corners[0]);
    float sign = 1.0f;
    // `j` trails `i` by one and starts at the last corner, which closes the outline.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i, ++i) {
        const vec2 edge = corners[j] - corners[i];
        const vec2 w = p - corners[i];
        const vec2 off = w - edge * glm::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(off, off));
        // One comparison includes equality and the other does not, so a line through a shared
        // corner counts it once, not twice.
        const bool above = p.y >= corners[i].y;
        const bool below = p.y < corners[j].y;
        const bool left = edge.x * w.y > edge.y * w.x;
        if ((above && below && left) || (!above && !below && !left)) {
            sign = -sign;
        }
    }
    return sign * std::sqrt(nearest);
}

// A union that fills the inner corner where two shapes meet, over `k`.
float SmoothUnion(float a, float b, float k) {
    // Where the two distances differ by `k` or more this is the plain minimum. Where they are
    // equal the result is k / 4 lower, 0.015 for the gear's 0.06, and that fills the corner. `k`
    // must not be zero.
    const float h = glm::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return glm::mix(b, a, h) - k * h * (1.0f - h);
}

// Turns anticlockwise for positive angles, with y up.
vec2 Rotated(vec2 p, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Unit vector at an angle counted anticlockwise from the right, so 90 is straight up.
vec2 Towards(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

// Six flat-topped teeth with round corners on a round body, one pointing up, and a hole in the middle.
float Gear(vec2 p) {
    constexpr int kTeeth = 6;
    constexpr float kBody = 0.64f;
    // The tooth spans 0.48 to 1.0 from the middle. Its foot lies inside the body's 0.64, so no gap
    // can open between them.
    constexpr vec2 kToothMiddle{0.0f, 0.74f};
    constexpr vec2 kToothHalf{0.25f, 0.26f};  // reaches 1.0
    constexpr float kToothCorner = 0.19f;
    constexpr float kFillet = 0.06f;
    constexpr float kHole = 0.32f;
    float distance = glm::length(p) - kBody;
    for (int i = 0; i < kTeeth; ++i) {
        // Turning the point back by 60 degrees a step does the work of turning the tooth forward,
        // so one upright box serves for all six.
        const vec2 upright = Rotated(p, -glm::two_pi<float>() * static_cast<float>(i) / kTeeth);
        distance = SmoothUnion(distance, RoundBox(upright - kToothMiddle, kToothHalf, kToothCorner), kFillet);
    }
    // Taking the larger value cuts the hole out: at the middle it gives 0.32, which is outside.
    return std::max(distance, kHole - glm::length(p));
}

// Five round-tipped points, the top one upright, centred on the square by its bounding box.
float Star(vec2 p) {
    constexpr float kOuter = 0.88f;
    constexpr float kInner = 0.5f;
    constexpr float kRound = 0.12f;
    // The top corner is at 0.88 but the two lowest only at -0.88 * cos(36) = -0.71. Moving the
    // star down by half the difference, about 0.084, leaves it reaching 0.916 both up and down
    // once rounded.
    const float lift = kOuter * (1.0f - std::cos(glm::pi<float>() / 5.0f)) * 0.5f;
    std::array<vec2, 10> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Even corners are tips and odd ones the notches between them, 36 degrees apart from the
        // top.
        const float radius = i % 2 == 0 ? kOuter : kInner;
        corners[i] = radius * Towards(90.0f + 36.0f * static_cast<float>(i));
    }
    return Polygon(p + vec2(0.0f, lift), corners) - kRound;
}

// A thick ring open at the upper right, its top end a head pointing clockwise: restart.
float Arrow(vec2 p) {
    constexpr float kRadius = 0.64f;
    constexpr float kHalfThickness = 0.245f;
    constexpr float kHeadDegrees = 74.0f;   // the ring runs anticlockwise from here ...
    constexpr float kTailDegrees = 334.0f;  // ... to here
    constexpr float kHeadHalfWidth = 0.4f;
    constexpr float kHeadLength = 0.52f;
    constexpr float kHeadRound = 0.05f;
    float degrees = glm::degrees(std::atan2(p.y, p.x));
    // atan2 gives -180..180, while the ring's ends are given in 0..360: -26 becomes 334, the tail.
    degrees = degrees < 0.0f ? degrees + 360.0f : degrees;
    float ring = 0.0f;
    // Within the arc the distance runs along the radius. In the 100-degree gap it is measured to
    // the nearer end of the arc, which gives both ends a round cap.
    if (degrees >= kHeadDegrees && degrees <= kTailDegrees) {
        ring = std::abs(glm::length(p) - kRadius) - kHalfThickness;
    } else {
        const float toHead = glm::distance(p, kRadius * Towards(kHeadDegrees));
        const float toTail = glm::distance(p, kRadius * Towards(kTailDegrees));
        ring = std::min(toHead, toTail) - kHalfThickness;
    }
    const vec2 outward = Towards(kHeadDegrees);
    const vec2 clockwise{outward.y, -outward.x};
    const vec2 base = kRadius * outward;
    // The triangle is built smaller by the rounding that is subtracted at the end: 0.35 + 0.05
    // gives back the half width of 0.4.
    const float half = kHeadHalfWidth - kHeadRound;
    const std::array<vec2, 3> head{base - half * outward, base + clockwise * (kHeadLength - kHeadRound),
                                   base + half * outward};
    return std::min(ring, Polygon(p, head) - kHeadRound);
}

float Tick(vec2 p) {
    constexpr float kHalfThickness = 0.17f;
    constexpr vec2 kStart{-0.62f, 0.04f};
    constexpr vec2 kCorner{-0.2f, -0.4f};
    constexpr vec2 kEnd{0.64f, 0.5f};
    // The strokes reach from -0.57 to 0.67 in height, so lowering them by 0.05 centres the tick at
    // 0.62 either way.
    const vec2 centred = p + vec2(0.0f, 0.05f);
    return std::min(Capsule(centred, kStart, kCorner, kHalfThickness), Capsule(centred, kCorner, kEnd, kHalfThickness));
}

float Cross(vec2 p) {
    constexpr float kReach = 0.56f;
    constexpr float kHalfThickness = 0.17f;
    return std::min(Capsule(p, vec2(-kReach), vec2(kReach), kHalfThickness),
                    Capsule(p, {-kReach, kReach}, {kReach, -kReach}, kHalfThickness));
}

// A round-cornered triangle pointing left: a gauge's marker, its tip at the level it shows.
float Pointer(vec2 p) {
    constexpr float kRound = 0.14f;
    constexpr std::array<vec2, 3> kCorners{vec2(-0.72f, 0.0f), vec2(0.62f, -0.66f), vec2(0.62f, 0.66f)};
    return Polygon(p, kCorners) - kRound;
}

float Distance(IconShape shape, vec2 p) {
    switch (shape) {
        case IconShape::Gear:
            return Gear(p);
        case IconShape::Arrow:
            return Arrow(p);
        case IconShape::Tick:
            return Tick(p);
        case IconShape::Cross:
            return Cross(p);
        case IconShape::Pointer:
            return Pointer(p);
        case IconShape::Star:
            // The star is returned after the switch, so the function has a result for a value
            // outside the enum too.
            break;
    }
    return Star(p);
}

// Distance-field units of the atlas: 0.5 of field is `kSpread` pixels of the core.
float FieldOf(float halfSides) {
    // Half a side is 56 pixels. The gear's middle, 0.32 outside its edge, is 17.9 pixels away and
    // becomes 0.5 - 17.9 / 48 = 0.13; distances beyond 24 pixels are cut to 0 or 1.
    const float pixels = halfSides * static_cast<float>(kCore) * 0.5f;
    return glm::clamp(0.5f - pixels / (2.0f * kSpread), 0.0f, 1.0f);
}

std::shared_ptr<jv::UiTexture> MakeAtlas() {
    // One cell per shape, side by side. kIconShapeCount must match the enum, or IconRegion would
    // point past the cells drawn here.
    const glm::ivec2 size{kCell * kIconShapeCount, kCell};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    for (int s = 0; s < kIconShapeCount; ++s) {
        const auto shape = static_cast<IconShape>(s);
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Samples at pixel centres: column 24 is at -0.991 and column 135 at 0.991. Rows
                // are flipped, because row 0 is the top while the shapes have y up.
                const vec2 point{(static_cast<float>(x - kSpread) + 0.5f) / kCore * 2.0f - 1.0f,
                                 1.0f - (static_cast<float>(y - kSpread) + 0.5f) / kCore * 2.0f};
                const float value = FieldOf(Distance(shape, point));
                pixels[static_cast<std::size_t>(y) * size.x + s * kCell + x] =
                    static_cast<std::uint8_t>(std::lround(value * 255.0f));
            }
        }
    }
    return std::make_shared<jv::UiTexture>(size, jv::UiTextureFormat::R8, std::move(pixels));
}

// Canvas units of growth to the atlas's field units, for an icon of `size` canvas units.
float DilateFor(float units, float size) {
    // For a 100-unit icon an outline of 7.5 units is 8.4 atlas pixels, or 0.175 of the field.
    // `size` must not be zero; Populate returns before that can happen.
    return units * static_cast<float>(kCore) / size / (2.0f * kSpread);
}

jv::UiRect Moved(const jv::UiRect& rect, vec2 by) {
    return {rect.min + by, rect.max + by};
}

}  // namespace

IconLook WhiteIcon() {
    return {.top = jv::Colour(1.0f), .bottom = jv::Rgb(0xEEF1FF)};
}

// The outline has to stay under 24 / 112, about 0.21 of the size, since the field is flat beyond
// that. The shadow's offset has no such limit, because it moves the whole quad.
IconLook GoldStar() {
    return {.top = jv::Rgb(0xFFE45C),
            .bottom = jv::Rgb(0xFFBE1F),
            .outline = 0.075f,
            .shadow = 0.05f,
            .rim = 0.045f,
            .rimColour = jv::Rgb(0xF39A12),
            .glint = true};
}

ShapeIcon::ShapeIcon(IconShape shape, float size, IconLook look) : shape(shape), size(size), look(look) {
    // Icons lie on buttons and gauges, and must not take a touch meant for what is under them.
    raycastTarget = false;
}

// The static local builds the atlas once, at the first call, which therefore pays for working out
// all 153,600 pixels. It then lives until the program ends, so the reference stays valid.
const jv::UiTexture& IconAtlas() {
    static const std::shared_ptr<jv::UiTexture> atlas = MakeAtlas();
    return *atlas;
}

// Star has index 4, so its region runs from 4/6 to 5/6 across the full height.
jv::UiRect IconRegion(IconShape shape) {
    const float cells = static_cast<float>(kIconShapeCount);
    const float index = static_cast<float>(static_cast<int>(shape));
    return {{index / cells, 0.0f}, {(index + 1.0f) / cells, 1.0f}};
}

float IconCellScale() {
    return static_cast<float>(kCell) / kCore;
}

// Worked out from the geometry, not read from the atlas, so it is free of the rounding to 1/255.
float IconField(IconShape shape, jv::vec2 point) {
    return FieldOf(Distance(shape, point));
}

void ShapeIcon::Populate(jv::UiMesh& mesh) const {
    const jv::RectTransform* transform = Rect();
    if (!transform || size <= 0.0f) {
        return;
    }
    const jv::UiAffine toScreen = transform->ToScreen();
    const vec2 centre = transform->LocalRect().Centre();
    const vec2 half(size * 0.5f);
    const jv::UiRect box{centre - half, centre + half};
    // The quad covers the whole cell, 160 / 112 = 1.43 times the nominal box, so that the margin
    // around the shape is drawn too.
    const jv::UiRect quad{centre - half * IconCellScale(), centre + half * IconCellScale()};
    const jv::UiRect uv = IconRegion(shape);
    const jv::UiTexture* atlas = &IconAtlas();
    // Shadow and outline take only the alpha of `colour`: they fade with the icon but keep their
    // own hue, while the face and rim are tinted in full.
    const float alpha = colour.a;
    const auto pass = [&](vec2 offset, jv::Colour top, jv::Colour bottom, float grow) {
        mesh.Glyph(toScreen, Moved(quad, offset), uv, {.top = top, .bottom = bottom}, Moved(box, offset),
                   DilateFor(grow, size), atlas);
    };
    // Passes are drawn from back to front, so their order matters. The shadow is grown by the
    // outline's width to match the silhouette above it.
    const float outline = look.outline * size;
    if (look.shadow > 0.0f) {
        const jv::Colour shadow = jv::WithAlpha(look.shadowColour, look.shadowColour.a * alpha);
        pass({0.0f, -look.shadow * size}, shadow, shadow, outline);
    }
    if (look.outline > 0.0f) {
        const jv::Colour ink = jv::WithAlpha(look.outlineColour, look.outlineColour.a * alpha);
        pass(vec2(0.0f), ink, ink, outline);
    }
    const jv::Colour top = look.top * colour;
    const jv::Colour bottom = look.bottom * colour;
    if (look.rim > 0.0f) {
        // The rim colour fills the whole shape, then a smaller face covers all but its border: for
        // a 100-unit gold star, a band of 4.5 units.
        pass(vec2(0.0f), look.rimColour * colour, look.rimColour * colour, 0.0f);
        pass(vec2(0.0f), top, bottom, -look.rim * size);
    } else {
        pass(vec2(0.0f), top, bottom, 0.0f);
    }
    if (look.glint) {
        // A short white dash on the upper left, tilted up to the right.
        constexpr vec2 kGlintAt{-0.13f, 0.1f};  // of the icon's size, from its middle
        constexpr vec2 kGlintSize{0.17f, 0.07f};
        constexpr float kGlintTilt = 0.35f;  // radians
        const vec2 glintHalf = kGlintSize * size * 0.5f;
        // The columns of a turn by the tilt, followed by the move to the glint's place. The box
        // below can then be given level and centred on zero.
        const jv::UiAffine onIcon{.linear = glm::mat2(std::cos(kGlintTilt), std::sin(kGlintTilt), -std::sin(kGlintTilt),
                                                      std::cos(kGlintTilt)),
                                  .offset = centre + kGlintAt * size};
        const jv::Colour white = jv::Colour(1.0f, 1.0f, 1.0f, 0.85f) * colour;
        mesh.Box(toScreen.Then(onIcon), {-glintHalf, glintHalf},
                 {.top = white, .bottom = white, .radius = glintHalf.y});
    }
}

// `rect` only places the icon, by its centre; `size` alone sets how large it is drawn.
ShapeIcon& AddShapeIcon(jv::Object& parent, std::string name, jv::RectSettings rect, IconShape shape, float size,
                        IconLook look) {
    jv::Object& object = jv::CreateElement(parent, std::move(name), rect);
    return object.Add<ShapeIcon>(shape, size, look);
}

}  // namespace art
