// The drink stand, in the stall's own metres (the stall is scaled up so that the rules' world points,
// which bind this layout, land on its counter): the drink machine on the counter's right, with the
// orange tap at its left end and the kiwi tap at its right end, each under a big fruit, the shelf of cups
// on the counter's front straight before the machine's middle, and the queue behind the counter, its front
// customer where the served cup is carried to. The order bubbles are canvas pieces that follow the customers' heads.
//
// The shelf stands between the two taps as the screen shows them, both from the stall camera and from
// the close-up: a finger that pressed a cup and then slides to either tap moves towards that tap from
// where the cup arrives, so the cup, which follows the finger, reaches the tap the finger aims at.

#include "minigames/EnergyDrink/Stand.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/GuestRig.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "art/StallScene.h"
#include "art/Stream.h"
#include "art/widgets/Widgets.h"
#include "engine/base/Screen.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/input/FingerSelectable.h"
#include "engine/math/Space.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/EnergyDrink/CupBehaviour.h"
#include "minigames/EnergyDrink/CupGroup.h"
#include "minigames/EnergyDrink/CustomerBehaviour.h"
#include "minigames/EnergyDrink/DragTranslate.h"
#include "minigames/EnergyDrink/DrinkMachine.h"
#include "minigames/EnergyDrink/FillShape.h"

namespace MiniGames::EnergyDrink_Minigame {
namespace {

using namespace EnergyDrinkScripts;
using art::Palette;

constexpr float kStandScale = 2.0f;  // world metres a stall metre
// Where a cup arrives at the machine, in stall metres; the stand is placed so that this is the rules' point.
// It stands on the back of the counter and the shelf on its front, so that a cup sliding between shelf
// and machine passes no tap near enough to be filled on the way.
constexpr jv::vec3 kArrival{0.35f, 1.2f, -1.3f};
constexpr float kPropDetail = 1.0f;

// The machine: a cabinet on the counter's right, a tray at the arrival's height and a tap either side.
constexpr float kTapOffset = 0.3f;  // stall metres from the arrival to each tap
constexpr float kMachineHalfWidth = 0.4f;
constexpr float kMachineBack = 0.16f;  // the cabinet's depth behind the tray's middle
constexpr float kNozzleAbove = 0.27f;  // above the tray
constexpr float kCabinetTop = 0.55f;   // above the tray
constexpr float kDragReach = 0.38f;    // how far either way of the arrival a cup can be dragged
// World metres a dragged cup moves in a frame: under the width of a tap's reach (twice the machine's fill
// distance), so that a cup never steps over a tap, and quick enough to keep up with a brisk slide.
constexpr float kDragStep = 0.08f;
constexpr float kDropRadius = 0.045f;
constexpr float kDropPulseScale = 1.25f;
constexpr float kDropPulseSeconds = 0.5f;

// The shelf: one stack of nested cups a size, the top cup first, on a low board at the counter's front,
// its middle stack straight in front of where a cup arrives.
constexpr std::array<float, kCupSizeCount> kGroupX{kArrival.x - 0.15f, kArrival.x, kArrival.x + 0.165f};
constexpr float kShelfZ = -1.72f;
constexpr float kShelfHeight = 0.05f;
constexpr float kShelfDepth = 0.2f;
constexpr float kNestStep = 0.022f;  // how far each cup of a stack stands out of the one below
constexpr int kCupsPerGroup = 3;
struct CupLook {
    float radius;  // at the rim
    float height;
};
constexpr std::array<CupLook, kCupSizeCount> kCupLooks{{{0.05f, 0.1f}, {0.062f, 0.14f}, {0.074f, 0.19f}}};
constexpr float kCupTouchMargin = 0.03f;  // the collider is this much bigger than the cup all round

// The queue: places behind the counter, the front one where the served cup ends.
constexpr float kCustomerScale = 1.15f;
constexpr float kQueueStep = 0.85f;
constexpr float kQueueSway = 0.22f;  // alternate sideways shift of the places behind
constexpr float kCustomerDetail = 1.0f;
constexpr float kBackCustomerDetail = 0.7f;

// The bubble, canvas units.
constexpr jv::vec2 kBubbleSize{250.0f, 150.0f};
constexpr float kBubbleAboveHead = 0.32f;     // stall metres over the head
constexpr float kPanelButtonsWidth = 150.0f;  // the panel's round buttons down the left, below its bar
constexpr float kScreenMargin = 20.0f;
constexpr float kHeadHeight = 1.9f;  // stall metres, at the customer scale

const std::array<art::Colour, kFlavourCount> kJuiceColours{art::Hex(0xFF9A1F), art::Hex(0x8CD43A)};
const std::array<const char*, kFlavourCount> kFruitGlyphs{"\U0001F34A", "\U0001F95D"};
const std::array<const char*, kCupSizeCount> kSizeLetters{"S", "M", "L"};
const art::Colour kCupColour = art::Hex(0xFFFFFF);
const art::Colour kCupBand = art::Hex(0xFF5C8A);
const art::Colour kMachineColour = art::Hex(0x5B6CFF);
const art::Colour kMachineTrim = art::Hex(0xFFE03A);

jv::vec3 StandOrigin() {
    return CupBehaviour::kMachinePosition - kStandScale * kArrival;
}

// A stall point of a rules' world point.
jv::vec3 ToStall(jv::vec3 world) {
    return (world - StandOrigin()) / kStandScale;
}

jv::Material Lit() {
    return jv::Material{.perPixelLight = true};
}

art::SharedMesh CupMesh(CupSize size) {
    const CupLook look = kCupLooks[static_cast<std::size_t>(size)];
    return art::MeshCache::Shared().Get("EnergyDrinkCup", static_cast<std::uint32_t>(size), kPropDetail,
                                        [look](std::uint32_t, float detail) {
                                            art::MeshBuilder b{detail};
                                            const float foot = look.radius * 0.72f;
                                            b.Lathe({.profile = {{0.0f, 0.0f},
                                                                 {foot, 0.0f},
                                                                 {foot, 0.0f},
                                                                 {look.radius, look.height},
                                                                 {look.radius * 0.92f, look.height},
                                                                 {foot * 0.92f, 0.01f}},
                                                     .colour = kCupColour,
                                                     .bands = {look.height * 0.35f, look.height * 0.62f},
                                                     .bandColour = kCupBand,
                                                     .gloss = art::Gloss::Paint});
                                            return b.Build();
                                        });
}

// The juice inside a cup: a column from the cup's floor to just under its rim, scaled in height by the fill.
art::SharedMesh JuiceMesh(CupSize size, DrinkFlavour flavour) {
    const CupLook look = kCupLooks[static_cast<std::size_t>(size)];
    const art::Colour colour = kJuiceColours[static_cast<std::size_t>(flavour)];
    const auto seed = static_cast<std::uint32_t>(size) * kFlavourCount + static_cast<std::uint32_t>(flavour);
    return art::MeshCache::Shared().Get("EnergyDrinkJuice", seed, kPropDetail, [look, colour](std::uint32_t, float d) {
        art::MeshBuilder b{d};
        const float foot = look.radius * 0.66f;
        b.Lathe({.profile = {{0.0f, 0.0f},
                             {foot, 0.0f},
                             {foot, 0.0f},
                             {look.radius * 0.88f, look.height * 0.9f},
                             {look.radius * 0.88f, look.height * 0.9f},
                             {0.0f, look.height * 0.9f}},
                 .colour = colour,
                 .gloss = art::Gloss::Balloon});
        return b.Build();
    });
}

art::StreamSettings SplashStream(DrinkFlavour flavour) {
    art::EffectSettings drops = art::EffectSettings::Splash();
    const art::Colour colour = kJuiceColours[static_cast<std::size_t>(flavour)];
    drops.colours = {glm::vec4(colour, 1.0f), glm::vec4(colour * 0.85f, 1.0f), glm::vec4(Palette::White, 1.0f)};
    drops.speed = 1.6f;
    drops.size = {0.05f, 0.05f};
    drops.lifetime = 0.4f;
    return {.particles = drops};
}

JuiceProperties AddJuice(jv::Object& cup, CupSize size, DrinkFlavour flavour, jv::Object& liquid) {
    jv::Object& juice = liquid.AddChild(flavour == DrinkFlavour::Orange ? "Orange" : "Kiwi");
    juice.Add<jv::MeshRenderer>(JuiceMesh(size, flavour), Lit());
    juice.SetActive(false);
    jv::Object& splash = cup.AddChild("Splash");
    splash.SetLocalPosition({0.0f, kCupLooks[static_cast<std::size_t>(size)].height, 0.0f});
    return {.Material = &juice, .Splash = &splash.Add<art::Stream>(SplashStream(flavour))};
}

// Cup `index` of a stack of `count`, counted from the top.
CupBehaviour& AddCup(jv::Object& group, CupSize size, int index, int count, const jv::Camera& camera) {
    const CupLook look = kCupLooks[static_cast<std::size_t>(size)];
    jv::Object& cup = group.AddChild("Cup " + std::string(kSizeLetters[static_cast<std::size_t>(size)]));
    cup.SetLocalPosition({0.0f, kNestStep * static_cast<float>(count - 1 - index), 0.0f});
    cup.AddChild("Body").Add<jv::MeshRenderer>(CupMesh(size), Lit());
    jv::Object& liquid = cup.AddChild("Liquid");
    auto& fill = cup.Add<FillShape>(FillShapeSettings{.liquid = &liquid});
    const JuiceProperties orange = AddJuice(cup, size, DrinkFlavour::Orange, liquid);
    const JuiceProperties kiwi = AddJuice(cup, size, DrinkFlavour::Kiwi, liquid);
    auto& collider = cup.Add<jv::BoxCollider>(
        jv::BoxColliderSettings{.center = {0.0f, look.height * 0.5f, 0.0f},
                                .size = jv::vec3(2 * (look.radius + kCupTouchMargin), look.height + 2 * kCupTouchMargin,
                                                 2 * (look.radius + kCupTouchMargin))});
    collider.SetEnabled(index == 0);
    auto& selectable = cup.Add<jv::FingerSelectable>();
    const float machineY = CupBehaviour::kMachinePosition.y;
    const float machineZ = CupBehaviour::kMachinePosition.z;
    auto& drag = cup.Add<DragTranslate>(DragTranslateSettings{
        .camera = &camera,
        .boundsMin = {CupBehaviour::kMachinePosition.x - kStandScale * kDragReach, machineY, machineZ},
        .boundsMax = {CupBehaviour::kMachinePosition.x + kStandScale * kDragReach, machineY, machineZ},
        .maxStep = kDragStep,
    });
    return cup.Add<CupBehaviour>(CupSettings{.size = size,
                                             .orangeJuice = orange,
                                             .kiwiJuice = kiwi,
                                             .selectable = &selectable,
                                             .dragTranslate = &drag,
                                             .meshRenderer = &fill});
}

art::SharedMesh ShelfMesh() {
    return art::MeshCache::Shared().Get("EnergyDrinkShelf", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const float left = kGroupX.front() - 0.1f;
        const float right = kGroupX.back() + 0.1f;
        b.RoundedBox({.centre = {(left + right) * 0.5f, kShelfHeight * 0.5f, 0.0f},
                      .halfSize = {(right - left) * 0.5f, kShelfHeight * 0.5f, kShelfDepth * 0.5f},
                      .radius = 0.02f,
                      .colour = Palette::Wood,
                      .gloss = art::Gloss::Paint});
        return b.Build();
    });
}

void AddShelf(jv::Object& counter, GameplaySettings& gameplay, const std::vector<StandOrder>& orders,
              const jv::Camera& camera) {
    jv::Object& shelf = counter.AddChild("Shelf");
    shelf.SetLocalPosition({0.0f, 0.0f, kShelfZ - art::kCounterZ});
    shelf.Add<jv::MeshRenderer>(ShelfMesh(), Lit());
    for (int size = 0; size < kCupSizeCount; ++size) {
        int wanted = 0;
        for (const StandOrder& order : orders) {
            wanted += static_cast<int>(order.size) == size ? 1 : 0;
        }
        jv::Object& groupObject = shelf.AddChild(std::string("Group ") + kSizeLetters[static_cast<std::size_t>(size)]);
        groupObject.SetLocalPosition({kGroupX[static_cast<std::size_t>(size)], kShelfHeight, 0.0f});
        std::vector<CupBehaviour*> cups;
        const int count = std::max(wanted, kCupsPerGroup);
        for (int i = 0; i < count; ++i) {
            cups.push_back(&AddCup(groupObject, static_cast<CupSize>(size), i, count, camera));
        }
        gameplay.cupLists.insert(gameplay.cupLists.end(), cups.begin(), cups.end());
        gameplay.cupGroups[static_cast<std::size_t>(size)] = &groupObject.Add<CupGroup>(std::move(cups));
    }
}

// The cabinet's front between the taps: a cream face with the stand's sign, a lightning bolt on a navy
// disc in a gold ring, and a row of bright buttons under it.
constexpr float kFaceHalfWidth = 0.19f;  // clear of the taps' nozzles
const art::Colour kFaceColour = art::Hex(0xFFF4E0);
const art::Colour kSignColour = art::Hex(0x2E2A7A);

// A lightning bolt facing the camera, `size` times 0.16 m tall: a stroke leaning right, a short jog and a
// second stroke below and to the left of the first.
void AddBolt(art::MeshBuilder& b, jv::vec3 centre, float size) {
    constexpr float kLean = 22.0f;  // degrees
    struct Stroke {
        jv::vec2 at;
        jv::vec2 half;
        float degrees;
    };
    constexpr std::array<Stroke, 3> kStrokes{{
        {{0.016f, 0.042f}, {0.017f, 0.042f}, kLean},
        {{0.0f, 0.0f}, {0.014f, 0.032f}, 90.0f},
        {{-0.016f, -0.042f}, {0.017f, 0.042f}, kLean},
    }};
    for (const Stroke& stroke : kStrokes) {
        b.RoundedBox({.centre = centre + size * jv::vec3(stroke.at, 0.0f),
                      .halfSize = size * jv::vec3(stroke.half, 0.008f),
                      .radius = size * 0.007f,
                      .rotation = jv::EulerToQuat({0.0f, 0.0f, stroke.degrees}),
                      .colour = Palette::Candy.yellow,
                      .gloss = art::Gloss::Paint,
                      .bevelSegments = 1});
    }
}

void AddFace(art::MeshBuilder& b, float trayTop) {
    const float front = kMachineBack - 0.07f;
    const float faceMiddle = trayTop + 0.33f;
    b.RoundedBox({.centre = {0.0f, faceMiddle, front - 0.01f},
                  .halfSize = {kFaceHalfWidth, 0.25f, 0.02f},
                  .radius = 0.018f,
                  .colour = kFaceColour,
                  .gloss = art::Gloss::Paint});
    const float signY = faceMiddle + 0.06f;
    const float signZ = front - 0.035f;
    b.Lathe({.base = {0.0f, signY, signZ},
             .rotation = jv::EulerToQuat({-90.0f, 0.0f, 0.0f}),
             .profile = {{0.0f, 0.0f}, {0.13f, 0.0f}, {0.13f, 0.02f}, {0.0f, 0.02f}},
             .colour = Palette::Gold,
             .gloss = art::Gloss::Paint,
             .segments = 24});
    b.Lathe({.base = {0.0f, signY, signZ - 0.02f},
             .rotation = jv::EulerToQuat({-90.0f, 0.0f, 0.0f}),
             .profile = {{0.0f, 0.0f}, {0.105f, 0.0f}, {0.105f, 0.008f}, {0.0f, 0.008f}},
             .colour = kSignColour,
             .gloss = art::Gloss::Paint,
             .segments = 24});
    AddBolt(b, {0.0f, signY, signZ - 0.034f}, 1.0f);
    const std::array<art::Colour, 3> buttons{Palette::Candy.red, Palette::Candy.yellow, art::Hex(0x4FD65A)};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float x = 0.07f * (static_cast<float>(i) - 1.0f);
        b.Ellipsoid({.centre = {x, faceMiddle - 0.17f, front - 0.03f},
                     .radii = {0.024f, 0.024f, 0.014f},
                     .colour = buttons[i],
                     .gloss = art::Gloss::Balloon,
                     .segments = 10,
                     .rings = 6});
    }
}

// A glass tank of juice on the cabinet's roof over each tap, so that the flavours show from across the
// stand: a juice column with a white shine, bubbles, and a cream cap.
constexpr float kTankRadius = 0.085f;
constexpr float kTankHeight = 0.2f;

void AddTank(art::MeshBuilder& b, float x, float roof, art::Colour juice) {
    const jv::vec3 base{x, roof, kMachineBack - 0.02f};
    b.Lathe({.base = base,
             .profile = {{kTankRadius * 0.8f, 0.0f},
                         {kTankRadius, 0.03f},
                         {kTankRadius, kTankHeight - 0.02f},
                         {kTankRadius * 0.85f, kTankHeight}},
             .colour = juice,
             .gloss = art::Gloss::Balloon,
             .segments = 16});
    b.Lathe({.base = base + jv::vec3(0.0f, kTankHeight - 0.005f, 0.0f),
             .profile = {{kTankRadius * 0.95f, 0.0f}, {kTankRadius * 0.95f, 0.03f}, {0.0f, 0.05f}},
             .colour = kFaceColour,
             .gloss = art::Gloss::Paint,
             .segments = 16});
    b.RoundedBox({.centre = base + jv::vec3(-kTankRadius * 0.45f, kTankHeight * 0.5f, -kTankRadius * 0.85f),
                  .halfSize = {0.012f, kTankHeight * 0.32f, 0.006f},
                  .radius = 0.005f,
                  .colour = Palette::White,
                  .bevelSegments = 1});
    constexpr std::array<jv::vec3, 3> kBubbles{
        {{0.03f, 0.06f, 0.014f}, {-0.01f, 0.11f, 0.01f}, {0.035f, 0.15f, 0.008f}}};
    for (const jv::vec3& bubble : kBubbles) {
        b.Ellipsoid({.centre = base + jv::vec3(bubble.x, bubble.y, -kTankRadius * 0.93f),
                     .radii = jv::vec3(bubble.z),
                     .colour = Palette::White,
                     .segments = 8,
                     .rings = 4});
    }
}

art::SharedMesh MachineMesh() {
    return art::MeshCache::Shared().Get("EnergyDrinkMachine", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const float trayTop = kArrival.y - art::kCounterHeight;
        const float cabinetMiddle = (trayTop + kCabinetTop + trayTop) * 0.5f;
        const float cabinetHalf = (trayTop + kCabinetTop) * 0.5f + 0.02f;
        b.RoundedBox({.centre = {0.0f, cabinetMiddle, kMachineBack},
                      .halfSize = {kMachineHalfWidth, cabinetHalf, 0.07f},
                      .radius = 0.05f,
                      .colour = kMachineColour,
                      .gloss = art::Gloss::Paint});
        b.RoundedBox({.centre = {0.0f, trayTop - 0.04f, 0.02f},
                      .halfSize = {kMachineHalfWidth, 0.04f, 0.11f},
                      .radius = 0.025f,
                      .colour = kMachineTrim,
                      .gloss = art::Gloss::Paint});
        b.RoundedBox({.centre = {0.0f, trayTop * 0.45f, 0.05f},
                      .halfSize = {kMachineHalfWidth * 0.55f, trayTop * 0.45f, 0.06f},
                      .radius = 0.03f,
                      .colour = kMachineColour,
                      .gloss = art::Gloss::Paint});
        b.RoundedBox({.centre = {0.0f, trayTop + kCabinetTop, kMachineBack - 0.02f},
                      .halfSize = {kMachineHalfWidth + 0.02f, 0.035f, 0.09f},
                      .radius = 0.03f,
                      .colour = kMachineTrim,
                      .gloss = art::Gloss::Paint});
        AddFace(b, trayTop);
        const float roof = cabinetMiddle + cabinetHalf;
        AddTank(b, -kTapOffset, roof, kJuiceColours[static_cast<std::size_t>(DrinkFlavour::Orange)]);
        AddTank(b, kTapOffset, roof, kJuiceColours[static_cast<std::size_t>(DrinkFlavour::Kiwi)]);
        return b.Build();
    });
}

// A tap's nozzle, coloured by its flavour, with its fruit on the cabinet above it.
art::SharedMesh TapMesh(DrinkFlavour flavour) {
    const art::Colour colour = kJuiceColours[static_cast<std::size_t>(flavour)];
    return art::MeshCache::Shared().Get(
        "EnergyDrinkTap", static_cast<std::uint32_t>(flavour), kPropDetail, [flavour, colour](std::uint32_t, float d) {
            art::MeshBuilder b{d};
            b.RoundedBox({.centre = {0.0f, 0.03f, 0.06f},
                          .halfSize = {0.035f, 0.03f, 0.07f},
                          .radius = 0.02f,
                          .colour = Palette::Cream,
                          .gloss = art::Gloss::Paint});
            b.Lathe({.base = {0.0f, -0.03f, 0.0f},
                     .profile = {{0.012f, 0.0f}, {0.02f, 0.03f}, {0.03f, 0.06f}},
                     .colour = colour,
                     .gloss = art::Gloss::Paint});
            // The fruit names the tap from across the stand.
            constexpr float kFruit = 0.08f;
            const float fruitY = kCabinetTop - kNozzleAbove - 0.11f;
            b.Ellipsoid({.centre = {0.0f, fruitY, 0.1f}, .radii = jv::vec3(kFruit), .colour = colour, .gloss = 0.5f});
            if (flavour == DrinkFlavour::Kiwi) {
                b.Ellipsoid({.centre = {0.0f, fruitY, 0.1f - kFruit * 0.6f},
                             .radii = {kFruit * 0.7f, kFruit * 0.7f, kFruit * 0.45f},
                             .colour = art::Hex(0xD8F27A),
                             .gloss = 0.5f});
            } else {
                b.Ellipsoid({.centre = {0.0f, fruitY + kFruit, 0.1f},
                             .radii = {kFruit * 0.35f, kFruit * 0.18f, kFruit * 0.22f},
                             .colour = art::Hex(0x3CC63C)});
            }
            return b.Build();
        });
}

art::SharedMesh LeverMesh() {
    return art::MeshCache::Shared().Get("EnergyDrinkLever", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        b.Tube({.points = {{0, 0, 0}, {0, 0.08f, 0}}, .radii = {0.008f}, .colour = Palette::Cream});
        b.Ellipsoid({.centre = {0, 0.09f, 0}, .radii = jv::vec3(0.02f), .colour = art::Hex(0xFF4757), .gloss = 0.9f});
        return b.Build();
    });
}

art::SharedMesh PourMesh(DrinkFlavour flavour) {
    const art::Colour colour = kJuiceColours[static_cast<std::size_t>(flavour)];
    return art::MeshCache::Shared().Get("EnergyDrinkPour", static_cast<std::uint32_t>(flavour), kPropDetail,
                                        [colour](std::uint32_t, float detail) {
                                            art::MeshBuilder b{detail};
                                            b.Tube({.points = {{0, 0, 0}, {0, -kNozzleAbove + 0.05f, 0}},
                                                    .radii = {0.012f},
                                                    .colour = colour,
                                                    .gloss = art::Gloss::Balloon});
                                            return b.Build();
                                        });
}

art::SharedMesh DropMesh(DrinkFlavour flavour) {
    const art::Colour colour = kJuiceColours[static_cast<std::size_t>(flavour)];
    return art::MeshCache::Shared().Get(
        "EnergyDrinkDrop", static_cast<std::uint32_t>(flavour), kPropDetail, [colour](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            b.Torus({.radius = kDropRadius, .thickness = 0.008f, .colour = colour, .segments = 24});
            return b.Build();
        });
}

FlavourTanker AddTap(jv::Object& machine, DrinkFlavour flavour, float x, GameplaySettings& gameplay) {
    const float trayTop = kArrival.y - art::kCounterHeight;
    jv::Object& tap = machine.AddChild(flavour == DrinkFlavour::Orange ? "Orange Tap" : "Kiwi Tap");
    tap.SetLocalPosition({x, trayTop + kNozzleAbove, 0.0f});
    tap.Add<jv::MeshRenderer>(TapMesh(flavour), Lit());
    jv::Object& lever = tap.AddChild("Lever");
    lever.SetLocalPosition({0.0f, 0.06f, 0.04f});
    lever.SetLocalEuler({FlavourTanker::kClosedDegrees * 0.5f, 0.0f, 0.0f});
    lever.Add<jv::MeshRenderer>(LeverMesh(), Lit());
    jv::Object& pour = tap.AddChild("Juice");
    pour.SetLocalPosition({0.0f, -0.03f, 0.0f});
    pour.Add<jv::MeshRenderer>(PourMesh(flavour), Lit());
    pour.SetActive(false);
    jv::Object& point = machine.AddChild("Filling Point");
    point.SetLocalPosition({x, trayTop, 0.0f});
    jv::Object& drop = point.AddChild("Drop Area");
    drop.SetLocalPosition({0.0f, 0.004f, 0.0f});
    drop.Add<jv::MeshRenderer>(
        DropMesh(flavour),
        jv::Material{.emission = kJuiceColours[static_cast<std::size_t>(flavour)] * 0.6f, .castsShadow = false});
    jv::Tweens::Scale(drop, jv::vec3(kDropPulseScale), kDropPulseSeconds)
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
    gameplay.dropAreaCircles[static_cast<std::size_t>(flavour)] = &drop;
    return {.Flavour = flavour, .FillingPoint = &point, .Juice = &pour, .Trigger = &lever};
}

// The stand's menu on the counter's front, on the left clear of the shelf and the pointing hand: the two
// fruits either side of the bolt on a cream board in a pink frame.
constexpr jv::vec3 kMenuAt{-0.1f, -0.17f, -0.37f};  // counter metres: its front face is at z = -0.35
constexpr jv::vec2 kMenuHalf{0.27f, 0.11f};

art::SharedMesh MenuMesh() {
    return art::MeshCache::Shared().Get("EnergyDrinkMenu", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        b.RoundedBox({.centre = {0.0f, 0.0f, 0.0f},
                      .halfSize = {kMenuHalf.x + 0.025f, kMenuHalf.y + 0.025f, 0.012f},
                      .radius = 0.02f,
                      .colour = kCupBand,
                      .gloss = art::Gloss::Paint});
        b.RoundedBox({.centre = {0.0f, 0.0f, -0.012f},
                      .halfSize = {kMenuHalf.x, kMenuHalf.y, 0.006f},
                      .radius = 0.015f,
                      .colour = kFaceColour,
                      .bevelSegments = 1});
        constexpr float kFruit = 0.075f;
        const art::Colour orange = kJuiceColours[static_cast<std::size_t>(DrinkFlavour::Orange)];
        b.Ellipsoid({.centre = {-0.18f, 0.0f, -0.05f}, .radii = jv::vec3(kFruit), .colour = orange, .gloss = 0.5f});
        b.Ellipsoid({.centre = {-0.16f, kFruit, -0.06f},
                     .radii = {kFruit * 0.4f, kFruit * 0.18f, kFruit * 0.22f},
                     .colour = art::Hex(0x3CC63C)});
        // The kiwi is cut open towards the player: a thin rim of pale brown skin round a bright green face,
        // so that it reads as green at a glance, not as a dark nut.
        b.Ellipsoid(
            {.centre = {0.18f, 0.0f, -0.03f}, .radii = {kFruit, kFruit, kFruit * 0.5f}, .colour = art::Hex(0xB07C45)});
        b.Ellipsoid({.centre = {0.18f, 0.0f, -0.07f},
                     .radii = {kFruit * 0.94f, kFruit * 0.94f, kFruit * 0.12f},
                     .colour = art::Hex(0xA8E84E),
                     .gloss = 0.5f});
        b.Ellipsoid({.centre = {0.18f, 0.0f, -0.08f},
                     .radii = {kFruit * 0.3f, kFruit * 0.3f, kFruit * 0.05f},
                     .colour = art::Hex(0xF2F7C8)});
        AddBolt(b, {0.0f, 0.0f, -0.03f}, 1.2f);
        return b.Build();
    });
}

void AddMachine(jv::Object& counter, GameplaySettings& gameplay) {
    jv::Object& machine = counter.AddChild("Drink Machine");
    machine.SetLocalPosition({kArrival.x, 0.0f, kArrival.z - art::kCounterZ});
    machine.Add<jv::MeshRenderer>(MachineMesh(), Lit());
    const FlavourTanker orange = AddTap(machine, DrinkFlavour::Orange, -kTapOffset, gameplay);
    const FlavourTanker kiwi = AddTap(machine, DrinkFlavour::Kiwi, kTapOffset, gameplay);
    gameplay.drinkMachine = &machine.Add<DrinkMachine>(DrinkMachineSettings{.orange = orange, .kiwi = kiwi});
    jv::Object& menu = counter.AddChild("Menu");
    menu.SetLocalPosition(kMenuAt);
    menu.Add<jv::MeshRenderer>(MenuMesh(), Lit());
}

OrderBubble AddBubble(jv::Object& canvas, jv::Object& customer, const StandOrder& order, bool shown,
                      const jv::Camera& camera) {
    jv::Object& bubble = jv::CreateElement(
        canvas, "Bubble", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 0.0f}, .sizeDelta = kBubbleSize});
    const float above = (kHeadHeight * kCustomerScale + kBubbleAboveHead) * kStandScale;
    bubble.Add<ScreenFollow>(customer, camera, above * jv::kUp, kBubbleSize);
    auto& panel = bubble.Add<jv::Panel>(jv::PanelLook{
        .top = jv::Rgb(0xFFFFFF), .bottom = jv::Rgb(0xE8E6FF), .radius = 60, .outline = 6, .shadowAlpha = 0.3f});
    panel.raycastTarget = false;
    OrderBubble result{.Parent = &bubble};
    for (int flavour = 0; flavour < kFlavourCount; ++flavour) {
        jv::Text& icon = art::AddIcon(bubble, "Drink", art::At({0.7f, 0.5f}, {0, 0}, {110, 110}),
                                      kFruitGlyphs[static_cast<std::size_t>(flavour)], 96.0f);
        icon.raycastTarget = false;
        icon.GetObject().SetActive(shown && flavour == static_cast<int>(order.flavour));
        result.DrinkIcons.push_back(&icon.GetObject());
    }
    for (int size = 0; size < kCupSizeCount; ++size) {
        jv::Text& letter =
            art::AddText(bubble, "Size", art::At({0.3f, 0.5f}, {0, 0}, {110, 120}),
                         kSizeLetters[static_cast<std::size_t>(size)], art::TextRole::Level, jv::Rgb(0xFF5C8A));
        letter.raycastTarget = false;
        letter.GetObject().SetActive(shown && size == static_cast<int>(order.size));
        result.SizeIcons.push_back(&letter.GetObject());
    }
    bubble.SetLocalScale(jv::vec3(shown ? 1.0f : 0.0f));
    return result;
}

std::array<CustomerCup*, kCupSizeCount> AddHeldCups(art::GuestRig& rig) {
    std::array<CustomerCup*, kCupSizeCount> cups{};
    jv::Object* hand = rig.Socket(art::GuestSocket::HandRight);
    if (!hand) {
        return cups;
    }
    for (int size = 0; size < kCupSizeCount; ++size) {
        const auto cupSize = static_cast<CupSize>(size);
        jv::Object& cup = hand->AddChild("Held Cup");
        cup.SetLocalPosition({0.0f, -kCupLooks[static_cast<std::size_t>(size)].height * 0.4f, 0.0f});
        cup.AddChild("Body").Add<jv::MeshRenderer>(CupMesh(cupSize), Lit());
        jv::Object& orange = cup.AddChild("Orange");
        orange.Add<jv::MeshRenderer>(JuiceMesh(cupSize, DrinkFlavour::Orange), Lit());
        jv::Object& kiwi = cup.AddChild("Kiwi");
        kiwi.Add<jv::MeshRenderer>(JuiceMesh(cupSize, DrinkFlavour::Kiwi), Lit());
        cups[static_cast<std::size_t>(size)] =
            &cup.Add<CustomerCup>(CustomerCupSettings{.orange = &orange, .kiwi = &kiwi});
        cup.SetActive(false);
    }
    return cups;
}

jv::vec3 QueuePlace(int place) {
    const jv::vec3 front = ToStall(CupBehaviour::kHandOverCustomer);
    const float sway = place == 0 ? 0.0f : (place % 2 ? kQueueSway : -kQueueSway * 0.5f);
    return {front.x + 0.05f + sway, 0.0f, front.z + 0.32f + kQueueStep * static_cast<float>(place)};
}

CustomerBehaviour& AddCustomer(jv::Object& stall, jv::Object& canvas, const StandOrder& order, std::uint32_t seed,
                               int place, const jv::Camera& camera) {
    jv::Object& customer = stall.AddChild("Customer " + std::to_string(place));
    customer.SetLocalPosition(QueuePlace(place));
    jv::Object& body = customer.AddChild("Body");
    body.SetLocalScale(jv::vec3(kCustomerScale));
    auto& rig = body.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = seed,
        .detail = place == 0 ? kCustomerDetail : kBackCustomerDetail,
        .clipOffset = 0.37f * static_cast<float>(place),
        .blendSeconds = 0.15f,
        .triggers =
            {
                {.name = "Happy", .clip = art::ClipId::Cheer, .mood = art::Mood::Joy, .then = art::ClipId::Walk},
                {.name = "Angry", .clip = art::ClipId::Angry, .mood = art::Mood::Angry, .then = art::ClipId::Walk},
                {.name = "Walking", .clip = art::ClipId::Walk},
            },
    });
    const OrderBubble bubble = AddBubble(canvas, customer, order, place == 0, camera);
    return customer.Add<CustomerBehaviour>(CustomerSettings{
        .order = {.Size = order.size, .Flavour = order.flavour, .Bubble = bubble},
        .animator = &rig,
        .cups = AddHeldCups(rig),
    });
}

// The close-up leans in from the stall camera towards the tray and looks a little lower, no further than
// keeps the front customer whole beside the machine at 9:16 (the narrowest view across): at the counter's
// depth the stall camera shows little more than customer and machine side by side.
constexpr jv::vec3 kLeanIn{0.0f, -0.15f, 0.28f};  // stall metres from the stall camera
constexpr float kCloseUpPitch = 22.0f;            // degrees down

jv::Object& AddFocusPoint(jv::Object& stall, const jv::Object& camera) {
    jv::Object& focus = stall.AddChild("Close-up");
    focus.SetLocalPosition(camera.LocalPosition() + kLeanIn);
    focus.SetLocalEuler({kCloseUpPitch, 0.0f, 0.0f});
    return focus;
}

}  // namespace

void ScreenFollow::OnLateFrame() {
    jv::Object* target = _target.Get();
    auto* rect = GetObject().Get<jv::RectTransform>();
    if (!target || !rect) {
        return;
    }
    const jv::vec2 at = jv::vec2(_camera.WorldToScreenPoint(target->Position() + _worldOffset)) + screenOffset;
    if (_size == jv::vec2(0.0f)) {
        rect->anchoredPosition = at;
        return;
    }
    rect->anchoredPosition = KeptOnScreen(at, _size * jv::vec2(GetObject().LocalScale()));
}

jv::vec2 KeptOnScreen(jv::vec2 at, jv::vec2 size) {
    const jv::vec2 half = size * 0.5f;
    const float highest = jv::Screen::Height() - art::kPanelHeight - size.y;
    const float leftmost = kPanelButtonsWidth + half.x;
    const float rightmost = jv::Screen::Width() - kScreenMargin - half.x;
    return {std::clamp(at.x, leftmost, std::max(leftmost, rightmost)), std::min(at.y, highest)};
}

Stand BuildStand(const art::StallScene& stall, jv::Object& canvas, const std::vector<StandOrder>& orders) {
    Stand stand;
    stall.root->SetLocalPosition(StandOrigin());
    stall.root->SetLocalScale(jv::vec3(kStandScale));
    GameplaySettings& gameplay = stand.gameplay;
    const jv::Camera& camera = *stall.camera->Get<jv::Camera>();
    AddShelf(*stall.counter, gameplay, orders, camera);
    AddMachine(*stall.counter, gameplay);
    const std::vector<std::uint32_t> seeds =
        art::CrowdSeeds(static_cast<std::uint32_t>(orders.size()) + 40, static_cast<int>(orders.size()));
    for (std::size_t i = 0; i < orders.size(); ++i) {
        gameplay.customerList.push_back(
            &AddCustomer(*stall.root, canvas, orders[i], seeds[i], static_cast<int>(i), camera));
    }
    stand.focusPoint = &AddFocusPoint(*stall.root, *stall.camera);
    return stand;
}

}  // namespace MiniGames::EnergyDrink_Minigame
