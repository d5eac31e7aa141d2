#pragma once
// The platform's input events, read once a frame at the start of the input phase (before EventSystem::Update).
//
// - Mouse (left button) and touches become pointers of the event system, in game pixels. The mouse is pointer
//   0; each touch takes the lowest id no other pointer holds while it is down. Touches the platform turns into
//   mouse events are read as touches only.
// - Keys and typed text are kept and raised as events. While the game stands still (Engine::GameStandsStill:
//   an advertisement over it, or a held frame) key presses and typed text are dropped, so nothing typed then
//   reaches the game, neither then nor later; a key held since before is still released, so none is left down.
// - The window: quit asks the engine to quit; focus gained or lost raises Engine::Focused; minimised and
//   restored raise Engine::Paused; a resize sets the screen's window size. Focus loss, minimising and the
//   pointer leaving the window release every pointer (EventSystem::ReleaseAll), so none is left down.
//
// Main thread only. Without a platform (no events subsystem) Poll does nothing.

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/base/Event.h"

namespace jv {

enum class Key : std::uint16_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    Delete,
    Backquote,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

class PlatformInput {
public:
    static void Poll();

    static bool IsKeyDown(Key key);
    static bool WasKeyPressed(Key key);   // this frame
    static bool WasKeyReleased(Key key);  // this frame
    static bool PrimaryButtonHeld();      // the mouse's left button

    static Event<Key, bool>& KeyChanged();  // key, down; repeats of a held key are not raised
    static Event<const std::string&>& TextTyped();
    static Event<glm::ivec2>& WindowResized();  // window pixels

    static void StartTextInput();
    static void StopTextInput();

    // Forgets keys, buttons and touches; for tests.
    static void Reset();
};

}  // namespace jv
