#include "art/StallScene.h"

#include <algorithm>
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

jv::Object& Place(jv::Object& parent, Piece piece, std::uint32_t seed, float detail, jv::Material material,
                  glm::vec3 at, float yaw, glm::vec3 scale) {
    jv::Object& object = parent.AddChild(std::string(PieceName(piece)));
    object.SetLocalPosition(at);
    object.SetLocalEuler({0.0f, yaw, 0.0f});
    object.SetLocalScale(scale);
    object.Add<jv::MeshRenderer>(ParkPiece(piece, seed, detail), material);
    return object;
}

jv::Object& Prop(jv::Object& parent, Piece piece, std::uint32_t seed, glm::vec3 at, float yaw = 0.0f,
                 float scale = 1.0f) {
    return Place(parent, piece, seed, kPropDetail, PropMaterial(piece), at, yaw, glm::vec3(scale));
}

// The park's edge behind the queue, which the backdrop leaves to the scene in front of it: bushes closing the
// plaza where its paving ends, a small carousel just past them, and firs among the trees beyond. The
// backdrop itself stands well back, so that its attractions read as a small park beyond the plaza.
constexpr float kParkDetail = 0.55f;
constexpr float kPavingEnd = 12.0f;  // metres: the far edge of the plaza's paving
constexpr float kParkEdge = 18.0f;   // metres: where the backdrop begins
// The backdrop's one string of flags crosses the plaza behind the queue, in front of the hedge, so that it
// hangs large and low across the picture, just above the queue's heads.
constexpr float kBuntingHeight = 2.4f;  // metres up the lamps
constexpr float kBuntingAtZ = 9.0f;     // metres ahead of the hero

void AddCarousel(jv::Object& park, std::uint32_t seed) {
    constexpr glm::vec3 kAt{0.9f, 0.0f, kPavingEnd + 3.4f};
    constexpr float kScale = 0.62f;
    // The sun stands behind the camera, so the carousel's shadow falls behind it, out of sight, and its deck
    // hides the canopy's: drawn without shadows, its picture is kept between frames like the far park's.
    constexpr jv::Material kUnshadowed{.castsShadow = false, .receivesShadow = false};
    Place(park, Piece::Carousel, seed, kParkDetail, kUnshadowed, kAt, 20.0f, glm::vec3(kScale));
}

// Bushes along the paving's far edge, either side of a way in down the middle.
void AddPlazaHedge(jv::Object& park, std::uint32_t seed) {
    constexpr float kSection = 2.0f;  // metres: the hedge piece's length
    constexpr int kSectionsASide = 4;
    constexpr float kWayIn = 1.6f;  // metres either side of the middle
    constexpr float kBehindTheEdge = 0.5f;
    const jv::Material far{.bend = true};
    for (int i = 0; i < kSectionsASide; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (kWayIn + kSection * (static_cast<float>(i) + 0.5f));
            const auto pieceSeed = seed + static_cast<std::uint32_t>(i * 2 + (side > 0.0f ? 1 : 0));
            Place(park, Piece::Hedge, pieceSeed, kParkDetail, far, {x, 0.0f, kPavingEnd + kBehindTheEdge},
                  side * 3.0f * static_cast<float>(i), glm::vec3(1.0f));
        }
    }
}

// Firs in the band between the tents and the castle, each where nothing of the backdrop stands: spots are
// tried in turn until enough are clear. Metres past the backdrop's near edge.
void AddFirs(jv::Object& park, std::uint32_t seed, std::vector<Footprint> taken) {
    struct Fir {
        glm::vec2 at;  // x, metres past the near edge
        float scale;
    };
    constexpr std::array<Fir, 10> kSpots{{{{-5.6f, 10.6f}, 1.05f},
                                          {{-4.3f, 11.9f}, 0.9f},
                                          {{-3.0f, 10.0f}, 1.1f},
                                          {{2.9f, 11.2f}, 0.95f},
                                          {{4.2f, 9.8f}, 1.15f},
                                          {{5.7f, 11.4f}, 0.85f},
                                          {{-6.8f, 9.4f}, 0.95f},
                                          {{-1.6f, 11.6f}, 0.9f},
                                          {{1.4f, 10.2f}, 1.0f},
                                          {{6.9f, 9.6f}, 1.05f}}};
    constexpr std::size_t kFirs = 6;
    const float firRadius = ParkPiece(Piece::Conifer, seed, kParkDetail)->LocalBounds().Extents().x;
    const jv::Material far{.bend = true};
    std::size_t placed = 0;
    for (std::size_t i = 0; i < kSpots.size() && placed < kFirs; ++i) {
        const glm::vec2 at{kSpots[i].at.x, kParkEdge + kSpots[i].at.y};
        const Footprint fir{at, firRadius * kSpots[i].scale};
        if (!IsClear(taken, fir)) {
            continue;
        }
        Place(park, Piece::Conifer, seed + static_cast<std::uint32_t>(i), kParkDetail, far, {at.x, 0.0f, at.y}, 0.0f,
              glm::vec3(kSpots[i].scale));
        taken.push_back(fir);
        ++placed;
    }
}

// A big top in red and white just past the hedge on the left, whatever the backdrop's seed: the tent the
// picture's left side is known by.
void AddBigTop(jv::Object& park) {
    constexpr glm::vec3 kAt{-3.0f, 0.0f, kPavingEnd + 2.8f};
    constexpr float kYaw = 20.0f;  // degrees: its door turned a little towards the middle
    constexpr float kScale = 1.1f;
    const jv::Material far{.bend = true};
    Place(park, Piece::Tent, kRedTentSeed, kParkDetail, far, kAt, kYaw, glm::vec3(kScale));
}

void AddParkBehindTheQueue(jv::Object& root, std::uint32_t seed, const BackdropSettings& backdrop) {
    jv::Object& park = root.AddChild("ParkEdge");
    AddPlazaHedge(park, seed);
    AddBigTop(park);
    AddCarousel(park, seed);
    AddFirs(park, seed, StandingFootprints(BuildBackdrop(backdrop)));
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
    constexpr std::array<Tied, 6> kBalloons{{{{-1.24f, 3.0f, 0.5f}, 1},
                                             {{-1.1f, 2.66f, 0.2f}, 2},
                                             {{-1.1f, 2.3f, -0.1f}, 4},
                                             {{1.24f, 3.0f, 0.5f}, 3},
                                             {{1.1f, 2.66f, 0.2f}, 0},
                                             {{1.1f, 2.3f, -0.1f}, 5}}};
    constexpr float kFramingBalloonScale = 0.75f;
    // The sun stands over the camera's shoulder, so their shadows would fall on the plaza well inside the
    // picture, round blobs and a string far from any balloon: they cast none.
    constexpr jv::Material kNoShadow{.castsShadow = false, .perPixelLight = true};
    for (const Tied& balloon : kBalloons) {
        Place(root, Piece::Balloon, balloon.seed, kPropDetail, kNoShadow, balloon.at, 0.0f,
              glm::vec3(kFramingBalloonScale));
    }
}

}  // namespace

std::vector<Footprint> StandingFootprints(const std::vector<PlacedMesh>& layout) {
    constexpr float kOnTheGround = 0.01f;  // metres: higher pieces hang or fly
    constexpr float kWidest = 8.0f;        // metres: wider ones are the ground itself (paving, lawn, hills)
    std::vector<Footprint> footprints;
    for (const PlacedMesh& placed : layout) {
        const glm::vec3 at = placed.transform[3];
        if (!placed.mesh || placed.parent >= 0 || at.y > kOnTheGround) {
            continue;
        }
        const jv::Bounds& box = placed.mesh->LocalBounds();
        const float scale = glm::length(glm::vec3(placed.transform[0]));
        const float reach = scale * std::max({-box.min.x, box.max.x, -box.min.z, box.max.z});
        if (reach < kWidest) {
            footprints.push_back({{at.x, at.z}, reach});
        }
    }
    return footprints;
}

bool IsClear(const std::vector<Footprint>& taken, const Footprint& wanted) {
    constexpr float kOverlap = 0.5f;
    return std::none_of(taken.begin(), taken.end(), [&](const Footprint& other) {
        const float larger = std::max(other.radius, wanted.radius);
        const float smaller = std::min(other.radius, wanted.radius);
        return glm::distance(other.centre, wanted.centre) < larger + kOverlap * smaller;
    });
}

StallScene BuildStallScene(jv::Object& parent, const StallSceneSettings& settings) {
    jv::SceneDrawer::Lighting() = ToLightingSettings(settings.light, CameraPresets::Stall);
    StallScene scene;
    jv::Object& root = parent.AddChild("Stall");
    scene.root = &root;
    scene.camera = &AddCamera(root, CameraPresets::Stall);
    constexpr float kCloudHeight = 8.0f;  // metres: low enough to show under the panel
    const BackdropSettings backdrop{.seed = settings.seed,
                                    .detail = 0.5f,
                                    .nearEdge = kParkEdge,
                                    .cloudHeight = kCloudHeight,
                                    .buntingHeight = kBuntingHeight,
                                    .buntingAhead = kBuntingAtZ - kParkEdge};
    SpawnBackdrop(root, backdrop);
    // The ring path curves round behind the queue, across the whole picture.
    constexpr glm::vec3 kRingAt{0.0f, 0.0f, 3.0f};
    constexpr float kRingScale = 0.85f;
    Prop(root, Piece::Path, 0, kRingAt, 0.0f, kRingScale);
    AddParkBehindTheQueue(root, settings.seed, backdrop);
    jv::Object& stall = Prop(root, settings.counter ? Piece::Stall : Piece::StallFrame, 0, {0.0f, 0.0f, kCounterZ});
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
