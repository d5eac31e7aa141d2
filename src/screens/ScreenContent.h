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
void BuildScreens(jv::Object& uiRoot);

// The loading screen: its own canvas above everything, removed when the game is ready.
jv::Object& BuildLoadingScreen(jv::Scene& scene);

}  // namespace screens
