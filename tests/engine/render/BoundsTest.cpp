#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Bounds.h"

namespace jv {
namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

glm::mat4 StallViewProjection() {
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0, 2.85f, -4.6f), glm::vec3(0, 1.0f, 0), glm::vec3(0, 1, 0));
    return glm::perspectiveLH_NO(glm::radians(50.0f), 9.0f / 16.0f, 0.3f, 200.0f) * view;
}

struct CullCase {
    const char* what;
    glm::vec3 centre;
    float halfSize;
    bool kept;
};

TEST(Frustum, KeepsWhatIsOnScreenAndDropsWhatIsNot) {
    const Frustum frustum(StallViewProjection());
    const CullCase cases[] = {
        {"subject in the middle", {0, 1, 0}, 0.5f, true},
        {"far down the park", {0, 0, 120}, 2.0f, true},
        {"behind the camera", {0, 2.85f, -9}, 0.5f, false},
        {"beyond the far plane", {0, 0, 260}, 1.0f, false},
        {"well off to the side", {40, 1, 0}, 1.0f, false},
        {"centre off screen, edge on it", {3.0f, 1, 0}, 2.0f, true},
        {"ground plane around the camera", {0, 0, 0}, 40.0f, true},
    };
    for (const CullCase& c : cases) {
        const Bounds box{c.centre - c.halfSize, c.centre + c.halfSize};
        EXPECT_EQ(frustum.Intersects(box), c.kept) << c.what;
        EXPECT_EQ(frustum.Intersects(Sphere{c.centre, c.halfSize * std::sqrt(3.0f)}), c.kept) << c.what;
    }
}

TEST(Bounds, TransformedBoxEnclosesTheRotatedCorners) {
    const Bounds box{{-1, -2, -3}, {1, 2, 3}};
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), {5, 0, 0}), glm::radians(30.0f), {0, 1, 0});
    const Bounds moved = box.Transformed(m);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? 1 : -1, corner & 2 ? 2 : -2, corner & 4 ? 3 : -3};
        const glm::vec3 q = glm::vec3(m * glm::vec4(p, 1));
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(q, moved.min - 1e-4f)));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(q, moved.max + 1e-4f)));
    }
}

TEST(Bounds, ZeroScaleGivesAPointAndFiniteNormals) {
    const glm::mat4 flat = glm::scale(glm::translate(glm::mat4(1), {1, 2, 3}), glm::vec3(0.0f));
    const Bounds moved = Bounds{{-1, -1, -1}, {1, 1, 1}}.Transformed(flat);
    EXPECT_EQ(moved.min, glm::vec3(1, 2, 3));
    EXPECT_EQ(moved.max, glm::vec3(1, 2, 3));
    const glm::mat3 normals = NormalMatrix(flat);
    for (int column = 0; column < 3; ++column) {
        EXPECT_TRUE(Finite(normals[column]));
    }
    const glm::mat3 squashed = NormalMatrix(glm::scale(glm::mat4(1), {1, 0, 1}));
    EXPECT_TRUE(Finite(squashed[0]) && Finite(squashed[1]) && Finite(squashed[2]));
    EXPECT_TRUE(Frustum(StallViewProjection()).Intersects(Bounds{{0, 1, 0}, {0, 1, 0}}));
}

TEST(Bounds, NormalMatrixKeepsNormalsPerpendicularUnderUnevenScale) {
    const glm::mat4 world = glm::scale(glm::mat4(1), {4, 1, 1});
    const glm::vec3 tangent = glm::vec3(world * glm::vec4(1, -1, 0, 0));
    const glm::vec3 normal = NormalMatrix(world) * glm::vec3(1, 1, 0);
    EXPECT_NEAR(glm::dot(tangent, normal), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace jv
