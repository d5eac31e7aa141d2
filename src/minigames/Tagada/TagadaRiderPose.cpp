#include "minigames/Tagada/TagadaRiderPose.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/constants.hpp>

#include "art/GuestClips.h"
#include "art/GuestRagdoll.h"
#include "art/GuestRig.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scope.h"
#include "engine/time/Time.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {
namespace {

using art::GuestJoint;

struct PartLook {
    const char* name;
    GuestJoint joint;
    glm::vec3 flungOffset;  // metres in the parent joint's frame when fully loose
    glm::vec3 flailAxis;    // the swing's axis, in the joint's frame
    glm::vec3 tip;          // bind-pose model space: the middle of the part's far end
    glm::vec3 beyond;       // model space: from the flung-out tip to the part's button
    float phase;            // of the swing, in turns, so that parts do not swing together
};

// The head pops up; the arms fly out sideways and up; the legs kick out sideways and forwards. A part's
// button stands a little beyond its far end, so that it covers neither the part nor the face.
constexpr std::array<PartLook, kRiderPartCount> kParts{{
    {"Head",
     GuestJoint::Head,
     {0.0f, 0.62f, -0.08f},
     {0.0f, 0.0f, 1.0f},
     {0.0f, 1.2f, 0.0f},
     {0.0f, 0.55f, 0.0f},
     0.0f},
    {"ArmLeft",
     GuestJoint::ArmLeft,
     {0.75f, 0.35f, -0.1f},
     {0.0f, 0.0f, 1.0f},
     {0.31f, 0.43f, -0.03f},
     {0.22f, -0.05f, 0.0f},
     0.3f},
    {"ArmRight",
     GuestJoint::ArmRight,
     {-0.75f, 0.35f, -0.1f},
     {0.0f, 0.0f, 1.0f},
     {-0.31f, 0.43f, -0.03f},
     {-0.22f, -0.05f, 0.0f},
     0.7f},
    {"LegLeft",
     GuestJoint::LegLeft,
     {0.6f, 0.28f, -0.3f},
     {0.0f, 1.0f, 0.0f},
     {0.115f, 0.1f, -0.1f},
     {0.16f, -0.05f, 0.0f},
     0.15f},
    {"LegRight",
     GuestJoint::LegRight,
     {-0.6f, 0.28f, -0.3f},
     {0.0f, 1.0f, 0.0f},
     {-0.115f, 0.1f, -0.1f},
     {-0.16f, -0.05f, 0.0f},
     0.55f},
}};

constexpr float kLooseToFrighten = 0.05f;  // a part out further than this scares the rider

}  // namespace

TagadaRiderPose::TagadaRiderPose(RiderPoseSettings settings) : _settings(settings) {
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        _parts[i] = _settings.parts[i];
        _bursts[i] = _settings.bursts[i];
    }
}

const char* TagadaRiderPose::PartName(RiderPart part) {
    return kParts[Index(part)].name;
}

art::GuestRig& TagadaRiderPose::Rig() const {
    art::GuestRig* rig = GetObject().Get<art::GuestRig>();
    if (!rig) {
        throw std::logic_error("TagadaRiderPose on '" + GetObject().Name() + "' needs a GuestRig on the same object");
    }
    return *rig;
}

void TagadaRiderPose::OnCreate() {
    _look = Rig().Look();
    _skeleton = Rig().Skeleton();
    Advance(0.0f);
}

void TagadaRiderPose::GoLimp() {
    if (_limp) {
        return;
    }
    _limp = true;
    constexpr Looseness kAttached{};
    Rig().HoldPose(PoseAt(kAttached, false));
    if (auto* ragdoll = GetObject().Get<art::GuestRagdoll>()) {
        ragdoll->GoLimp();
    }
}

void TagadaRiderPose::SetLoose(RiderPart part, float amount) {
    _loose[Index(part)] = amount;
}

void TagadaRiderPose::OnLateFrame() {
    if (!jv::Scopes::IsPaused(GetObject().Scope())) {
        Advance(jv::Time::Delta());
    }
}

art::GuestPose TagadaRiderPose::PoseAt(const Looseness& looseness, bool flail) const {
    art::GuestPose pose = art::SampleClip(art::GuestClipOf(art::ClipId::Sit), _time);
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const PartLook& part = kParts[i];
        const float loose = looseness[i];
        art::JointPose& joint = pose[static_cast<std::size_t>(part.joint)];
        joint.offset += part.flungOffset * loose;
        if (!flail) {
            continue;
        }
        const float swing = std::sin(glm::two_pi<float>() * (_settings.flailHertz * _time + part.phase));
        const float degrees = _settings.flailDegrees * loose * swing;
        joint.rotation = joint.rotation * glm::angleAxis(glm::radians(degrees), part.flailAxis);
    }
    return pose;
}

glm::vec3 TagadaRiderPose::TipOf(const std::array<glm::mat4, art::kGuestJointCount>& palette, RiderPart part) const {
    const PartLook& look = kParts[Index(part)];
    const glm::vec3 tip = look.tip * glm::vec3(_look.width, _look.height, _look.width);
    return glm::vec3(palette[static_cast<std::size_t>(look.joint)] * glm::vec4(tip, 1.0f));
}

art::Mood TagadaRiderPose::MoodNow() const {
    if (_fixedMood) {
        return *_fixedMood;
    }
    const bool anyLoose =
        std::any_of(_loose.begin(), _loose.end(), [](float loose) { return loose > kLooseToFrighten; });
    return anyLoose ? art::Mood::Scared : art::Mood::Joy;
}

void TagadaRiderPose::Advance(float seconds) {
    _time += seconds;
    if (_settling) {
        for (float& loose : _loose) {
            loose = std::max(0.0f, loose - _settings.settlePerSecond * seconds);
        }
    }
    art::GuestRig& rig = Rig();
    _shownMood = MoodNow();
    if (rig.CurrentMood() != _shownMood) {
        rig.SetMood(_shownMood);
    }
    if (_limp) {
        return;  // the rag doll's bodies pose the rider
    }
    rig.HoldPose(PoseAt(_loose, true));
    // Buttons and bursts stand still while the part swings: they follow the pose without the swing.
    constexpr Looseness kAttached{};
    Looseness flungOut;
    flungOut.fill(1.0f);
    const auto attached = art::SkinningPalette(_skeleton, PoseAt(kAttached, false));
    const auto out = art::SkinningPalette(_skeleton, PoseAt(flungOut, false));
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const auto part = static_cast<RiderPart>(i);
        if (jv::Object* object = _parts[i].Get()) {
            object->SetLocalPosition(TipOf(out, part) + kParts[i].beyond);
        }
        if (jv::Object* burst = _bursts[i].Get()) {
            burst->SetLocalPosition(TipOf(attached, part));
        }
    }
}

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
