/*
 * Tests how EasyInputManager turns several fingers into one stream of select, drag and release
 * reports, and how InputPositionUtil projects rays onto axis-aligned planes. The input tests call
 * the InputEventHandler directly with made-up pointer identifiers and compare the resulting log
 * string.
 */
#include "core/PlayerInputBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/InputPositionUtil.h"
#include "engine/scene/Scene.h"

using namespace MiniGameSystem;

namespace {

// Records what an EasyInputManager reports, as "S3 D5 R3".
class EasyInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeCurrent();
        jv::Object& object = scene.CreateObject("Touch");
        input = &object.Add<EasyInputManager>();
        const auto record = [this](char kind) {
            return [this, kind](const jv::PointerEvent& data) { log += kind + std::to_string(data.pointerId) + " "; };
        };
        input->Selected.Subscribe(*input, record('S'));
        input->Dragged.Subscribe(*input, record('D'));
        input->Released.Subscribe(*input, record('R'));
        // One frame runs before the handler is looked up, so the input object has started by then.
        scene.RunFrame();
        handler = object.Get<InputEventHandler>();
    }

    void Down(int id) { Send(&InputEventHandler::OnPointerDown, id); }
    void Drag(int id) { Send(&InputEventHandler::OnDrag, id); }
    void Up(int id) { Send(&InputEventHandler::OnPointerUp, id); }

    // Taking the handler method as a member pointer lets the three helpers share one way of
    // building the event.
    void Send(void (InputEventHandler::*moment)(jv::PointerEvent&), int id) {
        jv::PointerEvent event;
        event.pointerId = id;
        (handler->*moment)(event);
    }

    jv::Scene scene;
    EasyInputManager* input = nullptr;
    InputEventHandler* handler = nullptr;
    std::string log;
};

}  // namespace

// Finger 3 owns the input until it lifts, so the press, drag and release of finger 5 leave no
// trace.
TEST_F(EasyInputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    input->MultiTouchSupport = false;
    Down(3);
    Down(5);
    Drag(5);
    Drag(3);
    Up(5);
    Up(3);
    EXPECT_EQ(log, "S3 D3 R3 ");
}

TEST_F(EasyInputTest, OwnershipPassesToTheFingerDownLongest) {
    ASSERT_TRUE(input->MultiTouchSupport);
    Down(3);
    Down(5);
    // The handover is silent: neither R3 nor S5 is reported, and finger 5 simply goes on with D5
    // and R5. A release is reported only when the last finger lifts.
    Up(3);
    Drag(5);
    Up(5);
    EXPECT_EQ(log, "S3 D5 R5 ");
    log.clear();
    Down(3);
    Down(5);
    Up(5);
    Up(3);
    EXPECT_EQ(log, "S3 R3 ");
}

TEST_F(EasyInputTest, DeactivatingForgetsTheFingersItHeld) {
    Down(3);
    input->DeactivateController();
    Up(3);  // lifted while deactivated: never delivered
    input->ActivateController();
    // Reported as a fresh selection, which shows that finger 3 is no longer counted as held.
    Down(4);
    Up(4);
    EXPECT_EQ(log, "S3 S4 R4 ");
}

TEST(InputPositionUtilTest, ProjectsOntoPlanesAndNeverYieldsNonFiniteValues) {
    // The ray falls one unit for each unit it moves forward, so from height 10 it meets the ground
    // at z = 10.
    const jv::Ray slanted{{0, 10, 0}, glm::normalize(jv::vec3(0, -1, 1))};
    const jv::vec3 onGround = InputPositionUtil::RayToPlane(slanted, 1, 0.0f);
    EXPECT_NEAR(onGround.x, 0.0f, 1e-4f);
    EXPECT_NEAR(onGround.y, 0.0f, 1e-4f);
    EXPECT_NEAR(onGround.z, 10.0f, 1e-4f);

    const jv::vec3 straightDown = InputPositionUtil::RayToPlane({{2, 10, 3}, {0, -1, 0}}, 1, 1.0f);
    EXPECT_EQ(straightDown, jv::vec3(2, 1, 3));

    const jv::vec3 onWall = InputPositionUtil::RayToPlane({{0, 1, 0}, glm::normalize(jv::vec3(1, 0, 1))}, 2, 4.0f);
    EXPECT_NEAR(onWall.z, 4.0f, 1e-4f);
    EXPECT_NEAR(onWall.x, 4.0f, 1e-4f);

    for (int axis = 0; axis < 3; ++axis) {
        jv::vec3 along(0.0f);
        // Pointing along the next axis makes the ray parallel to the plane, where a plain
        // intersection would divide by zero. The result must still be finite and lie on the plane.
        along[(axis + 1) % 3] = 1.0f;
        const jv::vec3 parallel = InputPositionUtil::RayToPlane({{1, 2, 3}, along}, axis, 7.0f);
        EXPECT_TRUE(std::isfinite(parallel.x) && std::isfinite(parallel.y) && std::isfinite(parallel.z));
        EXPECT_EQ(parallel[axis], 7.0f);
    }
}
