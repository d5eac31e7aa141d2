#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Shapes.h"

namespace jv {
namespace {

// Signed distance from a rounded rectangle's outline, negative inside.
float RoundedDistance(const RoundedRect& box, vec2 point) {
    const vec2 centre = (box.rect.min + box.rect.max) * 0.5f;
    const vec2 half = (box.rect.max - box.rect.min) * 0.5f;
    const float radius = std::min({box.radius, half.x, half.y});
    const vec2 q = glm::abs(point - centre) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// The face of a button of `size`, as LippedBox lays it out (above the lip).
UiRect FaceOf(vec2 size, const ButtonLook& look) {
    return {{-size.x * 0.5f, -size.y * 0.5f + look.lipHeight}, size * 0.5f};
}

TEST(Gloss, StaysInsideTheFaceAtEverySize) {
    struct Case {
        const char* name;
        vec2 size;
        ButtonLook look;
    };
    ButtonLook round = ButtonLooks::Blue();
    ButtonLook smallRound = ButtonLooks::Orange();
    ButtonLook wideRound = ButtonLooks::Blue();
    round.radius = 55.0f;       // round buttons: radius half the height
    smallRound.radius = 20.0f;  // so small the lip makes the face wider than tall
    wideRound.radius = 60.0f;   // a pill
    const Case cases[] = {{"round", {110, 110}, round},
                          {"small round", {40, 40}, smallRound},
                          {"pill", {300, 120}, wideRound},
                          {"rounded box", {400, 120}, ButtonLooks::Blue()},
                          {"reward", {700, 184}, ButtonLooks::Reward()}};
    for (const Case& c : cases) {
        const UiRect face = FaceOf(c.size, c.look);
        const RoundedRect faceBox{face, c.look.radius};
        const RoundedRect gloss = GlossOf(face, c.look);
        EXPECT_GT(gloss.rect.Width(), 0.0f) << c.name;
        EXPECT_NEAR(gloss.rect.max.y, face.max.y - c.look.outline * 0.5f, 1e-3f) << c.name;
        // Every point of the gloss lies inside the face, with the half outline's inset to spare.
        constexpr int kSteps = 64;
        float worst = -1e9f;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const vec2 t{static_cast<float>(i) / kSteps, static_cast<float>(j) / kSteps};
                const vec2 point = glm::mix(gloss.rect.min, gloss.rect.max, t);
                if (RoundedDistance(gloss, point) <= 0.0f) {
                    worst = std::max(worst, RoundedDistance(faceBox, point));
                }
            }
        }
        EXPECT_LE(worst, -c.look.outline * 0.5f + 0.01f) << c.name;
    }
}

}  // namespace
}  // namespace jv
