#include "art/Guest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "art/GuestClips.h"
#include "art/MeshChecks.h"

namespace art {
namespace {

using testing::GeometryFaults;

TEST(Guest, EveryStyleAndMoodIsWellFormedAndWithinTheTriangleBudget) {
    constexpr std::size_t kHeroBudget = 4500;   // triangles at detail 1
    constexpr std::size_t kCrowdBudget = 1200;  // triangles at detail 0.5
    for (int hair = 0; hair < kHairStyleCount; ++hair) {
        for (int top = 0; top < kTopStyleCount; ++top) {
            GuestLook look = GuestLook::FromSeed(static_cast<std::uint32_t>(hair * 10 + top));
            look.hairStyle = static_cast<HairStyle>(hair);
            look.topStyle = static_cast<TopStyle>(top);
            look.glasses = hair % 2 == 0;
            for (int m = 0; m < kMoodCount; ++m) {
                SCOPED_TRACE("hair " + std::to_string(hair) + " top " + std::to_string(top) + " mood " +
                             MoodName(static_cast<Mood>(m)));
                jv::MeshData hero = BuildGuest(look, static_cast<Mood>(m), 1.0f);
                jv::MeshData crowd = BuildGuest(look, static_cast<Mood>(m), 0.5f);
                EXPECT_EQ(GeometryFaults(hero), "");
                EXPECT_EQ(GeometryFaults(crowd), "");
                EXPECT_LE(hero.TriangleCount(), kHeroBudget);
                EXPECT_LE(crowd.TriangleCount(), kCrowdBudget);
            }
        }
    }
}

TEST(Guest, TheSameSeedGivesTheSameGuestAndSeedsVary) {
    jv::MeshData first = BuildGuest(GuestLook::FromSeed(7), Mood::Joy, 1.0f);
    jv::MeshData again = BuildGuest(GuestLook::FromSeed(7), Mood::Joy, 1.0f);
    ASSERT_EQ(first.vertices.size(), again.vertices.size());
    for (std::size_t i = 0; i < first.vertices.size(); ++i) {
        ASSERT_EQ(first.vertices[i].position, again.vertices[i].position);
        ASSERT_EQ(first.vertices[i].color, again.vertices[i].color);
    }
    int distinctStyles = 0;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        distinctStyles |= 1 << static_cast<int>(GuestLook::FromSeed(seed).hairStyle);
    }
    EXPECT_EQ(distinctStyles, (1 << kHairStyleCount) - 1);
}

TEST(Guest, CrowdNeighboursWearDifferentTops) {
    std::vector<std::uint32_t> seeds = CrowdSeeds(3, 30);
    ASSERT_EQ(seeds.size(), 30u);
    for (std::size_t i = 1; i < seeds.size(); ++i) {
        EXPECT_NE(GuestLook::FromSeed(seeds[i]).top, GuestLook::FromSeed(seeds[i - 1]).top) << i;
    }
}

TEST(Guest, MeshesAreSharedThroughTheCache) {
    GuestMeshes a = GuestMeshesFor(5, 0.7f);
    GuestMeshes b = GuestMeshesFor(5, 0.7f);
    EXPECT_EQ(a.body.get(), b.body.get());
    EXPECT_EQ(a.Face(Mood::Sad).get(), b.Face(Mood::Sad).get());
    EXPECT_NE(a.Face(Mood::Sad).get(), a.Face(Mood::Joy).get());
}

TEST(Guest, FacesAndBodiesUseOnlyTheirJoints) {
    GuestLook look = GuestLook::FromSeed(9);
    for (const jv::MeshVertex& v : BuildGuestFace(look, Mood::Scared, 1.0f).vertices) {
        ASSERT_EQ(v.joints.x, static_cast<std::uint8_t>(GuestJoint::Head));
    }
    for (const jv::MeshVertex& v : BuildGuestBody(look, 1.0f).vertices) {
        ASSERT_LT(v.joints.x, kGuestJointCount);
        ASSERT_LT(v.joints.y, kGuestJointCount);
    }
}

// Every hair style and costume, the head rolled either way.
std::vector<GuestLook> EveryHeadwear() {
    std::vector<GuestLook> looks;
    for (std::uint32_t seed : {1u, 2u}) {
        for (int hair = 0; hair < kHairStyleCount; ++hair) {
            GuestLook look = GuestLook::FromSeed(seed * 16 + static_cast<std::uint32_t>(hair));
            look.hairStyle = static_cast<HairStyle>(hair);
            look.headRoll = seed == 1 ? 5.0f : -5.0f;
            looks.push_back(look);
        }
        for (int costume = 1; costume < kCostumeCount; ++costume) {
            GuestLook look =
                GuestLook::Dressed(seed * 16 + static_cast<std::uint32_t>(costume), static_cast<Costume>(costume));
            look.headRoll = seed == 1 ? 5.0f : -5.0f;
            looks.push_back(look);
        }
    }
    return looks;
}

std::string Describe(const GuestLook& look, float detail) {
    return "hair " + std::to_string(static_cast<int>(look.hairStyle)) + " costume " + CostumeName(look.costume) +
           " roll " + std::to_string(look.headRoll) + " detail " + std::to_string(detail);
}

constexpr float kHeroDetail = 1.25f;  // the sockets are measured on a hero's mesh
constexpr float kMostGap = 0.015f;    // metres between a socket and the top below it
// Coarser meshes cut the curves lower: a spike drawn with five sides in place of six tops out 3.5 cm lower
// at the footprint's rim.
constexpr float kMostCoarseGap = 0.04f;
constexpr float kMostSink = 0.005f;  // metres

// A thing worn on the head-top socket rests on whatever the head wears, for every hair style and costume,
// rolled either way and at a hero's, a queue's and a crowd's detail: nothing of the guest pokes up into it
// (a bun's top, a quiff, curls, spikes, a toque), and it does not float above the hair or headwear.
TEST(Guest, TheHeadTopSocketRestsOnTheHairOrHeadwear) {
    constexpr float kWornRadius = 0.15f;  // metres: a phone, a camera or a little hat
    for (const GuestLook& look : EveryHeadwear()) {
        const Socket socket = GuestSocketOf(look, GuestSocket::HeadTop);
        for (float detail : {0.5f, 1.0f, kHeroDetail}) {
            SCOPED_TRACE(Describe(look, detail));
            float top = 0.0f;
            for (const jv::MeshVertex& v : BuildGuestBody(look, detail).vertices) {
                const glm::vec2 aside{v.position.x - socket.position.x, v.position.z - socket.position.z};
                if (glm::length(aside) < kWornRadius * look.width) {
                    top = std::max(top, v.position.y);
                }
            }
            EXPECT_GE(socket.position.y, top - kMostSink);
            EXPECT_LE(socket.position.y, top + (detail == kHeroDetail ? kMostGap : kMostCoarseGap));
        }
    }
}

// How far along `direction` the ray from `origin` meets the triangle, either side facing.
std::optional<float> RayHits(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    const glm::vec3 p = glm::cross(direction, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < 1e-9f) {
        return std::nullopt;
    }
    const glm::vec3 toOrigin = origin - a;
    const float u = glm::dot(toOrigin, p) / det;
    const glm::vec3 q = glm::cross(toOrigin, ab);
    const float v = glm::dot(direction, q) / det;
    const float distance = glm::dot(ac, q) / det;
    if (u < 0.0f || v < 0.0f || u + v > 1.0f || distance < 0.0f) {
        return std::nullopt;
    }
    return distance;
}

// How high the mesh's surface stands at `point`, along `up`: the highest hit of a ray sent down from well
// above, metres along `up` from the point; none when the ray misses.
std::optional<float> SurfaceAbove(const jv::MeshData& mesh, glm::vec3 point, glm::vec3 up) {
    constexpr float kFromAbove = 2.0f;
    const glm::vec3 origin = point + up * kFromAbove;
    std::optional<float> highest;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[t]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
        if (const std::optional<float> distance = RayHits(origin, -up, a, b, c)) {
            highest = std::max(highest.value_or(-kFromAbove), kFromAbove - *distance);
        }
    }
    return highest;
}

// A thing open beneath (a crown, a hat) rests with its rim on the hair or headwear: all round the rim nothing
// stands above it, and somewhere the rim comes down onto it. What stands inside the rim pokes up into the
// thing, so it sits over a bun's knot as over the dome of other hair, not on the knot's top.
TEST(Guest, AThingOpenBeneathSitsOverWhatPokesUpInsideItsRim) {
    constexpr float kRimRadius = 0.19f;  // metres: a crown a little wider than a bun's knot
    constexpr int kRimPoints = 48;
    constexpr float kKnotInside = 0.05f;  // metres of the bun's knot, at least, inside the crown
    for (const GuestLook& look : EveryHeadwear()) {
        const Socket rim = GuestRimSocketOf(look, kRimRadius);
        const glm::vec3 up = rim.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 side = rim.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
        const glm::vec3 ahead = rim.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        for (float detail : {0.5f, 1.0f, kHeroDetail}) {
            SCOPED_TRACE(Describe(look, detail));
            const jv::MeshData body = BuildGuestBody(look, detail);
            float highest = -1.0f;
            for (int i = 0; i < kRimPoints; ++i) {
                const float turn = glm::two_pi<float>() * static_cast<float>(i) / kRimPoints;
                const glm::vec3 onRim = rim.position + kRimRadius * (std::cos(turn) * side + std::sin(turn) * ahead);
                highest = std::max(highest, SurfaceAbove(body, onRim, up).value_or(-1.0f));
            }
            EXPECT_LE(highest, kMostSink + (detail == kHeroDetail ? 0.0f : kMostGap));
            EXPECT_GE(highest, -(detail == kHeroDetail ? kMostGap : kMostCoarseGap));
            if (look.hairStyle == HairStyle::Bun && look.costume == Costume::None) {
                constexpr float kKnotBehind = 0.05f;  // metres behind the axis: the knot's middle
                const float inside = SurfaceAbove(body, rim.position + kKnotBehind * ahead, up).value_or(0.0f);
                EXPECT_GT(inside, kKnotInside);
            }
        }
    }
}

TEST(GuestClips, EveryClipSamplesToFinitePosesAndLoopsWithoutASeam) {
    auto skeleton = GuestSkeleton(GuestLook{});
    ASSERT_EQ(GuestClips().size(), static_cast<std::size_t>(kClipCount));
    for (const GuestClip& clip : GuestClips()) {
        SCOPED_TRACE(std::string(clip.name));
        EXPECT_EQ(FindGuestClip(clip.name), &clip);
        for (float t = -0.5f; t < clip.duration + 0.5f; t += 0.05f) {
            for (const glm::mat4& m : SkinningPalette(skeleton, SampleClip(clip, t))) {
                for (int c = 0; c < 4; ++c) {
                    ASSERT_TRUE(std::isfinite(m[c].x + m[c].y + m[c].z + m[c].w));
                }
            }
        }
        if (clip.loops) {
            GuestPose start = SampleClip(clip, 0.0f);
            GuestPose end = SampleClip(clip, clip.duration - 1e-4f);
            for (std::size_t j = 0; j < start.size(); ++j) {
                EXPECT_GT(std::abs(glm::dot(start[j].rotation, end[j].rotation)), 0.999f) << "joint " << j;
                EXPECT_LT(glm::length(start[j].offset - end[j].offset), 1e-3f) << "joint " << j;
            }
        }
    }
}

TEST(GuestClips, CheerPutsTheHandsBesideTheHeadAndPickUpRaisesGrabOnce) {
    GuestLook look;
    auto skeleton = GuestSkeleton(look);
    const GuestClip& cheer = GuestClipOf(ClipId::Cheer);
    GuestPose peak = SampleClip(cheer, 0.6f);
    Socket hand = GuestSocketOf(look, GuestSocket::HandLeft);
    glm::vec3 handAt =
        SkinningPalette(skeleton, peak)[static_cast<std::size_t>(hand.joint)] * glm::vec4(hand.position, 1);
    glm::vec3 rootLift = peak[0].offset;
    EXPECT_GT(handAt.x, 0.42f);  // clear of the head's side
    EXPECT_NEAR(handAt.y - rootLift.y, 1.15f, 0.15f);

    const GuestClip& pickUp = GuestClipOf(ClipId::PickUp);
    EXPECT_EQ(ClipEventsBetween(pickUp, 0.0f, pickUp.duration).size(), 1u);
    EXPECT_TRUE(ClipEventsBetween(pickUp, 0.5f, pickUp.duration).empty());
    const GuestClip& walk = GuestClipOf(ClipId::Walk);
    EXPECT_EQ(ClipEventsBetween(walk, 0.1f, 0.1f + 2.0f * walk.duration).size(), 4u);  // two steps a cycle
}

// A rider's cheer reads as hands up from a chase camera: at the top of each pump both fists are clearly over
// the top of the head, out beside it rather than over the face, while the seat still holds the hips.
TEST(GuestClips, SeatedCheerThrowsTheHandsClearOverTheHead) {
    constexpr float kOverTheHead = 0.1f;    // metres from the top of the hair to a fist's centre: all of it above
    constexpr float kBesideTheHead = 0.3f;  // metres out from the middle
    const GuestLook look;
    const auto skeleton = GuestSkeleton(look);
    const GuestClip& cheer = GuestClipOf(ClipId::SeatedCheer);
    const GuestPose sitting = SampleClip(GuestClipOf(ClipId::Sit), 0.0f);
    auto at = [&](const GuestPose& pose, GuestSocket which) {
        const Socket socket = GuestSocketOf(look, which);
        return glm::vec3(SkinningPalette(skeleton, pose)[static_cast<std::size_t>(socket.joint)] *
                         glm::vec4(socket.position, 1.0f));
    };
    for (float pumpTop : {0.2f, 0.65f}) {
        const GuestPose pose = SampleClip(cheer, pumpTop);
        const glm::vec3 headTop = at(pose, GuestSocket::HeadTop);
        for (GuestSocket hand : {GuestSocket::HandLeft, GuestSocket::HandRight}) {
            const glm::vec3 fist = at(pose, hand);
            EXPECT_GT(fist.y - headTop.y, kOverTheHead) << pumpTop;
            EXPECT_GT(std::abs(fist.x), kBesideTheHead) << pumpTop;
        }
        EXPECT_NEAR(pose[0].offset.y, sitting[0].offset.y, 0.03f);  // the bounce stays in the seat
    }
}

TEST(GuestClips, BlendingHalfwayLiesBetweenTheTwoPoses) {
    GuestPose idle = SampleClip(GuestClipOf(ClipId::Idle), 0.0f);
    GuestPose cheer = SampleClip(GuestClipOf(ClipId::Cheer), 0.38f);
    GuestPose half = BlendPoses(idle, cheer, 0.5f);
    auto arm = static_cast<std::size_t>(GuestJoint::ArmLeft);
    float toIdle = glm::angle(half[arm].rotation * glm::inverse(idle[arm].rotation));
    float toCheer = glm::angle(half[arm].rotation * glm::inverse(cheer[arm].rotation));
    EXPECT_NEAR(toIdle, toCheer, 0.02f);
    EXPECT_EQ(BlendPoses(idle, cheer, 2.0f)[arm].rotation, cheer[arm].rotation);
}

}  // namespace
}  // namespace art

namespace art {
namespace {

// The lower foot's sole, metres above the ground, in a pose.
float LowestSole(const std::array<SkeletonJoint, kGuestJointCount>& skeleton, const GuestPose& pose) {
    const auto palette = SkinningPalette(skeleton, pose);
    float lowest = 1e9f;
    for (GuestJoint knee : {GuestJoint::KneeLeft, GuestJoint::KneeRight}) {
        const glm::vec3 pivot = skeleton[static_cast<std::size_t>(knee)].pivot;
        const glm::vec4 sole(pivot.x, 0.0f, pivot.z, 1.0f);
        lowest = std::min(lowest, (palette[static_cast<std::size_t>(knee)] * sole).y);
    }
    return lowest;
}

TEST(GuestClips, StandingClipsKeepAFootOnTheGroundAsTheKneesBend) {
    constexpr float kSink = -0.05f;  // metres: soles may press in this far (squash)
    constexpr float kLift = 0.09f;   // and float this far at most, between steps
    const auto skeleton = GuestSkeleton(GuestLook{});
    for (ClipId id : {ClipId::Idle, ClipId::Walk, ClipId::Wave, ClipId::Scared, ClipId::Sad, ClipId::Angry,
                      ClipId::Sick, ClipId::Bored, ClipId::PickUp, ClipId::Hold}) {
        const GuestClip& clip = GuestClipOf(id);
        for (int i = 0; i <= 20; ++i) {
            const float time = clip.duration * static_cast<float>(i) / 20.0f;
            const float sole = LowestSole(skeleton, SampleClip(clip, time));
            EXPECT_GT(sole, kSink) << clip.name << " at " << time;
            EXPECT_LT(sole, kLift) << clip.name << " at " << time;
        }
    }
    // Sitting folds the knees: the shins hang down from level thighs.
    const GuestPose sit = SampleClip(GuestClipOf(ClipId::Sit), 0.0f);
    const auto palette = SkinningPalette(skeleton, sit);
    const glm::vec3 knee = skeleton[static_cast<std::size_t>(GuestJoint::KneeLeft)].pivot;
    const glm::vec3 kneeAt = palette[static_cast<std::size_t>(GuestJoint::KneeLeft)] * glm::vec4(knee, 1.0f);
    const glm::vec3 soleAt =
        palette[static_cast<std::size_t>(GuestJoint::KneeLeft)] * glm::vec4(knee.x, 0.0f, knee.z, 1.0f);
    EXPECT_LT(kneeAt.z, -0.11f);             // the knee is out in front, by most of the thigh
    EXPECT_LT(soleAt.y, kneeAt.y - 0.15f);   // the foot hangs below it
    EXPECT_NEAR(soleAt.z, kneeAt.z, 0.08f);  // straight down, not stuck out
}

}  // namespace
}  // namespace art
