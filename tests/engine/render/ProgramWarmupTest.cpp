#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/ProgramWarmup.h"
#include "engine/render/RenderPrograms.h"

namespace jv::testing {
namespace {

bool Has(const std::vector<WarmupDraw>& draws, const WarmupDraw& draw) {
    return std::find(draws.begin(), draws.end(), draw) != draws.end();
}

// The combinations the renderer can ask for: shadow refinements need a shadow, merged draws are never
// skinned, unlit draws read no light or shadow. A new variant bit makes more of these, and fails here
// until it is warmed.
bool Reachable(int variant) {
    const bool shadowed = variant & VariantShadowed;
    if ((variant & (VariantDualShadow | VariantSoftShadow)) && !shadowed) {
        return false;
    }
    if ((variant & VariantSkinned) && (variant & VariantInstanced)) {
        return false;
    }
    return !(variant & VariantUnlit) || !(variant & (VariantPerPixel | VariantShadowed));
}

TEST(ProgramWarmupList, CoversEveryVariantInEveryPassAndEveryShadowProgram) {
    const std::vector<WarmupDraw> draws = WarmupDraws();
    for (int variant = 0; variant < SceneVariantCount; ++variant) {
        SCOPED_TRACE(variant);
        const bool reachable = Reachable(variant);
        EXPECT_EQ(Has(draws, {variant, false}), reachable) << "opaque";
        const bool transparentReachable = reachable && !(variant & VariantInstanced);
        EXPECT_EQ(Has(draws, {variant, true}), transparentReachable) << "transparent";
    }
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_TRUE(Has(draws, {.shadowKind = kind})) << kind;
    }
}

using Clock = std::chrono::steady_clock;

// Two leaders and a follower over one list, stepped by hand in one interleaving.
TEST(WarmupShareTest, LeadersTakeEachItemOnceAndTheFollowerDrawsEachOnlyAfterALeader) {
    constexpr std::size_t Items = 5;
    auto share = std::make_shared<WarmupShare>(Items);
    WarmupCursor first(Items), second(Items), follower(Items);
    first.Share(share, WarmupRole::Lead);
    second.Share(share, WarmupRole::Lead);
    follower.Share(share, WarmupRole::Follow);
    std::vector<std::size_t> taken;
    std::vector<std::size_t> followed;
    // The follower looks once the driver has written what the leaders' draws made.
    const auto follow = [&] {
        const Clock::time_point later = Clock::now() + WarmupShare::FollowAfter;
        while (const std::optional<std::size_t> item = follower.Current(later)) {
            followed.push_back(*item);
            follower.Advance();
        }
    };
    const auto lead = [&](WarmupCursor& leader) {
        const std::optional<std::size_t> item = leader.Current();
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(leader.Current(), item) << "an item stays the leader's until it is drawn";
        taken.push_back(*item);
        leader.Advance();
    };
    follow();
    EXPECT_TRUE(followed.empty()) << "nothing is drawn yet";
    lead(first);
    EXPECT_FALSE(follower.Current(Clock::now()).has_value()) << "drawn just now: not in the driver's cache yet";
    // The second leader takes item 1 and is slow; the first draws 2 and 3 meanwhile.
    const std::optional<std::size_t> slow = second.Current();
    ASSERT_EQ(slow, 1u);
    follow();
    EXPECT_EQ(followed, (std::vector<std::size_t>{0}));
    lead(first);
    lead(first);
    follow();
    EXPECT_EQ(followed, (std::vector<std::size_t>{0})) << "item 1 is taken, not drawn";
    second.Advance();
    lead(first);
    follow();
    EXPECT_EQ(followed, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(first.Current().has_value());
    EXPECT_FALSE(second.Current().has_value());
    EXPECT_TRUE(first.Done() && second.Done() && follower.Done() && share->AllDrawn());
    taken.push_back(*slow);
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << "each item taken once";
}

TEST(WarmupShareTest, AFollowerGoesOnAloneOnceItsLeadersGiveUp) {
    constexpr std::size_t Items = 3;
    auto share = std::make_shared<WarmupShare>(Items);
    WarmupCursor leader(Items), follower(Items);
    leader.Share(share, WarmupRole::Lead);
    follower.Share(share, WarmupRole::Follow);
    ASSERT_TRUE(leader.Current().has_value());  // taken, never drawn: the leader stopped
    EXPECT_FALSE(follower.Current().has_value());
    share->GiveUp();
    std::size_t drawn = 0;
    while (follower.Current()) {
        follower.Advance();
        ++drawn;
    }
    EXPECT_EQ(drawn, Items);
    EXPECT_TRUE(follower.Done());
}

class ProgramWarmupPicture : public RenderFixture {};

constexpr glm::ivec2 Small{96, 128};

// Something of every kind: rigid and skinned, lit per vertex and per pixel, unlit, transparent, merged
// copies, near and far shadows with one tap and four.
struct VariedScene {
    std::shared_ptr<const Mesh> ground = Mesh::Create(shapes::Ground(200.0f, 4, {}));
    std::shared_ptr<const Mesh> box = Mesh::Create(shapes::RoundedBox(glm::vec3(1.0f), 0.05f, 1, {}));
    std::shared_ptr<const Mesh> skinned;
    RenderFrame frame;

    VariedScene() {
        MeshData data = shapes::RoundedBox(glm::vec3(0.8f), 0.05f, 1, {});
        for (MeshVertex& v : data.vertices) {
            v.joints = {1, 0, 0, 0};
        }
        skinned = Mesh::Create(data);
        frame.cameras.push_back(RenderFixture::LookAt({0, 3, -8}, {0, 0, 10}, 60.0f, Small));
        frame.lighting.antiAliasing = AntiAliasing::Fxaa;
        frame.items.push_back({.mesh = ground.get(), .material = {.softShadow = true}});
        const auto at = [](float x, float z) { return glm::translate(glm::mat4(1), {x, 0.5f, z}); };
        const Material perPixel{.perPixelLight = true};
        const Material glass{.tint = {0.4f, 0.6f, 1.0f, 0.5f}, .transparent = true};
        for (const float z : {0.0f, 60.0f}) {  // near the camera and out in the far map only
            frame.items.push_back({.mesh = box.get(), .world = at(-2, z)});
            frame.items.push_back({.mesh = box.get(), .world = at(-3, z)});
            frame.items.push_back({.mesh = box.get(), .world = at(2, z), .material = perPixel});
            frame.items.push_back({.mesh = skinned.get(), .world = at(0, z), .material = perPixel});
            frame.items.push_back({.mesh = skinned.get(), .world = at(1, z), .material = glass});
            frame.items.push_back({.mesh = box.get(), .world = at(3, z), .material = RenderFixture::Unlit({1, 0, 0})});
        }
    }
};

TEST_F(ProgramWarmupPicture, LeavesNoVariantForTheFirstRealDrawsAndNoMarkOnThePicture) {
    Open(Small);
    if (!_display) {
        return;
    }
    VariedScene scene;
    RenderFrame empty;
    empty.cameras.push_back(LookAt({0, 3, -8}, {0, 0, 10}, 60.0f, Small));
    // Each frame but the first takes a step at least, and a draw takes two at most (linking, drawing).
    const std::size_t frames = 1 + 2 * WarmupDraws().size();
    std::size_t built = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        Draw(empty);
        built += _renderer->Stats().programsBuilt;
    }
    EXPECT_GT(built, 1u);
    _renderer->InvalidateFarShadows();  // the far map is the empty frame's until told
    const auto warmed = Draw(scene.frame);
    EXPECT_EQ(_renderer->Stats().programsBuilt, 0u) << "a variant was left for the first real draw";
    // A first frame that warms as it draws looks the same.
    _renderer = std::make_unique<Renderer>();
    EXPECT_TRUE(Draw(scene.frame) == warmed);
    EXPECT_GT(_renderer->Stats().programsBuilt, 0u);
}

}  // namespace
}  // namespace jv::testing
