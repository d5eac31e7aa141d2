/*
 * Builds the wheel, button, chest, room and key-slot meshes in code from simple solids such as
 * lathes, tubes and rounded boxes. A public function hands Cached a recipe name, a seed and a
 * lambda that describes the shape, and gets a shared mesh back from the mesh cache. The cache sees
 * nothing of the arguments but that name and seed, so whatever changes a shape or its colours has
 * to reach the seed. Shapes that look at the player are lathed about Y and then tipped to face -Z.
 */
#include "metagame/SetMeshes.h"

#include <cmath>
#include <string>

#include "art/MeshBuilder.h"

namespace Metagame::meshes {

using art::Colour;
using art::Gloss;
using art::MeshBuilder;
using art::Palette;

namespace {

constexpr float kDetail = 1.0f;

// Two calls with the same recipe and seed must describe the same mesh, because either may be
// served the other's. The builder ignores the seed it is handed back: colours and sizes are
// already captured in `build`, which is copied into the inner lambda so that it doesn't hang on
// the caller's reference.
art::SharedMesh Cached(const std::string& recipe, std::uint32_t seed, const std::function<void(MeshBuilder&)>& build) {
    return art::MeshCache::Shared().Get(recipe, seed, kDetail, [build](std::uint32_t, float detail) {
        MeshBuilder builder{detail};
        build(builder);
        return builder.Build();
    });
}

// Packs red, green and blue into the top three bytes and the variant into the lowest. Colour (1,
// 0.5, 0) with variant 2 gives 255, 128 and 0, so 0xFF800002. A variant from 0 to 255 stays clear
// of the blue byte; alpha has no part in the key.
std::uint32_t Key(Colour colour, int variant) {
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::lround(value * 255.0f)); };
    return (byte(colour.r) << 24) ^ (byte(colour.g) << 16) ^ (byte(colour.b) << 8) ^
           static_cast<std::uint32_t>(variant);
}

// Turns a lathe about Y into one facing -Z.
glm::quat FacingCamera() {
    // A turn of -90 degrees about X takes +Y to -Z and +Z to +Y, so the height in a lathe profile
    // becomes distance towards the camera.
    return art::Euler(-90.0f, 0.0f, 0.0f);
}

}  // namespace

art::SharedMesh Wedge(Colour colour, int variant) {
    return Cached("wheel-wedge", Key(colour, variant), [colour](MeshBuilder& b) {
        constexpr float kThickness = 0.16f;
        constexpr float kInner = 0.28f;
        // 2.2 - 0.06 = 2.14 m, just short of the rim's own radius, so the wedge's outer edge ends
        // at the rim.
        const float r = kWheelRadius - 0.06f;
        // The right-hand turn applies first: the slice is spun about the lathe's own axis and then
        // tipped to the camera. Swapped, the second turn would swing the tipped slice sideways.
        // The profile runs out along the back at height 0, up the outer edge, back over the front
        // at kThickness and home to its first point, which closes the wall around the hole.
        b.Lathe({.rotation = FacingCamera() * art::Euler(0.0f, 300.0f, 0.0f),  // the sweep centred on +Y
                 .profile = {{kInner, 0.0f},
                             {kInner, 0.0f},
                             {r, 0.0f},
                             {r, 0.0f},
                             {r, kThickness},
                             {r, kThickness},
                             {kInner, kThickness},
                             {kInner, kThickness},
                             {kInner, 0.0f}},
                 .colour = colour,
                 .gloss = Gloss::Paint,
                 .segments = 10,
                 .sweepDegrees = kSliceDegrees});
    });
}

art::SharedMesh Rim(Colour rim, Colour bulbs) {
    return Cached("wheel-rim", Key(rim, 0) ^ Key(bulbs, 1), [rim, bulbs](MeshBuilder& b) {
        constexpr int kBulbs = 12;
        b.Torus({.rotation = FacingCamera(),
                 .radius = kWheelRadius,
                 .thickness = 0.13f,
                 .colour = rim,
                 .gloss = Gloss::Paint,
                 .segments = 40,
                 .sides = 8});
        for (int i = 0; i < kBulbs; ++i) {
            const float angle = glm::radians(360.0f * static_cast<float>(i) / kBulbs);
            // Sine for x and cosine for y count the angle clockwise from the top: bulb 0 sits at
            // (0, 2.2), and bulb 3, at 90 degrees, at (2.2, 0). The negative z sets them on the
            // camera's side of the rim.
            const glm::vec3 at{std::sin(angle) * kWheelRadius, std::cos(angle) * kWheelRadius, -0.12f};
            b.Ellipsoid({.centre = at, .radii = glm::vec3(0.085f), .colour = bulbs, .gloss = Gloss::Balloon});
        }
        // Dividers between the slices.
        for (int i = 0; i < 6; ++i) {
            // Dividers stand at 0, 60, 120 degrees and so on, while an unturned Wedge spans -30 to
            // 30. In the same frame as this rim, a slice's edges meet the dividers when it is
            // turned by 30 degrees plus a multiple of 60.
            const float angle = glm::radians(60.0f * static_cast<float>(i));
            const glm::vec3 out{std::sin(angle), std::cos(angle), 0.0f};
            b.Tube(
                {.points = {out * 0.3f + glm::vec3(0, 0, -0.1f), out * (kWheelRadius - 0.05f) + glm::vec3(0, 0, -0.1f)},
                 .radii = {0.045f},
                 .colour = Palette::Cream,
                 .gloss = Gloss::Paint,
                 .samplesPerSpan = 1});
        }
    });
}

art::SharedMesh Hub() {
    return Cached("wheel-hub", 0, [](MeshBuilder& b) {
        // The radius of 0.42 covers the wedges' 0.28 hole and the dividers' inner ends at 0.3, so
        // none of these show at the middle of the wheel.
        b.Ellipsoid(
            {.centre = {0, 0, -0.15f}, .radii = {0.42f, 0.42f, 0.2f}, .colour = Palette::Gold, .gloss = Gloss::Paint});
        // The dome's front reaches z = -0.15 - 0.2 = -0.35 at its middle but curves back to about
        // -0.29 under the star's tips, so a star centred at -0.33 stands clear of it there.
        b.Star({.centre = {0, 0, -0.33f}, .radius = 0.3f, .depth = 0.06f, .colour = Palette::Candy.red});
    });
}

art::SharedMesh Pointer() {
    return Cached("wheel-pointer", 0, [](MeshBuilder& b) {
        // The profile is drawn tip up and turned over by the half turn about X: its point at
        // height 0.62 ends at y = -0.62. The origin stays at the wide end, so the pointer is
        // placed by its top and hangs down from there.
        b.Lathe({.rotation = art::Euler(180.0f, 0.0f, 0.0f),
                 .profile = {{0.0f, -0.05f}, {0.26f, 0.0f}, {0.2f, 0.22f}, {0.0f, 0.62f}},
                 .smoothing = 2,
                 .colour = Palette::Candy.red,
                 .gloss = Gloss::Paint,
                 .segments = 16});
        b.Ellipsoid(
            {.centre = {0, 0.05f, 0}, .radii = glm::vec3(0.16f), .colour = Palette::Gold, .gloss = Gloss::Paint});
    });
}

art::SharedMesh Stand(float hubHeight) {
    // The height is keyed in whole centimetres, 2.5 m giving 250, and the fraction is cut off.
    // Heights within the same centimetre share one stand.
    return Cached("wheel-stand", static_cast<std::uint32_t>(hubHeight * 100.0f), [hubHeight](MeshBuilder& b) {
        for (float side : {-1.0f, 1.0f}) {
            b.Tube({.points = {{side * 1.3f, 0.0f, 0.35f}, {side * 0.15f, hubHeight, 0.3f}},
                    .radii = {0.14f, 0.1f},
                    .colour = Palette::Candy.blue,
                    .gloss = Gloss::Paint,
                    .samplesPerSpan = 1});
        }
        // The centre's height equals the half height, so the foot rests on y = 0, where the legs
        // start. Both stand at positive z, behind a wheel at the origin.
        b.RoundedBox({.centre = {0, 0.12f, 0.35f},
                      .halfSize = {1.7f, 0.12f, 0.45f},
                      .radius = 0.1f,
                      .colour = Palette::Candy.purple,
                      .gloss = Gloss::Paint});
        b.Ellipsoid({.centre = {0, hubHeight, 0.3f},
                     .radii = glm::vec3(0.22f),
                     .colour = Palette::Gold,
                     .gloss = Gloss::Paint});
    });
}

art::SharedMesh ButtonProp(Colour face) {
    return Cached("button-prop", Key(face, 0), [face](MeshBuilder& b) {
        b.Lathe({.profile = {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.52f, 0.16f}, {0.42f, 0.22f}, {0.0f, 0.22f}},
                 .colour = Palette::Ink * 0.6f + Palette::Candy.purple * 0.4f,
                 .gloss = Gloss::Paint,
                 .segments = 24});
        // The cap starts at 0.18, which is 0.04 below the top of the base at 0.22, so no gap shows
        // between them. Its top lies at 0.18 + 0.25 = 0.43. The base's colour is fixed, which is
        // why the face colour alone makes the key.
        b.Lathe({.base = {0, 0.18f, 0},
                 .profile = {{0.0f, 0.0f}, {0.4f, 0.0f}, {0.4f, 0.12f}, {0.3f, 0.22f}, {0.0f, 0.25f}},
                 .smoothing = 2,
                 .colour = face,
                 .gloss = Gloss::Balloon,
                 .segments = 24});
    });
}

art::SharedMesh ChestBody(bool rewarded) {
    // The flag becomes the seed, so the plain and the rewarded chest are cached as two meshes
    // under one recipe.
    return Cached("chest-body", rewarded ? 1 : 0, [rewarded](MeshBuilder& b) {
        const Colour wood = rewarded ? Palette::Candy.purple : Palette::Wood;
        const Colour band = Palette::Gold;
        b.RoundedBox({.centre = {0, 0.3f, 0},
                      .halfSize = {0.5f, 0.3f, 0.36f},
                      .radius = 0.08f,
                      .colour = wood,
                      .gloss = Gloss::Paint});
        // The band is 0.005 larger than the body at the sides and reaches 0.01 further at the
        // front. Without that margin their faces would lie in the same planes and flicker.
        b.RoundedBox({.centre = {0, 0.56f, -0.005f},
                      .halfSize = {0.505f, 0.045f, 0.365f},
                      .radius = 0.015f,
                      .colour = band,
                      .gloss = Gloss::Paint});
        b.RoundedBox({.centre = {0, 0.5f, -0.37f},
                      .halfSize = {0.1f, 0.12f, 0.04f},
                      .radius = 0.015f,
                      .colour = band,
                      .gloss = Gloss::Paint});
        // The treasure inside, seen when the lid opens.
        b.Ellipsoid({.centre = {0, 0.56f, 0},
                     .radii = {0.42f, 0.1f, 0.3f},
                     .colour = rewarded ? Palette::Candy.teal : Palette::Gold,
                     .gloss = Gloss::Balloon});
    });
}

art::SharedMesh ChestLid(bool rewarded) {
    return Cached("chest-lid", rewarded ? 1 : 0, [rewarded](MeshBuilder& b) {
        const Colour wood = rewarded ? Palette::Candy.purple : Palette::Wood;
        // Hinged at the origin (the back top edge); the lid reaches forward (-Z).
        b.RoundedBox({.centre = {0.0f, 0.1f, -0.37f},
                      .halfSize = {0.52f, 0.11f, 0.38f},
                      .radius = 0.09f,
                      .colour = wood,
                      .gloss = Gloss::Paint});
        if (rewarded) {
            // The quarter turn about X lays the star flat on the lid, whose top is at 0.1 + 0.11 =
            // 0.21.
            b.Star({.centre = {0.0f, 0.23f, -0.37f},
                    .rotation = art::Euler(90.0f, 0.0f, 0.0f),
                    .radius = 0.2f,
                    .depth = 0.05f});
        }
    });
}

art::SharedMesh RoomFloor() {
    return Cached("room-floor", 0, [](MeshBuilder& b) {
        // The slab's top is at y = 0, so things placed at height 0 stand on it.
        b.RoundedBox({.centre = {0, -0.1f, 2.0f},
                      .halfSize = {7.0f, 0.1f, 7.0f},
                      .radius = 0.05f,
                      .colour = Palette::Paving.dark,
                      .gloss = Gloss::Ground});
        b.Lathe({.base = {0, 0.0f, 0.4f},
                 .profile = {{0.0f, 0.0f}, {3.3f, 0.0f}, {3.3f, 0.02f}, {0.0f, 0.02f}},
                 .colour = Palette::Candy.pink,
                 .segments = 40});
        // This disc starts at the top of the pink one and is 0.3 smaller in radius, which leaves a
        // pink ring around it. The stacked tops are at 0.02 and 0.04.
        b.Lathe({.base = {0, 0.02f, 0.4f},
                 .profile = {{0.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 0.02f}, {0.0f, 0.02f}},
                 .colour = Palette::Paving.light,
                 .segments = 40});
    });
}

art::SharedMesh RoomWalls() {
    return Cached("room-walls", 0, [](MeshBuilder& b) {
        constexpr int kStripes = 9;
        for (int i = 0; i < kStripes; ++i) {
            // Centres of nine equal strips over x from -6 to 6: the first is at -5.33, the last at
            // 5.33. The odd count gives both ends the same colour.
            const float x = -6.0f + 12.0f * (static_cast<float>(i) + 0.5f) / kStripes;
            const Colour colour = i % 2 == 0 ? Palette::Candy.purple : Palette::Candy.pink;
            // The added 0.01 makes neighbours overlap by 0.02, so the rounded edges leave no slit
            // between them. The wall also reaches 0.1 below the floor's top, which hides its lower
            // edge.
            b.RoundedBox({.centre = {x, 3.5f, 4.2f},
                          .halfSize = {6.0f / kStripes + 0.01f, 3.6f, 0.1f},
                          .radius = 0.05f,
                          .colour = colour,
                          .gloss = Gloss::Cloth});
        }
        for (float side : {-1.0f, 1.0f}) {
            b.Ellipsoid({.centre = {side * 3.9f, 4.0f, 2.0f},
                         .radii = {0.45f, 4.2f, 1.6f},
                         .colour = Palette::Candy.red,
                         .gloss = Gloss::Cloth});
            b.Ellipsoid({.centre = {side * 3.6f, 0.3f, -0.2f},
                         .radii = glm::vec3(0.35f),
                         .colour = Palette::Gold,
                         .gloss = Gloss::Paint});
        }
        // The middle point is lower and nearer the camera than the ends, so the rail sags between
        // them.
        b.Tube({.points = {{-6.0f, 6.6f, 3.6f}, {0.0f, 6.0f, 3.4f}, {6.0f, 6.6f, 3.6f}},
                .radii = {0.18f},
                .colour = Palette::Gold,
                .gloss = Gloss::Paint});
    });
}

art::SharedMesh Plaza() {
    return Cached("plaza", 0, [](MeshBuilder& b) {
        constexpr float kRadius = 30.0f;
        b.Lathe({.profile = {{0.0f, -0.02f}, {kRadius, -0.02f}, {kRadius, 0.0f}, {0.0f, 0.0f}},
                 .colour = Palette::Paving.light,
                 .segments = 48});
        // The lifts of 0.001 and 0.002 keep the flat layers from sharing a plane, which would make
        // them flicker. The ring begins at 2.6, exactly where the inner disc ends, so those two
        // don't overlap.
        b.Lathe({.base = {0, 0.001f, 0},
                 .profile = {{2.6f, 0.0f}, {3.2f, 0.0f}, {3.2f, 0.01f}, {2.6f, 0.01f}},
                 .colour = Palette::Paving.dark,
                 .segments = 48});
        b.Lathe({.base = {0, 0.002f, 0},
                 .profile = {{0.0f, 0.0f}, {2.6f, 0.0f}, {2.6f, 0.01f}, {0.0f, 0.01f}},
                 .colour = Palette::Path,
                 .segments = 48});
    });
}

art::SharedMesh SlotFrame() {
    return Cached("key-slot", 0, [](MeshBuilder& b) {
        b.Torus({.rotation = FacingCamera(),
                 .radius = 0.26f,
                 .thickness = 0.05f,
                 .colour = Palette::Cream,
                 .gloss = Gloss::Paint,
                 .segments = 24});
        // The backing disc is as wide as the ring's centre line, so its edge is buried in the
        // ring.
        b.Lathe({.rotation = FacingCamera(),
                 .profile = {{0.0f, 0.0f}, {0.26f, 0.0f}, {0.26f, 0.02f}, {0.0f, 0.02f}},
                 .colour = Palette::Ink * 0.5f + Palette::Candy.purple * 0.5f,
                 .segments = 24});
    });
}

}  // namespace Metagame::meshes
