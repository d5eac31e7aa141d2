#pragma once
// HorrorRide's interface pieces that the level variants build: the arrows' glyphs (a white arrow with an
// ink outline, drawn once into a texture and turned to its direction) and the tutorial, a hand that swipes
// up under the first arrow above "SWIPE THE ARROW'S WAY!", entering on "Enter" and leaving on "Exit".

#include <string>

#include "minigames/HorrorRide/HorrorRideTypes.h"

namespace jv {
class Animator;
class Image;
class Object;
}  // namespace jv

namespace MiniGames::HorrorRide_Minigame {

inline constexpr float kArrowSize = 300.0f;  // canvas units

std::string ArrowName(HorrorRideScripts::SwipeDirection direction);  // "Arrow Up", "Arrow Left", ...
// The glyph under an arrow's root, turned to `direction`; the arrow's rules tint it.
jv::Image& AddArrowGlyph(jv::Object& arrow, HorrorRideScripts::SwipeDirection direction);
// The tutorial's own canvas under the level; returns its animator.
jv::Animator& AddTutorial(jv::Object& level);

}  // namespace MiniGames::HorrorRide_Minigame
