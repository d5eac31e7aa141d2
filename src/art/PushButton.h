#pragma once
// A push button for a counter: the interface's lipped button made solid. A cream collar stands on the
// counter with a ring of ink round its top; on it the lip, a band in the face's darker shade; on the lip
// the glossy face, a low dome. The face sits in a child named "Cap" whose origin is the lip's top, so
// scaling the cap's height towards kPushButtonPressedHeight sinks the face onto the lip, as the
// interface's buttons give way under the finger.

#include <cstdint>

#include "art/Palette.h"
#include "engine/scene/Object.h"

namespace art {

struct PushButtonLook {
    Colour face = Hex(0x4FD65A);
    Colour lip = Hex(0x1F8F34);
    Colour collar = Palette::Cream;
    float radius = 0.17f;  // metres, the face's
};

// The look's green button (the reward button's colours).
PushButtonLook GreenPushButton();

// The cap's height, as a share of its own, when the button is pressed right down.
inline constexpr float kPushButtonPressedHeight = 0.3f;

struct PushButton {
    jv::Object* object = nullptr;
    jv::Object* cap = nullptr;  // scale its height to press
};

// Adds the button as a child `name` of `parent`, standing on the parent's origin.
PushButton AddPushButton(jv::Object& parent, const char* name, const PushButtonLook& look = GreenPushButton());

}  // namespace art
