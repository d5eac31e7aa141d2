// The kit's scene components: guests driven by trigger names, wheels whose cabins stay level,
// effects that show and end, and track that banks within the look's limit.
#include <gtest/gtest.h>

#include <cmath>

#include "art/Backdrop.h"
#include "art/Effects.h"
#include "art/FitWidth.h"
#include "art/GuestRig.h"
#include "art/MeshChecks.h"
#include "art/Park.h"
#include "art/Track.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace art {
namespace {

TEST(GuestRig, TriggersPlayTheirClipsWithTheirFacesThenMoveOn) {
    jv::Scene scene;
    jv::Object& guest = scene.CreateObject("Guest");
    GuestRig& rig = guest.Add<GuestRig>(GuestRigSettings{
        .seed = 4,
        .detail = 0.5f,
        .mood = Mood::Neutral,
        .triggers = {{.name = "HappyWalk", .clip = ClipId::Walk, .mood = Mood::Joy},
                     {.name = "Pop", .clip = ClipId::Scared, .mood = Mood::Scared, .then = ClipId::Idle}}});
    ASSERT_NE(guest.Find("Body"), nullptr);
    ASSERT_NE(rig.Socket(GuestSocket::HandLeft), nullptr);
    EXPECT_EQ(guest.Find("Body")->Get<jv::MeshRenderer>()->jointPalette.size(), std::size_t(kGuestJointCount));
    EXPECT_NE(guest.Get<jv::GroundShadow>(), nullptr);

    EXPECT_FALSE(rig.Trigger("Unknown"));
    EXPECT_TRUE(rig.Trigger("HappyWalk"));
    EXPECT_EQ(rig.CurrentClip(), ClipId::Walk);
    EXPECT_EQ(rig.CurrentMood(), Mood::Joy);
    const jv::MeshRenderer* face = guest.Find("Face")->Get<jv::MeshRenderer>();
    EXPECT_EQ(face->mesh, GuestMeshesFor(4, 0.5f).Face(Mood::Joy));

    const glm::vec3 handBefore = rig.Socket(GuestSocket::HandLeft)->LocalPosition();
    int steps = 0;
    rig.ClipEvent.Subscribe(jv::Owner::Forever(), [&](std::string_view name) { steps += name == "Step"; });
    rig.Advance(0.5f);
    EXPECT_GE(steps, 1);
    EXPECT_GT(glm::distance(rig.Socket(GuestSocket::HandLeft)->LocalPosition(), handBefore), 0.01f);

    EXPECT_TRUE(rig.Trigger("Pop"));
    rig.Advance(GuestClipOf(ClipId::Scared).duration + 0.1f);
    EXPECT_EQ(rig.CurrentClip(), ClipId::Idle);
    EXPECT_EQ(rig.CurrentMood(), Mood::Neutral);  // the trigger's face ends with its clip
}

// A guest who walks away from the camera takes the crowd's cheap form and comes back in full, with the face it
// wore and the pose it stood in.
TEST(GuestRig, ChangingDetailSwapsBothMeshesAndKeepsMoodAndPose) {
    jv::Scene scene;
    jv::Object& guest = scene.CreateObject("Guest");
    GuestRig& rig = guest.Add<GuestRig>(GuestRigSettings{.seed = 9, .detail = 0.65f, .mood = Mood::Angry});
    rig.Advance(0.3f);
    const auto& body = *guest.Find("Body")->Get<jv::MeshRenderer>();
    const auto& face = *guest.Find("Face")->Get<jv::MeshRenderer>();
    const std::vector<jv::mat4> pose = body.jointPalette;

    rig.SetDetail(0.5f);
    EXPECT_EQ(body.mesh, GuestMeshesFor(9, 0.5f).body);
    EXPECT_EQ(face.mesh, GuestMeshesFor(9, 0.5f).Face(Mood::Angry));
    EXPECT_LT(body.mesh->TriangleCount(), GuestMeshesFor(9, 0.65f).body->TriangleCount());
    EXPECT_EQ(body.jointPalette, pose);

    rig.SetDetail(0.65f);
    EXPECT_EQ(body.mesh, GuestMeshesFor(9, 0.65f).body);
    EXPECT_EQ(face.mesh, GuestMeshesFor(9, 0.65f).Face(Mood::Angry));
}

// A standing guest's shadow comes from a rigid, coarser copy of its body that only the shadow maps draw, so
// a guest that stays in place is still scenery to the shadow maps; walking or cheering, the posed body casts.
TEST(GuestRig, StandingShadowIsRigidAndGivesWayToTheBodyWhileWalking) {
    jv::Scene scene;
    jv::Object& guest = scene.CreateObject("Guest");
    GuestRig& rig = guest.Add<GuestRig>(
        GuestRigSettings{.seed = 9, .standingShadow = true, .triggers = {{.name = "Walk", .clip = ClipId::Walk}}});
    const auto& body = *guest.Find("Body")->Get<jv::MeshRenderer>();
    jv::Object& standing = *guest.Find("StandingShadow");
    const auto& caster = *standing.Get<jv::MeshRenderer>();
    EXPECT_TRUE(caster.material.shadowOnly && caster.material.castsShadow);
    EXPECT_FALSE(caster.mesh->Skinned());
    EXPECT_LT(caster.mesh->TriangleCount(), body.mesh->ShadowTriangleCount());
    const auto casters = [&] { return std::pair(body.material.castsShadow, caster.Enabled()); };
    EXPECT_EQ(casters(), std::pair(false, true));
    rig.Trigger("Walk");
    EXPECT_EQ(casters(), std::pair(true, false));
    rig.Play(ClipId::Cheer);
    EXPECT_EQ(casters(), std::pair(true, false));
    rig.Play(ClipId::Idle);
    EXPECT_EQ(casters(), std::pair(false, true));
    rig.SetDetail(0.5f);
    EXPECT_EQ(caster.mesh, GuestStandingCaster(9));
}

TEST(Backdrop, FerrisCabinsStayLevelAsTheWheelTurns) {
    jv::Scene scene;
    jv::Object& root = scene.CreateObject("Root");
    jv::Object& backdrop = SpawnBackdrop(root, {.seed = 2, .strollingGuests = 0});
    backdrop.Get<BackdropMotion>()->Advance(7.5f);
    int cabins = 0;
    for (const jv::MeshRenderer* renderer : backdrop.GetAllInChildren<jv::MeshRenderer>()) {
        const jv::Object& piece = renderer->GetObject();
        if (piece.Parent() != &backdrop) {  // only cabins hang on another piece
            ++cabins;
            EXPECT_GT(piece.Up().y, 0.999f);
        }
    }
    EXPECT_EQ(cabins, kFerrisCabins);
}

TEST(Effects, EachShowsThenEndsWithinItsLifetime) {
    jv::Scene scene;
    for (const EffectSettings& settings :
         {EffectSettings::Confetti(), EffectSettings::Sparkle(), EffectSettings::Puff(), EffectSettings::Splash(),
          EffectSettings::FlyingCoins({2, 3, 0}), EffectSettings::SpeedLines()}) {
        Effect& effect = scene.CreateObject("Effect").Add<Effect>(settings);
        effect.Burst({0, 1, 0});
        EXPECT_EQ(effect.Batch().billboards.size(), std::size_t(settings.count));
        effect.Advance(0.1f);
        jv::RenderFrame frame;
        AppendEffects(frame);
        EXPECT_FALSE(frame.billboards.empty());
        for (int i = 0; i < 40 && effect.Playing(); ++i) {
            effect.Advance(settings.lifetime / 20.0f);
        }
        EXPECT_FALSE(effect.Playing());
        effect.GetObject().SetActive(false);
    }
}

TEST(Effects, FlyingCoinsArriveAtTheirTarget) {
    jv::Scene scene;
    const glm::vec3 target{2, 3, 1};
    Effect& coins = scene.CreateObject("Coins").Add<Effect>(EffectSettings::FlyingCoins(target));
    coins.Burst({0, 0, 0});
    float nearest = 1e9f;
    while (coins.Playing()) {
        coins.Advance(1.0f / 60.0f);
        for (const jv::Billboard& b : coins.Batch().billboards) {
            nearest = std::min(nearest, glm::distance(b.position, target));
        }
    }
    EXPECT_LT(nearest, 0.3f);
}

TEST(Track, BanksIntoTurnsWithinTheLimitAndIsWellFormed) {
    const jv::Spline loop({{0, 3, 0}, {8, 3, 8}, {0, 3, 16}, {-8, 3, 8}}, true);
    const TrackSettings settings;
    float steepest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        const TrackFrame frame = TrackFrameAt(loop, static_cast<float>(i) / 40.0f, settings);
        EXPECT_NEAR(glm::dot(frame.up, frame.forward), 0.0f, 1e-3f);
        steepest = std::max(steepest, glm::degrees(std::acos(std::clamp(frame.up.y, -1.0f, 1.0f))));
    }
    EXPECT_GT(steepest, 5.0f);
    EXPECT_LE(steepest, settings.maxBankDegrees + 0.5f);
    const jv::MeshData track = BuildTrack(loop, settings, 1.0f);
    EXPECT_EQ(testing::GeometryFaults(track), "");
    EXPECT_LT(BuildTrack(loop, settings, 0.4f).TriangleCount(), track.TriangleCount());
    EXPECT_TRUE(BuildTrack(jv::Spline(), settings, 1.0f).Empty());
}

// A long track drawn in parts: each part holds only its own stretch, and the parts together are the track,
// each tie and support once (the shared end samples add only a few rings).
TEST(Track, PartsHoldTheirOwnStretchAndTogetherTheWholeTrack) {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 20; ++i) {
        points.push_back({6.0f * std::sin(static_cast<float>(i) * 0.5f), 3.0f, static_cast<float>(i) * 6.0f});
    }
    const jv::Spline track(std::move(points));
    const TrackSettings settings;
    constexpr int kParts = 4;
    constexpr float kReach = 2.0f;  // metres: rails, ties and supports round the spline
    const std::size_t whole = BuildTrack(track, settings, 0.5f).TriangleCount();
    std::size_t together = 0;
    for (int i = 0; i < kParts; ++i) {
        const TrackPart part{static_cast<float>(i) / kParts, static_cast<float>(i + 1) / kParts};
        const jv::MeshData mesh = BuildTrack(track, settings, 0.5f, part);
        EXPECT_EQ(testing::GeometryFaults(mesh), "") << "part " << i;
        together += mesh.TriangleCount();
        const float from = track.PositionAt(part.from).z - kReach - settings.sampleSpacing / 0.5f;
        const float to = track.PositionAt(part.to).z + kReach + settings.sampleSpacing / 0.5f;
        for (const jv::MeshVertex& vertex : mesh.vertices) {
            ASSERT_GE(vertex.position.z, from) << "part " << i;
            ASSERT_LE(vertex.position.z, to) << "part " << i;
        }
    }
    EXPECT_GE(together, whole);
    EXPECT_LT(static_cast<float>(together), static_cast<float>(whole) * 1.05f);
}

// A tall screen widens the field until the framed width fits; 9:16 and wider keep it.
TEST(FitWidth, WidensTheFieldOnlyOnScreensNarrowerThanTheFrame) {
    constexpr float kField = 50.0f;
    EXPECT_FLOAT_EQ(art::FitWidth::FieldOfView(kField, 9.0f / 16.0f), kField);
    EXPECT_FLOAT_EQ(art::FitWidth::FieldOfView(kField, 3.0f / 4.0f), kField);
    const float tall = 9.0f / 21.0f;
    const float widened = art::FitWidth::FieldOfView(kField, tall);
    const auto across = [](float degrees, float aspect) { return std::tan(glm::radians(degrees) / 2.0f) * aspect; };
    EXPECT_GT(widened, kField);
    EXPECT_NEAR(across(widened, tall), across(kField, 9.0f / 16.0f), 1e-5f);
}

// Staff wear the uniform and cap, and keep their own meshes apart from the seed's guest.
TEST(GuestRig, StaffWearTheUniform) {
    jv::Scene scene;
    constexpr std::uint32_t kSeed = 12;
    auto& guard = scene.CreateObject("Guard").Add<art::GuestRig>(art::GuestRigSettings{.seed = kSeed, .staff = true});
    EXPECT_EQ(guard.Look().hairStyle, art::HairStyle::Cap);
    EXPECT_EQ(guard.Look().top, art::GuestLook::Staff(kSeed).top);
    EXPECT_NE(art::GuestMeshesFor(kSeed, 1.0f, true).body, art::GuestMeshesFor(kSeed, 1.0f).body);
}

}  // namespace
}  // namespace art
