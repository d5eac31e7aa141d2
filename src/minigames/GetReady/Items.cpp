// The forbidden items' models, built from the kit's shapes, and the colliders that taps find. Kept apart
// from the files that include the tween header: both it and the collider header declare an axis
// enumeration of the same name.

#include <string>

#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/GetReady/GetReady.h"

namespace MiniGames::GetReady_Minigame {
namespace {

constexpr float kDetail = 1.0f;
constexpr float kTapRadius = 0.26f;  // metres: generous, as a thumb is
const jv::vec3 kEmptyAreaSize{12.0f, 8.0f, 0.2f};

// Profile points are radius, then height: the cone runs from its tip at -0.22 up to a 0.09 rim at
// 0. The lower scoop reaches down to -0.06, so it sinks into the cone and leaves no gap.
jv::MeshData IceCream(float detail) {
    return art::MeshBuilder(detail)
        .Lathe({.profile = {{0.0f, -0.22f}, {0.09f, 0.0f}, {0.0f, 0.0f}}, .colour = art::Palette::Wood})
        .Ellipsoid(
            {.centre = {0.0f, 0.05f, 0.0f}, .radii = glm::vec3(0.11f), .colour = art::Hex(0xFF9FCB), .gloss = 0.4f})
        .Ellipsoid(
            {.centre = {0.0f, 0.15f, 0.0f}, .radii = glm::vec3(0.085f), .colour = art::Palette::Cream, .gloss = 0.4f})
        .Build();
}

// The cup's heights count from its base, so it spans -0.14 to 0.12. The straw's points are in the
// model's own frame: it starts at 0.1, just below the rim, and bends out above it.
jv::MeshData Soda(float detail) {
    return art::MeshBuilder(detail)
        .Lathe({.base = {0.0f, -0.14f, 0.0f},
                .profile = {{0.0f, 0.0f}, {0.06f, 0.0f}, {0.08f, 0.26f}, {0.0f, 0.26f}},
                .colour = art::Palette::Candy.red,
                .gloss = art::Gloss::Paint})
        .Tube({.points = {{0.02f, 0.1f, 0.0f}, {0.03f, 0.24f, 0.0f}, {0.08f, 0.28f, 0.0f}},
               .radii = {0.012f},
               .colour = art::Palette::Cream})
        .Build();
}

// The quarter turn points the lens along -z. Its base at -0.04 lies inside the body, whose face is
// at -0.05, and its front ends at -0.11.
jv::MeshData Camera(float detail) {
    return art::MeshBuilder(detail)
        .RoundedBox({.halfSize = {0.13f, 0.085f, 0.05f},
                     .radius = 0.03f,
                     .colour = art::Hex(0x40345E),
                     .gloss = art::Gloss::Paint})
        .Lathe({.base = {0.0f, 0.0f, -0.04f},
                .rotation = art::Euler(-90.0f, 0.0f, 0.0f),
                .profile = {{0.0f, 0.0f}, {0.055f, 0.0f}, {0.055f, 0.07f}, {0.0f, 0.07f}},
                .colour = art::Palette::Candy.blue,
                .gloss = art::Gloss::Paint})
        .Build();
}

// The ring is turned upright, and its lower edge dips below the stick's top at 0.05, which joins
// the two.
jv::MeshData Lollipop(float detail) {
    return art::MeshBuilder(detail)
        .Tube({.points = {{0.0f, -0.2f, 0.0f}, {0.0f, 0.05f, 0.0f}}, .radii = {0.012f}, .colour = art::Palette::Cream})
        .Torus({.centre = {0.0f, 0.13f, 0.0f},
                .rotation = art::Euler(90.0f, 0.0f, 0.0f),
                .radius = 0.07f,
                .thickness = 0.045f,
                .colour = art::Palette::Candy.pink,
                .gloss = art::Gloss::Paint})
        .Build();
}

// The corner radius of 0.012 stays under the half thickness of 0.015.
jv::MeshData Phone(float detail) {
    return art::MeshBuilder(detail)
        .RoundedBox({.halfSize = {0.065f, 0.12f, 0.015f},
                     .radius = 0.012f,
                     .colour = art::Palette::Candy.purple,
                     .gloss = art::Gloss::Paint})
        .Build();
}

art::SharedMesh ItemMesh(ItemKind kind) {
    if (kind == ItemKind::Balloon) {
        // Red, as the balloon on the card of forbidden items is.
        constexpr std::uint32_t kRedBalloonSeed = 0;
        return art::ParkPiece(art::Piece::Balloon, kRedBalloonSeed, kDetail);
    }
    // The glyph is part of the cache key, so two kinds with the same glyph would share whichever
    // mesh was built first.
    const auto recipe = std::string("getready-item-") + ItemGlyph(kind);
    return art::MeshCache::Shared().Get(recipe, 0, kDetail, [kind](std::uint32_t, float detail) {
        switch (kind) {
            case ItemKind::IceCream:
                return IceCream(detail);
            case ItemKind::Soda:
                return Soda(detail);
            case ItemKind::Camera:
                return Camera(detail);
            case ItemKind::Lollipop:
                return Lollipop(detail);
            // Phone lands here, and so would a new kind without a case of its own.
            default:
                return Phone(detail);
        }
    });
}

}  // namespace

// The text serves both as the checklist icon and in the mesh key, so changing one changes the
// other.
const char* ItemGlyph(ItemKind kind) {
    switch (kind) {
        case ItemKind::IceCream:
            return "\xF0\x9F\x8D\xA6";
        case ItemKind::Soda:
            return "\xF0\x9F\xA5\xA4";
        case ItemKind::Balloon:
            return "\xF0\x9F\x8E\x88";
        case ItemKind::Camera:
            return "\xF0\x9F\x93\xB7";
        case ItemKind::Lollipop:
            return "\xF0\x9F\x8D\xAD";
        case ItemKind::Phone:
            return "\xF0\x9F\x93\xB1";
    }
    // Reached only by a value outside the listed kinds.
    return "?";
}

jv::Object& AddItemModel(jv::Object& parent, ItemKind kind) {
    // SocketAttachment finds this child by the name "Model"; under another name the item would
    // never move to its socket.
    jv::Object& model = parent.AddChild("Model");
    const float scale = kind == ItemKind::Balloon ? 0.6f : 1.0f;
    model.SetLocalScale(jv::vec3(scale));
    model.Add<jv::MeshRenderer>(ItemMesh(kind), jv::Material{.perPixelLight = true});
    // The collider sits on the parent, which doesn't take the model's scale, so the centre is
    // scaled by hand. A balloon's 0.45 becomes 0.27, putting the tap sphere from about 0.01 to
    // 0.53 above its origin; the radius stays the same for every kind.
    const jv::vec3 centre = kind == ItemKind::Balloon ? jv::vec3(0.0f, 0.45f, 0.0f) : jv::vec3(0.0f);
    parent.Add<jv::SphereCollider>(jv::SphereColliderSettings{.center = centre * scale, .radius = kTapRadius});
    return model;
}

// Adds a collider and no renderer, so the area takes up space for taps but draws nothing.
void AddEmptyArea(jv::Object& object) {
    object.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = kEmptyAreaSize});
}

}  // namespace MiniGames::GetReady_Minigame
