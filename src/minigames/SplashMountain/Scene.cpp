// SplashMountain's scene: a log flume of bright water, streaked with current and edged with foam, between
// wooden walls under candy rails; paved walks with fences, lamps and rocks beside it, trees and tents
// behind; the log boat with its two riders (one a rewarded item) and the chase camera on a rig behind it;
// the canvas holds a touch area over the whole screen, three hearts under the panel, a droplet that
// splashes at the first touch and the hint with the hand, which leave then.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/FarForms.h"
#include "art/FenceRun.h"
#include "art/Guest.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "art/widgets/Widgets.h"
#include "components/HideWhileCovered.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/SplashMountain/SplashMountain.h"
#include "minigames/SplashMountain/SplashMountainBoat.h"
#include "minigames/SplashMountain/SplashMountain_Gameplay.h"
#include "minigames/SplashMountain/SplashMountain_InputManager.h"
#include "minigames/SplashMountain/SplashMountain_Minigame.h"
#include "minigames/SplashMountain/SplashMountain_PlayerBehaviour.h"
#include "minigames/SplashMountain/SplashMountain_PlayerRailMovement.h"

namespace MiniGames::SplashMountain_Minigame {
namespace {

using namespace SplashMountainScripts;

constexpr int kHearts = 3;
constexpr int kEndGameScore = 150;
constexpr int kItemPrice = 500;  // primary money for the offered item: a few won levels' worth
constexpr float kFlumeStart = -20.0f;
// The flume and its walks come in sections, one object each, so that the camera leaves out those past its
// view; every section is the same mesh.
constexpr float kSectionLength = 16.0f;  // metres
constexpr int kSections = 20;            // from behind the start past every finish
constexpr float kFlumeLength = kSectionLength * static_cast<float>(kSections);
constexpr float kFlumeHalfWidth = 1.3f;
constexpr float kWaterHeight = 0.25f;
constexpr float kTreeEvery = 4.5f;           // metres between trees, alternating banks
constexpr float kTreeNear = 6.2f;            // metres from the middle to the nearest trees
constexpr float kTreesPastDressing = 40.0f;  // metres of trees seen beyond the last finish
// Looks of trees and of tents: copies of one mesh are built once and merge into one draw; copies of a look
// stand 36 m apart, on different spots of the bank.
constexpr int kTreeLooks = 8;
constexpr float kPropDetail = 1.0f;
constexpr float kBackdropDetail = 0.5f;
constexpr float kFenceDetail = 0.4f;
constexpr float kDressingEnd = 200.0f;  // metres: the walks are dressed past the longest level's finish
// Sections this far ahead of or behind the camera are drawn in their far form: plain boxes in place of
// bevelled ones, fewer segments. A 4 cm bevel there covers well under a pixel.
constexpr float kFarSectionFrom = 30.0f;  // metres
constexpr float kFarFlumeDetail = 0.3f;
constexpr float kFarFenceDetail = 0.2f;
const jv::Colour kClear(0.0f);

constexpr float kWallHalfThickness = 0.16f;
constexpr float kWallHeight = 0.75f;
// Each section is drawn in stretches, so that each is shaded with only the shadow maps that fall on it, and
// with none past the shadows' reach, and takes its far form on its own. One stretch is one piece of boxes:
// fog is worked out at their corners, so one long face would take the far end's.
constexpr float kStretchLength = 8.0f;  // metres
constexpr int kStretches = static_cast<int>(kSectionLength / kStretchLength);
constexpr int kStreaksPerSection = 6;  // light streaks on the water
constexpr float kPostEvery = 4.0f;     // metres between the wall's outer posts
// The walks are narrow, so that the lawn, trees and tents beyond them fill more of the picture than sand.
constexpr float kBankX = kWalkMiddle;
constexpr float kBankHalfWidth = kWalkMiddle - (kFlumeHalfWidth + 2.0f * kWallHalfThickness);
constexpr art::Colour kDeepWater = art::Hex(0x1E9CEB);
constexpr art::Colour kLightWater = art::Hex(0x9BE6FF);
constexpr art::Colour kWalk = art::Hex(0xF7C98C);
constexpr art::Colour kPlankDark = art::Hex(0xA8643A);

// The stream itself: deep blue water with foam along both walls.
void AddWater(art::MeshBuilder& builder, float middle, float half) {
    builder.RoundedBox({.centre = {0.0f, kWaterHeight / 2.0f, middle},
                        .halfSize = {kFlumeHalfWidth, kWaterHeight / 2.0f, half},
                        .radius = 0.05f,
                        .colour = kDeepWater,
                        .gloss = art::Gloss::Paint,
                        .bevelSegments = 1});
    for (float side : {-1.0f, 1.0f}) {
        builder.RoundedBox({.centre = {side * (kFlumeHalfWidth - 0.09f), kWaterHeight + 0.01f, middle},
                            .halfSize = {0.09f, 0.02f, half},
                            .radius = 0.02f,
                            .colour = art::Palette::Cream,
                            .bevelSegments = 1});
    }
}

// Light streaks on the water that read as current, spread over one section; those of one stretch.
void AddStreaks(art::MeshBuilder& builder, float from, float to) {
    const float every = kSectionLength / static_cast<float>(kStreaksPerSection);
    for (int index = 0; index < kStreaksPerSection; ++index) {
        const float z = every * (static_cast<float>(index) + 0.5f);
        if (z < from || z >= to) {
            continue;
        }
        const float x = (static_cast<float>((index * 7) % 9) / 4.0f - 1.0f) * (kFlumeHalfWidth - 0.35f);
        const float length = 0.8f + 0.35f * static_cast<float>(index % 3);
        builder.Ellipsoid({.centre = {x, kWaterHeight + 0.01f, z},
                           .radii = {0.05f + 0.03f * static_cast<float>(index % 2), 0.015f, length},
                           .colour = index % 5 == 0 ? art::Palette::Cream : kLightWater,
                           .gloss = art::Gloss::Paint,
                           .segments = 8,
                           .rings = 4});
    }
}

// A wooden channel wall: planks in two tones of wood under a cream rail, posts outside it.
void AddWall(art::MeshBuilder& builder, float side, float middle, float half) {
    const float x = side * (kFlumeHalfWidth + kWallHalfThickness);
    builder.RoundedBox({.centre = {x, kWallHeight / 2.0f, middle},
                        .halfSize = {kWallHalfThickness, kWallHeight / 2.0f, half},
                        .radius = 0.04f,
                        .colour = art::Palette::Wood,
                        .gloss = art::Gloss::Paint,
                        .bevelSegments = 1});
    builder.RoundedBox({.centre = {x, kWallHeight * 0.45f, middle},
                        .halfSize = {kWallHalfThickness + 0.01f, 0.05f, half},
                        .radius = 0.02f,
                        .colour = kPlankDark,
                        .bevelSegments = 1});
    builder.RoundedBox({.centre = {x, kWallHeight, middle},
                        .halfSize = {kWallHalfThickness * 0.7f, 0.06f, half},
                        .radius = 0.05f,
                        .colour = side < 0.0f ? art::Palette::Candy.pink : art::Palette::Candy.yellow,
                        .gloss = art::Gloss::Paint,
                        .bevelSegments = 2});
    for (float z = middle - half; z < middle + half; z += kPostEvery) {
        builder.RoundedBox({.centre = {x + side * (kWallHalfThickness + 0.06f), kWallHeight * 0.5f, z},
                            .halfSize = {0.08f, kWallHeight * 0.5f + 0.04f, 0.1f},
                            .radius = 0.04f,
                            .colour = kPlankDark,
                            .bevelSegments = 1});
    }
}

// Paved walks beside the walls, where the bystanders stand.
void AddBanks(art::MeshBuilder& builder, float middle, float half) {
    for (float side : {-1.0f, 1.0f}) {
        builder.RoundedBox({.centre = {side * kBankX, 0.02f, middle},
                            .halfSize = {kBankHalfWidth, 0.03f, half},
                            .radius = 0.02f,
                            .colour = kWalk,
                            .bevelSegments = 1});
    }
}

// One stretch of a section of flume, the `stretch`th from z = 0: water, both walls and both walks. Its
// vertices stand where they do in the section, so that every stretch of a section shares its origin.
art::SharedMesh FlumeStretchMesh(int stretch, float detail, art::Form form) {
    const std::string recipe = form == art::Form::Far ? "SplashFlumeStretch.far" : "SplashFlumeStretch";
    return art::MeshCache::Shared().Get(recipe, static_cast<std::uint32_t>(stretch), detail,
                                        [form](std::uint32_t index, float detail) {
                                            art::MeshBuilder builder(detail, form);
                                            const float half = kStretchLength / 2.0f;
                                            const float from = kStretchLength * static_cast<float>(index);
                                            const float middle = from + half;
                                            AddWater(builder, middle, half);
                                            for (float side : {-1.0f, 1.0f}) {
                                                AddWall(builder, side, middle, half);
                                            }
                                            AddBanks(builder, middle, half);
                                            AddStreaks(builder, from, from + kStretchLength);
                                            return builder.Build();
                                        });
}

art::SharedMesh BankRockMesh(std::uint32_t seed) {
    return art::MeshCache::Shared().Get("SplashBankRock", seed % 2, kBackdropDetail, [](std::uint32_t s, float detail) {
        const art::Colour grey = art::Hex(0xB4B6D0);
        art::MeshBuilder builder(detail);
        builder.Ellipsoid({.centre = {0.0f, 0.25f, 0.0f},
                           .radii = {0.55f, 0.42f, 0.45f},
                           .colour = grey,
                           .segments = 8,
                           .rings = 5,
                           .flatBelow = -0.5f});
        if (s == 1) {
            builder.Ellipsoid({.centre = {0.5f, 0.15f, 0.2f},
                               .radii = {0.3f, 0.25f, 0.28f},
                               .colour = grey * 0.88f,
                               .segments = 8,
                               .rings = 5,
                               .flatBelow = -0.5f});
        }
        return builder.Build();
    });
}

// A park piece beside the flume; from where the flume takes its far form, deep enough in the fog that a
// far form's few centimetres off its near form's outline are a pixel or less, it takes its plain far form.
void AddPiece(jv::Object& root, art::FarForms& forms, art::Piece piece, std::uint32_t seed, jv::vec3 at) {
    jv::Object& prop = root.AddChild(std::string(art::PieceName(piece)));
    prop.SetLocalPosition(at);
    const art::SharedMesh near = art::ParkPiece(piece, seed, kBackdropDetail);
    auto& renderer = prop.Add<jv::MeshRenderer>(near, jv::Material{});
    forms.Add({.renderer = &renderer,
               .near = near,
               .far = art::ParkPiece(piece, seed, kBackdropDetail, art::Form::Far),
               .from = kFarSectionFrom,
               .still = true});
}

// A fence run along the outer edge of each walk of a section, a lamp outside it on one side, a rock on
// the lawn beside each walk.
void AddBankDressing(jv::Object& section, int index, art::FarForms& forms) {
    constexpr float kFenceX = kBankX + kBankHalfWidth + 0.1f;
    constexpr float kLampOutside = 0.35f;  // metres beyond the fence
    constexpr float kRockOutside = 0.9f;
    const art::SharedMesh fence = art::FenceRunMesh({.length = kSectionLength}, kFenceDetail);
    const art::SharedMesh farFence = art::FenceRunMesh({.length = kSectionLength}, kFarFenceDetail);
    for (float side : {-1.0f, 1.0f}) {
        jv::Object& run = section.AddChild("Fence");
        run.SetLocalPosition({side * kFenceX, 0.0f, 0.0f});
        auto& renderer = run.Add<jv::MeshRenderer>(fence, jv::Material{});
        forms.Add({.renderer = &renderer, .near = fence, .far = farFence, .from = kFarSectionFrom});
        const float rockZ = kSectionLength * (side < 0.0f ? 0.3f : 0.75f);
        jv::Object& rock = section.AddChild("Rock");
        rock.SetLocalPosition({side * (kFenceX + kRockOutside), 0.0f, rockZ});
        rock.SetLocalEuler({0.0f, static_cast<float>(index * 37 % 360) + side * 60.0f, 0.0f});
        rock.Add<jv::MeshRenderer>(BankRockMesh(static_cast<std::uint32_t>(index) + (side < 0.0f ? 0u : 1u)),
                                   jv::Material{});
    }
    // The lamps alternate banks, one a section.
    const float lampSide = index % 2 ? 1.0f : -1.0f;
    AddPiece(section, forms, art::Piece::Lamp, static_cast<std::uint32_t>(index),
             {lampSide * (kFenceX + kLampOutside), 0.0f, kSectionLength / 2.0f});
}

// Along the way the boat passes under gates that span the flume and its walks, high over the camera: a
// sandstone arch with firs on top, or two candy poles with bunting strung between them. They come in turn,
// so that the run reads as a journey rather than one channel.
// Gates stand 4 m or more from the lamps and bank rocks, which come every section.
constexpr float kFirstGate = 40.0f;    // metres from the boat's start
constexpr float kGateEvery = 40.0f;    // metres between two gates
constexpr float kGateHalfSpan = 5.0f;  // metres from the middle to a pillar's middle, beyond the fences
constexpr float kArchTop = 6.4f;       // metres: the arch's underside clears the chase camera
constexpr art::Colour kSandstone = art::Hex(0xF0A070);
constexpr art::Colour kSandstoneLight = art::Hex(0xFFC48E);

// A park piece on a gate, high over the flume, where its shadow would fall out of sight: it casts none, and
// takes its far form where the flume does.
void AddFarFormed(jv::Object& object, art::FarForms& forms, art::Piece piece, std::uint32_t seed) {
    const art::SharedMesh near = art::ParkPiece(piece, seed, kBackdropDetail);
    auto& renderer = object.Add<jv::MeshRenderer>(near, jv::Material{.castsShadow = false});
    forms.Add({.renderer = &renderer,
               .near = near,
               .far = art::ParkPiece(piece, seed, kBackdropDetail, art::Form::Far),
               .from = kFarSectionFrom,
               .still = true});
}

// A pillar of stacked boulders each side and a row of them along the arc over the top, grass on the crown.
art::SharedMesh RockArchMesh(art::Form form) {
    const char* recipe = form == art::Form::Far ? "SplashRockArch.far" : "SplashRockArch";
    const float detail = form == art::Form::Far ? kFarFlumeDetail : kBackdropDetail;
    return art::MeshCache::Shared().Get(recipe, 0, detail, [form](std::uint32_t, float d) {
        constexpr int kStones = 9;        // along the arc, end to end
        constexpr int kPillarStones = 3;  // up each side, to the arc's ends
        art::MeshBuilder builder(d, form);
        for (float side : {-1.0f, 1.0f}) {
            for (int level = 0; level < kPillarStones; ++level) {
                const float y = 1.3f + 2.3f * static_cast<float>(level);
                const float shrink = 0.15f * static_cast<float>(level);
                builder.Ellipsoid({.centre = {side * (kGateHalfSpan + 0.15f * static_cast<float>(level % 2)), y, 0.0f},
                                   .radii = {1.5f - shrink, 1.45f - shrink, 1.3f - shrink},
                                   .colour = level % 2 ? kSandstoneLight : kSandstone,
                                   .segments = 10,
                                   .rings = 6,
                                   .flatBelow = level == 0 ? -0.8f : -1.0f});
            }
        }
        for (int stone = 0; stone < kStones; ++stone) {
            const float t = static_cast<float>(stone) / static_cast<float>(kStones - 1);
            const float angle = glm::mix(-70.0f, 70.0f, t);
            const float x = kGateHalfSpan * std::sin(glm::radians(angle));
            const float y =
                kArchTop + 0.8f + 1.4f * std::cos(glm::radians(angle)) - 1.4f * std::cos(glm::radians(70.0f));
            builder.Ellipsoid({.centre = {x, y, 0.0f},
                               .radii = {1.15f, 1.0f, 1.2f},
                               .colour = stone % 2 ? kSandstone : kSandstoneLight,
                               .segments = 10,
                               .rings = 6});
        }
        builder.Ellipsoid({.centre = {0.0f, kArchTop + 2.3f, 0.0f},
                           .radii = {2.6f, 0.45f, 1.0f},
                           .colour = art::Palette::Grass.dark,
                           .segments = 12,
                           .rings = 5,
                           .flatBelow = 0.0f});
        return builder.Build();
    });
}

void AddRockArch(jv::Object& root, art::FarForms& forms, float z) {
    jv::Object& arch = root.AddChild("RockArch");
    arch.SetLocalPosition({0.0f, 0.0f, z});
    const art::SharedMesh near = RockArchMesh(art::Form::Near);
    const art::SharedMesh far = RockArchMesh(art::Form::Far);
    // Its shadow would fall behind it, where the boat is past: it casts none.
    auto& renderer = arch.Add<jv::MeshRenderer>(near, jv::Material{.castsShadow = false});
    forms.Add({.renderer = &renderer, .near = near, .far = far, .from = kFarSectionFrom, .still = true});
    for (float x : {-1.2f, 1.4f}) {
        jv::Object& fir = arch.AddChild("Fir");
        fir.SetLocalPosition({x, kArchTop + 2.2f, 0.0f});
        AddFarFormed(fir, forms, art::Piece::Conifer, x < 0.0f ? 1 : 2);
    }
}

// Two striped poles beyond the fences and two spans of bunting between them, crossing high over the flume.
void AddBuntingGate(jv::Object& root, art::FarForms& forms, std::uint32_t seed, float z) {
    constexpr float kPoleHeight = 6.6f;
    jv::Object& gate = root.AddChild("BuntingGate");
    gate.SetLocalPosition({0.0f, 0.0f, z});
    gate.Add<jv::MeshRenderer>(
        art::MeshCache::Shared().Get(
            "SplashGatePoles", 0, kBackdropDetail,
            [](std::uint32_t, float d) {
                art::MeshBuilder builder(d);
                for (float side : {-1.0f, 1.0f}) {
                    builder.Lathe({.base = {side * kGateHalfSpan, 0.0f, 0.0f},
                                   .profile = {{0.14f, 0.0f}, {0.12f, kPoleHeight}, {0.0f, kPoleHeight}},
                                   .colour = art::Palette::Cream,
                                   .bands = {0.8f, 1.6f, 2.4f, 3.2f, 4.0f, 4.8f, 5.6f},
                                   .bandColour = art::Palette::Candy.red,
                                   .gloss = art::Gloss::Paint,
                                   .segments = 10});
                    builder.Ellipsoid({.centre = {side * kGateHalfSpan, kPoleHeight + 0.15f, 0.0f},
                                       .radii = glm::vec3(0.24f),
                                       .colour = art::Palette::Gold,
                                       .gloss = art::Gloss::Paint,
                                       .segments = 10,
                                       .rings = 6});
                }
                return builder.Build();
            }),
        jv::Material{.castsShadow = false});
    // Each span is 6 m: two of them, tilted from a pole top down to the middle and up again.
    for (float side : {-1.0f, 1.0f}) {
        jv::Object& span = gate.AddChild("Bunting");
        span.SetLocalPosition({side * kGateHalfSpan * 0.5f, kPoleHeight - 0.25f, 0.0f});
        span.SetLocalEuler({0.0f, 0.0f, side * 6.0f});
        span.SetLocalScale({kGateHalfSpan / 3.0f, 1.0f, 1.0f});
        AddFarFormed(span, forms, art::Piece::Bunting, seed + (side < 0.0f ? 0u : 1u));
    }
}

void AddGates(jv::Object& root, art::FarForms& forms) {
    int index = 0;
    for (float z = kFirstGate; z < kDressingEnd; z += kGateEvery, ++index) {
        if (index % 2 == 0) {
            AddRockArch(root, forms, z);
        } else {
            AddBuntingGate(root, forms, static_cast<std::uint32_t>(index), z);
        }
    }
}

// The park's attractions beyond the trees, one now and then on alternating sides: they pass slowly by,
// so the boat is seen to travel through a park.
void AddLandmarks(jv::Object& root) {
    struct Landmark {
        art::Piece piece;
        glm::vec3 at;
        float yaw;
    };
    constexpr Landmark kLandmarks[] = {
        {art::Piece::Castle, {-17.0f, 0.0f, 62.0f}, 30.0f},   {art::Piece::Carousel, {14.0f, 0.0f, 96.0f}, 0.0f},
        {art::Piece::Tent, {-13.0f, 0.0f, 128.0f}, 20.0f},    {art::Piece::Castle, {16.0f, 0.0f, 160.0f}, -30.0f},
        {art::Piece::Carousel, {-14.0f, 0.0f, 192.0f}, 0.0f},
    };
    std::uint32_t seed = 3;
    for (const Landmark& landmark : kLandmarks) {
        jv::Object& prop = root.AddChild(std::string(art::PieceName(landmark.piece)));
        prop.SetLocalPosition(landmark.at);
        prop.SetLocalEuler({0.0f, landmark.yaw, 0.0f});
        prop.SetLocalScale(jv::vec3(1.6f));
        prop.Add<jv::MeshRenderer>(art::ParkPiece(landmark.piece, seed++, kBackdropDetail, art::Form::Far),
                                   jv::Material{.castsShadow = false, .bend = true});
    }
}

// The mountain the flume runs towards: a sandstone peak of piled boulders, green on its shoulders, a
// waterfall down its front. Seen only through the fog, far off: a plain mesh.
art::SharedMesh MountainMesh() {
    return art::MeshCache::Shared().Get("SplashMountainPeak", 0, kFarFlumeDetail, [](std::uint32_t, float d) {
        struct Boulder {
            glm::vec3 centre;
            glm::vec3 radii;
        };
        constexpr Boulder kBoulders[] = {
            {{0.0f, 0.0f, 0.0f}, {13.0f, 9.0f, 8.0f}}, {{-6.0f, 6.0f, 1.0f}, {7.0f, 7.0f, 6.0f}},
            {{5.0f, 7.0f, 1.0f}, {6.5f, 7.5f, 6.0f}},  {{-1.0f, 12.0f, 2.0f}, {5.0f, 6.0f, 5.0f}},
            {{1.0f, 17.0f, 2.5f}, {3.2f, 3.5f, 3.2f}},
        };
        art::MeshBuilder builder(d, art::Form::Far);
        int index = 0;
        for (const Boulder& boulder : kBoulders) {
            builder.Ellipsoid({.centre = boulder.centre,
                               .radii = boulder.radii,
                               .colour = index++ % 2 ? kSandstoneLight : kSandstone,
                               .segments = 12,
                               .rings = 8,
                               .flatBelow = boulder.centre.y == 0.0f ? 0.0f : -1.0f});
        }
        for (float x : {-9.0f, 8.5f}) {
            builder.Ellipsoid({.centre = {x, 9.0f, -1.5f},
                               .radii = {3.5f, 1.2f, 3.0f},
                               .colour = art::Palette::Grass.dark,
                               .segments = 10,
                               .rings = 5});
        }
        builder.RoundedBox({.centre = {0.5f, 8.0f, -5.6f},
                            .halfSize = {1.1f, 7.0f, 0.3f},
                            .radius = 0.3f,
                            .rotation = art::Euler(-14.0f, 0.0f, 0.0f),
                            .colour = art::Hex(0xBFF1FF),
                            .bevelSegments = 1});
        builder.Ellipsoid({.centre = {0.5f, 0.6f, -8.0f},
                           .radii = {3.0f, 0.9f, 1.6f},
                           .colour = art::Palette::Cream,
                           .segments = 10,
                           .rings = 5,
                           .flatBelow = 0.0f});
        return builder.Build();
    });
}

// Hills and the mountain close the view ahead. They travel with the boat, as the horizon does, always as
// far off.
void AddHorizon(jv::Object& boat) {
    constexpr float kHorizonAhead = 60.0f;  // metres: inside the view distance, deep in the fog
    // Straight ahead, so that the flume is seen to run to it, and low enough to show under the panel.
    constexpr glm::vec3 kMountainAt{3.0f, -1.0f, 58.0f};
    constexpr float kMountainScale = 0.75f;
    const jv::Material far{.castsShadow = false, .receivesShadow = false, .bend = true};
    jv::Object& hills = boat.AddChild("Horizon");
    hills.SetLocalPosition({0.0f, -0.4f, kHorizonAhead});
    hills.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Hills, 4, kFarFlumeDetail), far);
    jv::Object& mountain = boat.AddChild("Mountain");
    mountain.SetLocalPosition(kMountainAt);
    mountain.SetLocalScale(jv::vec3(kMountainScale));
    mountain.Add<jv::MeshRenderer>(MountainMesh(), far);
}

// Sections and fences take their far form by their distance from the camera.
void AddScenery(jv::Object& root, art::FarForms& forms) {
    for (int i = 0; i < kSections; ++i) {
        const float start = kFlumeStart + kSectionLength * static_cast<float>(i);
        jv::Object& section = root.AddChild("Flume");
        section.SetLocalPosition({0.0f, 0.0f, start});
        for (int stretch = 0; stretch < kStretches; ++stretch) {
            const art::SharedMesh flume = FlumeStretchMesh(stretch, kPropDetail, art::Form::Near);
            const art::SharedMesh farFlume = FlumeStretchMesh(stretch, kFarFlumeDetail, art::Form::Far);
            // The flume is ground: it takes the boat's shadow but throws none over its own long walks. It
            // reads the shadow map once a pixel, not four times for soft edges: on the bright water and sand
            // the edges look the same, and the flume covers most of the screen.
            auto& renderer =
                section.AddChild("Stretch").Add<jv::MeshRenderer>(flume, jv::Material{.castsShadow = false});
            forms.Add({.renderer = &renderer, .near = flume, .far = farFlume, .from = kFarSectionFrom});
        }
        if (start < kDressingEnd) {
            AddBankDressing(section, i, forms);
        }
    }
    for (float z = kFlumeStart + 40.0f; z < kFlumeStart + kFlumeLength; z += 80.0f) {
        jv::Object& lawn = root.AddChild("Lawn");
        lawn.SetLocalPosition({0.0f, -0.02f, z});
        // The lawn is seen past the fences, where soft shadow edges would be narrower than a pixel.
        lawn.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Grass, 0, kBackdropDetail), jv::Material{});
    }
    int index = 0;
    for (float z = kFlumeStart; z < kDressingEnd + kTreesPastDressing; z += kTreeEvery, ++index) {
        const float side = index % 2 ? 1.0f : -1.0f;
        const art::Piece piece = index % 5 == 2   ? art::Piece::Tent
                                 : index % 3 == 1 ? art::Piece::Conifer
                                                  : art::Piece::Tree;
        const float x = side * (kTreeNear + static_cast<float>(index % 3) * 1.5f);
        AddPiece(root, forms, piece, static_cast<std::uint32_t>(index) % kTreeLooks, {x, 0.0f, z});
    }
}

std::shared_ptr<const jv::AnimatorController> PopController(const char* trigger, bool outward) {
    const jv::vec3 from(outward ? 1.0f : 0.0f);
    const jv::vec3 to(outward ? 0.0f : 1.0f);
    const auto rest = jv::Clip::Make("Rest", 0.01f).Scale("", {{0.0f, outward ? from : jv::vec3(0.0f)}}).Build();
    const auto pop = jv::Clip::Make(trigger, 0.45f)
                         .Smooth()
                         .Scale("", {{0.0f, from}, {0.15f, jv::vec3(1.35f)}, {0.45f, to}})
                         .Build();
    return jv::AnimatorController::Builder()
        .Trigger(trigger)
        .State("Rest", rest)
        .State(trigger, pop)
        .FromAny(trigger)
        .When(trigger)
        .Build();
}

std::vector<jv::Animator*> AddHearts(jv::Object& canvas) {
    std::vector<jv::Animator*> hearts;
    for (int i = 0; i < kHearts; ++i) {
        const float x = -90.0f - 110.0f * static_cast<float>(kHearts - 1 - i);
        jv::Text& heart = art::AddHeart(canvas, "Heart " + std::to_string(i),
                                        art::At({1.0f, 1.0f}, {x, -art::kPanelHeight - 70.0f}, {100, 100}));
        hearts.push_back(
            &heart.GetObject().Add<jv::Animator>(jv::AnimatorSettings{.controller = PopController("Hide", true)}));
    }
    return hearts;
}

jv::Object& AddTutorial(jv::Object& canvas) {
    jv::Object& tutorial = jv::CreateStretched(canvas, "Tutorial");
    // Both hide while the rider offer covers them, so that the hand never points at the offer's buttons.
    art::AddHint(tutorial, "HOLD AND SLIDE TO DODGE").GetObject().Add<UseReadyComponents::HideWhileCovered>();
    art::AddHand(tutorial, "Hand", art::At({0.5f, 0.0f}, {0.0f, 420.0f}, {216, 216}))
        .GetObject()
        .Add<UseReadyComponents::HideWhileCovered>();
    return tutorial;
}

void BuildMiniGame(jv::Object& root) {
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), art::CameraPresets::Chase);
    auto& forms = root.Add<art::FarForms>();
    AddScenery(root, forms);
    AddGates(root, forms);
    AddLandmarks(root);
    Boat boat = AddBoat(root);
    AddHorizon(boat.behaviour->GetObject());
    forms.SetCamera(boat.camera);

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = kClear});
    std::vector<jv::Animator*> hearts = AddHearts(canvas);
    jv::Text& droplet = art::AddIcon(canvas, "Droplet", art::At({0.5f, 0.5f}, {0.0f, 200.0f}, {200, 200}), "💦", 160.0f);
    auto& dropletAnim =
        droplet.GetObject().Add<jv::Animator>(jv::AnimatorSettings{.controller = PopController("Start", true)});
    droplet.GetObject().SetLocalScale(jv::vec3(0.0f));
    jv::Object& tutorial = AddTutorial(canvas);
    auto& input =
        touch.Add<SplashMountain_InputManager>(InputSettings{.tutorial = &tutorial, .dropletAnim = &dropletAnim});

    auto& rail = boat.behaviour->GetObject().Add<SplashMountain_PlayerRailMovement>(RailMovementSettings{
        .characters = boat.riders,
        .behaviour = boat.behaviour,
        .input = &input,
        .hull = boat.hull,
        .cameraContainer = boat.rig,
        .absAngleClamp = -30.0f,
    });
    jv::Object& gameplayObject = root.AddChild("Gameplay");
    auto& gameplay = gameplayObject.Add<SplashMountain_Gameplay>(GameplaySettings{
        .levels = LevelTemplates(), .player = boat.behaviour, .railMovement = &rail, .hearts = std::move(hearts)});

    // The offer shows the second rider (item 1) as a picture.
    MiniGameSystem::MiniGameManagerSettings base{.gameType = MiniGameSystem::MiniGameTypes::SplashMountain,
                                                 .endGameScore = kEndGameScore};
    base.hasRewardedObjects = true;
    base.objectPrizeForRewardedObjectPopupWithMoney = kItemPrice;
    base.rewardedObjectsShowIs2D = true;
    base.rewardedObjectSprites = {kSecondRiderPicture};
    root.Add<SplashMountain_Minigame>(
        std::move(base),
        MinigameSettings{.miniGameCamera = boat.camera, .miniGameCanvas = &canvas, .gameplay = &gameplay});
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("SplashMountain", BuildMiniGame, false);
}

void RegisterSplashMountain(MiniGameSystem::MiniGamesPrefabList& list) {
    jv::Assets::Register<jv::Template>(kTemplateKey,
                                       [] { return std::make_shared<const jv::Template>(MiniGameTemplate()); });
    const auto slot = static_cast<std::size_t>(MiniGameSystem::ToInt(MiniGameSystem::MiniGameTypes::SplashMountain));
    list.MiniGamePrefabs.resize(std::max(list.MiniGamePrefabs.size(), slot + 1));
    list.MiniGamePrefabs[slot] = {kTemplateKey};
}

}  // namespace MiniGames::SplashMountain_Minigame
