/*
 * Pins down the order in which a scene calls its components, and how objects handle activation,
 * lookup, parents and world poses. Recorder components append each callback to the shared gCalls
 * log, and the tests compare that log with an exact sequence or its last entry. Creation and
 * enabling are logged as soon as an object is active, while starts, frames and destruction wait
 * for the fixture's Frame.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Template.h"

namespace jv {
namespace {

// Shared by all recorders in the process, so SetUp empties it before each test; otherwise entries
// from an earlier test would break the exact comparisons.
std::vector<std::string> gCalls;

struct Recorder : Component {
    explicit Recorder(std::string n = "r") : name(std::move(n)) {}
    std::string name;
    // Makes OnFrame ask for its own object's destruction after logging, while the scene is still
    // inside that object's callback.
    bool destroySelfInFrame = false;
    void OnCreate() override { gCalls.push_back(name + ".create"); }
    void OnEnable() override { gCalls.push_back(name + ".enable"); }
    void OnStart() override { gCalls.push_back(name + ".start"); }
    void OnFrame() override {
        gCalls.push_back(name + ".frame");
        if (destroySelfInFrame) {
            GetObject().Destroy();
        }
    }
    void OnDisable() override { gCalls.push_back(name + ".disable"); }
    void OnDestroy() override { gCalls.push_back(name + ".destroy"); }
};

struct Interface {
    virtual ~Interface() = default;
};
// Interface is unrelated to Component, so a lookup by Interface has to cast across the class to
// find it.
struct Implements : Component, Interface {};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    // Plays one whole frame. Destroys run last, so an object that destroys itself in a callback
    // still exists until the callbacks are over. Physics steps are not part of it; tests run them
    // separately.
    void Frame() {
        scene.RunFrame();
        scene.RunLateFrame();
        scene.RunDestroys();
    }
    Scene scene;
};

TEST_F(SceneTest, CreationWaitsForFirstActivationAndStartPrecedesFirstFrame) {
    Object& object = scene.CreateObject("o");
    object.SetActive(false);
    auto& recorder = object.Add<Recorder>();
    recorder.name = "set-after-add";  // fields set after adding are seen by OnCreate
    EXPECT_TRUE(gCalls.empty());
    object.SetActive(true);
    Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"set-after-add.create", "set-after-add.enable", "set-after-add.start",
                                                "set-after-add.frame"}));
}

TEST_F(SceneTest, ObjectDestroyingItselfInsideItsCallbackGoesAtTheEndOfTheFrame) {
    Object& object = scene.CreateObject("o");
    auto& recorder = object.Add<Recorder>();
    recorder.destroySelfInFrame = true;
    Ref<Object> ref(object);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(gCalls.back(), "r.destroy");
    EXPECT_EQ(scene.ObjectCount(), 0u);
    Frame();  // nothing dangles
}

// The child is created and enabled at once, inside the spawner's OnFrame, but its start and first
// frame wait for the next Frame. That is why the first log holds just two entries.
TEST_F(SceneTest, ComponentEnabledDuringAFrameFirstRunsInTheNextOne) {
    struct Spawner : Component {
        void OnFrame() override {
            if (!spawned) {
                spawned = true;
                GetObject().AddChild("child").Add<Recorder>("late");
            }
        }
        bool spawned = false;
    };
    scene.CreateObject("o").Add<Spawner>();
    Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"late.create", "late.enable"}));
    Frame();
    EXPECT_EQ(gCalls.back(), "late.frame");
}

TEST_F(SceneTest, AFilteredStartPassLeavesTheOthersWaitingInTheirOrder) {
    scene.CreateObject("first").Add<Recorder>("first");
    scene.CreateObject("frozen").Add<Recorder>("frozen");
    scene.CreateObject("second").Add<Recorder>("second");
    gCalls.clear();
    // Starts only the objects the filter accepts. The next Frame then starts the two left over in
    // creation order and does not start "frozen" again, while the frame calls still run in
    // creation order for all three.
    scene.RunStarts([](const Object& object) { return object.Name() == "frozen"; });
    EXPECT_EQ(gCalls, std::vector<std::string>{"frozen.start"});
    gCalls.clear();
    Frame();
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"first.start", "second.start", "first.frame", "frozen.frame", "second.frame"}));
}

TEST_F(SceneTest, DeactivatingAParentDisablesChildrenAndFindsInactiveOnRequest) {
    Object& parent = scene.CreateObject("parent");
    Object& child = parent.AddChild("child");
    child.Add<Implements>();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(parent.GetInChildren<Interface>(), nullptr);
    EXPECT_NE(parent.GetInChildren<Interface>(true), nullptr);
    // Lookup by path still finds the child, although its parent is inactive.
    EXPECT_EQ(scene.Find("parent/child"), &child);
}

// Hears steps only; its base hears frames only. Each keeps hearing its own callbacks, though the scene stops
// calling the ones neither class overrides.
struct FrameOnly : Component {
    void OnFrame() override { gCalls.push_back("frame"); }
};
struct StepsToo final : FrameOnly {
    void OnPhysicsStep() override { gCalls.push_back("step"); }
};

TEST_F(SceneTest, EachCallbackReachesTheClassesThatOverrideIt) {
    Object& object = scene.CreateObject("o");
    object.Add<Implements>();
    object.Add<FrameOnly>();
    const StepsToo& both = object.Add<StepsToo>();
    // Each round logs "frame" from FrameOnly, "frame" from StepsToo through its base, then "step".
    // The second round shows that callbacks the classes do override go on after the first.
    for (int i = 0; i < 2; ++i) {
        Frame();
        scene.RunPhysicsStep();
    }
    EXPECT_EQ(gCalls, (std::vector<std::string>{"frame", "frame", "step", "frame", "frame", "step"}));
    // A final class is matched by its exact type; the others by a cast.
    EXPECT_EQ(object.Get<StepsToo>(), &both);
    EXPECT_EQ(object.Get<FrameOnly>(), object.GetAll<FrameOnly>().front());
    // Counts two because StepsToo is also a FrameOnly.
    EXPECT_EQ(object.GetAll<FrameOnly>().size(), 2u);
    EXPECT_NE(object.Get<Interface>(), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& a = scene.CreateObject("a");
    a.SetLocalPosition({1, 2, 3});
    a.SetLocalEuler({0, 90, 0});
    a.SetLocalScale(vec3(2.0f));
    Object& b = scene.CreateObject("b");
    b.SetPosition({5, 0, 0});
    // The world pose stays, so the local one is recomputed: the offset (4, -2, -3) turned back by
    // 90 degrees and halved gives (1.5, -1, 2), and the local scale becomes 0.5.
    b.SetParent(&a);
    EXPECT_NEAR(glm::length(b.Position() - vec3(5, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(b.LossyScale().x, 1.0f, 1e-5f);
    b.SetParent(nullptr);
    EXPECT_NEAR(glm::length(b.Position() - vec3(5, 0, 0)), 0.0f, 1e-5f);
}

// The world rotation is kept between asks; every way a pose above can change must reach it, however
// deep, including a change made after the rotation was last read.
TEST_F(SceneTest, KeptWorldRotationFollowsEveryChangeAbove) {
    Object& root = scene.CreateObject("root");
    Object& middle = root.AddChild("middle");
    Object& leaf = middle.AddChild("leaf");
    Object& other = scene.CreateObject("other");
    leaf.SetLocalEuler({0, 10, 0});
    // glm::yaw yields angles from -90 to 90 degrees only, so the expected sums have to stay within
    // that range.
    const auto yaw = [&] { return glm::degrees(glm::yaw(leaf.Rotation())); };
    const auto turnedAbout = [&](float degrees) { return glm::angleAxis(glm::radians(degrees), vec3(0, 1, 0)); };
    struct Change {
        const char* name;
        std::function<void()> apply;
        float expectedYaw;
    };
    // The changes build on each other, so their order matters. The leaf adds its own 10 degrees
    // throughout: 30 + 0 + 10 = 40, then 30 + 20 + 10 = 60, then 30 - 20 + 10 = 20. Keeping the
    // world pose under the unturned "other" gives middle a local yaw of 10, hence 45 + 10 + 10 =
    // 65, and back under the root 30 + 10 + 10 = 50.
    const Change changes[] = {
        {"root turned", [&] { root.SetLocalRotation(turnedAbout(30)); }, 40},
        {"middle turned",
         [&] {
             middle.SetLocalEuler({0, 20, 0});
         },
         60},
        {"middle posed", [&] { middle.SetLocalPose(vec3(1.0f), turnedAbout(-20)); }, 20},
        {"moved under another parent, world pose kept", [&] { middle.SetParent(&other, true); }, 20},
        {"new parent turned", [&] { other.SetRotation(turnedAbout(45)); }, 65},
        {"moved under the root, local pose kept", [&] { middle.SetParent(&root, false); }, 50},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        (void)leaf.Rotation();  // read before the change, so a stale kept value would show
        change.apply();
        EXPECT_NEAR(yaw(), change.expectedYaw, 1e-3f);
    }
}

TEST_F(SceneTest, TemplateBuildsInactiveThenActivates) {
    const Template stall("Stall", [](Object& root) {
        // The root is inactive while the builder runs, so components added here are not created
        // until the whole tree is built and Instantiate activates it.
        EXPECT_FALSE(root.ActiveInHierarchy());
        root.AddChild("Counter").Add<Recorder>("counter");
    });
    Object& made = stall.Instantiate(scene);
    EXPECT_TRUE(made.ActiveInHierarchy());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"counter.create", "counter.enable"}));
}

TEST_F(SceneTest, ExceptionInACallbackEndsThatCallbackOnly) {
    struct Thrower : Component {
        void OnFrame() override { throw std::runtime_error("broken"); }
    };
    // Created before the recorder, whose frame call must still arrive although this one throws in
    // both frames.
    scene.CreateObject("bad").Add<Thrower>();
    scene.CreateObject("good").Add<Recorder>();
    Frame();
    Frame();
    EXPECT_EQ(gCalls.back(), "r.frame");
}

}  // namespace
}  // namespace jv
