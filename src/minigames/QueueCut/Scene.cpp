// QueueCut's scene: a sunny park with the queue's paving, rails down both sides of the queue and the
// running lane, the ride's tent beside the gate at the front and bunting over it. The level variants
// (Levels.cpp) bring the guests, the guard, the camera and the canvas.

#include <array>

#include "art/Backdrop.h"
#include "art/Light.h"
#include "art/Park.h"
#include "core/MiniGameManager.h"
#include "engine/assets/Assets.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Object.h"
#include "minigames/QueueCut/QueueCut.h"
#include "minigames/QueueCut/QueueCutMinigameManager.h"

namespace MiniGames::QueueCut_Minigame {
namespace {

using namespace QueueCutScripts;

constexpr float kPropDetail = 0.9f;
constexpr float kQueueLength = 18.0f;  // metres of railed queue behind the gate
constexpr float kFenceSection = 2.0f;  // metres a fence piece spans
constexpr float kInnerRailX = -0.75f;  // the queue's left rail
constexpr float kOuterRailX = 2.1f;    // the lane's right rail
constexpr std::uint32_t kParkSeed = 8;

const art::CameraPreset kView{.verticalFovDegrees = 50.0f,
                              .pitchDownDegrees = 60.0f,
                              .height = 10.0f,
                              .back = 8.0f,
                              .fogNear = 22.0f,
                              .fogFar = 140.0f};

jv::Object& Prop(jv::Object& parent, art::Piece piece, std::uint32_t seed, jv::vec3 at, float yaw = 0.0f,
                 float scale = 1.0f) {
    jv::Object& object = parent.AddChild(std::string(art::PieceName(piece)));
    object.SetLocalPosition(at);
    object.SetLocalEuler({0.0f, yaw, 0.0f});
    object.SetLocalScale(jv::vec3(scale));
    object.Add<jv::MeshRenderer>(art::ParkPiece(piece, seed, kPropDetail), jv::Material{.perPixelLight = true});
    return object;
}

void AddRails(jv::Object& root) {
    for (float z = 0.0f; z < kQueueLength; z += kFenceSection) {
        const float middle = z + kFenceSection / 2.0f;
        Prop(root, art::Piece::Fence, 1, {kInnerRailX, 0.0f, middle}, 90.0f);
        Prop(root, art::Piece::Fence, 1, {kOuterRailX, 0.0f, middle}, 90.0f);
    }
}

void AddFront(jv::Object& root) {
    Prop(root, art::Piece::Tent, kParkSeed, {-4.6f, 0.0f, -2.2f}, 30.0f, 0.8f);
    Prop(root, art::Piece::Lamp, 1, {kInnerRailX - 0.9f, 0.0f, -0.6f});
    Prop(root, art::Piece::Lamp, 2, {kOuterRailX + 0.9f, 0.0f, -0.6f});
    Prop(root, art::Piece::Bunting, 3, {0.65f, 3.1f, -0.6f}, 0.0f, 0.8f);
    constexpr std::array<jv::vec3, 4> kTrees{{{4.0f, 0, 3.0f}, {4.6f, 0, 8.5f}, {-3.2f, 0, 6.0f}, {-3.8f, 0, 12.0f}}};
    for (std::size_t i = 0; i < kTrees.size(); ++i) {
        Prop(root, art::Piece::Tree, static_cast<std::uint32_t>(i + 2), kTrees[i]);
    }
}

void BuildMiniGame(jv::Object& root) {
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), kView);
    jv::Object& park = root.AddChild("Park");
    Prop(park, art::Piece::Grass, 0, {0.0f, -0.02f, 8.0f});
    Prop(park, art::Piece::Ground, 0, {0.6f, 0.0f, 8.0f});
    art::SpawnBackdrop(park, {.seed = kParkSeed, .detail = 0.5f, .nearEdge = 20.0f});
    AddRails(park);
    AddFront(park);
    root.Add<QueueCutMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::QueueCut},
        QueueCutSettings{.levels = LevelTemplates()});
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("QueueCut", BuildMiniGame, false);
}

void RegisterQueueCut(MiniGameSystem::MiniGamesPrefabList& list) {
    jv::Assets::Register<jv::Template>(kTemplateKey,
                                       [] { return std::make_shared<const jv::Template>(MiniGameTemplate()); });
    const auto slot = static_cast<std::size_t>(MiniGameSystem::ToInt(MiniGameSystem::MiniGameTypes::QueueCut));
    list.MiniGamePrefabs.resize(std::max(list.MiniGamePrefabs.size(), slot + 1));
    list.MiniGamePrefabs[slot] = {kTemplateKey};
}

}  // namespace MiniGames::QueueCut_Minigame
