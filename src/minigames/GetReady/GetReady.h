#pragma once
// GetReady's content: the mini-game's object template and its level templates. The application registers
// the template in its template list (RegisterGetReady); the level list names the variants.

#include <string>
#include <vector>

#include "core/LevelData.h"
#include "engine/scene/Template.h"

namespace jv {
class Object;
}

namespace MiniGames::GetReady_Minigame {

inline constexpr const char* kTemplateKey = "minigames/GetReady";

// The picture that offers rewarded item 1, the travellers' template with more to hide (item 0 is the
// player's from the start).
inline constexpr const char* kTravellersPicture = "\U0001F9F3";

// The level templates, in order (Levels.cpp); the third is the rewarded item's.
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): the check-in booth, camera, canvas with checklist and countdown.
jv::Template MiniGameTemplate();
void RegisterGetReady(MiniGameSystem::MiniGamesPrefabList& list);

// The forbidden things a rider may carry (Items.cpp): a tappable model, and its checklist glyph.
enum class ItemKind { IceCream, Soda, Balloon, Camera, Lollipop, Phone };
const char* ItemGlyph(ItemKind kind);
// Builds the item's model under `parent`, with the collider that taps find.
jv::Object& AddItemModel(jv::Object& parent, ItemKind kind);
// The empty play area behind the rider: a wide, thin collider.
void AddEmptyArea(jv::Object& object);

// The ride's boarding platform behind the counter (Platform.cpp); riders walk on its deck.
inline constexpr float kDeckHeight = 0.16f;  // metres
void AddPlatform(jv::Object& root);

}  // namespace MiniGames::GetReady_Minigame
