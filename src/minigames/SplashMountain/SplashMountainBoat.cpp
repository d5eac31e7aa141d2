// The log boat: a rigid body that keeps to the flume, its rolling hull with the trigger that meets the
// obstacles, coins and finish, the two riders (one shown: the selected rewarded item) and the chase
// camera on its rig.

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Stream.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "minigames/SplashMountain/SplashMountainBoat.h"
#include "minigames/SplashMountain/SplashMountain_PlayerBehaviour.h"

namespace MiniGames::SplashMountain_Minigame {
namespace {

using namespace SplashMountainScripts;

constexpr float kHullHeight = 0.35f;  // the hull floats this high above the ground
constexpr float kRiderScale = 0.7f;
constexpr float kPropDetail = 1.0f;
constexpr float kForwardSpeed = 7.0f;              // metres a second
constexpr std::uint32_t kRiderSeeds[] = {21, 34};  // the two rewarded riders
// Fog closes the view well before the flume's dressed banks end, and nothing past it is drawn: the fences
// and lamps of the far banks would cost more triangles than the whole near scene.
constexpr float kViewDistance = 70.0f;  // metres
// A little closer and lower than the usual chase view, so that the rider's face reads above the stern,
// while the flume ahead, with what it passes, keeps most of the picture.
constexpr art::CameraPreset kBoatCamera{.verticalFovDegrees = 58.0f,
                                        .pitchDownDegrees = 23.0f,
                                        .rollDegrees = 3.0f,
                                        .height = 4.1f,
                                        .back = 5.4f,
                                        .fogNear = 25.0f,
                                        .fogFar = kViewDistance,
                                        .bend = 0.0009f};

constexpr art::Colour kBarkDark = art::Hex(0xA8643A);
constexpr art::Colour kCutWood = art::Hex(0xFFE0A8);
constexpr float kLogRadius = 0.56f;
constexpr float kLogHalfLength = 1.3f;
constexpr float kLogAxisHeight = 0.22f;              // above the boat's origin
constexpr glm::vec3 kLogPressed{1.12f, 0.8f, 1.0f};  // a little wider than tall, so the rider sits low

// A hollowed log, lying along Z: wood with darker bark rings, its bow rounded off, its square stern a cut
// face with growth rings, towards the chase camera.
void AddLog(art::MeshBuilder& builder) {
    constexpr float kLength = 2.0f * kLogHalfLength;
    builder.PushTransform(glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, kLogAxisHeight, 0.0f}), kLogPressed));
    // Lathe heights run from the stern (0) to the bow (kLength).
    builder.Lathe({.base = {0.0f, 0.0f, -kLogHalfLength},
                   .rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)),
                   .profile = {{0.0f, 0.0f},
                               {kLogRadius - 0.04f, 0.0f},
                               {kLogRadius - 0.04f, 0.0f},
                               {kLogRadius, 0.05f},
                               {kLogRadius + 0.02f, kLength * 0.5f},
                               {kLogRadius - 0.03f, kLength - 0.35f},
                               {kLogRadius * 0.7f, kLength - 0.08f},
                               {0.0f, kLength}},
                   .smoothing = 2,
                   .colour = art::Palette::Wood,
                   .bands = {0.28f, 0.36f, 0.9f, 0.98f, 1.55f, 1.63f, 2.1f, 2.18f},
                   .bandColour = kBarkDark,
                   .gloss = art::Gloss::Cloth,
                   .segments = 18});
    // The stern's cut face: light wood with two darker growth rings.
    const glm::quat facingBack = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    builder.Ellipsoid({.centre = {0.0f, 0.0f, -kLogHalfLength - 0.005f},
                       .radii = {kLogRadius - 0.05f, 0.012f, kLogRadius - 0.05f},
                       .rotation = facingBack,
                       .colour = kCutWood,
                       .segments = 16,
                       .rings = 4});
    for (float ring : {0.22f, 0.38f}) {
        builder.Torus({.centre = {0.0f, 0.0f, -kLogHalfLength - 0.012f},
                       .rotation = facingBack,
                       .radius = ring,
                       .thickness = 0.012f,
                       .colour = kBarkDark,
                       .segments = 16,
                       .sides = 3});
    }
    builder.PopTransform();
}

// The cockpit hollowed into the log's top: a dark floor inside a rim of bark, a grab bar in front.
void AddCockpit(art::MeshBuilder& builder) {
    constexpr float kRimHeight = 0.69f;           // on the log's top
    constexpr glm::vec2 kRimRadii{0.42f, 0.92f};  // across and along
    constexpr int kRimPoints = 12;
    builder.Ellipsoid({.centre = {0.0f, kRimHeight, -0.05f},
                       .radii = {kRimRadii.x - 0.02f, 0.05f, kRimRadii.y - 0.04f},
                       .colour = art::Palette::Ink * 0.45f + kBarkDark * 0.55f});
    std::vector<glm::vec3> rim;
    for (int i = 0; i <= kRimPoints; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kRimPoints);
        rim.push_back({std::sin(angle) * kRimRadii.x, kRimHeight, std::cos(angle) * kRimRadii.y - 0.05f});
    }
    builder.Tube({.points = std::move(rim), .radii = {0.06f}, .colour = kBarkDark, .sides = 8, .samplesPerSpan = 3});
    builder.Tube({.points = {{-0.3f, kRimHeight, 0.62f}, {0.0f, kRimHeight + 0.22f, 0.62f}, {0.3f, kRimHeight, 0.62f}},
                  .radii = {0.04f},
                  .colour = art::Palette::Candy.red,
                  .gloss = art::Gloss::Paint,
                  .sides = 8});
}

art::SharedMesh HullMesh() {
    return art::MeshCache::Shared().Get("SplashHull", 3, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        AddLog(builder);
        AddCockpit(builder);
        return builder.Build();
    });
}

// Spray thrown up either side of the bow as the boat cuts the water.
void AddBowSpray(jv::Object& hull) {
    constexpr float kSprayRate = 14.0f;  // drops a second a side
    constexpr glm::vec3 kBow{0.5f, 0.05f, 1.0f};
    for (float side : {-1.0f, 1.0f}) {
        jv::Object& spray = hull.AddChild("Spray");
        spray.SetLocalPosition({side * kBow.x, kBow.y, kBow.z});
        art::EffectSettings drops = art::EffectSettings::Splash();
        drops.direction = glm::normalize(glm::vec3(side * 0.8f, 1.0f, -0.6f));
        drops.speed = 2.6f;
        drops.lifetime = 0.5f;
        drops.size = {0.08f, 0.08f};
        drops.growth = 0.3f;
        drops.seed = side < 0.0f ? 3 : 5;
        spray.Add<art::Stream>(art::StreamSettings{.particles = drops, .rateOverTime = kSprayRate});
    }
}

Characters AddRider(jv::Object& hull, int index) {
    jv::Object& rider = hull.AddChild("Rider " + std::to_string(index));
    rider.SetLocalPosition({0.0f, 0.45f, -0.25f});
    rider.SetLocalScale(jv::vec3(kRiderScale));
    auto& rig = rider.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = kRiderSeeds[index],
        .detail = 1.0f,
        .clip = art::ClipId::Sit,
        .groundShadow = false,
        .mood = std::nullopt,
        .triggers =
            {
                {.name = "Idle", .clip = art::ClipId::Sit, .mood = art::Mood::Joy},
                {.name = "LeftSplash", .clip = art::ClipId::Cheer, .mood = art::Mood::Joy, .then = art::ClipId::Sit},
                {.name = "RightSplash", .clip = art::ClipId::Wave, .mood = art::Mood::Joy, .then = art::ClipId::Sit},
                {.name = "Fail", .clip = art::ClipId::Scared, .mood = art::Mood::Scared, .then = art::ClipId::Sit},
            },
    });
    rider.SetActive(index == 0);
    return {._anim = &rig, .character = &rider};
}

}  // namespace

Boat AddBoat(jv::Object& root) {
    Boat boat;
    jv::Object& body = root.AddChild("Boat");
    auto& rigidbody = body.Add<jv::Rigidbody>(jv::RigidbodySettings{
        .useGravity = false, .constraints = jv::kFreezePositionY | jv::kFreezePositionX | jv::kFreezeRotation});
    boat.behaviour = &body.Add<SplashMountain_PlayerBehaviour>(
        PlayerBehaviourSettings{.body = &rigidbody, .forwardSpeed = kForwardSpeed});
    // A rigid body joins the physics world only with a solid shape of its own: a small ball under the
    // keel, narrower than the gap between the obstacles of the two sides, so it never meets one.
    body.Add<jv::SphereCollider>(jv::SphereColliderSettings{.center = {0.0f, 0.1f, 0.0f}, .radius = 0.1f});
    jv::Object& hull = body.AddChild("Hull");
    hull.SetLocalPosition({0.0f, kHullHeight, 0.0f});
    hull.SetLayer(kWettingLayer);
    hull.Add<jv::MeshRenderer>(HullMesh(), jv::Material{});
    // Above the roll axis, so that leaning carries it clear of an obstacle on that side.
    hull.Add<jv::BoxCollider>(
        jv::BoxColliderSettings{.center = {0.0f, 0.8f, 0.2f}, .size = {0.5f, 0.7f, 1.6f}, .isTrigger = true});
    for (int i = 0; i < 2; ++i) {
        boat.riders.push_back(AddRider(hull, i));
    }
    AddBowSpray(hull);
    boat.hull = &hull;
    jv::Object& rig = body.AddChild("CameraRig");
    jv::Object& camera = rig.AddChild("Camera");
    const art::CameraPose pose = art::CameraPoseOf(kBoatCamera, {0.0f, 0.9f, -0.6f});
    camera.SetLocalPose(pose.position, pose.rotation);
    camera.SetTag("MainCamera");
    jv::CameraSettings view = art::CameraSettingsOf(kBoatCamera);
    view.farClip = kViewDistance;
    boat.camera = &camera.Add<jv::Camera>(view);
    boat.rig = &rig;
    return boat;
}

}  // namespace MiniGames::SplashMountain_Minigame
