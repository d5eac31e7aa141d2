// The coaster ride's park: its scenery keeps out of the cart's way and off the ponds and plazas, and
// everything drawn on the bent lawn bends with it, so that nothing floats over the lawn in the distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/CoasterRide.h"
#include "art/FarForms.h"
#include "art/GuestRig.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace art {
namespace {

constexpr float kPondWater = 5.0f;  // metres of water in a pond at scale 1
constexpr float kPlaza = 4.4f;      // metres: a plaza's radius

// Winding and rising as a level's track does, long enough for every kind of scenery.
jv::Spline LevelLikeTrack(float sway) {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 34; ++i) {
        const float z = static_cast<float>(i) * 6.0f;
        points.push_back({sway * std::sin(z / 40.0f), 2.2f + 1.5f * std::sin(z / 25.0f), z});
    }
    return jv::Spline(std::move(points));
}

float GroundDistanceToTrack(const jv::Spline& track, glm::vec3 at) {
    constexpr int kSamples = 800;
    float nearest = 1e9f;
    for (int i = 0; i <= kSamples; ++i) {
        const glm::vec3 sample = track.PositionAt(static_cast<float>(i) / kSamples);
        nearest = std::min(nearest, glm::distance(glm::vec2(sample.x, sample.z), glm::vec2(at.x, at.z)));
    }
    return nearest;
}

TEST(RidePark, NothingStandsInTheCartsWayOrInAPondOrOnAnotherPlaza) {
    const std::set<std::string> standing{"tree", "conifer", "lamp", "tent", "castle", "ferris stand"};
    const RideParkSettings settings{};
    // The trees nearest the track stand this far from its middle; the cart's crowns clear them.
    const float nearest = settings.clearance * 0.6f - 0.1f;
    for (float sway : {0.0f, 9.0f, 14.0f}) {
        for (std::uint32_t seed : {3u, 8u, 14u}) {
            jv::Scene scene;
            const jv::Spline track = LevelLikeTrack(sway);
            jv::Object& park = SpawnRidePark(scene.CreateObject("Level"), track, {.seed = seed});
            std::vector<glm::vec3> standers;
            std::vector<glm::vec4> ponds;  // x, z, water radius
            std::vector<glm::vec2> plazas;
            for (std::size_t i = 0; i < park.ChildCount(); ++i) {
                const jv::Object& piece = park.Child(i);
                const glm::vec3 at = piece.Position();
                if (standing.contains(piece.Name())) {
                    standers.push_back(at);
                    EXPECT_GE(GroundDistanceToTrack(track, at), nearest) << piece.Name() << " seed " << seed;
                } else if (piece.Name() == "Pond") {
                    ponds.push_back({at.x, at.z, kPondWater * piece.LocalScale().x, 0.0f});
                } else if (piece.Name() == "Plaza") {
                    plazas.push_back({at.x, at.z});
                }
            }
            ASSERT_FALSE(ponds.empty());
            ASSERT_FALSE(plazas.empty());
            for (glm::vec3 at : standers) {
                for (glm::vec4 pond : ponds) {
                    EXPECT_GE(glm::distance(glm::vec2(at.x, at.z), glm::vec2(pond)), pond.z)
                        << "in a pond, seed " << seed;
                }
            }
            for (std::size_t a = 0; a < plazas.size(); ++a) {
                for (std::size_t b = a + 1; b < plazas.size(); ++b) {
                    EXPECT_GE(glm::distance(plazas[a], plazas[b]), 2.0f * kPlaza) << "plazas overlap, seed " << seed;
                }
            }
        }
    }
}

TEST(RidePark, EverythingDrawnOnTheLawnBendsWithIt) {
    jv::Scene scene;
    jv::Object& level = scene.CreateObject("Level");
    const jv::Spline track = LevelLikeTrack(9.0f);
    SpawnRidePark(level, track, {.seed = 5});
    AddTrack(level, track, 5);
    AddStation(level, track, 5);
    AddCart(level, 5);
    const std::vector<jv::MeshRenderer*> drawn = level.GetAllInChildren<jv::MeshRenderer>(true);
    ASSERT_GT(drawn.size(), 100u);
    for (const jv::MeshRenderer* renderer : drawn) {
        EXPECT_TRUE(renderer->material.bend) << renderer->GetObject().Name();
    }
}

TEST(RidePark, TheHorizonStaysAtItsDistanceFromTheCamera) {
    jv::Scene scene;
    jv::Object& park = SpawnRidePark(scene.CreateObject("Level"), LevelLikeTrack(9.0f), {.seed = 5});
    RideHorizon* horizon = park.GetInChildren<RideHorizon>();
    ASSERT_NE(horizon, nullptr);
    jv::Object& hills = *horizon->GetObject().Find("Hills");
    for (glm::vec3 eye : {glm::vec3(0.0f, 4.0f, -5.0f), glm::vec3(12.0f, 7.0f, 180.0f)}) {
        horizon->CentreOn(eye);
        const glm::vec3 at = hills.Position();
        EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(eye.x, eye.z)), 92.0f, 0.01f);
        EXPECT_FLOAT_EQ(at.y, 0.0f);
    }
}

// Low pieces past the hills are not drawn, tall attractions are; pieces far off take their plainer meshes,
// and each takes its own again when the camera comes near.
TEST(RidePark, PiecesTakeTheirDistanceForms) {
    const std::set<std::string> tall{"castle", "ferris stand"};
    jv::Scene scene;
    const jv::Spline track = LevelLikeTrack(9.0f);
    jv::Object& park = SpawnRidePark(scene.CreateObject("Level"), track, {.seed = 5});
    auto* forms = park.Get<FarForms>();
    ASSERT_NE(forms, nullptr);
    jv::Object& viewer = scene.CreateObject("Camera");
    const jv::Camera& camera = viewer.Add<jv::Camera>(RideCameraSettings());
    const auto showFrom = [&](glm::vec3 eye) {
        viewer.SetLocalPosition(eye);
        forms->Choose(camera);
    };
    std::map<const jv::MeshRenderer*, std::size_t> nearTriangles;
    for (const jv::MeshRenderer* renderer : park.GetAllInChildren<jv::MeshRenderer>(true)) {
        nearTriangles[renderer] = renderer->mesh->TriangleCount();
    }
    const glm::vec3 eye = track.PositionAt(0.5f) + glm::vec3(0.0f, 4.0f, 0.0f);
    showFrom(eye);
    int hidden = 0;
    int plainer = 0;
    for (std::size_t i = 0; i < park.ChildCount(); ++i) {
        const jv::Object& piece = park.Child(i);
        const auto* renderer = piece.Get<jv::MeshRenderer>();
        if (!renderer || piece.Name() == "grass" || piece.Name() == "Walk") {
            continue;
        }
        const glm::vec3 at = piece.Position();
        const float distance = glm::distance(glm::vec2(at.x, at.z), glm::vec2(eye.x, eye.z));
        if (distance >= kRideHiddenFrom && !tall.contains(piece.Name())) {
            EXPECT_FALSE(renderer->Enabled()) << piece.Name() << " at " << distance << " m";
            hidden += renderer->Enabled() ? 0 : 1;
            continue;
        }
        EXPECT_TRUE(renderer->Enabled()) << piece.Name() << " at " << distance << " m";
        if (distance < kRidePlainFrom) {
            EXPECT_EQ(renderer->mesh->TriangleCount(), nearTriangles[renderer]) << piece.Name();
        } else if (renderer->mesh->TriangleCount() < nearTriangles[renderer]) {
            ++plainer;
        }
    }
    EXPECT_GT(hidden, 10);
    EXPECT_GT(plainer, 10);
    showFrom(track.PositionAt(0.0f));
    showFrom(eye);
    for (const jv::MeshRenderer* renderer : park.GetAllInChildren<jv::MeshRenderer>(true)) {
        const glm::vec3 at = renderer->GetObject().Position();
        if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(eye.x, eye.z)) < kRidePlainFrom) {
            EXPECT_EQ(renderer->mesh->TriangleCount(), nearTriangles[renderer]) << renderer->GetObject().Name();
            EXPECT_TRUE(renderer->Enabled());
        }
    }
}

// The walk follows its own park's track, in parts, even where two rides' parks share a seed and meshes are
// shared between levels (a second ride once got the first ride's walk).
TEST(RidePark, TheWalkFollowsItsOwnTrackWhenParksShareASeed) {
    const RideParkSettings settings{.seed = 3};
    const float reach = settings.clearance * 0.62f + 1.2f;  // the walk's middle and half its width, metres
    jv::Scene scene;
    for (float sway : {9.0f, -9.0f}) {
        const jv::Spline track = LevelLikeTrack(sway);
        jv::Object& park = SpawnRidePark(scene.CreateObject("Level"), track, settings);
        jv::Object* walk = park.Find("Walk");
        ASSERT_NE(walk, nullptr);
        EXPECT_GT(walk->ChildCount(), 5u);
        for (const jv::MeshRenderer* part : walk->GetAllInChildren<jv::MeshRenderer>(true)) {
            const std::vector<jv::MeshVertex>& vertices = part->mesh->Data().vertices;
            for (std::size_t i = 0; i < vertices.size(); i += 7) {  // every seventh: both edges, all along
                EXPECT_LT(GroundDistanceToTrack(track, vertices[i].position), reach) << "sway " << sway;
            }
        }
    }
}

// Bystanders on the plazas play their clips only within AnimatedNear's reach of the camera, and play again
// when it comes back: far off they stand a few pixels tall.
TEST(RidePark, BystandersMoveOnlyNearTheCamera) {
    constexpr float kWithin = 50.0f;  // metres on the ground
    jv::Scene scene;
    const jv::Spline track = LevelLikeTrack(9.0f);
    jv::Object& park = SpawnRidePark(scene.CreateObject("Level"), track, {.seed = 5});
    jv::Object& viewer = scene.CreateObject("Camera");
    viewer.SetTag("MainCamera");
    viewer.Add<jv::Camera>(RideCameraSettings());
    std::vector<const GuestRig*> guests;
    for (const GuestRig* rig : park.GetAllInChildren<GuestRig>(true)) {
        guests.push_back(rig);
    }
    ASSERT_GT(guests.size(), 3u);
    scene.RunStarts();
    int moving = 0;
    int still = 0;
    for (float along : {0.0f, 1.0f, 0.0f}) {
        const glm::vec3 eye = track.PositionAt(along) + glm::vec3(0.0f, 4.0f, 0.0f);
        viewer.SetLocalPosition(eye);
        scene.RunLateFrame();
        for (const GuestRig* rig : guests) {
            const glm::vec3 at = rig->GetObject().Position();
            const bool near = glm::distance(glm::vec2(at.x, at.z), glm::vec2(eye.x, eye.z)) < kWithin;
            EXPECT_EQ(rig->Enabled(), near)
                << "camera at " << along << ", guest " << glm::distance(at, eye) << " m off";
            (rig->Enabled() ? moving : still) += 1;
        }
    }
    EXPECT_GT(moving, 0);
    EXPECT_GT(still, 0);
}

}  // namespace
}  // namespace art
