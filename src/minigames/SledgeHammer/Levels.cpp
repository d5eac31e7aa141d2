// SledgeHammer's level variants: a row each. A level is a high striker (a wooden plinth with the pad, a
// banded column with a rail, the weight, markers up the column and the bell on top) and the character
// beside it with both hammers. Later rows sweep faster, drain the power quicker and stand the machine on
// the other side or taller.

#include <array>
#include <cmath>
#include <string>

#include "art/BurstOnEnable.h"
#include "art/Effects.h"
#include "art/GuestRig.h"
#include "art/MeshBuilder.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/SledgeHammer/SledgeHammer.h"
#include "minigames/SledgeHammer/SledgeHammerLevelManager.h"
#include "minigames/SledgeHammer/SledgeHammerMachineBehaviour.h"
#include "minigames/SledgeHammer/SledgeHammerMachineCheckpointBehaviour.h"
#include "minigames/SledgeHammer/SledgeHammerPlayerBehaviour.h"

namespace MiniGames::SledgeHammer_Minigame {
namespace {

using namespace SledgeHammerScripts;
using art::Palette;

// The seed goes to the guest, columnHeight and side shape the geometry, and the other three values
// pass unchanged to the level manager. side multiplies offsets as well as choosing a direction, so
// it must be exactly +1 or -1: 0.5 would put the machine at x 0.4 instead of 0.8.
struct LevelRow {
    std::uint32_t seed;  // the character
    float sweepSeconds;  // one sweep of a timing marker
    float increasePerTap;
    float decreasePerFrame;
    float columnHeight;  // metres of the column above the plinth
    float side;          // +1: the machine on the right of the character, -1: on the left
};

// One tap's gain equals 20 frames of drain in the first row (0.07 / 0.0035), about 15 in the
// second and 12 in the third (0.06 / 0.005), so each row asks for quicker tapping.
constexpr std::array<LevelRow, 3> kLevels{{
    {.seed = 5,
     .sweepSeconds = 1.0f,
     .increasePerTap = 0.07f,
     .decreasePerFrame = 0.0035f,
     .columnHeight = 3.4f,
     .side = 1.0f},
    {.seed = 14,
     .sweepSeconds = 0.8f,
     .increasePerTap = 0.065f,
     .decreasePerFrame = 0.0042f,
     .columnHeight = 3.7f,
     .side = -1.0f},
    {.seed = 26,
     .sweepSeconds = 0.62f,
     .increasePerTap = 0.06f,
     .decreasePerFrame = 0.005f,
     .columnHeight = 4.0f,
     .side = 1.0f},
}};

constexpr float kDetail = 1.0f;
constexpr float kHeroDetail = 1.25f;
constexpr float kHeroScale = 1.25f;

// Layout, metres. The hammer swings in the plane z = kSwingZ, in front of the character.
constexpr float kMachineX = 0.8f;
constexpr float kMachineZ = -0.4f;
constexpr float kPlinthHeight = 0.46f;
constexpr float kPadZ = -0.2f;  // from the machine
constexpr float kCharacterX = -0.45f;
constexpr float kCharacterZ = -0.05f;
constexpr float kCharacterYaw = 18.0f;  // turned a little towards the machine
// -0.4 + -0.2 = -0.6, the pad's own depth in level space, so a turn about Z alone brings the
// hammer down on the pad.
constexpr float kSwingZ = kMachineZ + kPadZ;
constexpr float kPivotFromCharacter = 0.6f;  // the swing's pivot, beside the head on the machine's side
constexpr jv::vec2 kRestGrip{0.38f, 0.78f};  // at rest the hammer stands upright in the hand, beside the body
// The mallet's mesh, the fire's place and the swing's geometry share this length, so head, flames
// and landing point move together when it changes. Keep it longer than the pad's sideways distance
// from the pivot, 0.65 in this layout.
constexpr float kHandle = 1.05f;             // pivot to the head's middle
constexpr float kHeadRadius = 0.19f;
constexpr float kHeadLength = 0.56f;
constexpr float kRestLean = 0.35f;       // the hammer at rest leans this much away from the machine
constexpr float kWindUpDegrees = 42.0f;  // raised behind, away from the machine
constexpr float kWeightBase = 0.2f;      // the weight's lowest place above the plinth
constexpr float kWeightBelowBell = 0.15f;

constexpr float kDegrees = 57.2957795f;

// t is not clamped; the markers pass fractions between 0 and 1.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The hammer's turn about Z that points its handle from the pivot along `direction` (x, y).
float HandleAngle(jv::vec2 direction) {
    // With x negated and given first, 0 degrees is straight up and positive angles lean towards
    // -X: (0, 1) gives 0, (1, 0) gives -90 and (-1, 0) gives 90. This fits the mallet, whose mesh
    // runs along +Y.
    return std::atan2(-direction.x, direction.y) * kDegrees;
}

// A builder receives only this number besides the detail, so whatever varies a mesh travels in
// `seed`: centimetres for the column, a hex colour for stars and bulbs, an item index for mallets.
// Two shapes under one recipe name must differ in it.
art::SharedMesh Mesh(const std::string& recipe, std::uint32_t seed, const art::MeshCache::Recipe& build) {
    return art::MeshCache::Shared().Get(recipe, seed, kDetail, build);
}

jv::Object& Add(jv::Object& parent, const std::string& name, jv::vec3 at, art::SharedMesh mesh = nullptr,
                jv::Material material = {.perPixelLight = true}) {
    // Without a mesh the result is a bare node, as used for groups and physics boxes. A caller's
    // material replaces the default whole, so one that sets emission must also ask for
    // perPixelLight if it wants it.
    jv::Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    if (mesh) {
        object.Add<jv::MeshRenderer>(std::move(mesh), material);
    }
    return object;
}

// ---- Meshes ----

jv::MeshData Plinth(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    b.RoundedBox({.centre = {0.0f, kPlinthHeight / 2.0f, 0.0f},
                  .halfSize = {0.52f, kPlinthHeight / 2.0f, 0.42f},
                  .radius = 0.1f,
                  .colour = Palette::Wood,
                  .gloss = 0.3f});
    // The red trim reaches 0.48, which is 0.02 above kPlinthHeight, so the foot of the pad, placed
    // at 0.46, sits slightly sunk in it.
    b.RoundedBox({.centre = {0.0f, kPlinthHeight - 0.03f, 0.0f},
                  .halfSize = {0.56f, 0.05f, 0.46f},
                  .radius = 0.04f,
                  .colour = Palette::Candy.red,
                  .gloss = art::Gloss::Paint});
    return b.Build();
}

jv::MeshData Pad(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    // The profile starts and ends at radius 0, which closes the solid. Its top at 0.1 is repeated
    // as a plain number in AddMachine, where the hammer's landing point is worked out; change both
    // together.
    b.Lathe({.profile = {{0.0f, 0.0f}, {0.24f, 0.0f}, {0.24f, 0.06f}, {0.2f, 0.1f}, {0.0f, 0.1f}},
             .colour = Palette::Candy.yellow,
             .gloss = art::Gloss::Paint});
    b.Star({.centre = {0.0f, 0.11f, 0.0f},
            .rotation = art::Euler(90.0f, 0.0f, 0.0f),
            .radius = 0.13f,
            .depth = 0.04f,
            .colour = Palette::Candy.red});
    return b.Build();
}

// The column: bands from green at the foot to red at the top, on a board with a gold rail in front.
jv::MeshData Column(std::uint32_t heightCm, float detail) {
    // The height arrives as whole centimetres because the builder's parameter is an integer: 340
    // becomes 3.4 m. Each of the five bands is then 0.68 tall, with centres from 0.80 up to 3.52.
    const float height = static_cast<float>(heightCm) / 100.0f;
    art::MeshBuilder b{detail};
    const std::array<art::Colour, 5> bands{Palette::Candy.green, Palette::Candy.teal, Palette::Candy.yellow,
                                           Palette::Candy.orange, Palette::Candy.red};
    const float band = height / static_cast<float>(bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const float y = kPlinthHeight + band * (static_cast<float>(i) + 0.5f);
        b.RoundedBox({.centre = {0.0f, y, 0.12f},
                      .halfSize = {0.24f, band / 2.0f, 0.07f},
                      .radius = 0.05f,
                      .colour = bands[i],
                      .gloss = art::Gloss::Paint});
    }
    // Centred at z 0.2, the board lies behind the bands at 0.12 and the rail at 0. It is 0.06
    // wider than the bands on each side, which leaves a cream border.
    b.RoundedBox({.centre = {0.0f, kPlinthHeight + height / 2.0f, 0.2f},
                  .halfSize = {0.3f, height / 2.0f + 0.05f, 0.03f},
                  .radius = 0.03f,
                  .colour = Palette::Cream});
    b.Tube({.points = {{0.0f, kPlinthHeight, 0.0f}, {0.0f, kPlinthHeight + height + 0.2f, 0.0f}},
            .radii = {0.035f},
            .colour = Palette::Gold,
            .gloss = art::Gloss::Paint});
    // A short arm back from the rail's top, level with the bell's rim: the bell stands 0.5 above
    // the column and its rim hangs 0.3 below its origin, which leaves 0.2.
    b.Tube({.points = {{0.0f, kPlinthHeight + height + 0.2f, 0.0f}, {0.0f, kPlinthHeight + height + 0.2f, 0.2f}},
            .radii = {0.035f},
            .colour = Palette::Gold,
            .gloss = art::Gloss::Paint});
    return b.Build();
}

jv::MeshData Weight(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    b.Ellipsoid({.radii = {0.17f, 0.11f, 0.17f}, .colour = Palette::Candy.purple, .gloss = art::Gloss::Paint});
    b.Torus({.radius = 0.15f, .thickness = 0.035f, .colour = Palette::Gold, .gloss = art::Gloss::Paint});
    return b.Build();
}

jv::MeshData Bell(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    // The base of -0.3 puts the origin inside the dome, near the crown. The End clip turns the
    // bell about that origin, so the mouth swings while the top hardly moves.
    b.Lathe({.base = {0.0f, -0.3f, 0.0f},
             .profile = {{0.3f, 0.0f}, {0.27f, 0.06f}, {0.2f, 0.16f}, {0.17f, 0.3f}, {0.1f, 0.4f}, {0.0f, 0.42f}},
             .smoothing = 3,
             .colour = Palette::Gold,
             .gloss = art::Gloss::Paint});
    b.Ellipsoid({.centre = {0.0f, -0.32f, 0.0f}, .radii = jv::vec3(0.07f), .colour = Palette::Candy.red});
    return b.Build();
}

jv::MeshData Star(std::uint32_t colour, float detail) {
    art::MeshBuilder b{detail};
    b.Star({.radius = 0.18f, .colour = art::Hex(colour)});
    return b.Build();
}

jv::MeshData Bulb(std::uint32_t colour, float detail) {
    art::MeshBuilder b{detail};
    b.Ellipsoid({.radii = jv::vec3(0.07f), .colour = art::Hex(colour), .gloss = art::Gloss::Balloon});
    return b.Build();
}

// A mallet along +Y: the grip at the pivot, the head across the handle's end. Item 0 is the fair's
// wooden mallet, item 1 the candy one.
jv::MeshData Mallet(std::uint32_t item, float detail) {
    // The origin is the gripping point, so turning HammerPivot swings the whole mallet about the
    // hand. The handle also runs 0.2 below it.
    art::MeshBuilder b{detail};
    const bool candy = item == 1;
    const art::Colour handle = candy ? Palette::Cream : Palette::Wood;
    const art::Colour head = candy ? Palette::Candy.pink : Palette::Candy.red;
    b.Tube({.points = {{0.0f, -0.2f, 0.0f}, {0.0f, kHandle, 0.0f}},
            .radii = {0.045f},
            .colour = handle,
            .gloss = candy ? art::Gloss::Paint : 0.2f});
    const glm::quat across = art::Euler(0.0f, 0.0f, 90.0f);
    // A quarter turn about Z sends the lathe's +Y to -X. Starting at half the head's length on +X,
    // the head therefore runs from 0.28 to -0.28 and is centred on the handle.
    b.Lathe({.base = {kHeadLength / 2.0f, kHandle, 0.0f},
             .rotation = across,
             .profile = {{0.0f, 0.0f},
                         {kHeadRadius * 0.9f, 0.0f},
                         {kHeadRadius, 0.05f},
                         {kHeadRadius, kHeadLength - 0.05f},
                         {kHeadRadius * 0.9f, kHeadLength},
                         {0.0f, kHeadLength}},
             .colour = head,
             .stripes = candy ? 5 : 0,
             .stripeColour = Palette::Cream,
             .bands = candy ? std::vector<float>{}
                            : std::vector<float>{0.08f, 0.14f, kHeadLength - 0.14f, kHeadLength - 0.08f},
             .bandColour = Palette::Gold,
             .gloss = art::Gloss::Paint});
    if (candy) {
        b.Star({.centre = {0.0f, kHandle, -kHeadRadius - 0.02f}, .radius = 0.12f, .colour = Palette::Gold});
    }
    return b.Build();
}

jv::MeshData Flames(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    b.Ellipsoid({.centre = {0.0f, 0.12f, 0.0f}, .radii = {0.3f, 0.42f, 0.3f}, .colour = Palette::Candy.orange});
    // The yellow core is set towards the front: it reaches z -0.32 while the orange reaches -0.3,
    // so it shows through the outer flame instead of being buried in it.
    b.Ellipsoid({.centre = {0.0f, 0.1f, -0.12f}, .radii = {0.2f, 0.3f, 0.2f}, .colour = Palette::Candy.yellow});
    return b.Build();
}

jv::MeshData PowerRing(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    b.Torus({.radius = 0.7f, .thickness = 0.04f, .colour = Palette::Candy.yellow, .segments = 32});
    for (int i = 0; i < 8; ++i) {
        // 0.785398 radians is 45 degrees, so eight steps close the circle evenly; i = 2 lands at
        // about (0, 0.05, 0.7).
        const float a = static_cast<float>(i) * 0.785398f;
        b.Ellipsoid({.centre = {0.7f * std::cos(a), 0.05f, 0.7f * std::sin(a)},
                     .radii = jv::vec3(0.07f),
                     .colour = Palette::Gold});
    }
    return b.Build();
}

// ---- Clips ----

std::shared_ptr<const jv::AnimatorController> OneShot(const std::string& trigger, std::shared_ptr<const jv::Clip> shot,
                                                      std::shared_ptr<const jv::Clip> idle) {
    // The trigger's name doubles as the name of the shot's state. The only transition leads from
    // Idle to the shot and none leads back, so the trigger has an effect once for each animator in
    // this graph.
    return jv::AnimatorController::Builder()
        .Trigger(trigger)
        .State("Idle", idle)
        .State(trigger, shot)
        .Transition("Idle", trigger)
        .When(trigger)
        .Build();
}

// The squash also times the feedback: Buzz at 0.02 s makes the machine vibrate (wired in
// AddMachine), and Praise at 0.3 s asks the level manager for its feedback (wired in BuildLevel).
// Renaming an event here means renaming its listener.
jv::Animator& AddPadAnimator(jv::Object& pad) {
    const auto idle = jv::Clip::Make("Idle", 0.01f).Scale("", {{0.0f, jv::vec3(1.0f)}}).Build();
    const auto hit = jv::Clip::Make("Hit", 0.4f)
                         .Smooth()
                         .Scale("", {{0.0f, jv::vec3(1.0f)},
                                     {0.05f, jv::vec3(1.25f, 0.35f, 1.25f)},
                                     {0.2f, jv::vec3(0.9f, 1.15f, 0.9f)},
                                     {0.4f, jv::vec3(1.0f)}})
                         .Event(0.02f, "Buzz")
                         .Event(0.3f, "Praise")
                         .Build();
    return pad.Add<jv::Animator>(jv::AnimatorSettings{.controller = OneShot("Hit", hit, idle)});
}

// The turns fade from 28 degrees through -22 and 14 to -7, and the last key brings the bell back
// to the angle of its Idle clip.
jv::Animator& AddBellAnimator(jv::Object& bell) {
    const auto idle = jv::Clip::Make("Idle", 0.01f).Euler("", {{0.0f, jv::vec3(0.0f)}}).Build();
    const auto ring = jv::Clip::Make("End", 1.2f)
                          .Smooth()
                          .Euler("", {{0.0f, jv::vec3(0.0f)},
                                      {0.1f, jv::vec3(0, 0, 28)},
                                      {0.3f, jv::vec3(0, 0, -22)},
                                      {0.5f, jv::vec3(0, 0, 14)},
                                      {0.75f, jv::vec3(0, 0, -7)},
                                      {1.2f, jv::vec3(0.0f)}})
                          .Build();
    return bell.Add<jv::Animator>(jv::AnimatorSettings{.controller = OneShot("End", ring, idle)});
}

// Pops `body` (a child of the animated object) from nothing to its size with an overshoot and a turn.
jv::Animator& AddRevealAnimator(jv::Object& object, const std::string& body, float size) {
    // Idle holds the body at scale zero, which hides it until the trigger. The shot starts from
    // the same zero, so nothing flashes when it begins. A size of 1.1 peaks at 1.485 before it
    // settles.
    const auto idle = jv::Clip::Make("Idle", 0.01f).Scale(body, {{0.0f, jv::vec3(0.0f)}}).Build();
    const auto reveal =
        jv::Clip::Make("Reveal", 0.45f)
            .Smooth()
            .Scale(body, {{0.0f, jv::vec3(0.0f)}, {0.25f, jv::vec3(size * 1.35f)}, {0.45f, jv::vec3(size)}})
            .Euler(body, {{0.0f, jv::vec3(0, 0, -40)}, {0.45f, jv::vec3(0.0f)}})
            .Build();
    return object.Add<jv::Animator>(jv::AnimatorSettings{.controller = OneShot("Reveal", reveal, idle)});
}

jv::Object& AddBurst(jv::Object& parent, const char* name, jv::vec3 at, art::EffectSettings settings) {
    jv::Object& object = Add(parent, name, at);
    object.Add<art::Effect>(std::move(settings));
    object.Add<art::BurstOnEnable>();
    // Left inactive once both components are on, so the effect waits until the object is
    // activated. The machine and the player receive these objects as their hit particles.
    object.SetActive(false);
    return object;
}

// ---- The machine ----

struct MachineParts {
    // Pointers to components on the level's objects, carried from AddMachine to the rest of
    // BuildLevel; this struct owns none of them.
    SledgeHammerMachineBehaviour* machine = nullptr;
    std::vector<SledgeHammerMachineCheckpointBehaviour*> markers;
    jv::vec3 pad{0.0f};  // the pad's top, level space
};

SledgeHammerMachineCheckpointBehaviour& AddMarker(jv::Object& machine, int index, float y, float side) {
    // Markers alternate: even indices get a pair of bulbs, odd ones a star that pops out. The
    // settings at the end must follow the same split, as only star markers have a reveal animator
    // and only bulb markers have objects to activate.
    const bool lights = index % 2 == 0;
    jv::Object& marker = Add(machine, "Marker " + std::to_string(index), {0.0f, y, 0.0f});
    // The trigger starts disabled and takes no contact until EnableCollider switches it on.
    AddTriggerBox(marker, jv::vec3(0.0f), {0.5f, 0.16f, 0.5f}, false);
    // Puts the star on the side of the column away from the character; bulbs sit on both sides and
    // do not use it.
    const float x = 0.36f * side;
    if (lights) {
        for (float s : {-1.0f, 1.0f}) {
            Add(marker, "Off", {s * 0.36f, 0.0f, 0.02f}, Mesh("sledgehammer/bulb", 0x9B5CFF, Bulb));
            jv::Object& lit = Add(marker, "Lit", {s * 0.36f, 0.0f, 0.0f}, Mesh("sledgehammer/bulb", 0xFFF45C, Bulb),
                                  jv::Material{.emission = jv::vec3(0.6f, 0.5f, 0.1f)});
            // At 1.3 the lit bulb has a radius of 0.091 and encloses the unlit one, whose radius
            // is 0.07 and whose centre is 0.02 further back. The unlit bulb can therefore stay in
            // place when this one is activated.
            lit.SetLocalScale(jv::vec3(1.3f));
            lit.SetActive(false);
        }
    } else {
        Add(marker, "Dim", {x, 0.0f, 0.02f}, Mesh("sledgehammer/star", 0x9B5CFF, Star)).SetLocalScale(jv::vec3(0.7f));
        // The gold star is in front of the dim one and settles at 1.1 against 0.7, so once
        // revealed it covers it.
        Add(marker, "Gold", {x, 0.0f, -0.02f}, Mesh("sledgehammer/star", 0xFFC21F, Star),
            jv::Material{.emission = jv::vec3(0.25f, 0.18f, 0.0f), .perPixelLight = true});
        AddRevealAnimator(marker, "Gold", 1.1f);
    }
    return marker.Add<SledgeHammerMachineCheckpointBehaviour>(
        CheckpointSettings{.IsHavingRevealAnimator = !lights, .IsHavingObjectsToActivate = lights});
}

MachineParts AddMachine(jv::Object& level, const LevelRow& row) {
    const float height = row.columnHeight;
    jv::Object& machine = Add(level, "Machine", {row.side * kMachineX, 0.0f, kMachineZ});
    Add(machine, "Plinth", jv::vec3(0.0f), Mesh("sledgehammer/plinth", 0, Plinth));
    jv::Object& pad = Add(machine, "Pad", {0.0f, kPlinthHeight, kPadZ}, Mesh("sledgehammer/pad", 0, Pad));
    // Rounded, not truncated, so that a product a hair under a whole number still gives the right
    // centimetre. Heights finer than a centimetre would make the column's mesh differ from the
    // positions computed here.
    const auto heightCm = static_cast<std::uint32_t>(std::lround(height * 100.0f));
    Add(machine, "Column", jv::vec3(0.0f), Mesh("sledgehammer/column", heightCm, Column));
    // The range of the weight's centre in the machine's space. With a 3.4 column it runs from 0.66
    // to 3.71, a travel of 3.05.
    const float minY = kPlinthHeight + kWeightBase;
    const float maxY = kPlinthHeight + height - kWeightBelowBell;
    // The stop's top is at minY - 0.11 and the underside of the weight's box at minY - 0.1. The
    // resting weight thus clears it by a centimetre, and a falling one is caught just below its
    // starting place.
    jv::Object& stop = Add(machine, "Stop", {0.0f, minY - 0.16f, 0.0f});
    AddSolidBox(stop, {0.3f, 0.1f, 0.3f});
    jv::Object& weight = Add(machine, "Weight", {0.0f, minY, 0.0f}, Mesh("sledgehammer/weight", 0, Weight));
    AddFallingBody(weight, {0.26f, 0.2f, 0.26f});
    weight.Add<SledgeHammerWeightBehaviour>();
    const jv::vec3 bellAt{0.0f, kPlinthHeight + height + 0.5f, 0.0f};
    jv::Object& bell = Add(machine, "Bell", bellAt, Mesh("sledgehammer/bell", 0, Bell));
    jv::Object& bellBurst = AddBurst(machine, "BellParticles", bellAt, art::EffectSettings::Confetti());
    jv::Object& fullHit = Add(machine, "FullHit", bellAt + jv::vec3(0.0f, 0.55f, -0.1f));
    Add(fullHit, "Star", jv::vec3(0.0f), Mesh("sledgehammer/star", 0xFFC21F, Star),
        jv::Material{.emission = jv::vec3(0.3f, 0.22f, 0.0f), .perPixelLight = true});
    MachineParts parts;
    // Fractions of the weight's travel, not of the column, so each marker lies within the weight's
    // reach. For a 3.4 column 0.5 gives 0.66 + 0.5 * 3.05 = 2.185. The order from low to high is
    // also the order of the list given to the level manager.
    constexpr std::array<float, 4> kMarkerTravel{0.25f, 0.5f, 0.75f, 0.92f};
    for (std::size_t i = 0; i < kMarkerTravel.size(); ++i) {
        parts.markers.push_back(&AddMarker(machine, static_cast<int>(i), Lerp(minY, maxY, kMarkerTravel[i]), row.side));
    }
    auto& padAnimator = AddPadAnimator(pad);
    parts.machine = &machine.Add<SledgeHammerMachineBehaviour>(MachineSettings{
        .animator = &padAnimator,
        .minY = minY,
        .maxY = maxY,
        .weight = &weight,
        .fullHitAnimator = &AddRevealAnimator(fullHit, "Star", 2.2f),
        .bellyAnimator = &AddBellAnimator(bell),
        .bellHitParticle = &bellBurst,
    });
    padAnimator.On(*parts.machine, "Buzz",
                   [machine = parts.machine](const jv::AnimationEvent&) { machine->Vibrate(); });
    // Adding the two positions gives level space only because the machine is a direct child of the
    // level, without turn or scale. For the first row this is (0.8, 0.56, -0.6); the 0.1 is the
    // pad's height.
    parts.pad = machine.LocalPosition() + jv::vec3(0.0f, kPlinthHeight + 0.1f, kPadZ);
    return parts;
}

// ---- The character ----

struct Swing {
    jv::vec3 rest{0.0f};     // the pivot at rest, in the hand
    jv::vec3 pivot{0.0f};    // the pivot while swinging
    float restAngle = 0.0f;  // degrees about Z
    float windUp = 0.0f;
    float hit = 0.0f;
};

// The pivot stands where the head, swung down, lands on the pad.
Swing SwingFor(const LevelRow& row, jv::vec3 pad) {
    Swing swing;
    // The character stands on the side opposite the machine, and the pivot is moved from it back
    // towards the machine. With side +1 that gives -0.45 and 0.15, which leaves dx = 0.65 to the
    // pad.
    const float character = -row.side * std::abs(kCharacterX);
    const float pivotX = character + row.side * kPivotFromCharacter;
    const float dx = pad.x - pivotX;
    // Pythagoras with the handle as the long side: sqrt(1.05² - 0.65²) is about 0.825. The floor
    // of 0.01 keeps the root real, and the drop at 0.1 or more, if the pad lies beyond the
    // handle's reach.
    const float drop = std::sqrt(std::max(kHandle * kHandle - dx * dx, 0.01f));
    // The head's radius is added so that its surface, not its middle, meets the pad: 0.56 + 0.19 +
    // 0.825 is about 1.575 for the first row.
    swing.pivot = {pivotX, pad.y + kHeadRadius + drop, kSwingZ};
    swing.rest = {character + row.side * kRestGrip.x, kRestGrip.y, kSwingZ};
    // For side +1 the direction is (0.35, 1), about -19.3 degrees, which tips the head towards +X;
    // side -1 mirrors it.
    swing.restAngle = HandleAngle({row.side * kRestLean, 1.0f});
    swing.windUp = row.side * kWindUpDegrees;
    // Pointing down and across, the first row's angle is about -141.7 degrees. The wind-up is +42,
    // so the opposite signs carry the hammer over the top rather than under the hand.
    swing.hit = HandleAngle({dx, -drop});
    return swing;
}

// Builds the hammer's three states. Each clip keys both the turn and the position of HammerPivot,
// because the hammer rests in the hand but swings from a higher pivot; a clip that left out the
// position would not set that height itself.
std::shared_ptr<const jv::AnimatorController> SwingController(const Swing& swing) {
    const jv::vec3 p = swing.pivot;
    const auto z = [](float degrees) { return jv::vec3(0.0f, 0.0f, degrees); };
    const auto idle =
        jv::Clip::Make("Idle", 2.0f)
            .Loop()
            .Smooth()
            .Euler("HammerPivot",
                   {{0.0f, z(swing.restAngle)}, {1.0f, z(swing.restAngle + 4.0f)}, {2.0f, z(swing.restAngle)}})
            .Position("HammerPivot", {{0.0f, swing.rest}, {2.0f, swing.rest}})
            .Build();
    // The lift follows the guests' cheering jump (scaled to the character), so the hammer stays in hand.
    const float up = kHeroScale;
    // Loops while the player charges, with equal first and last keys so that the seam does not
    // show. Its Pose event comes round on every loop, which the listener in AddStriker has to
    // allow for.
    const auto windUp =
        jv::Clip::Make("WindUp", 1.0f)
            .Loop()
            .Smooth()
            .Euler("HammerPivot", {{0.0f, z(swing.windUp)}, {0.38f, z(swing.windUp + 8.0f)}, {1.0f, z(swing.windUp)}})
            .Position("HammerPivot", {{0.0f, p},
                                      {0.15f, p + jv::vec3(0, -0.05f * up, 0)},
                                      {0.38f, p + jv::vec3(0, 0.2f * up, 0)},
                                      {0.6f, p + jv::vec3(0, 0.16f * up, 0)},
                                      {0.78f, p},
                                      {1.0f, p}})
            .Event(0.001f, "Pose", std::string("Charge"))
            .Build();
    // Both extra angles follow the sign of their base, so they work for either side. In the first
    // row the hammer draws back from 42 to 60 degrees, overshoots to about -146.7 and settles at
    // -141.7.
    const float back = swing.windUp + 18.0f * (swing.windUp > 0.0f ? 1.0f : -1.0f);
    const float past = swing.hit + 5.0f * (swing.hit > 0.0f ? 1.0f : -1.0f);
    // Starts at the wind-up's own angle and pivot, as its transition sets no blend. Impact at 0.34
    // s falls between the overshoot at 0.32 and the settled hammer at 0.36, so the blow registers
    // as the head meets the pad.
    const auto hit = jv::Clip::Make("Hit", 1.1f)
                         .Smooth()
                         .Euler("HammerPivot", {{0.0f, z(swing.windUp)},
                                                {0.16f, z(back)},
                                                {0.32f, z(past)},
                                                {0.36f, z(swing.hit)},
                                                {1.1f, z(swing.hit)}})
                         .Position("HammerPivot", {{0.0f, p}, {1.1f, p}})
                         .Event(0.001f, "Pose", std::string("Smash"))
                         .Event(0.34f, "Impact")
                         .Build();
    // The states run one way, Idle to WindUp to Hit, so Hit has no transition to take before the
    // wind-up has begun. The blend of 0.25 s carries the hammer from the resting hand up to the
    // swinging pivot.
    return jv::AnimatorController::Builder()
        .Trigger("WindUp")
        .Trigger("Hit")
        .State("Idle", idle)
        .State("WindUp", windUp)
        .State("Hit", hit)
        .Transition("Idle", "WindUp")
        .When("WindUp")
        .Blend(0.25f)
        .Transition("WindUp", "Hit")
        .When("Hit")
        .Build();
}

art::GuestRig& AddGuest(jv::Object& striker, const LevelRow& row) {
    jv::Object& guest = Add(striker, "Guest", {-row.side * std::abs(kCharacterX), 0.0f, kCharacterZ});
    guest.SetLocalEuler({0.0f, -row.side * kCharacterYaw, 0.0f});
    // Only the guest is scaled, not the striker above it, so the hammer's pivot and the ring keep
    // their positions in metres. The trigger names below must match the strings carried by the
    // Pose events in SwingController.
    guest.SetLocalScale(jv::vec3(kHeroScale));
    return guest.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = row.seed,
        .detail = kHeroDetail,
        .mood = art::Mood::Joy,
        .triggers = {{.name = "Charge", .clip = art::ClipId::Cheer, .mood = art::Mood::Joy},
                     {.name = "Smash", .clip = art::ClipId::PickUp, .mood = art::Mood::Joy, .then = art::ClipId::Idle}},
    });
}

jv::Object& AddFire(jv::Object& pivot) {
    // As a child of the pivot at the handle's length, the fire stays on the head through the
    // swing.
    jv::Object& fire = Add(pivot, "Fire", {0.0f, kHandle, 0.0f});
    jv::Object& flames = Add(fire, "Flames", jv::vec3(0.0f), Mesh("sledgehammer/flames", 0, Flames),
                             jv::Material{.tint = jv::vec4(1.0f, 1.0f, 1.0f, 0.8f),
                                          .emission = jv::vec3(0.5f, 0.25f, 0.0f),
                                          .transparent = true,
                                          .unlit = true,
                                          .castsShadow = false});
    // The flicker works on the inner Flames object, which leaves the scale of the outer Fire
    // object free for the player. That outer scale starts at zero, so the fire is unseen at first.
    jv::Tweens::PunchScale(flames, jv::vec3(0.18f, 0.3f, 0.18f), 0.35f).SetLoops(jv::kLoopForever);
    fire.SetLocalScale(jv::vec3(0.0f));
    return fire;
}

jv::Object& AddLights(jv::Object& striker, const LevelRow& row) {
    // Placed under the guest's feet but attached to the striker, so the ring takes on neither the
    // guest's yaw nor its scale. The small height lifts its centre off the ground.
    jv::Object& lights = Add(striker, "Lights", {-row.side * std::abs(kCharacterX), 0.02f, kCharacterZ},
                             Mesh("sledgehammer/ring", 0, PowerRing),
                             jv::Material{.emission = jv::vec3(0.35f, 0.3f, 0.05f), .castsShadow = false});
    // One full turn every four seconds, repeated for as long as the level runs.
    jv::Tweens::RotateAround(lights, jv::kUp, 360.0f, 4.0f).SetLoops(jv::kLoopForever);
    return lights;
}

SledgeHammerPlayerBehaviour& AddStriker(jv::Object& level, const LevelRow& row, jv::vec3 pad) {
    jv::Object& striker = level.AddChild("Striker");
    art::GuestRig& rig = AddGuest(striker, row);
    const Swing swing = SwingFor(row, pad);
    // The name must stay HammerPivot and the object a direct child of the striker, since the clips
    // of the striker's animator find it by that name. Position and angle match the first keys of
    // Idle, so the hammer does not jump when the animator starts.
    jv::Object& pivot = Add(striker, "HammerPivot", swing.rest);
    pivot.SetLocalEuler({0.0f, 0.0f, swing.restAngle});
    std::vector<jv::Object*> hammers;
    // Both mallets are built at the same place under the pivot and handed over in item order,
    // wooden first, so an index into the list is also the item number.
    for (std::uint32_t item = 0; item < 2; ++item) {
        hammers.push_back(
            &Add(pivot, "Hammer " + std::to_string(item), jv::vec3(0.0f), Mesh("sledgehammer/mallet", item, Mallet)));
    }
    jv::Object& fire = AddFire(pivot);
    jv::Object& hitBurst =
        AddBurst(level, "HitParticles", pad + jv::vec3(0.0f, 0.1f, -0.1f), art::EffectSettings::Sparkle());
    auto& animator = striker.Add<jv::Animator>(jv::AnimatorSettings{.controller = SwingController(swing)});
    auto& player = striker.Add<SledgeHammerPlayerBehaviour>(PlayerSettings{
        .fireParent = &fire,
        .hitParticleParent = &hitBurst,
        .lightsParent = &AddLights(striker, row),
        .animator = &animator,
        .hammers = hammers,
    });
    // The blow is timed by the clip: the player's Hit runs when the Impact event fires, not when
    // the swing is triggered.
    animator.On(player, "Impact", [&player](const jv::AnimationEvent&) { player.Hit(); });
    animator.On(player, "Pose", [&rig](const jv::AnimationEvent& event) {
        // Both a missing argument and one that is not a string end as null here, and such an event
        // is ignored.
        const auto* pose = event.argument ? std::get_if<std::string>(event.argument) : nullptr;
        // WindUp sends Charge again on each loop, about once a second. While the guest is already
        // cheering the repeat is dropped, so the cheer is not triggered anew; Smash passes
        // whatever the guest is doing.
        const bool charging = pose && *pose == "Charge" && rig.CurrentClip() == art::ClipId::Cheer;
        if (pose && !charging) {
            rig.Trigger(*pose);
        }
    });
    return player;
}

// Order matters: the machine comes first because its pad decides where the striker's pivot goes,
// and the manager comes last because it takes pointers to both.
void BuildLevel(jv::Object& level, const LevelRow& row) {
    MachineParts machine = AddMachine(level, row);
    SledgeHammerPlayerBehaviour& player = AddStriker(level, row, machine.pad);
    auto& manager = level.Add<SledgeHammerLevelManager>(SledgeHammerLevelSettings{
        .SledgeHammerMachineBehaviour = machine.machine,
        .PlayerBehaviour = &player,
        .accuracyLoopCompleteTime = row.sweepSeconds,
        .powerIndicatorDecreasePerFrame = row.decreasePerFrame,
        .powerIndicatorIncreasePerTap = row.increasePerTap,
        .checkpointBehaviours = machine.markers,
    });
    // Finds the pad by the name AddMachine gave it; a renamed pad would quietly lose the praise.
    // The score is read when the event fires, not when the listener is added, so it belongs to the
    // strike just made.
    if (jv::Object* pad = machine.machine->GetObject().Find("Pad")) {
        pad->Get<jv::Animator>()->On(
            manager, "Praise", [&manager](const jv::AnimationEvent&) { manager.Feedback(manager.StrikeScore()); });
    }
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    // The rows of kLevels are the whole difference between the variants. A new level needs another
    // row and a larger count in the array's type, with no change to BuildLevel.
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::SledgeHammer_Minigame
