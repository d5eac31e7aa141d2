// The rag doll: it starts where the animated guest stands, falls under gravity onto the ground and
// stays joined, the rig shows the bodies' pose, and recovering hands the guest back to its clips.
#include "art/GuestRagdoll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/GuestRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scope.h"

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

    static constexpr std::array<GuestJoint, 10> kJoined{
        GuestJoint::Spine,    GuestJoint::Head,     GuestJoint::ArmLeft,   GuestJoint::ArmRight,
        GuestJoint::LegLeft,  GuestJoint::LegRight, GuestJoint::ElbowLeft, GuestJoint::ElbowRight,
        GuestJoint::KneeLeft, GuestJoint::KneeRight};
    static constexpr std::array<GuestJoint, 4> kHinged{GuestJoint::ElbowLeft, GuestJoint::ElbowRight,
                                                       GuestJoint::KneeLeft, GuestJoint::KneeRight};

    static std::size_t Index(GuestJoint joint) { return static_cast<std::size_t>(joint); }
    jv::Object& PartObject(GuestJoint joint) const { return ragdoll->Body(joint)->GetObject(); }
    jv::Object& ParentObject(GuestJoint joint) const {
        const int parent = rig->Skeleton()[static_cast<std::size_t>(joint)].parent;
        return PartObject(static_cast<GuestJoint>(parent));
    }
    glm::vec3 AnchorByChild(GuestJoint joint) const {
        const jv::Object& child = PartObject(joint);
        return child.TransformPoint(child.Get<jv::Joint>()->Anchor());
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

    struct Throw {
        ClipId clip;
        glm::vec3 velocity;  // m/s
        glm::vec3 spin;      // rad/s
    };
    static constexpr std::array<Throw, 4> kThrows{{{ClipId::Walk, {2.0f, 2.5f, -3.5f}, {2.0f, 0.0f, 2.0f}},
                                                   {ClipId::Sit, {0.0f, 1.5f, 4.8f}, {0.0f, 0.0f, 0.0f}},
                                                   {ClipId::Cheer, {0.4f, 2.0f, 0.0f}, {0.0f, 0.0f, 3.0f}},
                                                   {ClipId::Scared, {-0.8f, 1.0f, -0.6f}, {0.0f, 2.0f, 1.0f}}}};

    // How the rest of a lying guest depends on its head: its ball props the shoulders up, and a small
    // change in its size changes which limbs end up on their limits.
    static constexpr std::array<float, 2> kHeadRadii{0.36f, 0.34f};

    // Every throw of kThrows with each head of kHeadRadii, a guest each, side by side in a row a head;
    // each goes limp 0.3 s into its clip. Thrown guest i is throw i % 4 with head i / 4.
    void ThrowAll() {
        for (std::size_t h = 0; h < kHeadRadii.size(); ++h) {
            for (std::size_t t = 0; t < kThrows.size(); ++t) {
                const glm::vec3 at(6.0f * static_cast<float>(t) - 9.0f, kStartHeight,
                                   8.0f * static_cast<float>(h) - 6.0f);
                jv::Object& thrown = scene.CreateObject("Thrown" + std::to_string(h) + std::to_string(t));
                thrown.SetPosition(at);
                auto& thrownRig = thrown.Add<GuestRig>(GuestRigSettings{
                    .seed = static_cast<std::uint32_t>(20 + t), .detail = 0.5f, .clip = kThrows[t].clip});
                thrownRig.Advance(0.3f);
                limpPoses.push_back(thrownRig.CurrentPose());
                auto& thrownRagdoll = thrown.Add<GuestRagdoll>(GuestRagdollSettings{.headRadius = kHeadRadii[h]});
                thrownRagdoll.GoLimp(kThrows[t].velocity, kThrows[t].spin);
                rigs.push_back(&thrownRig);
                ragdolls.push_back(&thrownRagdoll);
            }
        }
    }
    static std::string Named(std::size_t thrown) {
        return "throw " + std::to_string(thrown % kThrows.size()) + ", head " +
               std::to_string(kHeadRadii[thrown / kThrows.size()]).substr(0, 4);
    }

    std::vector<GuestRig*> rigs;
    std::vector<GuestRagdoll*> ragdolls;
    std::vector<GuestPose> limpPoses;
    std::array<glm::vec3, kJoined.size()> anchorInParent{};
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
    for (int j = 1; j < kGuestJointCount; ++j) {
        const auto part = static_cast<GuestJoint>(j);
        const glm::vec3 at = ragdoll->Body(part)->GetObject().Position();
        EXPECT_GT(at.y, 0.0f) << "sunk through the floor";
        EXPECT_LT(at.y, 0.7f) << "still in the air";
        EXPECT_LT(glm::length(ragdoll->Body(part)->Velocity()), 0.5f)
            << "not settled: " << rig->Skeleton()[Index(part)].name;
    }
    for (std::size_t i = 0; i < kJoined.size(); ++i) {
        EXPECT_LT(JointGap(i), 0.03f) << rig->Skeleton()[static_cast<std::size_t>(kJoined[i])].name;
    }
    // The guest's object, and so its shadow disc, came along across the ground.
    EXPECT_GT(guest.Position().x, 0.2f);
}

// Elbows and knees are hinges: thrown and tumbling, each bends about its own axis, forearms forward and
// shins back, and does bend. Its range holds at every step, hard landings included; a knock may turn a
// joint aside a little, and once the guest lies still every hinge is on its axis.
TEST_F(GuestRagdollTest, ElbowsAndKneesBendOneWayWithinTheirRange) {
    struct Range {
        float low;
        float high;
    };
    constexpr float kSlack = 0.35f;          // degrees: a hard limit turns a joint back once 0.3 past it
    constexpr float kLyingTwist = 8.0f;      // degrees a lying hinge may be turned off its axis
    constexpr float kTumblingTwist = 25.0f;  // and at a knock
    constexpr int kTumbleSteps = 250;        // 5 s: a hard throw takes more than 3 s to come to rest
    constexpr int kLyingSteps = 25;
    const auto rangeOf = [](GuestJoint joint) {
        const bool elbow = joint == GuestJoint::ElbowLeft || joint == GuestJoint::ElbowRight;
        return elbow ? Range{-5.0f, 130.0f} : Range{-150.0f, 5.0f};
    };
    // The joint's X turn in a pose, degrees: how the clips bend an elbow or knee.
    const auto poseBendOf = [](const GuestPose& pose, GuestJoint joint) {
        glm::quat q = pose[static_cast<std::size_t>(joint)].rotation;
        if (q.w < 0.0f) {
            q = -q;  // the same turn, taken the short way
        }
        return glm::degrees(2.0f * std::atan2(q.x, q.w));
    };
    // The bend as the hinge defines it: the bend of the pose the guest went limp in, where the hinge's angle
    // is 0, and the hinge's angle since. Read off the shown pose instead, a bend comes out up to half a
    // degree off: a squashed or stretched pose shears the joints' frames, and the bodies are made in the
    // nearest unsheared ones; and a knock that turns a hinge off its axis adds to the pose's X turn.
    const auto bendOf = [&](const GuestRagdoll& ragdoll, const GuestPose& limpPose, GuestJoint joint) {
        return poseBendOf(limpPose, joint) + ragdoll.Body(joint)->GetObject().Get<jv::HingeJoint>()->Angle();
    };
    // How far the joint's turn has carried its X axis (the bend's axis) aside.
    const auto twistOf = [](const GuestRig& rig, GuestJoint joint) {
        const glm::quat q = rig.CurrentPose()[static_cast<std::size_t>(joint)].rotation;
        const glm::vec3 axis(1.0f, 0.0f, 0.0f);
        return glm::degrees(std::acos(std::clamp(glm::dot(q * axis, axis), -1.0f, 1.0f)));
    };
    ThrowAll();
    std::vector<std::array<Range, kHinged.size()>> seen(ragdolls.size());
    for (auto& each : seen) {
        each.fill({180.0f, -180.0f});
    }
    struct Worst {
        float degrees = 0.0f;  // past the range
        std::size_t thrown = 0;
        int step = 0;
        const char* joint = "";
    } worst;
    for (int step = 0; step < kTumbleSteps + kLyingSteps; ++step) {
        world.Step();
        const bool lying = step >= kTumbleSteps;
        for (std::size_t t = 0; t < ragdolls.size(); ++t) {
            ragdolls[t]->ShowBodies();
            for (std::size_t i = 0; i < kHinged.size(); ++i) {
                const GuestJoint joint = kHinged[i];
                const char* name = rigs[t]->Skeleton()[Index(joint)].name;
                const float bend = bendOf(*ragdolls[t], limpPoses[t], joint);
                const Range range = rangeOf(joint);
                seen[t][i] = {std::min(seen[t][i].low, bend), std::max(seen[t][i].high, bend)};
                ASSERT_LT(twistOf(*rigs[t], joint), lying ? kLyingTwist : kTumblingTwist)
                    << Named(t) << ", step " << step << ", " << name;
                const float past = std::max(range.low - bend, bend - range.high);
                if (past > worst.degrees) {
                    worst = {past, t, step, name};
                }
            }
        }
    }
    EXPECT_LT(worst.degrees, kSlack) << Named(worst.thrown) << ", step " << worst.step << ", " << worst.joint
                                     << " out of its range";
    float widest = 0.0f;
    for (std::size_t t = 0; t < ragdolls.size(); ++t) {
        for (std::size_t i = 0; i < kHinged.size(); ++i) {
            widest = std::max(widest, seen[t][i].high - seen[t][i].low);
        }
    }
    EXPECT_GT(widest, 15.0f) << "no elbow or knee bent while tumbling";
}

// A thrown guest lies still once it has come down, and soon sleeps: no part goes on turning or sliding, with
// either head. Parts whose shapes reach into a neighbour's (a bent shin into the hips, the shoulders into the
// head) must not fight their joints, nor limbs that lie on the rims of their cones, for as long as the guest
// lies there; and the ground it lies on must let it sleep.
TEST_F(GuestRagdollTest, EveryThrowComesToRestAndStays) {
    constexpr int kLandSteps = 250;     // 5 s to come down and settle
    constexpr int kLieSteps = 750;      // then 15 s lying
    constexpr int kAsleepBy = 400;      // steps into the lying (13 s from the throw): all asleep from then on
    constexpr float kRestSpeed = 0.2f;  // m/s, any part
    constexpr float kRestSpin = 2.0f;   // rad/s, any part
    ThrowAll();
    Steps(kLandSteps);
    std::vector<float> fastest(ragdolls.size(), 0.0f);
    std::vector<float> fastestSpin(ragdolls.size(), 0.0f);
    std::vector<int> awakeSteps(ragdolls.size(), 0);
    for (int step = 0; step < kLieSteps; ++step) {
        world.Step();
        for (std::size_t t = 0; t < ragdolls.size(); ++t) {
            bool asleep = true;
            for (const jv::Rigidbody* body : ragdolls[t]->Bodies()) {
                fastest[t] = std::max(fastest[t], glm::length(body->Velocity()));
                fastestSpin[t] = std::max(fastestSpin[t], glm::length(body->AngularVelocity()));
                asleep = asleep && body->IsSleeping();
            }
            if (step >= kAsleepBy && !asleep) {
                ++awakeSteps[t];
            }
        }
    }
    for (std::size_t t = 0; t < ragdolls.size(); ++t) {
        EXPECT_LT(fastest[t], kRestSpeed) << Named(t);
        EXPECT_LT(fastestSpin[t], kRestSpin) << Named(t);
        EXPECT_EQ(awakeSteps[t], 0) << Named(t) << ": steps awake after 13 s";
    }
}

// A paused game holds its rag dolls in mid-air, and they fall on once it goes on.
TEST_F(GuestRagdollTest, APausedScopeHoldsTheBodies) {
    const jv::ScopeId scope = jv::Scopes::Create();
    guest.SetScope(scope);
    ragdoll->GoLimp();
    jv::Scopes::SetPaused(scope, true);
    const glm::vec3 held = ragdoll->Body(GuestJoint::KneeLeft)->GetObject().Position();
    Steps(20);
    EXPECT_LT(glm::distance(ragdoll->Body(GuestJoint::KneeLeft)->GetObject().Position(), held), 1e-4f);
    jv::Scopes::SetPaused(scope, false);
    Steps(20);
    EXPECT_LT(ragdoll->Body(GuestJoint::KneeLeft)->GetObject().Position().y, held.y - 0.3f);
    jv::Scopes::Release(scope);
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
    EXPECT_EQ(scene.Find("Guest.Ragdoll.kneeLeft"), nullptr);
    // It can go limp again.
    ragdoll->GoLimp();
    EXPECT_TRUE(ragdoll->Limp());
}

}  // namespace
}  // namespace art
