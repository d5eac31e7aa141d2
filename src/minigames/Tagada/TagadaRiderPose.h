#pragma once
// How a rider looks: a seeded guest sitting on the ride's bench, whose head, arms and legs each hang
// loose by an amount that the part's animation sets (0 attached, 1 flung out and flailing). The pose is
// written after the frame's animation, and so are the part objects: each stands where its part is when
// flung out, which is where its tap button goes, and each part's burst object stands where the part
// sits when attached. Limp is the whole rider gone floppy, for the fall at a loss.

#include <array>
#include <cstdint>
#include <optional>

#include "art/Guest.h"
#include "art/GuestClips.h"
#include "engine/base/Lifetime.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

enum class RiderPart { Head, ArmLeft, ArmRight, LegLeft, LegRight };
inline constexpr int kRiderPartCount = 5;

using PartObjects = std::array<jv::Object*, kRiderPartCount>;

struct RiderPoseSettings {
    std::uint32_t seed = 1;  // the guest's look
    PartObjects parts{};     // children that stand where each part is when flung out
    PartObjects bursts{};    // children that stand where each part sits when attached
    float detail = 1.25f;
    float flailHertz = 2.6f;       // swings a second of a loose part
    float flailDegrees = 38.0f;    // swing either way of a fully loose part
    float settlePerSecond = 4.0f;  // looseness lost a second while settling
};

class TagadaRiderPose : public jv::Component {
public:
    explicit TagadaRiderPose(RiderPoseSettings settings);

    void SetLoose(RiderPart part, float amount);
    float Loose(RiderPart part) const { return _loose[Index(part)]; }
    void SetLimp(bool limp) { _limp = limp; }
    // Every part glides back into place from now on, whatever its animation says.
    void Settle() { _settling = true; }
    void SetMood(std::optional<art::Mood> mood) { _fixedMood = mood; }
    art::Mood ShownMood() const { return _shownMood; }

    // The names of the parts' objects, by part.
    static const char* PartName(RiderPart part);

    // Writes the pose of `seconds` from now on; the late frame callback calls it.
    void Advance(float seconds);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    static std::size_t Index(RiderPart part) { return static_cast<std::size_t>(part); }
    using Looseness = std::array<float, kRiderPartCount>;
    art::GuestPose PoseAt(const Looseness& loose, bool flail) const;
    glm::vec3 TipOf(const std::array<glm::mat4, art::kGuestJointCount>& palette, RiderPart part) const;
    art::Mood MoodNow() const;

    RiderPoseSettings _settings;
    art::GuestLook _look;
    std::array<art::SkeletonJoint, art::kGuestJointCount> _skeleton{};
    art::GuestMeshes _meshes;
    Looseness _loose{};
    float _time = 0.0f;
    bool _limp = false;
    bool _settling = false;
    std::optional<art::Mood> _fixedMood;
    art::Mood _shownMood = art::Mood::Neutral;
    jv::Ref<jv::MeshRenderer> _body;
    jv::Ref<jv::MeshRenderer> _face;
    std::array<jv::Ref<jv::Object>, kRiderPartCount> _parts;
    std::array<jv::Ref<jv::Object>, kRiderPartCount> _bursts;
};

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
