#pragma once
// The rag-doll form of a guest: sits beside the GuestRig on the guest's object. GoLimp takes the pose
// the rig shows and makes one physics body a part (hips, spine, head, each upper arm, forearm, thigh and
// shin) where the part stands, with the velocity given. Elbows and knees are hinges that bend one way
// only, as far as a person's do; the other parts hang from their parents by cone joints. Parts up to two
// links apart do not collide with each other; the rest do. From then on the bodies fall, tumble and lie on
// whatever colliders are below, and the rig shows their pose. The
// guest's object follows the hips across the ground (its height stays), so that its shadow disc stays
// under the body. Recover removes the bodies and cross-fades from the pose they lie in into a clip.
//
// The scene needs a PhysicsWorld; the hips are the root body and have no joint. Bodies are objects of
// the scene's root named "<guest>.Ragdoll.<joint>", on the guest's layer.
//
//     guest.Add<GuestRagdoll>();
//     guest.Get<GuestRagdoll>()->GoLimp(fling);     // knocked over, thrown
//     guest.Get<GuestRagdoll>()->Recover(ClipId::Idle);

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "art/GuestClips.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace jv {
class Object;
class Rigidbody;
}  // namespace jv

namespace art {

class GuestRig;

struct GuestRagdollSettings {
    float mass = 36.0f;          // kg, shared among the parts by weight
    float drag = 0.05f;          // 1/s, linear, on each part
    float angularDrag = 0.6f;    // 1/s, so that limbs settle rather than spin
    float friction = 0.8f;       // 0..1, against the ground
    float bounciness = 0.1f;     // 0..1
    float recoverBlend = 0.35f;  // seconds of cross-fade from the lying pose into the clip
    float headRadius = 0.36f;    // metres at a look's height of 1: the ball of the head and its hair
};

class GuestRagdoll : public jv::Component {
public:
    explicit GuestRagdoll(GuestRagdollSettings settings = {});

    // Switches on from the animated pose; every part starts with this velocity (m/s, world) and spin
    // (rad/s, world). Does nothing while already limp.
    void GoLimp(glm::vec3 velocity = glm::vec3(0.0f), glm::vec3 spin = glm::vec3(0.0f));
    // Back to the animated form, blending into the clip. Does nothing while not limp.
    void Recover(ClipId clip = ClipId::Idle);
    bool Limp() const { return _limp; }
    // The body of a part while limp; null for the root and while animated.
    jv::Rigidbody* Body(GuestJoint joint) const;
    // Every part's body while limp, hips first; empty while animated.
    std::vector<jv::Rigidbody*> Bodies() const;

    // Writes the bodies' pose into the rig; the late-frame callback calls it.
    void ShowBodies();

protected:
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    struct Part {
        jv::Ref<jv::Object> object;
        glm::mat4 fromJoint{1.0f};  // the body's frame in its joint's frame
    };

    GuestRig& Rig() const;
    void MakePart(GuestJoint joint, const glm::mat4& jointWorld);
    void JoinParts();
    void KeepNeighboursApart();
    void RemoveParts();
    void FollowHips();

    GuestRagdollSettings _settings;
    std::array<Part, kGuestJointCount> _parts{};  // empty for the root
    GuestPose _limpPose{};
    bool _limp = false;
};

}  // namespace art
