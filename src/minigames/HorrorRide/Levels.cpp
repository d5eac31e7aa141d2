// HorrorRide's level variants: a row each. A level is a vaulted tunnel around a winding track, built of
// flagstones, boards and stone courses, the car with two guests at its start, coloured bulbs along the
// ribs, hanging lanterns, posters, jack-o'-lanterns and clusters of candles along the walls, one scare
// station a swipe (a ghost behind a tombstone, a pumpkin in a crate, a spider on its thread, in turn, each
// on a glowing ring of its colour) and the glowing exit. The track's trigger points bring in each arrow a
// little before its scare, so that the arrow's ready time runs out just before the car reaches the scare.
// Later rows have more scares, a faster car and less time to swipe.

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "art/CoasterRide.h"
#include "art/Effects.h"
#include "art/FarForms.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/SeedMix.h"
#include "art/widgets/Widgets.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/base/Random.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/HorrorRide/HorrorRide.h"
#include "minigames/HorrorRide/HorrorRideGuestBehaviour.h"
#include "minigames/HorrorRide/HorrorRideLevelManager.h"
#include "minigames/HorrorRide/HorrorRideScareItemBehaviour.h"
#include "minigames/HorrorRide/HorrorRideSwipeArrowBehaviour.h"
#include "minigames/HorrorRide/Interface.h"

namespace MiniGames::HorrorRide_Minigame {
namespace {

using namespace HorrorRideScripts;
using enum SwipeDirection;

struct LevelRow {
    std::uint32_t seed;  // the guests and the tunnel's small variations
    bool tutorial;
    std::vector<SwipeDirection> swipes;  // one a scare
    float speed;                         // metres a second
    float readySeconds;                  // how long each arrow waits for its swipe
    float sway;                          // metres the track swings sideways
};

const std::array<LevelRow, kVariantCount> kLevels{{
    {.seed = 4,
     .tutorial = true,
     .swipes = {Upward, Right, Left, Downward, Upward},
     .speed = 3.6f,
     .readySeconds = 1.8f,
     .sway = 1.6f},
    {.seed = 9,
     .tutorial = false,
     .swipes = {Left, Upward, Downward, Right, Left, Downward, Upward},
     .speed = 4.2f,
     .readySeconds = 1.4f,
     .sway = 2.2f},
    {.seed = 15,
     .tutorial = false,
     .swipes = {Right, Downward, Left, Upward, Left, Right, Downward, Upward, Left},
     .speed = 4.8f,
     .readySeconds = 1.1f,
     .sway = 2.6f},
}};

constexpr float kRailHeight = 0.5f;     // metres: the track rests on its spine on the tunnel floor
constexpr float kLeadIn = 9.0f;         // metres of straight track before the first arrow
constexpr float kScareSpacing = 15.0f;  // metres between scares
constexpr float kRunOut = 14.0f;        // metres from the last scare to the end of the track
constexpr float kFinishBefore = 3.0f;   // metres before the end where the ride is won
constexpr float kPointSpacing = 3.0f;   // metres between the spline's points
constexpr float kSwayWavelength = 34.0f;
constexpr float kScareMargin = 0.2f;  // seconds between an arrow's time-out and its scare
constexpr float kScareAhead = 7.5f;   // metres ahead of the scare point where the scare stands
constexpr float kScareSide = 2.1f;    // metres beside the track: far enough out not to sweep past the camera
constexpr float kSpiderFurther = 0.5f;
constexpr float kScareTurn = 0.35f;   // how far a scare turns towards the track
constexpr float kScareScale = 1.35f;  // larger than life, so that it reads from the car's camera
constexpr float kTunnelRadius = 4.2f;
constexpr float kTunnelRise = 1.05f;  // the vault is a little taller than wide
constexpr float kRibSpacing = 6.0f;
constexpr float kLanternSpacing = 9.0f;
constexpr int kRibsPerWeb = 2;
constexpr float kWebRadius = 1.3f;         // metres
constexpr float kWebThread = 0.032f;       // metres: thick enough to read in the dark
constexpr float kWebAngleDegrees = 55.0f;  // up the vault from the floor
constexpr float kLanternHeight = 2.2f;
constexpr float kLanternFirst = kLanternSpacing * 0.5f;  // metres along the track to the first lantern
constexpr float kLanternInset = 1.25f;                   // metres in from the wall
constexpr float kPoolRadius = 3.8f;                      // metres: the warm light each lantern throws
constexpr float kPoolStrength = 0.75f;
constexpr float kPumpkinFurther = 0.7f;               // metres: its crate stands back from the car's path
constexpr float kEyesSpacing = 4.5f;                  // metres along the tunnel between pairs of eyes
constexpr float kExitBeyond = 1.5f;                   // metres past the end of the track
constexpr float kEndWallBeyond = kExitBeyond + 0.6f;  // metres: just behind the doorway's light
constexpr float kTunnelBehind = 12.0f;                // metres of tunnel behind the start, around the camera
// Far enough behind and above the car that the riders fill the lower third and the tunnel ahead, with its
// scares, the rest.
constexpr jv::vec3 kCameraOffset{0.0f, 3.1f, -6.0f};
constexpr float kCameraPitch = 13.0f;
constexpr float kCartLift = 0.22f;
constexpr float kTunnelDetail = 0.8f;
constexpr float kPropDetail = 1.0f;
constexpr std::uint32_t kTrackSeedOffset = 100;  // the track's cached mesh is keyed apart from the tunnel's

// The tunnel is built of pieces that each catch the light on their own, set into dark joints: a floor of
// teal flagstones, walls of upright boards up to a rail, and stone blocks in courses over the vault,
// darkening towards the crown. Wooden beams hold the vault up.
const art::Colour kJoint = art::Hex(0x2A2148);  // mortar and the gaps between boards
const art::Colour kFloorJoint = art::Hex(0x173E52);
const std::array<art::Colour, 3> kFlagstones{art::Hex(0x3C8C9C), art::Hex(0x32788E), art::Hex(0x4A9AA6)};
const std::array<art::Colour, 3> kBoards{art::Hex(0xB8743E), art::Hex(0x9C5C30), art::Hex(0xC98A4E)};
const std::array<art::Colour, 3> kStones{art::Hex(0x8C84C4), art::Hex(0x7770B2), art::Hex(0x9E96D2)};
constexpr float kBoardTop = 1.7f;               // metres up the wall where the boarding ends
constexpr float kVaultFrom = 0.6f;              // the sine of the angle up the wall where the stone starts to darken
const art::Colour kVault = art::Hex(0x4B4468);  // the stone darkens to a dusky violet at the crown
const art::Colour kRib = art::Hex(0x8A5A34);    // wooden beams
const art::Colour kLanternGlow = art::Hex(0xFFB23D);
const art::Colour kGhostGreen = art::Hex(0x7CFFB2);
const art::Colour kStone = art::Hex(0xB8A8F0);
const art::Colour kSpiderBody = art::Hex(0x6A3FC0);
const art::Colour kWeb = art::Hex(0xE6DEFF);
// The daylight beyond the exit: sky over a lawn, as in the park outside.
const art::Colour kSkyTop = art::Hex(0x66C7FF);
const art::Colour kSkyLow = art::Hex(0xC7EDFF);
const art::Colour kLawnFar = art::Hex(0x9BE551);
const art::Colour kLawnNear = art::Hex(0x62CF4A);
const art::Colour kSun = art::Hex(0xFFF6D8);
constexpr float kDoorHalfWidth = 2.2f;  // metres
constexpr float kDoorHeight = 3.7f;

// ---- The track and the tunnel ----

// Metres of track between an arrow's trigger point and its scare.
float Lead(const LevelRow& row) {
    return row.speed * (HorrorRideSwipeArrowBehaviour::kSlideInSeconds + row.readySeconds + kScareMargin);
}

float TrackLength(const LevelRow& row) {
    return kLeadIn + Lead(row) + kScareSpacing * static_cast<float>(row.swipes.size() - 1) + kRunOut;
}

jv::Spline TrackSpline(const LevelRow& row) {
    std::vector<jv::vec3> points;
    const int count = static_cast<int>(TrackLength(row) / kPointSpacing);
    for (int i = 0; i <= count + 1; ++i) {
        const float z = static_cast<float>(i) * kPointSpacing;
        const float winding = std::max(0.0f, z - kLeadIn);
        const float ramp = std::min(1.0f, winding / kLeadIn);
        const float x = row.sway * ramp * std::sin(glm::two_pi<float>() * winding / kSwayWavelength);
        points.push_back({x, kRailHeight, z});
    }
    return jv::Spline(std::move(points));
}

struct GroundFrame {
    jv::vec3 ground;  // under the track
    jv::vec3 right;
    jv::vec3 forward;
};

// The frame on the floor under the track; beyond either end of the track it runs on straight, so that the
// tunnel reaches behind the camera at the start and past the exit at the end.
GroundFrame GroundAt(const jv::Spline& spline, float fraction) {
    const float end = std::clamp(fraction, 0.0f, 1.0f);
    jv::vec3 forward = spline.TangentAt(end);
    forward = glm::normalize(jv::vec3(forward.x, 0.0f, forward.z));
    const jv::vec3 at = spline.PositionAt(end) + forward * ((fraction - end) * spline.Length());
    const jv::vec3 right = glm::normalize(glm::cross(jv::kUp, forward));
    return {{at.x, 0.0f, at.z}, right, forward};
}

// The tunnel and its lights are drawn in stretches of track, each its own mesh, so that the stretches
// behind the car are left out of the picture as it rides on.
constexpr float kStretchLength = 24.0f;  // metres along the track

struct Stretch {
    int index = 0;
    float from = 0.0f;  // metres along the track; beyond either end the tunnel runs on straight
    float to = 0.0f;
    bool last = false;
    // Its plainer form, seen only from kPlainFrom or further: the pieces are flat and the beams coarser.
    bool plain = false;

    bool Holds(float distance) const { return distance >= from && distance < to; }
};

std::vector<Stretch> Stretches(const jv::Spline& spline) {
    std::vector<Stretch> stretches;
    const float end = spline.Length() + kEndWallBeyond;
    for (float from = -kTunnelBehind; from < end; from += kStretchLength) {
        stretches.push_back({.index = static_cast<int>(stretches.size()),
                             .from = from,
                             .to = std::min(from + kStretchLength, end),
                             .last = from + kStretchLength >= end});
    }
    return stretches;
}

// The cache key of a level's stretch, in either form.
std::uint32_t StretchKey(std::uint32_t seed, const Stretch& stretch) {
    constexpr std::uint32_t kMostStretches = 64;
    constexpr std::uint32_t kForms = 2;
    const std::uint32_t key = seed * kMostStretches + static_cast<std::uint32_t>(stretch.index);
    return key * kForms + (stretch.plain ? 1 : 0);
}

art::Colour LanternColour(int index) {
    return index % 3 == 2 ? kGhostGreen : kLanternGlow;
}

// The nearest lantern's light on a point of the tunnel, given in the track's frame (metres along, across to
// the right, and up): a pool of its colour that fades within a few metres, so the walls are lit in patches.
art::Colour LitByLanterns(art::Colour base, float along, float across, float height) {
    const long nearest = std::lround((along - kLanternFirst) / kLanternSpacing);
    const int index = static_cast<int>(std::max(0L, nearest));
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    const jv::vec3 offset{across - side * (kTunnelRadius - kLanternInset), height - kLanternHeight,
                          along - (kLanternFirst + kLanternSpacing * static_cast<float>(index))};
    const float falloff = glm::dot(offset, offset) / (kPoolRadius * kPoolRadius);
    return glm::mix(base, LanternColour(index), kPoolStrength * std::exp(-falloff));
}

// ---- The tunnel's pieces ----

// A point of the vault, `inset` metres in from its surface, `along` metres down the track and `angle`
// radians round from the floor on the right.
jv::vec3 VaultPoint(const jv::Spline& spline, float along, float angle, float inset) {
    const GroundFrame frame = GroundAt(spline, along / spline.Length());
    const float r = kTunnelRadius - inset;
    return frame.ground + frame.right * (r * std::cos(angle)) + jv::kUp * (r * kTunnelRise * std::sin(angle));
}

// Radians round the vault from the floor to the top of the boards.
float BoardTopAngle() {
    return std::asin(kBoardTop / (kTunnelRadius * kTunnelRise));
}

// The vault's own colour up its height: the stone darkens towards the crown.
art::Colour VaultShade(art::Colour stone, float angle) {
    const float darkening = std::max(0.0f, std::sin(angle) - kVaultFrom) / (1.0f - kVaultFrom);
    return glm::mix(stone, kVault, darkening);
}

art::Colour PickOf(const std::array<art::Colour, 3>& tones, std::uint32_t seed, std::uint32_t salt) {
    return tones[art::MixSeed(seed, salt) % tones.size()];
}

// One piece of the tunnel: a low pillow over four corners, its middle raised `lift` metres along `out`
// (towards the track), its corners' normals tipped outwards so that each piece shades from its middle
// to its edges and the joints between pieces read as lines. `lit` gives a point's colour. A plain piece
// is a flat quad facing `out`, for a stretch's plainer form.
struct Piece {
    std::array<jv::vec3, 4> corners;  // in order round the piece
    jv::vec3 out;
    float lift = 0.0f;
    art::Colour colour;
    bool plain = false;
};

void AddFlatPiece(art::MeshBuilder& b, const Piece& piece,
                  const std::function<art::Colour(jv::vec3, art::Colour)>& lit) {
    std::array<std::uint32_t, 4> corner{};
    for (std::size_t i = 0; i < corner.size(); ++i) {
        corner[i] = b.AddVertex(piece.corners[i], piece.out, lit(piece.corners[i], piece.colour), art::Gloss::Cloth);
    }
    b.AddOrientedTriangle(corner[0], corner[1], corner[2]);
    b.AddOrientedTriangle(corner[0], corner[2], corner[3]);
}

void AddPiece(art::MeshBuilder& b, const Piece& piece, const std::function<art::Colour(jv::vec3, art::Colour)>& lit) {
    constexpr float kEdgeTip = 0.25f;  // how far the corners' normals lean out from the piece's middle
    constexpr float kMiddleLight = 1.08f;
    if (piece.plain) {
        AddFlatPiece(b, piece, lit);
        return;
    }
    jv::vec3 middle(0.0f);
    for (const jv::vec3& corner : piece.corners) {
        middle += corner * 0.25f;
    }
    const jv::vec3 top = middle + piece.out * piece.lift;
    const std::uint32_t centre = b.AddVertex(top, piece.out, lit(top, piece.colour * kMiddleLight), art::Gloss::Cloth);
    std::array<std::uint32_t, 4> rim{};
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const jv::vec3 lean = glm::normalize(piece.corners[i] - middle);
        const jv::vec3 normal = glm::normalize(piece.out + kEdgeTip * lean);
        rim[i] = b.AddVertex(piece.corners[i], normal, lit(piece.corners[i], piece.colour), art::Gloss::Cloth);
    }
    for (std::size_t i = 0; i < rim.size(); ++i) {
        b.AddOrientedTriangle(centre, rim[i], rim[(i + 1) % rim.size()]);
    }
}

// The lanterns' light on a point of the tunnel.
std::function<art::Colour(jv::vec3, art::Colour)> LitAlong(const jv::Spline& spline, float along) {
    const GroundFrame frame = GroundAt(spline, along / spline.Length());
    return [frame, along](jv::vec3 at, art::Colour base) {
        const jv::vec3 offset = at - frame.ground;
        return LitByLanterns(base, along, glm::dot(offset, frame.right), offset.y);
    };
}

// The dark behind the pieces: the vault's shell and the floor in the joints' colours. The shell is coarse,
// so it stands far enough behind the pieces that its flat facets never cut in front of them.
constexpr float kShellBehind = 0.2f;  // metres
constexpr float kFloorBelow = 0.02f;

int ShellSegments(const jv::Spline& spline, float from, float to) {
    constexpr float kSegmentLength = 3.0f;  // metres along the track
    constexpr int kFewest = 4;
    return std::max(static_cast<int>(spline.Length() * (to - from) / kSegmentLength), kFewest);
}

// The vault's shell is drawn in facets of a twelfth of a turn each, round from the floor on the right:
// flat enough to stay behind the pieces. A part of it spans the facets from `from` to one before `to`.
constexpr int kShellFacets = 6;

struct Arc {
    int from = 0;
    int to = kShellFacets;

    float Angle(float v) const {
        const float facet = glm::mix(static_cast<float>(from), static_cast<float>(to), v);
        return glm::pi<float>() * facet / kShellFacets;
    }
    // The segments to ask of a builder of `detail`, which scales what it is asked for.
    int Segments(float detail) const { return static_cast<int>(std::lround(static_cast<float>(to - from) / detail)); }
};

void AddVaultShell(art::MeshBuilder& b, const jv::Spline& spline, float from, float to, Arc arc) {
    constexpr float kShellRadius = kTunnelRadius + kShellBehind;
    const auto angleAt = [arc](float v) { return arc.Angle(v); };
    b.Patch({.surface =
                 [&spline, from, to, angleAt](float u, float v) {
                     const GroundFrame frame = GroundAt(spline, from + (to - from) * u);
                     const float angle = angleAt(v);
                     return frame.ground + frame.right * (kShellRadius * std::cos(angle)) +
                            jv::kUp * (kShellRadius * kTunnelRise * std::sin(angle) - kFloorBelow);
                 },
             .colourAt = [angleAt](float, float v) { return VaultShade(kJoint, angleAt(v)); },
             .uSegments = ShellSegments(spline, from, to),
             .vSegments = arc.Segments(b.Detail()),
             .doubleSided = true});
}

void AddFloorShell(art::MeshBuilder& b, const jv::Spline& spline, float from, float to) {
    constexpr float kShellRadius = kTunnelRadius + kShellBehind;
    b.Patch({.surface =
                 [&spline, from, to](float u, float v) {
                     const GroundFrame frame = GroundAt(spline, from + (to - from) * u);
                     return frame.ground + frame.right * (kShellRadius * (2.0f * v - 1.0f)) - jv::kUp * kFloorBelow;
                 },
             .colour = kFloorJoint,
             .uSegments = ShellSegments(spline, from, to),
             .vSegments = 2,
             .doubleSided = true});
}

// Flagstones across the floor in rows, each row shifted half a stone from the last.
void AddFlagstones(art::MeshBuilder& b, const jv::Spline& spline, std::uint32_t seed, const Stretch& stretch) {
    constexpr float kStoneLength = 1.3f;  // metres along the track
    constexpr int kAcross = 6;
    constexpr float kGap = 0.05f;  // metres of joint on each side of a stone
    constexpr float kLift = 0.05f;
    const float width = 2.0f * kTunnelRadius / kAcross;
    const auto firstRow =
        static_cast<int>(std::ceil(stretch.from / kStoneLength));  // a stretch holds what starts in it
    for (int row = firstRow; kStoneLength * static_cast<float>(row) < stretch.to; ++row) {
        const float a0 = kStoneLength * static_cast<float>(row) + kGap;
        const float a1 = a0 + kStoneLength - 2.0f * kGap;
        const GroundFrame near = GroundAt(spline, a0 / spline.Length());
        const GroundFrame far = GroundAt(spline, a1 / spline.Length());
        const auto lit = LitAlong(spline, 0.5f * (a0 + a1));
        const float shift = row % 2 == 0 ? 0.0f : 0.5f * width;
        for (int i = 0; i <= kAcross; ++i) {
            const float x0 = std::max(-kTunnelRadius, -kTunnelRadius + width * static_cast<float>(i) - shift) + kGap;
            const float x1 = std::min(kTunnelRadius, -kTunnelRadius + width * static_cast<float>(i + 1) - shift) - kGap;
            if (x1 - x0 < 2.0f * kGap) {
                continue;
            }
            const auto salt = static_cast<std::uint32_t>((row + 1000) * 16 + i);
            AddPiece(b,
                     {.corners = {near.ground + near.right * x0, far.ground + far.right * x0,
                                  far.ground + far.right * x1, near.ground + near.right * x1},
                      .out = jv::kUp,
                      .lift = kLift,
                      .colour = PickOf(kFlagstones, seed, salt),
                      .plain = stretch.plain},
                     lit);
        }
    }
}

// The tunnel's two walls, seen from the car: the sun's shadows fall towards the right one.
enum class Wall { Right, Left };

// Upright boards from the floor to the rail, on one wall.
void AddBoards(art::MeshBuilder& b, const jv::Spline& spline, std::uint32_t seed, const Stretch& stretch, Wall wall) {
    constexpr float kBoardWidth = 0.5f;  // metres along the tunnel
    constexpr float kGap = 0.035f;
    constexpr float kLift = 0.04f;
    constexpr float kInset = 0.02f;  // metres in front of the shell
    const float topAngle = BoardTopAngle();
    const int side = wall == Wall::Right ? 0 : 1;
    // Angles from the floor up to the rail.
    const float low = side == 0 ? 0.0f : glm::pi<float>();
    const float high = side == 0 ? topAngle : glm::pi<float>() - topAngle;
    const auto first = static_cast<int>(std::ceil(stretch.from / kBoardWidth));  // a stretch holds what starts in it
    for (int i = first; kBoardWidth * static_cast<float>(i) < stretch.to; ++i) {
        const float a0 = kBoardWidth * static_cast<float>(i) + kGap;
        const float a1 = a0 + kBoardWidth - 2.0f * kGap;
        const auto lit = LitAlong(spline, 0.5f * (a0 + a1));
        const GroundFrame frame = GroundAt(spline, 0.5f * (a0 + a1) / spline.Length());
        const jv::vec3 out = glm::normalize((side == 0 ? -1.0f : 1.0f) * frame.right + 0.15f * jv::kUp);
        const auto salt = static_cast<std::uint32_t>((i + 1000) * 2 + side);
        AddPiece(b,
                 {.corners = {VaultPoint(spline, a0, low, kInset), VaultPoint(spline, a0, high, kInset),
                              VaultPoint(spline, a1, high, kInset), VaultPoint(spline, a1, low, kInset)},
                  .out = out,
                  .lift = kLift,
                  .colour = PickOf(kBoards, seed + 1, salt),
                  .plain = stretch.plain},
                 lit);
    }
}

// Stone blocks in courses over the vault, from the boards' rail on the right wall to the left's, each
// course shifted half a block from the last; `courses` picks which.
constexpr int kCourses = 14;

struct Courses {
    int from = 0;
    int to = kCourses;  // one past the last
};

// Radians round the vault from the floor on the right to the foot of a course.
float CourseAngle(int course) {
    const float lowest = BoardTopAngle();
    return lowest + (glm::pi<float>() - 2.0f * lowest) / kCourses * static_cast<float>(course);
}

void AddStones(art::MeshBuilder& b, const jv::Spline& spline, std::uint32_t seed, const Stretch& stretch,
               Courses courses) {
    constexpr float kBlockLength = 1.3f;  // metres along the tunnel
    constexpr float kGap = 0.05f;         // metres of mortar on each side of a block
    constexpr float kLift = 0.07f;
    const float lowest = BoardTopAngle();
    const float course = (glm::pi<float>() - 2.0f * lowest) / kCourses;
    const float angleGap = kGap / kTunnelRadius;
    for (int c = courses.from; c < courses.to; ++c) {
        const float t0 = lowest + course * static_cast<float>(c) + angleGap;
        const float t1 = t0 + course - 2.0f * angleGap;
        const float shift = c % 2 == 0 ? 0.0f : 0.5f * kBlockLength;
        // A stretch holds the blocks that start in it.
        const auto first = static_cast<int>(std::ceil((stretch.from - shift) / kBlockLength));
        for (int i = first; kBlockLength * static_cast<float>(i) + shift < stretch.to; ++i) {
            const float start = kBlockLength * static_cast<float>(i) + shift;
            const float a0 = start + kGap;
            const float a1 = start + kBlockLength - kGap;
            const float middle = 0.5f * (a0 + a1);
            const GroundFrame frame = GroundAt(spline, middle / spline.Length());
            const float angle = 0.5f * (t0 + t1);
            const jv::vec3 out = -glm::normalize(frame.right * std::cos(angle) + jv::kUp * std::sin(angle));
            const auto salt = static_cast<std::uint32_t>((i + 1000) * 32 + c);
            AddPiece(b,
                     {.corners = {VaultPoint(spline, a0, t0, 0.0f), VaultPoint(spline, a1, t0, 0.0f),
                                  VaultPoint(spline, a1, t1, 0.0f), VaultPoint(spline, a0, t1, 0.0f)},
                      .out = out,
                      .lift = kLift,
                      .colour = VaultShade(PickOf(kStones, seed + 2, salt), angle),
                      .plain = stretch.plain},
                     LitAlong(spline, middle));
        }
    }
}

// The rail along the top of the boards on each wall, a beam of the ribs' wood.
void AddRails(art::MeshBuilder& b, const jv::Spline& spline, const Stretch& stretch) {
    constexpr float kRailRadius = 0.09f;
    constexpr float kRailStep = 3.0f;  // metres between the rail's points
    const float angle = BoardTopAngle();
    for (const float at : {angle, glm::pi<float>() - angle}) {
        std::vector<jv::vec3> points;
        for (float d = stretch.from; d < stretch.to + kRailStep; d += kRailStep) {
            points.push_back(VaultPoint(spline, std::min(d, stretch.to), at, kRailRadius));
        }
        b.Tube({.points = points,
                .radii = {kRailRadius},
                .colour = kRib,
                .sides = stretch.plain ? 3 : 5,
                .samplesPerSpan = stretch.plain ? 1 : 2});
    }
}

// The wall that closes the tunnel behind the exit's doorway.
void AddEndWall(art::MeshBuilder& b, const jv::Spline& spline, std::uint32_t seed, bool plain) {
    constexpr float kBlockWidth = 1.1f;  // metres across
    constexpr float kBlockHeight = 0.6f;
    constexpr float kGap = 0.05f;
    constexpr float kLift = 0.07f;
    constexpr float kDoorMargin = 0.15f;  // metres of the arch's frame round the doorway, left bare
    const GroundFrame frame = GroundAt(spline, 1.0f + kEndWallBeyond / spline.Length());
    const jv::vec3 back = frame.ground + frame.forward * kShellBehind;
    b.Patch({.surface =
                 [back, frame](float u, float v) {
                     const float angle = glm::pi<float>() * v;
                     const float r = (kTunnelRadius + kShellBehind) * u;
                     return back + frame.right * (r * std::cos(angle)) + jv::kUp * (r * kTunnelRise * std::sin(angle));
                 },
             .colour = kJoint,
             .uSegments = 3,
             .vSegments = 8,
             .doubleSided = true});
    // Stone blocks in courses round the doorway, inside the vault's outline.
    const float height = kTunnelRadius * kTunnelRise;
    const auto lit = LitAlong(spline, spline.Length() + kEndWallBeyond);
    for (int row = 0; kBlockHeight * static_cast<float>(row) < height; ++row) {
        const float y0 = kBlockHeight * static_cast<float>(row) + kGap;
        const float y1 = y0 + kBlockHeight - 2.0f * kGap;
        const float shift = row % 2 == 0 ? 0.0f : 0.5f * kBlockWidth;
        for (float x0 = -kTunnelRadius - shift; x0 < kTunnelRadius; x0 += kBlockWidth) {
            const float x1 = x0 + kBlockWidth - 2.0f * kGap;
            const auto inside = [height](float x, float y) {
                return (x * x) / (kTunnelRadius * kTunnelRadius) + (y * y) / (height * height) < 1.0f;
            };
            const bool inVault = inside(x0 + kGap, y1) && inside(x1, y1);
            const bool onDoor = x1 > -kDoorHalfWidth - kDoorMargin && x0 < kDoorHalfWidth + kDoorMargin &&
                                y0 < kDoorHeight + kDoorMargin;
            if (!inVault || onDoor) {
                continue;
            }
            const auto corner = [&frame](float x, float y) { return frame.ground + frame.right * x + jv::kUp * y; };
            const auto salt = static_cast<std::uint32_t>(row * 64 + static_cast<int>(x0 + 2.0f * kTunnelRadius));
            AddPiece(b,
                     {.corners = {corner(x0 + kGap, y0), corner(x0 + kGap, y1), corner(x1, y1), corner(x1, y0)},
                      .out = -frame.forward,
                      .lift = kLift,
                      .colour = VaultShade(PickOf(kStones, seed + 3, salt), std::asin(std::min(1.0f, y1 / height))),
                      .plain = plain},
                     lit);
        }
    }
}

void AddRibs(art::MeshBuilder& b, const jv::Spline& spline, const Stretch& stretch) {
    for (float d = kRibSpacing - kTunnelBehind; d < spline.Length(); d += kRibSpacing) {
        if (!stretch.Holds(d)) {
            continue;
        }
        const GroundFrame frame = GroundAt(spline, d / spline.Length());
        std::vector<jv::vec3> arch;
        constexpr int kArchPoints = 9;
        for (int i = 0; i < kArchPoints; ++i) {
            const float angle = glm::pi<float>() * static_cast<float>(i) / (kArchPoints - 1);
            const float r = kTunnelRadius - 0.12f;
            arch.push_back(frame.ground + frame.right * (r * std::cos(angle)) +
                           jv::kUp * (r * kTunnelRise * std::sin(angle)));
        }
        b.Tube({.points = arch,
                .radii = {0.16f},
                .colour = kRib,
                .gloss = art::Gloss::Paint,
                .sides = stretch.plain ? 4 : 6,
                .samplesPerSpan = stretch.plain ? 2 : 4});
    }
}

// A half cobweb spun from a point on the vault: spokes fanning out along the tunnel and down into it,
// crossed by two sagging threads.
void AddWeb(art::MeshBuilder& b, jv::vec3 centre, jv::vec3 along, jv::vec3 inward) {
    constexpr int kSpokes = 6;
    const auto spoke = [&](int i, float reach) {
        const float angle = glm::pi<float>() * static_cast<float>(i) / (kSpokes - 1);
        return centre + reach * kWebRadius * (std::cos(angle) * along + std::sin(angle) * inward);
    };
    const art::TubeShape thread{.radii = {kWebThread}, .colour = kWeb, .sides = 3, .samplesPerSpan = 2};
    for (int i = 0; i < kSpokes; ++i) {
        art::TubeShape line = thread;
        line.points = {centre, spoke(i, 1.0f)};
        b.Tube(line);
    }
    for (float reach : {0.5f, 0.9f}) {
        art::TubeShape ring = thread;
        for (int i = 0; i < kSpokes; ++i) {
            ring.points.push_back(spoke(i, reach));
        }
        b.Tube(ring);
    }
}

// Cobwebs in the vault's upper corners, at every third rib.
void AddWebs(art::MeshBuilder& b, const jv::Spline& spline, const Stretch& stretch) {
    int rib = 0;
    for (float d = kRibSpacing; d < spline.Length(); d += kRibSpacing, ++rib) {
        if (rib % kRibsPerWeb != 0 || !stretch.Holds(d)) {
            continue;
        }
        const GroundFrame frame = GroundAt(spline, d / spline.Length());
        const float side = (rib / kRibsPerWeb) % 2 == 0 ? 1.0f : -1.0f;
        const float angle = glm::radians(kWebAngleDegrees);
        const float r = kTunnelRadius - 0.2f;
        const jv::vec3 centre =
            frame.ground + frame.right * (side * r * std::cos(angle)) + jv::kUp * (r * kTunnelRise * std::sin(angle));
        const jv::vec3 inward = glm::normalize(-side * frame.right - 0.6f * jv::kUp);
        AddWeb(b, centre, frame.forward, inward);
    }
}

// The car, the track and the scares throw their shadows on the floor, the ribs and the rails, and on the
// right wall's boards and lowest courses of stone: the sun is high on the left, and nothing near the left
// wall casts one. So the left wall and the vault, half the picture, are a mesh of their own that reads no
// shadow map. The floor and the right wall read it once a pixel: with four taps a texel apart the edges
// were a centimetre softer, at twice the cost.
constexpr int kShadowedCourses = 2;  // above the right wall's rail
constexpr Courses kShadowedStones{.from = 0, .to = kShadowedCourses};
constexpr Courses kShadeStones{.from = kShadowedCourses, .to = kCourses};

// The shell behind the shadowed pieces, up to the first facet's edge above them, and the rest: the joints
// show it, a tenth of the vault.
int ShadowedShellFacets() {
    const float facet = glm::pi<float>() / kShellFacets;
    return static_cast<int>(std::ceil(CourseAngle(kShadowedCourses) / facet));
}

Arc ShadowedShell() {
    return {.from = 0, .to = ShadowedShellFacets()};
}

Arc ShadeShell() {
    return {.from = ShadowedShellFacets(), .to = kShellFacets};
}

void AddShadowedTunnel(art::MeshBuilder& b, const jv::Spline& spline, std::uint32_t seed, const Stretch& stretch) {
    // Nearest first: the shells behind the pieces come last, so that the depth test spares shading
    // them wherever the pieces, or the shade's mesh drawn before them, cover them.
    AddRibs(b, spline, stretch);
    AddRails(b, spline, stretch);
    AddBoards(b, spline, seed, stretch, Wall::Right);
    AddStones(b, spline, seed, stretch, kShadowedStones);
    AddFlagstones(b, spline, seed, stretch);
    const float from = stretch.from / spline.Length();
    const float to = stretch.to / spline.Length();
    AddVaultShell(b, spline, from, to, ShadowedShell());
    AddFloorShell(b, spline, from, to);
}

void AddShadeTunnel(art::MeshBuilder& b, const jv::Spline& spline, std::uint32_t seed, const Stretch& stretch) {
    AddBoards(b, spline, seed, stretch, Wall::Left);
    AddStones(b, spline, seed, stretch, kShadeStones);
    if (stretch.last) {
        AddEndWall(b, spline, seed, stretch.plain);
    }
    AddVaultShell(b, spline, stretch.from / spline.Length(), stretch.to / spline.Length(), ShadeShell());
}

// A lantern hangs from an iron bracket on the wall: a glowing glass inside a cage of four bars under a
// pointed roof. The glass is unlit so that it glows; the cage is lit, so it reads as iron round the light.
// In its own frame the wall is towards +X.
const art::Colour kIron = art::Hex(0x3E3068);

art::SharedMesh LanternGlassMesh() {
    return art::MeshCache::Shared().Get("HorrorRideLanternGlass", 1, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        b.Ellipsoid({.radii = {0.2f, 0.3f, 0.2f}, .colour = kLanternGlow, .segments = 10, .rings = 6});
        return b.Build();
    });
}

art::SharedMesh LanternCageMesh() {
    return art::MeshCache::Shared().Get("HorrorRideLanternCage", 1, kPropDetail, [](std::uint32_t, float detail) {
        constexpr float kCorner = 0.21f;  // metres from the middle to each bar
        constexpr float kBarRadius = 0.025f;
        art::MeshBuilder b(detail);
        b.Lathe({.base = {0.0f, 0.3f, 0.0f},
                 .profile = {{0.0f, 0.0f}, {0.32f, 0.0f}, {0.3f, 0.04f}, {0.06f, 0.26f}, {0.0f, 0.28f}},
                 .colour = kIron,
                 .gloss = art::Gloss::Paint,
                 .segments = 8});
        b.RoundedBox({.centre = {0.0f, -0.33f, 0.0f},
                      .halfSize = {0.25f, 0.045f, 0.25f},
                      .radius = 0.03f,
                      .colour = kIron,
                      .bevelSegments = 1});
        for (const float x : {-kCorner, kCorner}) {
            for (const float z : {-kCorner, kCorner}) {
                b.Tube({.points = {{x, -0.3f, z}, {x, 0.31f, z}},
                        .radii = {kBarRadius},
                        .colour = kIron,
                        .sides = 4,
                        .samplesPerSpan = 1,
                        .roundCaps = false});
            }
        }
        // The bracket: up from the roof's tip, then out into the wall.
        b.Tube({.points = {{0.0f, 0.56f, 0.0f}, {0.0f, 0.72f, 0.0f}, {0.2f, 0.8f, 0.0f}, {0.45f, 0.82f, 0.0f}},
                .radii = {0.035f},
                .colour = kIron,
                .sides = 5,
                .samplesPerSpan = 2});
        return b.Build();
    });
}

void AddLanterns(jv::Object& level, const jv::Spline& spline) {
    int index = 0;
    for (float d = kLanternFirst; d < spline.Length(); d += kLanternSpacing, ++index) {
        const GroundFrame frame = GroundAt(spline, d / spline.Length());
        const float side = index % 2 == 0 ? 1.0f : -1.0f;
        jv::Object& lantern = level.AddChild("Lantern " + std::to_string(index));
        lantern.SetLocalPosition(frame.ground + frame.right * (side * (kTunnelRadius - kLanternInset)) +
                                 jv::kUp * kLanternHeight);
        lantern.SetLocalRotation(jv::LookRotation(side * frame.forward));  // the bracket towards its wall
        const art::Colour glow = LanternColour(index);
        lantern.AddChild("Glass").Add<jv::MeshRenderer>(LanternGlassMesh(),
                                                        jv::Material{.tint = jv::vec4(glow / kLanternGlow, 1.0f),
                                                                     .emission = glow * 0.9f,
                                                                     .unlit = true,
                                                                     .castsShadow = false});
        lantern.AddChild("Cage").Add<jv::MeshRenderer>(LanternCageMesh(), jv::Material{.castsShadow = false});
    }
}

// Posters on the boards between the scares, as on a fairground ghost train's walls: a framed sheet of a
// candy colour with a ghost or a grinning pumpkin on it. In a poster's frame it faces -Z, its wall behind.
constexpr float kPosterSpacing = 11.0f;  // metres along the tunnel
constexpr float kPosterFirst = 6.5f;
constexpr float kPosterHeight = 1.0f;  // metres: the middle of the sheet, on the boards
constexpr int kPosterKinds = 2;
const std::array<art::Colour, 3> kPosterPapers{art::Palette::Candy.purple, art::Palette::Candy.teal,
                                               art::Palette::Candy.pink};

void AddPosterPicture(art::MeshBuilder& b, int kind) {
    constexpr float kFront = -0.07f;
    const art::Colour face = kind == 0 ? art::Palette::Cream : art::Palette::Candy.orange;
    b.Ellipsoid({.centre = {0.0f, 0.02f, kFront},
                 .radii = {0.24f, kind == 0 ? 0.3f : 0.22f, 0.025f},
                 .colour = face,
                 .segments = 12,
                 .rings = 6});
    const art::Colour features = kind == 0 ? art::Palette::Ink : art::Palette::Candy.yellow;
    for (const float x : {-0.08f, 0.08f}) {
        b.Ellipsoid({.centre = {x, 0.07f, kFront - 0.025f},
                     .radii = {0.04f, 0.055f, 0.01f},
                     .colour = features,
                     .segments = 6,
                     .rings = 3});
    }
    b.Ellipsoid({.centre = {0.0f, -0.07f, kFront - 0.025f},
                 .radii = {kind == 0 ? 0.045f : 0.12f, kind == 0 ? 0.06f : 0.03f, 0.01f},
                 .colour = features,
                 .segments = 6,
                 .rings = 3});
}

void AddPosters(art::MeshBuilder& b, const jv::Spline& spline, std::uint32_t seed, const Stretch& stretch) {
    const float height = kTunnelRadius * kTunnelRise;
    const float wallOut = kTunnelRadius * std::cos(std::asin(kPosterHeight / height)) - 0.08f;
    int index = 0;
    for (float d = kPosterFirst; d < spline.Length(); d += kPosterSpacing, ++index) {
        if (!stretch.Holds(d)) {
            continue;
        }
        const GroundFrame frame = GroundAt(spline, d / spline.Length());
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        const jv::vec3 at = frame.ground + frame.right * (side * wallOut) + jv::kUp * kPosterHeight;
        b.PushTransform(glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(jv::LookRotation(side * frame.right)));
        b.RoundedBox({.centre = {0.0f, 0.0f, 0.0f},
                      .halfSize = {0.44f, 0.58f, 0.04f},
                      .radius = 0.03f,
                      .colour = kRib,
                      .bevelSegments = 1});
        b.RoundedBox({.centre = {0.0f, 0.0f, -0.03f},
                      .halfSize = {0.37f, 0.5f, 0.02f},
                      .radius = 0.015f,
                      .colour = PickOf(kPosterPapers, seed, static_cast<std::uint32_t>(index)),
                      .bevelSegments = 1});
        AddPosterPicture(b, index % kPosterKinds);
        b.PopTransform();
    }
}

// Pairs of glowing eyes watching from the walls, yellow and green, at the seed's places. They are unlit
// dots a few pixels wide, so a coarse ellipsoid keeps their outline.
constexpr int kEyeSegments = 8;
constexpr int kEyeRings = 6;

// The seed's stream places every pair down the tunnel, so that a stretch's pairs stand where they would
// in the whole.
void AddEyes(art::MeshBuilder& b, const jv::Spline& spline, std::uint32_t seed, const Stretch& stretch) {
    jv::RandomStream random(seed);
    for (float d = kEyesSpacing; d < spline.Length(); d += kEyesSpacing) {
        const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
        const float angle = glm::radians(random.Range(18.0f, 60.0f));
        const art::Colour colour = random.Value() < 0.5f ? kLanternGlow : kGhostGreen;
        if (!stretch.Holds(d)) {
            continue;
        }
        const GroundFrame frame = GroundAt(spline, d / spline.Length());
        const float r = kTunnelRadius - 0.08f;
        const jv::vec3 at =
            frame.ground + frame.right * (side * r * std::cos(angle)) + jv::kUp * (r * kTunnelRise * std::sin(angle));
        for (float eye : {-0.16f, 0.16f}) {
            b.Ellipsoid({.centre = at + frame.forward * eye,
                         .radii = {0.07f, 0.11f, 0.07f},
                         .colour = colour,
                         .segments = kEyeSegments,
                         .rings = kEyeRings});
        }
    }
}

// Clusters of candles on the floor along both walls, their flames unlit so that they glow: they line the
// ride with small lights between the lanterns.
constexpr float kCandleSpacing = 4.0f;  // metres along the tunnel between clusters
constexpr float kCandleInset = 1.0f;    // metres in from the wall's foot
const art::Colour kWax = art::Hex(0xFFF8EC);
const art::Colour kFlame = art::Hex(0xFFD22E);

void AddCandle(art::MeshBuilder& wax, art::MeshBuilder& flames, jv::vec3 at, float height) {
    constexpr float kRadius = 0.07f;
    wax.Lathe(
        {.base = at, .profile = {{kRadius, 0.0f}, {kRadius, height}, {0.0f, height}}, .colour = kWax, .segments = 8});
    flames.Ellipsoid({.centre = at + jv::vec3(0.0f, height + 0.09f, 0.0f),
                      .radii = {0.05f, 0.09f, 0.05f},
                      .colour = kFlame,
                      .segments = 6,
                      .rings = 4});
}

// The wax into `wax` and the flames into `flames`. As with the eyes, the seed's stream runs down the
// whole tunnel.
void AddCandles(art::MeshBuilder& wax, art::MeshBuilder& flames, const jv::Spline& spline, std::uint32_t seed,
                const Stretch& stretch) {
    constexpr std::array<jv::vec2, 3> kCluster{{{0.0f, 0.0f}, {0.17f, 0.12f}, {-0.1f, 0.18f}}};
    jv::RandomStream random(seed);
    int index = 0;
    for (float d = kCandleSpacing; d < spline.Length(); d += kCandleSpacing, ++index) {
        const GroundFrame frame = GroundAt(spline, d / spline.Length());
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        const jv::vec3 foot = frame.ground + frame.right * (side * (kTunnelRadius - kCandleInset));
        for (const jv::vec2 offset : kCluster) {
            const float height = random.Range(0.25f, 0.55f);
            if (stretch.Holds(d)) {
                AddCandle(wax, flames, foot + frame.right * offset.x + frame.forward * offset.y, height);
            }
        }
    }
}

// A string of coloured bulbs along every rib of the vault, as a fairground ghost train is lit: the tunnel
// reads as a ride and not a cave, and each rib shows down the dark ahead.
constexpr int kBulbsPerRib = 9;  // spaced over the arch; the crown's are left out, over the camera's head
constexpr int kCrownBulbs = 3;
constexpr float kBulbRadius = 0.11f;
constexpr float kBulbInset = 0.3f;  // metres in from the vault
const std::array<art::Colour, 5> kBulbColours{kLanternGlow, kGhostGreen, art::Hex(0xFF6FB5), art::Hex(0xFFE03A),
                                              art::Hex(0x5FE3FF)};

void AddBulbs(art::MeshBuilder& b, const jv::Spline& spline, const Stretch& stretch) {
    int rib = 0;
    for (float d = kRibSpacing - kTunnelBehind; d < spline.Length(); d += kRibSpacing, ++rib) {
        if (!stretch.Holds(d)) {
            continue;
        }
        const GroundFrame frame = GroundAt(spline, d / spline.Length());
        const float r = kTunnelRadius - kBulbInset;
        for (int i = 0; i < kBulbsPerRib; ++i) {
            if (std::abs(i - kBulbsPerRib / 2) <= kCrownBulbs / 2) {
                continue;
            }
            const float angle = glm::pi<float>() * (static_cast<float>(i) + 1.0f) / (kBulbsPerRib + 1);
            const jv::vec3 at =
                frame.ground + frame.right * (r * std::cos(angle)) + jv::kUp * (r * kTunnelRise * std::sin(angle));
            b.Ellipsoid({.centre = at,
                         .radii = jv::vec3(kBulbRadius),
                         .colour = kBulbColours[static_cast<std::size_t>(i + rib) % kBulbColours.size()],
                         .segments = 6,
                         .rings = 3});
        }
    }
}

// Jack-o'-lanterns along the foot of both walls, between the candles, their carved faces turned to the
// track and glowing from within.
constexpr float kPumpkinSpacing = 8.0f;   // metres along the tunnel
constexpr float kPumpkinInset = 1.45f;    // metres in from the wall's foot
constexpr float kLanternPumpkin = 0.32f;  // metres: its radius
const art::Colour kCarvedGlow = art::Hex(0xFFE45C);

void AddJackOLantern(art::MeshBuilder& b, jv::vec3 foot, jv::vec3 towardsTrack, jv::vec3 along) {
    const float r = kLanternPumpkin;
    // Ribbed by stripes of a deeper orange, squat, with a dimple at the top for the stem.
    b.Lathe({.base = foot,
             .profile = {{0.0f, 0.0f},
                         {r * 0.7f, r * 0.08f},
                         {r, r * 0.6f},
                         {r * 0.85f, r * 1.2f},
                         {r * 0.2f, r * 1.3f},
                         {0.0f, r * 1.22f}},
             .colour = art::Palette::Candy.orange,
             .stripes = 4,
             .stripeColour = art::Hex(0xE8701A),
             .segments = 12});
    const jv::vec3 top = foot + jv::kUp * (r * 1.22f);
    b.Tube({.points = {top, top + jv::kUp * (r * 0.35f) + along * 0.05f},
            .radii = {0.035f},
            .colour = art::Hex(0x3CC63C),
            .sides = 5,
            .samplesPerSpan = 1});
    const jv::vec3 face = foot + jv::kUp * (r * 0.65f) + towardsTrack * (r * 0.93f);
    for (float side : {-1.0f, 1.0f}) {
        b.Ellipsoid({.centre = face + along * (side * r * 0.35f) + jv::kUp * (r * 0.2f),
                     .radii = jv::vec3(r * 0.13f),
                     .colour = kCarvedGlow,
                     .segments = 6,
                     .rings = 3});
    }
    b.Ellipsoid({.centre = face - jv::kUp * (r * 0.22f),
                 .radii = {r * 0.4f, r * 0.1f, r * 0.4f},
                 .colour = kCarvedGlow,
                 .segments = 6,
                 .rings = 3});
}

void AddPumpkins(art::MeshBuilder& b, const jv::Spline& spline, const Stretch& stretch) {
    int index = 0;
    for (float d = kPumpkinSpacing * 0.75f; d < spline.Length(); d += kPumpkinSpacing, ++index) {
        if (!stretch.Holds(d)) {
            continue;
        }
        const GroundFrame frame = GroundAt(spline, d / spline.Length());
        const float side = index % 2 == 0 ? 1.0f : -1.0f;
        const jv::vec3 foot = frame.ground + frame.right * (side * (kTunnelRadius - kPumpkinInset));
        // Turned half towards the coming car, so that the face shows from the ride's camera.
        const jv::vec3 facing = glm::normalize(-side * frame.right - frame.forward);
        const jv::vec3 across = glm::normalize(glm::cross(jv::kUp, facing));
        AddJackOLantern(b, foot, facing, across);
    }
}

// ---- The tunnel's stretches ----

// What a stretch of tunnel is drawn in: the tunnel itself in two parts (see AddShadowedTunnel), the lit props
// on and along its walls, the unlit lights, the candles' flames and the jack-o'-lanterns. Each is one mesh
// a stretch, so that the stretches out of the picture drop out whole.
enum class StretchPart { Shadowed, Shade, WallProps, Lights, Flames, Pumpkins };
constexpr std::array<StretchPart, 6> kStretchParts{StretchPart::Shadowed, StretchPart::Shade,  StretchPart::WallProps,
                                                   StretchPart::Lights,   StretchPart::Flames, StretchPart::Pumpkins};

struct StretchLook {
    const char* name;
    float detail;
    jv::Material material;
};

StretchLook LookOf(StretchPart part) {
    switch (part) {
        case StretchPart::Shadowed:
            return {"HorrorRideTunnelShadowed", kTunnelDetail, {.castsShadow = false}};
        case StretchPart::Shade:
            return {"HorrorRideTunnelShade", kTunnelDetail, {.castsShadow = false, .receivesShadow = false}};
        case StretchPart::WallProps:
            return {"HorrorRideWallProps", kPropDetail, {.castsShadow = false}};
        case StretchPart::Lights:
            // Pale and unlit, so that they show against the dark vault.
            return {"HorrorRideLights", kPropDetail, {.unlit = true, .castsShadow = false}};
        case StretchPart::Flames:
            return {"HorrorRideFlames", kPropDetail, {.emission = kFlame * 0.6f, .unlit = true, .castsShadow = false}};
        case StretchPart::Pumpkins:
            break;
    }
    return {"HorrorRidePumpkins", kPropDetail, {.emission = art::Palette::Candy.orange * 0.35f, .castsShadow = false}};
}

void BuildStretchPart(art::MeshBuilder& b, StretchPart part, const jv::Spline& spline, std::uint32_t seed,
                      const Stretch& stretch) {
    art::MeshBuilder unused(b.Detail());
    switch (part) {
        case StretchPart::Shadowed:
            AddShadowedTunnel(b, spline, seed, stretch);
            return;
        case StretchPart::Shade:
            AddShadeTunnel(b, spline, seed, stretch);
            return;
        case StretchPart::WallProps:
            AddPosters(b, spline, seed, stretch);
            AddCandles(b, unused, spline, seed, stretch);
            return;
        case StretchPart::Lights:
            AddBulbs(b, spline, stretch);
            AddEyes(b, spline, seed, stretch);
            AddWebs(b, spline, stretch);
            return;
        case StretchPart::Flames:
            AddCandles(unused, b, spline, seed, stretch);
            return;
        case StretchPart::Pumpkins:
            AddPumpkins(b, spline, stretch);
            return;
    }
}

art::SharedMesh StretchMesh(StretchPart part, const jv::Spline& spline, std::uint32_t seed, const Stretch& stretch) {
    const auto build = [part, &spline, seed, stretch](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        BuildStretchPart(b, part, spline, seed, stretch);
        return b.Build();
    };
    const StretchLook look = LookOf(part);
    return art::MeshCache::Shared().Get(look.name, StretchKey(seed, stretch), look.detail, build);
}

// The tunnel's own parts take their plainer form down the tunnel, from where the fog has taken three
// quarters of their colour and with it the pieces' shading; the lights and props keep theirs, which are
// as coarse as their outlines allow.
constexpr float kPlainFrom = 36.0f;  // metres from the camera
bool HasPlainForm(StretchPart part) {
    return part == StretchPart::Shadowed || part == StretchPart::Shade;
}

void AddStretches(jv::Object& level, const jv::Spline& spline, std::uint32_t seed) {
    jv::Object& tunnel = level.AddChild("Tunnel");
    auto& forms = tunnel.Add<art::FarForms>();
    for (const Stretch& stretch : Stretches(spline)) {
        jv::Object& object = tunnel.AddChild("Stretch " + std::to_string(stretch.index));
        for (const StretchPart part : kStretchParts) {
            const StretchLook look = LookOf(part);
            auto& renderer = object.AddChild(look.name).Add<jv::MeshRenderer>(StretchMesh(part, spline, seed, stretch),
                                                                              look.material);
            if (HasPlainForm(part)) {
                Stretch plain = stretch;
                plain.plain = true;
                forms.Add({.renderer = &renderer,
                           .near = renderer.mesh,
                           .far = StretchMesh(part, spline, seed, plain),
                           .from = kPlainFrom,
                           .still = true});
            }
        }
    }
}

// The park in daylight, seen through the exit's doorway (in the doorway's frame, facing back down the
// tunnel): a lawn up to the horizon, sky above it, the sun, a cloud and two trees.
void AddDaylight(art::MeshBuilder& b) {
    constexpr float kView = 0.45f;    // metres behind the doorway's frame
    constexpr float kHorizon = 0.3f;  // of the doorway's height
    const auto flat = [](float x0, float x1, float y0, float y1) {
        return [=](float u, float v) { return jv::vec3(glm::mix(x0, x1, u), glm::mix(y0, y1, v), kView); };
    };
    const float horizon = kDoorHeight * kHorizon;
    b.Patch({.surface = flat(-kDoorHalfWidth, kDoorHalfWidth, 0.0f, horizon),
             .colourAt = [](float, float v) { return glm::mix(kLawnNear, kLawnFar, v); },
             .uSegments = 1,
             .vSegments = 2,
             .doubleSided = true});
    b.Patch({.surface = flat(-kDoorHalfWidth, kDoorHalfWidth, horizon, kDoorHeight),
             .colourAt = [](float, float v) { return glm::mix(kSkyLow, kSkyTop, v); },
             .uSegments = 1,
             .vSegments = 4,
             .doubleSided = true});
    constexpr float kFront = kView - 0.04f;  // the sun, cloud and trees stand just in front of the sky
    b.Ellipsoid({.centre = {1.1f, 3.0f, kFront}, .radii = {0.42f, 0.42f, 0.02f}, .colour = kSun});
    for (float x : {-1.3f, -0.95f, -0.6f}) {
        b.Ellipsoid({.centre = {x, 2.6f, kFront}, .radii = {0.34f, 0.22f, 0.02f}, .colour = art::Palette::Cream});
    }
    for (const jv::vec2 tree : {jv::vec2(-1.4f, 0.55f), jv::vec2(0.9f, 0.8f)}) {
        b.RoundedBox({.centre = {tree.x, horizon + 0.25f * tree.y, kFront},
                      .halfSize = {0.07f, 0.3f * tree.y, 0.01f},
                      .radius = 0.005f,
                      .colour = art::Hex(0xB9744A)});
        b.Ellipsoid({.centre = {tree.x, horizon + 0.75f * tree.y, kFront - 0.01f},
                     .radii = {0.42f * tree.y, 0.46f * tree.y, 0.02f},
                     .colour = art::Hex(0x5FD648)});
    }
}

// The way out: a bright doorway at the end of the tunnel, framed by a candy arch.
void AddExit(jv::Object& level, const jv::Spline& spline) {
    const GroundFrame frame = GroundAt(spline, 1.0f);
    jv::Object& exit = level.AddChild("Exit");
    exit.SetLocalPosition(frame.ground + frame.forward * kExitBeyond);
    exit.SetLocalRotation(jv::LookRotation(frame.forward));
    const auto light = art::MeshCache::Shared().Get("HorrorRideExitView", 1, 1.0f, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        AddDaylight(b);
        return b.Build();
    });
    exit.AddChild("Light").Add<jv::MeshRenderer>(light, jv::Material{.unlit = true, .castsShadow = false});
    // The doors stand swung open into the light.
    const auto doors = art::MeshCache::Shared().Get("HorrorRideExitDoors", 1, 1.0f, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        for (float side : {-1.0f, 1.0f}) {
            b.RoundedBox({.centre = {side * (kDoorHalfWidth - 0.35f), kDoorHeight * 0.5f, 0.9f},
                          .halfSize = {0.08f, kDoorHeight * 0.5f, 0.9f},
                          .radius = 0.05f,
                          .rotation = art::Euler(0.0f, side * -20.0f, 0.0f),
                          .colour = kRib,
                          .gloss = art::Gloss::Paint});
        }
        return b.Build();
    });
    exit.AddChild("Doors").Add<jv::MeshRenderer>(doors, jv::Material{.perPixelLight = true});
    const auto arch = art::MeshCache::Shared().Get("HorrorRideExitArch", 1, 1.0f, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        b.Tube({.points = {{-2.4f, 0, 0}, {-2.4f, 3.6f, 0}, {0, 4.3f, 0}, {2.4f, 3.6f, 0}, {2.4f, 0, 0}},
                .radii = {0.22f},
                .colour = art::Palette::Candy.pink,
                .gloss = art::Gloss::Paint});
        for (int i = -2; i <= 2; ++i) {
            b.Star({.centre = {static_cast<float>(i) * 0.9f, 4.0f - 0.12f * static_cast<float>(i * i), -0.2f},
                    .radius = 0.26f});
        }
        return b.Build();
    });
    exit.AddChild("Arch").Add<jv::MeshRenderer>(arch, jv::Material{.perPixelLight = true});
}

// ---- The scares ----

enum class ScareKind { Ghost, Pumpkin, Spider };
constexpr int kScareKinds = 3;

art::SharedMesh GhostMesh() {
    return art::MeshCache::Shared().Get("HorrorRideGhost", 1, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        b.Ellipsoid({.centre = {0, 0.75f, 0},
                     .radii = {0.55f, 0.75f, 0.5f},
                     .colour = art::Palette::Cream,
                     .gloss = art::Gloss::Balloon,
                     .segments = 18,
                     .rings = 12});
        for (float x : {-0.55f, 0.55f}) {
            b.Ellipsoid({.centre = {x, 0.75f, -0.1f}, .radii = {0.22f, 0.14f, 0.14f}, .colour = art::Palette::Cream});
        }
        for (float x : {-0.2f, 0.2f}) {
            b.Ellipsoid({.centre = {x, 1.0f, -0.44f}, .radii = {0.12f, 0.17f, 0.06f}, .colour = art::Palette::Ink});
        }
        b.Ellipsoid({.centre = {0, 0.62f, -0.46f}, .radii = {0.14f, 0.19f, 0.06f}, .colour = art::Hex(0x7A1638)});
        return b.Build();
    });
}

art::SharedMesh PumpkinMesh() {
    return art::MeshCache::Shared().Get("HorrorRidePumpkin", 1, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        for (int i = 0; i < 6; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / 6.0f;
            b.Ellipsoid({.centre = {0.22f * std::cos(angle), 0.55f, 0.22f * std::sin(angle)},
                         .radii = {0.42f, 0.5f, 0.42f},
                         .colour = art::Palette::Candy.orange,
                         .gloss = art::Gloss::Paint});
        }
        b.Tube({.points = {{0, 1.0f, 0}, {0.05f, 1.2f, 0}, {0.15f, 1.28f, 0}},
                .radii = {0.07f},
                .colour = art::Palette::Candy.green});
        // The carved face glows: yellow eyes and a grin on the front.
        for (float x : {-0.24f, 0.24f}) {
            b.Star({.centre = {x, 0.7f, -0.62f},
                    .radius = 0.14f,
                    .depth = 0.06f,
                    .points = 3,
                    .colour = art::Palette::Candy.yellow});
        }
        b.Ellipsoid({.centre = {0, 0.38f, -0.6f}, .radii = {0.32f, 0.1f, 0.06f}, .colour = art::Palette::Candy.yellow});
        return b.Build();
    });
}

art::SharedMesh SpiderMesh() {
    return art::MeshCache::Shared().Get("HorrorRideSpider", 1, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        b.Ellipsoid(
            {.centre = {0, 0, 0.1f}, .radii = {0.5f, 0.42f, 0.55f}, .colour = kSpiderBody, .gloss = art::Gloss::Paint});
        b.Ellipsoid({.centre = {0, -0.05f, -0.45f}, .radii = {0.3f, 0.28f, 0.28f}, .colour = kSpiderBody});
        for (float x : {-0.12f, 0.12f}) {
            b.Ellipsoid({.centre = {x, 0.03f, -0.7f},
                         .radii = jv::vec3(0.09f),
                         .colour = art::Palette::Candy.red,
                         .gloss = art::Gloss::Balloon});
        }
        for (int i = 0; i < 4; ++i) {
            const float z = -0.25f + 0.2f * static_cast<float>(i);
            for (float s : {-1.0f, 1.0f}) {
                b.Tube({.points = {{s * 0.35f, 0, z}, {s * 0.85f, 0.35f, z}, {s * 1.1f, -0.4f, z * 1.3f}},
                        .radii = {0.05f},
                        .colour = kSpiderBody});
            }
        }
        b.Tube({.points = {{0, 0.4f, 0.1f}, {0, 6.0f, 0.1f}}, .radii = {0.015f}, .colour = art::Palette::Cream});
        return b.Build();
    });
}

// The pumpkin's crate: slats of two tones of wood nailed across dark planking, between corner posts, so
// that it reads as a crate and not a plain block. Down the tunnel each row of slats is one band round the
// planking, and in the shadow maps the crate is a single block.
const art::Colour kCratePlanks = art::Hex(0x6B4226);
const art::Colour kCrateSlatLight = art::Palette::Wood;
const art::Colour kCrateSlatDark = art::Hex(0xD98E4E);

constexpr float kCrateHalf = 0.6f;  // metres: half the crate's width and depth
constexpr float kCrateHeight = 0.72f;
constexpr float kCrateSlat = 0.085f;  // half a slat's height
constexpr float kCrateSlatProud = 0.035f;
constexpr std::array<float, 3> kCrateSlatHeights{0.14f, 0.4f, 0.64f};

art::Colour SlatTone(std::size_t row) {
    return row % 2 == 0 ? kCrateSlatLight : kCrateSlatDark;
}

void AddCrateBands(art::MeshBuilder& b) {
    for (std::size_t i = 0; i < kCrateSlatHeights.size(); ++i) {
        b.RoundedBox({.centre = {0, kCrateSlatHeights[i], 0},
                      .halfSize = {kCrateHalf, kCrateSlat, kCrateHalf},
                      .radius = 0.025f,
                      .colour = SlatTone(i),
                      .bevelSegments = 1});
    }
}

void AddCrate(art::MeshBuilder& b, float detail) {
    constexpr float kPost = 0.075f;
    if (detail <= art::kShadowCasterDetail) {
        b.RoundedBox({.centre = {0, kCrateHeight / 2, 0},
                      .halfSize = {kCrateHalf, kCrateHeight / 2, kCrateHalf},
                      .radius = 0.03f,
                      .colour = kCratePlanks,
                      .bevelSegments = 1});
        return;
    }
    b.RoundedBox({.centre = {0, kCrateHeight / 2, 0},
                  .halfSize = {kCrateHalf - kCrateSlatProud, kCrateHeight / 2, kCrateHalf - kCrateSlatProud},
                  .radius = 0.03f,
                  .colour = kCratePlanks,
                  .bevelSegments = 1});
    if (detail < kPropDetail) {
        AddCrateBands(b);
        return;
    }
    for (const float x : {-kCrateHalf, kCrateHalf}) {
        for (const float z : {-kCrateHalf, kCrateHalf}) {
            b.RoundedBox({.centre = {x, kCrateHeight / 2 + 0.01f, z},
                          .halfSize = {kPost, kCrateHeight / 2 + 0.01f, kPost},
                          .radius = 0.03f,
                          .colour = kRib,
                          .bevelSegments = 1});
        }
    }
    for (std::size_t i = 0; i < kCrateSlatHeights.size(); ++i) {
        const art::Colour tone = SlatTone(i);
        const float y = kCrateSlatHeights[i];
        for (const float side : {-kCrateHalf, kCrateHalf}) {
            b.RoundedBox({.centre = {0, y, side},
                          .halfSize = {kCrateHalf - kPost, kCrateSlat, kCrateSlatProud},
                          .radius = 0.025f,
                          .colour = tone,
                          .bevelSegments = 1});
            b.RoundedBox({.centre = {side, y, 0},
                          .halfSize = {kCrateSlatProud, kCrateSlat, kCrateHalf - kPost},
                          .radius = 0.025f,
                          .colour = tone,
                          .bevelSegments = 1});
        }
    }
}

// Where a scare waits, and what it stands in: a tombstone, a crate, nothing (the spider hangs above).
art::SharedMesh CoverMesh(ScareKind kind, float detail = kPropDetail) {
    return art::MeshCache::Shared().Get(
        "HorrorRideCover", static_cast<std::uint32_t>(kind), detail, [kind](std::uint32_t, float detail) {
            art::MeshBuilder b(detail);
            if (kind == ScareKind::Ghost) {
                b.RoundedBox(
                    {.centre = {0, 0.75f, 0.6f}, .halfSize = {0.7f, 0.75f, 0.16f}, .radius = 0.12f, .colour = kStone});
                b.Ellipsoid({.centre = {0, 1.5f, 0.6f}, .radii = {0.7f, 0.4f, 0.16f}, .colour = kStone});
                b.RoundedBox(
                    {.centre = {0, 1.2f, 0.43f}, .halfSize = {0.3f, 0.06f, 0.03f}, .radius = 0.02f, .colour = kRib});
                b.RoundedBox(
                    {.centre = {0, 1.1f, 0.43f}, .halfSize = {0.06f, 0.32f, 0.03f}, .radius = 0.02f, .colour = kRib});
            } else if (kind == ScareKind::Pumpkin) {
                AddCrate(b, detail);
            }
            return b.Build();
        });
}

// "Open": the scare leaps out and shakes; "Fail": it rises half-heartedly, droops and sinks back.
// The hidden, shown and drooping poses of each kind's body, relative to where it stands.
struct ScarePoses {
    jv::vec3 hidden;
    jv::vec3 shown;
    jv::vec3 drooped;
};

ScarePoses PosesOf(ScareKind kind) {
    switch (kind) {
        case ScareKind::Ghost:
            return {{0, -0.2f, 0.7f}, {0, 1.2f, 0.0f}, {0, 0.5f, 0.6f}};
        case ScareKind::Pumpkin:
            return {{0, -0.4f, 0}, {0, 1.0f, -0.2f}, {0, 0.45f, 0}};
        case ScareKind::Spider:
            break;
    }
    return {{0, 5.5f, 0}, {0, 2.5f, 0}, {0, 3.6f, 0}};
}

std::shared_ptr<const jv::AnimatorController> ScareController(ScareKind kind) {
    const ScarePoses poses = PosesOf(kind);
    const auto hidden = jv::Clip::Make("Hidden", 0.01f)
                            .Position("Body", {{0.0f, poses.hidden}})
                            .Scale("Body", {{0.0f, jv::vec3(0.5f)}})
                            .Build();
    const jv::vec3 overshoot = poses.shown + 0.25f * (poses.shown - poses.hidden) / 4.0f;
    // After its shake the scare ducks back into its cover, so that it is gone before the car draws level
    // and fills the side of the picture.
    const auto open = jv::Clip::Make("Open", 1.6f)
                          .Smooth()
                          .Position("Body", {{0.0f, poses.hidden},
                                             {0.2f, overshoot},
                                             {0.35f, poses.shown},
                                             {1.1f, poses.shown},
                                             {1.6f, poses.hidden}})
                          .Scale("Body", {{0.0f, jv::vec3(0.5f)},
                                          {0.2f, jv::vec3(1.35f)},
                                          {0.35f, jv::vec3(1.15f)},
                                          {1.1f, jv::vec3(1.2f)},
                                          {1.6f, jv::vec3(0.5f)}})
                          .Euler("Body", {{0.0f, jv::vec3(0.0f)},
                                          {0.4f, jv::vec3(0, 0, 12)},
                                          {0.55f, jv::vec3(0, 0, -12)},
                                          {0.7f, jv::vec3(0, 0, 8)},
                                          {0.85f, jv::vec3(0, 0, -6)},
                                          {1.0f, jv::vec3(0.0f)}})
                          .Event(0.12f, "Boo")
                          .Build();
    const auto fail =
        jv::Clip::Make("Fail", 1.6f)
            .Smooth()
            .Position("Body",
                      {{0.0f, poses.hidden}, {0.6f, poses.drooped}, {1.0f, poses.drooped}, {1.6f, poses.hidden}})
            .Scale("Body", {{0.0f, jv::vec3(0.5f)}, {0.6f, jv::vec3(0.8f)}, {1.6f, jv::vec3(0.6f)}})
            .Euler("Body", {{0.0f, jv::vec3(0.0f)}, {0.6f, jv::vec3(25, 0, 10)}, {1.6f, jv::vec3(35, 0, 15)}})
            .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Open")
        .Trigger("Fail")
        .State("Hidden", hidden)
        .State("Open", open)
        .State("Fail", fail)
        .Transition("Hidden", "Open")
        .When("Open")
        .Transition("Hidden", "Fail")
        .When("Fail")
        .Build();
}

art::SharedMesh BodyMesh(ScareKind kind) {
    switch (kind) {
        case ScareKind::Ghost:
            return GhostMesh();
        case ScareKind::Pumpkin:
            return PumpkinMesh();
        case ScareKind::Spider:
            break;
    }
    return SpiderMesh();
}

// The scares glow in the dark, so that each reads from afar as it leaps: the ghost green, the pumpkin
// orange and the spider a dim violet round its red eyes.
jv::vec3 GlowOf(ScareKind kind) {
    switch (kind) {
        case ScareKind::Ghost:
            return kGhostGreen * 0.45f;
        case ScareKind::Pumpkin:
            return art::Palette::Candy.orange * 0.35f;
        case ScareKind::Spider:
            break;
    }
    return kSpiderBody * 0.3f;
}

// Each scare station is lit from below by a glowing ring on the floor in its kind's colour, so the
// stations ahead show down the tunnel before they play.
constexpr float kStationRingRadius = 1.05f;
const std::array<art::Colour, kScareKinds> kStationColours{kGhostGreen, art::Palette::Candy.orange,
                                                           art::Palette::Candy.red};

art::SharedMesh StationRingMesh() {
    return art::MeshCache::Shared().Get("HorrorRideStationRing", 1, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        b.Torus({.centre = {0.0f, 0.05f, 0.0f},
                 .radius = kStationRingRadius,
                 .thickness = 0.08f,
                 .segments = 24,
                 .sides = 4});
        return b.Build();
    });
}

void AddStationRing(jv::Object& scare, ScareKind kind) {
    const art::Colour colour = kStationColours[static_cast<std::size_t>(kind)];
    scare.AddChild("Ring").Add<jv::MeshRenderer>(
        StationRingMesh(),
        jv::Material{.tint = jv::vec4(colour, 1.0f), .emission = colour * 0.8f, .unlit = true, .castsShadow = false});
}

// Down the tunnel a scare's cover is plainer, and its body is left out: it hides in its cover (or above
// the vault) until the car is close, and plays only when the camera is nearer than kBodyShownWithin.
constexpr float kFarCoverFrom = 18.0f;     // metres from the camera
constexpr float kFarCoverDetail = 0.5f;    // seen through the fog, the bevels are below a pixel
constexpr float kBodyShownWithin = 24.0f;  // metres; a scare plays about 14 m ahead of the camera

void AddScareForms(art::FarForms& forms, jv::MeshRenderer& cover, art::SharedMesh farCover, jv::MeshRenderer& body) {
    forms.Add({.renderer = &cover, .near = cover.mesh, .far = std::move(farCover), .from = kFarCoverFrom});
    forms.Add({.renderer = &body, .near = body.mesh, .hiddenFrom = kBodyShownWithin});
}

HorrorRideScareItemBehaviour& AddScare(jv::Object& level, const jv::Spline& spline, float distance, int index) {
    const auto kind = static_cast<ScareKind>(index % kScareKinds);
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    const GroundFrame frame = GroundAt(spline, (distance + kScareAhead) / spline.Length());
    jv::Object& scare = level.AddChild("Scare " + std::to_string(index));
    // The spider hangs from the vault: a little further out, so that its legs clear the riders' heads.
    // The pumpkin's crate stands back too, so that it does not sweep past the camera.
    const float further = kind == ScareKind::Spider    ? kSpiderFurther
                          : kind == ScareKind::Pumpkin ? kPumpkinFurther
                                                       : 0.0f;
    const float sideways = (kScareSide + further) * side;
    scare.SetLocalPosition(frame.ground + frame.right * sideways);
    // Its face (the meshes' -Z) looks back along the track and a little across it, at the coming car.
    scare.SetLocalRotation(jv::LookRotation(frame.forward + kScareTurn * side * frame.right));
    scare.SetLocalScale(jv::vec3(kScareScale));
    auto& cover =
        scare.AddChild("Cover").Add<jv::MeshRenderer>(CoverMesh(kind), jv::Material{.emission = kStone * 0.12f});
    AddStationRing(scare, kind);
    jv::Object& body = scare.AddChild("Body");
    body.SetLocalPosition(PosesOf(kind).hidden);
    body.SetLocalScale(jv::vec3(0.5f));
    auto& bodyRenderer =
        body.Add<jv::MeshRenderer>(BodyMesh(kind), jv::Material{.emission = GlowOf(kind), .perPixelLight = true});
    AddScareForms(*level.Get<art::FarForms>(), cover, CoverMesh(kind, kFarCoverDetail), bodyRenderer);
    auto& animator = scare.Add<jv::Animator>(jv::AnimatorSettings{.controller = ScareController(kind)});
    art::EffectSettings smoke = art::EffectSettings::Puff();
    smoke.colours = {glm::vec4(kGhostGreen, 0.8f), glm::vec4(art::Palette::Candy.purple, 0.8f)};
    auto& puff = scare.AddChild("Smoke").Add<art::Effect>(smoke);
    animator.On(puff, "Boo", [&puff, &body](const jv::AnimationEvent&) { puff.Burst(body.Position()); });
    return scare.Add<HorrorRideScareItemBehaviour>(&animator);
}

// ---- The car ----

const std::vector<art::GuestTrigger>& RiderTriggers() {
    static const std::vector<art::GuestTrigger> triggers{
        {.name = "Scared", .clip = art::ClipId::Scared, .mood = art::Mood::Scared, .then = art::ClipId::Sit},
        {.name = "Bored", .clip = art::ClipId::Bored, .mood = art::Mood::Bored, .then = art::ClipId::Sit},
    };
    return triggers;
}

// The track's trigger points and what each does, bound by name to the car's follower.
struct TrackPoints {
    std::vector<jv::SplineTrigger> triggers;
    std::map<std::string, std::function<void()>> actions;

    void Add(float fraction, std::string name, std::function<void()> action) {
        triggers.push_back({.fraction = fraction, .name = name});
        actions[std::move(name)] = std::move(action);
    }
};

// No sky shows in the closed tunnel, so the ride camera clears to the fog's colour rather than drawing a
// sky under the whole picture that the tunnel then covers.
jv::CameraSettings RideLens() {
    jv::CameraSettings lens = art::CameraSettingsOf(TunnelCamera());
    lens.clear = jv::ClearMode::Colour;
    lens.clearColour = jv::vec4(kTunnelFog, 1.0f);
    return lens;
}

HorrorRideGuestBehaviour& AddCar(jv::Object& level, jv::SplinePath& path, const LevelRow& row, TrackPoints points) {
    jv::Object& car = level.AddChild("Car");
    auto& follower = car.Add<jv::SplineFollower>(
        jv::SplineFollowerSettings{.path = &path, .speed = 0.0f, .triggers = std::move(points.triggers)});
    auto actions = std::make_shared<std::map<std::string, std::function<void()>>>(std::move(points.actions));
    follower.TriggerPassed.Subscribe(car, [actions](const std::string& name) {
        if (auto found = actions->find(name); found != actions->end()) {
            found->second();
        }
    });
    art::CartRig cart = art::AddCart(car, row.seed, RiderTriggers());
    cart.object->SetLocalPosition({0.0f, kCartLift, 0.0f});
    for (art::GuestRig* rider : cart.riders) {
        rider->Trigger("Bored");  // they sit through the lead-in expecting little
    }
    jv::Object& camera = car.AddChild("Camera");
    camera.SetLocalPosition(kCameraOffset);
    camera.SetLocalEuler({kCameraPitch, 0.0f, 0.0f});
    camera.SetTag("MainCamera");
    auto& lens = camera.Add<jv::Camera>(RideLens());
    return car.Add<HorrorRideGuestBehaviour>(GuestSettings{
        .camera = &lens,
        .animators = {cart.riders.begin(), cart.riders.end()},
        .follower = &follower,
        .followSpeed = row.speed,
    });
}

// ---- The arrows and the tutorial ----

jv::Template ArrowTemplate(SwipeDirection direction, float readySeconds) {
    return jv::Template(ArrowName(direction), [direction, readySeconds](jv::Object& arrow) {
        arrow.Add<jv::RectTransform>(art::At({0.5f, 0.5f}, {0.0f, 0.0f}, jv::vec2(kArrowSize)));
        jv::Image& glyph = AddArrowGlyph(arrow, direction);
        arrow.Add<HorrorRideSwipeArrowBehaviour>(SwipeArrowSettings{
            .swipeDirection = direction, .arrowImage = &glyph, .waitDelayOnCorrectTime = readySeconds});
    });
}

ArrowTemplates Arrows(float readySeconds) {
    return {.up = ArrowTemplate(Upward, readySeconds),
            .down = ArrowTemplate(Downward, readySeconds),
            .right = ArrowTemplate(Right, readySeconds),
            .left = ArrowTemplate(Left, readySeconds)};
}

// The scare points: each arrow is brought in early enough that its ready time ends just before its scare.
// The actions find the level's rules on the level object when the car passes them.
TrackPoints ScarePoints(jv::Object& level, const jv::Spline& spline, const LevelRow& row,
                        std::vector<HorrorRideScareItemBehaviour*>& scares) {
    const float lead = Lead(row);
    const float length = spline.Length();
    auto rules = [&level] { return level.Get<HorrorRideLevelManager>(); };
    TrackPoints points;
    for (std::size_t i = 0; i < row.swipes.size(); ++i) {
        const float scareAt = kLeadIn + lead + kScareSpacing * static_cast<float>(i);
        scares.push_back(&AddScare(level, spline, scareAt, static_cast<int>(i)));
        const std::string index = std::to_string(i);
        points.Add((scareAt - lead) / length, "Arrow " + index, [rules] { rules()->GetNextArrowReady(); });
        points.Add(scareAt / length, "Scare " + index, [rules] { rules()->OnScaryItemReached(); });
    }
    points.Add(1.0f - kFinishBefore / length, "Finish", [rules] { rules()->OnFinishReached(); });
    return points;
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    const jv::Spline spline = TrackSpline(row);
    AddStretches(level, spline, row.seed);
    AddLanterns(level, spline);
    AddExit(level, spline);
    jv::SplinePath& path = art::AddTrack(
        level, spline, row.seed + kTrackSeedOffset,
        {.rails = art::Palette::Candy.orange, .spine = kRib, .ties = art::Hex(0xD6CCFA), .supports = kRib});
    level.Add<art::FarForms>();  // the scares' forms down the tunnel
    std::vector<HorrorRideScareItemBehaviour*> scares;
    TrackPoints points = ScarePoints(level, spline, row, scares);
    HorrorRideGuestBehaviour& guest = AddCar(level, path, row, std::move(points));
    jv::Animator* tutorial = row.tutorial ? &AddTutorial(level) : nullptr;
    level.Add<HorrorRideLevelManager>(HorrorRideLevelSettings{
        .guestBehaviour = &guest,
        .swipeDirections = row.swipes,
        .scareItemBehaviours = std::move(scares),
        .arrows = Arrows(row.readySeconds),
        .isContainingTutorial = row.tutorial,
        .tutorialAnimator = tutorial,
    });
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::HorrorRide_Minigame
