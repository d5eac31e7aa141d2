/*
 * Checks the conventions of the rotation helpers, and that inputs with no proper answer still give
 * finite numbers.
 */
#include "engine/math/Space.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jv {
namespace {

TEST(Space, EulerRoundTripsAndReadsBackInZeroTo360) {
    struct Case {
        vec3 in;
        vec3 out;
    };
    // Angles read back wrapped into one turn: -10 + 360 = 350 and 370 - 360 = 10.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, -90, 45}, {0, 270, 45}},
    };
    for (const auto& c : cases) {
        const vec3 back = QuatToEuler(EulerToQuat(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(back[i], c.out[i], 1e-3f) << "axis " << i << " of (" << c.in.x << "," << c.in.y << ")";
        }
    }
}

TEST(Space, YawTurnsForwardTowardsRightInALeftHandedSpace) {
    // A quarter turn of yaw takes forward onto positive x; a right-handed turn would give -1.
    const vec3 turned = EulerToQuat({0, 90, 0}) * kForward;
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
}

TEST(Space, DegenerateInputsGiveNoNaN) {
    const quat look = LookRotation(vec3(0.0f));
    EXPECT_FALSE(std::isnan(look.w));
    // The direction is parallel to the up vector, so their cross product is zero and gives no
    // sideways axis.
    const quat straightUp = LookRotation(kUp, kUp);
    EXPECT_NEAR(glm::length(straightUp * kForward - kUp), 0.0f, 1e-5f);
    // A scale of zero makes the matrix singular, and a plain inverse would divide by a zero
    // determinant.
    const mat4 inverse = SafeInverse(ComposeTransform(vec3(1, 2, 3), quat(1, 0, 0, 0), vec3(0.0f)));
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_FALSE(std::isnan(inverse[c][r]));
        }
    }
}

}  // namespace
}  // namespace jv
