#pragma once
// The on-screen keyboard as TypeCoaster shows it: a lower-case QWERTY layout on a violet panel above the
// banner, white keys with ink captions and a magnified preview above the key being touched.

#include "engine/scene/Object.h"

namespace VirtualKeyboard {
class Keyboard;
}

namespace MiniGames::TypeCoaster_Minigame {

inline constexpr float kKeyboardBottom = 150.0f;  // canvas units: clear of the banner's 132
inline constexpr float kKeyboardHeight = 600.0f;

// Builds the keyboard under `canvas` and returns its facade (on the keyboard's root).
VirtualKeyboard::Keyboard& BuildKeyboard(jv::Object& canvas);

}  // namespace MiniGames::TypeCoaster_Minigame
