/*
 * Checks the meshes that MeshBuilder makes and the way MeshCache shares and drops them. The
 * builder tests add shapes, call Build and examine the result for closed surfaces, outward faces,
 * triangle counts, baked colours and joints. The cache tests pass in recipes that run the builder,
 * and most count the calls, so a rebuild shows in the count and a shared mesh in an equal pointer.
 * Whether a test still holds a returned mesh matters there, because the cache treats held and
 * unused meshes differently.
 */
#include "art/MeshBuilder.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/MeshCache.h"
#include "art/MeshChecks.h"
#include "engine/render/Bounds.h"

namespace art {
namespace {

using testing::GeometryFaults;
using testing::InsideOutFraction;
using testing::OpenEdges;

// `add` puts one shape into a builder supplied by the test, so the same shape can be built at any
// detail and in either form.
struct ShapeCase {
    std::string name;
    std::function<void(MeshBuilder&)> add;
};

// Shapes that must come out closed, chosen to reach different ways of closing a surface. A new
// closed shape added here is tested at every detail and form.
std::vector<ShapeCase> ClosedShapes() {
    return {
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.Ellipsoid({.radii = {0.4f, 0.355f, 0.365f}, .segments = 24});
         }},
        {"flat-bottomed ellipsoid",
         [](MeshBuilder& b) {
             b.Ellipsoid({.radii = {1, 0.6f, 1}, .flatBelow = -0.3f});
         }},
        {"lathe to the axis",
         [](MeshBuilder& b) {
             // Both ends of the profile have radius 0, so the surface closes on the axis without
             // caps.
             b.Lathe({.profile = {{0, 0}, {0.3f, 0.1f}, {0.25f, 0.6f}, {0, 0.7f}}, .smoothing = 3});
         }},
        {"lathe with caps, stripes and bands",
         [](MeshBuilder& b) {
             // This profile ends off the axis, at radius 0.3 below and 0.2 above, so caps must
             // close it. Its first and last points are repeated, which gives steps of no length
             // that must not spoil the mesh.
             b.Lathe({.profile = {{0.3f, 0}, {0.3f, 0}, {0.32f, 0.4f}, {0.2f, 0.8f}, {0.2f, 0.8f}},
                      .stripes = 6,
                      .stripeColour = Palette::Candy.red,
                      .bands = {0.3f},
                      .bandColour = Palette::Candy.blue});
         }},
        {"rounded box",
         [](MeshBuilder& b) {
             b.RoundedBox({.halfSize = {0.5f, 0.1f, 0.3f}, .radius = 0.04f});
         }},
        {"round-capped tube",
         [](MeshBuilder& b) {
             // One radius serves all three points here; the tapering tube below gives one for each
             // point.
             b.Tube({.points = {{0, 0, 0}, {0.1f, 0.3f, 0}, {0.3f, 0.4f, 0.1f}}, .radii = {0.06f}});
         }},
        {"flat-capped tapering tube",
         [](MeshBuilder& b) {
             b.Tube({.points = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0.5f}}, .radii = {0.2f, 0.1f, 0.05f}, .roundCaps = false});
         }},
        {"torus", [](MeshBuilder& b) { b.Torus({.radius = 0.13f, .thickness = 0.03f}); }},
        {"star", [](MeshBuilder& b) { b.Star({.radius = 0.3f}); }},
        {"mirrored and rotated ellipsoid",
         [](MeshBuilder& b) {
             // A scale of -1 on one axis reverses the winding of every triangle. Unless the
             // builder turns them back, the ellipsoid comes out inside out.
             b.PushTransform(Place({1, 2, 3}, Euler(20, 30, 40), {-1, 1, 1}));
             b.Ellipsoid({.radii = {0.2f, 0.3f, 0.4f}});
             b.PopTransform();
         }},
    };
}

std::vector<glm::vec3> Positions(const jv::MeshData& mesh) {
    std::vector<glm::vec3> points;
    for (const jv::MeshVertex& v : mesh.vertices) {
        points.push_back(v.position);
    }
    return points;
}

TEST(MeshBuilder, ClosedShapesAreWatertightFaceOutwardAndWellFormed) {
    for (Form form : {Form::Near, Form::Far})
        for (float detail : {0.4f, 1.0f, 1.25f}) {
            for (const ShapeCase& shape : ClosedShapes()) {
                MeshBuilder b{detail, form};
                shape.add(b);
                jv::MeshData mesh = b.Build();
                SCOPED_TRACE(shape.name + " at detail " + std::to_string(detail) + (form == Form::Far ? ", far" : ""));
                // An empty mesh has no open edges and no wrong faces, so it would pass the checks
                // below without proving anything.
                ASSERT_FALSE(mesh.Empty());
                EXPECT_EQ(GeometryFaults(mesh), "");
                EXPECT_EQ(OpenEdges(mesh), 0);
                EXPECT_LT(InsideOutFraction(mesh), 0.01f);
            }
        }
}

TEST(MeshBuilder, DetailScalesSegmentCountsButKeepsAFloor) {
    auto triangles = [](float detail) {
        MeshBuilder b{detail};
        b.Ellipsoid({.segments = 24, .rings = 16});
        return b.Build().TriangleCount();
    };
    // A 24 x 16 sphere with pole fans has 2 x 24 x 15 triangles.
    EXPECT_EQ(triangles(1.0f), 720u);
    // Halving both counts gives 12 x 8, that is 2 x 12 x 7 = 168 triangles, under the 240 allowed.
    EXPECT_LT(triangles(0.5f), triangles(1.0f) / 3);
    // Plain scaling would leave 0.24 of a segment and no shape at all; the floor keeps a solid.
    EXPECT_GE(triangles(0.01f), 6u * 3u);
}

// The far form leaves out what covers a pixel or less there, and nothing that shows: a bevel over
// kFarBevel and a ball over kFarDot stay as they are, and a plain box keeps its bevelled twin's extent.
TEST(MeshBuilder, TheFarFormDropsOnlyBevelsAndDotsTooSmallToSee) {
    struct Case {
        std::string name;
        std::function<void(MeshBuilder&)> add;
        // The count is exact when set: 12 is a box with two triangles to a face, 8 is that of an
        // octahedron.
        std::size_t farTriangles;  // 0: as many as the near form
    };
    const glm::quat turned = Euler(10, 35, 0);
    const std::vector<Case> cases{
        {"small bevel",
         [&](MeshBuilder& b) {
             b.RoundedBox({.halfSize = {0.5f, 0.2f, 0.3f}, .radius = 0.04f, .rotation = turned});
         },
         12},
        {"large bevel",
         [](MeshBuilder& b) {
             // Three times the bevel of the box above, so the two lie on either side of the limit.
             // The flower and the bush do the same for balls.
             b.RoundedBox({.halfSize = {0.3f, 0.3f, 0.3f}, .radius = 0.12f});
         },
         0},
        {"flower",
         [](MeshBuilder& b) {
             b.Ellipsoid({.centre = {0, 1, 0}, .radii = glm::vec3(0.06f)});
         },
         8},
        {"bush",
         [](MeshBuilder& b) {
             b.Ellipsoid({.radii = {0.45f, 0.4f, 0.4f}});
         },
         0},
        {"tube",
         [](MeshBuilder& b) {
             // Thinner than the flower, yet it keeps its triangles: the limit for dots does not
             // apply to tubes.
             b.Tube({.points = {{0, 0, 0}, {0, 1, 0}}, .radii = {0.03f}});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both builders have the same detail, so any difference comes from the form alone.
        MeshBuilder near{0.4f};
        MeshBuilder far{0.4f, Form::Far};
        c.add(near);
        c.add(far);
        const jv::MeshData nearMesh = near.Build();
        const jv::MeshData farMesh = far.Build();
        EXPECT_EQ(farMesh.TriangleCount(), c.farTriangles ? c.farTriangles : nearMesh.TriangleCount());
        const jv::Bounds nearBounds = jv::Bounds::Of(Positions(nearMesh));
        const jv::Bounds farBounds = jv::Bounds::Of(Positions(farMesh));
        constexpr float kBevelCorner =
            0.04f;  // metres, the small bevel: a turned plain corner reaches past a round one
        EXPECT_LT(glm::distance(nearBounds.min, farBounds.min), kBevelCorner);
        EXPECT_LT(glm::distance(nearBounds.max, farBounds.max), kBevelCorner);
    }
}

TEST(MeshBuilder, UndersidesAreBakedTowardsViolet) {
    MeshBuilder b;
    b.Ellipsoid({.radii = {1, 1, 1}, .colour = Palette::Candy.yellow});
    jv::MeshData mesh = b.Build();
    const jv::MeshVertex* top = &mesh.vertices.front();
    const jv::MeshVertex* bottom = &mesh.vertices.front();
    for (const jv::MeshVertex& v : mesh.vertices) {
        top = v.position.y > top->position.y ? &v : top;
        bottom = v.position.y < bottom->position.y ? &v : bottom;
    }
    EXPECT_EQ(top->color, glm::u8vec4(255, 210, 46, 255));
    // Yellow has little blue, so a shift towards violet shows as a loss of red and green. Blue is
    // left out of the sum because it may rise.
    EXPECT_LT(bottom->color.r + bottom->color.g, top->color.r + top->color.g);
    for (int channel = 0; channel < 3; ++channel) {  // shaded by at most the baked amount, never blackened
        // The 1 taken off allows for rounding to whole bytes. Alpha is not compared.
        EXPECT_GE(float(bottom->color[channel]), (1.0f - kUnderside) * float(top->color[channel]) - 1.0f);
    }
}

TEST(MeshBuilder, JointBlendWeightsAlwaysSumToOne) {
    MeshBuilder b;
    b.SetJointBlend(1, 2, 0.3f);
    b.Ellipsoid({});
    // Replaces the blend for shapes added from here on; those already added keep theirs. The first
    // vertex therefore still names joints 1 and 2, and the last only 5.
    b.SetJoint(5);
    b.Torus({});
    jv::MeshData mesh = b.Build();
    EXPECT_EQ(GeometryFaults(mesh), "");
    EXPECT_EQ(mesh.vertices.front().joints, glm::u8vec4(1, 2, 0, 0));
    EXPECT_EQ(mesh.vertices.back().joints, glm::u8vec4(5, 0, 0, 0));
}

TEST(MeshCache, BuildsEachKeyOnceAndSharesIt) {
    MeshCache cache;
    int builds = 0;
    auto recipe = [&](std::uint32_t seed, float detail) {
        ++builds;
        MeshBuilder b{detail};
        // The + 1 keeps seed 0 from giving a ball of no size.
        b.Ellipsoid({.radii = glm::vec3(0.1f * float(seed + 1))});
        return b.Build();
    };
    SharedMesh first = cache.Get("ball", 1, 1.0f, recipe);
    // A detail this close to 1.0 must find the same mesh, so details are not told apart by their
    // exact value.
    SharedMesh again = cache.Get("ball", 1, 1.001f, recipe);
    SharedMesh otherSeed = cache.Get("ball", 2, 1.0f, recipe);
    SharedMesh otherDetail = cache.Get("ball", 1, 0.5f, recipe);
    // The name is part of the key and the recipe is not: the same function under another name is
    // built again.
    SharedMesh otherRecipe = cache.Get("cloud", 1, 1.0f, recipe);
    EXPECT_EQ(first.get(), again.get());
    EXPECT_NE(first.get(), otherSeed.get());
    EXPECT_NE(first.get(), otherDetail.get());
    EXPECT_NE(first.get(), otherRecipe.get());
    EXPECT_EQ(builds, 8);  // each key once, plus its coarse shadow caster
    EXPECT_EQ(cache.Size(), 4u);
    EXPECT_LT(first->ShadowTriangleCount(), first->TriangleCount());
    // At the caster's own detail the mesh serves as its own shadow caster, so this adds one build
    // where the others took two.
    SharedMesh coarse = cache.Get("ball", 1, kShadowCasterDetail, recipe);
    EXPECT_EQ(coarse->ShadowTriangleCount(), coarse->TriangleCount());
    EXPECT_EQ(builds, 9);
}

// Levels come and go in any order: the cache keeps every mesh still held, and of those let go only the
// latest asked for, within its budget. Asked for again, a kept mesh is the same one; a dropped one is built anew.
TEST(MeshCache, KeepsWhatIsHeldAndOnlyTheLatestUnusedWithinItsBudget) {
    int builds = 0;
    auto recipe = [&](std::uint32_t, float detail) {
        ++builds;
        return MeshBuilder{detail}.Ellipsoid({}).Build();
    };
    constexpr std::size_t kBallsKept = 4;
    MeshCache probe;
    // The comma makes Get run before Bytes, and the returned mesh lives until the statement ends,
    // so the size is read while the ball is held.
    const std::size_t ballBytes = (probe.Get("ball", 0, 1.0f, recipe), probe.Bytes());
    MeshCache cache(kBallsKept * ballBytes);
    const SharedMesh held = cache.Get("ball", 0, 1.0f, recipe);
    constexpr int kLevels = 12;
    // Seed 0 is in none of the orders, since it is the one held throughout. The last order also
    // asks for 6 and 1 twice running.
    const std::vector<std::vector<std::uint32_t>> orders{
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {11, 3, 7, 1, 9, 5, 2, 10, 4, 8, 6}, {6, 6, 2, 11, 1, 1, 8, 3, 10, 5, 9}};
    for (const std::vector<std::uint32_t>& order : orders) {
        for (int lap = 0; lap < 2; ++lap) {
            for (std::uint32_t seed : order) {
                // Let go at the end of each pass, as a level drops its mesh, so every ball but
                // seed 0 becomes unused.
                SharedMesh level = cache.Get("ball", seed % kLevels, 1.0f, recipe);
                EXPECT_LE(cache.Size(), 1 + kBallsKept + 1) << "the one held, the budget and the new one";
            }
        }
        const std::uint32_t latest = order.back();
        const int before = builds;
        EXPECT_EQ(cache.Get("ball", 0, 1.0f, recipe), held);
        cache.Get("ball", latest, 1.0f, recipe);
        // Neither request may build: one mesh is held, and the other is the last that was let go.
        EXPECT_EQ(builds, before) << "the held mesh and the latest unused one stay";
    }
    const int before = builds;
    // At most five unused balls can remain, the four of the budget and the newest. The last five
    // asked for were 8, 3, 10, 5 and 9, so seed 1 must be gone and is built anew.
    cache.Get("ball", 1, 1.0f, recipe);  // asked for long ago in the last order, and let go
    EXPECT_GT(builds, before);
    EXPECT_LE(cache.Bytes(), (1 + kBallsKept + 1) * ballBytes);
}

// A level's meshes must not outlive it waiting for the next new mesh: dropped at once, the held stay.
TEST(MeshCache, DropUnusedLetsGoAtOnceOfWhatNothingHolds) {
    auto recipe = [](std::uint32_t, float detail) { return MeshBuilder{detail}.Ellipsoid({}).Build(); };
    MeshCache cache;
    const SharedMesh held = cache.Get("ball", 0, 1.0f, recipe);
    cache.Get("ball", 1, 1.0f, recipe);  // let go at once, as a level's mesh when the level goes
    EXPECT_EQ(cache.Size(), 2u) << "the unused mesh waits for the next new one";
    // No new mesh is asked for in between, so the size can fall only through this call.
    cache.DropUnused();
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Get("ball", 0, 1.0f, recipe), held);
}

}  // namespace
}  // namespace art
