/*
 * Exercises asynchronous loads of assets by key and direct loads of resources by name. The fixture
 * registers one key for each outcome, a test starts a load and steps frames, and the main-thread
 * queue is drained before a frame so that completions can arrive. A load hands its outcome to a
 * callback as a result that holds either an asset or an error text. Both registries are static and
 * outlive a test, so the teardown empties them once pending work has run out.
 */
#include "engine/assets/Assets.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/time/FrameDriver.h"

namespace jv {
namespace {

using testing::FrameDriver;

struct Level {
    std::string name;
};

class AssetsTest : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        Assets::Register<Level>("level", [] { return std::make_shared<const Level>(Level{"park"}); });
        // A throwing loader: the exception's text has to reach the error of the result.
        Assets::Register<Level>("broken", []() -> std::shared_ptr<const Level> { throw std::runtime_error("disk"); });
        // A loader that returns null without throwing, so there is no exception text to pass on.
        Assets::Register<Level>("empty", [] { return std::shared_ptr<const Level>(); });
        // Loads well, but as an int; asking for this key as a Level is what fails.
        Assets::Register<int>("number", [] { return std::make_shared<const int>(7); });
    }
    void TearDown() override {
        Frames(2);  // drain what the test left
        Assets::Clear();
        Resources::Clear();
        FrameDriver::TearDown();
    }
    void BeforeFrame() override { MainThreadQueue::Main().Drain(); }
};

TEST_F(AssetsTest, CompletionComesInALaterFrameNeverInsideTheCall) {
    Owner owner;
    std::string loaded;
    std::uint64_t frame = 0;
    Frame();
    Assets::LoadAsync<Level>(owner, "level", [&](const LoadResult<Level>& result) {
        ASSERT_TRUE(result.Succeeded());
        loaded = result.asset->name;
        frame = Time::FrameCount();
    });
    // Nothing is delivered inside the call: the name is still empty and the load counts as
    // pending.
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Assets::PendingCount(), 1u);
    Frames(2);
    EXPECT_EQ(loaded, "park");
    // One frame ran before the load was asked for, so a completion in a later frame carries a
    // count above 1.
    EXPECT_GT(frame, 1u);
    EXPECT_EQ(Assets::PendingCount(), 0u);
}

TEST_F(AssetsTest, FailuresAreReportedNotThrown) {
    struct Case {
        const char* key;
        bool valid;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing", false, "no asset"},
        {"broken", true, "disk"},
        {"empty", true, "could not be loaded"},
        {"number", true, "not of the type"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key);
        // Validity speaks of registration alone: "broken" is a valid key although its loader
        // throws.
        EXPECT_EQ(Assets::IsValidKey(each.key), each.valid);
        int completions = 0;
        std::string error;
        // The callback writes to locals of this loop pass, so the two frames below must deliver it
        // before the pass ends.
        Assets::LoadAsync<Level>(Owner::Forever(), each.key, [&](const LoadResult<Level>& result) {
            ++completions;
            EXPECT_FALSE(result.Succeeded());
            error = result.error;
        });
        Frames(2);
        EXPECT_EQ(completions, 1);
        EXPECT_NE(error.find(each.reason), std::string::npos) << error;
    }
    EXPECT_FALSE(Assets::IsValidKey(""));
}

TEST_F(AssetsTest, OwnerDyingWithALoadPendingDropsTheCompletion) {
    Object& screen = scene.CreateObject("screen");
    auto& component = screen.Add<Component>();
    bool completed = false;
    Assets::LoadAsync<Level>(component, "level", [&](const LoadResult<Level>&) { completed = true; });
    // Ends the component before a frame has run, so the load is still pending when its owner goes.
    scene.Clear();
    Frames(3);
    EXPECT_FALSE(completed);
}

TEST_F(AssetsTest, CompletionMayStartAnotherLoadWhichAlsoWaitsAFrame) {
    std::vector<std::uint64_t> frames;
    Assets::LoadAsync<Level>(Owner::Forever(), "level", [&](const LoadResult<Level>&) {
        frames.push_back(Time::FrameCount());
        Assets::LoadAsync<Level>(Owner::Forever(), "level",
                                 [&](const LoadResult<Level>&) { frames.push_back(Time::FrameCount()); });
    });
    Frames(6);
    ASSERT_EQ(frames.size(), 2u);
    // Were the inner load completed in the drain that ran the outer callback, both counts would be
    // equal.
    EXPECT_GT(frames[1], frames[0]);
}

TEST_F(AssetsTest, ResourcesLoadOnceByNameAndGiveNullOtherwise) {
    int made = 0;
    Resources::Register<std::string>("InGameConsole/Config", [&] {
        ++made;
        return std::make_shared<const std::string>("{}");
    });
    Resources::Register<std::string>("Broken",
                                     []() -> std::shared_ptr<const std::string> { throw std::runtime_error("bad"); });
    const auto first = Resources::Load<std::string>("InGameConsole/Config");
    const auto second = Resources::Load<std::string>("InGameConsole/Config");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "{}");
    // Compares the pointers, not the text: the second load hands out the object made by the first.
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Resources::Load<int>("InGameConsole/Config"));
    EXPECT_FALSE(Resources::Load<std::string>("Missing"));
    EXPECT_FALSE(Resources::Load<std::string>("Broken"));
    // Three loads gave null, yet only one error was recorded, so a null result does not imply a
    // logged error.
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace jv
