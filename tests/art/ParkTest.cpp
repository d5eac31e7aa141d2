#include "art/Park.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/Backdrop.h"
#include "art/Guest.h"
#include "art/MeshChecks.h"
#include "engine/render/Bounds.h"

namespace art {
namespace {

using testing::GeometryFaults;
using testing::InsideOutFraction;

jv::Bounds BoundsOf(const jv::MeshData& mesh) {
    std::vector<glm::vec3> points;
    for (const jv::MeshVertex& vertex : mesh.vertices) {
        points.push_back(vertex.position);
    }
    return jv::Bounds::Of(points);
}

TEST(Park, EveryPieceIsWellFormedFacesOutwardAndCheapAsAShadowCaster) {
    for (int p = 0; p < kPieceCount; ++p) {
        auto piece = static_cast<Piece>(p);
        SCOPED_TRACE(std::string(PieceName(piece)));
        jv::MeshData full = BuildPiece(piece, 3, 1.0f);
        jv::MeshData caster = BuildPiece(piece, 3, 0.4f);
        ASSERT_FALSE(full.Empty());
        EXPECT_EQ(GeometryFaults(full), "");
        EXPECT_EQ(GeometryFaults(caster), "");
        EXPECT_LT(InsideOutFraction(full), 0.02f);
        EXPECT_LE(caster.TriangleCount(), full.TriangleCount());
    }
}

// Pieces whose mesh takes nothing from the seed share one mesh for every seed; the others keep a mesh
// a seed, or their variety would be lost.
TEST(Park, PiecesShareAMeshAcrossSeedsExactlyWhenTheSeedChangesNothing) {
    const auto sameMesh = [](const jv::MeshData& a, const jv::MeshData& b) {
        const auto sameVertex = [](const jv::MeshVertex& u, const jv::MeshVertex& v) {
            return u.position == v.position && u.normal == v.normal && u.color == v.color && u.gloss == v.gloss;
        };
        return a.indices == b.indices &&
               std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(), sameVertex);
    };
    constexpr float kDetail = 0.5f;
    for (int p = 0; p < kPieceCount; ++p) {
        auto piece = static_cast<Piece>(p);
        SCOPED_TRACE(std::string(PieceName(piece)));
        const bool seedless = sameMesh(BuildPiece(piece, 1, kDetail), BuildPiece(piece, 2, kDetail)) &&
                              sameMesh(BuildPiece(piece, 1, kDetail), BuildPiece(piece, 3, kDetail));
        EXPECT_EQ(ParkPiece(piece, 1, kDetail) == ParkPiece(piece, 2, kDetail), seedless);
        EXPECT_EQ(ParkPiece(piece, 1, kDetail) == ParkPiece(piece, 3, kDetail), seedless);
    }
}

TEST(Park, ClosedPropsAreWatertight) {
    for (Piece piece : {Piece::Coin, Piece::Key, Piece::Chest, Piece::Balloon, Piece::Pump, Piece::Mole}) {
        SCOPED_TRACE(std::string(PieceName(piece)));
        EXPECT_EQ(testing::OpenEdges(BuildPiece(piece, 1, 1.0f)), 0);
    }
}

// The paving leaves out exactly the tiles that a game's own ground covers whole: a tile only partly
// covered shows at its uncovered edge, so it stays.
TEST(Park, PavingLeavesOutTheTilesCoveredWhole) {
    constexpr std::size_t kTileTriangles = 2;
    struct Case {
        GroundRect covered;
        std::size_t tilesLeft;
    };
    const Case cases[] = {
        {{}, 144},                                 // nothing covered
        {{{-11.4f, -20.0f}, {12.6f, 4.0f}}, 56},   // a square set off by 0.6 m and 16 m: 11 by 8 tiles covered
        {{{-12.0f, -12.0f}, {11.9f, 12.0f}}, 12},  // a hair short of the last column
        {{{-30.0f, -1.0f}, {30.0f, 1.0f}}, 144},   // a strip narrower than a tile
        {{{-12.0f, -12.0f}, {12.0f, 12.0f}}, 0},   // the whole square
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tilesLeft);
        const SharedMesh paving = PavingAround(c.covered, 0.5f);
        if (c.tilesLeft == 0) {
            EXPECT_EQ(paving, nullptr);
            continue;
        }
        ASSERT_NE(paving, nullptr);
        EXPECT_EQ(paving->TriangleCount(), c.tilesLeft * kTileTriangles);
    }
    const auto pavings = [](const BackdropSettings& settings) {
        const std::vector<PlacedMesh> layout = BuildBackdrop(settings);
        return std::count_if(layout.begin(), layout.end(), [](const PlacedMesh& p) { return p.ground && p.mesh; });
    };
    EXPECT_EQ(pavings({.seed = 3}), 2);  // lawn and paving
    EXPECT_EQ(pavings({.seed = 3, .ownGround = {glm::vec2(-kPavingHalfSide), glm::vec2(kPavingHalfSide)}}), 1);
}

// The far forms of the pieces that stand far off leave out only what no camera that far can see: each is
// well formed, as wide and tall as its near form, and plainer.
TEST(Park, FarFormsKeepTheirNearFormsExtentWithFewerTriangles) {
    constexpr float kReach = 0.03f;  // metres the far form's bounds may differ: under a pixel where it is used
    for (Piece piece : {Piece::Tent, Piece::Tree, Piece::Conifer, Piece::Castle, Piece::Lamp, Piece::Bunting,
                        Piece::Hedge, Piece::Skyline, Piece::Bench}) {
        for (float detail : {0.4f, 0.65f}) {
            SCOPED_TRACE(std::string(PieceName(piece)) + " at detail " + std::to_string(detail));
            const jv::MeshData near = BuildPiece(piece, 5, detail);
            const jv::MeshData far = BuildPiece(piece, 5, detail, Form::Far);
            EXPECT_EQ(GeometryFaults(far), "");
            EXPECT_LT(InsideOutFraction(far), 0.02f);
            EXPECT_LT(far.TriangleCount(), near.TriangleCount());
            const jv::Bounds nearBounds = BoundsOf(near);
            const jv::Bounds farBounds = BoundsOf(far);
            EXPECT_LT(glm::distance(nearBounds.min, farBounds.min), kReach);
            EXPECT_LT(glm::distance(nearBounds.max, farBounds.max), kReach);
        }
    }
}

TEST(Backdrop, VariesBySeedStaysOutOfThePlayAreaAndFitsTheBudget) {
    constexpr std::size_t kBackdropBudget = 30000;  // triangles, half the scene's
    BackdropSettings settings{.seed = 4};
    std::vector<PlacedMesh> first = BuildBackdrop(settings);
    std::vector<PlacedMesh> again = BuildBackdrop(settings);
    settings.seed = 5;
    std::vector<PlacedMesh> other = BuildBackdrop(settings);
    ASSERT_EQ(first.size(), again.size());
    bool differs = first.size() != other.size();
    std::size_t triangles = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].transform, again[i].transform);
        differs = differs || (i < other.size() && first[i].transform != other[i].transform);
        const PlacedMesh& placed = first[i];
        triangles += placed.mesh ? placed.mesh->TriangleCount()
                                 : GuestMeshesFor(placed.guestSeed, settings.detail).body->TriangleCount();
        glm::vec3 at = first[i].transform[3];
        bool groundLayer = at.y <= 0.0f && at.x == 0.0f;
        if (!groundLayer && first[i].parent < 0) {
            EXPECT_GE(at.z, settings.nearEdge) << i;
        }
    }
    EXPECT_TRUE(differs);
    EXPECT_LE(triangles, kBackdropBudget);
}

// At whatever height and distance the bunting is asked to hang, each string's ends meet a lamp whose globe
// sits just above the tie: the lamps are made to suit, so no string hangs in the air or halfway down a tall
// pole.
TEST(Backdrop, BuntingHangsFromTheLampTopsAtTheHeightAsked) {
    constexpr float kHalfSpan = 3.0f;    // metres: the bunting piece's
    constexpr float kPoleReach = 0.3f;   // metres from an end to its pole
    constexpr float kGlobeAbove = 0.8f;  // metres the lamp may rise above the tie
    struct Hung {
        float height;
        float ahead;  // of the near edge
    };
    for (const Hung hung : {Hung{3.4f, 1.0f}, Hung{2.4f, -9.0f}}) {
        SCOPED_TRACE(hung.height);
        const float height = hung.height;
        const BackdropSettings settings{.seed = 2, .buntingHeight = height, .buntingAhead = hung.ahead};
        const std::vector<PlacedMesh> layout = BuildBackdrop(settings);
        int strings = 0;
        for (const PlacedMesh& bunting : layout) {
            if (bunting.motion != Motion::Sway) {
                continue;
            }
            ++strings;
            const glm::vec3 middle = bunting.transform[3];
            EXPECT_FLOAT_EQ(middle.y, height);
            EXPECT_FLOAT_EQ(middle.z, settings.nearEdge + hung.ahead);
            for (float side : {-1.0f, 1.0f}) {
                const glm::vec2 end{middle.x + side * kHalfSpan, middle.z};
                const bool tied = std::any_of(layout.begin(), layout.end(), [&](const PlacedMesh& pole) {
                    const glm::vec3 foot = pole.transform[3];
                    if (!pole.mesh || pole.parent >= 0 || foot.y != 0.0f ||
                        glm::distance(glm::vec2(foot.x, foot.z), end) > kPoleReach) {
                        return false;
                    }
                    const float top = glm::length(glm::vec3(pole.transform[1])) * pole.mesh->LocalBounds().max.y;
                    return top > height && top < height + kGlobeAbove;
                });
                EXPECT_TRUE(tied) << "an end at x " << end.x;
            }
        }
        EXPECT_EQ(strings, 3);
    }
}

}  // namespace
}  // namespace art
