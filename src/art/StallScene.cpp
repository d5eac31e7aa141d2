#include "art/StallScene.h"

#include <array>

#include "art/Backdrop.h"
#include "art/FitWidth.h"
#include "art/Park.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"

namespace art {
namespace {

constexpr float kHeroDetail = 1.25f;
constexpr float kQueueDetail = 0.7f;
constexpr float kPropDetail = 1.0f;

// Where the queue waits: a loose line winding back into the park, each turned a little.
struct Spot {
    glm::vec3 at;
    float yaw;  // degrees
};
constexpr std::array<Spot, 6> kQueueSpots{{{{-1.25f, 0, 3.9f}, 14.0f},
                                           {{1.3f, 0, 4.1f}, -16.0f},
                                           {{-0.35f, 0, 5.0f}, -4.0f},
                                           {{2.2f, 0, 5.6f}, -12.0f},
                                           {{-2.3f, 0, 5.9f}, 16.0f},
                                           {{0.7f, 0, 6.6f}, -8.0f}}};
// The nearest wave at the player and the middle one cheers, so that the line looks eager, not parked.
constexpr std::array<ClipId, 6> kQueueClips{ClipId::Wave,  ClipId::Idle, ClipId::Cheer,
                                            ClipId::Bored, ClipId::Idle, ClipId::Cheer};

// Glossy props are lit per pixel; ground, which has no gloss, per vertex with the soft ground shadow.
jv::Material PropMaterial(Piece piece) {
    if (piece == Piece::Path) {
        return jv::Material{.softShadow = true};
    }
    return jv::Material{.perPixelLight = true};
}

jv::Object& Prop(jv::Object& parent, Piece piece, std::uint32_t seed, glm::vec3 at, float yaw = 0.0f,
                 float scale = 1.0f) {
    jv::Object& object = parent.AddChild(std::string(PieceName(piece)));
    object.SetLocalPosition(at);
    object.SetLocalEuler({0.0f, yaw, 0.0f});
    object.SetLocalScale(glm::vec3(scale));
    object.Add<jv::MeshRenderer>(ParkPiece(piece, seed, kPropDetail), PropMaterial(piece));
    return object;
}

jv::Object& AddCamera(jv::Object& root, const CameraPreset& preset) {
    jv::Object& camera = root.AddChild("Camera");
    const CameraPose pose = CameraPoseOf(preset);
    camera.SetLocalPose(pose.position, pose.rotation);
    camera.SetTag("MainCamera");
    camera.Add<jv::Camera>(CameraSettingsOf(preset));
    camera.Add<FitWidth>();
    return camera;
}

GuestRig& AddGuest(jv::Object& root, const char* name, GuestRigSettings settings, glm::vec3 at, float yaw,
                   float scale = 1.0f) {
    jv::Object& guest = root.AddChild(name);
    guest.SetLocalPosition(at);
    guest.SetLocalEuler({0.0f, yaw, 0.0f});
    guest.SetLocalScale(glm::vec3(scale));
    return guest.Add<GuestRig>(std::move(settings));
}

// Bunches of balloons tied behind the poles frame the picture's sides, every one a different colour.
void AddFramingBalloons(jv::Object& root) {
    struct Tied {
        glm::vec3 at;
        std::uint32_t seed;  // picks the colour
    };
    constexpr std::array<Tied, 6> kBalloons{{{{-1.05f, 2.3f, -0.6f}, 0},
                                             {{-1.3f, 2.75f, -0.2f}, 4},
                                             {{-1.0f, 2.95f, 0.3f}, 2},
                                             {{1.1f, 2.35f, -0.5f}, 3},
                                             {{1.35f, 2.8f, -0.1f}, 5},
                                             {{1.05f, 3.0f, 0.4f}, 1}}};
    for (const Tied& balloon : kBalloons) {
        Prop(root, Piece::Balloon, balloon.seed, balloon.at, 0.0f, 0.85f);
    }
}

}  // namespace

StallScene BuildStallScene(jv::Object& parent, const StallSceneSettings& settings) {
    jv::SceneDrawer::Lighting() = ToLightingSettings(settings.light, CameraPresets::Stall);
    StallScene scene;
    jv::Object& root = parent.AddChild("Stall");
    scene.root = &root;
    scene.camera = &AddCamera(root, CameraPresets::Stall);
    SpawnBackdrop(root, {.seed = settings.seed, .detail = 0.5f, .nearEdge = 14.0f});
    Prop(root, Piece::Path, 0, {0.0f, 0.0f, 5.0f});
    jv::Object& stall = Prop(root, Piece::Stall, 0, {0.0f, 0.0f, kCounterZ});
    scene.counter = &stall.AddChild("Counter");
    scene.counter->SetLocalPosition({0.0f, kCounterHeight, 0.0f});
    AddFramingBalloons(root);

    scene.hero = &AddGuest(root, "Hero", {.seed = settings.seed * 7 + 3, .detail = kHeroDetail, .mood = Mood::Joy},
                           glm::vec3(0.0f), 0.0f, settings.heroScale);
    const std::vector<std::uint32_t> seeds = CrowdSeeds(settings.seed, settings.queueLength);
    for (std::size_t i = 0; i < seeds.size() && i < kQueueSpots.size(); ++i) {
        scene.queue.push_back(&AddGuest(root, "Queue",
                                        {.seed = seeds[i],
                                         .detail = kQueueDetail,
                                         .clip = kQueueClips[i],
                                         .clipOffset = 0.37f * static_cast<float>(i)},
                                        kQueueSpots[i].at, kQueueSpots[i].yaw));
    }
    return scene;
}

}  // namespace art
