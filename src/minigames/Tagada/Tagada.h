#pragma once
// Tagada's content: the mini-game's object template. The template (Scene.cpp) holds the park, the ride
// with its bouncing dish, its bench and the other riders, the onlookers' stand behind it (TagadaCrowd.h),
// the camera and the canvas with the parts' tap buttons and the hint; Riders.cpp holds the two riders, one
// a rewarded item. The level index is not used, so the game has one variant (Za).

#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Template.h"

namespace jv {
class Object;
}  // namespace jv

namespace MiniGames::Tagada_Minigame {

namespace TagadaScripts {
class Tagada_Player;
class TagadaButtonPlacer;
}  // namespace TagadaScripts

inline constexpr int kVariantCount = 1;
inline constexpr int kRiderCount = 2;  // one a rewarded item
// The picture that offers rewarded item 1, the rider in the cowboy hat (item 0 rides from the start).
inline constexpr const char* kCowboyRiderPicture = "\U0001F920";

jv::Template MiniGameTemplate();

// The riders, inactive, on the bench at `seat`, with their tap buttons on the placer's layer (Riders.cpp).
std::vector<TagadaScripts::Tagada_Player*> BuildRiders(jv::Object& seat, TagadaScripts::TagadaButtonPlacer& placer);

// The floor collider (Bodies.cpp).
void AddFloor(jv::Object& object, jv::vec3 centre, jv::vec3 size);

}  // namespace MiniGames::Tagada_Minigame
