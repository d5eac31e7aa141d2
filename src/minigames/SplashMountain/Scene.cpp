// SplashMountain's scene: a long flume of bright water between candy walls across the park lawn, trees
// and tents along the banks, the log boat with its two riders (one a rewarded item) and the chase camera
// on a rig behind it; the canvas holds a touch area over the whole screen, three hearts under the panel,
// a droplet that splashes at the first touch and the hint with the hand, which leave then.

#include <string>
#include <utility>

#include "art/Guest.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "art/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/SplashMountain/SplashMountain.h"
#include "minigames/SplashMountain/SplashMountainBoat.h"
#include "minigames/SplashMountain/SplashMountain_Gameplay.h"
#include "minigames/SplashMountain/SplashMountain_InputManager.h"
#include "minigames/SplashMountain/SplashMountain_Minigame.h"
#include "minigames/SplashMountain/SplashMountain_PlayerBehaviour.h"
#include "minigames/SplashMountain/SplashMountain_PlayerRailMovement.h"

namespace MiniGames::SplashMountain_Minigame {
namespace {

using namespace SplashMountainScripts;

constexpr int kHearts = 3;
constexpr int kEndGameScore = 150;
constexpr float kFlumeLength = 320.0f;  // metres of water, from behind the start past every finish
constexpr float kFlumeStart = -20.0f;
constexpr float kFlumeHalfWidth = 1.3f;
constexpr float kWaterHeight = 0.25f;
constexpr float kTreeEvery = 9.0f;  // metres between trees along a bank
constexpr float kPropDetail = 1.0f;
constexpr float kBackdropDetail = 0.5f;
const jv::Colour kClear(0.0f);

art::SharedMesh FlumeMesh() {
    return art::MeshCache::Shared().Get("SplashFlume", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        const float half = kFlumeLength / 2.0f;
        const float middle = kFlumeStart + half;
        builder.RoundedBox({.centre = {0.0f, kWaterHeight / 2.0f, middle},
                            .halfSize = {kFlumeHalfWidth, kWaterHeight / 2.0f, half},
                            .radius = 0.05f,
                            .colour = art::Palette::Water,
                            .gloss = art::Gloss::Paint});
        for (float side : {-1.0f, 1.0f}) {
            builder.RoundedBox({.centre = {side * (kFlumeHalfWidth + 0.18f), 0.4f, middle},
                                .halfSize = {0.2f, 0.4f, half},
                                .radius = 0.12f,
                                .colour = side < 0.0f ? art::Palette::Candy.pink : art::Palette::Candy.yellow,
                                .gloss = art::Gloss::Paint});
        }
        return builder.Build();
    });
}

void AddScenery(jv::Object& root) {
    root.AddChild("Flume").Add<jv::MeshRenderer>(FlumeMesh(), jv::Material{.perPixelLight = true});
    for (float z = kFlumeStart + 40.0f; z < kFlumeStart + kFlumeLength; z += 80.0f) {
        jv::Object& lawn = root.AddChild("Lawn");
        lawn.SetLocalPosition({0.0f, -0.02f, z});
        lawn.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Grass, 0, kBackdropDetail),
                                   jv::Material{.softShadow = true});
    }
    int index = 0;
    for (float z = kFlumeStart; z < kFlumeStart + kFlumeLength; z += kTreeEvery, ++index) {
        const float side = index % 2 ? 1.0f : -1.0f;
        const art::Piece piece = index % 5 == 2 ? art::Piece::Tent : art::Piece::Tree;
        jv::Object& prop = root.AddChild(std::string(art::PieceName(piece)));
        prop.SetLocalPosition({side * (5.0f + static_cast<float>(index % 3) * 1.5f), 0.0f, z});
        prop.Add<jv::MeshRenderer>(art::ParkPiece(piece, static_cast<std::uint32_t>(index), kBackdropDetail),
                                   jv::Material{});
    }
}

std::shared_ptr<const jv::AnimatorController> PopController(const char* trigger, bool outward) {
    const jv::vec3 from(outward ? 1.0f : 0.0f);
    const jv::vec3 to(outward ? 0.0f : 1.0f);
    const auto rest = jv::Clip::Make("Rest", 0.01f).Scale("", {{0.0f, outward ? from : jv::vec3(0.0f)}}).Build();
    const auto pop = jv::Clip::Make(trigger, 0.45f)
                         .Smooth()
                         .Scale("", {{0.0f, from}, {0.15f, jv::vec3(1.35f)}, {0.45f, to}})
                         .Build();
    return jv::AnimatorController::Builder()
        .Trigger(trigger)
        .State("Rest", rest)
        .State(trigger, pop)
        .FromAny(trigger)
        .When(trigger)
        .Build();
}

std::vector<jv::Animator*> AddHearts(jv::Object& canvas) {
    std::vector<jv::Animator*> hearts;
    for (int i = 0; i < kHearts; ++i) {
        const float x = -90.0f - 110.0f * static_cast<float>(kHearts - 1 - i);
        jv::Text& heart = art::AddHeart(canvas, "Heart " + std::to_string(i),
                                        art::At({1.0f, 1.0f}, {x, -art::kPanelHeight - 70.0f}, {100, 100}));
        hearts.push_back(
            &heart.GetObject().Add<jv::Animator>(jv::AnimatorSettings{.controller = PopController("Hide", true)}));
    }
    return hearts;
}

jv::Object& AddTutorial(jv::Object& canvas) {
    jv::Object& tutorial = jv::CreateStretched(canvas, "Tutorial");
    art::AddHint(tutorial, "HOLD AND SLIDE TO DODGE");
    art::AddHand(tutorial, "Hand", art::At({0.5f, 0.0f}, {0.0f, 420.0f}, {216, 216}));
    return tutorial;
}

void BuildMiniGame(jv::Object& root) {
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), art::CameraPresets::Chase);
    AddScenery(root);
    Boat boat = AddBoat(root);

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = kClear});
    std::vector<jv::Animator*> hearts = AddHearts(canvas);
    jv::Text& droplet = art::AddIcon(canvas, "Droplet", art::At({0.5f, 0.5f}, {0.0f, 200.0f}, {200, 200}), "💦", 160.0f);
    auto& dropletAnim =
        droplet.GetObject().Add<jv::Animator>(jv::AnimatorSettings{.controller = PopController("Start", true)});
    droplet.GetObject().SetLocalScale(jv::vec3(0.0f));
    jv::Object& tutorial = AddTutorial(canvas);
    auto& input =
        touch.Add<SplashMountain_InputManager>(InputSettings{.tutorial = &tutorial, .dropletAnim = &dropletAnim});

    auto& rail = boat.behaviour->GetObject().Add<SplashMountain_PlayerRailMovement>(RailMovementSettings{
        .characters = boat.riders,
        .behaviour = boat.behaviour,
        .input = &input,
        .hull = boat.hull,
        .cameraContainer = boat.rig,
        .absAngleClamp = -30.0f,
    });
    jv::Object& gameplayObject = root.AddChild("Gameplay");
    auto& gameplay = gameplayObject.Add<SplashMountain_Gameplay>(GameplaySettings{
        .levels = LevelTemplates(), .player = boat.behaviour, .railMovement = &rail, .hearts = std::move(hearts)});

    // The offer shows the second rider (item 1) as a picture.
    MiniGameSystem::MiniGameManagerSettings base{.gameType = MiniGameSystem::MiniGameTypes::SplashMountain,
                                                 .endGameScore = kEndGameScore};
    base.hasRewardedObjects = true;
    base.rewardedObjectsShowIs2D = true;
    base.rewardedObjectSprites = {kSecondRiderPicture};
    root.Add<SplashMountain_Minigame>(
        std::move(base),
        MinigameSettings{.miniGameCamera = boat.camera, .miniGameCanvas = &canvas, .gameplay = &gameplay});
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("SplashMountain", BuildMiniGame, false);
}

void RegisterSplashMountain(MiniGameSystem::MiniGamesPrefabList& list) {
    jv::Assets::Register<jv::Template>(kTemplateKey,
                                       [] { return std::make_shared<const jv::Template>(MiniGameTemplate()); });
    const auto slot = static_cast<std::size_t>(MiniGameSystem::ToInt(MiniGameSystem::MiniGameTypes::SplashMountain));
    list.MiniGamePrefabs.resize(std::max(list.MiniGamePrefabs.size(), slot + 1));
    list.MiniGamePrefabs[slot] = {kTemplateKey};
}

}  // namespace MiniGames::SplashMountain_Minigame
