#pragma once
// How a rider looks: a seeded guest (the GuestRig on the same object) sitting on the ride's bench, whose
// head, arms and legs each hang loose by an amount that the part's animation sets (0 attached, 1 flung
// out and flailing). The pose is written into the rig after the frame's animation, and so are the part
// objects: each stands where its part is when flung out, which is where its tap button goes, and each
// part's burst object stands where the part sits when attached. GoLimp puts every part back in place
// and hands the rider to its GuestRagdoll, for the fall at a loss; from then on the bodies pose it.

#include <array>
#include <optional>

#include "art/Guest.h"
#include "art/GuestClips.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace art {
class GuestRig;
}

namespace MiniGames::Tagada_Minigame::TagadaScripts {

enum class RiderPart { Head, ArmLeft, ArmRight, LegLeft, LegRight };
inline constexpr int kRiderPartCount = 5;

using PartObjects = std::array<jv::Object*, kRiderPartCount>;

struct RiderPoseSettings {
    PartObjects parts{};           // children that stand where each part is when flung out
    PartObjects bursts{};          // children that stand where each part sits when attached
    float flailHertz = 2.6f;       // swings a second of a loose part
    float flailDegrees = 38.0f;    // swing either way of a fully loose part
    float settlePerSecond = 4.0f;  // looseness lost a second while settling
};

class TagadaRiderPose : public jv::Component {
public:
    explicit TagadaRiderPose(RiderPoseSettings settings);

    void SetLoose(RiderPart part, float amount);
    float Loose(RiderPart part) const { return _loose[Index(part)]; }
    // The rider's rag doll takes over from the sitting pose with every part in place (a rider without
    // one only stops flailing).
    void GoLimp();
    bool Limp() const { return _limp; }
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
    art::GuestRig& Rig() const;

    art::GuestLook _look;
    std::array<art::SkeletonJoint, art::kGuestJointCount> _skeleton{};
    Looseness _loose{};
    float _time = 0.0f;
    bool _limp = false;
    bool _settling = false;
    std::optional<art::Mood> _fixedMood;
    art::Mood _shownMood = art::Mood::Neutral;
    std::array<jv::Ref<jv::Object>, kRiderPartCount> _parts;
    std::array<jv::Ref<jv::Object>, kRiderPartCount> _bursts;
};

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
