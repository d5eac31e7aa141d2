// The log boat: a rigid body that keeps to the flume, its rolling hull with the trigger that meets the
// obstacles, coins and finish, the two riders (one shown: the selected rewarded item) and the chase
// camera on its rig.

#include <string>

#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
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

art::SharedMesh HullMesh() {
    return art::MeshCache::Shared().Get("SplashHull", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        builder.RoundedBox({.centre = {0.0f, 0.25f, 0.0f},
                            .halfSize = {0.62f, 0.28f, 1.25f},
                            .radius = 0.24f,
                            .colour = art::Palette::Wood,
                            .gloss = art::Gloss::Paint});
        builder.Ellipsoid(
            {.centre = {0.0f, 0.42f, 1.25f}, .radii = {0.55f, 0.32f, 0.5f}, .colour = art::Palette::Candy.red});
        builder.RoundedBox({.centre = {0.0f, 0.5f, 0.0f},
                            .halfSize = {0.5f, 0.06f, 1.0f},
                            .radius = 0.05f,
                            .colour = art::Palette::Candy.blue,
                            .gloss = art::Gloss::Paint});
        return builder.Build();
    });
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
    boat.hull = &hull;
    jv::Object& rig = body.AddChild("CameraRig");
    jv::Object& camera = rig.AddChild("Camera");
    const art::CameraPose pose = art::CameraPoseOf(art::CameraPresets::Chase, {0.0f, 0.9f, -0.6f});
    camera.SetLocalPose(pose.position, pose.rotation);
    camera.SetTag("MainCamera");
    boat.camera = &camera.Add<jv::Camera>(art::CameraSettingsOf(art::CameraPresets::Chase));
    boat.rig = &rig;
    return boat;
}

}  // namespace MiniGames::SplashMountain_Minigame
