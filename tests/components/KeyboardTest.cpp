// The on-screen keyboard through real pointer events: a small keyboard of three letter rows, shift and
// back, a row of space, enter and the layout key, and the background area behind them.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "components/ComponentFixture.h"
#include "components/Keyboard.h"
#include "components/KeyboardFunction.h"
#include "core/PlayerInputBase.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace componenttest {
namespace {

using namespace VirtualKeyboard;

// Side of an ordinary key. The rest of the layout is built from it: rows lie one kKey apart and
// the keyboard's root is five of them, 500 units, high.
constexpr float kKey = 100.0f;

// Drives a real Keyboard through the event system. Pointer calls go to the shared EventSystem, its
// raycaster finds the touch area under the point, and the typed characters come back through the
// keyboard's events into `typed`, which the tests compare.
class KeyboardTest : public ComponentFixture {
protected:
    // The event system is a singleton, so it is emptied before this test's raycaster is added.
    // BuildKeyboard must come before the subscription because it is what sets `keyboard`. Back and
    // enter are subscribed inside BuildKeyboard and the characters here, so all three land in one
    // string in the order they happened: a space, back and enter read " <\n".
    void SetUp() override {
        ComponentFixture::SetUp();
        jv::EventSystem::Instance().Reset();
        jv::EventSystem::Instance().AddRaycaster(jv::UiRaycaster::Instance());
        BuildKeyboard();
        keyboard->OnType.Subscribe(*canvas, [this](char c) { typed += c; });
        keyboard->Init();
        Frames(2);
    }
    // Clears the shared event system while the canvas still exists, so that neither the raycaster
    // nor a finger left down is carried into the next test.
    void TearDown() override {
        jv::EventSystem::Instance().Reset();
        ComponentFixture::TearDown();
    }
    // Gives the event system the unscaled clock, so pointer handling keeps its time whatever the
    // game's time scale is.
    void BeforeFrame() override { jv::EventSystem::Instance().Update(static_cast<float>(jv::Time::UnscaledNow())); }

    // Builds one key from separate parts: a picture, a caption and a child named Touch that
    // receives the pointer. The split matters because a hinted key's touch area is scaled and
    // moved to another parent while its picture stays in the row. The key is recorded under
    // `name`, so names must be unique or the later key replaces the earlier one in `keys`.
    KeyFunction& AddKey(jv::Object& row, KeyCode code, const std::string& name, float width = kKey) {
        jv::Object& key = jv::CreateElement(row, name, {.sizeDelta = {width, kKey}});
        // The picture is no raycast target, so a touch on the key is left to the Touch child.
        key.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(1.0f), .raycastTarget = false});
        key.Add<jv::LayoutElement>(jv::LayoutElementSettings{.preferredWidth = width, .preferredHeight = kKey});
        auto& caption = jv::CreateStretched(key, "Caption").Add<jv::Text>();
        jv::Image* icon = nullptr;
        // Shift alone has an icon; the other keys hand KeyFunction a null one.
        if (code == KeyCode::Capslock) {
            icon = &jv::CreateStretched(key, "Icon").Add<jv::Image>(jv::ImageSettings{.raycastTarget = false});
        }
        jv::CanvasGroup* preview = nullptr;
        jv::Text* previewText = nullptr;
        // Letter keys alone have a preview. It sits one key height up, over the row above, so it
        // must not block raycasts or it would take touches meant for that row. It starts at alpha
        // 0 and shows on a press.
        if (code == KeyCode::Normal) {
            jv::Object& up = jv::CreateElement(key, "KeyUp", {.anchoredPosition = {0, kKey}});
            preview = &up.Add<jv::CanvasGroup>(jv::CanvasGroupSettings{.alpha = 0.0f, .blocksRaycasts = false});
            previewText = &up.Add<jv::Text>();
        }
        jv::Object& area = jv::CreateStretched(key, "Touch");
        // An image with a zero colour: it is here to be hit by the raycaster, not to be seen.
        area.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
        // Keeps layout groups away from the area, so its stretched anchors and the hint's scaling
        // decide its size.
        area.Add<jv::LayoutElement>(jv::LayoutElementSettings{.ignoreLayout = true});
        auto& input = area.Add<MiniGameSystem::EasyInputManager>();
        auto& function = key.Add<KeyFunction>(KeyFunctionSettings{.keyCode = code,
                                                                  .keyUpCanvas = preview,
                                                                  .text = &caption,
                                                                  .textKeyUp = previewText,
                                                                  .keyInput = &input,
                                                                  .icon = icon,
                                                                  .bgPressedColor = kPressed});
        keys[name] = &function;
        return function;
    }

    // Adds a full-width row hung from the top edge of the keyboard, so `y` is negative and grows
    // downwards: -100 for the first row, -400 for the fourth.
    jv::Object& AddRow(jv::Object& root, float y) {
        jv::Object& row = jv::CreateElement(
            root, "Row",
            {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, y}, .sizeDelta = {0, kKey}});
        // The row sets its children's sizes from their LayoutElement, so the preferred width
        // passed to AddKey decides how wide a key becomes, such as 130 for shift beside 100 for x.
        row.Add<jv::RowLayout>(jv::LinearLayoutSettings{
            .childAlignment = {0.5f, 0.5f}, .controlChildWidth = true, .controlChildHeight = true});
        return row;
    }

    // Builds the whole keyboard on the current canvas and replaces `function` and `keyboard`. The
    // wide-screen test calls it again after making a new canvas, so it must not rely on anything
    // from an earlier build.
    void BuildKeyboard() {
        jv::Object& root = jv::CreateElement(
            *canvas, "Keyboard",
            {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, 5 * kKey}});
        auto& group = root.Add<jv::CanvasGroup>();
        // The background has to be added first: as child 0 it lies behind the rows, so their keys
        // win a touch, and the next line finds it by that index.
        AddKey(root, KeyCode::BG, "bg").GetObject().Get<jv::RectTransform>()->Stretch();
        root.Child(0).Add<jv::LayoutElement>(jv::LayoutElementSettings{.ignoreLayout = true});
        jv::Object& row1 = AddRow(root, -kKey);
        jv::Object& row2 = AddRow(root, -2 * kKey);
        jv::Object& row3 = AddRow(root, -3 * kKey);
        jv::Object& row4 = AddRow(root, -4 * kKey);
        for (const char* name : {"a", "s", "d"}) {
            AddKey(row1, KeyCode::Normal, name);
        }
        AddKey(row2, KeyCode::Normal, "e");
        AddKey(row3, KeyCode::Capslock, "shift", 130.0f);
        AddKey(row3, KeyCode::Normal, "x");
        AddKey(row3, KeyCode::Back, "back", 130.0f);
        AddKey(row4, KeyCode::NumberChange, "123");
        AddKey(row4, KeyCode::Space, "space", 400.0f);
        AddKey(row4, KeyCode::Enter, "enter");
        // Each triple holds one key's captions for characters, numbers and symbols, in the order
        // the letter keys stand in their row: s shows "2" with numbers and "]" with symbols. Shift
        // and back have no triple although they sit in the third row, and the fourth row is not
        // listed because it holds no letter keys.
        function = &root.Add<KeyboardFunction>(KeyboardSettings{
            .canvasKeyboard = &group,
            .line1 = {{"a", "1", "["}, {"s", "2", "]"}, {"d", "3", "{"}},
            .line2 = {{"e", "4", "}"}},
            .line3 = {{"x", "5", "#"}},
            .lines = {&row1, &row2, &row3},
        });
        keyboard = &canvas->Add<Keyboard>(KeyboardFacadeSettings{.keyboardFunction = function});
        keyboard->OnClickedBack.Subscribe(*canvas, [this] { typed += '<'; });
        keyboard->OnClickedEnter.Subscribe(*canvas, [this] { typed += '\n'; });
    }

    // The centre of a key; for the background area, its left edge, clear of the rows' keys.
    jv::vec2 At(const std::string& key) const {
        // Key positions come from the row layouts, so they are brought up to date before a
        // rectangle is read.
        jv::LayoutPass(*canvas);
        if (key == "bg") {
            // Half way up the 500-unit keyboard and 20 in from its left side. The rows are centred
            // and the widest, 100 + 400 + 100, leaves that edge free.
            return keys.at(key)->GetObject().Get<jv::RectTransform>()->ScreenRect().min + jv::vec2(20.0f, 250.0f);
        }
        return keys.at(key)->GetObject().Get<jv::RectTransform>()->ScreenRect().Centre();
    }
    // Queues nothing itself: it sends the press and then runs a frame, so the keyboard has reacted
    // by the time the test looks. It hides the base fixture's Down, which is why one test below
    // has to name ComponentFixture::Down in full.
    void Down(const std::string& key, int id = 0) {
        jv::EventSystem::Instance().PointerDown(id, At(key));
        Frame();
    }
    void Move(const std::string& key, int id = 0) {
        jv::EventSystem::Instance().PointerMove(id, At(key));
        Frame();
    }
    void Up(const std::string& key, int id = 0) {
        jv::EventSystem::Instance().PointerUp(id, At(key));
        Frame();
    }
    // Press and lift take a frame each, both with pointer 0.
    void Tap(const std::string& key) {
        Down(key);
        Up(key);
    }

    // Differs from the white the keys are built with, so a test can tell a pressed key from a
    // resting one.
    const jv::Colour kPressed{0.5f, 0.5f, 0.5f, 1.0f};
    // Plain pointers to components the canvas owns; they must be cleared when the canvas is
    // destroyed.
    std::map<std::string, KeyFunction*> keys;
    KeyboardFunction* function = nullptr;
    Keyboard* keyboard = nullptr;
    std::string typed;
};

// A letter is typed on the lift, and by the key then under the finger: press a, slide to s, lift,
// and "s" is typed while a leaves no trace. The background is a valid place to start or end a
// slide but has no character of its own.
TEST_F(KeyboardTest, TheKeyUnderTheFingerWhenItLiftsIsTyped) {
    Down("a");
    EXPECT_TRUE(keys["a"]->IsPreviewShowing());
    EXPECT_EQ(typed, "") << "nothing is typed on a press";
    Move("s");
    Up("s");
    EXPECT_EQ(typed, "s");
    EXPECT_FALSE(keys["a"]->IsPreviewShowing());
    EXPECT_FALSE(keys["s"]->IsPreviewShowing());
    EXPECT_EQ(function->GetSelectedKey(), nullptr);

    typed.clear();
    Down("d");
    Move("bg");
    Up("bg");
    EXPECT_EQ(typed, "") << "lifting over the background types nothing";

    Down("bg");
    Move("s");
    Up("s");
    EXPECT_EQ(typed, "s") << "a slide from the background types the key it ends on";
}

// Pointer 1 first enters d and then presses it. The enter types the held a, the press types d at
// once, and the selection is closed, so the two lifts that follow add nothing to "ad".
TEST_F(KeyboardTest, ASecondFingerTypesTheHeldKeyThenItsOwnAndEndsTheSelection) {
    Down("a", 0);
    ASSERT_TRUE(keys["a"]->IsPreviewShowing());
    Down("d", 1);
    EXPECT_EQ(typed, "ad") << "the second finger enters d (typing the held a), then presses it";
    EXPECT_FALSE(keys["a"]->IsPreviewShowing());
    EXPECT_FALSE(keys["d"]->IsPreviewShowing());
    // Both fingers are still on the glass here; the flag follows the selection, not the number of
    // touches.
    EXPECT_FALSE(function->IsInputDown);
    Up("a", 0);
    Up("d", 1);
    EXPECT_EQ(typed, "ad") << "the first finger's selection has ended";
}

// Covers a press that arrives with no enter before it. Without the enter the held a is not typed,
// so the result is "d" and not "ad", yet a must still lose its preview and its pressed colour.
TEST_F(KeyboardTest, ASecondFingerPressWithoutAnEnterLeavesNoPreviewUp) {
    Down("a", 0);
    auto* area = keys["d"]->GetInputAreaTransform()->Get<MiniGameSystem::InputEventHandler>();
    // Calls the handler directly. The Down of this fixture would go through the event system,
    // which sends the enter first.
    ComponentFixture::Down(*area, At("d"), 1);
    EXPECT_EQ(typed, "d");
    EXPECT_FALSE(keys["a"]->IsPreviewShowing()) << "the first finger's preview must not stay up";
    EXPECT_EQ(keys["a"]->BackgroundColour(), jv::Colour(1.0f));
    EXPECT_EQ(function->GetSelectedKey(), nullptr);
}

// Unlike letters, space types on the press, so its lift must not add a second one. Its pressed
// colour is a timed flash: the finger is still down when the key is white again 0.15 s later.
TEST_F(KeyboardTest, SpaceTypesOnTouchAndFlashes) {
    Down("space");
    EXPECT_EQ(typed, " ");
    EXPECT_EQ(keys["space"]->BackgroundColour(), kPressed);
    Seconds(0.15);
    EXPECT_EQ(keys["space"]->BackgroundColour(), jv::Colour(1.0f));
    Up("space");
    EXPECT_EQ(typed, " ");
    Tap("back");
    Tap("enter");
    Tap("123");
    EXPECT_EQ(typed, " <\n") << "the layout key acts on nothing";
}

TEST_F(KeyboardTest, ShiftUpperCasesTheCaptionsButTypingStaysLowerCase) {
    Tap("shift");
    EXPECT_TRUE(function->IsCapslockOn());
    EXPECT_EQ(keys["a"]->GetKeyStr(), "A");
    Tap("a");
    EXPECT_EQ(typed, "a");
    // This second tap also shows that typing a letter does not release shift. Had it done so, the
    // tap would have switched shift on again and the caption would read "A".
    Tap("shift");
    EXPECT_EQ(keys["a"]->GetKeyStr(), "a");
}

// The two command keys name the layout they lead to, not the current one. With numbers showing,
// the layout key reads "ABC" and shift reads "#+="; after shift has moved on to symbols, it reads
// "123" as the way back.
TEST_F(KeyboardTest, LayoutsSwapCaptionsAndShiftTogglesNumbersAndSymbols) {
    function->setLayout(KeyboardLayout::Numbers);
    EXPECT_EQ(keys["s"]->GetKeyStr(), "2");
    EXPECT_EQ(keys["123"]->GetKeyStr(), "ABC");
    EXPECT_EQ(keys["shift"]->GetKeyStr(), "#+=");
    Tap("shift");
    EXPECT_EQ(function->CurrentLayout(), KeyboardLayout::Symbols);
    EXPECT_EQ(keys["x"]->GetKeyStr(), "#");
    EXPECT_EQ(keys["shift"]->GetKeyStr(), "123");
    function->setLayout(KeyboardLayout::Characters);
    EXPECT_EQ(keys["e"]->GetKeyStr(), "e");
    EXPECT_EQ(keys["123"]->GetKeyStr(), "123");
}

// Follows a hint through its whole life: set, shown, hit, cleared and replaced by the next one
// from inside the typing listener.
TEST_F(KeyboardTest, TheHintEnlargesTheExpectedKeyAndClearsBeforeTheListenerRuns) {
    keyboard->ExpectNewLetter("e");
    EXPECT_EQ(function->ExpectedKey(), nullptr) << "the first hint waits for the end of the frame";
    Frame();
    ASSERT_EQ(function->ExpectedKey(), keys["e"]);
    jv::Object* area = keys["e"]->GetInputAreaTransform();
    EXPECT_FLOAT_EQ(area->LocalScale().x, KeyFunction::kHintScale);
    EXPECT_EQ(area->Parent(), &function->GetObject()) << "in front of every other key";
    // The area now hangs under the keyboard's root, so a layout pass is needed before checking
    // that it is still centred over its key.
    jv::LayoutPass(*canvas);
    EXPECT_NEAR(area->Get<jv::RectTransform>()->ScreenRect().Centre().x, At("e").x, 0.5f);

    // The listener notes the hint it sees and then asks for a new one. The keyboard must clear the
    // old hint before calling it; clearing afterwards would wipe out the "s" requested here.
    std::string hintInHandler;
    keyboard->OnType.Subscribe(*canvas, [&](char) {
        hintInHandler = function->ExpectedLetter();
        keyboard->ExpectNewLetter("s");
    });
    // A touch just above the key e, outside the key itself, lands on its enlarged area.
    jv::EventSystem::Instance().PointerDown(0, At("e") + jv::vec2(0.0f, kKey * 0.6f));
    Frame();
    // Lifts at the same point, 60 above the centre, where the key itself ends at 50. The enlarged
    // area still has to own the touch for e to be typed.
    jv::EventSystem::Instance().PointerUp(0, At("e") + jv::vec2(0.0f, kKey * 0.6f));
    Frame();
    EXPECT_EQ(typed, "e");
    EXPECT_EQ(hintInHandler, KeyboardFunction::kNoLetter);
    EXPECT_EQ(function->ExpectedKey(), keys["s"]);
    // Once its hint is over, the area must return to its own key at normal scale, or it would go
    // on covering the neighbours.
    EXPECT_EQ(area->Parent(), &keys["e"]->GetObject());
    EXPECT_FLOAT_EQ(area->LocalScale().x, 1.0f);
}

// A hint is matched against the captions now showing. "E" fails because shift is off, and "4"
// because e shows that caption with numbers only. The letter is remembered all the same, though no
// key is enlarged.
TEST_F(KeyboardTest, AHintNoKeyShowsEnlargesNothing) {
    for (const char* letter : {"E", "4"}) {
        keyboard->ExpectNewLetter(letter);
        Frame();
        EXPECT_EQ(function->ExpectedKey(), nullptr) << letter;
        EXPECT_EQ(function->ExpectedLetter(), letter);
    }
}

// Passing true returns the count and then clears it, hence 2, 2, 0. GetAllPressedCount clears on
// every read and keeps its own total, which the earlier clearing leaves at 2.
TEST_F(KeyboardTest, CountersCountEachTypedCharacter) {
    Tap("a");
    Tap("space");
    EXPECT_EQ(Keyboard::GetPressedLetterCount(false), 2);
    EXPECT_EQ(Keyboard::GetPressedLetterCount(true), 2);
    EXPECT_EQ(Keyboard::GetPressedLetterCount(false), 0);
    EXPECT_EQ(Keyboard::GetAllPressedCount(), 2);
    EXPECT_EQ(Keyboard::GetAllPressedCount(), 0);
}

// While IsUsingDoneButton is set the hidden keyboard stays away. Clearing the flag is enough to
// bring it back, with no call to show it.
TEST_F(KeyboardTest, AHiddenKeyboardTakesNoTouchAndComesBackNextFrame) {
    keyboard->IsUsingDoneButton = true;
    keyboard->Hide(true);
    Seconds(0.3);
    EXPECT_FALSE(function->IsShowing());
    Tap("a");
    EXPECT_EQ(typed, "");
    keyboard->IsUsingDoneButton = false;
    Frames(2);
    EXPECT_TRUE(function->IsShowing());
    Tap("a");
    EXPECT_EQ(typed, "a");
}

TEST_F(KeyboardTest, DisposeDetachesTheCharacterKeys) {
    keyboard->Dispose();
    Tap("a");
    EXPECT_EQ(typed, "");
}

// The window's shape decides: 1080 by 2340 is about 0.46 wide for its height and keeps the sizes
// the keys were built with, while 1536 by 2048 is 0.75 and switches to the fixed sizes.
TEST_F(KeyboardTest, WideScreensGiveTheKeysFixedSizes) {
    struct Row {
        glm::ivec2 window;
        bool fixed;
    };
    for (const Row& row : {Row{{1080, 2340}, false}, Row{{1536, 2048}, true}}) {
        SCOPED_TRACE(row.window.x);
        jv::Screen::SetWindowSize(row.window);
        // The map points into the canvas about to be destroyed. RunDestroys then carries the
        // destruction out at once, so the old keyboard is gone before the new one is built.
        keys.clear();
        canvas->Destroy();
        scene.RunDestroys();
        canvas = &jv::CreateCanvas(scene, "Canvas");
        BuildKeyboard();
        keyboard->Init();
        function->SetSizes();
        const jv::vec2 size = keys["a"]->GetObject().Get<jv::RectTransform>()->Size();
        if (row.fixed) {
            EXPECT_EQ(size, KeyboardFunction::kWideCharacterKey);
            EXPECT_EQ(keys["shift"]->GetObject().Get<jv::RectTransform>()->Size(), KeyboardFunction::kWideCommandKey);
        } else {
            EXPECT_EQ(size, jv::vec2(kKey, kKey));
        }
    }
    // The window size is shared by the whole process and the loop leaves it at the wide one, so it
    // is put back for later tests.
    jv::Screen::SetWindowSize({1080, 1920});
}

}  // namespace
}  // namespace componenttest
