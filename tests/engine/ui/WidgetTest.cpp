/*
 * Drives the UI widgets on a bare canvas and checks the values, events and positions that come
 * out. Apart from the gliding-list test, which sends its tap through the event system, the tests
 * call a widget's pointer handlers directly with a hand-made PointerEvent, so no hit testing
 * decides who hears them. Engine time moves only when a test calls Frame. Positions count from the
 * bottom left corner of the window, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace jv {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size is set before the canvas is made. At this size canvas units and screen pixels
        // agree, so the tests use the same numbers for element positions and finger positions.
        Screen::SetWindowSize({1080, 1920});
        Time::Reset();
        scene.MakeCurrent();
        canvas = &CreateCanvas(scene, "Canvas");
    }
    void TearDown() override {
        // This destroys the canvas and every widget below it, so the canvas pointer and any widget
        // reference are dead from here on.
        scene.Clear();
        Time::Reset();
    }
    // One engine step of a sixtieth of a second. The clock moves first so that the updates see the
    // new time, and destroys run last, so an object dropped during the frame exists until its end.
    void Frame() {
        Time::BeginFrame(1.0 / 60.0);
        scene.RunFrame();
        scene.RunLateFrame();
        scene.RunDestroys();
    }
    // Both anchors sit on the parent's bottom left corner, so sizeDelta is the whole size and the
    // position is an offset from that corner. For example {500, 500} with {300, 120} covers x 350
    // to 650 and y 440 to 560.
    Object& Element(vec2 centre, vec2 size) {
        return CreateElement(*canvas, "Element",
                             {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = centre, .sizeDelta = size});
    }

    Scene scene;
    Object* canvas = nullptr;
};

TEST_F(WidgetTest, ButtonSinksUnderTheFingerAndClicksOnlyWhileInteractable) {
    Object& object = Element({500, 500}, {300, 120});
    auto& face = object.Add<LippedBox>();
    auto& button = object.Add<Button>();
    Object& label = CreateStretched(object, "Label");
    int clicks = 0;
    button.Clicked.Subscribe(scene.Root(0), [&] { ++clicks; });

    PointerEvent event{.position = {500, 500}};
    button.OnPointerDown(event);
    EXPECT_EQ(face.press, 1.0f);
    EXPECT_LT(label.Get<RectTransform>()->anchoredPosition.y, 0.0f) << "content sinks with the face";
    button.OnPointerExit(event);
    EXPECT_EQ(face.press, 0.0f) << "sliding off lifts it";
    // The finger returns and lifts inside, so the face may sink again in between; what counts is
    // that it ends fully raised, with the label back at exactly 0.
    button.OnPointerEnter(event);
    button.OnPointerUp(event);
    button.OnPointerClick(event);
    EXPECT_EQ(face.press, 0.0f);
    EXPECT_EQ(label.Get<RectTransform>()->anchoredPosition.y, 0.0f);
    EXPECT_EQ(clicks, 1);

    // The group is added after the button has already been used, so the button has to notice it at
    // the next press, not only when it is created.
    object.Add<CanvasGroup>(CanvasGroupSettings{.interactable = false});
    button.OnPointerDown(event);
    button.OnPointerClick(event);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face.press, 0.0f);
    EXPECT_LT(face.colour.a, 1.0f) << "disabled look";
}

TEST_F(WidgetTest, ToggleFlipsAndShowsItsMark) {
    Object& object = Element({500, 500}, {100, 100});
    object.Add<Image>();
    Object& mark = CreateStretched(object, "Mark");
    auto& toggle = object.Add<Toggle>();
    toggle.checkmark = &mark;
    // The starting state is fixed before anything subscribes, so seen holds nothing but the two
    // clicks: on, then off.
    toggle.SetIsOn(false, false);
    std::vector<bool> seen;
    toggle.ValueChanged.Subscribe(scene.Root(0), [&](bool on) { seen.push_back(on); });
    PointerEvent event;
    toggle.OnPointerClick(event);
    toggle.OnPointerClick(event);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark.ActiveSelf());
}

TEST_F(WidgetTest, SliderFollowsTheFingerAndClamps) {
    Object& object = Element({500, 500}, {400, 40});
    auto& slider = object.Add<Slider>(SliderSettings{.minValue = 0, .maxValue = 10, .wholeNumbers = true});
    Object& fill = CreateElement(object, "Fill");
    slider.fillRect = fill.Get<RectTransform>();
    std::vector<float> values;
    slider.ValueChanged.Subscribe(scene.Root(0), [&](float v) { values.push_back(v); });
    PointerEvent event{.position = {400, 500}};  // a quarter along
    // The track runs from x 300 to 700, so 400 gives 100 / 400 = 0.25, which is 2.5 on the scale
    // of 0 to 10.
    slider.OnPointerDown(event);
    EXPECT_EQ(slider.Value(), 3.0f);  // 2.5 rounds to the whole number
    // The fill follows the rounded value, 3 / 10, and not the finger's own 0.25.
    EXPECT_NEAR(fill.Get<RectTransform>()->anchorMax.x, 0.3f, 1e-5);
    event.position = {2000, 500};
    slider.OnDrag(event);
    EXPECT_EQ(slider.Value(), 10.0f);
    event.position = {2100, 500};
    slider.OnDrag(event);
    EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f})) << "no event when the value stays";
}

TEST_F(WidgetTest, ScrollViewDragsClampsAndCoasts) {
    Object& view = Element({500, 500}, {400, 400});
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollView>();
    // Anchor and pivot are on the top edge, so y 0 shows the start of the content and a larger y
    // moves it up. The content is 1000 high in a view of 400, which leaves 600 to scroll.
    Object& content = CreateElement(
        view, "Content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 1000}});
    scroll.content = content.Get<RectTransform>();
    RectTransform& rect = *content.Get<RectTransform>();

    PointerEvent event{.delta = {0, 150}};
    scroll.OnBeginDrag(event);
    Frame();
    scroll.OnDrag(event);
    EXPECT_EQ(rect.anchoredPosition.y, 150.0f);
    // 150 - 500 would be -350, above the start of the content.
    event.delta = {0, -500};
    scroll.OnDrag(event);
    EXPECT_EQ(rect.anchoredPosition.y, 0.0f) << "clamped at the top";
    event.delta = {0, 5000};
    scroll.OnDrag(event);
    EXPECT_EQ(rect.anchoredPosition.y, 600.0f) << "clamped at the bottom";

    // Starting again from mid-range leaves room to coast: the drag ends at 140, with 460 still to
    // go before the lower limit.
    rect.anchoredPosition.y = 100.0f;
    event.delta = {0, 40};
    scroll.OnDrag(event);
    scroll.OnEndDrag(event);
    const float released = rect.anchoredPosition.y;
    Frame();
    const float afterOne = rect.anchoredPosition.y;
    EXPECT_GT(afterOne, released) << "inertia carries on";
    // Ten seconds of frames. The velocity is compared with exactly zero, so it has to be cut off
    // at some point and not merely keep shrinking.
    for (int i = 0; i < 600; ++i) {
        Frame();
    }
    EXPECT_EQ(scroll.Velocity(), vec2(0.0f)) << "and stops";
    EXPECT_LE(rect.anchoredPosition.y, 600.0f);
    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(rect.anchoredPosition.y, 300.0f, 1e-3);
}

// A finger that touches a gliding list stops it, so that the row it pressed stays under it and a still
// tap clicks that row.
TEST_F(WidgetTest, ATouchStopsAGlidingListAndTheTapClicksTheRowUnderIt) {
    EventSystem& events = EventSystem::Instance();
    // The event system is one shared instance, so it is cleared before the test and again at its
    // end; otherwise the raycaster and pointers would carry over to other tests.
    events.Reset();
    events.AddRaycaster(UiRaycaster::Instance());
    Object& view = Element({500, 900}, {400, 800});
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollView>();
    Object& content = CreateElement(
        view, "Content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 4000}});
    scroll.content = content.Get<RectTransform>();
    // The view's top edge is at 900 + 400 = 1300, so the row's centre starts at y 1000 and rises
    // as the list scrolls.
    Object& row = CreateElement(
        content, "Row",
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -300}, .sizeDelta = {300, 120}});
    row.Add<Image>();
    int clicks = 0;
    row.Add<Button>().Clicked.Subscribe(scene.Root(0), [&] { ++clicks; });
    Frame();

    PointerEvent fling{.delta = {0, 40}};
    scroll.OnBeginDrag(fling);
    Frame();
    scroll.OnDrag(fling);
    scroll.OnEndDrag(fling);
    Frame();
    ASSERT_GT(scroll.Velocity().y, 0.0f) << "gliding";
    // Taken while the list still glides. The finger stays on this point for the whole tap, so the
    // row must stop here to be under it at the lift.
    const vec2 at = row.Get<RectTransform>()->ScreenRect().Centre();
    float now = 0.0f;
    events.PointerDown(1, at);
    events.Update(now += 0.1f);
    // Two frames pass between press and lift, in which a list that kept gliding would carry the
    // row along.
    Frame();
    Frame();
    events.PointerUp(1, at);
    events.Update(now += 0.1f);
    EXPECT_EQ(scroll.Velocity(), vec2(0.0f));
    EXPECT_EQ(clicks, 1);
    events.Reset();
}

TEST_F(WidgetTest, InputFieldTakesTypedTextAtTheCaret) {
    Object& object = Element({500, 500}, {600, 100});
    object.Add<Image>();
    auto& field = object.Add<InputField>(InputFieldSettings{.characterLimit = 6});
    Object& textObject = CreateStretched(object, "Text");
    field.textComponent = &textObject.Add<Text>(TextSettings{.layout = {.horizontal = HorizontalAlign::Left}});
    std::vector<std::string> changes;
    std::string submitted;
    field.ValueChanged.Subscribe(scene.Root(0), [&](const std::string& v) { changes.push_back(v); });
    field.Submitted.Subscribe(scene.Root(0), [&](const std::string& v) { submitted = v; });

    field.TypeText("ignored");
    EXPECT_EQ(field.Value(), "") << "not focused";
    PointerEvent event;
    field.OnPointerClick(event);
    ASSERT_TRUE(field.IsFocused());
    field.TypeText("LEVL");
    // One step left puts the caret between V and L, so the E lands inside the word and not at its
    // end.
    field.PressKey(InputKey::Left);
    field.TypeText("E");
    EXPECT_EQ(field.Value(), "LEVEL");
    field.PressKey(InputKey::End);
    field.TypeText("\xC3\xA9 7");  // é, space, 7: the limit of six stops at the space
    // The limit counts characters, not bytes: five letters and the two-byte é make six characters
    // in seven bytes.
    EXPECT_EQ(field.Value(), "LEVEL\xC3\xA9");
    // One press removes both bytes of the é; taking one would leave broken UTF-8.
    field.PressKey(InputKey::Backspace);
    EXPECT_EQ(field.Value(), "LEVEL");
    EXPECT_EQ(field.textComponent->text, "LEVEL");
    field.PressKey(InputKey::Enter);
    EXPECT_EQ(submitted, "LEVEL");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(changes.back(), "LEVEL");
    // In order: LEVL, LEVEL, LEVELé, LEVEL. Text typed without focus raises no event.
    EXPECT_EQ(changes.size(), 4u);  // one a typed run, one a deletion

    // The content kind is changed on a live field, and the next SetValue already filters by it,
    // dropping the letter.
    field.settings.content = InputContent::IntegerNumber;
    field.SetValue("12a3");
    EXPECT_EQ(field.Value(), "123");
}

TEST_F(WidgetTest, DropdownOpensAListOverEverythingAndPicks) {
    Object& object = Element({500, 1000}, {400, 88});
    object.Add<Image>();
    auto& dropdown = object.Add<Dropdown>(std::vector<std::string>{"Low", "Medium", "High"});
    Object& caption = CreateStretched(object, "Caption");
    dropdown.captionText = &caption.Add<Text>();
    dropdown.SetValue(0, false);
    // No option has index -1, so a missing event can't pass for a pick.
    int picked = -1;
    dropdown.ValueChanged.Subscribe(scene.Root(0), [&](int index) { picked = index; });

    PointerEvent event;
    dropdown.OnPointerClick(event);
    ASSERT_TRUE(dropdown.IsOpen());
    const std::vector<Object*> rows = dropdown.OptionObjects();
    ASSERT_EQ(rows.size(), 3u);
    // The open list is in front of the dropdown itself, and below it.
    const UiRect high = rows[2]->Get<RectTransform>()->ScreenRect();
    // The dropdown is 88 high around y 1000, so its lower edge is at 956; the added 1 allows for
    // rounding.
    EXPECT_LT(high.max.y, 1000.0f - 44.0f + 1.0f);
    EXPECT_EQ(UiSystem::GraphicAt(high.Centre())->GetObject().Name(), "High");
    rows[2]->Get<Button>()->Press();
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(caption.Get<Text>()->text, "High");
    // The row pointers are dead after this frame.
    Frame();  // the list is destroyed at the end of the frame
}

}  // namespace
}  // namespace jv
