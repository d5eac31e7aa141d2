// The stall scene's park edge against the backdrop it stands in front of: over many seeds, nothing of the
// edge stands inside a backdrop piece and none of it reaches into the play area.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/Palette.h"
#include "art/Park.h"
#include "art/StallScene.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"

namespace art {
namespace {

struct Standing {
    glm::vec2 centre;  // x, z
    float radius;      // metres
    float top;         // metres
    std::string name;
};

constexpr float kOnTheGround = 0.01f;  // metres
constexpr float kGroundSized = 8.0f;   // metres: paving, lawn and hills are wider

// The pieces directly under `holder` that stand on the ground, from their meshes' bounds as placed.
std::vector<Standing> StandingUnder(const jv::Object& holder) {
    std::vector<Standing> found;
    for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
        const jv::Object& piece = holder.Child(i);
        const auto* renderer = piece.Get<jv::MeshRenderer>();
        const glm::vec3 at = piece.Position();
        if (!renderer || !renderer->mesh || at.y > kOnTheGround) {
            continue;
        }
        const jv::Bounds& box = renderer->mesh->LocalBounds();
        const glm::vec3 scale = piece.LossyScale();
        const float radius = scale.x * std::max({-box.min.x, box.max.x, -box.min.z, box.max.z});
        if (radius < kGroundSized) {
            found.push_back({{at.x, at.z}, radius, scale.y * box.max.y, piece.Name()});
        }
    }
    return found;
}

jv::Object& Child(const StallScene& stall, const char* name) {
    jv::Object* child = stall.root->Find(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

TEST(StallScene, TheParkEdgeStandsClearOfTheBackdropAndBehindTheQueue) {
    constexpr std::uint32_t kSeeds = 30;
    constexpr float kPastTheQueue = 1.0f;  // metres behind the farthest guest in the queue
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        jv::Scene scene;
        const StallScene stall = BuildStallScene(scene.CreateObject("World"), {.seed = seed, .queueLength = 6});
        const std::vector<Standing> backdrop = StandingUnder(Child(stall, "Backdrop"));
        jv::Object& edge = Child(stall, "ParkEdge");
        const std::vector<Standing> ours = StandingUnder(edge);
        ASSERT_GE(ours.size(), 4u);  // the carousel and most of the firs
        float farthestGuest = 0.0f;
        for (const GuestRig* guest : stall.queue) {
            farthestGuest = std::max(farthestGuest, guest->GetObject().Position().z);
        }
        for (const Standing& piece : ours) {
            EXPECT_GT(piece.centre.y - piece.radius, farthestGuest + kPastTheQueue) << piece.name;
            for (const Standing& other : ours) {
                if (&other != &piece) {
                    EXPECT_GE(glm::distance(piece.centre, other.centre), std::max(piece.radius, other.radius))
                        << piece.name << " inside the edge's " << other.name;
                }
            }
            for (const Standing& other : backdrop) {
                EXPECT_GE(glm::distance(piece.centre, other.centre), std::max(piece.radius, other.radius))
                    << piece.name << " inside a backdrop piece at " << other.centre.x << ", " << other.centre.y;
            }
        }
    }
}

// The park's tent colour that the most of a tent's coloured vertices lie nearest, of those it is striped with.
Colour StripeOf(const jv::MeshData& tent) {
    constexpr std::array<Colour, 4> kStripes{Palette::Candy.red, Palette::Candy.purple, Palette::Candy.teal,
                                             Palette::Candy.orange};
    std::array<int, kStripes.size()> nearest{};
    for (const jv::MeshVertex& vertex : tent.vertices) {
        const Colour colour = Colour(vertex.color) / 255.0f;
        if (glm::distance(colour, Palette::Cream) < 0.2f) {
            continue;
        }
        std::size_t best = 0;
        for (std::size_t i = 1; i < kStripes.size(); ++i) {
            if (glm::distance(colour, kStripes[i]) < glm::distance(colour, kStripes[best])) {
                best = i;
            }
        }
        ++nearest[best];
    }
    return kStripes[static_cast<std::size_t>(std::max_element(nearest.begin(), nearest.end()) - nearest.begin())];
}

// The park's tent colours follow its seed; the stall's big top keeps to the seed whose stripes are red.
TEST(StallScene, TheBigTopIsStripedRedAndWhite) {
    EXPECT_EQ(StripeOf(BuildPiece(Piece::Tent, kRedTentSeed, 0.55f)), Palette::Candy.red);
}

}  // namespace
}  // namespace art
