// The ride's boarding platform behind the check-in counter: a raised deck across the picture that the
// riders walk along, its safety line, the rules sign with its "no" ring, the turnstile they pass, the
// ride's car waiting on the right, and a rope rail between the deck and the queue on the plaza.

#include <array>

#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "art/Park.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "minigames/GetReady/GetReady.h"

namespace MiniGames::GetReady_Minigame {
namespace {

using art::Palette;

constexpr float kDetail = 1.0f;
constexpr float kFarDetail = 0.6f;      // the rail, sign and turnstile stand 6 to 8 m from the camera
constexpr float kCarDetail = 0.35f;     // the car, half hidden behind the turnstile and the riders
constexpr float kDeckHalfWidth = 6.0f;  // metres: wider than any screen shape shows
constexpr float kDeckFront = -1.3f;     // metres: under the counter
constexpr float kDeckBack = 2.3f;
constexpr int kPlanks = 12;  // boards along the deck, front to back
const art::Colour kDeckLight = art::Hex(0x8FCBFF);
const art::Colour kDeckDark = art::Hex(0x76B6F7);

constexpr float kRailZ = 2.75f;  // metres: the rope rail, on the plaza just behind the deck
constexpr float kPostSpacing = 1.6f;
constexpr int kPostsASide = 4;
constexpr float kPostHeight = 0.95f;
constexpr float kRopeSag = 0.12f;

const jv::vec3 kSignAt{-1.1f, kDeckHeight, 1.75f};
const jv::vec3 kTurnstileAt{1.0f, kDeckHeight, 0.8f};
const jv::vec3 kCarAt{1.6f, kDeckHeight, 2.0f};
constexpr float kCarYaw = 75.0f;  // degrees: nose to the right, its side and seats towards the camera

// The deck: boards in two blues, which set off skin and clothes alike, a gold edge along the back and a
// yellow safety line a stride in from it.
art::SharedMesh DeckMesh() {
    return art::MeshCache::Shared().Get("GetReadyDeck", 0, kDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        // One box, with each board's face laid on its top a hair apart, so that the box shows as dark
        // seams between them: a few triangles a board rather than a bevelled box each.
        const art::Colour seam = glm::mix(kDeckDark, Palette::Ink, 0.3f);
        b.RoundedBox({.centre = {0, kDeckHeight * 0.5f, (kDeckFront + kDeckBack) * 0.5f},
                      .halfSize = {kDeckHalfWidth, kDeckHeight * 0.5f, (kDeckBack - kDeckFront) * 0.5f},
                      .radius = 0.03f,
                      .colour = seam,
                      .gloss = art::Gloss::Cloth,
                      .bevelSegments = 1});
        constexpr float kSeam = 0.02f;  // metres between boards
        const float boardDepth = (kDeckBack - kDeckFront) / kPlanks;
        for (int i = 0; i < kPlanks; ++i) {
            const float nearEdge = kDeckFront + boardDepth * static_cast<float>(i) + kSeam * 0.5f;
            b.Patch({.surface =
                         [nearEdge, boardDepth](float u, float v) {
                             return jv::vec3(glm::mix(-kDeckHalfWidth, kDeckHalfWidth, u), kDeckHeight + 0.006f,
                                             nearEdge + (boardDepth - kSeam) * v);
                         },
                     .colour = i % 2 == 0 ? kDeckLight : kDeckDark,
                     .gloss = art::Gloss::Cloth,
                     .uSegments = 1,
                     .vSegments = 1,
                     .doubleSided = true});
        }
        b.RoundedBox({.centre = {0, kDeckHeight * 0.6f, kDeckBack},
                      .halfSize = {kDeckHalfWidth, kDeckHeight * 0.6f, 0.06f},
                      .radius = 0.04f,
                      .colour = Palette::Gold,
                      .gloss = art::Gloss::Paint,
                      .bevelSegments = 2});
        constexpr float kLineZ = kDeckBack - 0.45f;
        b.Patch({.surface =
                     [](float u, float v) {
                         return jv::vec3(glm::mix(-kDeckHalfWidth, kDeckHalfWidth, u), kDeckHeight + 0.004f,
                                         kLineZ + 0.08f * v);
                     },
                 .colour = Palette::Candy.yellow,
                 .uSegments = 1,
                 .vSegments = 1});
        return b.Build();
    });
}

// Gold posts with red ropes sagging between them.
art::SharedMesh RailMesh() {
    return art::MeshCache::Shared().Get("GetReadyRail", 0, kFarDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const float first = -kPostSpacing * (static_cast<float>(kPostsASide) - 0.5f);
        const int posts = 2 * kPostsASide;
        for (int i = 0; i < posts; ++i) {
            const float x = first + kPostSpacing * static_cast<float>(i);
            b.Lathe({.base = {x, 0, 0},
                     .profile = {{0.16f, 0},
                                 {0.16f, 0.04f},
                                 {0.05f, 0.07f},
                                 {0.04f, kPostHeight},
                                 {0.08f, kPostHeight},
                                 {0.08f, kPostHeight + 0.05f},
                                 {0, kPostHeight + 0.07f}},
                     .colour = Palette::Gold,
                     .gloss = art::Gloss::Paint,
                     .segments = 12});
            if (i + 1 < posts) {
                const float top = kPostHeight - 0.04f;
                b.Tube({.points = {{x + 0.05f, top, 0},
                                   {x + kPostSpacing * 0.5f, top - kRopeSag, 0},
                                   {x + kPostSpacing - 0.05f, top, 0}},
                        .radii = {0.03f},
                        .colour = Palette::Candy.red,
                        .gloss = art::Gloss::Cloth,
                        .sides = 5,
                        .roundCaps = false});
            }
        }
        return b.Build();
    });
}

// The rules board on a post: a cream board with a red "no" ring and bar, the ride's first rule.
art::SharedMesh SignMesh() {
    return art::MeshCache::Shared().Get("GetReadyRulesSign", 0, kFarDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        constexpr float kBoardAt = 1.55f;
        b.Tube({.points = {{0, 0, 0}, {0, kBoardAt, 0}},
                .radii = {0.05f},
                .colour = Palette::Gold,
                .gloss = art::Gloss::Paint});
        b.RoundedBox({.centre = {0, kBoardAt, 0},
                      .halfSize = {0.36f, 0.36f, 0.04f},
                      .radius = 0.06f,
                      .colour = Palette::Candy.blue,
                      .gloss = art::Gloss::Paint,
                      .bevelSegments = 1});
        b.RoundedBox({.centre = {0, kBoardAt, -0.02f},
                      .halfSize = {0.31f, 0.31f, 0.04f},
                      .radius = 0.05f,
                      .colour = Palette::Cream,
                      .gloss = art::Gloss::Paint,
                      .bevelSegments = 1});
        b.Torus({.centre = {0, kBoardAt, -0.065f},
                 .rotation = art::Euler(90, 0, 0),
                 .radius = 0.21f,
                 .thickness = 0.035f,
                 .colour = Palette::Candy.red,
                 .gloss = art::Gloss::Paint});
        b.RoundedBox({.centre = {0, kBoardAt, -0.065f},
                      .halfSize = {0.2f, 0.032f, 0.02f},
                      .radius = 0.015f,
                      .rotation = art::Euler(0, 0, -45),
                      .colour = Palette::Candy.red,
                      .gloss = art::Gloss::Paint,
                      .bevelSegments = 1});
        return b.Build();
    });
}

// A turnstile: a post, a drum on top and three arms.
art::SharedMesh TurnstileMesh() {
    return art::MeshCache::Shared().Get("GetReadyTurnstile", 0, kFarDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        constexpr float kHeight = 0.85f;
        b.Lathe({.profile = {{0.14f, 0},
                             {0.14f, 0.05f},
                             {0.07f, 0.08f},
                             {0.07f, kHeight},
                             {0.12f, kHeight},
                             {0.12f, kHeight + 0.16f},
                             {0, kHeight + 0.18f}},
                 .colour = Palette::Candy.red,
                 .bands = {kHeight, kHeight + 0.16f},
                 .bandColour = Palette::Cream,
                 .gloss = art::Gloss::Paint,
                 .segments = 14});
        constexpr std::array<float, 3> kArms{0.0f, 120.0f, 240.0f};
        for (float degrees : kArms) {
            const float a = glm::radians(degrees + 30.0f);
            const jv::vec3 hub(0, kHeight + 0.08f, 0);
            const jv::vec3 tip = hub + 0.48f * jv::vec3(std::cos(a), -0.15f, std::sin(a));
            b.Tube({.points = {hub, tip}, .radii = {0.035f}, .colour = Palette::Gold, .gloss = art::Gloss::Paint});
            b.Ellipsoid({.centre = tip,
                         .radii = glm::vec3(0.05f),
                         .colour = Palette::Candy.red,
                         .gloss = art::Gloss::Paint,
                         .segments = 8,
                         .rings = 6});
        }
        return b.Build();
    });
}

jv::Object& Place(jv::Object& parent, const char* name, art::SharedMesh mesh, jv::vec3 at, float yaw = 0.0f) {
    jv::Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    object.SetLocalEuler({0, yaw, 0});
    object.Add<jv::MeshRenderer>(std::move(mesh), jv::Material{.perPixelLight = true});
    return object;
}

}  // namespace

void AddPlatform(jv::Object& root) {
    jv::Object& platform = root.AddChild("Platform");
    // The deck lies on the paving: its shadow would fall under it, out of sight.
    platform.AddChild("Deck").Add<jv::MeshRenderer>(DeckMesh(), jv::Material{.castsShadow = false, .softShadow = true});
    Place(platform, "Rail", RailMesh(), {0, 0, kRailZ});
    Place(platform, "RulesSign", SignMesh(), kSignAt, 10.0f);
    Place(platform, "Turnstile", TurnstileMesh(), kTurnstileAt);
    Place(platform, "Car", art::ParkPiece(art::Piece::Cart, 0, kCarDetail), kCarAt, kCarYaw);
}

}  // namespace MiniGames::GetReady_Minigame
