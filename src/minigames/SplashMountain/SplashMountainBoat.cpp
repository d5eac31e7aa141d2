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
constexpr float kRiderScale = 0.62f;
constexpr float kPropDetail = 1.0f;
constexpr float kForwardSpeed = 7.0f;              // metres a second
constexpr std::uint32_t kRiderSeeds[] = {21, 34};  // the two rewarded riders
// Fog closes the view well before the flume's dressed banks end, and nothing past it is drawn: the fences
// and lamps of the far banks would cost more triangles than the whole near scene.
constexpr float kViewDistance = 70.0f;  // metres
// Closer and lower than the usual chase view, so that the rider's face reads above the stern.
constexpr art::CameraPreset kBoatCamera{.verticalFovDegrees = 58.0f,
                                        .pitchDownDegrees = 19.0f,
                                        .rollDegrees = 3.0f,
                                        .height = 3.4f,
                                        .back = 4.6f,
                                        .fogNear = 25.0f,
                                        .fogFar = kViewDistance,
                                        .bend = 0.0009f};

// A flume boat, pointed at the bow (+Z): a spindle turned on its side and pressed wide and flat, two cream
// bands, a gunwale rim round the open cockpit and its shaded floor, where the rider sits low.
void AddHull(art::MeshBuilder& builder) {
    constexpr float kAxisHeight = 0.18f;               // the hull's axis above the boat's origin
    constexpr glm::vec3 kPressed{1.25f, 0.72f, 1.0f};  // wide and flat
    builder.PushTransform(glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, kAxisHeight, 0.0f}), kPressed));
    builder.Lathe(
        {.base = {0.0f, 0.0f, -1.3f},
         .rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)),
         .profile =
             {{0.0f, 0.0f}, {0.42f, 0.06f}, {0.55f, 0.4f}, {0.58f, 1.3f}, {0.5f, 2.15f}, {0.28f, 2.6f}, {0.0f, 2.8f}},
         .smoothing = 3,
         .colour = art::Palette::Candy.red,
         .bands = {0.45f, 0.62f, 1.95f, 2.12f},
         .bandColour = art::Palette::Cream,
         .gloss = art::Gloss::Paint,
         .segments = 18});
    builder.PopTransform();
}

void AddCockpit(art::MeshBuilder& builder) {
    constexpr float kRimHeight = 0.57f;
    constexpr glm::vec2 kRimRadii{0.45f, 0.95f};  // across and along
    constexpr int kRimPoints = 12;
    builder.Ellipsoid({.centre = {0.0f, kRimHeight, -0.05f},
                       .radii = {kRimRadii.x - 0.02f, 0.06f, kRimRadii.y - 0.04f},
                       .colour = art::Palette::Ink * 0.5f + art::Palette::Candy.red * 0.5f});
    std::vector<glm::vec3> rim;
    for (int i = 0; i <= kRimPoints; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kRimPoints);
        rim.push_back({std::sin(angle) * kRimRadii.x, kRimHeight, std::cos(angle) * kRimRadii.y - 0.05f});
    }
    builder.Tube({.points = std::move(rim),
                  .radii = {0.07f},
                  .colour = art::Palette::Candy.yellow,
                  .gloss = art::Gloss::Paint,
                  .sides = 8,
                  .samplesPerSpan = 3});
}

art::SharedMesh HullMesh() {
    return art::MeshCache::Shared().Get("SplashHull", 2, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        AddHull(builder);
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
    hull.Add<jv::MeshRenderer>(HullMesh(), jv::Material{.perPixelLight = true});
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
