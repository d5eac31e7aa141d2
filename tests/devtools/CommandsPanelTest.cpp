/*
 * Drives the console's commands page with simulated taps and checks what reaches ordinary
 * functions and variables behind it. A small table binds free functions that write into one shared
 * record; SetUp clears that record, installs the table, starts the console and waits for the rows
 * to be built. A test then finds a block by its caption, taps the controls inside it and compares
 * the record. A second fixture loads the console's own commands on a narrow window and measures
 * captions instead.
 */
#include <string>
#include <vector>

#include "ConsoleViewFixture.h"
#include "devtools/ConsoleBindings.h"
#include "devtools/ConsoleWidgets.h"
#include "devtools/InGameConsoleConfig.h"
#include "engine/base/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace devtools;

namespace {

enum class Speed { Slow = 0, Fast = 1, Faster = 2 };

struct Bound {
    int calls = 0;
    int count = 0;
    Speed speed = Speed::Slow;
    bool flag = false;
    int autoReads = 0;
    bool field = false;
};
// The table takes the address of a member of this object, so it needs static storage. SetUp resets
// it by assignment, which keeps that address valid from test to test.
Bound bound;

// Counting calls separates "never ran" from a run with 0 and Slow, since those arguments equal the
// reset values.
void Launch(int count, Speed speed) {
    ++bound.calls;
    bound.count = count;
    bound.speed = speed;
}
void Flag(bool on) {
    bound.flag = on;
}
void Nothing() {}
bool GetFlag() {
    return bound.flag;
}
void SetFlag(bool on) {
    bound.flag = on;
}
// The getter changes what it reports: it returns the number of reads including this one. An extra
// refresh therefore shows up as a higher number.
int AutoRead() {
    return ++bound.autoReads;
}

// The two groups are registered interleaved (A, A, B, A, B, B), so the test that expects just the
// headers "A" and "B" also shows that the panel gathers entries by group rather than in
// registration order.
void Table(ConsoleBindings& bind) {
    bind.Method("Launch", "A", &Launch,
                {{.name = "count"},
                 {.name = "speed",
                  .enumMembers =
                      EnumMembers<Speed>({{"Slow", Speed::Slow}, {"Fast", Speed::Fast}, {"Faster", Speed::Faster}})}});
    bind.Method("Flag", "A", &Flag, {{.name = "on"}});
    bind.Method("Nothing", "B", &Nothing);
    bind.Property("Flag Property", "A", &GetFlag, &SetFlag);
    bind.AutoCallProperty("Reads", "B", &AutoRead, false, true);
    bind.Field("A Field", "B", &bound.field);
}

}  // namespace

class CommandsPanelTest : public ConsoleViewFixture {
protected:
    void SetUp() override {
        bound = {};
        // The table is set before the base SetUp starts the console, and the base SetUp leaves it
        // alone; only TearDown clears it.
        InGameConsoleCommandsPanel::SetCommandTable(&Table);
        ConsoleViewFixture::SetUp();
        Open();
        BuildRows();
        // No page is shown after opening, so the first tap brings up the logs and the second the
        // commands.
        Tap(kCorner);
        Tap(kCorner);  // the commands page
        ASSERT_EQ(View().ActivePanel, InGameConsoleViewManager::ActivePanelTypes::Commands);
    }

    jv::Object& Content() { return InGameConsoleCommandsPanel::Instance()->Content()->GetObject(); }

    // The block whose caption starts with the label.
    jv::Object& Block(const std::string& label) {
        // Matching is by prefix, so "Flag" alone would also fit "Flag Property" and return
        // whichever comes first. Callers who want the method pass "Flag <b>", which runs into the
        // markup before its kind. Group headers carry their text on themselves, not on a first
        // child.
        for (std::size_t i = 0; i < Content().ChildCount(); ++i) {
            jv::Object& child = Content().Child(i);
            auto* caption = child.ChildCount() > 0 ? child.Child(0).Get<jv::Text>() : nullptr;
            if (caption && caption->text.rfind(label, 0) == 0) {
                return child;
            }
        }
        // The failure is recorded but the test goes on, so a valid reference still has to be
        // returned; later failures in the same test may just follow from this one.
        ADD_FAILURE() << "no block " << label;
        return Content();
    }

    // The text must equal the whole label. A toggle's label is its current value, so a lookup by
    // "False" stops matching once it is tapped; keep the reference when tapping it twice.
    jv::Object& ButtonIn(jv::Object& block, const std::string& text) {
        jv::Object* found = FindNamed(block, "~commandPanelButton", text);
        EXPECT_NE(found, nullptr) << text;
        return found ? *found : block;
    }

    // Scrolls the list until the object is well inside the view, then taps it.
    void TapOnScreen(jv::Object& object) {
        auto* scroll = InGameConsoleCommandsPanel::Instance()->ScrollView();
        const jv::UiRect view = scroll->GetObject().Get<jv::RectTransform>()->ScreenRect();
        // The y axis points up, so an object below the view has a small y and the list is scrolled
        // by a positive amount. For a view from 200 to 1800 the accepted band is 300 to 1700: an
        // object at -250 passes -50 and 150, then stops at 350 after three steps. The position is
        // measured afresh each time, and the limit of 40 steps ends the loop even if the band is
        // never reached.
        for (int i = 0; i < 40; ++i) {
            const jv::vec2 at = CentreOf(object);
            if (at.y < view.min.y + 100.0f) {
                scroll->ScrollBy({0.0f, 200.0f});
            } else if (at.y > view.max.y - 100.0f) {
                scroll->ScrollBy({0.0f, -200.0f});
            } else {
                break;
            }
            Frame();
        }
        Tap(CentreOf(object));
    }
};

TEST_F(CommandsPanelTest, GroupsHeadTheirBlocksAndBlockColoursAlternateThroughTheList) {
    std::vector<std::string> headers;
    std::vector<jv::Colour> blocks;
    for (std::size_t i = 0; i < Content().ChildCount(); ++i) {
        jv::Object& child = Content().Child(i);
        if (child.Name() == "~text") {
            headers.push_back(child.Get<jv::Text>()->text);
        } else {
            blocks.push_back(child.Get<jv::Image>()->colour);
        }
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"A", "B"}));
    const jv::Colour even = InGameConsoleCommandsPanel::_containerEvenBGColor;
    const jv::Colour odd = InGameConsoleCommandsPanel::_containerOddBGColor;
    // Each group has three blocks, so the fourth colour belongs to the first block of B. It is
    // odd, which shows that the alternation runs on across the header instead of restarting.
    EXPECT_EQ(blocks, (std::vector<jv::Colour>{even, odd, even, odd, even, odd}));
    EXPECT_EQ(Block("Launch").Child(0).Get<jv::Text>()->text, "Launch <b>[METHOD]</b>");
}

TEST_F(CommandsPanelTest, AMethodRunsByTouchWithTypedArguments) {
    jv::Object& block = Block("Launch");
    jv::Object* grid = FindNamed(block, "~commandPanelGContainer");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChildCount(), 4u);  // caption, control; caption, control
    EXPECT_EQ(grid->Child(0).GetInChildren<jv::Text>()->text, "count:");
    EXPECT_EQ(grid->Child(2).GetInChildren<jv::Text>()->text, "speed:");

    jv::Object& field = grid->Child(1);
    // The tap has to give the field focus before text is typed into it.
    TapOnScreen(field);
    ASSERT_TRUE(field.Get<jv::InputField>()->IsFocused());
    field.Get<jv::InputField>()->TypeText("12x");  // the integer input takes the digits only

    jv::Object& dropdownObject = grid->Child(3);
    TapOnScreen(dropdownObject);
    auto* dropdown = dropdownObject.Get<jv::Dropdown>();
    ASSERT_TRUE(dropdown->IsOpen());
    const std::vector<jv::Object*> options = dropdown->OptionObjects();
    ASSERT_EQ(options.size(), 3u);
    // The third option is "Faster", following the order of the enum members in the table, so index
    // 2 should arrive in Launch as Speed::Faster.
    Tap(CentreOf(*options[2]));
    EXPECT_EQ(dropdown->Value(), 2);

    TapOnScreen(ButtonIn(block, "Call"));
    EXPECT_EQ(bound.calls, 1);
    EXPECT_EQ(bound.count, 12);
    EXPECT_EQ(bound.speed, Speed::Faster);
}

TEST_F(CommandsPanelTest, ABoolParameterIsAToggleAndAnEmptyNumberIsLoggedNotRun) {
    jv::Object& flag = Block("Flag <b>");
    // The toggle starts at False, so one tap makes it True, and Call then passes true to a flag
    // that SetUp had cleared.
    TapOnScreen(ButtonIn(flag, "False"));
    TapOnScreen(ButtonIn(flag, "Call"));
    EXPECT_TRUE(bound.flag);

    jv::Object* field = FindNamed(Block("Launch"), "~commandPanelInputField");
    ASSERT_NE(field, nullptr);
    // Nothing was typed into the count field, so the call has no number to pass. The call counter
    // must stay at 0, and the failure must appear in the log.
    TapOnScreen(ButtonIn(Block("Launch"), "Call"));
    EXPECT_EQ(bound.calls, 0);
    ASSERT_TRUE(FlushAndFindLogged("Console command \"Launch\" failed"));
}

TEST_F(CommandsPanelTest, PropertiesShowTheirGetterAndSetTheirValue) {
    jv::Object& block = Block("Flag Property");
    jv::Object* value = FindNamed(block, "~text", "get result: *Not Called Yet*");
    ASSERT_NE(value, nullptr);
    // The text object is looked up by its initial wording and then kept, because the call rewrites
    // the wording on that same object.
    TapOnScreen(ButtonIn(block, "Call Getter"));
    EXPECT_EQ(value->Get<jv::Text>()->text, "get result: False");

    TapOnScreen(ButtonIn(block, "False"));  // the setter's toggle
    TapOnScreen(ButtonIn(block, "Call Setter"));
    EXPECT_TRUE(bound.flag);
}

TEST_F(CommandsPanelTest, AnAutoCallPropertyRefreshesEachTimeThePanelOpens) {
    jv::Object& block = Block("Reads");
    auto* value = block.Child(1).GetInChildren<jv::Text>();
    ASSERT_NE(value, nullptr);
    // The page has already been opened once in SetUp, so the count is taken as a starting point
    // instead of being assumed to be 0.
    const int reads = bound.autoReads;
    Tap(kCorner);
    Tap(kCorner);
    Tap(kCorner);  // closed, logs, commands again
    EXPECT_EQ(bound.autoReads, reads + 1);
    EXPECT_EQ(value->text, std::to_string(bound.autoReads));
}

TEST_F(CommandsPanelTest, AFieldIsFetchedAndSetThroughItsToggle) {
    jv::Object& block = Block("A Field");
    // The variable is changed directly, without the panel, so the toggle can only show True after
    // Fetch has read it.
    bound.field = true;
    TapOnScreen(ButtonIn(block, "Fetch"));
    jv::Object& toggle = ButtonIn(block, "True");
    // Clearing the variable again means that a true value at the end can only have come from Set.
    // The toggle goes from True to False and back to True on the way.
    bound.field = false;
    TapOnScreen(toggle);  // shows False; the field is written only by Set
    EXPECT_FALSE(bound.field);
    TapOnScreen(toggle);
    TapOnScreen(ButtonIn(block, "Set"));
    EXPECT_TRUE(bound.field);
}

// The console's own commands on the narrowest screen the game fits (9:21), where its canvas is narrowest.
class NarrowCommandsPageTest : public ConsoleViewFixture {
protected:
    void SetUp() override {
        InGameConsoleCommandsPanel::SetCommandTable(&InGameConsoleConfig::BindCommands);
        ConsoleViewFixture::SetUp();
        // This must follow the base SetUp, which sets the window to 540 x 960.
        jv::Screen::SetWindowSize({540, 1260});
        Open();
        BuildRows();
        // The shared corner point fits a screen 1920 high, where 1920 - 30 = 1890. On this taller
        // screen the same inset of 30 is measured from the actual top.
        const jv::vec2 corner{kCorner.x, jv::Screen::Height() - kCorner.x};
        Tap(corner);
        Tap(corner);  // the commands page
        ASSERT_EQ(View().ActivePanel, InGameConsoleViewManager::ActivePanelTypes::Commands);
    }
};

// A long command caption ("Stop Tracking After An Exception [PROPERTY]") and a long parameter caption
// ("maxTrackedLogCount:") each stay on one line within their place.
TEST_F(NarrowCommandsPageTest, CaptionsKeepToOneLineInsideTheirPlace) {
    jv::Object& content = InGameConsoleCommandsPanel::Instance()->Content()->GetObject();
    jv::UiSystem::UpdateLayout();
    int captions = 0;
    for (jv::Text* text : content.GetAllInChildren<jv::Text>()) {
        const jv::Object* holder = text->GetObject().Parent();
        // The parent's name tells captions from other texts, such as button labels, which are
        // skipped.
        const bool blockCaption = holder && holder->Name() == "~commandPanelVContainer";
        const bool parameterCaption = holder && holder->Name() == "~commandPanelCaptionCell";
        if (!blockCaption && !parameterCaption) {
            continue;
        }
        ++captions;
        const jv::TextLayoutResult& layout = text->Layout();
        const jv::UiRect rect = text->GetObject().Get<jv::RectTransform>()->ScreenRect();
        const jv::UiRect place = holder->Get<jv::RectTransform>()->ScreenRect();
        EXPECT_EQ(layout.lines.size(), 1u) << text->text;
        // One line is not enough, because an unwrapped line can still be wider than its box. The
        // text is therefore measured against its own box, and that box against its parent, with
        // half a unit of tolerance for rounding.
        EXPECT_LE(layout.size.x, text->GetObject().Get<jv::RectTransform>()->Size().x + 0.5f) << text->text;
        EXPECT_TRUE(rect.min.x >= place.min.x - 0.5f && rect.max.x <= place.max.x + 0.5f) << text->text;
    }
    // Without this count the test would pass with nothing checked if the parent objects were
    // renamed.
    EXPECT_GE(captions, 8) << "the console's commands and their parameters";
}
