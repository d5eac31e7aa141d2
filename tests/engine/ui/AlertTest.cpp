/*
 * Checks that an alert covers the screen, reports one answer and respects the life of its owner.
 * Show returns at once with the alert's root object; the answer comes later through the callback,
 * from a button press or from CloseAll. No frames are run, so everything is checked right after
 * the call that causes it.
 */
#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace jv {
namespace {

class AlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetWindowSize({1080, 1920});
        scene.MakeCurrent();
    }
    void TearDown() override {
        // Open alerts are kept outside the scene, so they are closed before the scene that holds
        // their objects is cleared.
        Alert::CloseAll();
        scene.Clear();
    }
    std::vector<Button*> Buttons(Object& root) { return root.GetAllInChildren<Button>(); }

    Scene scene;
    Owner owner;
};

TEST_F(AlertTest, TakesAllInputAndReportsTheButtonPressed) {
    Object& game = CreateCanvas(scene, "Game", {.sortOrder = 100});
    CreateStretched(game, "Play area").Add<Image>();

    std::vector<AlertAnswer> answers;
    Object& root = Alert::Show(scene, owner,
                               {.title = "Leave?",
                                .message = "Your progress is kept.",
                                .buttons = {"Yes", "No"},
                                .answered = [&](AlertAnswer a) { answers.push_back(a); }});
    EXPECT_TRUE(Alert::IsOpen());
    // Two opposite corners and the centre of the 1080 by 1920 window. The game canvas fills it
    // too, so the alert must sort above order 100.
    for (const vec2 point : {vec2(5, 5), vec2(540, 960), vec2(1075, 1915)}) {
        const Graphic* hit = UiSystem::GraphicAt(point);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->GetObject().IsChildOf(root)) << "the alert covers the game everywhere";
    }
    const std::vector<Button*> buttons = Buttons(root);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(answers.empty()) << "showing does not wait for an answer";
    buttons[1]->Press();
    ASSERT_EQ(answers.size(), 1u);
    // The answer is the index into the button list, so 1 is "No".
    EXPECT_EQ(answers[0].button, 1);
    EXPECT_FALSE(answers[0].closed);
    EXPECT_FALSE(Alert::IsOpen());
    buttons[0]->Press();  // the alert is gone; a late press answers nothing more
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AlertTest, ClosingTheWindowAnswersClosedAndDeadOwnersHearNothing) {
    std::vector<AlertAnswer> answers;
    Alert::Show(scene, owner, {.title = "A", .answered = [&](AlertAnswer a) { answers.push_back(a); }});
    {
        Owner shortLived;
        Alert::Show(scene, shortLived, {.title = "B", .answered = [&](AlertAnswer a) { answers.push_back(a); }});
    }
    // The second alert stays open after its owner has died; only its callback is dropped.
    EXPECT_EQ(Alert::OpenCount(), 2u);
    Alert::CloseAll();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].closed);
    EXPECT_EQ(answers[0].button, -1);
    EXPECT_FALSE(Alert::IsOpen());
}

}  // namespace
}  // namespace jv
