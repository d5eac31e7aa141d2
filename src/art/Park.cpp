#include "art/Park.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "art/MeshBuilder.h"
#include "engine/base/Random.h"

namespace art {
namespace {

constexpr float kTau = glm::two_pi<float>();

bool IsFar(const MeshBuilder& b) {
    return b.GetForm() == Form::Far;
}

// The points of `profile` from `first` to `last`: a far form leaves out the spans (floors, undersides)
// that nothing sees from where it is used.
std::vector<glm::vec2> ProfileSpan(const std::vector<glm::vec2>& profile, std::size_t first, std::size_t last) {
    return {profile.begin() + static_cast<std::ptrdiff_t>(first),
            profile.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

Colour Candy(jv::RandomStream& random) {
    std::array<Colour, 8> all = Palette::Candy.All();
    return all[static_cast<std::size_t>(random.Range(0, 8))];
}

// Far off a flag is the outline that the near form's grid draws: the pole's edge, the tip two thirds of the
// way along (past it the grid's cloth is a sliver), and the inward bow of the lower edge, a third of the way
// along and a third of the way down.
void FarFlag(MeshBuilder& b, glm::vec3 top, glm::vec3 along, glm::vec3 down, Colour colour) {
    constexpr float kTip = 2.0f / 3.0f;  // of `along`
    const glm::vec3 bow = top + (along + down) / 3.0f;
    const glm::vec3 facing = glm::normalize(glm::cross(along, down));
    for (float side : {1.0f, -1.0f}) {
        auto corner = [&](glm::vec3 at) { return b.AddVertex(at, facing * side, colour, Gloss::Cloth); };
        const std::uint32_t pole = corner(top);
        const std::uint32_t tip = corner(top + along * kTip);
        const std::uint32_t low = corner(top + down);
        const std::uint32_t middle = corner(bow);
        b.AddOrientedTriangle(pole, tip, middle);
        b.AddOrientedTriangle(pole, middle, low);
    }
}

// A flag or pennant: a flat triangle, seen from both sides.
void Flag(MeshBuilder& b, glm::vec3 top, glm::vec3 along, glm::vec3 down, Colour colour) {
    if (IsFar(b)) {
        FarFlag(b, top, along, down, colour);
        return;
    }
    b.Patch({.surface = [=](float u, float v) { return top + along * u * (1.0f - v * 0.5f) + down * v * (1.0f - u); },
             .colour = colour,
             .gloss = Gloss::Cloth,
             .uSegments = 2,
             .vSegments = 2,
             .doubleSided = true});
}

// A ring of cloth hanging from a roof's eaves, its lower edge cut into scallops of alternating colour.
struct Hem {
    float radius = 1.0f;  // metres
    float top = 1.0f;     // metres: where it hangs from
    float drop = 0.3f;    // metres: the deepest scallop's
    Colour colour = Palette::Candy.red;
    Colour otherColour = Palette::Cream;
    int scallops = 12;
};

void ScallopedHem(MeshBuilder& b, const Hem& hem) {
    constexpr float kShallowest = 0.35f;  // of the drop, between scallops
    constexpr int kSegmentsPerScallop = 8;
    // Far off, four segments a scallop keep its curve within a pixel. The cloth is flat from top to edge,
    // so one row draws it, and its inside faces the tent's wall, which hides it.
    constexpr int kFarSegmentsPerScallop = 4;
    const bool far = IsFar(b);
    b.Patch({.surface =
                 [=](float u, float v) {
                     const float a = kTau * u;
                     const float scallop = std::abs(std::sin(u * static_cast<float>(hem.scallops) * glm::pi<float>()));
                     const float drop = hem.drop * v * (kShallowest + (1.0f - kShallowest) * scallop);
                     const float r = hem.radius - 0.02f * v;
                     return glm::vec3(std::cos(a) * r, hem.top - drop, std::sin(a) * r);
                 },
             .colourAt =
                 [=](float u, float) {
                     return static_cast<int>(u * static_cast<float>(hem.scallops)) % 2 == 0 ? hem.colour
                                                                                            : hem.otherColour;
                 },
             .gloss = Gloss::Cloth,
             .uSegments = hem.scallops * (far ? kFarSegmentsPerScallop : kSegmentsPerScallop),
             .vSegments = far ? 1 : 2,
             .wrapU = true,
             .doubleSided = !far,
             .exactSegments = far});
}

void Tent(MeshBuilder& b, jv::RandomStream& random) {
    constexpr std::array<Colour, 4> kStripes{Palette::Candy.red, Palette::Candy.purple, Palette::Candy.teal,
                                             Palette::Candy.orange};
    Colour stripe = kStripes[static_cast<std::size_t>(random.Range(0, 4))];
    constexpr float kRadius = 1.7f;
    constexpr float kWall = 1.5f;
    constexpr int kStripePairs = 6;
    // The far form leaves out the wall's floor and ceiling and the roof's underside, which the ground, the
    // roof and the hem hide.
    const bool far = IsFar(b);
    const std::vector<glm::vec2> wall{
        {kRadius * 0.97f, 0.0f}, {kRadius * 0.97f, 0.0f}, {kRadius, kWall}, {kRadius, kWall}, {0.0f, kWall}};
    b.Lathe({.profile = far ? ProfileSpan(wall, 1, 2) : wall,
             .colour = Palette::Cream,
             .stripes = kStripePairs,
             .stripeColour = stripe,
             .segments = 24,
             .capped = !far});
    // The roof sags between eaves and apex.
    const std::vector<glm::vec2> roof{{0.0f, kWall},
                                      {kRadius + 0.12f, kWall + 0.05f},
                                      {kRadius + 0.12f, kWall + 0.05f},
                                      {1.15f, kWall + 0.55f},
                                      {0.6f, kWall + 1.15f},
                                      {0.12f, kWall + 1.75f},
                                      {0.0f, kWall + 1.85f}};
    b.Lathe({.profile = far ? ProfileSpan(roof, 2, roof.size() - 1) : roof,
             .smoothing = far ? 0 : 2,  // far off the sag between the points is under a pixel from its chords
             .colour = stripe,
             .stripes = kStripePairs,
             .stripeColour = Palette::Cream,
             .gloss = Gloss::Cloth,
             .segments = 24,
             .capped = !far});
    ScallopedHem(b, {.radius = kRadius + 0.12f, .top = kWall + 0.05f, .drop = 0.32f, .colour = stripe});
    b.Ellipsoid({.centre = {0, 0.0f, -kRadius + 0.02f},
                 .radii = {0.5f, 1.05f, 0.1f},
                 .colour = Hex(0x6B3FA8),
                 .segments = 14,
                 .rings = 8,
                 .flatBelow = 0.0f});
    float apex = kWall + 1.85f;
    b.Tube({.points = {{0, apex - 0.1f, 0}, {0, apex + 0.6f, 0}},
            .radii = {0.035f},
            .colour = Palette::Gold,
            .gloss = Gloss::Paint,
            .sides = 6});
    b.Ellipsoid({.centre = {0, apex + 0.62f, 0},
                 .radii = glm::vec3(0.07f),
                 .colour = Palette::Gold,
                 .gloss = Gloss::Paint,
                 .segments = 8,
                 .rings = 6});
    Flag(b, {0.03f, apex + 0.58f, 0}, {0.5f, -0.05f, 0}, {0, -0.28f, 0}, Palette::Candy.yellow);
}

// Three overlapping bushes, each a little different, dotted with pink and cream flowers on the front.
void Hedge(MeshBuilder& b, jv::RandomStream& random) {
    constexpr int kBushes = 3;
    constexpr int kFlowersPerBush = 3;
    constexpr float kSection = 2.0f;
    constexpr std::array<Colour, 2> kFlowers{Palette::Candy.pink, Palette::Cream};
    for (int i = 0; i < kBushes; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * kSection / kBushes - kSection * 0.5f;
        const glm::vec3 radii{random.Range(0.42f, 0.5f), random.Range(0.34f, 0.42f), random.Range(0.36f, 0.42f)};
        const glm::vec3 centre{x, radii.y * 0.8f, 0.0f};
        b.Ellipsoid({.centre = centre,
                     .radii = radii,
                     .colour = Palette::Foliage[static_cast<std::size_t>(random.Range(0, 2))],
                     .underside = kFoliageUnderside,
                     .segments = 12,
                     .rings = 8,
                     .normalBendUp = 0.2f});
        for (int f = 0; f < kFlowersPerBush; ++f) {
            const float a = random.Range(-1.0f, 1.0f);
            const float up = random.Range(0.1f, 0.6f);
            const glm::vec3 onFront{std::sin(a) * std::cos(up) * radii.x, std::sin(up) * radii.y,
                                    -std::cos(a) * std::cos(up) * radii.z};
            b.Ellipsoid({.centre = centre + onFront,
                         .radii = glm::vec3(0.06f),
                         .colour = kFlowers[static_cast<std::size_t>(f % 2)],
                         .gloss = Gloss::Paint,
                         .underside = 0.0f,
                         .segments = 6,
                         .rings = 4});
        }
    }
}

void Tree(MeshBuilder& b, jv::RandomStream& random) {
    Colour leaf = Palette::Foliage[static_cast<std::size_t>(random.Range(0, 3))];
    if (random.Value() < 0.15f) {
        leaf = Palette::Foliage[3];  // a blossom tree now and then
    }
    float size = random.Range(0.85f, 1.2f);
    // Far off the trunk's bend of 2 cm is a fraction of a pixel: one straight span draws it.
    const bool far = IsFar(b);
    const std::vector<glm::vec3> trunk{{0, 0, 0}, {0.02f, 0.7f * size, 0}, {0, 1.2f * size, 0}};
    b.Tube({.points = far ? std::vector<glm::vec3>{trunk.front(), trunk.back()} : trunk,
            .radii = far ? std::vector<float>{0.16f, 0.1f} : std::vector<float>{0.16f, 0.12f, 0.1f},
            .colour = Palette::Trunk,
            .gloss = Gloss::Cloth,
            .samplesPerSpan = far ? 1 : 4,
            .roundCaps = false});
    glm::vec3 crown{0, 1.75f * size, 0};
    float r = 0.75f * size;
    b.Ellipsoid({.centre = crown,
                 .radii = glm::vec3(r),
                 .colour = leaf,
                 .underside = kFoliageUnderside,
                 .segments = 14,
                 .rings = 10,
                 .normalBendUp = 0.2f});
    for (int i = 0; i < 3; ++i) {
        float a = kTau * float(i) / 3.0f + random.Range(0.0f, 1.0f);
        glm::vec3 at =
            crown + glm::vec3(std::cos(a) * r * 0.7f, -0.25f * r + 0.2f * float(i % 2), std::sin(a) * r * 0.7f);
        b.Ellipsoid({.centre = at,
                     .radii = glm::vec3(r * 0.65f),
                     .colour = leaf,
                     .underside = kFoliageUnderside,
                     .segments = 12,
                     .rings = 8,
                     .normalBendUp = 0.2f});
    }
}

// A cone of evergreen tiers on a short trunk: darker than the round trees, so that the two kinds read apart.
void Conifer(MeshBuilder& b, jv::RandomStream& random) {
    const Colour needles = glm::mix(Palette::Foliage[1], Palette::Ink, random.Range(0.1f, 0.2f));
    const float size = random.Range(0.9f, 1.15f);
    b.Tube({.points = {{0, 0, 0}, {0, 0.6f * size, 0}},
            .radii = {0.12f * size},
            .colour = Palette::Trunk,
            .gloss = Gloss::Cloth,
            .sides = 6,
            .roundCaps = false});
    struct Tier {
        float radius, bottom, top;  // of the trunk's size
    };
    constexpr std::array<Tier, 3> kTiers{{{0.85f, 0.45f, 1.75f}, {0.68f, 1.2f, 2.45f}, {0.48f, 1.95f, 3.05f}}};
    for (const Tier& tier : kTiers) {
        const float r = tier.radius * size;
        const float bottom = tier.bottom * size;
        const float height = (tier.top - tier.bottom) * size;
        // The sides bow in a little, as a fir's branches droop from the stem.
        // Far off, a tier's flat underside is hidden: the camera looks down on it from above.
        const std::vector<glm::vec2> tierProfile{
            {0.0f, 0.0f}, {r, 0.0f}, {r, 0.0f}, {r * 0.5f, height * 0.42f}, {0.0f, height}};
        b.Lathe({.base = {0, bottom, 0},
                 .profile = IsFar(b) ? ProfileSpan(tierProfile, 2, tierProfile.size() - 1) : tierProfile,
                 .colour = needles,
                 .underside = kFoliageUnderside,
                 .segments = 12,
                 .capped = !IsFar(b)});
    }
}

// A carousel: a round platform, a striped column, painted seats on gold poles round it and a striped
// canopy with a scalloped hem and a pennant.
void Carousel(MeshBuilder& b, jv::RandomStream& random) {
    constexpr float kRadius = 1.8f;
    constexpr float kDeck = 0.3f;    // metres: the platform's top
    constexpr float kEaves = 2.35f;  // metres: where the canopy's edge and hem hang
    constexpr float kApex = 3.15f;
    constexpr float kPoleRadius = 1.35f;  // metres from the middle to the seats' poles
    constexpr int kSeats = 8;
    constexpr std::array<Colour, 2> kCanopy{Palette::Candy.teal, Palette::Candy.pink};
    const Colour canopy = kCanopy[static_cast<std::size_t>(random.Range(0, 2))];
    b.Lathe({.profile = {{0, 0},
                         {kRadius, 0},
                         {kRadius, 0},
                         {kRadius + 0.05f, kDeck * 0.5f},
                         {kRadius, kDeck},
                         {kRadius, kDeck},
                         {0, kDeck}},
             .colour = Palette::Candy.pink,
             .gloss = Gloss::Paint,
             .segments = 28});
    b.Torus({.centre = {0, kDeck, 0},
             .radius = kRadius,
             .thickness = 0.05f,
             .colour = Palette::Gold,
             .gloss = Gloss::Paint,
             .segments = 28,
             .sides = 5});
    b.Lathe({.base = {0, kDeck, 0},
             .profile = {{0.32f, 0}, {0.32f, kEaves - kDeck}},
             .colour = Palette::Cream,
             .stripes = 4,
             .stripeColour = Palette::Gold,
             .gloss = Gloss::Paint,
             .segments = 16});
    for (int i = 0; i < kSeats; ++i) {
        const float a = kTau * (static_cast<float>(i) + 0.5f) / kSeats;
        const glm::vec3 round{std::cos(a), 0.0f, std::sin(a)};
        const glm::vec3 at = round * kPoleRadius;
        b.Tube({.points = {at + glm::vec3(0, kDeck, 0), at + glm::vec3(0, kEaves, 0)},
                .radii = {0.035f},
                .colour = Palette::Gold,
                .gloss = Gloss::Paint,
                .sides = 6,
                .samplesPerSpan = 1});
        // Each seat rides at its own height, as the horses do mid-ride; it faces along the way round.
        const float lift = i % 2 == 0 ? 0.95f : 1.25f;
        const glm::vec3 along{-round.z, 0.0f, round.x};
        const glm::quat facing = glm::quatLookAtLH(along, glm::vec3(0, 1, 0));
        const Colour paint = Palette::Candy.All()[static_cast<std::size_t>((i * 3) % 8)];
        b.Ellipsoid({.centre = at + glm::vec3(0, lift, 0),
                     .radii = {0.13f, 0.16f, 0.3f},
                     .rotation = facing,
                     .colour = paint,
                     .gloss = Gloss::Paint,
                     .segments = 10,
                     .rings = 6});
        b.Ellipsoid({.centre = at + glm::vec3(0, lift + 0.2f, 0) + along * 0.26f,
                     .radii = {0.09f, 0.13f, 0.11f},
                     .colour = paint,
                     .gloss = Gloss::Paint,
                     .segments = 8,
                     .rings = 6});
    }
    b.Lathe({.base = {0, kEaves, 0},
             .profile = {{0.0f, 0.0f},
                         {kRadius + 0.15f, 0.0f},
                         {kRadius + 0.15f, 0.0f},
                         {kRadius * 0.6f, (kApex - kEaves) * 0.45f},
                         {0.0f, kApex - kEaves}},
             .smoothing = 2,
             .colour = canopy,
             .stripes = 8,
             .stripeColour = Palette::Cream,
             .gloss = Gloss::Cloth,
             .segments = 32});
    ScallopedHem(b, {.radius = kRadius + 0.15f,
                     .top = kEaves + 0.02f,
                     .drop = 0.28f,
                     .colour = Palette::Cream,
                     .otherColour = canopy,
                     .scallops = 16});
    b.Ellipsoid({.centre = {0, kApex + 0.08f, 0},
                 .radii = glm::vec3(0.12f),
                 .colour = Palette::Gold,
                 .gloss = Gloss::Paint,
                 .segments = 8,
                 .rings = 6});
    b.Tube({.points = {{0, kApex + 0.1f, 0}, {0, kApex + 0.6f, 0}},
            .radii = {0.025f},
            .colour = Palette::Gold,
            .gloss = Gloss::Paint,
            .sides = 5});
    Flag(b, {0.02f, kApex + 0.58f, 0}, {0.4f, -0.04f, 0}, {0, -0.24f, 0}, Palette::Candy.yellow);
}

// Overlapping flattened mounds, in the lawn's light green: fog turns them hazy, and their tops draw the
// horizon against the sky.
void Hills(MeshBuilder& b, jv::RandomStream& random) {
    constexpr int kMounds = 11;
    constexpr float kLength = 160.0f;
    const float step = kLength / static_cast<float>(kMounds - 1);
    for (int i = 0; i < kMounds; ++i) {
        const float x = -kLength * 0.5f + step * static_cast<float>(i) + random.Range(-3.0f, 3.0f);
        const glm::vec3 radii{step * random.Range(0.8f, 1.1f), random.Range(6.0f, 12.0f), random.Range(8.0f, 12.0f)};
        b.Ellipsoid({.centre = {x, 0.0f, random.Range(-4.0f, 4.0f)},
                     .radii = radii,
                     .colour = glm::mix(Palette::Grass.light, Palette::Grass.dark, random.Range(0.0f, 0.4f)),
                     .underside = 0.0f,
                     .segments = 12,
                     .rings = 6,
                     .flatBelow = 0.0f});
    }
}

constexpr float kWheelRadius = 4.0f;
constexpr float kHubHeight = 4.8f;

void FerrisStand(MeshBuilder& b) {
    for (float z : {-0.35f, 0.35f}) {
        for (float side : {-1.0f, 1.0f}) {
            b.Tube({.points = {{side * 2.2f, 0, z}, {0, kHubHeight, z}},
                    .radii = {0.15f, 0.11f},
                    .colour = Palette::Candy.blue,
                    .gloss = Gloss::Paint,
                    .sides = 8,
                    .roundCaps = false});
        }
        b.Tube({.points = {{-1.1f, kHubHeight * 0.5f, z}, {1.1f, kHubHeight * 0.5f, z}},
                .radii = {0.08f},
                .colour = Palette::Candy.blue,
                .gloss = Gloss::Paint,
                .sides = 6});
    }
    b.Tube({.points = {{0, kHubHeight, -0.45f}, {0, kHubHeight, 0.45f}},
            .radii = {0.2f},
            .colour = Palette::Gold,
            .gloss = Gloss::Paint,
            .sides = 10});
    b.Lathe({.profile = {{0, 0}, {2.8f, 0}, {2.8f, 0}, {2.8f, 0.15f}, {2.8f, 0.15f}, {0, 0.15f}},
             .colour = Palette::Candy.pink,
             .gloss = Gloss::Paint,
             .segments = 24});
}

void FerrisCabin(MeshBuilder& b, jv::RandomStream& random) {
    constexpr float kDrop = 0.45f;  // metres from the pivot to the cabin's middle
    const glm::vec3 at{0, -kDrop, 0};
    b.Tube({.points = {{0, 0, 0}, at}, .radii = {0.03f}, .colour = Palette::Cream, .sides = 3, .samplesPerSpan = 1});
    b.RoundedBox({.centre = at,
                  .halfSize = {0.32f, 0.28f, 0.3f},
                  .radius = 0.12f,
                  .colour = Candy(random),
                  .gloss = Gloss::Paint,
                  .bevelSegments = 2});
    b.Lathe({.base = at + glm::vec3(0, 0.26f, 0),
             .profile = {{0, 0}, {0.38f, 0.02f}, {0.2f, 0.16f}, {0, 0.18f}},
             .colour = Palette::Cream,
             .gloss = Gloss::Paint,
             .segments = 10});
}

// Blue body, yellow bumper with a star, two orange seats, red lamps: the look's coaster cart.
void Cart(MeshBuilder& b) {
    constexpr float kHalfWidth = 0.7f;
    constexpr float kSeatSide = 0.34f;  // each rider's middle from the cart's
    constexpr float kHalfLength = 0.8f;
    b.RoundedBox({.centre = {0, 0.32f, 0},
                  .halfSize = {kHalfWidth, 0.3f, kHalfLength},
                  .radius = 0.22f,
                  .colour = Palette::Candy.blue,
                  .gloss = Gloss::Paint});
    b.Torus({.centre = {0, 0.64f, 0},
             .rotation = Euler(0, 0, 0),
             .radius = 0.56f,
             .thickness = 0.07f,
             .colour = Palette::Cream,
             .gloss = Gloss::Paint,
             .segments = 20,
             .sides = 6});
    b.RoundedBox({.centre = {0, 0.22f, kHalfLength + 0.02f},
                  .halfSize = {kHalfWidth + 0.04f, 0.16f, 0.1f},
                  .radius = 0.08f,
                  .colour = Palette::Candy.yellow,
                  .gloss = Gloss::Paint});
    b.RoundedBox({.centre = {0, 0.22f, -kHalfLength - 0.02f},
                  .halfSize = {kHalfWidth + 0.04f, 0.16f, 0.1f},
                  .radius = 0.08f,
                  .colour = Palette::Candy.yellow,
                  .gloss = Gloss::Paint});
    b.Star({.centre = {0, 0.28f, kHalfLength + 0.13f}, .rotation = Euler(0, 180, 0), .radius = 0.16f, .depth = 0.05f});
    b.Star({.centre = {0, 0.28f, -kHalfLength - 0.13f}, .radius = 0.16f, .depth = 0.05f});
    for (float side : {-1.0f, 1.0f}) {
        b.Ellipsoid({.centre = {side * 0.44f, 0.28f, -kHalfLength - 0.1f},
                     .radii = glm::vec3(0.07f),
                     .colour = Palette::Candy.red,
                     .gloss = Gloss::Balloon,
                     .segments = 8,
                     .rings = 6});
    }
    // Padded lap bars in front of the rear row, which the riders' legs go under.
    for (float side : {-1.0f, 1.0f}) {
        b.RoundedBox({.centre = {side * kSeatSide, 0.9f, -0.6f},
                      .halfSize = {0.24f, 0.13f, 0.09f},
                      .radius = 0.07f,
                      .colour = Palette::Candy.orange,
                      .gloss = Gloss::Cloth});
    }
    for (float z : {-0.32f, 0.32f}) {
        b.RoundedBox({.centre = {0, 0.62f, z},
                      .halfSize = {0.56f, 0.09f, 0.2f},
                      .radius = 0.08f,
                      .colour = Palette::Candy.orange,
                      .gloss = Gloss::Cloth});
        b.RoundedBox({.centre = {0, 0.85f, z + 0.17f},
                      .halfSize = {0.56f, 0.22f, 0.07f},
                      .radius = 0.06f,
                      .colour = Palette::Candy.orange,
                      .gloss = Gloss::Cloth});
    }
}

void FerrisWheel(MeshBuilder& b) {
    glm::quat upright = Euler(90, 0, 0);  // the torus ring faces the camera
    b.Torus({.rotation = upright,
             .radius = kWheelRadius,
             .thickness = 0.1f,
             .colour = Palette::Candy.pink,
             .gloss = Gloss::Paint,
             .segments = 48,
             .sides = 6});
    b.Torus({.rotation = upright,
             .radius = kWheelRadius * 0.62f,
             .thickness = 0.06f,
             .colour = Palette::Candy.yellow,
             .gloss = Gloss::Paint,
             .segments = 36,
             .sides = 5});
    for (int i = 0; i < kFerrisCabins; ++i) {
        glm::vec3 dir = FerrisCabinPivot(i) / kWheelRadius;
        b.Tube({.points = {dir * 0.2f, dir * kWheelRadius},
                .radii = {0.035f},
                .colour = Palette::Cream,
                .gloss = Gloss::Paint,
                .sides = 3,
                .samplesPerSpan = 1});
    }
    b.Star({.centre = {0, 0, -0.2f}, .radius = 0.45f, .depth = 0.15f, .colour = Palette::Candy.red});
}

void Castle(MeshBuilder& b, jv::RandomStream& random) {
    Colour roof = random.Value() < 0.5f ? Palette::Candy.pink : Palette::Candy.purple;
    b.RoundedBox({.centre = {0, 1.6f, 0},
                  .halfSize = {2.0f, 1.6f, 1.2f},
                  .radius = 0.15f,
                  .colour = Palette::Cream,
                  .bevelSegments = 2});
    // Far off, a tower is its wall and its roof's cone: its floor stands on the ground, and its ledge,
    // top and the roof's underside lie flat under the roof's eaves, edge-on from any camera that far.
    const bool far = IsFar(b);
    auto tower = [&](glm::vec3 at, float radius, float height) {
        const std::vector<glm::vec2> wall{{0, 0},
                                          {radius, 0},
                                          {radius, 0},
                                          {radius, height},
                                          {radius, height},
                                          {radius * 1.12f, height},
                                          {radius * 1.12f, height},
                                          {0, height}};
        b.Lathe({.base = at,
                 .profile = far ? ProfileSpan(wall, 2, 3) : wall,
                 .colour = Palette::Cream,
                 .segments = 14,
                 .capped = !far});
        const std::vector<glm::vec2> spire{
            {0, 0}, {radius * 1.25f, 0}, {radius * 1.25f, 0}, {radius * 0.5f, radius * 1.6f}, {0, radius * 2.6f}};
        b.Lathe({.base = at + glm::vec3(0, height, 0),
                 .profile = far ? ProfileSpan(spire, 2, spire.size() - 1) : spire,
                 .smoothing = 2,
                 .colour = roof,
                 .gloss = Gloss::Paint,
                 .segments = 14,
                 .capped = !far});
        glm::vec3 tip = at + glm::vec3(0, height + radius * 2.6f, 0);
        b.Tube({.points = {tip, tip + glm::vec3(0, 0.5f, 0)}, .radii = {0.03f}, .colour = Palette::Gold, .sides = 4});
        Flag(b, tip + glm::vec3(0, 0.48f, 0), {0.4f, 0, 0}, {0, -0.22f, 0}, Palette::Candy.yellow);
        b.Ellipsoid({.centre = at + glm::vec3(0, height * 0.7f, -radius),
                     .radii = {0.14f, 0.22f, 0.05f},
                     .colour = Palette::Candy.blue,
                     .gloss = Gloss::Paint,
                     .segments = 8,
                     .rings = 6});
    };
    tower({-2.0f, 0, -1.0f}, 0.55f, 3.8f);
    tower({2.0f, 0, -1.0f}, 0.55f, 3.8f);
    tower({0, 0, 0.2f}, 0.8f, 5.2f);
    tower({-1.2f, 0, 1.0f}, 0.45f, 4.4f);
    b.Ellipsoid({.centre = {0, 0, -1.2f},
                 .radii = {0.6f, 1.2f, 0.08f},
                 .colour = Palette::Candy.purple,
                 .segments = 12,
                 .rings = 8,
                 .flatBelow = 0.0f});
}

void Bunting(MeshBuilder& b, jv::RandomStream& random) {
    constexpr float kSpan = 6.0f;
    constexpr float kSag = 0.6f;
    // Flags close together, nearly touching, so that a string reads as one band of colour across the picture.
    constexpr int kFlags = 15;
    constexpr float kFlagDrop = 0.5f;  // metres from the string to a flag's tip
    auto at = [&](float t) { return glm::vec3(kSpan * (t - 0.5f), -kSag * 4.0f * t * (1.0f - t), 0.0f); };
    b.Tube({.points = {at(0.0f), at(0.25f), at(0.5f), at(0.75f), at(1.0f)},
            .radii = {0.015f},
            .colour = Palette::Cream,
            .sides = 3,
            .samplesPerSpan = 3});
    std::array<Colour, 8> colours = Palette::Candy.All();
    int offset = random.Range(0, 8);
    for (int i = 0; i < kFlags; ++i) {
        float t0 = (float(i) + 0.05f) / float(kFlags);
        float t1 = (float(i) + 0.95f) / float(kFlags);
        glm::vec3 a = at(t0);
        glm::vec3 c = at(t1);
        glm::vec3 tip = 0.5f * (a + c) + glm::vec3(0, -kFlagDrop, 0);
        Colour colour = colours[static_cast<std::size_t>((i + offset) % 8)];
        // A flat triangle: far off its corners alone draw it.
        b.Patch({.surface = [=](float u, float v) { return glm::mix(glm::mix(a, c, u), tip, v); },
                 .colour = colour,
                 .gloss = Gloss::Cloth,
                 .uSegments = 1,
                 .vSegments = 1,
                 .doubleSided = true,
                 .exactSegments = IsFar(b)});
    }
}

// One puff of a cloud: the front half of a dome on a flat base, the only side a camera in front of a cloud
// sees. Its colour is shaded as by a light over the camera's left shoulder, from white where it faces the
// light to the cloud's blue-white at its rim and underside, so that the puffs read apart where they overlap.
struct Puff {
    glm::vec3 centre;  // the middle of its flat base
    glm::vec3 radii;
    bool base = true;  // false where the puff's base lies inside the puffs below it
};

// A segment count that the builder's detail scales back to `count`: a cloud stands as big on screen in a
// far backdrop as in a near one, so its outline keeps its segments.
int AtEveryDetail(const MeshBuilder& b, int count) {
    return static_cast<int>(std::ceil(static_cast<float>(count) / b.Detail()));
}

void CloudPuff(MeshBuilder& b, const Puff& puff) {
    const int around = AtEveryDetail(b, 8);  // over the front half
    const int up = AtEveryDetail(b, 5);      // base to top: these draw the puff's round outline
    const glm::vec3 toLight = glm::normalize(glm::vec3(-0.5f, 0.7f, -0.5f));
    auto unitAt = [](float u, float v) {
        const float around = glm::pi<float>() * u;
        const float up = glm::half_pi<float>() * v;
        return glm::vec3(std::cos(up) * std::cos(around), std::sin(up), -std::cos(up) * std::sin(around));
    };
    auto shade = [=](glm::vec3 normal) {
        const float lit = glm::smoothstep(-0.3f, 0.9f, glm::dot(normal, toLight));
        return glm::mix(Palette::CloudLow, Palette::CloudHigh, lit);
    };
    b.Patch({.surface = [=](float u, float v) { return puff.centre + unitAt(u, v) * puff.radii; },
             .colourAt = [=](float u, float v) { return shade(glm::normalize(unitAt(u, v) / puff.radii)); },
             .underside = 0.0f,
             .uSegments = around,
             .vSegments = up});
    if (!puff.base) {
        return;
    }
    b.Patch({.surface =
                 [=](float u, float v) {
                     const glm::vec3 rim = unitAt(u, 0.0f) * puff.radii;
                     return puff.centre + rim * std::max(v, 0.02f);
                 },
             .colour = Palette::CloudLow,
             .underside = 0.0f,
             .uSegments = around,
             .vSegments = 1});
}

// A heaped cumulus: a flat-bottomed row of puffs with bigger ones piled on top and a little behind.
void Cloud(MeshBuilder& b, jv::RandomStream& random) {
    constexpr int kBase = 4;
    constexpr float kBaseSpacing = 0.95f;  // metres between the base puffs' middles
    for (int i = 0; i < kBase; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * kBaseSpacing + random.Range(-0.12f, 0.12f);
        const float r = (i == 0 || i == kBase - 1 ? 0.7f : 0.9f) * random.Range(0.9f, 1.1f);
        CloudPuff(b, {.centre = {x, 0.0f, 0.0f}, .radii = {r, r * 0.8f, r * 0.7f}});
    }
    constexpr int kTop = 2;
    for (int i = 0; i < kTop; ++i) {
        const float x = (static_cast<float>(i) - 0.5f) * 1.05f + random.Range(-0.15f, 0.15f);
        const float r = (i == 0 ? 1.1f : 0.95f) * random.Range(0.9f, 1.1f);
        CloudPuff(b, {.centre = {x, 0.25f, 0.25f}, .radii = {r, r, r * 0.7f}, .base = false});
    }
}

void Lamp(MeshBuilder& b) {
    Colour pole = Hex(0x1FB5A8);
    // Far off, the pole's foot and the cap's underside, on the ground and in the globe, are left out.
    const bool far = IsFar(b);
    const std::vector<glm::vec2> post{{0, 0},        {0.22f, 0},    {0.22f, 0},    {0.18f, 0.2f},  {0.07f, 0.3f},
                                      {0.07f, 0.3f}, {0.06f, 3.2f}, {0.06f, 3.2f}, {0.16f, 3.25f}, {0.0f, 3.3f}};
    b.Lathe({.profile = far ? ProfileSpan(post, 2, post.size() - 1) : post,
             .colour = pole,
             .gloss = Gloss::Paint,
             .segments = 10,
             .capped = !far});
    b.Ellipsoid({.centre = {0, 3.55f, 0},
                 .radii = glm::vec3(0.3f),
                 .colour = Hex(0xFFF3C4),
                 .gloss = Gloss::Paint,
                 .underside = 0.0f,
                 .segments = 12,
                 .rings = 8});
    const std::vector<glm::vec2> cap{{0, 0}, {0.2f, 0}, {0.2f, 0}, {0, 0.12f}};
    b.Lathe({.base = {0, 3.8f, 0},
             .profile = far ? ProfileSpan(cap, 2, cap.size() - 1) : cap,
             .colour = pole,
             .gloss = Gloss::Paint,
             .segments = 10,
             .capped = !far});
}

void Fence(MeshBuilder& b) {
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        b.RoundedBox({.centre = {x, 0.45f, 0},
                      .halfSize = {0.07f, 0.45f, 0.07f},
                      .radius = 0.03f,
                      .colour = Palette::Cream,
                      .bevelSegments = 2});
        b.Ellipsoid({.centre = {x, 0.95f, 0},
                     .radii = glm::vec3(0.08f),
                     .colour = Palette::Candy.red,
                     .gloss = Gloss::Paint,
                     .segments = 8,
                     .rings = 5});
    }
    for (float y : {0.35f, 0.7f}) {
        b.RoundedBox({.centre = {0, y, 0},
                      .halfSize = {1.0f, 0.06f, 0.04f},
                      .radius = 0.025f,
                      .colour = Palette::Wood,
                      .bevelSegments = 2});
    }
}

void CandyPole(MeshBuilder& b, glm::vec3 base, float height) {
    constexpr float kRadius = 0.07f;  // slim: the poles frame the picture's sides without walling them off
    constexpr int kStripePairs = 3;
    constexpr float kTurnsPerMetre = 0.9f;  // about 45 degrees, as a candy stick's stripes run
    constexpr int kStripes = 2 * kStripePairs;
    constexpr float kSegmentsPerTurn = 6.0f;
    const float turns = kTurnsPerMetre * height;
    // Each stripe is its own band of one colour, so that its edges stay sharp.
    for (int k = 0; k < kStripes; ++k) {
        b.Patch({.surface =
                     [=](float u, float v) {
                         // u runs against the angle, so that the band faces out.
                         const float angle = kTau * ((static_cast<float>(k) + 1.0f - u) / kStripes + turns * v);
                         return base + glm::vec3(std::cos(angle) * kRadius, v * height, std::sin(angle) * kRadius);
                     },
                 .colour = k % 2 == 0 ? Palette::Candy.red : Palette::Cream,
                 .gloss = Gloss::Paint,
                 .uSegments = 2,
                 .vSegments = static_cast<int>(turns * kSegmentsPerTurn)});
    }
    b.Ellipsoid({.centre = base + glm::vec3(0, height + 0.1f, 0),
                 .radii = glm::vec3(0.12f),
                 .colour = Palette::Gold,
                 .gloss = Gloss::Paint,
                 .segments = 10,
                 .rings = 8});
}

// The counter's top: planks across the stall in two wood tones, and a cream rim with bulbs at its back
// edge, towards the guest behind it.
void CounterTop(MeshBuilder& b, float halfWidth, float height) {
    constexpr int kPlanks = 3;
    constexpr float kHalfDepth = 0.3f;
    constexpr float kHalfThickness = 0.05f;
    constexpr float kGap = 0.008f;  // metres between planks, so that their bevels show as lines
    const float plankHalfDepth = kHalfDepth / static_cast<float>(kPlanks);
    const Colour lightWood = glm::mix(Palette::Wood, Palette::Path, 0.5f);
    for (int i = 0; i < kPlanks; ++i) {
        const float z = -kHalfDepth + plankHalfDepth * static_cast<float>(2 * i + 1);
        b.RoundedBox({.centre = {0, height + 0.04f, z},
                      .halfSize = {halfWidth, kHalfThickness, plankHalfDepth - kGap},
                      .radius = 0.025f,
                      .colour = i % 2 == 0 ? lightWood : Palette::Wood,
                      .gloss = Gloss::Hair,  // lacquered: a soft sheen, no sharp glint
                      .bevelSegments = 2});
    }
    constexpr float kRimHalfDepth = 0.05f;
    constexpr float kRimHalfHeight = 0.06f;
    const float rimZ = kHalfDepth + kRimHalfDepth;
    b.RoundedBox({.centre = {0, height + 0.03f, rimZ},
                  .halfSize = {halfWidth + 0.02f, kRimHalfHeight, kRimHalfDepth},
                  .radius = 0.04f,
                  .colour = Palette::Cream,
                  .gloss = Gloss::Paint,
                  .bevelSegments = 2});
    constexpr int kBulbs = 9;
    for (int i = 0; i < kBulbs; ++i) {
        const float x = glm::mix(-halfWidth + 0.1f, halfWidth - 0.1f, float(i) / float(kBulbs - 1));
        b.Ellipsoid({.centre = {x, height + 0.03f + kRimHalfHeight, rimZ},
                     .radii = glm::vec3(0.045f),
                     .colour = Hex(0xFFF3C4),
                     .gloss = Gloss::Paint,
                     .underside = 0.0f,
                     .segments = 8,
                     .rings = 5});
    }
}

// A flat rectangle on the counter's front face, from `low` to `high` (x, y), a hair in front of it.
void FrontPanel(MeshBuilder& b, glm::vec2 low, glm::vec2 high, float z, Colour colour, float gloss) {
    b.Patch({.surface = [=](float u,
                            float v) { return glm::vec3(glm::mix(low.x, high.x, u), glm::mix(high.y, low.y, v), z); },
             .colour = colour,
             .gloss = gloss,
             .uSegments = 1,
             .vSegments = 1,
             .doubleSided = true});
}

// The counter's front, dressed as a stall's: a striped skirt below, a gold trim rail, and a painted sign
// board in a red frame above, so that a tall screen, which sees much of it, finds a stall front rather
// than a bare plank wall. Flat patches keep it a few triangles.
void StallFront(MeshBuilder& b, float halfWidth, float height, float faceZ) {
    constexpr int kSkirtStripes = 12;
    constexpr float kInset = 0.07f;  // metres in from the box's rounded corners
    // Shares of the counter's height. The camera sees the top of the front most, so the board sits high
    // and the skirt's stripes start just under it.
    constexpr float kSkirtTop = 0.70f;
    constexpr float kTrimHalf = 0.025f;
    constexpr float kBoardLow = 0.76f;
    constexpr float kBoardHigh = 0.89f;
    constexpr float kFrame = 0.03f;   // metres of red frame around the board
    constexpr float kLift = -0.004f;  // metres each layer stands out towards the camera, which looks along +z
    const float left = -halfWidth + kInset;
    const float right = halfWidth - kInset;
    const float stripeWidth = (right - left) / kSkirtStripes;
    for (int i = 0; i < kSkirtStripes; ++i) {
        const float x = left + stripeWidth * static_cast<float>(i);
        const Colour colour = i % 2 == 0 ? Palette::Candy.red : Palette::Cream;
        FrontPanel(b, {x, kInset * 0.5f}, {x + stripeWidth, height * kSkirtTop}, faceZ + kLift, colour, Gloss::Cloth);
    }
    b.RoundedBox({.centre = {0, height * kSkirtTop, faceZ},
                  .halfSize = {halfWidth - kInset * 0.5f, height * kTrimHalf, 0.03f},
                  .radius = 0.02f,
                  .colour = Palette::Gold,
                  .gloss = Gloss::Paint,
                  .bevelSegments = 1});
    const glm::vec2 boardLow{left + 0.08f, height * kBoardLow};
    const glm::vec2 boardHigh{right - 0.08f, height * kBoardHigh};
    FrontPanel(b, boardLow - kFrame, boardHigh + kFrame, faceZ + kLift, Palette::Candy.red, Gloss::Paint);
    FrontPanel(b, boardLow, boardHigh, faceZ + 2.0f * kLift, Palette::Cream, Gloss::Paint);
    b.Star({.centre = {0, height * (kBoardLow + kBoardHigh) * 0.5f, faceZ + 3.0f * kLift},
            .radius = 0.1f,
            .depth = 0.015f,
            .colour = Palette::Gold});
}

constexpr float kStallHalfWidth = 0.8f;

// The stall's striped poles and its scalloped awning, which frame the picture's sides and top.
void StallFrame(MeshBuilder& b) {
    constexpr float kHalfWidth = kStallHalfWidth;
    constexpr float kPoleHeight = 3.4f;
    CandyPole(b, {-kHalfWidth, 0, -0.2f}, kPoleHeight);
    CandyPole(b, {kHalfWidth, 0, -0.2f}, kPoleHeight);
    constexpr int kStripes = 20;
    constexpr int kScallops = kStripes / 2;  // one a stripe pair
    constexpr int kSegmentsPerStripe = 5;
    constexpr float kAwningTop = kPoleHeight + 0.05f;  // low enough that its scallops frame the top of the view
    constexpr float kValance = 0.25f;                  // metres of cloth above the scallops
    constexpr float kScallopDepth = 0.1f;
    // Metres the valance's hem stands out towards the camera: hanging a little forward, it faces the sun,
    // which stands behind the camera, and reads bright rather than as a shaded underside.
    constexpr float kLean = 0.04f;
    // The roof slopes up and back from the valance's top edge, so that a tall screen, which sees higher,
    // finds striped cloth above the scallops rather than sky.
    constexpr glm::vec2 kRoofRise{0.7f, 0.9f};  // metres up and back
    constexpr int kRoofSegmentsPerStripe = 2;   // it has no scallops: its edge only bows a little
    const float awningHalfWidth = kHalfWidth + 0.3f;
    auto frontEdge = [=](float across) {
        return glm::vec3(glm::mix(-awningHalfWidth, awningHalfWidth, across), kAwningTop,
                         -0.55f - 0.06f * std::sin(across * glm::pi<float>()));
    };
    // Each stripe is its own patch of one colour, so that its edges stay sharp.
    for (int k = 0; k < kStripes; ++k) {
        const Colour colour = k % 2 == 0 ? Palette::Candy.red : Palette::Cream;
        b.Patch({.surface =
                     [=](float u, float v) {
                         const float across = (static_cast<float>(k) + u) / kStripes;
                         const float scallop = std::abs(std::sin(across * kScallops * glm::pi<float>()));
                         const glm::vec3 top = frontEdge(across);
                         return glm::vec3(top.x, top.y - v * (kValance + kScallopDepth * scallop), top.z - kLean * v);
                     },
                 .colour = colour,
                 .gloss = Gloss::Cloth,
                 .uSegments = kSegmentsPerStripe,
                 .vSegments = 3,
                 .doubleSided = true});
        b.Patch({.surface =
                     [=](float u, float v) {
                         const glm::vec3 edge = frontEdge((static_cast<float>(k) + u) / kStripes);
                         return edge + glm::vec3(0.0f, kRoofRise.x * v, kRoofRise.y * v);
                     },
                 .colour = colour,
                 .gloss = Gloss::Cloth,
                 .uSegments = kRoofSegmentsPerStripe,
                 .vSegments = 1,
                 .doubleSided = true});
    }
}

void Stall(MeshBuilder& b) {
    constexpr float kCounterHeight = 0.9f;
    constexpr float kHalfDepth = 0.35f;
    b.RoundedBox({.centre = {0, kCounterHeight * 0.5f, 0},
                  .halfSize = {kStallHalfWidth, kCounterHeight * 0.5f, kHalfDepth},
                  .radius = 0.08f,
                  .colour = Palette::Wood,
                  .bevelSegments = 2});
    StallFront(b, kStallHalfWidth, kCounterHeight, -kHalfDepth);  // the face towards the camera
    CounterTop(b, kStallHalfWidth + 0.1f, kCounterHeight);
    StallFrame(b);
}

constexpr int kPavingTiles = 12;  // a side
constexpr float kPavingTile = 2.0f;
static_assert(kPavingTiles * kPavingTile == 2.0f * kPavingHalfSide);

// The paving's tiles from `first` up to but not including `end`, a column and a row each.
struct TileSpan {
    glm::ivec2 first{0};
    glm::ivec2 end{0};
    bool Holds(int i, int j) const { return i >= first.x && i < end.x && j >= first.y && j < end.y; }
};

void Ground(MeshBuilder& b, TileSpan left = {}) {
    constexpr int kTiles = kPavingTiles;
    constexpr float kTile = kPavingTile;
    glm::vec3 up{0, 1, 0};
    for (int i = 0; i < kTiles; ++i) {
        for (int j = 0; j < kTiles; ++j) {
            if (left.Holds(i, j)) {
                continue;
            }
            Colour colour = (i + j) % 2 == 0 ? Palette::Paving.light : Palette::Paving.dark;
            float x = (float(i) - kTiles * 0.5f) * kTile;
            float z = (float(j) - kTiles * 0.5f) * kTile;
            std::uint32_t a = b.AddVertex({x, 0, z}, up, colour, Gloss::Ground, 0.0f);
            std::uint32_t c = b.AddVertex({x + kTile, 0, z}, up, colour, Gloss::Ground, 0.0f);
            std::uint32_t d = b.AddVertex({x + kTile, 0, z + kTile}, up, colour, Gloss::Ground, 0.0f);
            std::uint32_t e = b.AddVertex({x, 0, z + kTile}, up, colour, Gloss::Ground, 0.0f);
            b.AddOrientedTriangle(a, c, d);
            b.AddOrientedTriangle(a, d, e);
        }
    }
}

void Grass(MeshBuilder& b) {
    constexpr int kCells = 18;
    constexpr float kHalf = 45.0f;
    glm::vec3 up{0, 1, 0};
    std::vector<std::uint32_t> ids;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            float x = glm::mix(-kHalf, kHalf, float(i) / kCells);
            float z = glm::mix(-kHalf, kHalf, float(j) / kCells);
            // Broad, soft patches of the two grass tones.
            Colour c = glm::mix(Palette::Grass.dark, Palette::Grass.light, 0.5f + 0.5f * std::sin(x * 0.3f + z * 0.2f));
            ids.push_back(b.AddVertex({x, -0.02f, z}, up, c, Gloss::Ground, 0.0f));
        }
    }
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            auto at = [&](int di, int dj) { return ids[static_cast<std::size_t>((j + dj) * (kCells + 1) + i + di)]; };
            b.AddOrientedTriangle(at(0, 0), at(1, 0), at(1, 1));
            b.AddOrientedTriangle(at(0, 0), at(1, 1), at(0, 1));
        }
    }
}

// A flat annulus facing up (a disc when inner is 0).
void FlatRing(MeshBuilder& b, float inner, float outer, float height, Colour colour, float gloss) {
    b.Patch({.surface =
                 [=](float u, float v) {
                     const float angle = u * kTau;  // this way round the patch faces up
                     const float r = glm::mix(std::max(inner, 0.001f), outer, v);
                     return glm::vec3(std::cos(angle) * r, height, std::sin(angle) * r);
                 },
             .colour = colour,
             .gloss = gloss,
             .underside = 0.0f,
             .uSegments = 48,
             .vSegments = 1,
             .wrapU = true});
}

void Balloon(MeshBuilder& b, std::uint32_t seed) {
    Colour colour = BalloonColour(seed);
    b.Lathe(
        {.base = {0, 0.03f, 0},
         .profile = {{0, 0}, {0.05f, 0.02f}, {0.22f, 0.16f}, {0.3f, 0.36f}, {0.28f, 0.54f}, {0.17f, 0.67f}, {0, 0.7f}},
         .smoothing = 4,
         .colour = colour,
         .gloss = Gloss::Balloon,
         .underside = 0.12f,
         .segments = 24});
    b.Lathe({.profile = {{0, -0.02f}, {0.035f, -0.01f}, {0.015f, 0.03f}, {0, 0.04f}},
             .colour = colour,
             .gloss = Gloss::Balloon,
             .segments = 8});
    b.Tube({.points = {{0, -0.01f, 0}, {0.02f, -0.3f, 0}, {-0.02f, -0.6f, 0}, {0, -0.9f, 0}},
            .radii = {0.006f},
            .colour = Palette::Cream,
            .sides = 3,
            .samplesPerSpan = 3});
}

// A hot-air balloon, its basket's floor at the origin: a striped envelope narrowing to its mouth above a
// wicker basket on four ropes.
void HotAirBalloon(MeshBuilder& b, jv::RandomStream& random) {
    constexpr std::array<std::array<Colour, 2>, 3> kStripes{{{Palette::Candy.orange, Palette::Cream},
                                                             {Palette::Candy.red, Palette::Candy.yellow},
                                                             {Palette::Candy.teal, Palette::Cream}}};
    const std::array<Colour, 2>& stripes = kStripes[static_cast<std::size_t>(random.Range(0, 3))];
    constexpr float kMouth = 0.9f;  // metres above the basket's floor
    b.Lathe({.base = {0, kMouth, 0},
             .profile = {{0.22f, 0.0f},
                         {0.22f, 0.0f},
                         {0.5f, 0.45f},
                         {0.8f, 0.9f},
                         {1.0f, 1.35f},
                         {1.04f, 1.75f},
                         {0.92f, 2.2f},
                         {0.62f, 2.55f},
                         {0.0f, 2.78f}},
             .colour = stripes[0],
             .stripes = 5,
             .stripeColour = stripes[1],
             .gloss = Gloss::Cloth,
             .segments = 20});
    b.RoundedBox({.centre = {0, 0.16f, 0},
                  .halfSize = {0.2f, 0.16f, 0.2f},
                  .radius = 0.05f,
                  .colour = Palette::Trunk,
                  .gloss = Gloss::Cloth,
                  .bevelSegments = 1});
    for (float x : {-0.17f, 0.17f}) {
        for (float z : {-0.17f, 0.17f}) {
            b.Tube({.points = {{x, 0.3f, z}, {x * 1.3f, kMouth, z * 1.3f}},
                    .radii = {0.02f},
                    .colour = Palette::Trunk,
                    .sides = 3,
                    .samplesPerSpan = 1});
        }
    }
}

// The trees that close the park off under the hills, far beyond the tents: round ones, firs and now and then
// a blossom tree, close set in two ragged rows, with a hot-air balloon hanging over one side. Built as one
// mesh, which a camera that stays still keeps with the still scenery.
void Skyline(MeshBuilder& b, jv::RandomStream& random) {
    constexpr int kTrees = 10;
    constexpr float kHalfSpan = 14.0f;  // metres: as wide as the stall's camera sees at 3:4
    constexpr float kDepth = 3.0f;      // metres between the rows
    for (int i = 0; i < kTrees; ++i) {
        const float x = -kHalfSpan + 2.0f * kHalfSpan * (static_cast<float>(i) + random.Range(0.2f, 0.8f)) / kTrees;
        const float z = (i % 2 == 0 ? 0.0f : kDepth) + random.Range(-0.6f, 0.6f);
        const float scale = random.Range(1.3f, 1.8f);
        b.PushTransform(Place({x, 0.0f, z}, Euler(0, random.Range(0.0f, 360.0f), 0), glm::vec3(scale)));
        if (random.Value() < 0.3f) {
            Conifer(b, random);
        } else {
            Tree(b, random);
        }
        b.PopTransform();
    }
    constexpr float kBalloonScale = 0.9f;
    const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
    b.PushTransform(Place({side * random.Range(7.0f, 9.0f), random.Range(5.5f, 6.5f), -2.0f}, Euler(0, 20, 0),
                          glm::vec3(kBalloonScale)));
    HotAirBalloon(b, random);
    b.PopTransform();
}

void Coin(MeshBuilder& b) {
    glm::quat facing = Euler(90, 0, 0);
    b.Lathe({.rotation = facing,
             .profile = {{0, -0.05f}, {0.26f, -0.05f}, {0.3f, -0.02f}, {0.3f, 0.02f}, {0.26f, 0.05f}, {0, 0.05f}},
             .colour = Palette::Gold,
             .gloss = Gloss::Paint,
             .segments = 24});
    b.Torus({.rotation = facing,
             .radius = 0.25f,
             .thickness = 0.025f,
             .colour = Hex(0xFFD95A),
             .gloss = Gloss::Paint,
             .segments = 24,
             .sides = 5});
    for (float side : {-1.0f, 1.0f}) {
        b.Star({.centre = {0, 0, side * 0.05f},
                .rotation = Euler(0, side > 0 ? 180.0f : 0.0f, 0),
                .radius = 0.16f,
                .depth = 0.02f,
                .puff = 0.015f,
                .colour = Hex(0xFFB020)});
    }
}

void Key(MeshBuilder& b) {
    glm::quat facing = Euler(90, 0, 0);
    b.Torus({.centre = {0, 0.25f, 0},
             .rotation = facing,
             .radius = 0.14f,
             .thickness = 0.05f,
             .colour = Palette::Gold,
             .gloss = Gloss::Paint,
             .segments = 16});
    b.Tube(
        {.points = {{0, 0.12f, 0}, {0, -0.4f, 0}}, .radii = {0.045f}, .colour = Palette::Gold, .gloss = Gloss::Paint});
    for (float y : {-0.3f, -0.18f}) {
        b.RoundedBox({.centre = {0.08f, y, 0},
                      .halfSize = {0.07f, 0.035f, 0.035f},
                      .radius = 0.015f,
                      .colour = Palette::Gold,
                      .gloss = Gloss::Paint,
                      .bevelSegments = 2});
    }
}

void Chest(MeshBuilder& b) {
    b.RoundedBox({.centre = {0, 0.3f, 0},
                  .halfSize = {0.55f, 0.3f, 0.38f},
                  .radius = 0.06f,
                  .colour = Hex(0xC9733F),
                  .bevelSegments = 2});
    // The lathe's axis runs along X; its half turn sweeps from the back over the top to the front.
    glm::quat lidAxis = glm::quat_cast(glm::mat3(glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)));
    b.Lathe({.base = {-0.55f, 0.6f, 0},
             .rotation = lidAxis,
             .profile = {{0, 0}, {0.38f, 0}, {0.38f, 0}, {0.38f, 1.1f}, {0.38f, 1.1f}, {0, 1.1f}},
             .colour = Hex(0xD9854A),
             .segments = 20,
             .sweepDegrees = 180.0f});
    for (float x : {-0.35f, 0.35f}) {
        b.RoundedBox({.centre = {x, 0.45f, 0},
                      .halfSize = {0.06f, 0.45f, 0.4f},
                      .radius = 0.03f,
                      .colour = Palette::Gold,
                      .gloss = Gloss::Paint,
                      .bevelSegments = 2});
    }
    b.RoundedBox({.centre = {0, 0.58f, -0.4f},
                  .halfSize = {0.1f, 0.12f, 0.04f},
                  .radius = 0.03f,
                  .colour = Palette::Gold,
                  .gloss = Gloss::Paint,
                  .bevelSegments = 2});
}

// A shallow tray with a raised rim and, heaped in it, spare balloons not yet filled: small, flat
// teardrops of every candy colour, their necks pointing every way.
void BalloonTray(MeshBuilder& b) {
    constexpr glm::vec3 kHalfSize{0.25f, 0.05f, 0.17f};  // metres
    constexpr float kRim = 0.025f;                       // metres: the rim's thickness
    b.RoundedBox({.centre = {0, kHalfSize.y, 0},
                  .halfSize = kHalfSize,
                  .radius = 0.03f,
                  .colour = Palette::Candy.purple,
                  .gloss = Gloss::Paint,
                  .bevelSegments = 2});
    b.RoundedBox({.centre = {0, kHalfSize.y * 2.0f, 0},
                  .halfSize = {kHalfSize.x - kRim, 0.012f, kHalfSize.z - kRim},
                  .radius = 0.01f,
                  .colour = glm::mix(Palette::Candy.purple, Palette::Ink, 0.35f),
                  .bevelSegments = 1});
    struct Spare {
        glm::vec2 at;  // x, z on the tray's floor
        float yaw;     // degrees
        Colour colour;
    };
    const std::array<Spare, 6> spares{{{{-0.14f, -0.06f}, 20.0f, Palette::Candy.red},
                                       {{-0.02f, -0.08f}, 110.0f, Palette::Candy.yellow},
                                       {{0.13f, -0.05f}, 200.0f, Palette::Candy.blue},
                                       {{-0.12f, 0.07f}, 290.0f, Palette::Candy.green},
                                       {{0.02f, 0.06f}, 60.0f, Palette::Candy.pink},
                                       {{0.14f, 0.07f}, 160.0f, Palette::Candy.orange}}};
    constexpr glm::vec3 kBody{0.07f, 0.03f, 0.05f};  // metres: the radii of a flat, empty balloon
    for (const Spare& spare : spares) {
        const glm::quat turn = Euler(0, spare.yaw, 0);
        const glm::vec3 centre{spare.at.x, kHalfSize.y * 2.0f + kBody.y * 0.8f, spare.at.y};
        b.Ellipsoid({.centre = centre,
                     .radii = kBody,
                     .rotation = turn,
                     .colour = spare.colour,
                     .gloss = Gloss::Balloon,
                     .segments = 10,
                     .rings = 6});
        const glm::vec3 neck = centre + turn * glm::vec3(kBody.x + 0.02f, -0.01f, 0.0f);
        b.Ellipsoid({.centre = neck,
                     .radii = glm::vec3(0.018f),
                     .colour = spare.colour,
                     .gloss = Gloss::Balloon,
                     .segments = 6,
                     .rings = 4});
    }
}

void Pump(MeshBuilder& b) {
    Colour body = Palette::Candy.blue;
    b.Lathe({.profile = {{0, 0}, {0.5f, 0}, {0.52f, 0.06f}, {0.5f, 0.14f}, {0.5f, 0.14f}, {0.0f, 0.14f}},
             .colour = Hex(0x4A3A9E),
             .gloss = Gloss::Paint,
             .segments = 24});
    b.Lathe({.base = {0, 0.14f, 0},
             .profile = {{0, 0}, {0.4f, 0}, {0.42f, 0.2f}, {0.36f, 0.45f}, {0.2f, 0.6f}, {0.08f, 0.64f}, {0, 0.65f}},
             .smoothing = 3,
             .colour = body,
             .gloss = Gloss::Paint,
             .segments = 24});
    b.Tube(
        {.points = {{0, 0.75f, 0}, {0, 0.95f, 0}}, .radii = {0.05f}, .colour = Palette::Cream, .gloss = Gloss::Paint});
    b.Torus({.centre = {0, 1.0f, 0},
             .radius = 0.16f,
             .thickness = 0.045f,
             .colour = Palette::Candy.red,
             .gloss = Gloss::Paint,
             .segments = 18});
    glm::vec3 dial{0, 0.42f, -0.4f};
    glm::quat facing = Euler(90 - 20, 0, 0);
    b.Lathe({.base = dial,
             .rotation = facing * Euler(180, 0, 0),
             .profile = {{0, 0}, {0.15f, 0}, {0.15f, 0}, {0.15f, 0.04f}, {0, 0.05f}},
             .colour = Palette::Cream,
             .gloss = Gloss::Paint,
             .segments = 16});
    b.Torus({.centre = dial + glm::vec3(0, 0.0f, -0.02f),
             .rotation = facing,
             .radius = 0.15f,
             .thickness = 0.025f,
             .colour = Palette::Gold,
             .gloss = Gloss::Paint,
             .segments = 16,
             .sides = 5});
    b.Tube({.points = {dial + glm::vec3(0, 0, -0.06f), dial + glm::vec3(0.07f, 0.07f, -0.07f)},
            .radii = {0.012f},
            .colour = Palette::Candy.red,
            .sides = 4});
    b.Tube({.points = {{0.3f, 0.2f, -0.2f}, {0.6f, 0.1f, -0.3f}, {0.9f, 0.5f, -0.2f}, {1.0f, 1.0f, 0}},
            .radii = {0.035f},
            .colour = Palette::Candy.yellow,
            .gloss = Gloss::Paint,
            .sides = 6});
}

void Mole(MeshBuilder& b) {
    Colour fur = Hex(0xB07A52);
    b.Lathe(
        {.profile = {{0, -0.1f}, {0.3f, -0.1f}, {0.3f, -0.1f}, {0.3f, 0.3f}, {0.26f, 0.5f}, {0.15f, 0.6f}, {0, 0.63f}},
         .smoothing = 2,
         .colour = fur,
         .gloss = Gloss::Cloth,
         .segments = 18});
    b.Ellipsoid(
        {.centre = {0, 0.28f, -0.22f}, .radii = {0.2f, 0.15f, 0.1f}, .colour = Hex(0xF2C9A0), .gloss = Gloss::Skin});
    for (float side : {-1.0f, 1.0f}) {
        b.Ellipsoid({.centre = {side * 0.1f, 0.45f, -0.25f},
                     .radii = {0.05f, 0.065f, 0.03f},
                     .colour = Palette::Pupil,
                     .gloss = Gloss::Paint,
                     .segments = 8,
                     .rings = 6});
        b.Ellipsoid({.centre = {side * 0.1f - 0.015f, 0.47f, -0.275f},
                     .radii = glm::vec3(0.015f),
                     .colour = Palette::White,
                     .underside = 0.0f,
                     .segments = 6,
                     .rings = 4});
        b.Ellipsoid({.centre = {side * 0.26f, 0.2f, -0.12f},
                     .radii = {0.09f, 0.05f, 0.07f},
                     .colour = Hex(0xF2C9A0),
                     .gloss = Gloss::Skin,
                     .segments = 8,
                     .rings = 6});
    }
    b.Ellipsoid({.centre = {0, 0.35f, -0.31f},
                 .radii = {0.06f, 0.045f, 0.04f},
                 .colour = Palette::Candy.pink,
                 .gloss = Gloss::Paint,
                 .segments = 8,
                 .rings = 6});
    b.RoundedBox({.centre = {0, 0.24f, -0.31f},
                  .halfSize = {0.04f, 0.035f, 0.012f},
                  .radius = 0.01f,
                  .colour = Palette::White,
                  .bevelSegments = 1});
}

void MoleHole(MeshBuilder& b) {
    b.Torus({.centre = {0, 0.03f, 0},
             .radius = 0.38f,
             .thickness = 0.08f,
             .colour = Hex(0x8E6BD0),
             .segments = 20,
             .sides = 6});
    FlatRing(b, 0.0f, 0.4f, 0.02f, Hex(0x2E1F5C), 0.0f);
}

void Bench(MeshBuilder& b) {
    for (float z : {-0.12f, 0.0f, 0.12f}) {
        b.RoundedBox({.centre = {0, 0.42f, z},
                      .halfSize = {0.65f, 0.03f, 0.05f},
                      .radius = 0.015f,
                      .colour = Palette::Wood,
                      .bevelSegments = 1});
    }
    for (float x : {-0.55f, 0.55f}) {
        b.RoundedBox({.centre = {x, 0.21f, 0},
                      .halfSize = {0.04f, 0.21f, 0.18f},
                      .radius = 0.02f,
                      .colour = Hex(0x1FB5A8),
                      .gloss = Gloss::Paint,
                      .bevelSegments = 1});
    }
    b.RoundedBox({.centre = {0, 0.7f, 0.18f},
                  .halfSize = {0.65f, 0.08f, 0.03f},
                  .radius = 0.015f,
                  .colour = Palette::Wood,
                  .bevelSegments = 1});
}

}  // namespace

glm::vec3 FerrisCabinPivot(int index) {
    const float a = kTau * static_cast<float>(index) / static_cast<float>(kFerrisCabins);
    return {std::cos(a) * kWheelRadius, std::sin(a) * kWheelRadius, 0.0f};
}

std::string_view PieceName(Piece piece) {
    static constexpr std::array<std::string_view, kPieceCount> kNames{
        "tent",  "tree",  "ferris stand", "ferris wheel", "ferris cabin", "castle",    "bunting",     "cloud",
        "lamp",  "fence", "stall",        "ground",       "grass",        "path",      "water",       "balloon",
        "coin",  "key",   "chest",        "pump",         "mole",         "mole hole", "bench",       "cart",
        "hedge", "hills", "conifer",      "carousel",     "stall frame",  "skyline",   "balloon tray"};
    return kNames[static_cast<std::size_t>(piece)];
}

Colour BalloonColour(std::uint32_t seed) {
    constexpr std::array<Colour, 6> kColours{Palette::Candy.red,   Palette::Candy.blue, Palette::Candy.yellow,
                                             Palette::Candy.green, Palette::Candy.pink, Palette::Candy.purple};
    return kColours[seed % kColours.size()];
}

jv::MeshData BuildPiece(Piece piece, std::uint32_t seed, float detail, Form form) {
    MeshBuilder b{detail, form};
    jv::RandomStream random(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(piece));
    switch (piece) {
        case Piece::Tent:
            Tent(b, random);
            break;
        case Piece::Tree:
            Tree(b, random);
            break;
        case Piece::Hedge:
            Hedge(b, random);
            break;
        case Piece::Hills:
            Hills(b, random);
            break;
        case Piece::Conifer:
            Conifer(b, random);
            break;
        case Piece::Carousel:
            Carousel(b, random);
            break;
        case Piece::FerrisStand:
            FerrisStand(b);
            break;
        case Piece::FerrisWheel:
            FerrisWheel(b);
            break;
        case Piece::FerrisCabin:
            FerrisCabin(b, random);
            break;
        case Piece::Cart:
            Cart(b);
            break;
        case Piece::Castle:
            Castle(b, random);
            break;
        case Piece::Bunting:
            Bunting(b, random);
            break;
        case Piece::Cloud:
            Cloud(b, random);
            break;
        case Piece::Lamp:
            Lamp(b);
            break;
        case Piece::Fence:
            Fence(b);
            break;
        case Piece::Stall:
            Stall(b);
            break;
        case Piece::StallFrame:
            StallFrame(b);
            break;
        case Piece::Skyline:
            Skyline(b, random);
            break;
        case Piece::Ground:
            Ground(b);
            break;
        case Piece::Grass:
            Grass(b);
            break;
        case Piece::Path:
            FlatRing(b, 5.4f, 6.6f, 0.01f, Palette::Path, Gloss::Ground);
            break;
        case Piece::Water:
            FlatRing(b, 0.0f, 2.5f, 0.015f, Palette::Water, Gloss::Paint);
            break;
        case Piece::Balloon:
            Balloon(b, seed);
            break;
        case Piece::Coin:
            Coin(b);
            break;
        case Piece::Key:
            Key(b);
            break;
        case Piece::Chest:
            Chest(b);
            break;
        case Piece::Pump:
            Pump(b);
            break;
        case Piece::BalloonTray:
            BalloonTray(b);
            break;
        case Piece::Mole:
            Mole(b);
            break;
        case Piece::MoleHole:
            MoleHole(b);
            break;
        case Piece::Bench:
            Bench(b);
            break;
    }
    return b.Build();
}

namespace {

// Pieces whose recipe takes nothing from the seed: every seed gives the same mesh, so all share one.
bool SeedShapesPiece(Piece piece) {
    switch (piece) {
        case Piece::FerrisStand:
        case Piece::FerrisWheel:
        case Piece::Cart:
        case Piece::Lamp:
        case Piece::Fence:
        case Piece::Stall:
        case Piece::StallFrame:
        case Piece::Ground:
        case Piece::Grass:
        case Piece::Path:
        case Piece::Water:
        case Piece::Coin:
        case Piece::Key:
        case Piece::Chest:
        case Piece::Pump:
        case Piece::BalloonTray:
        case Piece::Mole:
        case Piece::MoleHole:
        case Piece::Bench:
            return false;
        default:
            return true;
    }
}

}  // namespace

namespace {

// The tiles wholly between `low` and `high` along one axis: from the first whose near edge is at or past
// `low` up to the first whose far edge is past `high`.
glm::ivec2 TilesWithin(float low, float high) {
    const float start = -kPavingHalfSide;
    const int first = std::clamp(static_cast<int>(std::ceil((low - start) / kPavingTile)), 0, kPavingTiles);
    const int end = std::clamp(static_cast<int>(std::floor((high - start) / kPavingTile)), 0, kPavingTiles);
    return {first, std::max(first, end)};
}

}  // namespace

SharedMesh PavingAround(GroundRect covered, float detail) {
    const glm::ivec2 columns = TilesWithin(covered.min.x, covered.max.x);
    const glm::ivec2 rows = TilesWithin(covered.min.y, covered.max.y);
    const TileSpan left{{columns.x, rows.x}, {columns.y, rows.y}};
    if (left.first == glm::ivec2(0) && left.end == glm::ivec2(kPavingTiles)) {
        return nullptr;
    }
    // Each bound fits in a byte, so the four make a key that no other span shares.
    constexpr int kByte = 8;
    const auto key = static_cast<std::uint32_t>(left.first.x | left.end.x << kByte | left.first.y << 2 * kByte |
                                                left.end.y << 3 * kByte);
    return MeshCache::Shared().Get("park.Ground.around", key, detail, [left](std::uint32_t, float d) {
        MeshBuilder b{d};
        Ground(b, left);
        return b.Build();
    });
}

SharedMesh ParkPiece(Piece piece, std::uint32_t seed, float detail, Form form) {
    std::string recipe = "park." + std::string(PieceName(piece)) + (form == Form::Far ? ".far" : "");
    if (!SeedShapesPiece(piece)) {
        seed = 0;
    }
    return MeshCache::Shared().Get(recipe, seed, detail,
                                   [piece, form](std::uint32_t s, float d) { return BuildPiece(piece, s, d, form); });
}

}  // namespace art
