/*
 * Builds the guest: a look is drawn from a seed, or overridden for staff and costumes, and the Add
 * functions turn it into shapes on a MeshBuilder, joint by joint. The shapes, the skeleton's
 * pivots and the sockets share one set of bind-pose constants, and the look's width and height
 * scale them last. Resting heights for worn things are measured on the finished hair mesh and kept
 * in tables. GuestMeshesFor and GuestStandingCaster put the builders behind the shared mesh cache,
 * keyed by recipe name, seed and detail.
 */
#include "art/Guest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "art/GuestFace.h"
#include "art/MeshBuilder.h"
#include "engine/base/Random.h"

namespace art {
namespace {

// Proportions of the bind pose, metres (height 1.55, nearly half of it head).
constexpr glm::vec3 kHeadCentre{0.0f, 1.16f, 0.0f};
// Half-axes of the head ellipsoid. The hair shell, the cap's dome, the curls, the spikes, the face
// and the bare-head fallbacks of the measurements derive from them, but ears, locks and glasses
// are placed by hand, so a change here needs those checked too.
constexpr glm::vec3 kHeadRadii{0.40f, 0.355f, 0.365f};
constexpr float kHeadTipDegrees = 8.0f;
// Handed to both the head ellipsoid and FaceParts, so the skin and the face drawn over it get the
// same bend.
constexpr float kHeadNormalBend = 0.35f;
// The shell stands 9% outside the head, 0.436 m against 0.40 m at the sides; pieces meant to cover
// it, such as the cap's dome at 1.12, need a larger factor.
constexpr float kHairShellScale = 1.09f;
constexpr float kTorsoRadius = 0.24f;
constexpr float kArmRadius = 0.06f;
constexpr int kArmSides = 6;  // thin enough that six sides read round
constexpr float kLegRadius = 0.09f;
constexpr float kHandRadius = 0.083f;
constexpr glm::vec3 kShoeRadii{0.09f, 0.075f, 0.135f};
// The limb points are given for the guest's left side, at +X; the right side negates x.
// GuestSkeleton uses the same shoulder, elbow, hip and knee as pivots, so moving one here moves
// the mesh and its joint together.
constexpr glm::vec3 kShoulder{0.2f, 0.8f, 0.0f};
// There is no wrist joint: the elbow's joint carries the hand, for the mesh and for the hand
// sockets alike.
constexpr glm::vec3 kHand{0.31f, 0.43f, -0.03f};
constexpr glm::vec3 kHip{0.1f, 0.38f, 0.0f};
constexpr glm::vec3 kAnkle{0.11f, 0.11f, 0.0f};
constexpr glm::vec3 kElbow{0.29f, 0.62f, -0.01f};
constexpr glm::vec3 kKnee{0.105f, 0.245f, -0.01f};
constexpr Colour kMascotFur = Palette::Wood;
constexpr float kCheapDetail = 0.6f;  // below this, small parts that read as nothing at a distance are left out
// A still guest's shadow is a soft silhouette on the ground: the coarsest rings and segments draw it alike.
constexpr float kStandingCasterDetail = 0.25f;

// Curved profiles are smoothed only where the guest is big enough on screen to show it.
int Smoothing(const MeshBuilder& b) {
    // The limit is the one at which small parts are dropped, so curved profiles and small parts
    // turn simple at the same detail.
    return b.Detail() < kCheapDetail ? 0 : 2;
}

// The enumerator's value is used as the joint's row in GuestSkeleton and has to fit in a byte.
std::uint8_t J(GuestJoint joint) {
    return static_cast<std::uint8_t>(joint);
}

// Range's upper bound is taken as exclusive: for N = 8 the index runs from 0 to 7. N must not be
// zero, and the result refers into `options`, so copy it before that array goes away.
template <typename T, std::size_t N>
const T& Pick(jv::RandomStream& random, const std::array<T, N>& options) {
    return options[static_cast<std::size_t>(random.Range(0, static_cast<int>(N)))];
}

// An amount of 0.14 keeps 86% of the colour; 0 leaves it unchanged.
Colour Darken(Colour c, float amount) {
    return c * (1.0f - amount);
}

// The right-hand factor acts first: the head is tipped by 8 degrees about X, then rolled by the
// look's angle about Z. GuestRimSocketOf hands out the same rotation, so a worn rim leans as the
// head does.
glm::quat HeadTilt(const GuestLook& look) {
    return Euler(0.0f, 0.0f, look.headRoll) * Euler(kHeadTipDegrees, 0.0f, 0.0f);
}

// Maps head space, whose origin is the head's centre, to the unscaled bind pose. Width and height
// are not in it: the body and face builders put the scale outside it, and the measuring functions
// leave the scale out.
glm::mat4 HeadTransform(const GuestLook& look) {
    return Place(kHeadCentre, HeadTilt(look));
}

// The ear loop leaves by break, not by return, so the transform pushed here is popped at any
// detail; one left on the stack would shift whatever is drawn next.
void AddHead(MeshBuilder& b, const GuestLook& look) {
    b.SetJoint(J(GuestJoint::Head));
    b.PushTransform(HeadTransform(look));
    b.Ellipsoid({.radii = kHeadRadii,
                 .colour = look.skin,
                 .gloss = Gloss::Skin,
                 .segments = 24,
                 .rings = 16,
                 .normalBendUp = kHeadNormalBend});
    for (float side : {-1.0f, 1.0f}) {
        if (b.Detail() < kCheapDetail) {
            break;  // crowds go without ears
        }
        // At x 0.385 with a radius of 0.05 an ear spans 0.335 to 0.435, so its inner part lies
        // inside the skull and no gap shows.
        b.Ellipsoid({.centre = {side * 0.385f, -0.03f, 0.02f},
                     .radii = {0.05f, 0.075f, 0.06f},
                     .colour = look.skin,
                     .gloss = Gloss::Skin,
                     .segments = 6,
                     .rings = 5});
    }
    b.PopTransform();
}

// How far down the back of the head each style's shell reaches, degrees from the crown.
float ShellBackDegrees(HairStyle style) {
    // The shell and the nape tufts both read these angles, so the tufts follow the edge when one
    // is changed. The return after the switch answers a value outside the enumeration.
    switch (style) {
        case HairStyle::Quiff:
        case HairStyle::Curls:
        case HairStyle::Bun:
            return 128.0f;
        case HairStyle::Pigtails:
        case HairStyle::Bob:
            return 130.0f;
        case HairStyle::Cap:
            return 110.0f;
        case HairStyle::Spikes:
            return 125.0f;
        case HairStyle::Hat:
            return 115.0f;
    }
    return 128.0f;
}

// The hair shell reaches `frontDegrees` from the crown in front (52 in the recipe), 90 at the sides
// and `backDegrees` behind (128).
void AddHairShell(MeshBuilder& b, const GuestLook& look, float backDegrees, float frontDegrees) {
    glm::vec3 radii = kHeadRadii * kHairShellScale;
    // The front of the head is at -Z: u = 0 faces forward and u = 0.5 backward, while v runs from
    // the crown at 0 to the shell's edge at 1.
    auto surface = [=](float u, float v) {
        float phi = glm::two_pi<float>() * u;
        float front = std::cos(phi);
        // The cosine is 1 in front, 0 at the sides and -1 behind, so at least one of the two max
        // terms is zero and the edge moves smoothly between the three angles. With 52 in front,
        // phi = 0 gives 90 - 38 = 52 and 45 degrees round gives 90 - 38 * 0.707, about 63;
        // straight behind, 128 gives 90 + 38.
        float reach =
            90.0f - (90.0f - frontDegrees) * std::max(front, 0.0f) + (backDegrees - 90.0f) * std::max(-front, 0.0f);
        float theta = glm::radians(reach) * v;
        // Theta is measured down from +Y and phi round from -Z towards +X; curls, spikes and nape
        // tufts use the same formula. The radii are applied afterwards, so the angles are those of
        // a sphere that is then squashed to the head's shape.
        glm::vec3 unit{std::sin(theta) * std::sin(phi), std::cos(theta), -std::sin(theta) * std::cos(phi)};
        return unit * radii;
    };
    // The curve of the edge from front to back is sampled by the segments round the head alone,
    // which is why even the coarse grid keeps 24 of them.
    b.Patch({.surface = surface,
             .colour = look.hair,
             .gloss = Gloss::Hair,
             .uSegments = b.Detail() < kCheapDetail ? 24 : 28,
             .vSegments = b.Detail() < kCheapDetail ? 8 : 9,
             .wrapU = true});  // the head fills the inside, so one side is enough
}

// One tuft of hair as a tilted ellipsoid, placed in head space. It relies on AddHair having set
// the head joint and pushed the head transform.
void AddLock(MeshBuilder& b, const GuestLook& look, glm::vec3 centre, glm::vec3 radii, glm::vec3 eulerDegrees) {
    b.Ellipsoid({.centre = centre,
                 .radii = radii,
                 .rotation = Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z),
                 .colour = look.hair,
                 .gloss = Gloss::Hair,
                 .segments = 8,
                 .rings = 5});
}

// The three locks overlap above the forehead with different tilts, so they merge into one swept
// shape. The shell under them stops at 52 degrees in front and leaves the brow bare.
void AddQuiff(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, ShellBackDegrees(HairStyle::Quiff), 52.0f);
    AddLock(b, look, {0.02f, 0.33f, -0.2f}, {0.2f, 0.1f, 0.14f}, {-30, 0, -10});
    AddLock(b, look, {-0.12f, 0.3f, -0.22f}, {0.12f, 0.08f, 0.1f}, {-35, 20, 15});
    AddLock(b, look, {0.14f, 0.31f, -0.19f}, {0.11f, 0.07f, 0.1f}, {-30, -20, -20});
}

// The tails are centred at x 0.5, outside the head's 0.40; the accent bobbles at 0.41 bridge the
// shell and the tail, and the last lock makes the fringe.
void AddPigtails(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, ShellBackDegrees(HairStyle::Pigtails), 48.0f);
    for (float side : {-1.0f, 1.0f}) {
        AddLock(b, look, {side * 0.5f, 0.02f, 0.05f}, {0.13f, 0.2f, 0.13f}, {0, 0, side * 25.0f});
        b.Ellipsoid({.centre = {side * 0.41f, 0.1f, 0.04f},
                     .radii = {0.05f, 0.05f, 0.05f},
                     .colour = look.accent,
                     .gloss = Gloss::Paint,
                     .segments = 8,
                     .rings = 6});
    }
    AddLock(b, look, {0.0f, 0.3f, -0.24f}, {0.26f, 0.08f, 0.1f}, {-25, 0, 0});
}

// The dome at 1.12 of the head clears the shell's 1.09, so hair does not come through the cap but
// shows below it. The peak is a flattened ellipsoid centred at z -0.42, ahead of the head's front
// at -0.365.
void AddCap(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, ShellBackDegrees(HairStyle::Cap), 70.0f);
    glm::vec3 dome = kHeadRadii * 1.12f;
    b.Ellipsoid({.centre = {0, 0.1f, 0},
                 .radii = dome,
                 .colour = look.accent,
                 .gloss = Gloss::Cloth,
                 .segments = 16,
                 .rings = 8,
                 .flatBelow = 0.1f});
    b.Ellipsoid({.centre = {0, 0.19f, -0.42f},
                 .radii = {0.3f, 0.035f, 0.22f},
                 .rotation = Euler(-8, 0, 0),
                 .colour = look.accent,
                 .gloss = Gloss::Cloth,
                 .segments = 14,
                 .rings = 5});
    b.Star({.centre = {0, 0.33f, -0.33f},
            .rotation = Euler(35, 0, 0),
            .radius = 0.085f,
            .depth = 0.02f,
            .puff = 0.01f,
            .colour = Palette::Cream});
}

void AddCurls(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, ShellBackDegrees(HairStyle::Curls), 55.0f);
    int curls = b.Detail() < kCheapDetail ? 6 : 10;
    for (int i = 0; i < curls; ++i) {
        float phi = glm::two_pi<float>() * float(i) / float(curls);
        float front = std::cos(phi);
        // Curls facing forward (cosine above 0.3) go up to 40 degrees from the crown and clear the
        // face, while the sides sit at 70 and the back at 95. With 10 curls, i = 0 is in front at
        // 40 and i = 5 is behind at 70 + 25.
        float theta = glm::radians(front > 0.3f ? 40.0f : 70.0f + 25.0f * std::max(-front, 0.0f));
        glm::vec3 dir{std::sin(theta) * std::sin(phi), std::cos(theta), -std::sin(theta) * std::cos(phi)};
        AddLock(b, look, dir * kHeadRadii * 1.12f, glm::vec3(0.11f), {0, 0, 0});
    }
    // One wide lock closes the crown, which the ring of curls leaves open.
    AddLock(b, look, {0, 0.33f, 0.02f}, {0.3f, 0.14f, 0.3f}, {0, 0, 0});
}

// The hanging locks give the bob its length: at the sides the shell ends level with the head's
// centre, and these reach down to about -0.1 - 0.24 = -0.34, near the chin at -0.355.
void AddBob(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, ShellBackDegrees(HairStyle::Bob), 50.0f);
    for (float side : {-1.0f, 1.0f}) {
        AddLock(b, look, {side * 0.36f, -0.1f, 0.06f}, {0.13f, 0.24f, 0.22f}, {0, 0, side * -8.0f});
    }
    AddLock(b, look, {0, -0.05f, 0.24f}, {0.34f, 0.24f, 0.16f}, {0, 0, 0});
    AddLock(b, look, {-0.08f, 0.28f, -0.24f}, {0.24f, 0.09f, 0.1f}, {-30, 0, 12});
}

void AddSpikes(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, ShellBackDegrees(HairStyle::Spikes), 55.0f);
    int spikes = b.Detail() < kCheapDetail ? 5 : 9;
    for (int i = 0; i < spikes; ++i) {
        float phi = glm::two_pi<float>() * float(i) / float(spikes) + 0.3f;
        // Spikes alternate between a high ring at 30 degrees and a low one at 55. The 0.3 radian
        // offset above turns them so that none stands exactly in the middle of the brow.
        float theta = glm::radians(i % 2 == 0 ? 30.0f : 55.0f);
        glm::vec3 dir{std::sin(theta) * std::sin(phi), std::cos(theta), -std::sin(theta) * std::cos(phi)};
        // The root starts inside the skull, at 0.95 of its radii, which hides the tube's wide end;
        // the tip lies 0.2 m further out, lifted by 0.03 and tapered to 0.012.
        glm::vec3 root = dir * kHeadRadii * 0.95f;
        b.Tube({.points = {root, root + dir * 0.12f, root + dir * 0.2f + glm::vec3(0, 0.03f, 0)},
                .radii = {0.08f, 0.05f, 0.012f},
                .colour = look.hair,
                .gloss = Gloss::Hair,
                .sides = 5,
                .samplesPerSpan = 2});
    }
}

// The ball's underside is at 0.45 - 0.14 = 0.31, so the accent ring at 0.36 goes round its lower
// part, close to the shell's top at 0.387.
void AddBun(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, ShellBackDegrees(HairStyle::Bun), 50.0f);
    AddLock(b, look, {0, 0.45f, 0.05f}, {0.15f, 0.14f, 0.15f}, {0, 0, 0});
    b.Torus({.centre = {0, 0.36f, 0.04f},
             .radius = 0.1f,
             .thickness = 0.03f,
             .colour = look.accent,
             .gloss = Gloss::Paint,
             .segments = 14,
             .sides = 5});
}

void AddHat(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, ShellBackDegrees(HairStyle::Hat), 75.0f);
    // Profile points are radius and height above the base. The corner where brim meets crown is
    // given three times to hold it against the smoothing. The ribbon's heights, 0.06 to 0.12,
    // start just above that corner at 0.05, so raise both together.
    b.Lathe({.base = {0, 0.18f, 0},
             .rotation = Euler(-6, 0, 0),
             .profile = {{0.0f, 0.0f},
                         {0.62f, 0.0f},
                         {0.64f, 0.03f},
                         {0.3f, 0.05f},
                         {0.3f, 0.05f},
                         {0.3f, 0.05f},
                         {0.29f, 0.22f},
                         {0.0f, 0.26f}},
             .smoothing = Smoothing(b),
             .colour = Hex(0xFFD978),
             .bands = {0.06f, 0.12f},
             .bandColour = look.accent,
             .gloss = Gloss::Cloth,
             .segments = 24});
}

// Costume headwear replaces the hair style: a short shell of the seed's hair, or the hood itself.
void AddToque(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, 120.0f, 62.0f);
    // The top is about 0.2 + 0.55 = 0.75 m above the head's centre. GuestCrownHeight reads that
    // from the mesh, so a new profile needs no second number elsewhere.
    b.Lathe({.base = {0, 0.2f, 0},
             .rotation = Euler(-6, 0, 0),
             .profile = {{0.0f, 0.0f},
                         {0.31f, 0.0f},
                         {0.32f, 0.07f},
                         {0.3f, 0.14f},
                         {0.37f, 0.3f},
                         {0.4f, 0.42f},
                         {0.32f, 0.52f},
                         {0.0f, 0.55f}},
             .smoothing = Smoothing(b),
             .colour = Palette::White,
             .gloss = Gloss::Cloth,
             .segments = 20});
}

// The profile rises to 0.1 at radius 0.58, then turns back inwards and down to 0.05 before the
// crown goes up: that fold makes the turned-up brim. The short shell, 120 degrees behind and 62 in
// front, is the toque's too.
void AddTricorn(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, 120.0f, 62.0f);
    b.Lathe(
        {.base = {0, 0.17f, 0},
         .rotation = Euler(-8, 0, 0),
         .profile =
             {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.58f, 0.1f}, {0.5f, 0.09f}, {0.33f, 0.05f}, {0.31f, 0.22f}, {0.0f, 0.26f}},
         .smoothing = Smoothing(b),
         .colour = Palette::Ink,
         .bands = {0.06f, 0.1f},
         .bandColour = Palette::Gold,
         .gloss = Gloss::Cloth,
         .segments = 20});
    b.Star({.centre = {0, 0.34f, -0.3f},
            .rotation = Euler(20, 0, 0),
            .radius = 0.075f,
            .depth = 0.02f,
            .puff = 0.01f,
            .colour = Palette::Cream});
}

// The guest's right eye is at -X: a patch over it and a strap round the head.
void AddEyePatch(MeshBuilder& b) {
    // At this x the head's surface is about 0.338 forward and the patch is centred at 0.345, so
    // roughly half of it is sunk and its edge shows no gap.
    b.Ellipsoid({.centre = {-0.15f, 0.0f, -0.345f},
                 .radii = {0.1f, 0.095f, 0.05f},
                 .rotation = Euler(0, 22, 0),
                 .colour = Palette::Ink,
                 .gloss = Gloss::Cloth,
                 .segments = 10,
                 .rings = 6});
    b.Tube({.points = {{-0.2f, 0.07f, -0.33f}, {0.0f, 0.2f, -0.33f}, {0.3f, 0.2f, -0.22f}, {0.41f, 0.1f, 0.0f}},
            .radii = {0.014f},
            .colour = Palette::Ink,
            .gloss = Gloss::Cloth,
            .sides = 4,
            .samplesPerSpan = 2});
}

// A white hood for a helmet, with radio pods at the ears and an aerial.
void AddHelmet(MeshBuilder& b, const GuestLook& look) {
    // The hood is the hair shell itself, coloured by look.hair, which GuestLook::Dressed sets to
    // white. It reaches 150 degrees behind to cover the nape, and 40 in front to leave the face
    // open.
    AddHairShell(b, look, 150.0f, 40.0f);
    for (float side : {-1.0f, 1.0f}) {
        b.Ellipsoid({.centre = {side * 0.43f, -0.02f, 0.02f},
                     .radii = {0.07f, 0.13f, 0.13f},
                     .colour = look.accent,
                     .gloss = Gloss::Paint,
                     .segments = 10,
                     .rings = 6});
    }
    b.Tube({.points = {{0.2f, 0.32f, 0.05f}, {0.24f, 0.5f, 0.06f}},
            .radii = {0.014f},
            .colour = Palette::Ink,
            .gloss = Gloss::Paint,
            .sides = 4,
            .samplesPerSpan = 1});
    b.Ellipsoid({.centre = {0.24f, 0.52f, 0.06f},
                 .radii = glm::vec3(0.04f),
                 .colour = Palette::Candy.red,
                 .gloss = Gloss::Balloon,
                 .segments = 8,
                 .rings = 5});
}

// A bear's hood in the fur colour, with round ears.
void AddBearHood(MeshBuilder& b, const GuestLook& look) {
    AddHairShell(b, look, 150.0f, 45.0f);
    for (float side : {-1.0f, 1.0f}) {
        b.Ellipsoid({.centre = {side * 0.3f, 0.33f, 0.02f},
                     .radii = {0.13f, 0.13f, 0.07f},
                     .rotation = Euler(0, 0, side * -30.0f),
                     .colour = look.hair,
                     .gloss = Gloss::Cloth,
                     .segments = 10,
                     .rings = 6});
        // The inner ear's front is at -0.04 - 0.03 = -0.07, ahead of the outer ear's at 0.02 -
        // 0.07 = -0.05; without that lead the accent colour would be buried.
        b.Ellipsoid({.centre = {side * 0.29f, 0.32f, -0.04f},
                     .radii = {0.075f, 0.075f, 0.03f},
                     .rotation = Euler(0, 0, side * -30.0f),
                     .colour = look.accent,
                     .gloss = Gloss::Cloth,
                     .segments = 8,
                     .rings = 5});
    }
}

// Called by AddHair with the head joint and transform in place. A costume is spread over this
// switch, AddCostumeBody, GuestLook::Dressed and CostumeName, so a new one needs an entry in each.
void AddCostumeHeadwear(MeshBuilder& b, const GuestLook& look) {
    switch (look.costume) {
        case Costume::Chef:
            AddToque(b, look);
            break;
        case Costume::Pirate:
            AddTricorn(b, look);
            AddEyePatch(b);
            break;
        case Costume::Astronaut:
            AddHelmet(b, look);
            break;
        case Costume::Mascot:
            AddBearHood(b, look);
            break;
        case Costume::None:
            break;
    }
}

// Seen from behind, a shell alone reads as a cap or a helmet: three overlapping tufts a shade darker
// along its lower edge at the back give it the layered hairline of hair. They sit a little above the
// edge so that they cover no collar, and are left out where the guest is too small to show them.
void AddNapeTufts(MeshBuilder& b, const GuestLook& look, float backDegrees) {
    if (b.Detail() < kCheapDetail) {
        return;
    }
    constexpr float kAboveEdgeDegrees = 36.0f;       // where a camera behind and above the guest looks
    constexpr float kSpreadDegrees = 38.0f;          // round the back of the head from the middle tuft
    constexpr float kShade = 0.14f;                  // darker than the shell, so the layers read
    constexpr glm::vec3 kTuft{0.17f, 0.13f, 0.07f};  // flat against the head
    // For a shell that ends at 128 degrees the tufts are centred at 128 - 36 = 92, just below the
    // head's equator; a shell ending elsewhere carries its tufts along.
    const float theta = glm::radians(backDegrees - kAboveEdgeDegrees);
    const glm::vec3 radii = kHeadRadii * kHairShellScale;
    for (float spread : {-kSpreadDegrees, 0.0f, kSpreadDegrees}) {
        // Half a turn from the front puts the middle tuft straight behind. The outer two sit 38
        // degrees to either side, and the rotation below turns them by the same angle to follow
        // the curve of the head.
        const float phi = glm::pi<float>() + glm::radians(spread);
        const glm::vec3 unit{std::sin(theta) * std::sin(phi), std::cos(theta), -std::sin(theta) * std::cos(phi)};
        b.Ellipsoid({.centre = unit * radii,
                     .radii = kTuft,
                     .rotation = Euler(-kAboveEdgeDegrees, -spread, 0.0f),
                     .colour = Darken(look.hair, kShade),
                     .gloss = Gloss::Hair,
                     .segments = 6,
                     .rings = 4});
    }
}

// Curls and spikes break up the back of the head by themselves; under a cap or a hat's brim the shell's
// edge already shows as hair below it.
bool SmoothAtTheBack(HairStyle style) {
    return style == HairStyle::Quiff || style == HairStyle::Pigtails || style == HairStyle::Bob ||
           style == HairStyle::Bun;
}

// A costume replaces the hair style and returns early, so that path pops the transform itself;
// both ways out must leave the stack as they found it. MeasureCrown and MeasureRim call this
// function on its own, so what it draws also decides where worn things rest.
void AddHair(MeshBuilder& b, const GuestLook& look) {
    b.SetJoint(J(GuestJoint::Head));
    b.PushTransform(HeadTransform(look));
    if (look.costume != Costume::None) {
        AddCostumeHeadwear(b, look);
        b.PopTransform();
        return;
    }
    switch (look.hairStyle) {
        case HairStyle::Quiff:
            AddQuiff(b, look);
            break;
        case HairStyle::Pigtails:
            AddPigtails(b, look);
            break;
        case HairStyle::Cap:
            AddCap(b, look);
            break;
        case HairStyle::Curls:
            AddCurls(b, look);
            break;
        case HairStyle::Bob:
            AddBob(b, look);
            break;
        case HairStyle::Spikes:
            AddSpikes(b, look);
            break;
        case HairStyle::Bun:
            AddBun(b, look);
            break;
        case HairStyle::Hat:
            AddHat(b, look);
            break;
    }
    if (SmoothAtTheBack(look.hairStyle)) {
        AddNapeTufts(b, look, ShellBackDegrees(look.hairStyle));
    }
    b.PopTransform();
}

// Limbs are two tubes each, the lower on the elbow's or knee's joint; their round caps meet at the
// bend, so a bent limb shows no gap.
void AddLegs(MeshBuilder& b, const GuestLook& look) {
    bool dress = look.topStyle == TopStyle::Dress;
    for (float side : {1.0f, -1.0f}) {
        b.SetJoint(J(side > 0 ? GuestJoint::LegLeft : GuestJoint::LegRight));
        glm::vec3 hip = kHip * glm::vec3(side, 1, 1);
        glm::vec3 knee = kKnee * glm::vec3(side, 1, 1);
        glm::vec3 ankle = kAnkle * glm::vec3(side, 1, 1);
        // A dress bares the legs: they take the skin's colour and thin from 0.09 to 0.065.
        const float radius = dress ? 0.065f : kLegRadius;
        const Colour colour = dress ? look.skin : look.trousers;
        b.Tube(
            {.points = {hip, knee}, .radii = {radius}, .colour = colour, .gloss = Gloss::Cloth, .samplesPerSpan = 1});
        // From here the shin, the shoe and the sole belong to the knee's joint. The skeleton has
        // no ankle, so a shoe turns with its shin.
        b.SetJoint(J(side > 0 ? GuestJoint::KneeLeft : GuestJoint::KneeRight));
        b.Tube(
            {.points = {knee, ankle}, .radii = {radius}, .colour = colour, .gloss = Gloss::Cloth, .samplesPerSpan = 1});
        glm::vec3 shoe = glm::vec3(side * 0.115f, 0.075f, -0.035f);
        b.Ellipsoid({.centre = shoe,
                     .radii = kShoeRadii,
                     .colour = look.shoes,
                     .gloss = Gloss::Paint,
                     .segments = 8,
                     .rings = 6,
                     .flatBelow = -0.45f});
        if (b.Detail() < kCheapDetail) {
            continue;  // no soles in a crowd
        }
        // The sole is the shoe's ellipsoid made 4% wider, 3% longer and less than half as high,
        // then lowered by 0.035, so it shows as a cream rim at the bottom of the shoe.
        b.Ellipsoid({.centre = shoe + glm::vec3(0, -0.035f, 0),
                     .radii = kShoeRadii * glm::vec3(1.04f, 0.45f, 1.03f),
                     .colour = Palette::Cream,
                     .gloss = Gloss::Cloth,
                     .segments = 8,
                     .rings = 4,
                     .flatBelow = -0.5f});
    }
}

void AddPelvisAndTorso(MeshBuilder& b, const GuestLook& look) {
    // The trousers and the torso are separate lathes with different blends of hips and spine, 0
    // here and 0.8 below. They overlap between 0.44 and 0.52, which keeps the waist closed when
    // the spine turns against the hips.
    b.SetJointBlend(J(GuestJoint::Hips), J(GuestJoint::Spine), 0.0f);
    b.Lathe({.profile = {{0.0f, 0.3f}, {0.19f, 0.31f}, {0.235f, 0.4f}, {0.24f, 0.5f}, {0.0f, 0.52f}},
             .colour = look.trousers,
             .gloss = Gloss::Cloth,
             .segments = 16});
    b.SetJointBlend(J(GuestJoint::Hips), J(GuestJoint::Spine), 0.8f);
    std::vector<float> stripes;
    Colour bandColour = Palette::Cream;
    Colour colour = look.top;
    if (look.topStyle == TopStyle::Stripes && look.top != Palette::White) {  // white suits stay plain
        stripes = {0.55f, 0.62f, 0.69f, 0.76f};
    }
    // Dungarees swap the two colours: the trousers' becomes the base and the top's the band
    // colour, with a single band height at 0.56. A look has one top style, so this branch and the
    // stripes above never both apply.
    if (look.topStyle == TopStyle::Dungarees) {  // the trousers reach up to the bib
        colour = look.trousers;
        bandColour = look.top;
        stripes = {0.56f};
    }
    bool dress = look.topStyle == TopStyle::Dress;
    // With a dress the torso starts at 0.55, inside the skirt that AddDress carries up to 0.62;
    // otherwise it goes down to 0.44, inside the trousers.
    b.Lathe({.profile = {{0.0f, dress ? 0.55f : 0.44f},
                         {kTorsoRadius - 0.01f, dress ? 0.56f : 0.46f},
                         {kTorsoRadius, 0.6f},
                         {0.225f, 0.74f},
                         {0.16f, 0.85f},
                         {0.0f, 0.88f}},
             .smoothing = Smoothing(b),
             .colour = colour,
             .bands = stripes,
             .bandColour = bandColour,
             .gloss = Gloss::Cloth,
             .segments = 16});
    if (b.Detail() < kCheapDetail) {
        return;  // the collar is too small to see in a crowd
    }
    b.Torus({.centre = {0, 0.845f, 0},
             .radius = 0.13f,
             .thickness = 0.032f,
             .colour = dress ? Palette::Cream : Darken(look.top, 0.1f),
             .gloss = Gloss::Cloth,
             .segments = 14,
             .sides = 5});
}

// The whole skirt hangs on the hips' joint, so it follows neither the legs nor the bend of the
// spine. The doubled profile point at the hem holds that corner when the curve is smoothed.
void AddDress(MeshBuilder& b, const GuestLook& look) {
    b.SetJoint(J(GuestJoint::Hips));
    b.Lathe(
        {.profile =
             {{0.0f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.3f}, {0.31f, 0.33f}, {0.27f, 0.45f}, {0.23f, 0.6f}, {0.0f, 0.62f}},
         .smoothing = Smoothing(b),
         .colour = Palette::Cream,
         .bands = {0.355f},
         .bandColour = look.top,
         .gloss = Gloss::Cloth,
         .segments = 18});
    if (b.Detail() < kCheapDetail) {
        return;
    }
    // The ring at 0.58 lies where the skirt's upper end and the torso's lower end overlap, and
    // covers the change from one joint's mesh to the other's.
    b.Torus({.centre = {0, 0.58f, 0},
             .radius = 0.235f,
             .thickness = 0.025f,
             .colour = Palette::Cream,
             .gloss = Gloss::Cloth,
             .segments = 18,
             .sides = 5});
}

void AddDungarees(MeshBuilder& b, const GuestLook& look) {
    b.SetJoint(J(GuestJoint::Spine));
    b.RoundedBox({.centre = {0, 0.62f, -0.2f},
                  .halfSize = {0.15f, 0.11f, 0.05f},
                  .radius = 0.035f,
                  .rotation = Euler(-6, 0, 0),
                  .colour = look.trousers,
                  .gloss = Gloss::Cloth,
                  .bevelSegments = 1});
    for (float side : {-1.0f, 1.0f}) {
        if (b.Detail() < kCheapDetail) {
            break;  // in a crowd the bib alone says dungarees
        }
        // The strap runs from the bib's top in front, at z -0.215, over the shoulder to z 0.23
        // behind. Its points stay just outside the torso, whose radius is at most 0.24, so a wider
        // torso would swallow it.
        b.Tube({.points = {{side * 0.12f, 0.7f, -0.215f},
                           {side * 0.15f, 0.84f, -0.12f},
                           {side * 0.14f, 0.86f, 0.1f},
                           {side * 0.13f, 0.6f, 0.23f}},
                .radii = {0.025f},
                .colour = look.trousers,
                .gloss = Gloss::Cloth,
                .sides = 5,
                .samplesPerSpan = 2});
        if (b.Detail() < kCheapDetail) {
            continue;
        }
        b.Ellipsoid({.centre = {side * 0.115f, 0.69f, -0.24f},
                     .radii = glm::vec3(0.025f),
                     .colour = look.accent,
                     .gloss = Gloss::Paint,
                     .segments = 8,
                     .rings = 5});
    }
}

// Adds what a top needs beyond the torso. Stripes are already bands there, so their case is empty.
// The dress and the dungarees rely on the torso shape and colours that AddPelvisAndTorso picks for
// the same style, so change the two together.
void AddTopDetails(MeshBuilder& b, const GuestLook& look) {
    switch (look.topStyle) {
        case TopStyle::Dress:
            AddDress(b, look);
            break;
        case TopStyle::Dungarees:
            AddDungarees(b, look);
            break;
        case TopStyle::Star:
            b.SetJoint(J(GuestJoint::Spine));
            b.Star({.centre = {0, 0.64f, -0.235f},
                    .rotation = Euler(-8, 0, 0),
                    .radius = 0.085f,
                    .depth = 0.02f,
                    .puff = 0.012f,
                    .colour = Palette::Cream,
                    .gloss = Gloss::Cloth});
            break;
        case TopStyle::Stripes:
            break;
    }
}

// Two rows of buttons down a chef's jacket, and a neckerchief.
void AddChefJacket(MeshBuilder& b, const GuestLook& look) {
    b.SetJoint(J(GuestJoint::Spine));
    constexpr std::array<float, 3> kButtonHeights{0.52f, 0.62f, 0.72f};
    for (float side : {-1.0f, 1.0f}) {
        for (float y : kButtonHeights) {
            // The break leaves just the inner loop, and the second side breaks in the same way, so
            // at low detail no button is drawn while the neckerchief below still is.
            if (b.Detail() < kCheapDetail) {
                break;
            }
            b.Ellipsoid({.centre = {side * 0.08f, y, -0.228f},
                         .radii = glm::vec3(0.022f),
                         .colour = look.accent,
                         .gloss = Gloss::Paint,
                         .segments = 6,
                         .rings = 4});
        }
    }
    b.Torus({.centre = {0, 0.835f, 0},
             .radius = 0.14f,
             .thickness = 0.045f,
             .colour = look.accent,
             .gloss = Gloss::Cloth,
             .segments = 14,
             .sides = 5});
}

// The belt at 0.47 lies over the overlap of trousers and torso (0.44 to 0.52) and hides that seam.
// It sits on the hips' joint, so it stays with the trousers when the spine bends.
void AddPirateBelt(MeshBuilder& b, const GuestLook& look) {
    b.SetJoint(J(GuestJoint::Hips));
    b.Torus({.centre = {0, 0.47f, 0},
             .radius = 0.235f,
             .thickness = 0.035f,
             .colour = Palette::Ink,
             .gloss = Gloss::Cloth,
             .segments = 18,
             .sides = 5});
    b.RoundedBox({.centre = {0, 0.47f, -0.262f},
                  .halfSize = {0.055f, 0.045f, 0.015f},
                  .radius = 0.012f,
                  .colour = look.accent,
                  .gloss = Gloss::Paint,
                  .bevelSegments = 1});
}

void AddSpacePack(MeshBuilder& b, const GuestLook& look) {
    b.SetJoint(J(GuestJoint::Spine));
    // The pack's near face is at 0.29 - 0.08 = 0.21, inside the torso's radius of 0.24, so no gap
    // opens between pack and back.
    b.RoundedBox({.centre = {0, 0.64f, 0.29f},
                  .halfSize = {0.17f, 0.17f, 0.08f},
                  .radius = 0.05f,
                  .colour = Palette::Paving.dark,
                  .gloss = Gloss::Paint,
                  .bevelSegments = 2});
    b.Torus({.centre = {0, 0.84f, 0},
             .radius = 0.15f,
             .thickness = 0.05f,
             .colour = look.accent,
             .gloss = Gloss::Paint,
             .segments = 14,
             .sides = 5});
    b.Star({.centre = {0.1f, 0.7f, -0.225f},
            .rotation = Euler(-8, 0, 0),
            .radius = 0.06f,
            .depth = 0.015f,
            .puff = 0.01f,
            .colour = Palette::Candy.blue,
            .gloss = Gloss::Cloth});
}

void AddBearTail(MeshBuilder& b, const GuestLook& look) {
    b.SetJoint(J(GuestJoint::Hips));
    // Centred at z 0.25 with a radius of 0.08, the tail is nearly half sunk in the trousers, whose
    // radius at this height is 0.235.
    b.Ellipsoid({.centre = {0, 0.4f, 0.25f},
                 .radii = glm::vec3(0.08f),
                 .colour = look.top,
                 .gloss = Gloss::Cloth,
                 .segments = 8,
                 .rings = 5});
}

// These parts come on top of what the top style draws: Dressed gives the mascot the star top, so
// the bear has both the star and its tail.
void AddCostumeBody(MeshBuilder& b, const GuestLook& look) {
    switch (look.costume) {
        case Costume::Chef:
            AddChefJacket(b, look);
            break;
        case Costume::Pirate:
            AddPirateBelt(b, look);
            break;
        case Costume::Astronaut:
            AddSpacePack(b, look);
            break;
        case Costume::Mascot:
            AddBearTail(b, look);
            break;
        case Costume::None:
            break;
    }
}

// Suits reach the wrists; astronauts and mascots cover the hands too.
Colour SleeveColour(const GuestLook& look) {
    // The pirate is not in the list: those arms stay bare below the short sleeve that AddArms
    // draws on every look.
    const bool longSleeves =
        look.costume == Costume::Chef || look.costume == Costume::Astronaut || look.costume == Costume::Mascot;
    return longSleeves ? look.top : look.skin;
}

// Astronauts get gloves in the accent colour and mascots in the fur of the top; a chef's sleeves
// stop at the hand, which stays skin.
Colour HandColour(const GuestLook& look) {
    if (look.costume == Costume::Astronaut) {
        return look.accent;
    }
    return look.costume == Costume::Mascot ? look.top : look.skin;
}

// What is added after SetJoint belongs to that joint, so order matters here: the upper arm and the
// short sleeve come before the switch to the elbow, the forearm, hand and thumb after it.
void AddArms(MeshBuilder& b, const GuestLook& look) {
    for (float side : {1.0f, -1.0f}) {
        b.SetJoint(J(side > 0 ? GuestJoint::ArmLeft : GuestJoint::ArmRight));
        glm::vec3 mirror{side, 1, 1};
        glm::vec3 shoulder = kShoulder * mirror;
        glm::vec3 elbow = kElbow * mirror;
        glm::vec3 hand = kHand * mirror;
        b.Tube({.points = {shoulder, elbow},
                .radii = {kArmRadius},
                .colour = SleeveColour(look),
                .gloss = Gloss::Skin,
                .sides = kArmSides,
                .samplesPerSpan = 1});
        // The sleeve starts 0.02 nearer the body and 0.01 higher than the arm, so its end is
        // hidden in the torso, and it runs 60% of the way to the elbow. Its radius, 0.085 to
        // 0.075, has to stay above the arm's 0.06.
        b.Tube({.points = {shoulder + glm::vec3(-side * 0.02f, 0.01f, 0), glm::mix(shoulder, elbow, 0.6f)},
                .radii = {0.085f, 0.075f},
                .colour = look.top,
                .gloss = Gloss::Cloth,
                .sides = 6,
                .samplesPerSpan = 2});
        b.SetJoint(J(side > 0 ? GuestJoint::ElbowLeft : GuestJoint::ElbowRight));
        b.Tube({.points = {elbow, hand},
                .radii = {kArmRadius},
                .colour = SleeveColour(look),
                .gloss = Gloss::Skin,
                .sides = kArmSides,
                .samplesPerSpan = 1});
        b.Ellipsoid({.centre = hand,
                     .radii = glm::vec3(kHandRadius),
                     .colour = HandColour(look),
                     .gloss = Gloss::Skin,
                     .segments = 8,
                     .rings = 6});
        if (b.Detail() < kCheapDetail) {
            continue;  // no thumbs in a crowd
        }
        b.Ellipsoid({.centre = hand + glm::vec3(-side * 0.05f, 0.04f, -0.05f),
                     .radii = {0.03f, 0.045f, 0.03f},
                     .rotation = Euler(0, 0, side * 30.0f),
                     .colour = HandColour(look),
                     .gloss = Gloss::Skin,
                     .segments = 8,
                     .rings = 6});
    }
}

void AddGlasses(MeshBuilder& b, const GuestLook& look) {
    b.SetJoint(J(GuestJoint::Head));
    b.PushTransform(HeadTransform(look));
    // A torus lies flat unless turned, as the collar does, so 90 degrees about X stands the rims
    // up to face forward. Their centres are 0.296 apart and the radius is 0.1, which leaves the
    // gap of 0.096 that the bridge spans.
    for (float side : {-1.0f, 1.0f}) {
        b.Torus({.centre = {side * 0.148f, -0.005f, -0.37f},
                 .rotation = Euler(90, 0, 0),
                 .radius = 0.1f,
                 .thickness = 0.014f,
                 .colour = Palette::Gold,
                 .gloss = Gloss::Paint,
                 .segments = 12,
                 .sides = 4});
    }
    b.Tube({.points = {{-0.05f, 0.01f, -0.38f}, {0, 0.025f, -0.385f}, {0.05f, 0.01f, -0.38f}},
            .radii = {0.012f},
            .colour = Palette::Gold,
            .gloss = Gloss::Paint,
            .sides = 5,
            .samplesPerSpan = 2});
    b.PopTransform();
}

// The order of the draws is part of the result: a seed keeps its guest as long as no draw is
// added, removed or moved ahead of another. A new trait drawn at the end leaves the earlier ones
// alone. The glasses' draw is made for hats alone, and can be skipped because nothing is drawn
// after it.
GuestLook PlainFromSeed(std::uint32_t seed) {
    // Unsigned arithmetic wraps, and the multiplier is odd, so two different seeds give the stream
    // two different starting values.
    jv::RandomStream random(seed * 2654435761u + 0x9E3779B9u);
    GuestLook look;
    look.skin = Pick(random, Palette::Skin);
    look.hair = Pick(random, Palette::Hair);
    look.hairStyle = static_cast<HairStyle>(random.Range(0, kHairStyleCount));
    look.topStyle = static_cast<TopStyle>(random.Range(0, kTopStyleCount));
    std::array<Colour, 8> candy = Palette::Candy.All();
    look.top = Pick(random, candy);
    look.trousers = Pick(random, Palette::Trousers);
    look.shoes = Pick(random, candy);
    look.accent = Pick(random, candy);
    // Keeps the accent apart from the top: an equal pick becomes yellow, or red where the top is
    // yellow itself. No new number is drawn for it, so the traits that follow do not depend on
    // whether the picks clashed.
    if (look.accent == look.top) {
        look.accent = Palette::Candy.yellow == look.top ? Palette::Candy.red : Palette::Candy.yellow;
    }
    look.width = random.Range(0.95f, 1.15f);
    look.height = random.Range(0.94f, 1.06f);
    // The roll is one of two values. The crown and rim tables measure just these and tell them
    // apart by sign, so a roll of another size would need the tables changed as well.
    look.headRoll = random.Value() < 0.5f ? 5.0f : -5.0f;
    look.glasses = look.hairStyle == HairStyle::Hat && random.Value() < 0.6f;
    return look;
}

}  // namespace

// The names follow the enumeration's order and go into the cache recipes for faces, so they must
// stay distinct: two moods with one name would share a mesh. The mood must be below kMoodCount.
const char* MoodName(Mood mood) {
    static constexpr std::array<const char*, kMoodCount> kNames{"joy",   "scared", "sad",   "neutral",
                                                                "angry", "sick",   "bored", "happy"};
    return kNames[static_cast<std::size_t>(mood)];
}

GuestLook GuestLook::FromSeed(std::uint32_t seed) {
    return PlainFromSeed(seed);
}

// The uniform overrides the seed's draws, so staff differ from one another in skin, hair colour,
// shoes, width, height and head roll. The cap takes the accent, here the same red as the top.
GuestLook GuestLook::Staff(std::uint32_t seed) {
    GuestLook look = PlainFromSeed(seed);
    look.hairStyle = HairStyle::Cap;
    look.topStyle = TopStyle::Stripes;
    look.top = Palette::Candy.red;
    look.accent = Palette::Candy.red;
    look.trousers = Palette::Trousers[0];
    look.glasses = false;
    return look;
}

// Skin, shape and head roll stay those of the seed, so one person is recognisable across costumes.
// Each costume sets its own top style, which keeps a drawn dress or dungarees from showing under
// it. The drawn hair style stays in the look but is not built while a costume is set.
GuestLook GuestLook::Dressed(std::uint32_t seed, Costume costume) {
    GuestLook look = PlainFromSeed(seed);
    look.costume = costume;
    look.glasses = false;
    switch (costume) {
        case Costume::Chef:
            look.top = Palette::White;
            look.topStyle = TopStyle::Stripes;  // white bands on white: a plain jacket
            look.trousers = Palette::Trousers[1];
            look.accent = Palette::Candy.red;
            break;
        case Costume::Pirate:
            look.top = Palette::Candy.red;
            look.topStyle = TopStyle::Stripes;
            look.trousers = Palette::Trousers[1];
            look.shoes = Palette::Ink;
            look.accent = Palette::Gold;
            break;
        case Costume::Astronaut:
            look.top = Palette::White;
            look.topStyle = TopStyle::Stripes;
            look.trousers = Palette::White;
            look.hair = Palette::White;  // the helmet hood
            look.shoes = Palette::Paving.dark;
            look.accent = Palette::Candy.orange;
            break;
        case Costume::Mascot:
            look.top = kMascotFur;
            look.topStyle = TopStyle::Star;
            look.trousers = kMascotFur;
            look.hair = kMascotFur;  // the hood
            look.shoes = Palette::Trunk;
            look.accent = Palette::Candy.pink;
            break;
        case Costume::None:
            // The glasses were cleared above, so the plain look is drawn again to get them back;
            // the same seed gives the same answer, and Dressed with None matches FromSeed.
            look.glasses = PlainFromSeed(seed).glasses;
            break;
    }
    return look;
}

// Listed in the enumeration's order. KindOf builds cache names from these, so they must stay
// distinct from one another and from "staff" and "guest".
const char* CostumeName(Costume costume) {
    static constexpr std::array<const char*, kCostumeCount> kNames{"none", "chef", "pirate", "astronaut", "mascot"};
    return kNames[static_cast<std::size_t>(costume)];
}

std::vector<std::uint32_t> CrowdSeeds(std::uint32_t seed, int count) {
    // Neighbours in the list get different tops where eight rerolls allow it. A clash moves `next`
    // on by one; after eight clashes the next seed is taken unchecked, so the loop ends whatever
    // the palette holds. A count of zero or less gives an empty list.
    std::vector<std::uint32_t> seeds;
    constexpr std::uint32_t kStride = 7919;  // a prime, so consecutive crowds do not share guests
    // Large seeds wrap round. A guest uses up at most nine numbers, eight rerolls and its own, so
    // crowds of up to 879 guests stay within their stride of 7919 (879 * 9 = 7911).
    std::uint32_t next = seed * kStride;
    for (int i = 0; i < count; ++i) {
        constexpr int kRerolls = 8;
        for (int attempt = 0; attempt < kRerolls; ++attempt, ++next) {
            bool clash = !seeds.empty() && GuestLook::FromSeed(next).top == GuestLook::FromSeed(seeds.back()).top;
            if (!clash) {
                break;
            }
        }
        // Taking the seed also steps past it; otherwise the next guest would start by comparing
        // this seed with itself and waste a reroll.
        seeds.push_back(next++);
    }
    return seeds;
}

// Rows stand in the order of GuestJoint, and a parent comes before its children. The number is the
// parent's row: elbowLeft names 4, armLeft. Pivots are points of the bind pose in model space, not
// offsets from the parent, so they are scaled exactly as BuildGuestBody scales the mesh.
std::array<SkeletonJoint, kGuestJointCount> GuestSkeleton(const GuestLook& look) {
    glm::vec3 scale{look.width, look.height, look.width};
    std::array<SkeletonJoint, kGuestJointCount> joints{{
        {"root", -1, {0.0f, 0.0f, 0.0f}},
        {"hips", 0, {0.0f, 0.42f, 0.0f}},
        {"spine", 1, {0.0f, 0.46f, 0.0f}},
        {"head", 2, {0.0f, 0.84f, 0.0f}},
        {"armLeft", 2, kShoulder},
        {"armRight", 2, kShoulder * glm::vec3(-1, 1, 1)},
        {"legLeft", 1, kHip},
        {"legRight", 1, kHip * glm::vec3(-1, 1, 1)},
        {"elbowLeft", 4, kElbow},
        {"elbowRight", 5, kElbow * glm::vec3(-1, 1, 1)},
        {"kneeLeft", 6, kKnee},
        {"kneeRight", 7, kKnee * glm::vec3(-1, 1, 1)},
    }};
    for (SkeletonJoint& joint : joints) {
        joint.pivot *= scale;
    }
    return joints;
}

namespace {

// Where a worn thing rests: the highest point of the hair or headwear within this distance of the head's
// upright axis, metres before the look's scale. A cap, a phone or a camera is about this wide.
constexpr float kCrownFootprint = 0.15f;

// The top of what the head wears, measured on the hair or headwear's own mesh, so that a new style or a
// taller hat moves the socket with it.
float MeasureCrown(const GuestLook& look) {
    // A hero's detail, the finest any guest is drawn at: coarser meshes cut the same curves a little lower.
    constexpr float kFinestDetail = 1.25f;
    // No width or height is pushed here, so the result is in unscaled metres and one measurement
    // serves guests of different sizes; GuestSocketOf applies the scale.
    MeshBuilder b{kFinestDetail};
    AddHair(b, look);
    const jv::MeshData hair = b.Build();
    float top = kHeadRadii.y;  // the bare head, should the hair leave the crown uncovered
    for (const jv::MeshVertex& vertex : hair.vertices) {
        const glm::vec2 fromAxis{vertex.position.x - kHeadCentre.x, vertex.position.z - kHeadCentre.z};
        // The axis is the vertical through the head's centre, not the tipped one, which matches
        // GuestSocketOf adding the height straight up. A vertex at y 1.61 near the axis counts as
        // 1.61 - 1.16 = 0.45.
        if (glm::length(fromAxis) < kCrownFootprint) {
            top = std::max(top, vertex.position.y - kHeadCentre.y);
        }
    }
    return top;
}

// What the head wears is measured once for each hair style and each costume's headwear, for a head rolled
// either way (the roll tips a lock or a piece at the side up or down). Width and height scale the socket later.
constexpr int kHeadwearCount = kHairStyleCount + kCostumeCount - 1;  // the hair styles, then the costumes
using CrownTable = std::array<float, 2 * kHeadwearCount>;

// Hair styles come first, then the costumes without None, and the whole block repeats for heads
// rolled to the negative side. With eight styles and five costumes, None included, a block has 12
// rows: the pirate, value 2, gets 8 + 2 - 1 = 9, or 21 when rolled negative.
std::size_t CrownRow(const GuestLook& look) {
    const int headwear = look.costume == Costume::None ? static_cast<int>(look.hairStyle)
                                                       : kHairStyleCount + static_cast<int>(look.costume) - 1;
    const auto row = static_cast<std::size_t>(headwear);
    return look.headRoll < 0.0f ? row + kHeadwearCount : row;
}

CrownTable MeasureCrowns() {
    CrownTable crowns{};
    for (float roll : {5.0f, -5.0f}) {
        // A fresh look for each roll: the costume loop leaves its last costume set, and with that
        // CrownRow would send the next roll's hair styles to the costume's row. The hair loop
        // relies on None being the default.
        GuestLook look;
        look.headRoll = roll;
        for (int hair = 0; hair < kHairStyleCount; ++hair) {
            look.hairStyle = static_cast<HairStyle>(hair);
            crowns[CrownRow(look)] = MeasureCrown(look);
        }
        for (int costume = 1; costume < kCostumeCount; ++costume) {
            look.costume = static_cast<Costume>(costume);
            crowns[CrownRow(look)] = MeasureCrown(look);
        }
    }
    return crowns;
}

// How high a triangle stands over the point `at` of the plane across the head's axis, where it lies over it.
std::optional<float> HeightOver(glm::vec2 at, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // Seen from above, on x and z, the point is expressed by weights: u for corner b and v for
    // corner c. With a = (0, 0, 0), b = (1, 1, 0), c = (0, 0, 1) and at = (0.25, 0.25), both
    // weights are 0.25 and the height is a quarter of b's 1.
    const glm::vec2 ab{b.x - a.x, b.z - a.z};
    const glm::vec2 ac{c.x - a.x, c.z - a.z};
    const glm::vec2 ap{at.x - a.x, at.y - a.z};
    const float area = ab.x * ac.y - ab.y * ac.x;
    // This is twice the signed area. A triangle seen edge-on has next to none, and dividing by it
    // would give meaningless weights. The sign cancels in u and v, so either winding works.
    if (std::abs(area) < 1e-12f) {
        return std::nullopt;
    }
    const float u = (ap.x * ac.y - ap.y * ac.x) / area;
    const float v = (ab.x * ap.y - ab.y * ap.x) / area;
    if (u < 0.0f || v < 0.0f || u + v > 1.0f) {
        return std::nullopt;
    }
    return a.y + u * (b.y - a.y) + v * (c.y - a.y);
}

// Where a rim of `radius` metres round the head's own upright axis (tipped and rolled with it) comes to rest:
// the highest the hair or headwear stands anywhere under the rim, metres above the head's centre in the head's
// space. The bare head, should the hair leave it uncovered there, holds the rim at its own height.
float MeasureRim(const GuestLook& look, float radius) {
    constexpr float kFinestDetail = 1.25f;
    constexpr int kRimPoints = 96;
    MeshBuilder b{kFinestDetail};
    AddHair(b, look);
    const jv::MeshData hair = b.Build();
    // AddHair's mesh comes out tipped and rolled; undoing the head's transform turns the rim into
    // a level circle round the y axis, so heights can be compared directly.
    const glm::mat4 toHead = glm::inverse(HeadTransform(look));
    std::vector<glm::vec3> points;
    points.reserve(hair.vertices.size());
    for (const jv::MeshVertex& vertex : hair.vertices) {
        points.push_back(glm::vec3(toHead * glm::vec4(vertex.position, 1.0f)));
    }
    std::vector<glm::vec2> rim;
    for (int i = 0; i < kRimPoints; ++i) {
        const float turn = glm::two_pi<float>() * static_cast<float>(i) / kRimPoints;
        rim.push_back(radius * glm::vec2(std::cos(turn), std::sin(turn)));
    }
    // Height of the bare ellipsoid at this distance from the axis: for 0.2 m, half of 0.40, it is
    // 0.355 * sqrt(1 - 0.25), about 0.307. The clamp keeps the root real, so a rim as wide as the
    // head or wider starts from 0, the height of the head's centre.
    const float across = std::min(radius / kHeadRadii.x, 1.0f);
    float rest = kHeadRadii.y * std::sqrt(1.0f - across * across);
    // Whole triangles are tested, not vertices, because a rim can pass over a face far from its
    // corners. Testing 96 points against each triangle is slow, which is why RimHeight keeps the
    // answers.
    for (std::size_t t = 0; t + 2 < hair.indices.size(); t += 3) {
        const glm::vec3 a = points[hair.indices[t]];
        const glm::vec3 c = points[hair.indices[t + 1]];
        const glm::vec3 d = points[hair.indices[t + 2]];
        for (glm::vec2 at : rim) {
            if (const std::optional<float> height = HeightOver(at, a, c, d)) {
                rest = std::max(rest, *height);
            }
        }
    }
    return rest;
}

// The look's headwear alone, as the crown table measures it: the hair style or costume, and the roll's side.
GuestLook HeadwearOf(const GuestLook& look) {
    // These three fields are what AddHair's shape depends on; the rest keep their defaults. The
    // roll is brought to the 5 or -5 that its table row stands for, so a kept height does not
    // depend on which look asked first.
    GuestLook headwear;
    headwear.hairStyle = look.hairStyle;
    headwear.costume = look.costume;
    headwear.headRoll = look.headRoll < 0.0f ? -5.0f : 5.0f;
    return headwear;
}

// Rims are measured on first asking, once for each headwear and radius (to the millimetre).
float RimHeight(const GuestLook& look, float radius) {
    static std::mutex guard;
    static std::map<std::pair<std::size_t, int>, float> rims;
    const std::pair<std::size_t, int> key{CrownRow(look), static_cast<int>(std::lround(radius * 1000.0f))};
    // Held during the measuring too, so threads asking for the same rim do the work once, while
    // others wait. The height is returned by value, so nothing points into the map after the lock
    // is released.
    const std::lock_guard lock(guard);
    auto found = rims.find(key);
    if (found == rims.end()) {
        // Measures at the key's radius, not the caller's: 0.1234 and 0.1229 both become 123 and
        // are measured at 0.123, so the order of calls cannot change the answer.
        const float millimetres = static_cast<float>(key.second) / 1000.0f;
        found = rims.emplace(key, MeasureRim(HeadwearOf(look), millimetres)).first;
    }
    return found->second;
}

}  // namespace

float GuestCrownHeight(const GuestLook& look) {
    // The first call builds a fine mesh for each headwear and roll, and other threads calling
    // meanwhile wait for the table to be finished; later calls just look up a row.
    static const CrownTable kCrowns = MeasureCrowns();
    return kCrowns[CrownRow(look)];
}

Socket GuestSocketOf(const GuestLook& look, GuestSocket socket) {
    // A socket is a bind-pose point in model space, scaled as the mesh is, with the joint that
    // carries it. The hands name the elbows' joints because AddArms puts the hand meshes there.
    glm::vec3 scale{look.width, look.height, look.width};
    switch (socket) {
        case GuestSocket::HandLeft:
            return {GuestJoint::ElbowLeft, kHand * scale};
        case GuestSocket::HandRight:
            return {GuestJoint::ElbowRight, kHand * glm::vec3(-1, 1, 1) * scale};
        case GuestSocket::HeadTop:
            return {GuestJoint::Head, (kHeadCentre + glm::vec3(0, GuestCrownHeight(look), 0)) * scale};
        case GuestSocket::Back:
            // The torso's radius as z puts the point on the surface of the back, since the guest
            // faces -Z.
            return {GuestJoint::Spine, glm::vec3(0.0f, 0.62f, kTorsoRadius) * scale};
    }
    return {GuestJoint::Root, glm::vec3(0.0f)};
}

Socket GuestRimSocketOf(const GuestLook& look, float rimRadius) {
    // The mesh is widened by the look's width, so the rim is divided by it before measuring: 0.23
    // m on a guest of width 1.15 is 0.2 m on the unscaled head. The width must not be zero.
    const float height = RimHeight(look, rimRadius / look.width);
    // The height runs along the head's own axis, so it goes through the head's transform first and
    // is scaled afterwards, in the order the mesh is built.
    const glm::vec3 inHead = glm::vec3(HeadTransform(look) * glm::vec4(0.0f, height, 0.0f, 1.0f));
    const glm::vec3 scale{look.width, look.height, look.width};
    return {GuestJoint::Head, inHead * scale, HeadTilt(look)};
}

jv::MeshData BuildGuestBody(const GuestLook& look, float detail) {
    MeshBuilder b{detail};
    // Pushed first, so the scale is outermost and acts on parts the helpers have already tilted.
    // Helpers must pop what they push, or the parts after them would move.
    b.PushTransform(Place({}, Euler(0, 0, 0), {look.width, look.height, look.width}));
    AddLegs(b, look);
    AddPelvisAndTorso(b, look);
    AddTopDetails(b, look);
    AddCostumeBody(b, look);
    AddArms(b, look);
    AddHead(b, look);
    AddHair(b, look);
    // AddGlasses makes no test of detail itself, so it is made here.
    if (look.glasses && detail >= kCheapDetail) {
        AddGlasses(b, look);
    }
    return b.Build();
}

jv::MeshData BuildGuestFace(const GuestLook& look, Mood mood, float detail) {
    MeshBuilder b{detail};
    b.SetJoint(J(GuestJoint::Head));
    // The same product as the body's nested transforms, so the face lands on the head; change one
    // and the other must follow. With the face in a mesh of its own, a mood can change without
    // building the body again.
    b.PushTransform(Place({}, Euler(0, 0, 0), {look.width, look.height, look.width}) * HeadTransform(look));
    FaceParts face{b, kHeadRadii, kHeadNormalBend};
    face.Draw(look, mood);
    return b.Build();
}

jv::MeshData BuildGuest(const GuestLook& look, Mood mood, float detail) {
    MeshBuilder b{detail};
    // Both parts arrive scaled and bound to their joints, so this builder pushes no scale of its
    // own.
    b.Append(BuildGuestBody(look, detail));
    b.Append(BuildGuestFace(look, mood, detail));
    return b.Build();
}

jv::MeshData BuildGuestShadowDisc(float detail) {
    MeshBuilder b{detail};
    constexpr float kRadius = 0.58f;
    constexpr float kLift = 0.01f;  // metres above the ground, against z-fighting
    int segments = b.Scaled(20, 8);
    glm::vec3 up{0, 1, 0};
    std::uint32_t centre = b.AddVertex({0, kLift, 0}, up, Palette::GuestShadow, 0.0f, 0.0f);
    // Vertices go in as the centre, the inner ring at 0.55 * 0.58 = 0.319 m, then the outer ring
    // at 0.58; ringIndex and the alpha loop both count on that order.
    for (int ring = 1; ring <= 2; ++ring) {
        float r = kRadius * (ring == 1 ? 0.55f : 1.0f);
        for (int i = 0; i < segments; ++i) {
            float a = glm::two_pi<float>() * float(i) / float(segments);
            b.AddVertex({std::cos(a) * r, kLift, std::sin(a) * r}, up, Palette::GuestShadow, 0.0f, 0.0f);
        }
    }
    jv::MeshData disc;
    auto ringIndex = [&](int ring, int i) {
        // The remainder closes the ring: with 20 segments, i = 20 comes back to the ring's first
        // vertex. Ring 2 at i = 3 is centre + 1 + 20 + 3.
        return centre + 1 + static_cast<std::uint32_t>((ring - 1) * segments + (i % segments));
    };
    // A slice is one triangle from the centre to the inner ring and two for the quad between the
    // rings.
    for (int i = 0; i < segments; ++i) {
        b.AddOrientedTriangle(centre, ringIndex(1, i), ringIndex(1, i + 1));
        b.AddOrientedTriangle(ringIndex(1, i), ringIndex(2, i), ringIndex(2, i + 1));
        b.AddOrientedTriangle(ringIndex(1, i), ringIndex(2, i + 1), ringIndex(1, i + 1));
    }
    disc = b.Build();
    // Strength 50% at the centre, fading out: the alpha carries it for a multiplying blend.
    constexpr std::uint8_t kCentreAlpha = 128;
    constexpr std::uint8_t kMiddleAlpha = 90;
    // Index 0 is the centre, 1 to `segments` the inner ring at 90 of 255, about 35%, and the rest
    // the outer ring at 0, which makes the edge vanish. This needs Build to keep the vertices in
    // the order they were added.
    for (std::size_t i = 0; i < disc.vertices.size(); ++i) {
        std::uint8_t alpha = i == 0 ? kCentreAlpha : (i <= static_cast<std::size_t>(segments) ? kMiddleAlpha : 0);
        disc.vertices[i].color.a = alpha;
    }
    return disc;
}

namespace {

// Every vertex on the root joint alone: the mesh as built, in the bind pose, with no skinning.
void RigidInBindPose(jv::MeshData& mesh) {
    for (jv::MeshVertex& vertex : mesh.vertices) {
        // Joint 0 is the skeleton's root, and 255 is a byte's full weight, so the four weights
        // still add up to one.
        vertex.joints = {0, 0, 0, 0};
        vertex.weights = {255, 0, 0, 0};
    }
    mesh.blendShapes.clear();
}

// Staff outranks the costume here and in LookOf. The two must agree, or a mesh would be cached
// under another look's name.
std::string KindOf(bool staff, Costume costume) {
    return staff ? "staff" : (costume == Costume::None ? "guest" : CostumeName(costume));
}

GuestLook LookOf(std::uint32_t seed, bool staff, Costume costume) {
    return staff ? GuestLook::Staff(seed) : GuestLook::Dressed(seed, costume);
}

}  // namespace

GuestMeshes GuestMeshesFor(std::uint32_t seed, float detail, bool staff, Costume costume) {
    MeshCache& cache = MeshCache::Shared();
    // Staff and costume are captured by value, and the builders below copy this lambda, so they
    // refer to nothing that ends with this call.
    const auto look = [staff, costume](std::uint32_t s) { return LookOf(s, staff, costume); };
    // Seed and detail go to the cache on their own; the recipe name has to tell apart whatever
    // else changes a mesh: the kind, body or face, and the mood. A new input to the look must
    // appear in it too.
    const std::string kind = KindOf(staff, costume);
    GuestMeshes meshes;
    meshes.body = cache.Get(kind + ".body", seed, detail,
                            [look](std::uint32_t s, float d) { return BuildGuestBody(look(s), d); });
    for (int m = 0; m < kMoodCount; ++m) {
        std::string recipe = kind + ".face." + MoodName(static_cast<Mood>(m));
        meshes.faces[static_cast<std::size_t>(m)] = cache.GetWithoutCaster(
            recipe, seed, detail,
            [look, m](std::uint32_t s, float d) { return BuildGuestFace(look(s), static_cast<Mood>(m), d); });
    }
    return meshes;
}

SharedMesh GuestStandingCaster(std::uint32_t seed, bool staff, Costume costume) {
    // The fixed detail of 0.25 is below the 0.6 limit, so ears, thumbs and soles are left out.
    // Guests of one seed and kind ask for the same caster, whatever detail they are drawn at.
    return MeshCache::Shared().GetWithoutCaster(KindOf(staff, costume) + ".standing-caster", seed,
                                                kStandingCasterDetail, [staff, costume](std::uint32_t s, float d) {
                                                    jv::MeshData caster = BuildGuestBody(LookOf(s, staff, costume), d);
                                                    RigidInBindPose(caster);
                                                    return caster;
                                                });
}

}  // namespace art
