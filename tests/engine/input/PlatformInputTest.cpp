/*
 * Drives SDL input end to end: tests push made-up events onto SDL's own queue, Poll turns them
 * into pointer, key, text, window and quit state, and EventSystem::Update passes pointer events on
 * to the target object. A raycaster that hits the target at any point keeps picking out of the
 * results, and the target's log shows what arrived and in what order. PlatformInput and
 * EventSystem are process-wide, so the fixture resets both before and after a test; a test that
 * changes Engine has to put it back itself. The last test feeds EventSystem directly instead of
 * going through SDL.
 */
#include "engine/input/PlatformInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/FingerSelectable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {
namespace {

// Everything under any point is the one object.
struct EverywhereRaycaster : IPointerRaycaster {
    // Borrowed from the scene. While it is null, a raycast reports a miss.
    Object* object = nullptr;
    bool Raycast(vec2, PointerHit& hit) override {
        hit.object = object;
        return object != nullptr;
    }
};

// Logs kind and pointer id together, so one comparison of the list checks order, ids and that
// nothing extra came. A cancelled release is told apart from a normal one.
struct Downs : Component, IPointerDownHandler, IPointerUpHandler {
    std::vector<std::string> log;
    void OnPointerDown(PointerEvent& e) override {
        log.push_back("down#" + std::to_string(e.pointerId));
        position = e.position;
    }
    void OnPointerUp(PointerEvent& e) override {
        log.push_back((e.cancelled ? "cancel#" : "up#") + std::to_string(e.pointerId));
    }
    // Where the latest press was; a release does not change it.
    vec2 position{0.0f};
};

class PlatformInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
        // Events already waiting in the queue would otherwise be read by the test's first Poll.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        PlatformInput::Reset();
        EventSystem::Instance().Reset();
        // Only SDL's event part is started and no window is opened, so the size that positions are
        // measured against is given by hand.
        Screen::SetWindowSize({540, 960});
        scene.MakeCurrent();
        target = &scene.CreateObject("Target");
        downs = &target->Add<Downs>();
        everywhere.object = target;
        // TearDown resets the event system while this raycaster still exists, as the fixture's
        // members die only after it.
        EventSystem::Instance().AddRaycaster(everywhere);
        scene.RunFrame();  // the handlers start
    }
    void TearDown() override {
        EventSystem::Instance().Reset();
        PlatformInput::Reset();
        SDL_Quit();
    }

    // Poll must come first: Update can only deliver in this frame what Poll has already taken from
    // the queue.
    void Frame() {
        PlatformInput::Poll();
        EventSystem::Instance().Update(0.0f);
    }
    // SDL copies the event into its queue, so the parameter may end here. The call gives 1 when
    // the event was queued. A failed ASSERT leaves this function only, and the calling test runs
    // on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    // Takes window pixels, with y counted down from the top. The which field stays zero, so the
    // event does not pass for a mouse copy of a touch.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    static void Window(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        Push(event);
    }

    Scene scene;
    EverywhereRaycaster everywhere;
    Object* target = nullptr;
    Downs* downs = nullptr;
};

// The game's y runs up while the window's runs down, so 960, the bottom edge, becomes 0. The game
// is 1080 wide here, so 270 of 540 becomes 540.
TEST_F(PlatformInputTest, MouseIsPointerZeroInGamePixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 960);  // bottom middle of a 540 x 960 window
    Frame();
    EXPECT_TRUE(PlatformInput::PrimaryButtonHeld());
    Mouse(SDL_MOUSEBUTTONUP, 270, 960);
    Frame();
    EXPECT_EQ(downs->log, (std::vector<std::string>{"down#0", "up#0"}));
    EXPECT_NEAR(downs->position.x, 540.0f, 1e-3f);
    EXPECT_NEAR(downs->position.y, 0.0f, 1e-3f);
}

TEST_F(PlatformInputTest, TouchesTakeTheLowestFreeIdsAndTouchCopiesOfMiceAreIgnored) {
    Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 2002, 0.2f, 0.2f);
    // SDL can report a touch a second time as a mouse event marked with SDL_TOUCH_MOUSEID.
    // Counted, it would add another down to the log.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    Push(copy);
    Frame();
    Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f);
    Frame();
    Finger(SDL_FINGERDOWN, 3003, 0.7f, 0.7f);  // takes the id that finger 1001 gave back
    Frame();
    EXPECT_EQ(downs->log, (std::vector<std::string>{"down#0", "down#1", "up#0", "down#0"}));
    // Fingers 2002 and 3003 are still down; the lifted one has left the list.
    EXPECT_EQ(EventSystem::Instance().Touches().size(), 2u);
}

TEST_F(PlatformInputTest, FocusLossAndMinimisingReleaseEveryPointerAndReachTheEngine) {
    std::vector<std::string> engine;
    // Declared after the vector its callbacks write to, so it is destroyed before it.
    Owner owner;
    Engine::Focused().Subscribe(owner, [&](bool on) { engine.push_back(on ? "focus" : "blur"); });
    Engine::Paused().Subscribe(owner, [&](bool on) { engine.push_back(on ? "pause" : "resume"); });
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Frame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(EventSystem::Instance().AnyPointerDown());
    // The window has no focus yet, but the press still counts, which gives the minimise a held
    // pointer to cancel.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Frame();
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_RESTORED);  // again: no second resume
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_EQ(downs->log, (std::vector<std::string>{"down#0", "cancel#0", "down#0", "cancel#0"}));
    EXPECT_EQ(engine, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(PlatformInputTest, ResizeQuitKeysAndText) {
    Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 1920);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKQUOTE;
    Push(key);
    // SDL marks the repeats of a held key like this. Both events are queued, and only the first
    // may raise KeyChanged.
    key.key.repeat = 1;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "hé", sizeof(text.text.text));
    Push(text);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    int changes = 0;
    std::string typed;
    Owner owner;
    // Subscribing after the pushes is early enough, as nothing is sent out before Frame polls.
    PlatformInput::KeyChanged().Subscribe(owner, [&](Key, bool) { ++changes; });
    PlatformInput::TextTyped().Subscribe(owner, [&](const std::string& t) { typed += t; });
    Frame();
    EXPECT_EQ(Screen::WindowSize(), glm::ivec2(1080, 1920));
    EXPECT_TRUE(PlatformInput::IsKeyDown(Key::Backquote));
    EXPECT_TRUE(PlatformInput::WasKeyPressed(Key::Backquote));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(typed, "hé");
    EXPECT_TRUE(Engine::QuitRequested());
    // A frame without events: the pressed state lasts for one frame, the held state until the key
    // comes up.
    Frame();
    EXPECT_FALSE(PlatformInput::WasKeyPressed(Key::Backquote));
    EXPECT_TRUE(PlatformInput::IsKeyDown(Key::Backquote));
    // The quit request would otherwise stay set for the tests that follow, as the fixture leaves
    // Engine alone.
    Engine::Reset();
}

TEST_F(PlatformInputTest, WhileFrozenKeysAndTextAreDroppedButHeldKeysStillComeUp) {
    std::vector<std::string> heard;
    Owner owner;
    PlatformInput::KeyChanged().Subscribe(owner, [&](Key key, bool down) {
        // Anything other than A is written as B; the test uses just these two keys.
        heard.push_back(std::string(down ? "down " : "up ") + (key == Key::A ? "A" : "B"));
    });
    PlatformInput::TextTyped().Subscribe(owner, [&](const std::string& t) { heard.push_back("text " + t); });
    const auto key = [](Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        Push(event);
    };
    key(SDL_KEYDOWN, SDLK_a);
    Frame();
    Engine::SetFrozen(true);
    key(SDL_KEYDOWN, SDLK_b);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "b", sizeof(text.text.text));
    Push(text);
    // A went down before the freeze, so its release is let through, while B's press and the text
    // are dropped.
    key(SDL_KEYUP, SDLK_a);
    Frame();
    EXPECT_FALSE(PlatformInput::IsKeyDown(Key::B));
    EXPECT_FALSE(PlatformInput::IsKeyDown(Key::A)) << "a key held into the freeze is not left down";
    // B's press was dropped, so this release has nothing to end and must not be heard either.
    key(SDL_KEYUP, SDLK_b);
    Frame();
    Engine::SetFrozen(false);
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"down A", "up A"})) << "nothing typed while frozen arrives later";
    EXPECT_FALSE(PlatformInput::WasKeyReleased(Key::B));
}

TEST_F(PlatformInputTest, FingerSelectsTheObjectUnderItUnlessTheServiceIsOff) {
    FingerSelectable& selectable = target->Add<FingerSelectable>();
    std::vector<std::string> log;
    selectable.Selected.Subscribe(selectable,
                                  [&](const PointerEvent& e) { log.push_back("sel#" + std::to_string(e.pointerId)); });
    selectable.Deselected.Subscribe(selectable, [&](const PointerEvent&) { log.push_back("desel"); });
    // A component added after SetUp's frame needs a frame of its own to start.
    scene.RunFrame();
    EventSystem& events = EventSystem::Instance();
    events.PointerDown(4, {10, 10});
    events.PointerDown(5, {10, 10});  // a second finger does not take it over
    events.Update(0.0f);
    EXPECT_TRUE(selectable.IsSelected());
    EXPECT_EQ(selectable.SelectingFinger(), 4);
    // Finger 5 never held the selection, so the two releases together give a single desel.
    events.PointerUp(5, {10, 10});
    events.PointerUp(4, {10, 10});
    events.Update(0.0f);
    Object& service = scene.CreateObject("Touch");
    FingerSelection& selection = service.Add<FingerSelection>();
    scene.RunFrame();
    // Selecting worked above with no FingerSelection in the scene at all; one that is present but
    // disabled turns it off.
    selection.SetEnabled(false);
    events.PointerDown(4, {10, 10});
    events.Update(0.0f);
    EXPECT_FALSE(selectable.IsSelected());
    events.PointerUp(4, {10, 10});
    selection.SetEnabled(true);
    events.PointerDown(6, {10, 10});
    events.Update(0.0f);
    selectable.SetEnabled(false);  // a selection never outlives the component
    EXPECT_EQ(log, (std::vector<std::string>{"sel#4", "desel", "sel#6", "desel"}));
}

}  // namespace
}  // namespace jv
