// The rag doll: it starts where the animated guest stands, falls under gravity onto the ground and
// stays joined, the rig shows the bodies' pose, and recovering hands the guest back to its clips.
#include "art/GuestRagdoll.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "art/GuestRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace art {
namespace {

constexpr float kStartHeight = 2.0f;  // metres: the guest is dropped from here onto a floor at 0

class GuestRagdollTest : public ::testing::Test {
protected:
    GuestRagdollTest() {
        jv::Object& floor = scene.CreateObject("Floor");
        floor.SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        floor.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = glm::vec3(40.0f, 1.0f, 40.0f)});
        guest.SetPosition(glm::vec3(0.0f, kStartHeight, 0.0f));
        rig = &guest.Add<GuestRig>(GuestRigSettings{.seed = 11, .detail = 0.5f, .clip = ClipId::Walk});
        ragdoll = &guest.Add<GuestRagdoll>();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step();
            ragdoll->ShowBodies();
        }
    }

    static constexpr std::array<GuestJoint, 6> kJoined{GuestJoint::Spine,    GuestJoint::Head,    GuestJoint::ArmLeft,
                                                       GuestJoint::ArmRight, GuestJoint::LegLeft, GuestJoint::LegRight};

    jv::Object& PartObject(GuestJoint joint) const { return ragdoll->Body(joint)->GetObject(); }
    jv::Object& ParentObject(GuestJoint joint) const {
        const int parent = rig->Skeleton()[static_cast<std::size_t>(joint)].parent;
        return PartObject(static_cast<GuestJoint>(parent));
    }
    glm::vec3 AnchorByChild(GuestJoint joint) const {
        const jv::Object& child = PartObject(joint);
        return child.TransformPoint(child.Get<jv::ConeJoint>()->Anchor());
    }
    // Each joint's anchor in its parent body's frame, as made.
    void RecordAnchors() {
        for (std::size_t i = 0; i < kJoined.size(); ++i) {
            anchorInParent[i] = ParentObject(kJoined[i]).InverseTransformPoint(AnchorByChild(kJoined[i]));
        }
    }
    // How far apart the two bodies hold a joint's anchor now: it grows when the joint gives way.
    float JointGap(std::size_t i) const {
        return glm::distance(AnchorByChild(kJoined[i]), ParentObject(kJoined[i]).TransformPoint(anchorInParent[i]));
    }

    std::array<glm::vec3, 6> anchorInParent{};
    jv::Scene scene;
    jv::PhysicsWorld world{scene};
    jv::Object& guest = scene.CreateObject("Guest");
    GuestRig* rig = nullptr;
    GuestRagdoll* ragdoll = nullptr;
};

TEST_F(GuestRagdollTest, StartsFromTheAnimatedPoseFallsAndStaysJoined) {
    rig->Advance(0.3f);
    const glm::vec3 headBefore =
        guest.TransformPoint(glm::vec3(JointTransform(rig->Skeleton(), rig->CurrentPose(), GuestJoint::Head)[3]));
    ragdoll->GoLimp(glm::vec3(1.5f, 0.0f, 0.0f));
    ASSERT_TRUE(ragdoll->Limp());
    EXPECT_TRUE(rig->Holding());
    EXPECT_EQ(ragdoll->Body(GuestJoint::Root), nullptr);
    ASSERT_NE(ragdoll->Body(GuestJoint::Head), nullptr);
    // The switch is seamless: the head body's joint sits where the animated head was.
    ragdoll->ShowBodies();
    const glm::vec3 headAfter =
        guest.TransformPoint(glm::vec3(JointTransform(rig->Skeleton(), rig->CurrentPose(), GuestJoint::Head)[3]));
    EXPECT_LT(glm::distance(headBefore, headAfter), 1e-3f);

    RecordAnchors();
    const float hipsStart = ragdoll->Body(GuestJoint::Hips)->GetObject().Position().y;
    Steps(15);  // 0.3 s: about 0.44 m in free fall
    EXPECT_LT(ragdoll->Body(GuestJoint::Hips)->GetObject().Position().y, hipsStart - 0.35f);
    Steps(135);
    for (GuestJoint part : {GuestJoint::Hips, GuestJoint::Spine, GuestJoint::Head, GuestJoint::ArmLeft,
                            GuestJoint::ArmRight, GuestJoint::LegLeft, GuestJoint::LegRight}) {
        const glm::vec3 at = ragdoll->Body(part)->GetObject().Position();
        EXPECT_GT(at.y, 0.0f) << "sunk through the floor";
        EXPECT_LT(at.y, 0.7f) << "still in the air";
        EXPECT_LT(glm::length(ragdoll->Body(part)->Velocity()), 0.5f) << "not settled";
    }
    for (std::size_t i = 0; i < kJoined.size(); ++i) {
        EXPECT_LT(JointGap(i), 0.03f) << rig->Skeleton()[static_cast<std::size_t>(kJoined[i])].name;
    }
    // The guest's object, and so its shadow disc, came along across the ground.
    EXPECT_GT(guest.Position().x, 0.2f);
}

TEST_F(GuestRagdollTest, RecoverRemovesTheBodiesAndBlendsIntoTheClip) {
    ragdoll->GoLimp();
    Steps(60);
    const GuestPose lying = rig->CurrentPose();
    ragdoll->Recover(ClipId::Idle);
    EXPECT_FALSE(ragdoll->Limp());
    EXPECT_FALSE(rig->Holding());
    EXPECT_EQ(ragdoll->Body(GuestJoint::Hips), nullptr);
    EXPECT_EQ(rig->CurrentClip(), ClipId::Idle);
    // The cross-fade starts from the lying pose and ends in the clip's own.
    const GuestPose start = rig->CurrentPose();
    EXPECT_LT(glm::distance(start[1].offset, lying[1].offset), 1e-4f);
    rig->Advance(1.0f);
    const GuestPose standing = SampleClip(GuestClipOf(ClipId::Idle), rig->ClipTime());
    EXPECT_LT(glm::distance(rig->CurrentPose()[1].offset, standing[1].offset), 1e-4f);
    scene.RunDestroys();
    EXPECT_EQ(scene.Find("Guest.Ragdoll.hips"), nullptr);
    // It can go limp again.
    ragdoll->GoLimp();
    EXPECT_TRUE(ragdoll->Limp());
}

}  // namespace
}  // namespace art
