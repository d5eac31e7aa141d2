#pragma once
// The micro games' content: what an editor would hold for each, as template functions that build the
// inactive object tree with its micro game on it. The application registers each with
// GameTemplates::RegisterMicroGame, one line a type:
//
//     templates.RegisterMicroGame(MicroGameTypes::Spinner, &Metagame::MakeSpinnerTemplate);
//
// BuildMetaGame adds the meta-game's pieces of the screen layer under the screen registry's object: the
// floating 3D overlays (their camera and plane), the two money bubble overlays, the parent the key
// system's slots go under, and the link that pays keys, chests and bubbles into the game data. Its result
// goes into UIManagerSettings.

#include <functional>

#include "engine/scene/Template.h"

namespace jv {
class Object;
}

namespace Metagame {

jv::Template MakeCharacterOfferTemplate();          // RewardedObjectPopupCharacterRW
jv::Template MakeMysteryBoxTemplate();              // MysteryBox
jv::Template MakeSpinnerTemplate();                 // Spinner
jv::Template MakeItemOfferForMoneyTemplate();       // RewardedObjectPopupItemWithMoney
jv::Template MakeCharacterOfferForMoneyTemplate();  // RewardedObjectPopupCharacterWithMoney
jv::Template MakeItemOfferTemplate();               // RewardedObjectPopupItemRW
jv::Template MakeToolsetTemplate();                 // Toolset
jv::Template MakeChestroomTemplate();               // Chestroom
jv::Template MakeChestroomKeySystemTemplate();      // ChestroomKeySystem
jv::Template MakeProgressionRoadTemplate();         // ProgressionSystem

struct MetaGameParts {
    jv::Object* keySystemParent = nullptr;             // UIManagerSettings::floating3DItemOverlayUIsHandlerParent
    std::function<void()> initializeFloatingOverlays;  // UIManagerSettings::initializeFloatingOverlays
};
MetaGameParts BuildMetaGame(jv::Object& uiRoot);

}  // namespace Metagame
