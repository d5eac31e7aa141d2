#include "art/Park.h"

#include <gtest/gtest.h>

#include "art/Backdrop.h"
#include "art/Guest.h"
#include "art/MeshChecks.h"

namespace art {
namespace {

using testing::GeometryFaults;
using testing::InsideOutFraction;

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

TEST(Park, ClosedPropsAreWatertight) {
    for (Piece piece : {Piece::Coin, Piece::Key, Piece::Chest, Piece::Balloon, Piece::Pump, Piece::Mole}) {
        SCOPED_TRACE(std::string(PieceName(piece)));
        EXPECT_EQ(testing::OpenEdges(BuildPiece(piece, 1, 1.0f)), 0);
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

}  // namespace
}  // namespace art
