#pragma once
// A guest in the scene. GuestRig builds the seeded guest's objects under its own object: "Body" and
// "Face" (skinned mesh renderers sharing one joint palette), one child a socket ("HandLeft",
// "HandRight", "HeadTop", "Back") that follows its joint so that held and worn things can be
// parented to it, and a ground shadow disc. Guests cast shadows but do not receive them.
//
// It plays the kit's clips with its own sampler: Play cross-fades from the pose it stands in, a
// clip given a `then` goes on to it after one play through (otherwise a one-shot clip holds its
// last pose and a looping one loops), and the face
// follows the clip's mood unless a mood was set. A mini-game maps its own trigger names onto clips
// in a few lines:
//
//     guest.Add<GuestRig>(GuestRigSettings{.seed = 7, .triggers = {
//         {.name = "HappyWalk", .clip = ClipId::Walk, .mood = Mood::Joy},
//         {.name = "Pop", .clip = ClipId::Scared, .then = ClipId::Idle},
//     }});
//     rig.Trigger("HappyWalk");
//
// Clip events ("Step", "Grab", ...) are raised through ClipEvent after the pose is written. The
// rig advances on scaled time in its frame callback, so a paused scope freezes it.
//
// HoldPose shows a pose from elsewhere (the rag doll writes its bodies' pose so) and stops the clips;
// the next Play cross-fades from the held pose.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/Guest.h"
#include "art/GuestClips.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

#include "engine/draw/MeshRenderer.h"

namespace art {

struct GuestTrigger {
    std::string name;
    ClipId clip = ClipId::Idle;
    std::optional<Mood> mood;    // the clip's own mood when empty
    std::optional<ClipId> then;  // a one-shot clip's follower; it holds its last pose when empty
    float blendSeconds = -1.0f;  // negative: the rig's default
};

struct GuestRigSettings {
    std::uint32_t seed = 1;
    float detail = 1.0f;         // hero 1.25, queue 0.55-0.75, crowds 0.5 (dot eyes)
    ClipId clip = ClipId::Idle;  // playing from the start
    float clipOffset = 0.0f;     // seconds into the first clip, so that a queue is not in step
    float speed = 1.0f;          // multiplies clip time
    float blendSeconds = 0.2f;   // default cross-fade between clips
    bool castsShadow = true;     // into the shadow maps
    // When set, a guest that stands still (idle or bored) casts the shadow of a coarser copy of its
    // body held in the bind pose, from a rigid child that only the shadow maps draw: standing in place it
    // stays still, so the shadow maps keep it with the still scenery instead of drawing it, and what
    // lies in its shadow, every frame.
    bool standingShadow = false;
    bool groundShadow = true;         // the soft disc under the feet
    bool bend = false;                // drops with distance as the bent ground under it does
    std::optional<Mood> mood;         // a fixed face; the clip's mood when empty
    bool staff = false;               // in the park's striped uniform and cap (GuestLook::Staff)
    Costume costume = Costume::None;  // worn unless staff (GuestLook::Dressed)
    std::vector<GuestTrigger> triggers;
};

class GuestRig : public jv::Component {
public:
    explicit GuestRig(GuestRigSettings settings = {});

    void Play(ClipId clip, float blendSeconds = -1.0f, std::optional<ClipId> then = std::nullopt);
    // Plays the clip that a trigger names; false for an unknown name.
    bool Trigger(std::string_view name);
    void SetMood(std::optional<Mood> mood);
    Mood CurrentMood() const;
    ClipId CurrentClip() const { return _current.clip; }
    float ClipTime() const { return _current.time; }
    bool Finished() const;  // a one-shot clip reached its end and holds
    // Swaps the body and face for the same guest at another detail, keeping pose and mood: a guest who
    // walks far from the camera can take the cheap crowd form. Nothing happens before the rig is built.
    void SetDetail(float detail);
    float Detail() const { return _settings.detail; }
    // Leaves the face undrawn while the camera sees only the back of the head (a queue seen from behind):
    // the head hides it whole, so drawing it costs a draw and changes no pixel.
    void SetFaceShown(bool shown);
    // The pose shown now: the held pose, or the clips' pose with any cross-fade.
    GuestPose CurrentPose() const;
    void HoldPose(const GuestPose& pose);
    bool Holding() const { return _held.has_value(); }
    const std::array<SkeletonJoint, kGuestJointCount>& Skeleton() const { return _skeleton; }

    jv::Object* Socket(GuestSocket socket) const;
    const GuestLook& Look() const { return _look; }

    // Moves time on and writes the pose; the frame callback calls it with the frame's delta.
    void Advance(float seconds);

    jv::Event<std::string_view> ClipEvent;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Playing {
        ClipId clip = ClipId::Idle;
        float time = 0.0f;
        std::optional<ClipId> then;
    };

    void BuildObjects();
    void WritePose();
    void ShowFace(Mood mood);
    void ChooseShadow();
    void RaiseEvents(const GuestClip& clip, float from, float to);

    GuestRigSettings _settings;
    GuestLook _look;
    GuestMeshes _meshes;
    std::array<SkeletonJoint, kGuestJointCount> _skeleton{};
    Playing _current;
    Playing _previous;
    float _blendSeconds = 0.0f;
    float _blendElapsed = 0.0f;
    std::optional<GuestPose> _held;
    std::optional<GuestPose> _blendFromHeld;  // the held pose a cross-fade starts from
    std::optional<Mood> _mood;
    Mood _shownMood = Mood::Neutral;
    jv::Ref<jv::MeshRenderer> _body;
    jv::Ref<jv::MeshRenderer> _face;
    jv::Ref<jv::MeshRenderer> _standingShadow;
    std::array<jv::Ref<jv::Object>, 4> _sockets;
};

}  // namespace art
