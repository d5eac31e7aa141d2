#include "art/gallery/GallerySheets.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "art/Backdrop.h"
#include "art/CoasterRide.h"
#include "art/Effects.h"
#include "art/Guest.h"
#include "art/GuestClips.h"
#include "art/GuestRagdoll.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "art/PushButton.h"
#include "art/StallScene.h"
#include "art/Track.h"
#include "art/gallery/Studio.h"
#include "art/gallery/WidgetSheet.h"
#include "art/widgets/Widgets.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/math/Space.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiFactory.h"

namespace art::gallery {
namespace {

constexpr glm::u8vec4 kSheetBackground{0x33, 0x20, 0x5E, 255};  // ink between cells
constexpr float kSpacing = 6.0f;                                // metres between subjects shot one by one

jv::Object& AddCamera(jv::Scene& scene, float fov) {
    jv::Object& camera = scene.CreateObject("Camera");
    camera.Add<jv::Camera>(jv::CameraSettings{.fieldOfView = fov});
    return camera;
}

void Aim(jv::Object& camera, glm::vec3 from, glm::vec3 at) {
    camera.SetPosition(from);
    camera.SetRotation(jv::LookRotation(at - from));
}

jv::Object& AddPiece(jv::Scene& scene, Piece piece, std::uint32_t seed, glm::vec3 at, float detail = 1.0f) {
    jv::Object& object = scene.CreateObject(std::string(PieceName(piece)));
    object.SetPosition(at);
    object.Add<jv::MeshRenderer>(ParkPiece(piece, seed, detail), jv::Material{.perPixelLight = true});
    return object;
}

GuestRig& AddGuest(jv::Scene& scene, GuestRigSettings settings, glm::vec3 at, float yaw = 0.0f) {
    jv::Object& guest = scene.CreateObject("Guest");
    guest.SetPosition(at);
    guest.SetEuler({0.0f, yaw, 0.0f});
    return guest.Add<GuestRig>(std::move(settings));
}

// A balloon held by its string's end: the knot floats a string's length above the hand, upright.
void HoldBalloon(jv::Scene& scene, jv::Object& hand, std::uint32_t seed, float detail) {
    constexpr float kStringLength = 0.9f;  // metres, the balloon piece's
    jv::Object& balloon = scene.CreateObject("Balloon", &hand);
    balloon.SetPosition(hand.Position() + glm::vec3(0.0f, kStringLength * hand.LossyScale().y, 0.0f));
    constexpr float kLeanOut = 35.0f;  // degrees: the balloon leans away from her, over the pump
    balloon.SetRotation(jv::EulerToQuat({0.0f, 0.0f, kLeanOut}));
    balloon.Add<jv::MeshRenderer>(ParkPiece(Piece::Balloon, seed, detail), jv::Material{.perPixelLight = true});
}

void UseLight(const LightPreset& light, const CameraPreset& camera) {
    jv::SceneDrawer::Lighting() = ToLightingSettings(light, camera);
}

// The first seed from `from` whose guest wears `hair` and `top`, in a top colour unlike `besides`; `from`
// itself when none does within the search.
std::uint32_t SeedWearing(HairStyle hair, TopStyle top, std::uint32_t from, Colour besides) {
    constexpr std::uint32_t kSearch = 4000;
    for (std::uint32_t seed = from; seed < from + kSearch; ++seed) {
        const GuestLook look = GuestLook::FromSeed(seed);
        if (look.hairStyle == hair && look.topStyle == top && look.top != besides) {
            return seed;
        }
    }
    return from;
}

// The guests of the look's line-up: each pose at the moment of its clip that shows it best, with the face that
// suits it, the park behind. Each wears another hair style, as a showcase should.
std::string LineUpSheet(Studio& studio, const std::string& directory) {
    struct Pose {
        ClipId clip;
        float moment;  // of the clip's length
        HairStyle hair;
        TopStyle top;
    };
    constexpr std::array<Pose, 8> kPoses{{{ClipId::Idle, 0.3f, HairStyle::Quiff, TopStyle::Dungarees},
                                          {ClipId::Walk, 0.25f, HairStyle::Cap, TopStyle::Stripes},
                                          {ClipId::Cheer, 0.55f, HairStyle::Pigtails, TopStyle::Dress},
                                          {ClipId::Scared, 0.3f, HairStyle::Spikes, TopStyle::Dungarees},
                                          {ClipId::Sad, 0.3f, HairStyle::Bob, TopStyle::Dress},
                                          {ClipId::Wave, 0.5f, HairStyle::Curls, TopStyle::Stripes},
                                          {ClipId::Hold, 0.3f, HairStyle::Bun, TopStyle::Star},
                                          {ClipId::Sit, 0.3f, HairStyle::Hat, TopStyle::Dungarees}}};
    constexpr float kSpacing = 1.32f;  // metres between guests
    constexpr glm::ivec2 kPicture{1600, 640};
    jv::Scene scene;
    UseLight(LightPresets::Day(), CameraPresets::Reward);
    jv::Object& world = scene.CreateObject("World");
    SpawnBackdrop(world, {.seed = 3, .detail = 0.5f, .nearEdge = 7.0f});
    Colour neighbour{0.0f};
    for (std::size_t i = 0; i < kPoses.size(); ++i) {
        const Pose& pose = kPoses[i];
        const float x = (static_cast<float>(i) - 3.5f) * kSpacing;
        const float offset = pose.moment * GuestClipOf(pose.clip).duration;
        const std::uint32_t seed = SeedWearing(pose.hair, pose.top, static_cast<std::uint32_t>(i + 11), neighbour);
        neighbour = GuestLook::FromSeed(seed).top;
        GuestRig& rig = AddGuest(scene, {.seed = seed, .clip = pose.clip, .clipOffset = offset}, {x, 0.0f, 0.0f});
        if (pose.clip == ClipId::Hold) {
            HoldBalloon(scene, *rig.Socket(GuestSocket::HandLeft), 2, 1.0f);
        }
        if (pose.clip == ClipId::Sit) {
            AddPiece(scene, Piece::Bench, 0, {x, 0.0f, 0.12f});
        }
    }
    // The line-up stands inside a ring path, seen nearly level so that the park fills the middle band.
    constexpr float kRingScale = 0.75f;
    AddPiece(scene, Piece::Path, 0, {0.0f, 0.0f, 1.2f}).SetLocalScale(glm::vec3(kRingScale, 1.0f, kRingScale));
    Aim(AddCamera(scene, 30.0f), {0.0f, 1.6f, -9.6f}, {0.0f, 1.22f, 0.0f});
    const std::string path = directory + "/guests.png";
    studio.Shoot(kPicture).Write(path);
    return path;
}

// Staff and every costume over the same seeded people, the plain guest first.
std::string CostumeSheet(Studio& studio, const std::string& directory) {
    jv::Scene scene;
    UseLight(LightPresets::Day(), CameraPresets::Reward);
    jv::Object& world = scene.CreateObject("World");
    SpawnBackdrop(world, {.seed = 5, .detail = 0.5f, .nearEdge = 4.0f});
    struct Outfit {
        bool staff;
        Costume costume;
        ClipId clip;
    };
    constexpr std::array<Outfit, 6> kOutfits{{{false, Costume::None, ClipId::Idle},
                                              {true, Costume::None, ClipId::Wave},
                                              {false, Costume::Chef, ClipId::Hold},
                                              {false, Costume::Pirate, ClipId::Angry},
                                              {false, Costume::Astronaut, ClipId::Cheer},
                                              {false, Costume::Mascot, ClipId::Wave}}};
    constexpr std::uint32_t kSeed = 21;
    for (std::size_t i = 0; i < kOutfits.size(); ++i) {
        const float x = (static_cast<float>(i) - 2.5f) * 1.25f;
        AddGuest(scene,
                 {.seed = kSeed + static_cast<std::uint32_t>(i % 3),
                  .clip = kOutfits[i].clip,
                  .clipOffset = 0.3f,
                  .staff = kOutfits[i].staff,
                  .costume = kOutfits[i].costume},
                 {x, 0.0f, 0.0f});
    }
    Aim(AddCamera(scene, 24.0f), {0.0f, 2.0f, -9.5f}, {0.0f, 0.95f, 0.0f});
    const std::string path = directory + "/guests-costumes.png";
    studio.Shoot({1400, 640}).Write(path);
    return path;
}

// A little gold crown, open beneath, its band's foot at the origin: a worn thing a little wider than a bun's
// knot, which pokes up into it.
constexpr float kCrownRadius = 0.19f;

jv::MeshData LittleCrown() {
    constexpr float kRadius = kCrownRadius;
    constexpr float kBand = 0.08f;
    constexpr float kWall = 0.012f;
    constexpr int kPoints = 5;
    MeshBuilder b{1.0f};
    b.Lathe({.profile = {{kRadius - kWall, kBand},
                         {kRadius - kWall, 0.0f},
                         {kRadius, 0.0f},
                         {kRadius + 0.01f, kBand},
                         {kRadius - kWall, kBand}},
             .colour = Palette::Gold,
             .gloss = Gloss::Paint,
             .segments = 20,
             .capped = false});
    for (int i = 0; i < kPoints; ++i) {
        const float turn = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kPoints);
        const glm::vec3 rim{std::sin(turn) * kRadius, kBand, -std::cos(turn) * kRadius};
        b.Ellipsoid({.centre = rim + glm::vec3(0.0f, 0.035f, 0.0f),
                     .radii = {0.03f, 0.05f, 0.03f},
                     .colour = Palette::Gold,
                     .gloss = Gloss::Paint,
                     .segments = 8,
                     .rings = 5});
    }
    b.Ellipsoid({.centre = {0.0f, kBand * 0.5f, -kRadius - 0.01f},
                 .radii = {0.03f, 0.03f, 0.015f},
                 .colour = Palette::Candy.red,
                 .gloss = Gloss::Balloon,
                 .segments = 8,
                 .rings = 5});
    return b.Build();
}

// Every hair style and costume wearing a crown, open beneath, where its rim rests: seen a little from above
// and aside, it should sit over the hair or headwear, neither sunk into it nor floating over it.
std::string WornSheet(Studio& studio, const std::string& directory) {
    constexpr int kCell = 300;
    constexpr int kColumns = 6;
    constexpr int kHeads = kHairStyleCount + kCostumeCount - 1;
    constexpr int kRows = (kHeads + kColumns - 1) / kColumns;
    jv::Scene scene;
    UseLight(LightPresets::Day(), CameraPresets::Reward);
    Picture sheet = Picture::Blank({kCell * kColumns, kCell * kRows}, kSheetBackground);
    const SharedMesh crown =
        MeshCache::Shared().Get("gallery-crown", 0, 1.0f, [](std::uint32_t, float) { return LittleCrown(); });
    jv::Object& camera = AddCamera(scene, 24.0f);
    for (int i = 0; i < kHeads; ++i) {
        const glm::vec3 at{static_cast<float>(i) * kSpacing, 0.0f, 0.0f};
        AddPiece(scene, Piece::Ground, 0, at);
        GuestRigSettings settings{.detail = 1.25f, .mood = Mood::Happy};
        if (i < kHairStyleCount) {
            settings.seed = SeedWearing(static_cast<HairStyle>(i), TopStyle::Stripes,
                                        static_cast<std::uint32_t>(60 + i), Colour{0.0f});
        } else {
            settings.seed = static_cast<std::uint32_t>(70 + i);
            settings.costume = static_cast<Costume>(i - kHairStyleCount + 1);
        }
        GuestRig& rig = AddGuest(scene, settings, at);
        rig.Advance(0.0f);
        jv::Object& worn = scene.CreateObject("Crown", rig.Socket(GuestSocket::HeadTop));
        const glm::vec3 rim = GuestRimSocketOf(rig.Look(), kCrownRadius).position;
        worn.SetLocalPosition(rim - GuestSocketOf(rig.Look(), GuestSocket::HeadTop).position);
        worn.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        worn.Add<jv::MeshRenderer>(crown, jv::Material{.perPixelLight = true});
        const glm::vec3 top = rig.Socket(GuestSocket::HeadTop)->Position();
        Aim(camera, top + glm::vec3(0.7f, 0.3f, -2.2f), top + glm::vec3(0.0f, -0.12f, 0.0f));
        sheet.Paste(studio.Shoot({kCell, kCell}), {(i % kColumns) * kCell, (i / kColumns) * kCell});
    }
    const std::string path = directory + "/guests-worn.png";
    sheet.Write(path);
    return path;
}

// Guests knocked over: rag dolls dropped and flung onto the ground, shot once they have landed.
std::string RagdollSheet(Studio& studio, const std::string& directory) {
    jv::Scene scene;
    jv::PhysicsWorld physics{scene};
    UseLight(LightPresets::Day(), CameraPresets::Reward);
    AddPiece(scene, Piece::Ground, 0, glm::vec3(0.0f));
    jv::Object& floor = scene.CreateObject("Floor");
    floor.SetPosition({0.0f, -0.5f, 0.0f});
    floor.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = glm::vec3(40.0f, 1.0f, 40.0f)});
    struct Throw {
        glm::vec3 at;
        glm::vec3 velocity;  // m/s
        glm::vec3 spin;      // rad/s
        ClipId clip;
    };
    constexpr std::array<Throw, 3> kThrows{
        {{{-1.7f, 0.2f, 0.0f}, {0.0f, 0.5f, 1.6f}, {1.5f, 0.0f, 0.0f}, ClipId::Walk},
         {{0.0f, 1.2f, 0.0f}, {0.4f, 2.0f, 0.0f}, {0.0f, 0.0f, 3.0f}, ClipId::Cheer},
         {{1.7f, 0.3f, 0.0f}, {-0.8f, 1.0f, -0.6f}, {0.0f, 2.0f, 1.0f}, ClipId::Scared}}};
    std::vector<GuestRagdoll*> ragdolls;
    for (std::size_t i = 0; i < kThrows.size(); ++i) {
        GuestRig& rig =
            AddGuest(scene, {.seed = static_cast<std::uint32_t>(31 + i), .clip = kThrows[i].clip}, kThrows[i].at);
        GuestRagdoll& ragdoll = rig.GetObject().Add<GuestRagdoll>();
        ragdoll.GoLimp(kThrows[i].velocity, kThrows[i].spin);
        ragdolls.push_back(&ragdoll);
    }
    constexpr int kSteps = 70;  // 1.4 s: landed and rolled to rest
    for (int step = 0; step < kSteps; ++step) {
        physics.Step();
        for (GuestRagdoll* ragdoll : ragdolls) {
            ragdoll->ShowBodies();
        }
    }
    Aim(AddCamera(scene, 30.0f), {0.0f, 3.2f, -6.5f}, {0.0f, 0.3f, 0.0f});
    const std::string path = directory + "/guests-ragdoll.png";
    studio.Shoot({1200, 560}).Write(path);
    return path;
}

// Every mood close up.
std::string FaceSheet(Studio& studio, const std::string& directory) {
    constexpr int kCell = 300;
    jv::Scene scene;
    UseLight(LightPresets::Day(), CameraPresets::Reward);
    Picture sheet = Picture::Blank({kCell * kMoodCount, kCell}, kSheetBackground);
    jv::Object& camera = AddCamera(scene, 24.0f);
    for (int m = 0; m < kMoodCount; ++m) {
        const glm::vec3 at{static_cast<float>(m) * kSpacing, 0.0f, 0.0f};
        AddPiece(scene, Piece::Ground, 0, at);
        AddGuest(scene, {.seed = static_cast<std::uint32_t>(m * 3 + 40), .detail = 1.25f, .mood = static_cast<Mood>(m)},
                 at);
        // Far enough back that spikes, caps and hats stay inside the cell.
        Aim(camera, at + glm::vec3(0.0f, 1.6f, -3.0f), at + glm::vec3(0.0f, 1.18f, 0.0f));
        sheet.Paste(studio.Shoot({kCell, kCell}), {m * kCell, 0});
    }
    const std::string path = directory + "/guests-faces.png";
    sheet.Write(path);
    return path;
}

// One row a clip, six frames across its length.
std::string ClipSheet(Studio& studio, const std::string& directory, int firstClip, int clipCount,
                      const std::string& name) {
    constexpr glm::ivec2 kCell{240, 300};
    constexpr int kFrames = 6;
    jv::Scene scene;
    UseLight(LightPresets::Day(), CameraPresets::Reward);
    Picture sheet = Picture::Blank({kCell.x * kFrames, kCell.y * clipCount}, kSheetBackground);
    jv::Object& camera = AddCamera(scene, 30.0f);
    for (int row = 0; row < clipCount; ++row) {
        const GuestClip& clip = GuestClips()[static_cast<std::size_t>(firstClip + row)];
        const glm::vec3 at{static_cast<float>(row) * kSpacing, 0.0f, 0.0f};
        AddPiece(scene, Piece::Ground, 0, at);
        GuestRig& rig = AddGuest(scene, {.seed = static_cast<std::uint32_t>(firstClip + row + 3), .detail = 0.8f}, at);
        rig.Play(clip.id, 0.0f);
        Aim(camera, at + glm::vec3(2.2f, 1.9f, -4.2f), at + glm::vec3(0.0f, 0.75f, 0.0f));
        const float step = clip.duration / static_cast<float>(clip.loops ? kFrames : kFrames - 1);
        for (int frame = 0; frame < kFrames; ++frame) {
            sheet.Paste(studio.Shoot(kCell), {frame * kCell.x, row * kCell.y});
            rig.Advance(step);
        }
    }
    const std::string path = directory + "/" + name;
    sheet.Write(path);
    return path;
}

std::string PropSheet(Studio& studio, const std::string& directory) {
    constexpr int kCell = 300;
    constexpr int kColumns = 6;
    constexpr std::array<Piece, 21> kProps{
        Piece::Tent,  Piece::Tree,    Piece::FerrisStand, Piece::Castle,   Piece::Lamp,  Piece::Bunting,
        Piece::Cloud, Piece::Fence,   Piece::Stall,       Piece::Balloon,  Piece::Coin,  Piece::Key,
        Piece::Chest, Piece::Pump,    Piece::Mole,        Piece::MoleHole, Piece::Bench, Piece::Cart,
        Piece::Hedge, Piece::Conifer, Piece::Carousel};
    constexpr int kRows = (static_cast<int>(kProps.size()) + kColumns - 1) / kColumns;
    jv::Scene scene;
    UseLight(LightPresets::Day(), CameraPresets::Reward);
    Picture sheet = Picture::Blank({kCell * kColumns, kCell * kRows}, kSheetBackground);
    jv::Object& camera = AddCamera(scene, 40.0f);
    for (std::size_t i = 0; i < kProps.size(); ++i) {
        const glm::vec3 at{static_cast<float>(i) * kSpacing * 2.0f, 0.0f, 0.0f};
        const jv::Bounds& box =
            AddPiece(scene, kProps[i], static_cast<std::uint32_t>(i), at).Get<jv::MeshRenderer>()->mesh->LocalBounds();
        if (kProps[i] == Piece::FerrisStand) {
            const glm::vec3 hub = at + glm::vec3(0.0f, 4.8f, -0.1f);
            AddPiece(scene, Piece::FerrisWheel, 1, hub);
            for (int c = 0; c < kFerrisCabins; ++c) {
                AddPiece(scene, Piece::FerrisCabin, static_cast<std::uint32_t>(c), hub + FerrisCabinPivot(c));
            }
        }
        const glm::vec3 centre = at + box.Centre();
        const glm::vec3 extent = box.max - box.min;
        const float size = std::max({extent.x, extent.y, 0.3f});
        Aim(camera, centre + glm::vec3(0.35f, 0.45f, -1.6f) * size * 1.3f, centre);
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        sheet.Paste(studio.Shoot({kCell, kCell}), {column * kCell, row * kCell});
    }
    const std::string path = directory + "/props.png";
    sheet.Write(path);
    return path;
}

// A ride as long as a level's: it sways and rises on its way into the park, so that the trackside scenery
// fills the view ahead of the cart.
jv::Spline WindingTrack() {
    constexpr int kPoints = 14;
    constexpr float kSpacing = 9.0f;  // metres between points along z
    constexpr float kSway = 6.0f;     // metres either side
    constexpr float kBase = 2.0f;     // metres above the lawn
    constexpr float kHill = 2.5f;
    std::vector<glm::vec3> points;
    for (int i = 0; i < kPoints; ++i) {
        const float z = static_cast<float>(i - 1) * kSpacing;
        const float phase = 0.55f * static_cast<float>(i);
        points.push_back({kSway * std::sin(phase), kBase + kHill * (1.0f - std::cos(phase * 0.7f)), z});
    }
    return jv::Spline(std::move(points));
}

// The game's interface over the ride: the panel and a praise word.
void AddRideInterface(jv::Scene& scene) {
    constexpr jv::vec2 kPraiseAt{-10.0f, -360.0f};  // canvas units from the top centre
    constexpr jv::vec2 kPraiseSize{900.0f, 180.0f};
    jv::Object& canvas = jv::CreateCanvas(scene, "Canvas");
    AddLevelPanel(canvas, "LEVEL 12", 2);
    AddPraise(canvas, "Praise", At({0.5f, 1.0f}, kPraiseAt, kPraiseSize), "AWESOME!");
}

// A track through the ride's own park, a cart of two cheering riders and coins to collect, seen
// by the chase camera from behind and above, as the coaster games see it.
std::string CoasterSheet(Studio& studio, const std::string& directory) {
    constexpr std::uint32_t kSeed = 905;  // keys the ride's cached meshes apart from any level's
    jv::Scene scene;
    UseLight(LightPresets::Day(), CameraPresets::Chase);
    jv::Object& world = scene.CreateObject("World");
    const jv::Spline spline = WindingTrack();
    jv::Object& park = SpawnRidePark(world, spline, {.seed = kSeed});
    AddTrack(world, spline, kSeed);
    constexpr float kCartAt = 0.3f;  // of the track: before a bend, the Ferris wheel ahead
    const TrackFrame at = TrackFrameAt(spline, kCartAt);
    const CartRig cart = AddCart(world, kSeed, {}, {.scale = kChaseCartScale});
    cart.object->SetPosition(at.position);
    cart.object->SetRotation(jv::LookRotation(at.forward, at.up));
    // The look's riders sit smaller in their seats than the games' do, so that the cart reads as the subject.
    constexpr float kRiderShare = 0.72f;
    for (std::size_t i = 0; i < cart.riders.size(); ++i) {
        jv::Object& rider = cart.riders[i]->GetObject();
        rider.SetLocalScale(rider.LocalScale() * kRiderShare);
        cart.riders[i]->Play(ClipId::SeatedCheer, 0.0f);
        cart.riders[i]->Advance(0.6f + 0.3f * static_cast<float>(i));
    }
    cart.riders[1]->SetMood(Mood::Happy);  // one laughs, one looks on, wide-eyed
    // Speed lines stream past the cart's sides, as the coaster games show them at speed.
    for (float side : {-1.0f, 1.0f}) {
        jv::Object& lines = scene.CreateObject("SpeedLines", cart.object);
        lines.SetLocalPosition({side * 1.4f, 0.7f, -0.9f});
        Effect& effect = lines.Add<Effect>(EffectSettings::SpeedLines());
        effect.Burst(lines.Position());
        effect.Advance(0.15f);
    }
    // A line of coins along the track ahead, to be collected, sweeping away with it.
    constexpr int kCoins = 9;
    constexpr float kFirstCoin = 0.01f;  // of the track past the cart
    constexpr float kCoinSpacing = 0.015f;
    constexpr float kCoinHeight = 1.4f;  // metres over the rails
    for (int i = 0; i < kCoins; ++i) {
        const TrackFrame coinAt = TrackFrameAt(spline, kCartAt + kFirstCoin + kCoinSpacing * static_cast<float>(i));
        jv::Object& coin = scene.CreateObject("Coin");
        coin.SetPosition(coinAt.position + coinAt.up * kCoinHeight);
        coin.SetRotation(jv::LookRotation(-coinAt.forward));
        coin.Add<jv::MeshRenderer>(ParkPiece(Piece::Coin, 0, 1.0f), RideMaterial({.perPixelLight = true}));
    }
    // The look's chase view, behind and above the cart, following its heading on the level (a climb does not
    // tip it up into the sky). It stands a little further back and higher than the preset, and a little to the
    // cart's left, turned back onto it, so that the cart rides in the lower middle seen partly from its side,
    // with the track and its coins sweeping away past the Ferris wheel.
    constexpr float kCameraBack = 6.6f;    // metres behind the cart
    constexpr float kCameraHeight = 5.1f;  // metres over the rails
    constexpr float kToTheLeft = 1.0f;     // metres: the cart is seen a little from its left side
    constexpr float kIntoTheBend = 10.0f;  // degrees to the right of the cart's heading, back onto it
    const CameraPreset& view = CameraPresets::Chase;
    const glm::vec3 heading = glm::normalize(glm::vec3(at.forward.x, 0.0f, at.forward.z));
    jv::Object& camera = scene.CreateObject("Camera");
    camera.Add<jv::Camera>(RideCameraSettings());
    const glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), heading);
    camera.SetPosition(at.position - heading * kCameraBack - right * kToTheLeft + glm::vec3(0, kCameraHeight, 0));
    camera.SetRotation(jv::LookRotation(heading) *
                       jv::EulerToQuat({view.pitchDownDegrees, kIntoTheBend, view.rollDegrees}));
    AddRideInterface(scene);
    park.GetInChildren<RideHorizon>()->CentreOn(camera.Position());
    const std::string path = directory + "/coaster.png";
    studio.Shoot({540, 960}).Write(path);
    return path;
}

// Each effect a quarter of a second after its burst, over a guest for scale.
std::string EffectSheet(Studio& studio, const std::string& directory) {
    constexpr int kCell = 300;
    constexpr float kAfter = 0.25f;  // seconds
    const std::array<EffectSettings, 6> effects{EffectSettings::Confetti(),
                                                EffectSettings::Sparkle(),
                                                EffectSettings::Puff(),
                                                EffectSettings::Splash(),
                                                EffectSettings::FlyingCoins({1.2f, 2.4f, 0.0f}),
                                                EffectSettings::SpeedLines()};
    jv::Scene scene;
    UseLight(LightPresets::Day(), CameraPresets::Reward);
    Picture sheet = Picture::Blank({kCell * static_cast<int>(effects.size()), kCell}, kSheetBackground);
    jv::Object& camera = AddCamera(scene, 40.0f);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const glm::vec3 at{static_cast<float>(i) * kSpacing * 2.0f, 0.0f, 0.0f};
        AddPiece(scene, Piece::Ground, 0, at);
        AddGuest(scene, {.seed = static_cast<std::uint32_t>(i + 60), .clip = ClipId::Cheer},
                 at + glm::vec3(0, 0, 0.6f));
        EffectSettings settings = effects[i];
        settings.target += at;
        jv::Object& holder = scene.CreateObject("Effect");
        Effect& effect = holder.Add<Effect>(settings);
        effect.Burst(at + glm::vec3(0.0f, 1.0f, -0.4f));
        effect.Advance(kAfter);
        Aim(camera, at + glm::vec3(0.0f, 1.6f, -4.2f), at + glm::vec3(0.0f, 1.2f, 0.0f));
        sheet.Paste(studio.Shoot({kCell, kCell}), {static_cast<int>(i) * kCell, 0});
        holder.SetActive(false);
    }
    const std::string path = directory + "/effects.png";
    sheet.Write(path);
    return path;
}

// The balloon stall's counter as BalloonPump lays it out: the pump on the left, the push button in the middle,
// a balloon in the hero's hand on the pump's side.
void DressTheCounter(jv::Scene& scene, const StallScene& stall) {
    jv::Object& pump = scene.CreateObject("Pump", stall.counter);
    pump.SetLocalPosition({-0.44f, 0.0f, -0.12f});
    pump.SetLocalEuler({0.0f, -12.0f, 0.0f});  // its dial turned a little towards the middle
    pump.SetLocalScale(glm::vec3(0.45f));
    pump.Add<jv::MeshRenderer>(ParkPiece(Piece::Pump, 0, 1.0f), jv::Material{.perPixelLight = true});
    jv::Object& button = stall.counter->AddChild("ButtonStand");
    button.SetLocalPosition({0.02f, 0.0f, 0.08f});
    constexpr float kButtonScale = 1.4f;  // the counter's one control, large under the hand
    button.SetLocalScale(glm::vec3(kButtonScale));
    AddPushButton(button, "Button");
    // A tray of spare balloons, ready to be filled, at the counter's right.
    jv::Object& tray = stall.counter->AddChild("Spares");
    tray.SetLocalPosition({0.56f, 0.04f, -0.05f});
    tray.SetLocalEuler({0.0f, -12.0f, 0.0f});
    tray.Add<jv::MeshRenderer>(ParkPiece(Piece::BalloonTray, 0, 1.0f), jv::Material{.perPixelLight = true});
    stall.hero->Play(ClipId::Hold, 0.0f);
    // The balloon being filled is held by its string just under the knot, on the pump's side.
    jv::Object& balloon = scene.CreateObject("Balloon", stall.hero->Socket(GuestSocket::HandRight));
    constexpr glm::vec3 kBesideTheHand{-0.02f, 0.07f, 0.0f};  // metres: the knot just over the fist
    balloon.SetPosition(stall.hero->Socket(GuestSocket::HandRight)->Position() + kBesideTheHand);
    constexpr float kLeanOut = 35.0f;  // degrees: the balloon leans away from her, over the pump
    balloon.SetRotation(jv::EulerToQuat({0.0f, 0.0f, kLeanOut}));
    balloon.SetLocalScale(glm::vec3(0.8f));
    balloon.Add<jv::MeshRenderer>(ParkPiece(Piece::Balloon, 0, 1.25f), jv::Material{.perPixelLight = true});
}

// The game's interface over the stall: the panel, the gauge on the left with its serving window and the
// balloon's icon, the pointing hand pressing the button, and the hint above the banner.
void AddBalloonInterface(jv::Scene& scene) {
    constexpr jv::vec2 kGaugeSize{104.0f, 576.0f};
    constexpr jv::vec2 kGaugeAt{104.0f, 720.0f};  // canvas units from the lower left
    constexpr float kFill = 0.52f;
    constexpr float kWindowFrom = 0.7f;
    constexpr float kWindowTo = 0.9f;
    constexpr jv::vec2 kFingertip{590.0f, 420.0f};  // on the button's face, right of its middle
    constexpr jv::vec2 kHandSize{140.0f, 140.0f};
    jv::Object& canvas = jv::CreateCanvas(scene, "Canvas");
    AddLevelPanel(canvas, "LEVEL 7", 1);
    const BarWidget gauge = AddGauge(canvas, "Gauge", At({0.0f, 0.0f}, kGaugeAt, kGaugeSize));
    gauge.fill->fillAmount = kFill;
    AddGaugeWindow(gauge, kWindowFrom, kWindowTo);
    AddIcon(*gauge.object, "Balloon", At({0.5f, 1.0f}, {0.0f, 64.0f}, {120.0f, 120.0f}), "\U0001F388", 100.0f);
    AddPressingHand(canvas, {.at = kFingertip, .size = kHandSize});
    AddHint(canvas, "HOLD TO INFLATE");
}

void DressForBalloons(jv::Scene& scene, const StallScene& stall) {
    DressTheCounter(scene, stall);
    AddBalloonInterface(scene);
    // One frame's starts and late frame: the gauge's pointer finds the fill's top.
    scene.RunStarts();
    scene.RunLateFrame();
}

// The sheet's stall as the look frames it: the hero right of the middle, so that the balloon in her hand
// stands clear of the gauge, the counter set back a little so that its top lies above the hint, and the
// queue cheering.
void FrameForTheSheet(const StallScene& stall) {
    constexpr glm::vec3 kHeroAt{0.42f, 0.0f, 0.1f};  // metres
    constexpr float kDeeper = 1.5f;                  // the counter's depth, to the kit's
    constexpr float kBackEdge = 0.35f;               // metres from the counter's middle, in the kit's stall
    constexpr float kNarrower = 0.9f;                // so that the nearer poles still frame the picture's sides
    constexpr float kPropsBack = 0.1f;               // metres behind where the kit's counter holds them
    stall.hero->GetObject().SetLocalPosition(kHeroAt);
    jv::Object& stallPiece = *stall.counter->Parent();
    // The counter reaches towards the camera, its back edge where it was, so that its top fills the
    // picture's foot with the props on it, and the hint lies on its near edge.
    const float forward = kBackEdge * (kDeeper - 1.0f);
    stallPiece.SetLocalPosition(stallPiece.LocalPosition() - glm::vec3(0.0f, 0.0f, forward));
    stallPiece.SetLocalScale({kNarrower, 1.0f, kDeeper});
    // The props on the counter keep their shapes, and stand a little behind its middle, near the hero.
    stall.counter->SetLocalScale({1.0f / kNarrower, 1.0f, 1.0f / kDeeper});
    stall.counter->SetLocalPosition(stall.counter->LocalPosition() +
                                    glm::vec3(0.0f, 0.0f, (forward + kPropsBack) / kDeeper));
    for (std::size_t i = 0; i < stall.queue.size(); ++i) {
        stall.queue[i]->Play(i % 2 == 0 ? ClipId::Cheer : ClipId::Wave, 0.0f);
        stall.queue[i]->Advance(0.3f + 0.21f * static_cast<float>(i));
    }
}

std::string StallSheet(Studio& studio, const std::string& directory, std::uint32_t seed) {
    jv::Scene scene;
    jv::Object& world = scene.CreateObject("World");
    const StallScene stall = BuildStallScene(world, {.seed = seed});
    FrameForTheSheet(stall);
    DressForBalloons(scene, stall);
    const std::string path = directory + "/stall-" + std::to_string(seed) + ".png";
    studio.Shoot({540, 960}).Write(path);
    return path;
}

// Moves the stall on by one frame as play does: the guests' clips and the park's wheel and balloons. A
// scene at rest repeats the frame before it, which the renderer copies instead of drawing; the still
// scenery's caches hold either way.
void AdvanceStall(jv::Object& world) {
    constexpr float kFrameSeconds = 1.0f / 60.0f;
    for (GuestRig* guest : world.GetAllInChildren<GuestRig>(true)) {
        guest->Advance(kFrameSeconds);
    }
    for (BackdropMotion* motion : world.GetAllInChildren<BackdropMotion>(true)) {
        motion->Advance(kFrameSeconds);
    }
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

}  // namespace

GalleryResult WriteGallerySheets(const std::string& directory) {
    GalleryResult result;
    std::unique_ptr<Studio> studio = Studio::Open({}, result.error);
    if (!studio) {
        return result;
    }
    result.files = {LineUpSheet(*studio, directory),
                    FaceSheet(*studio, directory),
                    CostumeSheet(*studio, directory),
                    WornSheet(*studio, directory),
                    RagdollSheet(*studio, directory),
                    ClipSheet(*studio, directory, 0, 6, "clips-1.png"),
                    ClipSheet(*studio, directory, 6, 6, "clips-2.png"),
                    ClipSheet(*studio, directory, 12, 6, "clips-3.png"),
                    ClipSheet(*studio, directory, 18, 1, "clips-4.png"),
                    PropSheet(*studio, directory),
                    CoasterSheet(*studio, directory),
                    EffectSheet(*studio, directory),
                    WidgetSheet(*studio, directory),
                    StallSheet(*studio, directory, 1),
                    StallSheet(*studio, directory, 2)};
    studio.reset();
    MeshCache::Shared().Clear();  // their GPU buffers died with the studio's context
    return result;
}

StallTimings TimeStallScene(int builds, int frames, jv::AntiAliasing antiAliasing, std::string& error) {
    StallTimings timings;
    std::unique_ptr<Studio> studio = Studio::Open({.largest = {540, 960}, .antiAliasing = antiAliasing}, error);
    if (!studio) {
        return timings;
    }
    std::vector<double> buildMs;
    for (int i = 0; i <= builds; ++i) {
        jv::Scene scene;
        jv::Object& world = scene.CreateObject("World");
        const auto start = std::chrono::steady_clock::now();
        // The scene as BalloonPump dresses it; the interface over it is timed with the screens.
        DressTheCounter(scene, BuildStallScene(world, {.seed = 1}));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (i > 0) {
            buildMs.push_back(ms);  // the first build warms the kit's caches
        }
        if (i == builds) {
            const auto moveOn = [&world] { AdvanceStall(world); };
            studio->TimeDraws({540, 960}, frames / 4, moveOn);  // warm-up
            timings.drawMs = studio->TimeDraws({540, 960}, frames, moveOn);
            timings.triangles = studio->Stats().triangles;
            timings.drawCalls = studio->Stats().drawCalls;
        }
    }
    timings.buildMs = Median(buildMs);
    const jv::SpheresBenchResult spheres = studio->TimeSpheres();
    timings.spheresMs = spheres.frameMs;
    timings.spheresCpuMs = spheres.frameCpuMs;
    studio.reset();
    MeshCache::Shared().Clear();
    return timings;
}

}  // namespace art::gallery
