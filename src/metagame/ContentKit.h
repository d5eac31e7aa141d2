#pragma once
// Shared bits of the micro games' content (not rules): the 3D sets' cameras and canvases, labels and
// press areas that follow 3D things, and the motions of props and panels.

#include <functional>
#include <string>

#include "art/widgets/Motion.h"
#include "art/widgets/Widgets.h"
#include "core/MicroGameManager.h"
#include "engine/math/Space.h"

namespace jv {
class Camera;
class Object;
class Text;
}  // namespace jv

namespace Metagame::content {

inline constexpr jv::vec2 kTop{0.5f, 1.0f};
inline constexpr jv::vec2 kCentre{0.5f, 0.5f};
inline constexpr jv::vec2 kBottom{0.5f, 0.0f};
inline constexpr float kPop = 0.35f;                                  // seconds of a pop in or out
inline constexpr int kSetCameraDepth = 10;                            // over the root scene's camera
inline constexpr float kLowestButtonY = art::kBannerHeight + 120.0f;  // canvas units: clear of the banner

// The day's light and sky for a micro game's own 3D set.
MiniGameSystem::LightAndShadowSettings DayLook();

// A camera for a 3D set, at `at` looking at `target`.
jv::Camera& AddSetCamera(jv::Object& parent, jv::vec3 at, jv::vec3 target, float verticalFov);
// A canvas of the 3D set's own, under the game's screens.
jv::Object& AddSetCanvas(jv::Object& parent);

// A text over a 3D object, following it on screen.
jv::Text& AddWorldLabel(jv::Object& canvas, const std::string& name, jv::Object& target,
                        std::function<jv::Camera*()> camera, const std::string& text, float size,
                        jv::vec2 offset = jv::vec2(0.0f));
// A clear press area over a 3D object; returns its object (it carries a PressCatcher).
jv::Object& AddWorldCatcher(jv::Object& canvas, const std::string& name, jv::Object& target,
                            std::function<jv::Camera*()> camera, jv::vec2 size);

// Motions: pops the target in (optionally reporting `event`), pops it out and reports `event`.
void DefinePopIn(art::MotionPlayer& player, const std::string& trigger, jv::Object& target,
                 const std::string& event = "", float hold = 0.0f);
void DefinePopOut(art::MotionPlayer& player, const std::string& trigger, jv::Object& target,
                  const std::string& event = "", bool deactivate = false);

// A centred card with a ribbon title: the look of the 2D offers. Returns the card.
jv::Object& AddOfferCard(jv::Object& content, const std::string& title, jv::vec2 size, float y = 60.0f);

}  // namespace Metagame::content
