#pragma once
// The screens' content: what an editor would hold for each screen, as plain functions that build its tree
// under the screen registry's object. The application calls BuildScreens once on the object that carries
// UIManager (inside the interface canvas) and BuildLoadingScreen once at start.
//
// Which level-end variant the popup shows is one line: `kLevelEndVariant`.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace jv {
class Object;
class Scene;
}  // namespace jv

namespace screens {

// Sort orders of the interface's layers, back to front. The interface canvas holds the panel, the
// two-dimensional micro games, the floating bubbles, the description and the tutorial hand. Each screen
// with a dimmed backdrop, and whatever must show over such a screen, draws in a layer of its own, so that
// the backdrop covers everything under it wherever its screen sits in the tree (the settings popup lives
// inside the panel, which hides it with the panel).
inline constexpr int kInterfaceSortOrder = 100;     // over every mini-game's canvas (0)
inline constexpr int kPopupSortOrder = 110;         // level end, second chance, rate-us
inline constexpr int kSettingsSortOrder = 111;      // the settings popup
inline constexpr int kNoConnectionSortOrder = 120;  // over any popup, as it blocks the whole game
inline constexpr int kToastSortOrder = 130;         // a short message answers a button on any popup
inline constexpr int kTransitionSortOrder = 140;

enum class LevelEndVariant { LevelComplete, TrainingDay, X3Collect };
inline constexpr LevelEndVariant kLevelEndVariant = LevelEndVariant::TrainingDay;

jv::Template LevelEndVariantTemplate(LevelEndVariant variant);
jv::Template SecondChanceVariantTemplate(bool skip);

void BuildGamePanel(jv::Object& uiRoot);
void BuildLevelEndPopup(jv::Object& uiRoot, LevelEndVariant variant = kLevelEndVariant);
void BuildSecondChancePopups(jv::Object& uiRoot);
void BuildNoConnectionPopup(jv::Object& uiRoot);
void BuildOverlays(jv::Object& uiRoot);
void BuildTransitions(jv::Object& uiRoot);
// Every screen above, in registry order.
void BuildScreens(jv::Object& uiRoot, LevelEndVariant variant = kLevelEndVariant);

// The loading screen: its own canvas above everything, removed when the game is ready.
jv::Object& BuildLoadingScreen(jv::Scene& scene);

}  // namespace screens
