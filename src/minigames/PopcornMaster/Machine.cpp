#include "minigames/PopcornMaster/Machine.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "engine/base/Random.h"
#include "minigames/PopcornMaster/Content.h"

namespace MiniGames::PopcornMaster_Minigame {
namespace {

// Metres, from the middle of the cart's foot on the counter.
// Narrow enough that the queue at the machine's right is seen clear of it.
constexpr jv::vec3 kCart{0.88f, 0.14f, 0.58f};  // the cart: width, height, depth
constexpr int kCartStripes = 7;                 // red and cream down its front
constexpr float kCaseHeight = 0.94f;            // the glass case, cart top to roof
constexpr float kPost = 0.045f;                 // the case's square corner posts
constexpr jv::vec3 kRoof{0.94f, 0.08f, 0.64f};
constexpr jv::vec3 kSign{0.62f, 0.2f, 0.05f};  // on the roof's front edge
constexpr float kPane = 0.012f;                // glass thickness
constexpr float kGlassAlpha = 0.2f;
constexpr float kGlintAlpha = 0.45f;
constexpr art::Colour kBackPanel = art::Hex(0x2AA3C9);  // teal: far from the box's red and the popcorn's cream
constexpr float kPlateRadius = 0.3f;
constexpr float kPlateHeight = 0.08f;  // a plinth: the box stands clear of the landing's catch
constexpr float kKettleRadius = 0.16f;
constexpr float kKettleDrop = 0.15f;   // from the roof's underside to the kettle's rim
constexpr float kKettleBack = 0.1f;    // behind the box, so the roof's front edge does not hide it
constexpr float kKettleTilt = -22.0f;  // degrees about z: tipped towards the camera's left, as if to pour
constexpr int kKettlePuffs = 9;        // brimming over the kettle's rim
constexpr int kHeapPuffs = 128;
constexpr float kPuffRadius = 0.034f;
constexpr float kHeapClear = kPlateRadius + 0.02f;  // the plate's ring stays bare
constexpr float kHeapPeak = 0.16f;                  // how high the heap banks up against the glass
constexpr std::uint32_t kHeapSeed = 5;
constexpr float kHeapDetail = 0.7f;

const jv::Material kGlossy{.perPixelLight = true};
const jv::Material kMatt{};  // per vertex: the heap and the cart's stripes have no gloss to catch

float CartTop() {
    return kCart.y;
}

float RoofBottom() {
    return CartTop() + kCaseHeight;
}

std::shared_ptr<const jv::Mesh> Cached(const char* recipe, float detail, std::function<void(art::MeshBuilder&)> build) {
    return art::MeshCache::Shared().Get(recipe, 0, detail, [build](std::uint32_t, float d) {
        art::MeshBuilder b{d};
        build(b);
        return b.Build();
    });
}

void AddMesh(jv::Object& parent, const char* name, std::shared_ptr<const jv::Mesh> mesh, jv::Material material) {
    parent.AddChild(name).Add<jv::MeshRenderer>(std::move(mesh), material);
}

art::RoundedBoxShape Block(jv::vec3 centre, jv::vec3 size, art::Colour colour, float radius = 0.01f) {
    return {.centre = centre,
            .halfSize = size * 0.5f,
            .radius = radius,
            .colour = colour,
            .gloss = art::Gloss::Paint,
            .bevelSegments = 2};
}

// The cart: a red body with cream stripes down its front, a gold rail along its top edge and round gold feet.
void BuildCart(art::MeshBuilder& b) {
    b.RoundedBox(Block({0.0f, kCart.y / 2, 0.0f}, kCart, art::Palette::Candy.red, 0.025f));
    const float stripe = kCart.x / static_cast<float>(kCartStripes);
    const float front = -kCart.z / 2 - 0.004f;
    for (int i = 1; i < kCartStripes; i += 2) {
        const float x = -kCart.x / 2 + stripe * (static_cast<float>(i) + 0.5f);
        b.RoundedBox(Block({x, kCart.y * 0.45f, front}, {stripe, kCart.y * 0.7f, 0.01f}, art::Palette::Cream, 0.003f));
    }
    b.RoundedBox(Block({0.0f, kCart.y - 0.012f, front - 0.004f}, {kCart.x + 0.01f, 0.026f, 0.02f}, art::Palette::Gold));
    for (float side : {-1.0f, 1.0f}) {
        b.Ellipsoid({.centre = {side * (kCart.x / 2 - 0.06f), 0.0f, -kCart.z / 2 + 0.05f},
                     .radii = {0.035f, 0.02f, 0.035f},
                     .colour = art::Palette::Gold,
                     .gloss = art::Gloss::Paint,
                     .segments = 10,
                     .rings = 4});
    }
}

// The case's frame: four red posts with gold knobs, the roof with a gold rim, and the sign on its front: a
// cream board in a red frame with a star, popcorn heaped on the roof behind it.
void BuildFrame(art::MeshBuilder& b) {
    const float halfX = kRoof.x / 2 - kPost;
    const float halfZ = kRoof.z / 2 - kPost;
    for (float x : {-halfX, halfX}) {
        for (float z : {-halfZ, halfZ}) {
            b.RoundedBox(Block({x, CartTop() + kCaseHeight / 2, z}, {kPost, kCaseHeight, kPost},
                               art::Palette::Candy.red, 0.01f));
            b.Ellipsoid({.centre = {x, RoofBottom() + kRoof.y + 0.025f, z},
                         .radii = jv::vec3(0.032f),
                         .colour = art::Palette::Gold,
                         .gloss = art::Gloss::Paint,
                         .segments = 10,
                         .rings = 6});
        }
    }
    b.RoundedBox(Block({0.0f, RoofBottom() + kRoof.y / 2, 0.0f}, kRoof, art::Palette::Candy.red, 0.025f));
    b.RoundedBox(Block({0.0f, RoofBottom() + 0.012f, -kRoof.z / 2 - 0.004f}, {kRoof.x + 0.01f, 0.024f, 0.02f},
                       art::Palette::Gold));
    const float signY = RoofBottom() + kRoof.y + kSign.y / 2;
    const float signZ = -kRoof.z / 2 + kSign.z;
    b.RoundedBox(Block({0.0f, signY, signZ}, kSign, art::Palette::Candy.red, 0.03f));
    b.RoundedBox(Block({0.0f, signY, signZ - kSign.z / 2}, {kSign.x - 0.05f, kSign.y - 0.05f, 0.012f},
                       art::Palette::Cream, 0.02f));
    b.Star({.centre = {0.0f, signY, signZ - kSign.z / 2 - 0.012f}, .radius = 0.07f, .depth = 0.02f, .puff = 0.01f});
    for (float side : {-1.0f, 1.0f}) {
        b.Star({.centre = {side * 0.19f, signY, signZ - kSign.z / 2 - 0.01f},
                .radius = 0.035f,
                .depth = 0.012f,
                .puff = 0.006f,
                .colour = art::Palette::Candy.red});
    }
}

// The glass: both sides; the front is open, so the box and its lines are seen bare.
void BuildGlass(art::MeshBuilder& b) {
    const float halfX = kRoof.x / 2 - kPost;
    const float halfZ = kRoof.z / 2 - kPost;
    const float y = CartTop() + kCaseHeight / 2;
    for (float x : {-halfX, halfX}) {
        b.RoundedBox(Block({x, y, 0.0f}, {kPane, kCaseHeight, halfZ * 2}, art::Palette::Cream, 0.004f));
    }
}

// The case's back: a painted panel, one calm colour behind the box, so that the box, its popcorn and its
// lines read against it and the plaza does not show through.
void BuildBackPanel(art::MeshBuilder& b) {
    const float halfX = kRoof.x / 2 - kPost;
    const float halfZ = kRoof.z / 2 - kPost;
    b.RoundedBox(
        Block({0.0f, CartTop() + kCaseHeight / 2, halfZ}, {halfX * 2, kCaseHeight, kPane}, kBackPanel, 0.004f));
}

// Light caught by the glass: one slanting streak on each side pane.
void BuildGlints(art::MeshBuilder& b) {
    const float halfX = kRoof.x / 2 - kPost;
    const float halfZ = kRoof.z / 2 - kPost;
    const float y = CartTop() + kCaseHeight * 0.55f;
    const auto streak = [&b, y](jv::vec3 at, float width, float yaw) {
        b.RoundedBox({.centre = {at.x, y + at.y, at.z},
                      .halfSize = {width / 2, kCaseHeight * 0.3f, 0.002f},
                      .radius = 0.001f,
                      .rotation = art::Euler(0.0f, yaw, 24.0f),
                      .colour = art::Palette::White,
                      .bevelSegments = 1});
    };
    for (float x : {-halfX, halfX}) {
        streak({x - kPane, 0.0f, -halfZ * 0.35f}, 0.05f, 90.0f);
    }
}

// The kettle: a lilac steel pot on a gold rod from the roof, tipped a little, popcorn brimming over its rim.
void BuildKettle(art::MeshBuilder& b) {
    const float rim = RoofBottom() - kKettleDrop;
    b.Tube({.points = {{0.0f, RoofBottom(), kKettleBack}, {0.0f, rim + 0.04f, kKettleBack}},
            .radii = {0.012f},
            .colour = art::Palette::Gold,
            .gloss = art::Gloss::Paint,
            .sides = 8});
    b.PushTransform(art::Place({0.0f, rim, kKettleBack}, art::Euler(0.0f, 0.0f, kKettleTilt)));
    const float r = kKettleRadius;
    b.Lathe({.profile = {{0.0f, -0.11f},
                         {r * 0.7f, -0.108f},
                         {r * 0.95f, -0.08f},
                         {r, -0.03f},
                         {r * 1.06f, 0.0f},
                         {r * 0.96f, 0.004f},
                         {0.0f, -0.01f}},
             .colour = kKettleSteel,
             .gloss = art::Gloss::Paint,
             .segments = 24});
    b.Torus({.centre = {0.0f, 0.0f, 0.0f},
             .radius = r * 1.03f,
             .thickness = 0.01f,
             .colour = art::Palette::Gold,
             .gloss = art::Gloss::Paint,
             .segments = 24,
             .sides = 5});
    jv::RandomStream random(kHeapSeed + 1);
    for (int i = 0; i < kKettlePuffs; ++i) {
        const float angle = random.Range(0.0f, glm::two_pi<float>());
        const float reach = random.Range(0.0f, r * 0.85f);
        b.Ellipsoid({.centre = {reach * std::cos(angle), 0.015f + random.Range(0.0f, 0.025f), reach * std::sin(angle)},
                     .radii = jv::vec3(kPuffRadius * random.Range(0.9f, 1.2f)),
                     .colour = art::Palette::Cream,
                     .gloss = art::Gloss::Cloth,
                     .segments = 7,
                     .rings = 5});
    }
    b.PopTransform();
}

// Popcorn heaped on the case's floor against the glass, lower towards the plate, leaving the plate's ring bare.
void BuildHeap(art::MeshBuilder& b) {
    const float halfX = kRoof.x / 2 - kPost - kPuffRadius;
    const float halfZ = kRoof.z / 2 - kPost - kPuffRadius;
    jv::RandomStream random(kHeapSeed);
    int placed = 0;
    while (placed < kHeapPuffs) {
        const jv::vec2 at{random.Range(-halfX, halfX), random.Range(-halfZ * 0.5f, halfZ)};
        const float fromPlate = glm::length(at);
        if (fromPlate < kHeapClear) {
            continue;
        }
        // Banked: deepest in the back corners, thin near the plate and along the open front.
        const float out = std::min(1.0f, (fromPlate - kHeapClear) / (halfX - kHeapClear));
        const float back = (at.y + halfZ) / (2 * halfZ);
        const float height = kHeapPeak * out * back * random.Value();
        const bool gold = placed % 7 == 0;
        b.Ellipsoid({.centre = {at.x, CartTop() + kPuffRadius * 0.7f + height, at.y},
                     .radii = jv::vec3(kPuffRadius * random.Range(0.85f, 1.25f)),
                     .rotation = art::Euler(random.Range(0.0f, 90.0f), random.Range(0.0f, 90.0f), 0.0f),
                     .colour = gold ? art::Palette::Gold : art::Palette::Cream,
                     .gloss = art::Gloss::Cloth,
                     .segments = 6,
                     .rings = 4});
        ++placed;
    }
}

}  // namespace

Machine AddMachine(jv::Object& counter, jv::vec3 at) {
    jv::Object& machine = counter.AddChild("Machine");
    machine.SetLocalPosition(at);
    AddMesh(machine, "Cart", Cached("PopcornCart", 1.0f, BuildCart), kGlossy);
    AddMesh(machine, "Frame", Cached("PopcornCaseFrame", 1.0f, BuildFrame), kGlossy);
    AddMesh(machine, "Kettle", Cached("PopcornKettle", 1.0f, BuildKettle), kGlossy);
    AddMesh(machine, "Heap", Cached("PopcornHeap", kHeapDetail, BuildHeap), kMatt);
    // In place of the back glass, which cast no shadow either.
    AddMesh(machine, "BackPanel", Cached("PopcornBackPanel", 1.0f, BuildBackPanel), jv::Material{.castsShadow = false});
    jv::Material glass{.tint = {1.0f, 1.0f, 1.0f, kGlassAlpha}, .transparent = true, .castsShadow = false};
    AddMesh(machine, "Glass", Cached("PopcornGlass", 1.0f, BuildGlass), glass);
    jv::Material glints{
        .tint = {1.0f, 1.0f, 1.0f, kGlintAlpha}, .transparent = true, .unlit = true, .castsShadow = false};
    AddMesh(machine, "Glints", Cached("PopcornGlints", 1.0f, BuildGlints), glints);

    // What spilled popcorn lands on: the cart's top inside the case, and the glass round it.
    AddLanding(machine, {0.0f, CartTop(), 0.0f}, {kCart.x, CartTop(), kCart.z});
    const float halfX = kRoof.x / 2 - kPost;
    const float halfZ = kRoof.z / 2 - kPost;
    const float y = CartTop() + kCaseHeight / 2;
    AddSolidBlock(machine, {0.0f, y, halfZ}, {halfX * 2, kCaseHeight, kPane * 4});
    for (float x : {-halfX, halfX}) {
        AddSolidBlock(machine.AddChild("Side"), {x, y, 0.0f}, {kPane * 4, kCaseHeight, halfZ * 2});
    }

    jv::Object& plate = machine.AddChild("Plate");
    plate.SetLocalPosition({0.0f, CartTop(), 0.0f});
    auto& plateRenderer =
        plate.Add<jv::MeshRenderer>(Cached("PopcornPlate", 1.0f,
                                           [](art::MeshBuilder& b) {
                                               b.Lathe({.profile = {{0.0f, 0.0f},
                                                                    {kPlateRadius * 0.8f, 0.0f},
                                                                    {kPlateRadius * 0.86f, kPlateHeight * 0.7f},
                                                                    {kPlateRadius, kPlateHeight * 0.8f},
                                                                    {kPlateRadius, kPlateHeight},
                                                                    {0.0f, kPlateHeight}},
                                                        .colour = jv::vec3(1.0f),
                                                        .gloss = art::Gloss::Paint,
                                                        .segments = 24});
                                           }),
                                    jv::Material{.tint = kPlateColour, .perPixelLight = true});
    auto& glowRenderer = plate.AddChild("Glow").Add<jv::MeshRenderer>(
        Cached("PopcornGlow", 1.0f,
               [](art::MeshBuilder& b) {
                   b.Ellipsoid({.centre = {0.0f, kPlateHeight, 0.0f},
                                .radii = {kPlateRadius * 1.25f, 0.06f, kPlateRadius * 1.1f},
                                .colour = jv::vec3(1.0f),
                                .segments = 20,
                                .rings = 6});
               }),
        jv::Material{
            .tint = kGlowColour, .transparent = true, .unlit = true, .castsShadow = false, .receivesShadow = false});
    return {
        .plate = &plateRenderer, .glow = &glowRenderer, .floor = at + jv::vec3(0.0f, CartTop() + kPlateHeight, 0.0f)};
}

}  // namespace MiniGames::PopcornMaster_Minigame
