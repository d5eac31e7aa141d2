// Tagada's two riders, one a rewarded item: seeded guests on the bench, each with five parts (head,
// arms, legs). A part's animation drives how far it hangs out: "Free" flings it out, it flails while
// loose, "PlaceFirst" hands it to the "MotionTime" float that the taps raise, and "PlaceIdle" snaps it
// back with a small overshoot. Each part has a round tap button with its emoji, which punches on
// "Tapped", and a sparkle where it sits. The rules' values are a row each.

#include <array>
#include <string>

#include "art/Effects.h"
#include "art/Guest.h"
#include "art/GuestRagdoll.h"
#include "art/GuestRig.h"
#include "art/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "minigames/Tagada/Tagada.h"
#include "minigames/Tagada/TagadaButtonPlacer.h"
#include "minigames/Tagada/TagadaRiderPose.h"
#include "minigames/Tagada/Tagada_Player.h"
#include "minigames/Tagada/Tagada_RagdollComponent.h"

namespace MiniGames::Tagada_Minigame {
namespace {

using namespace TagadaScripts;

struct RiderRow {
    std::uint32_t seed;  // the look; a hat rider's seed is searched from here
    bool hat;
    int savedPartCountToWin;
    int holdPartRemainToFail;
    float newFreePeriod;  // seconds
};

// Item 0 rides from the start; item 1, the cowboy, is the rewarded one.
constexpr std::array<RiderRow, kRiderCount> kRiders{{
    {.seed = 12, .hat = false, .savedPartCountToWin = 12, .holdPartRemainToFail = 2, .newFreePeriod = 1.9f},
    {.seed = 40, .hat = true, .savedPartCountToWin = 12, .holdPartRemainToFail = 2, .newFreePeriod = 1.9f},
}};

struct PartRow {
    RiderPart part;
    const char* icon;
};

constexpr std::array<PartRow, kRiderPartCount> kPartRows{{
    {RiderPart::Head, "\U0001F635"},
    {RiderPart::ArmLeft, "\U0001F4AA"},
    {RiderPart::ArmRight, "\U0001F4AA"},
    {RiderPart::LegLeft, "\U0001F9B5"},
    {RiderPart::LegRight, "\U0001F9B5"},
}};

constexpr float kRiderMass = 50.0f;  // kg, the whole rag doll: the fling's force sends it off at about 5 m/s
constexpr float kRiderDetail = 1.25f;
constexpr jv::vec2 kButtonSize{180.0f, 180.0f};
constexpr float kButtonIcon = 86.0f;

constexpr float kFreeSeconds = 0.25f;
constexpr float kPlaceSeconds = 0.3f;

std::uint32_t SeedOf(const RiderRow& row) {
    std::uint32_t seed = row.seed;
    while (row.hat && art::GuestLook::FromSeed(seed).hairStyle != art::HairStyle::Hat) {
        ++seed;
    }
    return seed;
}

std::shared_ptr<const jv::AnimatorController> PartController(TagadaRiderPose& pose, RiderPart part) {
    TagadaRiderPose* rider = &pose;
    const jv::Binding loose =
        jv::Bindings::Float("loose", [rider, part](jv::Object&, float amount) { rider->SetLoose(part, amount); });
    const auto attached = jv::Clip::Make("Attached", 0.01f).Float("", loose, {{0.0f, 0.0f}}).Build();
    const auto free = jv::Clip::Make("Free", kFreeSeconds)
                          .Smooth()
                          .Float("", loose, {{0.0f, 0.0f}, {0.17f, 1.15f}, {kFreeSeconds, 1.0f}})
                          .Build();
    const auto flailing = jv::Clip::Make("Loose", 0.01f).Float("", loose, {{0.0f, 1.0f}}).Build();
    const auto pull = jv::Clip::Make("Pull", 1.0f).Float("", loose, {{0.0f, 1.0f}, {1.0f, 0.0f}}).Build();
    const auto place = jv::Clip::Make("PlaceIdle", kPlaceSeconds)
                           .Smooth()
                           .Float("", loose, {{0.0f, 0.15f}, {0.12f, -0.06f}, {kPlaceSeconds, 0.0f}})
                           .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Free")
        .Trigger("PlaceFirst")
        .Trigger("PlaceIdle")
        .Float("MotionTime")
        .State("Attached", attached)
        .State("Free", free)
        .State("Loose", flailing)
        .State({.name = "Pull", .clip = pull, .timeParameter = "MotionTime"})
        .State("PlaceIdle", place)
        .Transition("Attached", "Free")
        .When("Free")
        .Transition("Free", "Loose")
        .AtExit()
        .Transition("Loose", "Pull")
        .When("PlaceFirst")
        .FromAny("PlaceIdle")
        .When("PlaceIdle")
        .Transition("PlaceIdle", "Attached")
        .AtExit()
        .Build();
}

// A small shower of candy confetti where the part clicks back in.
art::EffectSettings PlacedBurst() {
    art::EffectSettings settings = art::EffectSettings::Confetti();
    settings.count = 18;
    settings.speed = 2.6f;
    settings.lifetime = 0.8f;
    settings.spreadDegrees = 70.0f;
    settings.size = {0.06f, 0.09f};
    return settings;
}

std::shared_ptr<const jv::AnimatorController> ButtonController() {
    constexpr float kPunch = 0.16f;
    const auto idle = jv::Clip::Make("Idle", 0.01f).Scale("", {{0.0f, jv::vec3(1.0f)}}).Build();
    const auto tapped = jv::Clip::Make("Tapped", kPunch)
                            .Smooth()
                            .Scale("", {{0.0f, jv::vec3(1.0f)}, {0.05f, jv::vec3(0.82f)}, {kPunch, jv::vec3(1.0f)}})
                            .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Tapped")
        .State("Idle", idle)
        .State("Tapped", tapped)
        .FromAny("Tapped")
        .When("Tapped")
        .Transition("Tapped", "Idle")
        .AtExit()
        .Build();
}

const jv::ButtonLook kButtonLook{
    .faceTop = jv::Rgb(0xFFC23D), .faceBottom = jv::Rgb(0xFF8A1F), .lip = jv::Rgb(0xD15E12)};

// The part's rules on `object`, with its animation, its button on the placer's layer and its sparkle on `burst`.
Tagada_RagdollComponent& AddPart(TagadaRiderPose& pose, const PartRow& row, TagadaButtonPlacer& placer,
                                 const std::string& riderName, jv::Object& object, jv::Object& burst) {
    auto& animator = object.Add<jv::Animator>(jv::AnimatorSettings{.controller = PartController(pose, row.part)});
    const std::string name = riderName + object.Name() + "Button";
    art::ButtonWidget button = art::AddRoundButton(placer.GetObject(), name, art::At({0.5f, 0.5f}, {0, 0}, kButtonSize),
                                                   kButtonLook, row.icon);
    button.label->layout.fontSize = kButtonIcon;
    button.object->SetActive(false);  // shown while its part is loose
    auto& buttonAnimator = button.object->Add<jv::Animator>(jv::AnimatorSettings{.controller = ButtonController()});
    placer.Follow(*button.object->Get<jv::RectTransform>(), object);
    auto& sparkle = burst.Add<art::Effect>(PlacedBurst());
    return object.Add<Tagada_RagdollComponent>(RagdollSettings{
        .tapButton = button.button, .animator = &animator, .buttonAnimator = &buttonAnimator, .particle = &sparkle});
}

Tagada_Player& AddRider(jv::Object& seat, int index, TagadaButtonPlacer& placer) {
    const RiderRow& row = kRiders[static_cast<std::size_t>(index)];
    const std::string name = "Rider" + std::to_string(index);
    jv::Object& rider = seat.AddChild(name);
    rider.SetActive(false);
    PartObjects parts;
    PartObjects bursts;
    for (const PartRow& part : kPartRows) {
        const auto index = static_cast<std::size_t>(part.part);
        parts[index] = &rider.AddChild(TagadaRiderPose::PartName(part.part));
        bursts[index] = &rider.AddChild(std::string(TagadaRiderPose::PartName(part.part)) + "Burst");
    }
    rider.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = SeedOf(row), .detail = kRiderDetail, .clip = art::ClipId::Sit, .groundShadow = false});
    rider.Add<art::GuestRagdoll>(art::GuestRagdollSettings{.mass = kRiderMass});
    auto& pose = rider.Add<TagadaRiderPose>(RiderPoseSettings{.parts = parts, .bursts = bursts});
    std::vector<Tagada_RagdollComponent*> controllers;
    for (const PartRow& part : kPartRows) {
        const auto index = static_cast<std::size_t>(part.part);
        controllers.push_back(&AddPart(pose, part, placer, name, *parts[index], *bursts[index]));
    }
    return rider.Add<Tagada_Player>(PlayerSettings{.controllers = controllers,
                                                   .savedPartCountToWin = row.savedPartCountToWin,
                                                   .holdPartRemainToFail = row.holdPartRemainToFail,
                                                   .newFreePeriod = row.newFreePeriod});
}

}  // namespace

std::vector<Tagada_Player*> BuildRiders(jv::Object& seat, TagadaButtonPlacer& placer) {
    std::vector<Tagada_Player*> riders;
    for (int i = 0; i < kRiderCount; ++i) {
        riders.push_back(&AddRider(seat, i, placer));
    }
    return riders;
}

}  // namespace MiniGames::Tagada_Minigame
