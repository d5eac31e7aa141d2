#include "engine/physics/Joint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {
namespace {

class JointTest : public ::testing::Test {
protected:
    Object& Body(const char* name, vec3 position, RigidbodySettings settings = {}) {
        Object& object = scene.CreateObject(name);
        object.SetPosition(position);
        object.Add<BoxCollider>(BoxColliderSettings{.size = vec3(0.2f)});
        object.Add<Rigidbody>(settings);
        return object;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step();
        }
    }

    Scene scene;
    PhysicsWorld world{scene};
};

TEST_F(JointTest, HingeToTheWorldSwingsAroundItsAnchorWithinItsLimits) {
    // A seat one metre below its anchor, pushed sideways: it swings about X, never past 20 degrees.
    Object& seat = Body("Seat", vec3(0.0f, -1.0f, 0.0f));
    HingeJoint& hinge = seat.Add<HingeJoint>(HingeJointSettings{
        .anchor = vec3(0.0f, 1.0f, 0.0f),
        .axis = kRight,
        .limits = {.enabled = true, .min = -20.0f, .max = 20.0f},
    });
    world.Step();
    ASSERT_TRUE(hinge.Built());
    seat.Get<Rigidbody>()->SetVelocity(vec3(0.0f, 0.0f, 3.0f));
    float widest = 0.0f;
    for (int step = 0; step < 100; ++step) {
        world.Step();
        EXPECT_NEAR(glm::distance(seat.Position(), vec3(0.0f)), 1.0f, 0.02f);
        EXPECT_NEAR(seat.Position().x, 0.0f, 1e-3f);
        widest = std::max(widest, std::abs(hinge.Angle()));
    }
    EXPECT_GT(widest, 15.0f);
    EXPECT_LT(widest, 25.0f);  // the limit gives a little, as the library's limits do
}

TEST_F(JointTest, AHardLimitHoldsAgainstAKnockThatCarriesASoftOneThrough) {
    // The same seat knocked hard: the solver's limit lets it swing far past 20 degrees in a step, a hard
    // one turns it back at every step.
    constexpr float kLimit = 20.0f;
    float widest[2] = {0.0f, 0.0f};
    for (const bool hard : {false, true}) {
        Object& seat = Body(hard ? "Hard" : "Soft", vec3(hard ? 3.0f : 0.0f, -1.0f, 0.0f));
        HingeJoint& hinge = seat.Add<HingeJoint>(HingeJointSettings{
            .anchor = vec3(0.0f, 1.0f, 0.0f),
            .axis = kRight,
            .limits = {.enabled = true, .min = -kLimit, .max = kLimit, .hard = hard},
        });
        world.Step();
        seat.Get<Rigidbody>()->SetVelocity(vec3(0.0f, 0.0f, 12.0f));
        for (int step = 0; step < 50; ++step) {
            world.Step();
            widest[hard] = std::max(widest[hard], std::abs(hinge.Angle()));
        }
    }
    EXPECT_GT(widest[0], kLimit + 5.0f);
    EXPECT_LT(widest[1], kLimit + 0.5f);
    EXPECT_GT(widest[1], kLimit - 1.0f);
}

TEST_F(JointTest, HingeMotorDrivesTheBodyToItsTargetSpeed) {
    Object& arm = Body("Arm", vec3(1.0f, 0.0f, 0.0f), {.useGravity = false});
    HingeJoint& hinge = arm.Add<HingeJoint>(HingeJointSettings{.anchor = vec3(-1.0f, 0.0f, 0.0f), .axis = kUp});
    Steps(2);
    hinge.SetMotor({.enabled = true, .targetVelocity = 90.0f, .force = 100.0f});
    Steps(50);
    EXPECT_NEAR(std::abs(arm.Get<Rigidbody>()->AngularVelocity().y), glm::radians(90.0f), 0.05f);
    EXPECT_NEAR(glm::distance(arm.Position(), vec3(0.0f)), 1.0f, 0.02f);
    hinge.SetMotor({});
    EXPECT_FALSE(hinge.Motor().enabled);
}

TEST_F(JointTest, FixedJointCarriesTheConnectedBodyAndIsRemadeWhenItReturns) {
    Object& cart = Body("Cart", vec3(0.0f), {.useGravity = false});
    Object& rider = Body("Rider", vec3(0.0f, 1.0f, 0.0f), {.useGravity = false});
    FixedJoint& joint = rider.Add<FixedJoint>(FixedJointSettings{.connectedBody = cart.Get<Rigidbody>()});
    world.Step();
    cart.Get<Rigidbody>()->SetVelocity(vec3(2.0f, 0.0f, 0.0f));
    Steps(50);
    // The pair turns as one (the push was off their common centre): the rider stays put in the cart's frame.
    const vec3 seated = cart.InverseTransformPoint(rider.Position());
    EXPECT_NEAR(seated.x, 0.0f, 0.02f);
    EXPECT_NEAR(seated.y, 1.0f, 0.02f);
    EXPECT_GT(cart.Position().x, 0.5f);
    cart.Get<Rigidbody>()->SetEnabled(false);
    EXPECT_FALSE(joint.Built());
    cart.Get<Rigidbody>()->SetEnabled(true);
    world.Step();
    EXPECT_TRUE(joint.Built());
}

TEST_F(JointTest, ConeJointKeepsALimbInsideItsCone) {
    // An arm hanging from a fixed shoulder, kicked sideways. Free, it would swing up to 53 degrees
    // (2 m/s on a 0.5 m arm); its 30-degree cone stops it, a few degrees late as the library's limits do.
    Object& arm = Body("Arm", vec3(0.0f, -0.5f, 0.0f));
    arm.Add<ConeJoint>(ConeJointSettings{
        .anchor = vec3(0.0f, 0.5f, 0.0f),
        .axis = vec3(0.0f, -1.0f, 0.0f),
        .swingLimit1 = 30.0f,
        .swingLimit2 = 30.0f,
    });
    world.Step();
    arm.Get<Rigidbody>()->SetVelocity(vec3(2.0f, 0.0f, 0.0f));
    float widest = 0.0f;
    for (int step = 0; step < 100; ++step) {
        world.Step();
        const vec3 hanging = SafeNormalize(arm.Position());
        widest = std::max(widest, glm::degrees(std::acos(std::clamp(-hanging.y, -1.0f, 1.0f))));
    }
    EXPECT_GT(widest, 20.0f);
    EXPECT_LT(widest, 40.0f);
}

}  // namespace
}  // namespace jv
