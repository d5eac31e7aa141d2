// GetReady's play on bare objects: riders with items whose taps the test raises on their touch handlers,
// as the input system would, a real countdown and checklist, and a stepped clock.

#include <gtest/gtest.h>

#include <vector>

#include "components/CountdownTimerBehaviour.h"
#include "components/GenericInputHandler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/GetReady/Checklist.h"
#include "minigames/GetReady/Controller.h"
#include "minigames/GetReady/ForbiddenItem.h"
#include "minigames/GetReady/Rider.h"

namespace getready_test {
namespace {

using namespace MiniGames::GetReady_Minigame::GetReadyScripts;
using UseReadyComponents::CountdownTimerBehaviour;

// One more slot than the largest rider these tests build (three items), so the last slot is always
// one without an item.
constexpr int kSlots = 4;

// One entry in the list per rider, its value the number of items that rider carries, and the
// length of the countdown in seconds. The defaults give two riders with two and three items.
struct LevelShape {
    std::vector<int> itemsPerRider{2, 3};
    float duration = 20.0f;
};

class GetReadyFixture : public ::testing::Test {
protected:
    // Routines, tweens and the clock are shared by the whole process, so each test starts them
    // afresh or it would inherit the previous test's leftovers.
    void SetUp() override {
        jv::Routines::Reset();
        jv::Tweens::Reset();
        jv::Time::Reset();
        _scene.MakeCurrent();
    }
    // The scene is cleared before the routines and tweens are dropped, and the raw pointers kept
    // in the fixture must not be used after this.
    void TearDown() override {
        _scene.Clear();
        jv::Routines::Reset();
        jv::Tweens::Reset();
    }

    // Makes the whole game under one root and starts it on its only level. Call it once per test,
    // before anything that reads the controller, the timer or the items.
    void Build(const LevelShape& shape) {
        jv::Object& root = _scene.CreateObject("GetReady");
        ChecklistSettings checklist;
        // The three lists run in parallel: the same index gives a slot's icon, its input and its
        // tick.
        for (int slot = 0; slot < kSlots; ++slot) {
            jv::Object& icon = root.AddChild("Icon");
            icon.Add<GenericInputHandler>();
            checklist.iconList.push_back(&icon.Add<jv::Text>());
            _icons.push_back(&icon);
            checklist.iconInputList.push_back(&icon.Add<IconInput>(slot));
            checklist.tickList.push_back(&root.AddChild("Tick"));
        }
        auto& empty = root.AddChild("Empty");
        auto* emptyHandler = &empty.Add<GenericInputHandler>();
        // The shape is captured by value because the template may build the level later, while the
        // argument can be a temporary that ends with the call to Build.
        const jv::Template level("Level", [this, shape](jv::Object& levelRoot) { BuildLevel(levelRoot, shape); });
        _timer = &root.Add<CountdownTimerBehaviour>(UseReadyComponents::CountdownTimerSettings{});
        _controller = &root.Add<Controller>(ControllerSettings{
            .orderController = &root.Add<OrderController>(),
            .checklist = &root.Add<Checklist>(checklist),
            .timer = _timer,
            .emptyInputCollider = &empty.Add<EmptyInputCollider>(emptyHandler),
            .levels = {level},
        });
        // Subscribed before the first frame and Init, so the counters miss nothing that either of
        // them raises.
        _controller->OnFinish.Subscribe(jv::Owner::Forever(), [this] { ++_finishes; });
        _controller->OnFail.Subscribe(jv::Owner::Forever(), [this] { ++_fails; });
        _controller->OnScored.Subscribe(jv::Owner::Forever(), [this] { ++_scores; });
        Frames(1);
        _controller->Init(0);
    }

    // Fills the root with riders, each with a model that holds its items. The lists are emptied
    // first, so they point only into the level built last.
    void BuildLevel(jv::Object& levelRoot, const LevelShape& shape) {
        std::vector<Rider*> riders;
        _items.clear();
        _models.clear();
        for (int count : shape.itemsPerRider) {
            jv::Object& rider = levelRoot.AddChild("Rider");
            jv::Object& model = rider.AddChild("Model");
            // Hidden at the start, so a test can read the model's active flag as the sign that its
            // rider has come on.
            model.SetActive(false);
            std::vector<ForbiddenItem*> items;
            for (int order = 0; order < count; ++order) {
                jv::Object& itemObject = model.AddChild("Item");
                auto& handler = itemObject.Add<GenericInputHandler>();
                ForbiddenItemSettings settings;
                settings.inputHandler = &handler;
                settings.itemModels = {&itemObject};
                settings.order = order;
                items.push_back(&itemObject.Add<ForbiddenItem>(std::move(settings)));
            }
            _items.push_back(items);
            _models.push_back(&model);
            riders.push_back(&rider.Add<Rider>(RiderSettings{.modelParent = &model, .forbiddenItems = items}));
        }
        levelRoot.Add<Level>(LevelSettings{.riders = riders, .duration = shape.duration});
    }

    // Steps the game by hand at 60 frames a second. The clock moves first so that all later steps
    // see the same new time, and destroyed objects go last, after everything that might still use
    // them in this frame.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            jv::Time::BeginFrame(1.0 / 60.0);
            _scene.RunFrame();
            jv::Routines::RunFrame();
            jv::Tweens::Update();
            _scene.RunLateFrame();
            jv::Routines::RunEndOfFrame();
            _scene.RunDestroys();
        }
    }
    // Adding a half rounds to the nearest frame: 2.5 s gives 150.5, cut to 150. Without it a
    // product just under a whole number would lose a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Raises the handler's event directly, with no pointer position or hit test, so the item hears
    // it even when no finger could reach it.
    void Tap(ForbiddenItem& item) { item.GetObject().Get<GenericInputHandler>()->OnSelect.Raise(jv::PointerEvent{}); }
    // Waits for the rider's items to answer, then taps them all, a few frames apart.
    void ClearRider(int rider) {
        Seconds(Controller::kItemsAnswerSeconds + 0.1f);
        for (ForbiddenItem* item : _items[static_cast<std::size_t>(rider)]) {
            Tap(*item);
            // Ten frames are about 0.17 s, also after the last item, which outlasts the 0.1 s a
            // clearing takes.
            Frames(10);
        }
    }

    jv::Scene _scene;
    Controller* _controller = nullptr;
    CountdownTimerBehaviour* _timer = nullptr;
    // Indexed by rider, then by the item's order. The scene owns the items.
    std::vector<std::vector<ForbiddenItem*>> _items;
    std::vector<jv::Object*> _models;
    std::vector<jv::Object*> _icons;
    int _finishes = 0;
    int _fails = 0;
    int _scores = 0;
};

TEST_F(GetReadyFixture, TheCountdownStartsAtTheFirstFoundItemAndRunsAcrossRiders) {
    Build({});
    Seconds(3.0f);
    EXPECT_FALSE(_timer->IsRunning()) << "the countdown started before anything was found";
    EXPECT_FLOAT_EQ(_timer->RemainingTime(), 20.0f);
    ClearRider(0);
    EXPECT_TRUE(_timer->IsRunning());
    const float afterFirst = _timer->RemainingTime();
    // 150 frames pass while the check below asks for a drop of more than 2 s, which leaves half a
    // second of slack.
    Seconds(2.5f);
    EXPECT_TRUE(_models[1]->ActiveSelf()) << "the second rider came on";
    EXPECT_LT(_timer->RemainingTime(), afterFirst - 2.0f) << "the countdown stood still between riders";
}

TEST_F(GetReadyFixture, ClearingEveryRiderWinsOnceAndScoresPerRider) {
    Build({});
    ClearRider(0);
    Seconds(2.2f);
    ClearRider(1);
    EXPECT_FALSE(_timer->IsRunning()) << "the win stops the countdown";
    Seconds(Controller::kWinSeconds + 0.2f);
    EXPECT_EQ(_finishes, 1);
    EXPECT_EQ(_fails, 0);
    EXPECT_EQ(_scores, 2) << "the manager keeps only the first";
}

TEST_F(GetReadyFixture, AFoundItemIgnoresFurtherTaps) {
    Build({});
    Seconds(Controller::kItemsAnswerSeconds + 0.1f);
    Tap(*_items[0][0]);
    // The rider has two items, so a second tap that counted would bring the counter to 2.
    Tap(*_items[0][0]);
    EXPECT_EQ(_controller->RidersItemFoundCounter(), 1);
}

TEST_F(GetReadyFixture, ATimeOutJustAfterTheLastItemFailsCleanly) {
    // 0.05 s is three frames and the clearing takes about six, so the time runs out while the
    // clearing is still under way.
    Build({.itemsPerRider = {1}, .duration = 0.05f});
    Seconds(Controller::kItemsAnswerSeconds + 0.1f);
    Tap(*_items[0][0]);  // the countdown starts and runs out within the clearing's 0.1 s
    // Waits for the failure and the win together, so that a win wrongly following the failure
    // would be counted too.
    Seconds(Controller::kFailSeconds + Controller::kWinSeconds + 0.5f);
    EXPECT_EQ(_fails, 1) << "the second-chance popup must come";
    EXPECT_EQ(_finishes, 0);
}

TEST_F(GetReadyFixture, ATimeOutBetweenRidersBringsNoFurtherRider) {
    // Of the 30 frames on the clock about ten are gone when ClearRider returns, so the rest run
    // out during the wait that follows.
    Build({.itemsPerRider = {1, 1}, .duration = 0.5f});
    ClearRider(0);
    Seconds(Controller::kNextRiderSeconds + 1.0f);
    EXPECT_EQ(_fails, 1);
    EXPECT_FALSE(_models[1]->ActiveSelf()) << "a rider came on after the end";
}

TEST_F(GetReadyFixture, OnlyTheRidersSlotsShowIconsAndAHiddenSlotAsksForNothing) {
    // Slots 0 and 1 have items, 2 and 3 have none.
    Build({.itemsPerRider = {2}});
    EXPECT_TRUE(_icons[1]->ActiveSelf());
    EXPECT_FALSE(_icons[2]->ActiveSelf()) << "a slot without an item can be tapped";
    Seconds(Controller::kItemsAnswerSeconds + 0.7f);
    _controller->OnIconSelected(3);  // beyond the rider's items
    EXPECT_FALSE(_items[0][0]->InIndicateAnim());
    EXPECT_FALSE(_items[0][1]->InIndicateAnim());
    // The same call with a slot in range does start the animation, which shows that the silence
    // above came from the slot and not from the moment.
    _controller->OnIconSelected(1);
    EXPECT_TRUE(_items[0][1]->InIndicateAnim());
}

TEST(GetReadyTemplates, TheRewardedItemChoosesTheThirdTemplate) {
    struct Case {
        int levelIndex, selected, templates, expected;
    };
    // With nothing selected the level index wraps round the templates: 4 of 3 gives 1, 5 gives 2.
    // With item 1 selected the level no longer matters and index 2 is expected. The last case has
    // only two templates, where 0 is expected: 2 wrapped by 2, not level 3 wrapped by 2, which
    // would be 1.
    const Case cases[] = {{0, 1, 3, 2}, {7, 1, 3, 2}, {4, 0, 3, 1}, {5, 0, 3, 2}, {3, 1, 2, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Controller::TemplateIndex(c.levelIndex, c.selected, c.templates), c.expected)
            << "level " << c.levelIndex << " selected " << c.selected;
    }
}

}  // namespace
}  // namespace getready_test
