/*
 * Drains the SDL event queue once per Poll and spreads it out: keys into per-key tables and an
 * event, mouse and fingers into the EventSystem as numbered pointers, window and app changes into
 * Screen and the Engine's events. Pointer calls only queue there, so their effects show after
 * EventSystem::Update, while key state is current as soon as Poll returns. Everything is shared
 * through one static InputState.
 */
#include "engine/input/PlatformInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/app/Engine.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"

namespace jv {
namespace {

constexpr int kMousePointer = 0;
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// The down table holds for as long as a key is held; pressed and released mark changes seen by the
// latest Poll and are wiped by the next.
struct InputState {
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> pressed{};
    std::array<bool, kKeyCount> released{};
    bool mouseHeld = false;
    bool minimised = false;
    std::map<SDL_FingerID, int> touches;  // platform finger -> pointer id
    Event<Key, bool> keyChanged;
    Event<const std::string&> textTyped;
    Event<glm::ivec2> windowResized;
};

InputState& State() {
    static InputState state;
    return state;
}

Key FromKeycode(SDL_Keycode code) {
    // SDL's letter codes run without gaps, and so must Key's: SDLK_c is SDLK_a + 2 and becomes
    // Key::A + 2. The digits and function keys below rely on the same.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    }
    static const std::map<SDL_Keycode, Key> named = {
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_DELETE, Key::Delete},
        {SDLK_BACKQUOTE, Key::Backquote},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_RALT, Key::RightAlt},
    };
    auto it = named.find(code);
    // Keys not listed become Unknown, which OnKey drops.
    return it == named.end() ? Key::Unknown : it->second;
}

std::size_t Index(Key key) {
    // A value past the end, such as Key::Count itself, shares the last slot instead of reading
    // outside the arrays.
    return std::min(static_cast<std::size_t>(key), kKeyCount - 1);
}

// The lowest id that no pointer of the event system, and no touch of ours, holds.
int FreeTouchId() {
    const auto& touches = State().touches;
    for (int id = 0;; ++id) {
        const bool taken = std::any_of(touches.begin(), touches.end(), [id](const auto& t) { return t.second == id; });
        // The mouse's id is barred only while its button is held, so otherwise the first finger
        // can take 0. With touches on 0 and 2, the next finger gets 1.
        const bool mouse = id == kMousePointer && State().mouseHeld;
        // A finger lifted in this same Poll is still down here, as its up is only queued. Its id
        // is not handed out again until that up has been delivered.
        if (!taken && !mouse && !EventSystem::Instance().IsPointerDown(id)) {
            return id;
        }
    }
}

vec2 FingerToGame(float x, float y) {
    // SDL gives finger positions as fractions of the window: x = 0.5 in a window 1280 wide is 640.
    const glm::vec2 window = glm::vec2(Screen::WindowSize());
    return Screen::WindowToGame(glm::vec2(x, y) * window);
}

void OnKey(const SDL_KeyboardEvent& event, bool down) {
    InputState& state = State();
    const Key key = FromKeycode(event.keysym.sym);
    // Auto-repeat is dropped, so holding a key counts as one press.
    if (key == Key::Unknown || event.repeat) {
        return;
    }
    if (Engine::GameStandsStill() && (down || !state.down[Index(key)])) {
        return;  // dropped: the game is not there to hear it; a key held since before still comes up
    }
    // A tap that goes down and up within one Poll leaves this false but sets both pressed and
    // released, so it is not missed.
    state.down[Index(key)] = down;
    (down ? state.pressed : state.released)[Index(key)] = true;
    // Raised after the tables are updated, so a listener that asks for the key's state gets the
    // new one.
    state.keyChanged.Raise(key, down);
}

void OnMouseButton(const SDL_MouseButtonEvent& event, bool down) {
    // Mouse events that SDL makes up from touches carry this id; the finger events already cover
    // them.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const vec2 position = Screen::WindowToGame(glm::vec2(event.x, event.y));
    State().mouseHeld = down;
    if (down) {
        EventSystem::Instance().PointerDown(kMousePointer, position);
    } else {
        EventSystem::Instance().PointerUp(kMousePointer, position);
    }
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which != SDL_TOUCH_MOUSEID) {
        EventSystem::Instance().PointerMove(kMousePointer, Screen::WindowToGame(glm::vec2(event.x, event.y)));
    }
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    auto& touches = State().touches;
    EventSystem& events = EventSystem::Instance();
    const vec2 position = FingerToGame(event.x, event.y);
    // Motion or up from a finger not in the map is ignored, for instance after ReleaseEverything
    // cleared it; that finger counts again from its next down.
    auto it = touches.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A second down from a finger already in the map keeps its pointer id.
        const int id = it != touches.end() ? it->second : FreeTouchId();
        touches[event.fingerId] = id;
        events.PointerDown(id, position);
    } else if (it != touches.end() && event.type == SDL_FINGERMOTION) {
        events.PointerMove(it->second, position);
    } else if (it != touches.end() && event.type == SDL_FINGERUP) {
        // The id is read through the iterator, so the entry is erased only afterwards.
        events.PointerUp(it->second, position);
        touches.erase(it);
    }
}

// Ends the gestures on both sides: the map here forgets its fingers, and the event system queues a
// cancel for its pointers.
void ReleaseEverything() {
    State().touches.clear();
    State().mouseHeld = false;
    EventSystem::Instance().ReleaseAll();
}

void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const glm::ivec2 size(event.data1, event.data2);
            // The size is stored before the event is raised, so listeners that ask Screen get the
            // new one.
            Screen::SetWindowSize(size);
            State().windowResized.Raise(size);
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Engine::Focused().Raise(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The cancels are queued before listeners hear of the lost focus; the minimise and
            // background cases keep the same order.
            ReleaseEverything();
            Engine::Focused().Raise(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            ReleaseEverything();
            State().minimised = true;
            Engine::Paused().Raise(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // Restored from maximised is no resume.
            if (State().minimised) {
                State().minimised = false;
                Engine::Paused().Raise(false);
            }
            break;
        case SDL_WINDOWEVENT_LEAVE:
            ReleaseEverything();
            break;
        default:
            break;
    }
}

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Engine::RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            OnWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            ReleaseEverything();
            Engine::Paused().Raise(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Engine::Paused().Raise(false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event.key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            // Text typed while the game stands still is dropped, as key presses are.
            if (!Engine::GameStandsStill()) {
                State().textTyped.Raise(std::string(event.text.text));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(event.tfinger);
            break;
        default:
            break;
    }
}

}  // namespace

void PlatformInput::Poll() {
    InputState& state = State();
    // The marks are cleared before the early return below, so they last one Poll even when SDL's
    // events are not running.
    state.pressed.fill(false);
    state.released.fill(false);
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    // The mouse is read as the mouse only, never also as a touch copy of it.
    static const bool kNoTouchCopies = SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    (void)kNoTouchCopies;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Dispatch(event);
    }
}

// True for as long as the key is held, unlike the two below, which are true only between the Poll
// that saw the change and the next.
bool PlatformInput::IsKeyDown(Key key) {
    return State().down[Index(key)];
}
bool PlatformInput::WasKeyPressed(Key key) {
    return State().pressed[Index(key)];
}
bool PlatformInput::WasKeyReleased(Key key) {
    return State().released[Index(key)];
}
bool PlatformInput::PrimaryButtonHeld() {
    return State().mouseHeld;
}

Event<Key, bool>& PlatformInput::KeyChanged() {
    return State().keyChanged;
}
Event<const std::string&>& PlatformInput::TextTyped() {
    return State().textTyped;
}
Event<glm::ivec2>& PlatformInput::WindowResized() {
    return State().windowResized;
}

void PlatformInput::StartTextInput() {
    SDL_StartTextInput();
}
void PlatformInput::StopTextInput() {
    SDL_StopTextInput();
}

// Clears the state without raising anything. Listeners on the three events stay subscribed.
void PlatformInput::Reset() {
    InputState& state = State();
    state.down.fill(false);
    state.pressed.fill(false);
    state.released.fill(false);
    state.mouseHeld = false;
    state.minimised = false;
    state.touches.clear();
}

}  // namespace jv
