#pragma once
// Park guests made from a seed: big heads with real faces, turned to the camera.
//
// A guest is two meshes: the body (skinned to the joints of GuestJoint, hair and head included) and a face for one
// mood, rigid on the head joint, so that a mood change swaps one small mesh. Both are built in the bind pose: feet on y
// = 0, facing -Z (towards a camera that looks forward), the guest's left hand at +X. Look, seed and detail decide the
// mesh completely, so GuestMeshesFor() shares one copy through the mesh cache. Below detail 0.6 the face has dot eyes
// (crowds, far queues).

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "art/MeshCache.h"
#include "art/Palette.h"
#include "engine/render/MeshData.h"

namespace art {

enum class HairStyle { Quiff, Pigtails, Cap, Curls, Bob, Spikes, Bun, Hat };
enum class TopStyle { Stripes, Star, Dungarees, Dress };
// Outfits worn over the seeded person: the face, skin and build stay the seed's.
enum class Costume { None, Chef, Pirate, Astronaut, Mascot };
inline constexpr int kCostumeCount = 5;
const char* CostumeName(Costume costume);
// Joy laughs with arched shut eyes; Happy smiles with open eyes and an open mouth.
enum class Mood { Joy, Scared, Sad, Neutral, Angry, Sick, Bored, Happy };
inline constexpr int kHairStyleCount = 8;
inline constexpr int kTopStyleCount = 4;
inline constexpr int kMoodCount = 8;
const char* MoodName(Mood mood);

// Arm and Leg joints turn the upper limb at the shoulder or hip; Elbow and Knee joints bend the
// forearm (hand included) and the shin (shoe included).
enum class GuestJoint : std::uint8_t {
    Root,
    Hips,
    Spine,
    Head,
    ArmLeft,
    ArmRight,
    LegLeft,
    LegRight,
    ElbowLeft,
    ElbowRight,
    KneeLeft,
    KneeRight
};
inline constexpr int kGuestJointCount = 12;

enum class GuestSocket { HandLeft, HandRight, HeadTop, Back };

struct GuestLook {
    Colour skin = Palette::Skin[1];
    Colour hair = Palette::Hair[0];
    Colour top = Palette::Candy.red;
    Colour trousers = Palette::Trousers[0];
    Colour shoes = Palette::Candy.blue;
    Colour accent = Palette::Candy.yellow;  // cap, hat band, bow, buttons
    HairStyle hairStyle = HairStyle::Quiff;
    TopStyle topStyle = TopStyle::Stripes;
    float width = 1.0f;     // 0.95..1.15, scales x and z
    float height = 1.0f;    // 0.94..1.06, scales y
    float headRoll = 5.0f;  // degrees; the sign alternates between guests
    bool glasses = false;
    Costume costume = Costume::None;  // adds its headwear and pieces; Dressed sets the colours

    static GuestLook FromSeed(std::uint32_t seed);
    // Park staff: the same seeded person in the park's striped uniform and cap.
    static GuestLook Staff(std::uint32_t seed);
    // The same seeded person in a costume (Costume::None: FromSeed).
    static GuestLook Dressed(std::uint32_t seed, Costume costume);
};

// Seeds for a queue or crowd, rerolled where a neighbour would wear the same top colour.
std::vector<std::uint32_t> CrowdSeeds(std::uint32_t seed, int count);

struct SkeletonJoint {
    const char* name;
    int parent;       // -1 for the root
    glm::vec3 pivot;  // bind-pose position in model space, metres
};

// The skeleton of a look (pivots follow its width and height).
std::array<SkeletonJoint, kGuestJointCount> GuestSkeleton(const GuestLook& look);

struct Socket {
    GuestJoint joint;
    glm::vec3 position;                          // bind-pose model space, metres
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // of a thing worn there, in the same space
};
// Height above the head's centre (before the look's scale) of the top of whatever the head wears (the hair
// style's shell and locks, a cap, a hat or a costume's headwear), where the head-top socket sits so that a
// worn thing rests on a bun, a quiff or a toque instead of inside it.
float GuestCrownHeight(const GuestLook& look);
Socket GuestSocketOf(const GuestLook& look, GuestSocket socket);
// Where a worn thing open beneath (a hat, a crown) rests, its rim `rimRadius` metres round the head's own
// upright axis, and how it tips with the head: on whatever the head wears where the rim meets it, with all that
// stands up inside the rim (a bun's knot, the dome of the hair) poking up into the thing.
Socket GuestRimSocketOf(const GuestLook& look, float rimRadius);

jv::MeshData BuildGuestBody(const GuestLook& look, float detail);
jv::MeshData BuildGuestFace(const GuestLook& look, Mood mood, float detail);
// Body and face in one mesh, for still pictures and tests.
jv::MeshData BuildGuest(const GuestLook& look, Mood mood, float detail);
// The soft disc a guest stands on: violet at the centre, alpha fading to 0 at the rim.
jv::MeshData BuildGuestShadowDisc(float detail);

struct GuestMeshes {
    SharedMesh body;
    std::array<SharedMesh, kMoodCount> faces;
    const SharedMesh& Face(Mood mood) const { return faces[static_cast<std::size_t>(mood)]; }
};
// Cached meshes of the seeded guest (GuestLook::FromSeed).
// `staff`: the seed's person in the staff uniform (GuestLook::Staff); else in `costume`.
GuestMeshes GuestMeshesFor(std::uint32_t seed, float detail, bool staff = false, Costume costume = Costume::None);
// The same guest's body, rigid in the bind pose and coarser than its posed caster: the shadow of a guest
// standing still.
SharedMesh GuestStandingCaster(std::uint32_t seed, bool staff = false, Costume costume = Costume::None);

}  // namespace art
