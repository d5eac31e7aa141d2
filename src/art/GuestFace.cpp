/*
 * Draws a guest's face as coloured patches and lines laid over the front of an ellipsoid head.
 * Draw picks the parts for a mood; each part sets out its shape in flat face coordinates, x across
 * and y up, and hands it to Ellipse, Fill or Stroke, which pass the points through Project and add
 * them to the shared mesh builder. A higher layer sits further off the head, so layer numbers, not
 * the order of calls, decide which part covers another. The nose is the one solid part.
 */
#include "art/GuestFace.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace art {
namespace {

// Face layout, metres from the head's centre (sizes are radii).
constexpr float kEyeX = 0.148f;
constexpr float kEyeY = -0.005f;
constexpr glm::vec2 kEyeWhite{0.078f, 0.09f};
constexpr float kEyeLashLift = 0.011f;
constexpr float kPupilInward = 0.01f;
constexpr glm::vec2 kPupil{0.056f, 0.069f};
constexpr glm::vec2 kIris{0.035f, 0.026f};
constexpr float kGlint = 0.022f;
constexpr glm::vec2 kBrow{0.15f, 0.14f};
constexpr float kBrowHalfWidth = 0.012f;
constexpr glm::vec2 kNose{0.0f, -0.075f};
constexpr float kNoseRadius = 0.044f;
constexpr glm::vec2 kCheek{0.245f, -0.11f};
constexpr glm::vec2 kCheekRadii{0.075f, 0.055f};
constexpr float kBlushStrength = 0.42f;
constexpr glm::vec2 kMouth{0.0f, -0.132f};
constexpr glm::vec2 kMouthRadii{0.1f, 0.105f};
constexpr float kLineHalfWidth = 0.011f;
constexpr float kLayerLift = 0.0055f;  // of the head's radius, per layer

Colour Darker(Colour c, float amount) {
    return c * (1.0f - amount);
}

}  // namespace

// Keeps x and y and solves the ellipsoid's equation for z, taking the negative root because the
// face looks along -Z. The point is then pushed out along the true surface normal, while the
// normal handed back is also tilted by _bendUp, so the tilt changes shading but not shape.
// `normal` must not be null.
glm::vec3 FaceParts::Project(glm::vec2 p, int layer, glm::vec3* normal) const {
    float inside = 1.0f - (p.x * p.x) / (_radii.x * _radii.x) - (p.y * p.y) / (_radii.y * _radii.y);
    constexpr float kEdge = 0.02f;  // keeps points off the silhouette, where the depth is steep
    float z = -_radii.z * std::sqrt(std::max(inside, kEdge));
    glm::vec3 surface{p.x, p.y, z};
    glm::vec3 n = glm::normalize(surface / (_radii * _radii));
    // The +1 lifts even layer 0 clear of the head: 0.0055 of the x radius for layer 0, 0.011 for
    // layer 1.
    float lift = kLayerLift * _radii.x * float(layer + 1);
    *normal = glm::normalize(n + glm::vec3(0, _bendUp, 0));
    return surface + n * lift;
}

// A fan round a middle vertex. The middle takes `colour` and the ring takes `rim`, so two
// different colours blend outwards across the patch.
void FaceParts::Ellipse(glm::vec2 centre, glm::vec2 radii, Colour colour, int layer, Colour rim, int segments) {
    int count = _b.Scaled(segments, 8);
    glm::vec3 n;
    std::uint32_t middle = _b.AddVertex(Project(centre, layer, &n), n, colour, Gloss::Skin, 0.0f);
    for (int i = 0; i < count; ++i) {
        float a = glm::two_pi<float>() * float(i) / float(count);
        glm::vec2 p = centre + radii * glm::vec2(std::cos(a), std::sin(a));
        glm::vec3 pn;
        glm::vec3 at = Project(p, layer, &pn);
        _b.AddVertex(at, pn, rim, Gloss::Skin, 0.0f);
    }
    // Relies on the ring's vertices directly following the middle one in the builder; the modulo
    // joins the last back to the first.
    for (int i = 0; i < count; ++i) {
        auto a = middle + 1 + static_cast<std::uint32_t>(i);
        auto b = middle + 1 + static_cast<std::uint32_t>((i + 1) % count);
        _b.AddOrientedTriangle(middle, a, b);
    }
}

// Also a fan, but from the mean of the outline's points, so each edge must be visible from that
// mean: a deeply hollow outline would fold over itself. The last point joins the first by a
// straight edge, which lets an open arc serve as a half-disc.
void FaceParts::Fill(const std::vector<glm::vec2>& outline, Colour colour, int layer) {
    glm::vec2 centroid(0.0f);
    for (glm::vec2 p : outline) {
        centroid += p / float(outline.size());
    }
    glm::vec3 n;
    std::uint32_t middle = _b.AddVertex(Project(centroid, layer, &n), n, colour, Gloss::Skin, 0.0f);
    for (glm::vec2 p : outline) {
        glm::vec3 pn;
        glm::vec3 at = Project(p, layer, &pn);
        _b.AddVertex(at, pn, colour, Gloss::Skin, 0.0f);
    }
    auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        _b.AddOrientedTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % count);
    }
}

// Lays a ribbon along the points, with a pair of vertices at each, one on either side. Fewer than
// two points give no direction, so nothing is drawn.
void FaceParts::Stroke(const std::vector<glm::vec2>& points, float halfWidth, Colour colour, int layer) {
    if (points.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next, or along the single neighbouring
        // segment at an end. Those two points must differ, since a zero vector cannot be
        // normalised.
        glm::vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        glm::vec2 across = glm::normalize(glm::vec2(-along.y, along.x)) * halfWidth;
        // Round the line's ends a little by narrowing its last points.
        bool end = i == 0 || i + 1 == points.size();
        glm::vec2 w = end ? across * 0.6f : across;
        glm::vec3 n0;
        glm::vec3 n1;
        glm::vec3 a = Project(points[i] + w, layer, &n0);
        glm::vec3 b = Project(points[i] - w, layer, &n1);
        std::uint32_t ia = _b.AddVertex(a, n0, colour, Gloss::Skin, 0.0f);
        _b.AddVertex(b, n1, colour, Gloss::Skin, 0.0f);
        if (i == 0) {
            continue;
        }
        // Each point adds exactly two vertices, so the previous pair starts two before this one.
        std::uint32_t prev = ia - 2;
        _b.AddOrientedTriangle(prev, prev + 1, ia);
        _b.AddOrientedTriangle(prev + 1, ia + 1, ia);
    }
}

// Both end angles are included, giving count + 1 points. Angles run anticlockwise from +x with y
// up: 0 to 180 is the upper half, 180 to 360 the lower.
std::vector<glm::vec2> FaceParts::Arc(glm::vec2 centre, glm::vec2 radii, float fromDegrees, float toDegrees,
                                      int steps) const {
    int count = _b.Scaled(steps, 4);
    std::vector<glm::vec2> points;
    for (int i = 0; i <= count; ++i) {
        float a = glm::radians(glm::mix(fromDegrees, toDegrees, float(i) / float(count)));
        points.push_back(centre + radii * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

void FaceParts::OpenEye(float side, const Eye& eye, Colour skin) {
    glm::vec2 centre{side * kEyeX, kEyeY};
    glm::vec2 white = kEyeWhite * eye.whiteScale;
    // A dark copy of the white, moved up slightly and lying beneath it, shows only as a lash line
    // along the top.
    Ellipse(centre + glm::vec2(0, kEyeLashLift), white, Palette::Pupil, 0);
    Ellipse(centre, white, Palette::EyeWhite, 1);
    glm::vec2 pupil = centre + glm::vec2(-side * kPupilInward, -0.004f) + eye.look;
    glm::vec2 pupilSize = kPupil * eye.pupilScale;
    Ellipse(pupil, pupilSize, Palette::Pupil, 2);
    // Small pupils, such as the scared 0.46, go without an iris, but the glint below never shrinks
    // past its 0.6 size. The glint's offset is not mirrored by side, so both eyes catch the light
    // from the same direction.
    if (eye.pupilScale > 0.6f) {
        Ellipse(pupil + glm::vec2(0, -0.4f * pupilSize.y), kIris * eye.pupilScale, Palette::Iris, 3, Palette::Pupil);
    }
    Ellipse(pupil + glm::vec2(-0.35f, 0.4f) * pupilSize, glm::vec2(kGlint * std::max(eye.pupilScale, 0.6f)),
            Palette::EyeWhite, 4, Palette::EyeWhite, 10);
    if (eye.lid <= 0.0f) {
        return;
    }
    // The lid covers the eye from above down to `cut`, ending in a lash line.
    float cut = centre.y + white.y * (1.0f - 2.0f * eye.lid);
    std::vector<glm::vec2> lid = Arc(centre + glm::vec2(0, kEyeLashLift), white * 1.12f, 0.0f, 180.0f, 12);
    // Raising the low points to `cut` gives the lid a straight lower edge. With a lid of 0.3 and
    // an unscaled white, cut is -0.005 + 0.09 * 0.4 = 0.031, so the arc's ends rise from 0.006 to
    // 0.031.
    for (glm::vec2& p : lid) {
        p.y = std::max(p.y, cut);
    }
    Fill(lid, Darker(skin, 0.04f), 5);
    Stroke({{centre.x - white.x * 1.05f, cut}, {centre.x, cut - 0.004f}, {centre.x + white.x * 1.05f, cut}},
           kLineHalfWidth * 0.9f, Palette::Pupil, 6);
}

// Happy eyes take the upper part of the ellipse and arch upwards; otherwise the lower part makes
// them sag.
void FaceParts::ShutEye(float side, bool happy) {
    glm::vec2 centre{side * kEyeX, kEyeY - 0.02f};
    float from = happy ? 20.0f : 200.0f;
    float to = happy ? 160.0f : 340.0f;
    Stroke(Arc(centre, {0.062f, 0.05f}, from, to, 10), 0.014f, Palette::Pupil, 1);
}

// The cheap form takes no Eye, so a mood's lid, gaze and pupil size do not show in it; brows,
// cheeks and mouth must carry the expression.
void FaceParts::DotEye(float side) {
    glm::vec2 centre{side * (kEyeX - kPupilInward), kEyeY};
    Ellipse(centre, {0.045f, 0.056f}, Palette::Pupil, 1);
    Ellipse(centre + glm::vec2(-0.014f, 0.02f), glm::vec2(0.014f), Palette::EyeWhite, 2);
}

void FaceParts::Brows(Colour hair, float innerLift, float outerLift) {
    for (float side : {-1.0f, 1.0f}) {
        std::vector<glm::vec2> arc = Arc({side * kBrow.x, kBrow.y - 0.03f}, {0.058f, 0.03f}, 35.0f, 145.0f, 8);
        for (glm::vec2& p : arc) {
            // Multiplying by side mirrors x so that both brows measure from the nose outwards. The
            // arc stops short of the full ellipse, so its ends come to about 0.09 and 0.91: for
            // the angry lifts of -0.045 and 0.012, the inner end drops by about 0.040 and the
            // outer rises by about 0.007.
            float outward = (p.x * side - (kBrow.x - 0.058f)) / (2.0f * 0.058f);  // 0 inner .. 1 outer
            p.y += glm::mix(innerLift, outerLift, std::clamp(outward, 0.0f, 1.0f));
        }
        Stroke(arc, kBrowHalfWidth, Darker(hair, 0.35f), 1);
    }
}

// The rim is the plain skin colour, so the blush fades into the head without an edge. `strength`
// sets only the middle: 0 leaves skin, 1 gives the full colour.
void FaceParts::Cheeks(Colour colour, float strength, Colour skin) {
    for (float side : {-1.0f, 1.0f}) {
        Ellipse({side * kCheek.x, kCheek.y}, kCheekRadii, glm::mix(skin, colour, strength), 0, skin);
    }
}

// The ellipsoid is centred almost on the head's surface, so about half of it is sunk in and the
// rest stands out as the nose.
void FaceParts::Nose(Colour skin) {
    glm::vec3 n;
    glm::vec3 at = Project(kNose, 0, &n);
    _b.Ellipsoid({.centre = at,
                  .radii = {kNoseRadius, kNoseRadius * 0.85f, kNoseRadius * 0.7f},
                  .colour = Darker(skin, 0.03f),
                  .gloss = Gloss::Skin,
                  .segments = 8,
                  .rings = 5});
}

// `width` shapes only the closed smile; the open one has a fixed size.
void FaceParts::Smile(bool open, float width) {
    if (!open) {
        Stroke(Arc({0.0f, -0.09f}, {width, 0.055f}, 210.0f, 330.0f, 10), kLineHalfWidth, Palette::Mouth, 1);
        return;
    }
    std::vector<glm::vec2> mouth = Arc(kMouth, kMouthRadii, 180.0f, 360.0f, 14);
    Fill(mouth, Palette::Mouth, 1);
    Fill({{-0.078f, kMouth.y - 0.004f},
          {0.078f, kMouth.y - 0.004f},
          {0.068f, kMouth.y - 0.03f},
          {-0.068f, kMouth.y - 0.03f}},
         Palette::EyeWhite, 2);
    // The tongue can share layer 2 with the teeth because they do not meet: the teeth end at y =
    // -0.162 and the tongue starts at -0.174. Its lowest point, -0.234, stays just inside the
    // mouth's -0.237.
    Ellipse({0.0f, kMouth.y - 0.072f}, {0.055f, 0.03f}, Palette::Tongue, 2);
}

// The arc's centre stays put, so a larger depth both bends the line more and lifts its middle:
// 0.04 puts the top at -0.16, 0.05 at -0.15.
void FaceParts::Frown(float depth) {
    Stroke(Arc({0.0f, -0.2f}, {0.058f, depth}, 25.0f, 155.0f, 10), kLineHalfWidth, Palette::Mouth, 1);
}

void FaceParts::OpenMouth(glm::vec2 radii) {
    glm::vec2 centre{0.0f, kMouth.y - 0.02f};
    Ellipse(centre, radii, Palette::Mouth, 1);
    // Sized from the mouth's own radii, the tongue reaches 0.85 of the way down and stays inside
    // whatever size is asked for.
    Ellipse(centre + glm::vec2(0, -0.55f * radii.y), radii * glm::vec2(0.6f, 0.3f), Palette::Tongue, 2);
}

// Only the +x corner moves by the full tilt and the middle by half, which makes the mouth
// lopsided.
void FaceParts::FlatMouth(float tilt) {
    Stroke({{-0.05f, kMouth.y - 0.015f}, {0.0f, kMouth.y - 0.015f + tilt * 0.5f}, {0.05f, kMouth.y - 0.015f + tilt}},
           kLineHalfWidth, Palette::Mouth, 1);
}

void FaceParts::WavyMouth() {
    std::vector<glm::vec2> wave;
    // A fixed count, unlike Arc's scaled one: the line holds about one and a half waves, which
    // fewer points would flatten.
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        float x = glm::mix(-0.065f, 0.065f, float(i) / float(kSteps));
        wave.push_back({x, kMouth.y - 0.02f + 0.012f * std::sin(x * 75.0f)});
    }
    Stroke(wave, kLineHalfWidth, Palette::Mouth, 1);
}

void FaceParts::Drop(glm::vec2 at, float size) {
    // The arc forms the round bottom, and the single point added above it becomes the tip as Fill
    // closes the sides with straight edges.
    std::vector<glm::vec2> drop = Arc(at, glm::vec2(size), 200.0f, 340.0f, 8);
    drop.push_back(at + glm::vec2(0.0f, size * 1.8f));
    Fill(drop, Palette::Tear, 6);
    Ellipse(at + glm::vec2(-0.3f, 0.1f) * size, glm::vec2(size * 0.28f), Palette::EyeWhite, 7);
}

void FaceParts::Draw(const GuestLook& look, Mood mood) {
    Nose(look.skin);
    auto eyes = [&](const Eye& eye) {
        for (float side : {-1.0f, 1.0f}) {
            // Only the moods that call this lambda change with detail; Joy draws its shut eyes
            // directly and looks the same in both forms.
            Cheap() ? DotEye(side) : OpenEye(side, eye, look.skin);
        }
    };
    switch (mood) {
        case Mood::Joy:
            ShutEye(-1.0f, true);
            ShutEye(1.0f, true);
            Brows(look.hair, 0.02f, 0.015f);
            Cheeks(Palette::Blush, 0.5f, look.skin);
            Smile(true, 0.07f);
            break;
        case Mood::Happy:
            eyes({.whiteScale = 1.04f});
            Brows(look.hair, 0.025f, 0.01f);
            Cheeks(Palette::Blush, 0.5f, look.skin);
            Smile(true, 0.07f);
            break;
        case Mood::Scared:
            eyes({.whiteScale = 1.1f, .pupilScale = 0.46f});
            Brows(look.hair, 0.045f, 0.0f);
            Cheeks(Palette::ScaredCheek, 0.55f, look.skin);
            OpenMouth({0.042f, 0.058f});
            Drop({0.31f, 0.16f}, 0.028f);
            break;
        case Mood::Sad:
            eyes({.look = {0.0f, -0.014f}});
            Brows(look.hair, 0.04f, -0.012f);
            Cheeks(Palette::Blush, 0.3f, look.skin);
            Frown(0.04f);
            Drop({0.17f, -0.115f}, 0.022f);
            break;
        case Mood::Neutral:
            eyes({});
            Brows(look.hair, 0.0f, 0.0f);
            Cheeks(Palette::Blush, kBlushStrength, look.skin);
            Smile(false, 0.055f);
            break;
        case Mood::Angry:
            eyes({.lid = 0.3f});
            Brows(look.hair, -0.045f, 0.012f);
            Cheeks(Palette::Candy.red, 0.5f, look.skin);
            Frown(0.05f);
            break;
        case Mood::Sick:
            eyes({.lid = 0.45f});
            Brows(look.hair, 0.02f, -0.005f);
            Cheeks(Palette::SickCheek, 0.6f, look.skin);
            WavyMouth();
            break;
        case Mood::Bored:
            eyes({.look = {0.014f, -0.006f}, .lid = 0.5f});
            Brows(look.hair, -0.005f, -0.005f);
            Cheeks(Palette::Blush, 0.25f, look.skin);
            FlatMouth(0.012f);
            break;
    }
}

}  // namespace art
