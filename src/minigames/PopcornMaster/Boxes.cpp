// PopcornMaster's physical content: a box is a visible root (scaled in by the rules) holding a striped
// paper box whose walls are solid, and its kernels lying on the floor. Each kernel is a small kinematic
// body on the popcorn layer whose sphere collider is off until the pop; popped, it grows into a dynamic
// piece of popcorn several times its size, so the pile in the box is the bodies themselves. The front wall is
// see-through, so the pile and the lines across it can be watched as the box fills.

#include <string>

#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "engine/base/Random.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/PopcornMaster/Content.h"
#include "minigames/PopcornMaster/LimitLine.h"
#include "minigames/PopcornMaster/PopcornBehaviour.h"
#include "minigames/PopcornMaster/PopcornBox.h"
#include "minigames/PopcornMaster/PopcornFallDetector.h"
#include "minigames/PopcornMaster/PopcornMaster.h"

namespace MiniGames::PopcornMaster_Minigame {
namespace {

using namespace PopcornMasterScripts;

constexpr int kKernelsPerBox = 110;
constexpr float kPoppedRadius = 0.055f;  // metres: a piece of popcorn
constexpr float kKernelRadius = 0.015f;  // metres: a kernel before its pop
constexpr float kPieceMass = 0.05f;      // kg
constexpr float kPieceFriction = 0.8f;
constexpr float kPieceDrag = 0.4f;
constexpr float kPieceAngularDrag = 2.0f;
constexpr float kPopSpeed = 1.3f;      // m/s upwards
constexpr float kPopSideSpeed = 0.3f;  // m/s at most sideways
constexpr float kGrowSeconds = 0.12f;
constexpr float kWallThickness = 0.08f;  // metres: colliders are thick so a fast piece cannot pass
constexpr float kWallSkin = 0.012f;      // metres: the paper as drawn
constexpr float kWallOverhang = 0.06f;   // metres: colliders reach above the rim
constexpr int kStripes = 7;              // red and white stripes across the back and front
constexpr float kFrontAlpha = 0.2f;
constexpr float kRimBand = 0.05f;         // metres: the red band along the front's rim
constexpr float kFloorBand = 0.03f;       // metres: and along its floor
constexpr float kPost = 0.02f;            // metres: the red posts at its sides
constexpr float kLineThickness = 0.018f;  // metres, as drawn
constexpr float kLineOutline = 0.008f;    // metres of dark edge around a line, so it reads on the stripes
constexpr float kLineDepth = 0.8f;        // share of the box's depth that a line tests
constexpr float kLineTestHeight = 0.03f;  // metres
constexpr float kPieceDetail = 0.6f;

const jv::Material kPaper{.perPixelLight = true};

// Three puffs round a golden heart; few triangles, since a full box holds a hundred.
std::shared_ptr<const jv::Mesh> PopcornMesh() {
    return art::MeshCache::Shared().Get("PopcornPiece", 0, kPieceDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const jv::vec3 puffs[] = {kPoppedRadius * jv::vec3(0.32f, 0.2f, 0.0f),
                                  kPoppedRadius * jv::vec3(-0.3f, 0.16f, -0.2f),
                                  kPoppedRadius * jv::vec3(0.0f, -0.26f, 0.26f)};
        for (const jv::vec3& at : puffs) {
            b.Ellipsoid({.centre = at,
                         .radii = jv::vec3(kPoppedRadius * 0.68f),
                         .colour = art::Palette::Cream,
                         .segments = 6,
                         .rings = 4});
        }
        b.Ellipsoid({.radii = jv::vec3(kPoppedRadius * 0.4f), .colour = art::Palette::Gold, .segments = 4, .rings = 3});
        return b.Build();
    });
}

// Drawn at the popped radius; the piece's kernel scale makes it kernel-sized.
std::shared_ptr<const jv::Mesh> KernelMesh() {
    return art::MeshCache::Shared().Get("PopcornKernel", 0, kPieceDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        b.Ellipsoid({.radii = {kPoppedRadius, kPoppedRadius * 0.8f, kPoppedRadius * 0.9f},
                     .colour = art::Palette::Candy.orange,
                     .gloss = art::Gloss::Paint,
                     .segments = 5,
                     .rings = 3});
        return b.Build();
    });
}

// Vertical stripes across a wall of `size`, facing the camera.
void AddStripes(art::MeshBuilder& b, jv::vec3 centre, jv::vec3 size) {
    const float stripe = size.x / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const float x = centre.x - size.x / 2 + stripe * (static_cast<float>(i) + 0.5f);
        b.RoundedBox({.centre = {x, centre.y, centre.z},
                      .halfSize = jv::vec3(stripe, size.y, size.z) * 0.5f,
                      .radius = 0.002f,
                      .colour = i % 2 == 0 ? art::Palette::Candy.red : art::Palette::Cream,
                      .gloss = art::Gloss::Cloth,
                      .bevelSegments = 1});
    }
}

std::shared_ptr<const jv::Mesh> BoxBackMesh() {
    return art::MeshCache::Shared().Get("PopcornBoxBack", 0, 1.0f, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const float h = kBox.height;
        AddStripes(b, {0.0f, h / 2, kBox.depth / 2 + kWallSkin / 2}, {kBox.width + 2 * kWallSkin, h, kWallSkin});
        for (float side : {-1.0f, 1.0f}) {
            b.RoundedBox({.centre = {side * (kBox.width / 2 + kWallSkin / 2), h / 2, 0.0f},
                          .halfSize = jv::vec3(kWallSkin, h, kBox.depth) * 0.5f,
                          .radius = 0.002f,
                          .colour = art::Palette::Candy.red,
                          .gloss = art::Gloss::Cloth,
                          .bevelSegments = 1});
        }
        b.RoundedBox({.centre = {0.0f, -kWallSkin / 2, 0.0f},
                      .halfSize = jv::vec3(kBox.width, kWallSkin, kBox.depth) * 0.5f,
                      .radius = 0.002f,
                      .colour = art::Palette::Cream,
                      .bevelSegments = 1});
        return b.Build();
    });
}

// The front: a clear pane, so the pile shows without the stripes' tint.
std::shared_ptr<const jv::Mesh> BoxFrontMesh() {
    return art::MeshCache::Shared().Get("PopcornBoxFront", 0, 1.0f, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        b.RoundedBox({.centre = {0.0f, kBox.height / 2, -kBox.depth / 2 - kWallSkin / 2},
                      .halfSize = jv::vec3(kBox.width, kBox.height, kWallSkin) * 0.5f,
                      .radius = 0.002f,
                      .colour = art::Palette::Cream,
                      .gloss = art::Gloss::Balloon,
                      .bevelSegments = 1});
        return b.Build();
    });
}

// The frame round the pane: a gold band along the rim, so that the red lines just above it stand out, and
// red ones along the floor and up each side.
std::shared_ptr<const jv::Mesh> BoxFrameMesh() {
    return art::MeshCache::Shared().Get("PopcornBoxFrame", 0, 1.0f, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const float z = -kBox.depth / 2 - kWallSkin;
        const float outer = kBox.width + 2 * kWallSkin;
        const auto bar = [&b, z](jv::vec3 centre, jv::vec3 size, art::Colour colour = art::Palette::Candy.red) {
            b.RoundedBox({.centre = {centre.x, centre.y, z},
                          .halfSize = size * 0.5f,
                          .radius = 0.004f,
                          .colour = colour,
                          .gloss = art::Gloss::Paint,
                          .bevelSegments = 1});
        };
        bar({0.0f, kBox.height - kRimBand / 2, 0.0f}, {outer, kRimBand, kWallSkin * 2}, art::Palette::Gold);
        bar({0.0f, kFloorBand / 2, 0.0f}, {outer, kFloorBand, kWallSkin * 2});
        for (float side : {-1.0f, 1.0f}) {
            bar({side * (outer - kPost) / 2, kBox.height / 2, 0.0f}, {kPost, kBox.height, kWallSkin * 2});
        }
        return b.Build();
    });
}

void AddWallCollider(jv::Object& content, const char* name, jv::vec3 centre, jv::vec3 size) {
    jv::Object& wall = content.AddChild(name);
    wall.Add<jv::BoxCollider>(jv::BoxColliderSettings{.center = centre, .size = size});
}

void AddWalls(jv::Object& content) {
    const float t = kWallThickness;
    const float tall = kBox.height + kWallOverhang;
    AddWallCollider(content, "Floor", {0.0f, -t / 2, 0.0f}, {kBox.width + 2 * t, t, kBox.depth + 2 * t});
    AddWallCollider(content, "Left", {-(kBox.width + t) / 2, tall / 2, 0.0f}, {t, tall, kBox.depth + 2 * t});
    AddWallCollider(content, "Right", {(kBox.width + t) / 2, tall / 2, 0.0f}, {t, tall, kBox.depth + 2 * t});
    AddWallCollider(content, "Back", {0.0f, tall / 2, (kBox.depth + t) / 2}, {kBox.width, tall, t});
    AddWallCollider(content, "Front", {0.0f, tall / 2, -(kBox.depth + t) / 2}, {kBox.width, tall, t});
    content.AddChild("Paper").Add<jv::MeshRenderer>(BoxBackMesh(), kPaper);
    jv::Material front = kPaper;
    front.transparent = true;
    front.castsShadow = false;
    front.tint.a = kFrontAlpha;
    content.AddChild("Window").Add<jv::MeshRenderer>(BoxFrontMesh(), front);
    content.AddChild("Frame").Add<jv::MeshRenderer>(BoxFrameMesh(), kPaper);
}

PopcornBehaviour& AddPiece(jv::Object& content, jv::RandomStream& random, int index) {
    jv::Object& piece = content.AddChild("Piece " + std::to_string(index));
    piece.SetLayer(kPopcornLayer);
    const float margin = kPoppedRadius;
    piece.SetLocalPosition({random.Range(-kBox.width / 2 + margin, kBox.width / 2 - margin), kKernelRadius,
                            random.Range(-kBox.depth / 2 + margin, kBox.depth / 2 - margin)});
    piece.SetLocalEuler({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0.0f});
    piece.SetLocalScale(jv::vec3(kKernelRadius / kPoppedRadius));
    auto& body = piece.Add<jv::Rigidbody>(jv::RigidbodySettings{.mass = kPieceMass,
                                                                .drag = kPieceDrag,
                                                                .angularDrag = kPieceAngularDrag,
                                                                .isKinematic = true,
                                                                .friction = kPieceFriction});
    auto& collider = piece.Add<jv::SphereCollider>(jv::SphereColliderSettings{.radius = kPoppedRadius});
    collider.SetEnabled(false);
    jv::Object& kernel = piece.AddChild("Kernel");
    kernel.Add<jv::MeshRenderer>(KernelMesh(), jv::Material{.castsShadow = false});
    jv::Object& popcorn = piece.AddChild("Popcorn");
    popcorn.Add<jv::MeshRenderer>(PopcornMesh(), jv::Material{.castsShadow = false});
    popcorn.SetActive(false);
    const jv::vec3 jump(random.Range(-kPopSideSpeed, kPopSideSpeed), kPopSpeed,
                        random.Range(-kPopSideSpeed, kPopSideSpeed));
    return piece.Add<PopcornBehaviour>(PopcornSettings{.kernel = &kernel,
                                                       .popcorn = &popcorn,
                                                       .rigidbody = &body,
                                                       .collider = &collider,
                                                       .poppedScale = jv::vec3(1.0f),
                                                       .growSeconds = kGrowSeconds,
                                                       .popVelocity = jump});
}

// A dark bar just behind a line's sprite.
void AddLineEdge(jv::Object& line, float width) {
    jv::Object& edge = line.AddChild("Edge");
    edge.SetLocalPosition({0.0f, 0.0f, -kBox.depth / 2 - kWallSkin});
    auto mesh = art::MeshCache::Shared().Get("PopcornLineEdge", 0, 1.0f, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const float size = kLineThickness + 2 * kLineOutline;
        b.RoundedBox({.halfSize = jv::vec3(1.0f, size, kLineThickness) * 0.5f,
                      .radius = size * 0.45f,
                      .colour = art::Palette::Ink,
                      .bevelSegments = 2});
        return b.Build();
    });
    edge.SetLocalScale({width + 2 * kLineOutline, 1.0f, 1.0f});
    edge.Add<jv::MeshRenderer>(mesh, jv::Material{.unlit = true, .castsShadow = false});
}

}  // namespace

PopcornBox& AddPopcornBox(jv::Object& parent, std::uint32_t seed, jv::vec3 at) {
    jv::Object& box = parent.AddChild("Box " + std::to_string(seed));
    box.SetLocalPosition(at);
    jv::Object& visible = box.AddChild("Visible");
    visible.SetLocalScale(jv::vec3(0.0f));
    jv::Object& content = visible.AddChild("Content");
    content.SetLocalScale(jv::vec3(1.0f / PopcornBox::kShownScale));  // authored at the size it is served
    AddWalls(content);
    jv::RandomStream random(seed);
    PopcornBoxSettings settings{.parent = &visible};
    for (int i = 0; i < kKernelsPerBox; ++i) {
        settings.popcornBehaviours.push_back(&AddPiece(content, random, i));
    }
    visible.SetActive(false);
    return box.Add<PopcornBox>(std::move(settings));
}

LimitLine& AddLimitLine(jv::Object& parent, bool green, jv::vec3 at, float width) {
    jv::Object& line = parent.AddChild(green ? "GreenLine" : "RedLine");
    line.SetLocalPosition(at);
    jv::Object& sprite = line.AddChild("Sprite");
    sprite.SetLocalPosition({0.0f, 0.0f, -kBox.depth / 2 - kWallSkin * 2});
    auto mesh = art::MeshCache::Shared().Get("PopcornLimitLine", 0, 1.0f, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        b.RoundedBox({.halfSize = jv::vec3(1.0f, kLineThickness, kLineThickness) * 0.5f,
                      .radius = kLineThickness * 0.45f,
                      .colour = jv::vec3(1.0f),
                      .bevelSegments = 2});
        return b.Build();
    });
    sprite.SetLocalScale({width, 1.0f, 1.0f});
    AddLineEdge(line, width);
    auto& renderer = sprite.Add<jv::MeshRenderer>(mesh, jv::Material{.unlit = true, .castsShadow = false});
    return line.Add<LimitLine>(LimitLineSettings{
        .limitType = green ? LimitType::Green : LimitType::Red,
        .spriteRenderer = &renderer,
        .colliderScale = {width, kLineTestHeight, kBox.depth * kLineDepth},
        .layerMask = 1u << kPopcornLayer,
    });
}

void AddLanding(jv::Object& parent, jv::vec3 top, jv::vec3 size) {
    jv::Object& block = parent.AddChild("Landing");
    block.Add<jv::BoxCollider>(jv::BoxColliderSettings{.center = top - jv::vec3(0.0f, size.y / 2, 0.0f), .size = size});
    jv::Object& detector = parent.AddChild("FallDetector");
    const float skin = kKernelRadius;
    detector.Add<jv::BoxCollider>(jv::BoxColliderSettings{
        .center = top + jv::vec3(0.0f, skin / 2, 0.0f), .size = {size.x, skin, size.z}, .isTrigger = true});
    detector.Add<PopcornFallDetector>();
}

void AddSolidBlock(jv::Object& object, jv::vec3 centre, jv::vec3 size) {
    object.Add<jv::BoxCollider>(jv::BoxColliderSettings{.center = centre, .size = size});
}

}  // namespace MiniGames::PopcornMaster_Minigame
