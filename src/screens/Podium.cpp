/*
 * Builds a small 3D stage far from the play area and shows it on the level-end popup as a picture.
 * A dedicated camera draws the podium, coins, balloons and hero into a render texture, which a raw
 * image in the popup then displays. The stage and the picture hang under different parents and are
 * linked only by that shared texture. The hero also carries a component through which the popup's
 * result can change its mood.
 */
#include "screens/Podium.h"

#include <array>
#include <cmath>
#include <memory>

#include "art/GuestRig.h"
#include "art/MeshBuilder.h"
#include "art/Park.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTexture.h"
#include "screens/LevelEndPopupUI.h"

namespace screens {
namespace {

using art::Palette;

constexpr jv::vec3 kStageAt{0.0f, 2000.0f, 0.0f};  // out of every mini-game camera's reach
constexpr glm::ivec2 kPicture{720, 720};           // pixels of the stage's picture
constexpr float kHalfWidth = 2.4f;                 // metres of the stage seen each side of its middle
constexpr float kCameraDistance = 10.5f;           // metres from the stage's middle
constexpr std::uint32_t kHeroSeed = 7;

art::SharedMesh PodiumMesh() {
    // The mesh comes from the shared cache under this key, so the shape is described in a builder
    // function instead of being assembled at each call.
    return art::MeshCache::Shared().Get("level-end-podium", 0, 1.0f, [](std::uint32_t, float detail) {
        constexpr int kBulbs = 14;
        constexpr float kRadius = 1.45f;
        art::MeshBuilder b{detail};
        // Profile points are radius and height: the side starts at 1.45, bulges to 1.53 between
        // heights 0.12 and 0.3, and returns to 1.45 at the top edge, 0.38.
        b.Lathe({.profile = {{0.0f, 0.0f},
                             {kRadius, 0.0f},
                             {kRadius + 0.08f, 0.12f},
                             {kRadius + 0.08f, 0.3f},
                             {kRadius, 0.38f},
                             {0.0f, 0.38f}},
                 .smoothing = 2,
                 .colour = Palette::Candy.blue,
                 .gloss = art::Gloss::Paint,
                 .segments = 40});
        // This plate starts at the drum's top and adds 0.07, which puts the standing surface at
        // 0.45. The hero and the coin stacks use that same height, so a change here must be
        // carried over to them.
        b.Lathe({.base = {0.0f, 0.38f, 0.0f},
                 .profile = {{0.0f, 0.0f}, {kRadius - 0.1f, 0.0f}, {kRadius - 0.14f, 0.06f}, {0.0f, 0.07f}},
                 .colour = Palette::Cream,
                 .gloss = art::Gloss::Paint,
                 .segments = 40});
        for (int i = 0; i < kBulbs; ++i) {
            // Fourteen bulbs stand about 25.7 degrees apart. Their centres lie at radius 1.54,
            // just outside the 1.53 bulge, and at height 0.21, the middle of its band, so about
            // half of each bulb shows.
            const float angle = glm::radians(360.0f * static_cast<float>(i) / kBulbs);
            b.Ellipsoid({.centre = {std::sin(angle) * (kRadius + 0.09f), 0.21f, std::cos(angle) * (kRadius + 0.09f)},
                         .radii = glm::vec3(0.06f),
                         .colour = Palette::Gold,
                         .gloss = art::Gloss::Balloon});
        }
        return b.Build();
    });
}

// Adds a named child with one mesh; position, rotation and scale are all relative to the parent,
// so the pieces follow the stage wherever it is put.
jv::Object& Prop(jv::Object& parent, const char* name, art::SharedMesh mesh, jv::vec3 at, float scale = 1.0f,
                 jv::vec3 euler = jv::vec3(0.0f)) {
    jv::Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    object.SetLocalEuler(euler);
    object.SetLocalScale(jv::vec3(scale));
    object.Add<jv::MeshRenderer>(std::move(mesh), jv::Material{.perPixelLight = true});
    return object;
}

void AddCoinStacks(jv::Object& stage) {
    // Stacks behind the hero's sides and two big coins in front of them, leaving the hero in full view.
    constexpr std::array<jv::vec3, 2> kStacks{{{-1.15f, 0.45f, 0.1f}, {1.15f, 0.45f, 0.1f}}};
    constexpr int kCoins = 5;
    constexpr float kCoinStep = 0.09f;
    for (const jv::vec3& at : kStacks) {
        // Coins rise by 0.09 each, so the fifth sits 0.36 above the first. The extra 17 degrees
        // per coin, from 0 to 68, keeps the stack from looking like one solid cylinder.
        for (int i = 0; i < kCoins; ++i) {
            Prop(stage, "Coin", art::ParkPiece(art::Piece::Coin, 0, 1.0f),
                 at + jv::vec3(0.0f, kCoinStep * static_cast<float>(i), 0.0f), 0.8f,
                 {90.0f, static_cast<float>(i) * 17.0f, 0.0f});
        }
    }
    // Negative z is towards the camera, which stands at z -10.5; that is what puts these two in
    // front.
    Prop(stage, "BigCoin", art::ParkPiece(art::Piece::Coin, 0, 1.0f), {-0.78f, 0.75f, -0.75f}, 1.2f);
    Prop(stage, "BigCoin", art::ParkPiece(art::Piece::Coin, 0, 1.0f), {0.82f, 0.75f, -0.75f}, 1.2f);
}

void AddBalloons(jv::Object& stage) {
    // Beside the hero, below the title that the popup lays over the stage's top.
    constexpr std::array<jv::vec3, 6> kBalloons{{{-1.5f, 1.05f, 0.2f},
                                                 {-1.8f, 1.45f, 0.6f},
                                                 {-1.3f, 1.8f, 0.9f},
                                                 {1.5f, 1.05f, 0.2f},
                                                 {1.8f, 1.45f, 0.6f},
                                                 {1.3f, 1.8f, 0.9f}}};
    for (std::size_t i = 0; i < kBalloons.size(); ++i) {
        // The balloons pass 1 to 6 here, a different value for each, where the coins all pass 0.
        Prop(stage, "Balloon", art::ParkPiece(art::Piece::Balloon, static_cast<std::uint32_t>(i + 1), 1.0f),
             kBalloons[i]);
    }
}

// The hero cheers a won level and hangs its head over a lost one.
class HeroMood : public jv::Component, public ILevelEndMood {
public:
    // The rig is borrowed, not owned; AddPodium adds both components to the same hero object.
    explicit HeroMood(art::GuestRig* hero) : _hero(hero) {}

    // Expression and clip change together, so the face and the body never show different results.
    void ShowMood(bool success) override {
        _hero->SetMood(success ? art::Mood::Joy : art::Mood::Sad);
        _hero->Play(success ? art::ClipId::Cheer : art::ClipId::Sad, 0.0f);
    }

private:
    art::GuestRig* _hero;
};

}  // namespace

void AddPodium(jv::Object& parent, jv::RectSettings rect, jv::Object& setParent) {
    auto texture = std::make_shared<jv::RenderTexture>(
        jv::RenderTextureSettings{.size = kPicture, .depthBits = 24, .pointFilter = false});
    jv::Object& stage = setParent.AddChild("PrizeStage");
    // Placed in world space, unlike its children, because the camera's target below is also
    // computed from this world position.
    stage.SetPosition(kStageAt);
    Prop(stage, "Podium", PodiumMesh(), jv::vec3(0.0f));
    AddCoinStacks(stage);
    AddBalloons(stage);
    jv::Object& hero = stage.AddChild("Hero");
    hero.SetLocalPosition({0.0f, 0.45f, 0.2f});
    hero.SetLocalScale(jv::vec3(1.15f));
    // The hero starts out cheering, so until ShowMood is called the stage looks as it does for a
    // won level.
    auto& rig = hero.Add<art::GuestRig>(
        art::GuestRigSettings{.seed = kHeroSeed, .detail = 1.25f, .clip = art::ClipId::Cheer, .mood = art::Mood::Joy});
    hero.Add<HeroMood>(&rig);
    jv::Object& cameraObject = stage.AddChild("Camera");
    cameraObject.SetLocalPosition({0.0f, 2.3f, -kCameraDistance});
    // Aims 1.05 above the stage's base, at the hero rather than the podium. The camera stands
    // higher, at 2.3, and so looks slightly down.
    cameraObject.LookAt(kStageAt + jv::vec3(0.0f, 1.05f, 0.0f));
    // The picture is square and so is its place on the popup: the stage keeps its shape at every aspect.
    const float fieldOfView = glm::degrees(2.0f * std::atan(kHalfWidth / kCameraDistance));
    // The angle is 2 * atan(2.4 / 10.5), about 25.7 degrees. Clearing to zero alpha leaves the
    // picture transparent wherever the stage draws nothing.
    auto& camera = cameraObject.Add<jv::Camera>(jv::CameraSettings{
        .fieldOfView = fieldOfView, .depth = -10.0f, .clear = jv::ClearMode::Colour, .clearColour = jv::vec4(0.0f)});
    // The camera and the image below share this texture.
    camera.targetTexture = texture;
    jv::Object& picture = jv::CreateElement(parent, "PrizeStage", rect);
    picture.Add<jv::RawImage>(
        jv::RawImageSettings{.texture = jv::UiTexture::FromRenderTexture(texture),
                             .uv = {jv::vec2(0.0f, 1.0f), jv::vec2(1.0f, 0.0f)},  // the picture's rows run bottom up
                             .raycastTarget = false});
}

}  // namespace screens
