#include "art/StallScene.h"

#include <array>
#include <optional>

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

// Where the queue waits: a loose line that starts at the stall's right and winds back across the
// plaza to the left, in front of the park, each guest turned a little towards the stall. Nearest first,
// so that a short queue stands close. Each has its own clip and face, so that the line looks eager, not
// parked: the nearest waves, one cheers, one gapes at the balloons.
struct Waiting {
    glm::vec3 at;
    float yaw;  // degrees
    ClipId clip;
    std::optional<Mood> mood;  // the clip's own when empty
};
const std::array<Waiting, 6> kQueue{{{{1.45f, 0, 4.4f}, -14.0f, ClipId::Wave, std::nullopt},
                                     {{0.45f, 0, 6.0f}, -6.0f, ClipId::Cheer, std::nullopt},
                                     {{-0.55f, 0, 5.8f}, 6.0f, ClipId::Idle, Mood::Happy},
                                     {{-1.35f, 0, 6.4f}, 12.0f, ClipId::Idle, Mood::Scared},
                                     {{-2.2f, 0, 7.3f}, 16.0f, ClipId::Idle, Mood::Neutral},
                                     {{2.6f, 0, 7.6f}, -18.0f, ClipId::Bored, std::nullopt}}};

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

// Bunches of balloons tied behind the poles frame the picture's sides at the park's height, every one a
// different colour, each cut by the picture's edge.
void AddFramingBalloons(jv::Object& root) {
    struct Tied {
        glm::vec3 at;
        std::uint32_t seed;  // picks the colour
    };
    constexpr std::array<Tied, 6> kBalloons{{{{-1.38f, 2.95f, 0.5f}, 1},
                                             {{-1.08f, 2.6f, 0.2f}, 2},
                                             {{-1.3f, 2.3f, -0.1f}, 4},
                                             {{1.38f, 2.95f, 0.5f}, 3},
                                             {{1.1f, 2.62f, 0.2f}, 0},
                                             {{1.3f, 2.3f, -0.1f}, 5}}};
    constexpr float kFramingBalloonScale = 0.75f;
    for (const Tied& balloon : kBalloons) {
        Prop(root, Piece::Balloon, balloon.seed, balloon.at, 0.0f, kFramingBalloonScale);
    }
}

}  // namespace

StallScene BuildStallScene(jv::Object& parent, const StallSceneSettings& settings) {
    jv::SceneDrawer::Lighting() = ToLightingSettings(settings.light, CameraPresets::Stall);
    StallScene scene;
    jv::Object& root = parent.AddChild("Stall");
    scene.root = &root;
    scene.camera = &AddCamera(root, CameraPresets::Stall);
    constexpr float kCloudHeight = 8.0f;  // metres: low enough to show under the panel
    SpawnBackdrop(root, {.seed = settings.seed, .detail = 0.5f, .nearEdge = 14.0f, .cloudHeight = kCloudHeight});
    // The ring path curves round behind the queue, across the whole picture.
    constexpr glm::vec3 kRingAt{0.0f, 0.0f, 3.0f};
    constexpr float kRingScale = 0.85f;
    Prop(root, Piece::Path, 0, kRingAt, 0.0f, kRingScale);
    jv::Object& stall = Prop(root, Piece::Stall, 0, {0.0f, 0.0f, kCounterZ});
    scene.counter = &stall.AddChild("Counter");
    scene.counter->SetLocalPosition({0.0f, kCounterHeight, 0.0f});
    AddFramingBalloons(root);

    scene.hero = &AddGuest(root, "Hero", {.seed = settings.seed * 7 + 3, .detail = kHeroDetail, .mood = Mood::Happy},
                           glm::vec3(0.0f), 0.0f, settings.heroScale);
    const std::vector<std::uint32_t> seeds = CrowdSeeds(settings.seed, settings.queueLength);
    for (std::size_t i = 0; i < seeds.size() && i < kQueue.size(); ++i) {
        scene.queue.push_back(&AddGuest(root, "Queue",
                                        {.seed = seeds[i],
                                         .detail = kQueueDetail,
                                         .clip = kQueue[i].clip,
                                         .clipOffset = 0.37f * static_cast<float>(i),
                                         .mood = kQueue[i].mood},
                                        kQueue[i].at, kQueue[i].yaw));
    }
    return scene;
}

}  // namespace art
