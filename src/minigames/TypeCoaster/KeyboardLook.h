#pragma once
// The on-screen keyboard as TypeCoaster shows it: a lower-case QWERTY layout on a violet panel above the
// banner, white keys with ink captions and a magnified preview above the key being touched.

#include "engine/scene/Object.h"

namespace jv {
class Camera;
}

namespace VirtualKeyboard {
class Keyboard;
}

namespace MiniGames::TypeCoaster_Minigame {

inline constexpr float kKeyboardBottom = 150.0f;  // canvas units: clear of the banner's 132
inline constexpr float kKeyboardHeight = 600.0f;

// Builds the keyboard under `canvas` and returns its facade (on the keyboard's root).
VirtualKeyboard::Keyboard& BuildKeyboard(jv::Object& canvas);

// While the keyboard is shown fully opaque, `camera` draws only the part of the scene above it.
void DrawSceneAboveKeyboard(VirtualKeyboard::Keyboard& keyboard, jv::Camera& camera);

}  // namespace MiniGames::TypeCoaster_Minigame
