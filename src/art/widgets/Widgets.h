#pragma once
// The look's interface pieces, built on engine/ui: outlined display text, lipped buttons that give way under
// the finger, round buttons, pills with an overhanging icon, ribbons, cards, a progress bar with nodes, a
// gauge, hearts, rings, the pointing hand, hint labels, emoji icons and drawn ones (IconShapes.h: gear, arrow,
// tick, cross, star), plus the level-end backdrop (veil, glow, rays, confetti).
//
// Every function adds a child to `parent` and returns what a screen needs to drive it. Sizes are canvas
// units, that is game pixels of the 1080 x 1920 reference: twice the look's 540 x 960 figures.
// Nothing here knows a rule; screens decide what a widget says and when it moves.

#include <string>
#include <vector>

#include "art/widgets/IconShapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"

namespace art {

// The display sizes of the look (counters 23 ... x3 74 at 540 wide), doubled.
enum class TextRole { Counter, Link, Hint, Level, Reward, Title, Praise, X3 };
float RoleSize(TextRole role);

// Rectangle short-hands: a point-anchored box at `anchor` of the parent, offset by `position`.
jv::RectSettings At(jv::vec2 anchor, jv::vec2 position, jv::vec2 size);
jv::RectSettings Filling();  // stretched over the parent

// White chunky text (ink outline and shadow) by default.
jv::Text& AddText(jv::Object& parent, std::string name, jv::RectSettings rect, std::string text, TextRole role,
                  jv::Colour fill = jv::Colour(1.0f));
// The praise word: FFF45C to FF9A1F, a white rim, tilted 5 degrees.
jv::Text& AddPraise(jv::Object& parent, std::string name, jv::RectSettings rect, std::string text);
// An emoji (or any glyph) at `size` canvas units.
jv::Text& AddIcon(jv::Object& parent, std::string name, jv::RectSettings rect, std::string glyph, float size);

struct ButtonWidget {
    jv::Object* object = nullptr;
    jv::Button* button = nullptr;
    jv::LippedBox* face = nullptr;
    jv::Text* label = nullptr;
    ShapeIcon* icon = nullptr;  // a round button's drawn icon
};
// A lipped button with a label on its face.
ButtonWidget AddButton(jv::Object& parent, std::string name, jv::RectSettings rect, jv::ButtonLook look,
                       std::string label, TextRole role = TextRole::Reward);
// A round 100-unit button with an icon: blue (settings) or orange (restart) in the look. The panel's icons
// are drawn shapes, white as in the look; any other is a glyph (an emoji).
ButtonWidget AddRoundButton(jv::Object& parent, std::string name, jv::RectSettings rect, jv::ButtonLook look,
                            IconShape icon);
ButtonWidget AddRoundButton(jv::Object& parent, std::string name, jv::RectSettings rect, jv::ButtonLook look,
                            std::string icon);
// Keeps a graphic's own colour under a selectable (which otherwise tints it white when idle): for veils
// and clear touch catchers.
void KeepColour(jv::Selectable& selectable, jv::Colour colour);
// A text link ("No thanks"): underlined, with a clear box that catches the finger.
ButtonWidget AddLinkButton(jv::Object& parent, std::string name, jv::RectSettings rect, std::string text);

struct PillWidget {
    jv::Object* object = nullptr;
    jv::Text* amount = nullptr;
    jv::Text* icon = nullptr;
};
// A counter pill (216 x 72): white to E2E6FF with an ink outline, its icon overhanging on the left.
PillWidget AddPill(jv::Object& parent, std::string name, jv::RectSettings rect, std::string icon, std::string amount);

// A title ribbon (812 x 156): FF6F7F to F5334F with darker tails; returns its text.
jv::Text& AddRibbon(jv::Object& parent, std::string name, jv::RectSettings rect, std::string text);

// A rounded card with a gradient and an ink outline.
jv::PanelLook CardLook(jv::Colour top = jv::Rgb(0xFFF8EC), jv::Colour bottom = jv::Rgb(0xE8DDFF));
jv::Object& AddCard(jv::Object& parent, std::string name, jv::RectSettings rect, jv::PanelLook look = CardLook());

struct BarWidget {
    jv::Object* object = nullptr;
    jv::Image* fill = nullptr;  // fillAmount 0..1
    std::vector<jv::Object*> nodes;
    jv::Object* marker = nullptr;  // a gauge's pointer, which follows the fill's top
};
// A horizontal bar: track 3A2A72, fill A6F54A to 3CC63C, with `nodeCount` round nodes spread over it.
BarWidget AddProgressBar(jv::Object& parent, std::string name, jv::RectSettings rect, int nodeCount = 0);
// A vertical gauge (104 x 576 in the look): fill FFE03A to FF7A2A from the bottom, and a pointer on its right
// that stays level with the fill's top. Its ends are rounded by half the rect's width, so give it a sized rect
// (a stretched one has no width yet and square ends).
BarWidget AddGauge(jv::Object& parent, std::string name, jv::RectSettings rect);
// The green window across a gauge, with a star, between `from` and `to` (shares of the fill's height): where
// the fill should stop.
jv::Object& AddGaugeWindow(const BarWidget& gauge, float from, float to);
// A node of a progress bar showing `label`, coloured done (green, with a tick), current (gold) or ahead (violet).
enum class NodeState { Done, Current, Ahead };
void ShowNode(jv::Object& node, NodeState state, const std::string& label);

// A row of `count` gold stars of `size`, spaced evenly across the rectangle (a rating).
std::vector<ShapeIcon*> AddStarRow(jv::Object& parent, std::string name, jv::RectSettings rect, int count, float size);

jv::Text& AddHeart(jv::Object& parent, std::string name, jv::RectSettings rect, float size = 88.0f);
// A ring: an outlined disc with a hole of `hole` colour.
jv::Object& AddRing(jv::Object& parent, std::string name, jv::RectSettings rect, jv::Colour colour, jv::Colour hole);
// The pointing hand (216 units), its fingertip at the rectangle's top centre.
jv::Text& AddHand(jv::Object& parent, std::string name, jv::RectSettings rect);
// The pointing hand pressing in a loop: it shrinks to `pressScale` and back in `pressSeconds` each way. Its
// fingertip is at `at`, canvas units from the parent's lower left corner. Returns the hand's holder.
struct PressingHand {
    jv::vec2 at;
    jv::vec2 size{240.0f, 240.0f};
    float pressScale = 0.82f;
    float pressSeconds = 0.45f;
};
jv::Object& AddPressingHand(jv::Object& parent, const PressingHand& hand);
// A hint line at the bottom of the play area, above the banner.
jv::Text& AddHint(jv::Object& parent, std::string text);

// The level-end backdrop: an 80% 241A80 veil that blocks touches, a violet glow, gold rays and confetti.
jv::Object& AddVeil(jv::Object& parent, float alpha = 0.8f);
jv::Object& AddGlow(jv::Object& parent, jv::RectSettings rect);
jv::Object& AddRays(jv::Object& parent, jv::RectSettings rect, int count = 14);
jv::Object& AddConfetti(jv::Object& parent, int count = 80);

// Game pixels the banner covers at the bottom, and the panel at the top: keep play and hints out of both.
inline constexpr float kBannerHeight = 132.0f;
inline constexpr float kPanelHeight = 280.0f;

}  // namespace art
