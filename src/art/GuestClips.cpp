/*
 * Keeps guest motions as keyed joint tracks and turns a clip and a time into joint matrices. Small
 * helpers make the keys, one builder per motion assembles a clip, and the set is built once, on
 * first use, then shared read-only. A caller picks a clip, samples it into a pose, may blend that
 * with another pose, and hands it over with the guest's skeleton to get transforms. Angles are in
 * degrees: as guests face -Z, a positive x swings a hanging limb forward and tips the trunk back,
 * and a positive z carries the left arm outward. Events are queried separately, by an interval of
 * playing time.
 */
#include "art/GuestClips.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "art/MeshBuilder.h"

namespace art {
namespace {

using G = GuestJoint;

// A rotation key.
JointKey R(float time, float x, float y = 0.0f, float z = 0.0f) {
    // Offset and scale keep JointKey's defaults. A key carries all three channels, so a plain
    // rotation key placed among scaled ones pulls the scale back to its default at that time.
    return {.time = time, .rotation = {x, y, z}};
}

// An arm key that reaches further than the arm's rest length: `length` along the arm, `thickness` across it,
// so that hands flung up clear the big head without the arm turning into a club.
JointKey Reach(JointKey key, float length, float thickness) {
    // The limb hangs along y, so the length goes in the middle. Joints below inherit this scale:
    // the elbow moves outward with it, and the forearm would grow too unless its own key undoes
    // it.
    key.scale = {thickness, length, thickness};
    return key;
}

// The forearm's key under an arm lengthened by Reach(length, thickness): it takes the arm's scale back off, so
// that the stretched upper arm ends in a fist and forearm of their own size. Kept nearly straight at the elbow,
// where the two joints' frames agree, the forearm does not shear.
JointKey Unstretched(JointKey key, float length, float thickness) {
    // Both numbers must match the arm's Reach key at the same time. For length 4 and thickness
    // 1.25 this gives (0.8, 0.25, 0.8), and 4 * 0.25 and 1.25 * 0.8 are both 1. A bend at the
    // elbow lies between the two scales, so the more it bends, the less they cancel axis by axis.
    key.scale = {1.0f / thickness, 1.0f / length, 1.0f / thickness};
    return key;
}

// A key that also moves the joint by `offset` metres in its parent's frame (a shoulder lifted in a shrug).
JointKey Moved(JointKey key, glm::vec3 offset) {
    // The offset joins the pivot's translation, ahead of the joint's own rotation and scale, so
    // the direction of a shrug does not change as the arm turns or stretches.
    key.offset = offset;
    return key;
}

// A root key: lifted by `lift` metres, squashed to `squash` of the height (volume kept), leaning by `rotation`.
JointKey Body(float time, float lift, float squash = 1.0f, glm::vec3 rotation = glm::vec3(0.0f),
              float sideways = 0.0f) {
    // Width and depth both take 1/sqrt(squash), which keeps the product of the three factors at 1:
    // a squash of 0.88 widens by about 1.066, and 1.066 * 1.066 * 0.88 is about 1. The squash must
    // be above 0.
    float widen = 1.0f / std::sqrt(squash);
    return {.time = time, .rotation = rotation, .offset = {sideways, lift, 0.0f}, .scale = {widen, squash, widen}};
}

// An arm key that also lengthens the arm (cheering reaches hands out beside the head).
JointKey Stretch(JointKey key, float length) {
    // An equal scale on all axes cannot shear a bent elbow, so the forearm needs no opposite key;
    // it and the hand simply grow along. This overwrites a scale set by Reach.
    key.scale = glm::vec3(length);
    return key;
}

// Keys must be in rising order of time, since SampleTrack scans them from the front. In a looping
// clip the first stands at 0 and the last at the clip's duration, showing the same pose again.
JointTrack Track(G joint, std::vector<JointKey> keys) {
    return {joint, std::move(keys)};
}

// The same motion on the other side of the body.
JointTrack Mirrored(const JointTrack& track) {
    // Joints on the body's midline fall to the default and stay themselves.
    auto other = [](G joint) {
        switch (joint) {
            case G::ArmLeft:
                return G::ArmRight;
            case G::ArmRight:
                return G::ArmLeft;
            case G::LegLeft:
                return G::LegRight;
            case G::LegRight:
                return G::LegLeft;
            case G::ElbowLeft:
                return G::ElbowRight;
            case G::ElbowRight:
                return G::ElbowLeft;
            case G::KneeLeft:
                return G::KneeRight;
            case G::KneeRight:
                return G::KneeLeft;
            default:
                return joint;
        }
    };
    JointTrack mirrored{other(track.joint), track.keys};
    // A reflection in the plane x = 0 leaves turns about x alone and reverses those about y and z:
    // a left arm raised by z = 104 becomes a right arm at z = -104, also outward. Key times and
    // scales hold for both sides.
    for (JointKey& key : mirrored.keys) {
        key.rotation.y = -key.rotation.y;
        key.rotation.z = -key.rotation.z;
        key.offset.x = -key.offset.x;
    }
    return mirrored;
}

// Both arms (or legs) doing the same thing.
std::vector<JointTrack> Both(const JointTrack& left) {
    // Meant for limbs. A midline joint would get two tracks here, of which SampleClip keeps the
    // later.
    return {left, Mirrored(left)};
}

// The order of the groups matters only if a joint appears twice, when the later track wins.
std::vector<JointTrack> Join(std::initializer_list<std::vector<JointTrack>> groups) {
    std::vector<JointTrack> all;
    for (const auto& group : groups) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

// The breath is a stretch of 1.5 % at 1.2 s, and the head's roll and the arms' spread follow the
// same beat. The legs have no track and so stay in the default pose.
GuestClip Idle() {
    return {ClipId::Idle,
            "idle",
            2.4f,
            true,
            Mood::Neutral,
            Join({{Track(G::Root, {Body(0, 0), Body(1.2f, 0, 1.015f), Body(2.4f, 0)}),
                   Track(G::Head, {R(0, 0, 0, 2), R(1.2f, 2, 0, -2), R(2.4f, 0, 0, 2)})},
                  Both(Track(G::ArmLeft, {R(0, 0, 0, 4), R(1.2f, 3, 0, 7), R(2.4f, 0, 0, 4)}))}),
            {}};
}

// A bouncy, toy-like walk: the body rises and stretches over each step, squashes on the contact,
// rocks from side to side, and the arms swing wide.
GuestClip Walk() {
    // The feet make contact at 0 and 0.4 s, half a cycle apart. At 0 the left leg is fully forward
    // and the left arm fully back, and at 0.4 the sides swap; the body is highest halfway between,
    // at 0.2 and 0.6.
    constexpr float kStride = 34.0f;
    constexpr float kSwing = 38.0f;
    constexpr float kLift = 0.06f;
    constexpr float kRock = 5.0f;
    constexpr float kKneeLift = 42.0f;  // the bend of the leg swinging forward
    // The head rolls by -kRock against the root's rock, so the face stays nearly level. Each knee
    // bends most as its leg passes under the body: the left leg goes from -34 at 0.4 s to 34 at
    // 0.8 s, crosses 0 at 0.6 s, and there the knee is at -42. The Step events share the contact
    // times, so a change of timing must move both.
    return {ClipId::Walk,
            "walk",
            0.8f,
            true,
            Mood::Neutral,
            {Track(G::Root, {Body(0, 0, 0.95f, {4, 0, kRock}), Body(0.2f, kLift, 1.04f, {4, 0, 0}),
                             Body(0.4f, 0, 0.95f, {4, 0, -kRock}), Body(0.6f, kLift, 1.04f, {4, 0, 0}),
                             Body(0.8f, 0, 0.95f, {4, 0, kRock})}),
             Track(G::Spine, {R(0, -2, 9), R(0.4f, -2, -9), R(0.8f, -2, 9)}),
             Track(G::Head, {R(0, 4, -6, -kRock), R(0.2f, -2, 0, 0), R(0.4f, 4, 6, kRock), R(0.6f, -2, 0, 0),
                             R(0.8f, 4, -6, -kRock)}),
             Track(G::LegLeft, {R(0, kStride), R(0.4f, -kStride), R(0.8f, kStride)}),
             Track(G::LegRight, {R(0, -kStride), R(0.4f, kStride), R(0.8f, -kStride)}),
             Track(G::ArmLeft, {R(0, -kSwing, 0, 10), R(0.4f, kSwing, 0, 14), R(0.8f, -kSwing, 0, 10)}),
             Track(G::ArmRight, {R(0, kSwing, 0, -14), R(0.4f, -kSwing, 0, -10), R(0.8f, kSwing, 0, -14)}),
             Track(G::KneeLeft, {R(0, -6), R(0.2f, -8), R(0.4f, -12), R(0.6f, -kKneeLift), R(0.8f, -6)}),
             Track(G::KneeRight, {R(0, -12), R(0.2f, -kKneeLift), R(0.4f, -6), R(0.6f, -8), R(0.8f, -12)}),
             Track(G::ElbowLeft, {R(0, 18), R(0.4f, 34), R(0.8f, 18)}),
             Track(G::ElbowRight, {R(0, 34), R(0.4f, 18), R(0.8f, 34)})},
            {{0.0f, "Step"}, {0.4f, "Step"}}};
}

GuestClip Run() {
    // Same scheme as Walk with contacts at 0 and 0.25 s, larger angles and a higher lift.
    constexpr float kStride = 48.0f;
    constexpr float kSwing = 55.0f;
    constexpr float kKneeLift = 85.0f;
    // The root leans forward by 10 degrees and the head tips back by as much to look ahead. The
    // arms swing in opposition, but the elbows stay bent at 75 to 85 degrees on both sides, so one
    // mirrored track serves them.
    return {
        ClipId::Run,
        "run",
        0.5f,
        true,
        Mood::Joy,
        Join({{Track(G::Root, {Body(0, 0, 0.94f, {-10, 0, 0}), Body(0.125f, 0.08f, 1.05f, {-10, 0, 0}),
                               Body(0.25f, 0, 0.94f, {-10, 0, 0}), Body(0.375f, 0.08f, 1.05f, {-10, 0, 0}),
                               Body(0.5f, 0, 0.94f, {-10, 0, 0})}),
               Track(G::Spine, {R(0, -6, 8), R(0.25f, -6, -8), R(0.5f, -6, 8)}),
               Track(G::Head, {R(0, 10), R(0.25f, 10), R(0.5f, 10)}),
               Track(G::LegLeft, {R(0, kStride), R(0.25f, -kStride), R(0.5f, kStride)}),
               Track(G::LegRight, {R(0, -kStride), R(0.25f, kStride), R(0.5f, -kStride)}),
               Track(G::ArmLeft, {R(0, -kSwing, 0, 15), R(0.25f, kSwing, 0, 15), R(0.5f, -kSwing, 0, 15)}),
               Track(G::ArmRight, {R(0, kSwing, 0, -15), R(0.25f, -kSwing, 0, -15), R(0.5f, kSwing, 0, -15)}),
               Track(G::KneeLeft, {R(0, -12), R(0.125f, -24), R(0.25f, -30), R(0.375f, -kKneeLift), R(0.5f, -12)}),
               Track(G::KneeRight, {R(0, -30), R(0.125f, -kKneeLift), R(0.25f, -12), R(0.375f, -24), R(0.5f, -30)})},
              Both(Track(G::ElbowLeft, {R(0, 85), R(0.25f, 75), R(0.5f, 85)}))}),
        {{0.0f, "Step"}, {0.25f, "Step"}}};
}

GuestClip Sit() {
    // The thighs come forward by 82 degrees and the knees fold back by 84, which leaves the shins
    // within about 2 degrees of upright. SeatedCheer repeats these leg angles and the root height
    // of -0.02, so a rider can change between the clips without shifting on the seat; change them
    // together.
    return {ClipId::Sit,
            "sit",
            2.0f,
            true,
            Mood::Neutral,
            Join({{Track(G::Root, {Body(0, -0.02f), Body(1.0f, -0.02f, 1.012f), Body(2.0f, -0.02f)}),
                   Track(G::Spine, {R(0, 4), R(1.0f, 6), R(2.0f, 4)}),
                   Track(G::Head, {R(0, 0, 0, 3), R(1.0f, 3, 0, -2), R(2.0f, 0, 0, 3)})},
                  Both(Track(G::LegLeft, {R(0, 82, 0, 4), R(2.0f, 82, 0, 4)})),
                  Both(Track(G::KneeLeft, {R(0, -84), R(2.0f, -84)})),
                  Both(Track(G::ArmLeft, {R(0, 18, 0, 6), R(1.0f, 20, 0, 7), R(2.0f, 18, 0, 6)})),
                  Both(Track(G::ElbowLeft, {R(0, 42), R(1.0f, 46), R(2.0f, 42)}))}),
            {}};
}

// Crouch (anticipation), jump with arms flung past their mark (overshoot), land squashed.
GuestClip Cheer() {
    // The arms begin and end at 104 degrees, just above level, so repeated cheers never drop them.
    // They dip to 88 in the crouch, shoot to 124 and settle at 112. Jump fires at 0.3 s, between
    // the crouch at 0.15 and the top at 0.38; Land coincides with the squash at 0.78.
    return {ClipId::Cheer,
            "cheer",
            1.0f,
            true,
            Mood::Joy,
            Join({{Track(G::Root, {Body(0, 0), Body(0.15f, -0.05f, 0.9f), Body(0.38f, 0.2f, 1.07f),
                                   Body(0.6f, 0.16f, 1.03f), Body(0.78f, 0, 0.92f), Body(1.0f, 0)}),
                   Track(G::Head, {R(0, 0), R(0.15f, -8), R(0.4f, 12), R(0.78f, 4), R(1.0f, 0)})},
                  Both(Track(G::ArmLeft, {Stretch(R(0, 0, 0, 104), 1.1f), Stretch(R(0.15f, 0, 0, 88), 1.0f),
                                          Stretch(R(0.38f, -5, 0, 124), 1.2f), Stretch(R(0.6f, -5, 0, 112), 1.15f),
                                          Stretch(R(0.78f, 0, 0, 102), 1.1f), Stretch(R(1.0f, 0, 0, 104), 1.1f)})),
                  Both(Track(G::LegLeft, {R(0, 0), R(0.15f, 10, 0, 3), R(0.38f, -8, 0, 5), R(0.78f, 8), R(1.0f, 0)}))}),
            {{0.3f, "Jump"}, {0.78f, "Land"}}};
}

GuestClip Wave() {
    // Upper arm and elbow both turn about z and peak together: at 0.3 s 132 + 44 = 176 degrees
    // puts the forearm almost upright, and at 0.6 s 106 + 12 = 118 lays it outward. The spine
    // leans one way and the head tilts the other.
    return {ClipId::Wave,
            "wave",
            1.2f,
            true,
            Mood::Happy,
            {Track(G::ArmLeft, {Stretch(R(0, 10, 0, 108), 1.12f), Stretch(R(0.3f, 10, 0, 132), 1.12f),
                                Stretch(R(0.6f, 10, 0, 106), 1.12f), Stretch(R(0.9f, 10, 0, 132), 1.12f),
                                Stretch(R(1.2f, 10, 0, 108), 1.12f)}),
             Track(G::ElbowLeft,
                   {R(0, 0, 0, 18), R(0.3f, 0, 0, 44), R(0.6f, 0, 0, 12), R(0.9f, 0, 0, 44), R(1.2f, 0, 0, 18)}),
             Track(G::ArmRight, {R(0, 0, 0, -5), R(1.2f, 0, 0, -5)}),
             Track(G::Spine, {R(0, 0, 0, -4), R(0.6f, 0, 0, -6), R(1.2f, 0, 0, -4)}),
             Track(G::Head, {R(0, 4, 0, 6), R(0.6f, 6, 0, 9), R(1.2f, 4, 0, 6)}),
             Track(G::Root, {Body(0, 0), Body(0.3f, 0.015f), Body(0.6f, 0), Body(0.9f, 0.015f), Body(1.2f, 0)})},
            {}};
}

GuestClip Scared() {
    // The tremble is a sideways shift of 1 cm each way, reversing every 0.15 s, so two full shakes
    // fit the loop. The arms, raised in front with bent elbows, jerk at the same rate, while the
    // crouched legs hold still.
    return {ClipId::Scared,
            "scared",
            0.6f,
            true,
            Mood::Scared,
            Join({{Track(G::Root, {Body(0, -0.03f, 0.95f, {}, -0.01f), Body(0.15f, -0.03f, 0.95f, {}, 0.01f),
                                   Body(0.3f, -0.03f, 0.95f, {}, -0.01f), Body(0.45f, -0.03f, 0.95f, {}, 0.01f),
                                   Body(0.6f, -0.03f, 0.95f, {}, -0.01f)}),
                   Track(G::Spine, {R(0, 8), R(0.6f, 8)}),
                   Track(G::Head, {R(0, -6, 0, 3), R(0.3f, -6, 0, -3), R(0.6f, -6, 0, 3)})},
                  Both(Track(G::ArmLeft, {R(0, 75, 0, 8), R(0.15f, 80, 0, 10), R(0.3f, 75, 0, 8), R(0.45f, 80, 0, 10),
                                          R(0.6f, 75, 0, 8)})),
                  Both(Track(G::ElbowLeft, {R(0, 62), R(0.15f, 70), R(0.3f, 62), R(0.45f, 70), R(0.6f, 62)})),
                  Both(Track(G::LegLeft, {R(0, 14, 0, 4), R(0.6f, 14, 0, 4)})),
                  Both(Track(G::KneeLeft, {R(0, -22), R(0.6f, -22)}))}),
            {}};
}

GuestClip Sad() {
    // The spine and head both droop forward and the arms hang slightly inward, hence their
    // negative z. The sway takes the full 2.4 s and the knees stay straight.
    return {ClipId::Sad,
            "sad",
            2.4f,
            true,
            Mood::Sad,
            Join({{Track(G::Root, {Body(0, 0, 0.98f), Body(1.2f, 0, 0.97f), Body(2.4f, 0, 0.98f)}),
                   Track(G::Spine, {R(0, -8), R(1.2f, -10), R(2.4f, -8)}),
                   Track(G::Head, {R(0, -16, 0, 4), R(1.2f, -19, 0, -4), R(2.4f, -16, 0, 4)})},
                  Both(Track(G::ArmLeft, {R(0, 4, 0, -3), R(1.2f, 6, 0, -4), R(2.4f, 4, 0, -3)})),
                  Both(Track(G::ElbowLeft, {R(0, 8), R(2.4f, 8)}))}),
            {}};
}

GuestClip Angry() {
    // One leg stamps: the left thigh and knee lift at 0.2 s and are down at 0.4, when the body is
    // squashed to 0.94 and Stomp fires. The head shakes twice in the same cycle.
    return {ClipId::Angry,
            "angry",
            0.8f,
            true,
            Mood::Angry,
            Join({{Track(G::Root,
                         {Body(0, 0, 0.96f), Body(0.2f, 0.03f, 1.02f), Body(0.4f, 0, 0.94f), Body(0.8f, 0, 0.96f)}),
                   Track(G::Spine, {R(0, -8), R(0.4f, -10), R(0.8f, -8)}),
                   Track(G::Head, {R(0, -4, -7), R(0.2f, -4, 7), R(0.4f, -4, -7), R(0.6f, -4, 7), R(0.8f, -4, -7)}),
                   Track(G::LegLeft, {R(0, 0), R(0.2f, 30), R(0.4f, 0), R(0.8f, 0)}),
                   Track(G::KneeLeft, {R(0, 0), R(0.2f, -40), R(0.4f, 0), R(0.8f, 0)})},
                  Both(Track(G::ArmLeft, {R(0, -10, 0, 28), R(0.4f, -14, 0, 34), R(0.8f, -10, 0, 28)})),
                  Both(Track(G::ElbowLeft, {R(0, 50), R(0.4f, 62), R(0.8f, 50)}))}),
            {{0.4f, "Stomp"}}};
}

GuestClip Sick() {
    // The arms are keyed separately because they differ: both reach inward over the front, which
    // is a negative z on the left and a positive z on the right. The head rolls against the spine
    // while the whole body sways by 2 cm.
    return {ClipId::Sick,
            "sick",
            2.0f,
            true,
            Mood::Sick,
            {Track(G::Spine, {R(0, -6, 0, 6), R(1.0f, -8, 0, -6), R(2.0f, -6, 0, 6)}),
             Track(G::Head, {R(0, -12, 0, -8), R(1.0f, -14, 0, 8), R(2.0f, -12, 0, -8)}),
             Track(G::ArmLeft, {R(0, 45, 0, -28), R(1.0f, 48, 0, -30), R(2.0f, 45, 0, -28)}),
             Track(G::ArmRight, {R(0, 50, 0, 22), R(1.0f, 47, 0, 20), R(2.0f, 50, 0, 22)}),
             Track(G::ElbowLeft, {R(0, 55), R(1.0f, 60), R(2.0f, 55)}),
             Track(G::ElbowRight, {R(0, 48), R(1.0f, 44), R(2.0f, 48)}),
             Track(G::Root,
                   {Body(0, 0, 0.97f, {}, -0.02f), Body(1.0f, 0, 0.96f, {}, 0.02f), Body(2.0f, 0, 0.97f, {}, -0.02f)})},
            {}};
}

GuestClip Bored() {
    // The weight moves from side to side over 3 s: the root shifts 3 cm towards +X while its roll
    // of 2 degrees tips the top back towards -X, then the reverse.
    return {ClipId::Bored,
            "bored",
            3.0f,
            true,
            Mood::Bored,
            Join({{Track(G::Root, {Body(0, 0, 1, {0, 0, 2}, 0.03f), Body(1.5f, 0, 0.98f, {0, 0, -2}, -0.03f),
                                   Body(3.0f, 0, 1, {0, 0, 2}, 0.03f)}),
                   Track(G::Head, {R(0, -4, 0, 9), R(1.5f, -6, 0, -9), R(3.0f, -4, 0, 9)})},
                  Both(Track(G::ArmLeft, {R(0, -6, 0, 2), R(3.0f, -6, 0, 2)})),
                  Both(Track(G::ElbowLeft, {R(0, 14), R(3.0f, 14)}))}),
            {}};
}

// Reaches down and forward (anticipation: a small rise first), grabs, and comes back up holding it.
GuestClip PickUp() {
    // The body is lowest around 0.4 s and Grab follows at 0.45, when the left hand is down. The
    // last keys leave the left arm raised and bent with the thing in it while the right arm
    // returns to the side; as the clip does not loop, later times keep that pose.
    return {ClipId::PickUp,
            "pick up",
            1.0f,
            false,
            Mood::Happy,
            Join({{Track(G::Root, {Body(0, 0), Body(0.12f, 0.02f, 1.03f), Body(0.4f, -0.06f, 0.95f), Body(0.7f, 0.02f),
                                   Body(1.0f, 0)}),
                   Track(G::Spine, {R(0, 0), R(0.12f, 6), R(0.42f, -32), R(0.75f, 4), R(1.0f, 0)}),
                   Track(G::Head, {R(0, 0), R(0.42f, -14), R(0.75f, 8), R(1.0f, 4)}),
                   Track(G::ArmLeft, {R(0, 0, 0, 4), R(0.12f, -10, 0, 6), R(0.42f, 62, 0, 4), R(0.75f, 72, 0, 22),
                                      R(1.0f, 62, 0, 18)}),
                   Track(G::ArmRight, {R(0, 0, 0, -4), R(0.42f, 48, 0, -4), R(1.0f, 0, 0, -4)}),
                   Track(G::ElbowLeft, {R(0, 10), R(0.42f, 8), R(0.75f, 40), R(1.0f, 42)})},
                  Both(Track(G::LegLeft, {R(0, 0), R(0.12f, -4), R(0.42f, 32), R(0.75f, 4), R(1.0f, 0)})),
                  Both(Track(G::KneeLeft, {R(0, 0), R(0.12f, 4), R(0.42f, -58), R(0.75f, -6), R(1.0f, 0)}))}),
            {{0.45f, "Grab"}}};
}

GuestClip Hold() {
    // The left arm carries, bent in front of the body, while the right hangs well out to the side.
    // The sway is small, so that the held thing stays steady.
    return {ClipId::Hold,
            "hold",
            1.6f,
            true,
            Mood::Happy,
            {Track(G::ArmLeft, {R(0, 40, 0, 18), R(0.8f, 44, 0, 20), R(1.6f, 40, 0, 18)}),
             Track(G::ElbowLeft, {R(0, 38), R(0.8f, 42), R(1.6f, 38)}), Track(G::ElbowRight, {R(0, 10), R(1.6f, 10)}),
             Track(G::ArmRight, {R(0, 0, 0, -25), R(0.8f, 3, 0, -28), R(1.6f, 0, 0, -25)}),
             Track(G::Head, {R(0, 8, 0, 4), R(0.8f, 10, 0, -3), R(1.6f, 8, 0, 4)}),
             Track(G::Root, {Body(0, 0), Body(0.8f, 0, 1.012f), Body(1.6f, 0)})},
            {}};
}

GuestClip Hit() {
    // The blow lands at once: Impact at 0.05 s, the deepest squash of 0.88 at 0.06. A small recoil
    // the other way follows near 0.2 s, and the last keys bring the body back to standing.
    return {
        ClipId::Hit,
        "hit",
        0.55f,
        false,
        Mood::Scared,
        Join({{Track(G::Root, {Body(0, 0), Body(0.06f, -0.04f, 0.88f, {8, 0, 0}), Body(0.2f, 0.01f, 1.04f, {-3, 0, 0}),
                               Body(0.55f, 0)}),
               Track(G::Spine, {R(0, 0), R(0.06f, 16), R(0.22f, -5), R(0.55f, 0)}),
               Track(G::Head, {R(0, 0), R(0.06f, 22, 0, 8), R(0.22f, -6), R(0.55f, 0)})},
              Both(Track(G::ArmLeft, {R(0, 0, 0, 4), R(0.06f, -20, 0, 70), R(0.25f, 0, 0, 20), R(0.55f, 0, 0, 4)}))}),
        {{0.05f, "Impact"}}};
}

// Topples backwards about the feet with a small lean forward first and a bounce on landing.
GuestClip Fall() {
    // Land marks the first contact at 0.55 s; the bounce to 78 degrees and the second contact at
    // 0.85 have no event. The last pose is lying down, and it holds there because the clip does
    // not loop.
    return {ClipId::Fall,
            "fall",
            1.1f,
            false,
            Mood::Scared,
            Join({{Track(G::Root, {Body(0, 0), Body(0.12f, 0, 0.96f, {-6, 0, 0}), Body(0.55f, 0, 1, {88, 0, 0}),
                                   Body(0.7f, 0.06f, 1, {78, 0, 0}), Body(0.85f, 0, 0.95f, {90, 0, 0}),
                                   Body(1.1f, 0, 1, {88, 0, 0})}),
                   Track(G::Head, {R(0, 0), R(0.55f, -20), R(0.7f, 10), R(1.1f, 0)})},
                  Both(Track(G::ArmLeft, {R(0, 0, 0, 4), R(0.3f, 30, 0, 110), R(0.6f, 10, 0, 95), R(1.1f, 0, 0, 80)})),
                  Both(Track(G::LegLeft, {R(0, 0), R(0.55f, 20, 0, 6), R(0.7f, 35, 0, 8), R(1.1f, 15, 0, 6)})),
                  Both(Track(G::KneeLeft, {R(0, 0), R(0.12f, -12), R(0.55f, -15), R(0.7f, -40), R(1.1f, -22)}))}),
            {{0.55f, "Land"}}};
}

GuestClip Slide() {
    // The legs point forward with the knees slightly bent, and the spine leans back against the
    // root's forward tilt. At 120 to 132 degrees the arms are above level, where 90 would be
    // straight out.
    return {ClipId::Slide,
            "slide",
            0.8f,
            true,
            Mood::Joy,
            Join({{Track(G::Root, {Body(0, -0.06f, 1, {-8, 0, 0}), Body(0.4f, -0.05f, 1, {-8, 0, 3}),
                                   Body(0.8f, -0.06f, 1, {-8, 0, 0})}),
                   Track(G::Spine, {R(0, 22), R(0.4f, 25), R(0.8f, 22)}),
                   Track(G::Head, {R(0, -14), R(0.4f, -10), R(0.8f, -14)})},
                  Both(Track(G::LegLeft, {R(0, 80, 0, 6), R(0.8f, 80, 0, 6)})),
                  Both(Track(G::KneeLeft, {R(0, -18), R(0.4f, -24), R(0.8f, -18)})),
                  Both(Track(G::ArmLeft, {R(0, 0, 0, 120), R(0.4f, 6, 0, 132), R(0.8f, 0, 0, 120)})),
                  Both(Track(G::ElbowLeft, {R(0, 0, 0, 20), R(0.4f, 0, 0, 30), R(0.8f, 0, 0, 20)}))}),
            {}};
}

GuestClip Swim() {
    // The root pitches the body 70 degrees forward and lowers it, and the head bends back by 50 to
    // look ahead. The arms run half a turn apart, and their angles count on past 180 because
    // SampleTrack mixes plain degrees and would not take the shorter way round. The legs kick four
    // times per cycle.
    return {ClipId::Swim,
            "swim",
            1.2f,
            true,
            Mood::Joy,
            {Track(G::Root, {Body(0, -0.4f, 1, {-70, 0, 6}), Body(0.6f, -0.38f, 1, {-70, 0, -6}),
                             Body(1.2f, -0.4f, 1, {-70, 0, 6})}),
             Track(G::Head, {R(0, 50, 8), R(0.6f, 50, -8), R(1.2f, 50, 8)}),
             Track(G::ArmLeft,
                   {R(0, 0, 0, 20), R(0.3f, 90, 0, 20), R(0.6f, 180, 0, 20), R(0.9f, 270, 0, 20), R(1.2f, 360, 0, 20)}),
             Track(G::ArmRight, {R(0, 180, 0, -20), R(0.3f, 270, 0, -20), R(0.6f, 360, 0, -20), R(0.9f, 450, 0, -20),
                                 R(1.2f, 540, 0, -20)}),
             Track(G::LegLeft, {R(0, 15), R(0.15f, -15), R(0.3f, 15), R(0.45f, -15), R(0.6f, 15), R(0.75f, -15),
                                R(0.9f, 15), R(1.05f, -15), R(1.2f, 15)}),
             Track(G::LegRight, {R(0, -15), R(0.15f, 15), R(0.3f, -15), R(0.45f, 15), R(0.6f, -15), R(0.75f, 15),
                                 R(0.9f, -15), R(1.05f, 15), R(1.2f, -15)}),
             Track(G::ElbowLeft, {R(0, 10), R(0.3f, 10), R(0.6f, 55), R(0.9f, 20), R(1.2f, 10)}),
             Track(G::ElbowRight, {R(0, 55), R(0.3f, 20), R(0.6f, 10), R(0.9f, 10), R(1.2f, 55)}),
             Track(G::KneeLeft, {R(0, -25), R(0.3f, -5), R(0.6f, -25), R(0.9f, -5), R(1.2f, -25)}),
             Track(G::KneeRight, {R(0, -5), R(0.3f, -25), R(0.6f, -5), R(0.9f, -25), R(1.2f, -5)})},
            {}};
}

GuestClip Climb() {
    // Opposite limbs work together: at 0 the left arm is high and the right leg is raised, and at
    // 0.5 s the sides swap. The root rises by 5 cm between reaches but returns to 0, so the clip
    // itself gains no height.
    return {ClipId::Climb,
            "climb",
            1.0f,
            true,
            Mood::Neutral,
            {Track(G::Root,
                   {Body(0, 0), Body(0.25f, 0.05f, 1.03f), Body(0.5f, 0), Body(0.75f, 0.05f, 1.03f), Body(1.0f, 0)}),
             Track(G::Head, {R(0, 18), R(1.0f, 18)}),
             Track(G::ArmLeft, {R(0, 165, 0, 10), R(0.5f, 120, 0, 14), R(1.0f, 165, 0, 10)}),
             Track(G::ArmRight, {R(0, 120, 0, -14), R(0.5f, 165, 0, -10), R(1.0f, 120, 0, -14)}),
             Track(G::LegLeft, {R(0, 10), R(0.5f, 55), R(1.0f, 10)}),
             Track(G::LegRight, {R(0, 55), R(0.5f, 10), R(1.0f, 55)}),
             Track(G::ElbowLeft, {R(0, 15), R(0.5f, 70), R(1.0f, 15)}),
             Track(G::ElbowRight, {R(0, 70), R(0.5f, 15), R(1.0f, 70)}),
             Track(G::KneeLeft, {R(0, -15), R(0.5f, -80), R(1.0f, -15)}),
             Track(G::KneeRight, {R(0, -80), R(0.5f, -15), R(1.0f, -80)})},
            {{0.0f, "Reach"}, {0.5f, "Reach"}}};
}

// A rider's cheer, kept in the seat: the legs stay as in Sit, both arms shoot up straight past the head,
// the shoulders shrugging up with them, and pump; the body bounces a little on the seat with each pump. The
// upper arms lengthen and the forearms take the stretch back off, so the fists stay round.
GuestClip SeatedCheer() {
    constexpr float kSeat = -0.02f;    // Sit's root height
    constexpr float kBounce = 0.025f;  // lift at the top of each pump
    constexpr float kHigh = 156.0f;    // upper arms nearly upright, a little out
    constexpr float kLow = 144.0f;     // upper arms between pumps
    constexpr float kBack = 10.0f;     // arms a little behind the head, so the face stays clear
    constexpr float kBendHigh = 4.0f;  // elbows all but straight: see Unstretched
    constexpr float kBendLow = 10.0f;
    constexpr float kReachHigh = 4.0f;  // of the upper arm: fists well over the top of the head
    constexpr float kReachLow = 3.5f;
    constexpr float kThickness = 1.25f;
    constexpr glm::vec3 kShrugHigh{0.03f, 0.05f, 0.0f};  // metres the shoulders rise and widen
    constexpr glm::vec3 kShrugLow{0.02f, 0.03f, 0.0f};
    // One flag picks angle, reach and shrug together, so a pump has just two poses. Moved leaves
    // the scale from Reach in place, and Both later flips the shrug's x so that both shoulders
    // move outward.
    auto arm = [&](float time, bool high) {
        return Moved(Reach(R(time, kBack, 0, high ? kHigh : kLow), high ? kReachHigh : kReachLow, kThickness),
                     high ? kShrugHigh : kShrugLow);
    };
    // Uses the same reach as the arm's key at that time, so the scales cancel exactly at the keys.
    // Between them they cancel only nearly: halfway from low to high the arm is at 3.75 and the
    // forearm at about 0.268, a product of about 1.004.
    auto forearm = [&](float time, bool high) {
        return Unstretched(R(time, 0, 0, high ? kBendHigh : kBendLow), high ? kReachHigh : kReachLow, kThickness);
    };
    // Arm and forearm tracks must keep the same key times and the same high and low order, or the
    // forearms would swell and shrink during a pump.
    return {ClipId::SeatedCheer,
            "seated cheer",
            0.9f,
            true,
            Mood::Joy,
            Join({{Track(G::Root, {Body(0, kSeat, 0.97f), Body(0.2f, kSeat + kBounce, 1.03f), Body(0.45f, kSeat, 0.97f),
                                   Body(0.65f, kSeat + kBounce, 1.03f), Body(0.9f, kSeat, 0.97f)}),
                   Track(G::Spine, {R(0, -4), R(0.2f, -8), R(0.45f, -4), R(0.65f, -8), R(0.9f, -4)}),
                   Track(G::Head,
                         {R(0, 6, 0, 4), R(0.2f, 12, 0, 0), R(0.45f, 6, 0, -4), R(0.65f, 12, 0, 0), R(0.9f, 6, 0, 4)})},
                  Both(Track(G::LegLeft, {R(0, 82, 0, 4), R(0.9f, 82, 0, 4)})),
                  Both(Track(G::KneeLeft, {R(0, -84), R(0.9f, -84)})),
                  Both(Track(G::ArmLeft,
                             {arm(0, false), arm(0.2f, true), arm(0.45f, false), arm(0.65f, true), arm(0.9f, false)})),
                  Both(Track(G::ElbowLeft, {forearm(0, false), forearm(0.2f, true), forearm(0.45f, false),
                                            forearm(0.65f, true), forearm(0.9f, false)}))}),
            {}};
}

std::array<GuestClip, kClipCount> MakeClips() {
    // GuestClipOf uses the ClipId as an index, so the order here must be that of the enum. A new
    // clip goes in the place of its id.
    return {Idle(),  Walk(),   Run(),  Sit(), Cheer(), Wave(),  Scared(), Sad(),   Angry(),      Sick(),
            Bored(), PickUp(), Hold(), Hit(), Fall(),  Slide(), Swim(),   Climb(), SeatedCheer()};
}

// Brings any time into the clip. For a loop of 0.8 s, 0.9 becomes 0.1, and -0.1, which fmod leaves
// negative, becomes 0.7. A clip that does not loop holds its first pose before 0 and its last
// after the end; a duration of 0 or less gives 0 and avoids a division by zero in fmod.
float WrapTime(const GuestClip& clip, float time) {
    if (clip.duration <= 0.0f) {
        return 0.0f;
    }
    if (clip.loops) {
        float wrapped = std::fmod(time, clip.duration);
        return wrapped < 0.0f ? wrapped + clip.duration : wrapped;
    }
    return std::clamp(time, 0.0f, clip.duration);
}

// Runs from p1 at t = 0 to p2 at t = 1, with a slope of half the distance between the neighbours
// at each end, so adjoining segments meet without a corner when they last equally long. It may
// pass beyond its keys: 30, 0, 0, 30 dips to -3.75 at t = 0.5. Four equal keys stay constant.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

JointPose SampleTrack(const JointTrack& track, float time, bool loops) {
    const std::vector<JointKey>& keys = track.keys;
    if (keys.empty()) {
        return {};
    }
    int last = static_cast<int>(keys.size()) - 1;
    int k = 0;
    // Finds the last key at or before the time. A time ahead of the first key stays at key 0, and
    // one at or after the last leaves k at the end.
    while (k < last && keys[static_cast<std::size_t>(k + 1)].time <= time) {
        ++k;
    }
    int next = std::min(k + 1, last);
    // Neighbours outside the track: a loop continues from its other end (whose key repeats this one).
    auto at = [&](int i) -> const JointKey& {
        if (i < 0) {
            // The last key repeats the first, so the true neighbour before key 0 is last - 1, and
            // the one after the end is key 1. Taking the repeat itself would flatten the curve at
            // the seam. A single key has no such neighbour and stands in for itself.
            i = loops && last > 0 ? last - 1 : 0;
        } else if (i > last) {
            i = loops && last > 0 ? 1 : last;
        }
        return keys[static_cast<std::size_t>(i)];
    };
    float span = at(next).time - at(k).time;
    // The span is 0 when k is already the last key, and t = 0 then returns that key. Example: the
    // left leg in Walk at 0.6 s lies between the keys at 0.4 and 0.8, so t = 0.5; the four values
    // 34, -34, 34, -34 give 0 degrees.
    float t = span > 0.0f ? std::clamp((time - at(k).time) / span, 0.0f, 1.0f) : 0.0f;
    auto curve = [&](glm::vec3 JointKey::*field) {
        return CatmullRom(at(k - 1).*field, at(k).*field, at(next).*field, at(next + 1).*field, t);
    };
    // Angles are interpolated as numbers and become a quaternion only afterwards, so a track can
    // turn further than half a circle between its ends.
    glm::vec3 euler = curve(&JointKey::rotation);
    return {Euler(euler.x, euler.y, euler.z), curve(&JointKey::offset), curve(&JointKey::scale)};
}

}  // namespace

const std::array<GuestClip, kClipCount>& GuestClips() {
    // A local static is initialised once, even with several threads calling, so references and
    // pointers to its clips stay valid until the program ends.
    static const std::array<GuestClip, kClipCount> clips = MakeClips();
    return clips;
}

const GuestClip& GuestClipOf(ClipId id) {
    // There is no range check: the id must be one of the clips made by MakeClips.
    return GuestClips()[static_cast<std::size_t>(id)];
}

const GuestClip* FindGuestClip(std::string_view name) {
    // Compares the whole name, case and spaces included ("pick up"). The caller must handle the
    // null result for an unknown name.
    for (const GuestClip& clip : GuestClips()) {
        if (clip.name == name) {
            return &clip;
        }
    }
    return nullptr;
}

GuestPose SampleClip(const GuestClip& clip, float time) {
    // Joints without a track in the clip keep the default pose, so no motion is left over from an
    // earlier clip. Time may be any running value, as WrapTime folds or clamps it first.
    GuestPose pose{};
    float t = WrapTime(clip, time);
    for (const JointTrack& track : clip.tracks) {
        pose[static_cast<std::size_t>(track.joint)] = SampleTrack(track, t, clip.loops);
    }
    return pose;
}

GuestPose BlendPoses(const GuestPose& from, const GuestPose& to, float weight) {
    GuestPose pose{};
    // Weights outside 0 to 1 would push offsets and scales beyond both poses, so they are clamped:
    // 0 gives `from`, 1 gives `to`.
    float w = std::clamp(weight, 0.0f, 1.0f);
    for (std::size_t j = 0; j < pose.size(); ++j) {
        // Slerp takes the shorter way between the two rotations, whatever number of turns the
        // clips' angles had counted.
        pose[j].rotation = glm::slerp(from[j].rotation, to[j].rotation, w);
        pose[j].offset = glm::mix(from[j].offset, to[j].offset, w);
        pose[j].scale = glm::mix(from[j].scale, to[j].scale, w);
    }
    return pose;
}

std::vector<std::string_view> ClipEventsBetween(const GuestClip& clip, float from, float to) {
    std::vector<std::string_view> names;
    // Takes unwrapped playing time: with times already wrapped, a step over the seam has `to`
    // below `from` and reports nothing.
    if (to <= from) {
        return names;
    }
    // Starts at the cycle that holds `from`; floor also handles negative times. For Walk from 0.7
    // to 0.9 the first base is 0, the next is 0.8, and the Step at 0.8 is reported.
    float cycleStart = clip.loops && clip.duration > 0.0f ? std::floor(from / clip.duration) * clip.duration : 0.0f;
    for (float base = cycleStart; base <= to; base += clip.duration) {
        for (const ClipEvent& event : clip.events) {
            float at = base + event.time;
            // The start is excluded and the end included, so back-to-back intervals report an
            // event once. An event at time 0 is thus not reported by an interval starting exactly
            // at 0, but is when a loop comes round to it. A long interval can list the same name
            // several times.
            if (at > from && at <= to) {
                names.push_back(event.name);
            }
        }
        // Ends after one pass where there is no further cycle; a duration of 0 would otherwise
        // never advance the base.
        if (!clip.loops || clip.duration <= 0.0f) {
            break;
        }
    }
    return names;
}

namespace {

// Every joint's model transform, each parent's worked out once for all its children (every guest on
// screen asks for the whole palette every frame).
class JointTransforms {
public:
    // Keeps references only, so skeleton and pose must outlive this object and stay unchanged,
    // since finished matrices are not worked out again.
    JointTransforms(const std::array<SkeletonJoint, kGuestJointCount>& skeleton, const GuestPose& pose)
        : _skeleton(skeleton), _pose(pose) {}

    // Recurses up to the root first, so parents may stand anywhere in the array, but the parent
    // links must not form a ring. The returned reference points into this object.
    const glm::mat4& Of(std::size_t j) {
        if (!_known[j]) {
            const int parent = _skeleton[j].parent;
            const glm::mat4 above = parent >= 0 ? Of(static_cast<std::size_t>(parent)) : glm::mat4(1.0f);
            // Pivots are in model space, so the step from parent to child is their difference; a
            // root's is its pivot itself. Because `above` includes the parent's scale, an arm
            // lengthened 4 times puts an elbow pivot 0.1 m below the shoulder at 0.4 m.
            const glm::vec3 parentPivot =
                parent >= 0 ? _skeleton[static_cast<std::size_t>(parent)].pivot : glm::vec3(0.0f);
            const JointPose& p = _pose[j];
            // Left to right from the parent: multiplying the local parts together first would round differently.
            _model[j] = above * glm::translate(glm::mat4(1.0f), _skeleton[j].pivot - parentPivot + p.offset) *
                        glm::mat4_cast(p.rotation) * glm::scale(glm::mat4(1.0f), p.scale);
            _known[j] = true;
        }
        return _model[j];
    }

private:
    const std::array<SkeletonJoint, kGuestJointCount>& _skeleton;
    const GuestPose& _pose;
    std::array<glm::mat4, kGuestJointCount> _model{};
    std::array<bool, kGuestJointCount> _known{};
};

}  // namespace

glm::mat4 JointTransform(const std::array<SkeletonJoint, kGuestJointCount>& skeleton, const GuestPose& pose,
                         GuestJoint joint) {
    // Works out just this joint and its ancestors, and returns a copy because the helper ends
    // here. The matrix takes points measured from the joint's pivot, so a position in bind-pose
    // model space needs the pivot subtracted first.
    return JointTransforms(skeleton, pose).Of(static_cast<std::size_t>(joint));
}

std::array<glm::mat4, kGuestJointCount> SkinningPalette(const std::array<SkeletonJoint, kGuestJointCount>& skeleton,
                                                        const GuestPose& pose) {
    JointTransforms model(skeleton, pose);
    std::array<glm::mat4, kGuestJointCount> palette{};
    for (std::size_t j = 0; j < palette.size(); ++j) {
        // Vertices are stored in bind-pose model space, so the pivot is taken off before the
        // joint's transform applies. With no rotation, no offset and scale 1, the joint's
        // transform is just a move to its pivot, the two cancel, and the mesh stays as built.
        palette[j] = model.Of(j) * glm::translate(glm::mat4(1.0f), -skeleton[j].pivot);
    }
    return palette;
}

}  // namespace art
