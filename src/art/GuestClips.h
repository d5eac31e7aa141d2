#pragma once
// The guests' library of clips, as plain keyframe data over the joints of GuestJoint. Each key
// holds a local rotation (Euler degrees, applied Z, X, Y, about the joint's pivot), an offset
// (metres) and a scale; keys are joined by Catmull-Rom curves, so authored anticipation and
// overshoot come through smoothly and looping clips join without a seam. Root scale squashes and
// stretches about the feet. Clips raise named events at fixed times ("Grab", "Impact", "Step", ...),
// which a mini-game maps onto its own animation events; a clip also names the mood that suits it.
//
// Rotation signs in the bind pose (facing -Z, left arm at +X): +X swings an arm or leg forward and
// tips the head back; +Z raises the left arm sideways, -Z the right arm. +X bends an elbow (the
// forearm comes forward) and -X a knee (the shin goes back).

#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "art/Guest.h"

namespace art {

enum class ClipId {
    Idle,
    Walk,
    Run,
    Sit,
    Cheer,
    Wave,
    Scared,
    Sad,
    Angry,
    Sick,
    Bored,
    PickUp,
    Hold,
    Hit,
    Fall,
    Slide,
    Swim,
    Climb,
    SeatedCheer
};
inline constexpr int kClipCount = 19;

struct JointKey {
    float time = 0.0f;         // seconds
    glm::vec3 rotation{0.0f};  // Euler degrees
    glm::vec3 offset{0.0f};    // metres, in the parent's frame
    glm::vec3 scale{1.0f};
};

struct JointTrack {
    GuestJoint joint;
    std::vector<JointKey> keys;  // in time order; a looping clip's last key should match its first
};

struct ClipEvent {
    float time;  // seconds
    std::string_view name;
};

struct GuestClip {
    ClipId id;
    std::string_view name;
    float duration;  // seconds
    bool loops;
    Mood mood;  // the face that suits it
    std::vector<JointTrack> tracks;
    std::vector<ClipEvent> events;
};

const GuestClip& GuestClipOf(ClipId id);
const std::array<GuestClip, kClipCount>& GuestClips();
// The clip of that name ("idle", "pick up", ...), or null.
const GuestClip* FindGuestClip(std::string_view name);

struct JointPose {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 offset{0.0f};
    glm::vec3 scale{1.0f};
};
using GuestPose = std::array<JointPose, kGuestJointCount>;

// The pose at `time`; looping clips wrap, others hold their last key.
GuestPose SampleClip(const GuestClip& clip, float time);
GuestPose BlendPoses(const GuestPose& from, const GuestPose& to, float weight);
// Events whose time lies in (from, to], wrapping for looping clips.
std::vector<std::string_view> ClipEventsBetween(const GuestClip& clip, float from, float to);

// Per-joint skinning matrices (model space, bind pose removed) and a joint's model transform.
std::array<glm::mat4, kGuestJointCount> SkinningPalette(const std::array<SkeletonJoint, kGuestJointCount>& skeleton,
                                                        const GuestPose& pose);
glm::mat4 JointTransform(const std::array<SkeletonJoint, kGuestJointCount>& skeleton, const GuestPose& pose,
                         GuestJoint joint);

}  // namespace art
