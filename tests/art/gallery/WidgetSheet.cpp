#include "art/gallery/WidgetSheet.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/widgets/Widgets.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace art::gallery {
namespace {

// Canvas units from the screen's top centre, as the screens place things below the panel.
constexpr jv::vec2 kTop{0.5f, 1.0f};
constexpr jv::Colour kCaption = jv::Rgb(0xFFF8EC);

jv::RectSettings FromTop(jv::vec2 position, jv::vec2 size) {
    return At(kTop, position, size);
}

void Caption(jv::Object& canvas, jv::vec2 position, const std::string& text) {
    AddText(canvas, "Caption", FromTop(position, {420, 60}), text, TextRole::Counter, kCaption);
}

void AddBackdrop(jv::Object& canvas) {
    jv::Object& backdrop = jv::CreateStretched(canvas, "Backdrop");
    backdrop.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0x7A4DE0), .bottomColour = jv::Rgb(0x241A80)});
    AddGlow(canvas, FromTop({0, -620}, {900, 900}));
    AddRays(canvas, FromTop({0, -620}, {1600, 1600}));
    AddConfetti(canvas, 60);
}

// Three stars over the title ribbon, the praise word below them.
void AddRewardTitle(jv::Object& canvas) {
    constexpr std::array<float, 3> kStarSizes{168.0f, 216.0f, 168.0f};
    constexpr std::array<float, 3> kStarX{-230.0f, 0.0f, 230.0f};
    constexpr std::array<float, 3> kStarY{-390.0f, -350.0f, -390.0f};
    for (std::size_t i = 0; i < kStarSizes.size(); ++i) {
        const float size = kStarSizes[i];
        AddShapeIcon(canvas, "Star", FromTop({kStarX[i], kStarY[i]}, {size, size}), IconShape::Star, size, GoldStar());
    }
    AddRibbon(canvas, "Ribbon", FromTop({0, -540}, {812, 156}), "COMPLETE!");
    AddPraise(canvas, "Praise", FromTop({0, -740}, {900, 180}), "AWESOME!");
}

// The same reward button up and held down: the held one's face has sunk onto its lip.
void AddButtons(jv::Object& canvas) {
    constexpr jv::vec2 kSize{440, 150};
    AddButton(canvas, "Up", FromTop({-235, -950}, kSize), jv::ButtonLooks::Reward(), "GET x3");
    ButtonWidget held = AddButton(canvas, "Pressed", FromTop({235, -950}, kSize), jv::ButtonLooks::Reward(), "GET x3");
    jv::PointerEvent press;
    held.button->OnPointerDown(press);
    Caption(canvas, {-235, -1055}, "up");
    Caption(canvas, {235, -1055}, "pressed");
}

// A card with an amount, hearts, rings and a text link.
void AddCardsAndCounters(jv::Object& canvas) {
    jv::Object& card = AddCard(canvas, "Card", FromTop({-190, -1200}, {420, 130}));
    AddIcon(card, "Cash", At({0.0f, 0.5f}, {70, 0}, {110, 110}), "\U0001F4B5", 88);
    AddText(card, "Amount", At({0.5f, 0.5f}, {50, 0}, {260, 110}), "+150", TextRole::Reward, jv::Rgb(0xFFD22E));
    constexpr int kHearts = 3;
    constexpr float kHeartSpacing = 96.0f;
    for (int i = 0; i < kHearts; ++i) {
        const float x = 200.0f + kHeartSpacing * static_cast<float>(i - 1);
        AddHeart(canvas, "Heart", FromTop({x, -1170}, {96, 96}));
    }
    AddRing(canvas, "Ring", FromTop({390, -1170}, {110, 110}), jv::Rgb(0xFFC21F), jv::Rgb(0x7A4DE0));
    AddRing(canvas, "Ring", FromTop({390, -1300}, {84, 84}), jv::Rgb(0x1FD1C1), jv::Rgb(0x5B3CC4));
    AddLinkButton(canvas, "NoThanks", FromTop({-190, -1310}, {300, 80}), "No thanks");
}

// The gauge of a hold game, and the pointing hand pressing a round button.
void AddPlayPieces(jv::Object& canvas) {
    BarWidget gauge = AddGauge(canvas, "Gauge", FromTop({-440, -1500}, {104, 420}));
    gauge.fill->fillAmount = 0.6f;
    const jv::vec2 buttonAt{330.0f, -1560.0f};
    AddRoundButton(canvas, "Press", FromTop(buttonAt, {120, 120}), jv::ButtonLooks::Orange(), "\U0001F388");
    constexpr float kCanvasWidth = 1080.0f;
    constexpr float kCanvasHeight = 1920.0f;
    constexpr jv::vec2 kOnTheFace{20.0f, 0.0f};  // canvas units from the button's middle
    AddPressingHand(canvas,
                    {.at = {kCanvasWidth * 0.5f + buttonAt.x + kOnTheFace.x, kCanvasHeight + buttonAt.y + kOnTheFace.y},
                     .size = {200, 200}});
}

// A row of emoji icons from the colour font, each outlined in ink.
void AddIcons(jv::Object& canvas) {
    constexpr std::array<const char*, 7> kIcons{"\U0001F388", "\U0001F37F", "\U0001F511", "\U0001F4B0",
                                                "\U0001F3A1", "\U0001F36D", "\U0001F3A2"};
    constexpr float kSpacing = 104.0f;
    constexpr float kRowMiddle = 60.0f;
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        const float x = kRowMiddle + kSpacing * (static_cast<float>(i) - 3.0f);
        AddIcon(canvas, "Icon", FromTop({x, -1420}, {96, 96}), kIcons[i], 88);
    }
}

// Every drawn icon, white with the ink outline and shadow of the chunky type (as on busy ground), the star
// in gold.
void AddDrawnIcons(jv::Object& canvas) {
    constexpr std::array<IconShape, 5> kShapes{IconShape::Gear, IconShape::Arrow, IconShape::Tick, IconShape::Cross,
                                               IconShape::Star};
    constexpr float kSize = 76.0f;
    constexpr float kSpacing = 100.0f;
    constexpr float kRowMiddle = -50.0f;
    for (std::size_t i = 0; i < kShapes.size(); ++i) {
        const float x = kRowMiddle + kSpacing * (static_cast<float>(i) - 2.0f);
        IconLook look = GoldStar();
        if (kShapes[i] != IconShape::Star) {
            look = WhiteIcon();
            look.outline = 0.1f;
            look.shadow = 0.07f;
        }
        AddShapeIcon(canvas, "Drawn", FromTop({x, -1560}, {kSize, kSize}), kShapes[i], kSize, look);
    }
}

}  // namespace

void AddLevelPanel(jv::Object& canvas, const std::string& level, int done) {
    // Three numbered stages and the gift at the end, which sits on a fourth node.
    constexpr int kStages = 3;
    constexpr float kPastTheNode = 0.1f;  // of a stage: the fill reaches a little way towards the next node
    AddRoundButton(canvas, "Settings", FromTop({-440, -90}, {100, 100}), jv::ButtonLooks::Blue(), IconShape::Gear);
    AddRoundButton(canvas, "Restart", FromTop({-440, -220}, {100, 100}), jv::ButtonLooks::Orange(), IconShape::Arrow);
    AddText(canvas, "Level", FromTop({-50, -76}, {520, 110}), level, TextRole::Level);
    AddPill(canvas, "Cash", FromTop({390, -80}, {236, 76}), "\U0001F4B5", "1,250");
    AddPill(canvas, "Gems", FromTop({390, -190}, {236, 76}), "\U0001F48E", "36");
    BarWidget progress = AddProgressBar(canvas, "Progress", FromTop({-62, -190}, {436, 52}), kStages + 1);
    progress.fill->fillAmount = std::min(1.0f, (static_cast<float>(done) + kPastTheNode) / kStages);
    for (int i = 0; i < kStages; ++i) {
        const NodeState state = i < done ? NodeState::Done : (i == done ? NodeState::Current : NodeState::Ahead);
        ShowNode(*progress.nodes[static_cast<std::size_t>(i)], state, std::to_string(i + 1));
    }
    AddIcon(*progress.nodes.back(), "Gift", At({0.5f, 0.5f}, {6, 10}, {110, 110}), "\U0001F381", 88);
}

std::string WidgetSheet(Studio& studio, const std::string& directory) {
    jv::Scene scene;
    jv::Object& canvas = jv::CreateCanvas(scene, "Canvas");
    AddBackdrop(canvas);
    AddLevelPanel(canvas, "LEVEL 7", 1);
    AddRewardTitle(canvas);
    AddButtons(canvas);
    AddCardsAndCounters(canvas);
    AddPlayPieces(canvas);
    AddIcons(canvas);
    AddDrawnIcons(canvas);
    AddHint(canvas, "HOLD TO INFLATE");
    // One frame's starts and late frame: the buttons show their states (the held one stays down).
    scene.RunStarts();
    scene.RunLateFrame();
    const std::string path = directory + "/widgets.png";
    studio.Shoot({540, 960}).Write(path);
    return path;
}

}  // namespace art::gallery
