/*
 * Plays real levels with the tester panel on the canvas, presses its buttons and checks which
 * level jumps reach the game and which level runs afterwards. The fixture wraps
 * GameManager::OnOpenLevel, so each jump is recorded in `jumps` and still carried out. A press
 * does not bring the new level at once: WinAndGoOn() has to let the running level end and load the
 * next before the session is read. The last two tests cover the resource inputs, and the panel's
 * place beneath popups with its hint texts.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/LevelFlowFixture.h"
#include "devtools/CommandControls.h"
#include "devtools/ConsoleBindings.h"
#include "devtools/InGame_Controller.h"
#include "devtools/Merrivox_OpenLevel.h"
#include "devtools/TesterPanel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

using namespace devtools;
using MiniGameSystem::GameManager;
using MiniGameSystem::LevelManager;

namespace {

// Grants seen by a resource panel of a game that does grant.
struct RecordingResources final : ResourceHelp {
    std::vector<int> coins;
    std::vector<int> stars;
    void OnGetCoin(int amount) override { coins.push_back(amount); }
    void OnGetStar(int amount) override { stars.push_back(amount); }
};

}  // namespace

class TesterPanelTest : public flow::LevelFlowTest {
protected:
    // `screens` builds what the game's interface holds before the panel is added to it.
    void Build(const flow::FlowOptions& options = {}, const std::function<void(jv::Object&)>& screens = nullptr) {
        flow::LevelFlowTest::Build(options);
        jv::Object& canvas = jv::CreateCanvas(*scene, "GameInterface");
        if (screens) {
            screens(canvas);
        }
        controller = &BuildTesterPanel(canvas);
        // BuildTesterPanel() puts this component on the canvas, so it can be fetched only after
        // that call.
        levelJump = canvas.Get<Merrivox_OpenLevel>();
        Start();
        // Every jump the panel asks of the game, on its way to the game's own operation.
        auto real = GameManager::OnOpenLevel;
        // The wrapper calls the hook without a check, so it must be set by now. A failed assert
        // leaves only Build(), not the test that called it.
        ASSERT_TRUE(real);
        // `real` is captured by value, because the local ends with Build() while the hook lives
        // on. The jump is recorded before it is passed on.
        GameManager::OnOpenLevel = [this, real](int32_t index) {
            jumps.push_back(index);
            real(index);
        };
    }

    void TearDown() override {
        // The setting is static and would outlast the fixture, so it is switched off here for the
        // next test to start with hidden buttons.
        InGame_Controller::SetAreLevelJumpButtonsEnabled(false);
        flow::LevelFlowTest::TearDown();
    }

    void Show(bool shown) { InGame_Controller::SetAreLevelJumpButtonsEnabled(shown); }
    void TypeLevel(const std::string& text) { levelJump->InputLevel->SetValue(text); }
    void Press(const jv::Ref<jv::Button>& button) { button->Press(); }

    // Ends the current level as won and opens the next one, as the level-end popup does.
    void WinAndGoOn() {
        // Gives the won level time to end before the next is loaded; the two frames after the load
        // let the new level come up.
        Seconds(0.8f);
        levels->LoadNextLevel();
        Frames(2);
    }

    InGame_Controller* controller = nullptr;
    Merrivox_OpenLevel* levelJump = nullptr;
    std::vector<int32_t> jumps;
};

TEST_F(TesterPanelTest, HiddenAtStartAndShownByTheConsoleProperty) {
    Build();
    EXPECT_FALSE(levelJump->ButtonContainer->ActiveSelf());
    ConsoleBindings bind;
    InGame_Controller::BindCommands(bind);
    // BindCommands() only gathers commands; the registry to look them up in comes from Build().
    const CommandRegistry registry = bind.Build();
    ASSERT_EQ(registry.size(), 1u);
    EXPECT_EQ(registry[0].name, "LIVE OPS");
    PropertyCommand property(registry[0].commands.at(0));
    property.CallGetter();
    EXPECT_EQ(property.GetResult(), "get result: False");

    // The getter has just reported False, so flipping the input gives true, and the setter then
    // shows the buttons.
    property.SetterInput().Flip();
    property.CallSetter();
    EXPECT_TRUE(levelJump->ButtonContainer->ActiveSelf());
    EXPECT_TRUE(InGame_Controller::AreLevelJumpButtonsEnabled());
    Show(false);
    EXPECT_FALSE(levelJump->ButtonContainer->ActiveSelf());
    Press(levelJump->BtnNextLevel);  // hidden buttons are disconnected
    // Waits as long as WinAndGoOn() does, so that a win caused by the press would have been
    // counted by now.
    Seconds(0.8f);
    EXPECT_EQ(Count("level:won"), 0);
}

TEST_F(TesterPanelTest, ShowingTwiceStillJumpsOnceAPress) {
    Build();
    // Two wins lead from index 0 to index 2, so that the previous level, index 1, is not the first
    // one.
    Running()->FinishMiniGame(true, 0.0f);
    WinAndGoOn();
    Running()->FinishMiniGame(true, 0.0f);
    WinAndGoOn();
    ASSERT_EQ(LevelManager::Session().CurrentLevelIndex(), 2);  // the third level
    Show(true);
    // If the second call connected the buttons again, one press would record two jumps and the
    // list below would hold more than {1}.
    Show(true);
    Press(levelJump->BtnLastLevel);
    EXPECT_EQ(jumps, (std::vector<int32_t>{1}));
    WinAndGoOn();
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);  // the second level plays
    EXPECT_TRUE(log.errors.empty()) << flow::LevelFlowTest::Joined(log.errors);
}

TEST_F(TesterPanelTest, PreviousOnTheFirstLevelAndNumbersBelowOneChangeNothing) {
    Build();
    Show(true);
    Press(levelJump->BtnLastLevel);
    // "0" and "-3" are whole numbers but below the first level; the other two texts give no number
    // at all. None of them may cause a jump.
    for (const char* typed : {"0", "-3", "abc", ""}) {
        TypeLevel(typed);  // the level input takes whole numbers only: letters do not get in
        // Read back after typing, because the input may filter what it is given: for "abc" the
        // shown text differs from the typed one.
        const std::string shown = levelJump->InputLevel->Value();
        Press(levelJump->BtnSetLevel);
        EXPECT_EQ(levelJump->InputLevel->Value(), shown);  // the input keeps its text
    }
    int number = 0;
    EXPECT_FALSE(ReadWholeNumber("abc", number));
    // The whole text has to be a number, so a leading digit is not enough, while spaces around it
    // are accepted.
    EXPECT_FALSE(ReadWholeNumber("2x", number));
    EXPECT_TRUE(ReadWholeNumber(" 7 ", number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(jumps.empty());
    Seconds(0.8f);
    EXPECT_EQ(Count("level:won"), 0);
    EXPECT_NE(Running(), nullptr);
}

TEST_F(TesterPanelTest, SetOnePlaysTheFirstLevelAndSetFivePlaysTheFifth) {
    // The order has six entries, so that a fifth level exists. Typed numbers count from one and
    // jumps from zero: 1 becomes 0 and 5 becomes 4.
    Build({.levelOrder = "\"Aa\",\"Ab\",\"Ac\",\"Aa\",\"Ab\",\"Ac\""});
    Running()->FinishMiniGame(true, 0.0f);
    WinAndGoOn();
    Show(true);
    TypeLevel("1");
    Press(levelJump->BtnSetLevel);
    WinAndGoOn();
    EXPECT_EQ(LevelManager::Session().ModdedLevelIndex(), 0);

    TypeLevel("5");
    Press(levelJump->BtnSetLevel);
    WinAndGoOn();
    EXPECT_EQ(jumps, (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(LevelManager::Session().ModdedLevelIndex(), 4);
    // One win comes from finishing the mini-game and one from each of the two jumps, since a jump
    // ends the running level as won.
    EXPECT_EQ(Count("level:won"), 3);
}

TEST_F(TesterPanelTest, AJumpWhileAFrontMicroGameIsOpenWaitsForThePlay) {
    Build({.levelOrder = "\"3Aa\",\"Ab\",\"Ac\""});
    // The rest of the test depends on a micro-game being open before the play, so it stops here if
    // there is none.
    ASSERT_NE(OpenMicro(), nullptr);
    Show(true);
    TypeLevel("3");
    Press(levelJump->BtnSetLevel);
    // Only one request is held while waiting, and this one replaces the jump to level 3. That is
    // why index 1 follows at the end and not index 2.
    Press(levelJump->BtnNextLevel);
    EXPECT_TRUE(levelJump->AwaitingStart());
    EXPECT_TRUE(jumps.empty());
    Seconds(0.5f);
    EXPECT_EQ(Count("level:won"), 0);

    CloseMicro();  // the mini-game starts; the last jump asked for is made
    // The level counts as started only once the micro-game is closed, which is what the held
    // request was waiting for.
    EXPECT_EQ(Count("level:started"), 1);
    WinAndGoOn();
    EXPECT_EQ(Count("level:won"), 1);
    EXPECT_TRUE(jumps.empty());  // Next was the last request: it ends the level, no jump
    EXPECT_EQ(LevelManager::Session().ModdedLevelIndex(), 1);
    EXPECT_NE(Running(), nullptr);
    EXPECT_TRUE(log.errors.empty()) << flow::LevelFlowTest::Joined(log.errors);
}

TEST_F(TesterPanelTest, NextWinsTheRunningLevel) {
    Build();
    Show(true);
    Press(levelJump->BtnNextLevel);
    WinAndGoOn();
    EXPECT_EQ(Count("level:won"), 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);
}

TEST_F(TesterPanelTest, ResourceInputsPassWholeNumbersAndAlwaysEmpty) {
    Build();
    jv::Object& canvas = jv::CreateCanvas(*scene, "Resources");
    auto& resources = canvas.Add<RecordingResources>();
    auto& field = canvas.AddChild("Coins").Add<jv::InputField>();
    auto& button = canvas.AddChild("Get").Add<jv::Button>();
    // The panel is wired by hand here, so its fields have to be set before Init() connects the
    // button.
    resources.InputCoinAmount = &field;
    resources.BtnGetCoin = &button;
    resources.Init();
    resources.Init();  // connected once
    // Each press empties the field, whether or not its text was a number, but only "12" is passed
    // on as a grant.
    for (const char* typed : {"12", "abc", ""}) {
        field.SetValue(typed);
        button.Press();
        EXPECT_EQ(field.Value(), "");
    }
    EXPECT_EQ(resources.coins, (std::vector<int>{12}));
}

// A popup of the interface, built before the panel, covers the panel where they meet; each entry box says
// what to type while it is empty.
TEST_F(TesterPanelTest, ThePanelLiesUnderTheInterfacesPopupsAndItsBoxesSayWhatToType) {
    // Captured by reference and filled while Build() runs the callback, so it can be used once
    // Build() has returned.
    jv::Object* veil = nullptr;
    Build({}, [&veil](jv::Object& canvas) {
        veil = &jv::CreateStretched(canvas, "PopupVeil");
        veil->Add<jv::Image>();
    });
    Show(true);
    // Names the topmost graphic at the centre of the set button. The layout is brought up to date
    // first, since both the rectangle and the hit depend on it. A miss gives "nothing", so a
    // failure shows a readable name.
    const auto front = [this] {
        jv::UiSystem::UpdateLayout();
        const jv::vec2 set = levelJump->BtnSetLevel->GetObject().Get<jv::RectTransform>()->ScreenRect().Centre();
        const jv::Graphic* hit = jv::UiSystem::GraphicAt(set);
        return hit ? hit->GetObject().Name() : std::string("nothing");
    };
    EXPECT_EQ(front(), "PopupVeil");
    // With the veil gone, the same point hits the button, which shows that the veil alone was
    // covering it.
    veil->SetActive(false);
    EXPECT_EQ(front(), "~commandPanelButton");

    jv::Text* hint = levelJump->InputLevel->placeholder.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text, "level number");
    TypeLevel("5");
    // No frame runs between typing and this check, so the hint has to hide as soon as the value is
    // set.
    EXPECT_FALSE(hint->GetObject().ActiveSelf()) << "a typed number takes its place";
}
