// RollerCoasterEnergy's level variants: a row each. A track runs away from the camera as a row of
// stretches: lifts (which prescribe speed 0, so the cart stops at their foot unless powered up them),
// drops (fast) and flats (cruising). Each lift has a chain of chevrons and turns the camera to its long
// view; battery pickups float over some flats; road markers stand beside the rails. Later rows have more
// lifts, fewer pickups and a hungrier motor.

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/CoasterRide.h"
#include "art/Effects.h"
#include "art/FarForms.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Stream.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergy.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyBatteryBehaviour.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCartController.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyLevelManager.h"

namespace MiniGames::RollerCoasterEnergy_Minigame {
namespace {

using namespace RollerCoasterEnergyScripts;

// The kind decides a stretch's height change, its speed and what BuildLevel puts on it, so a new
// kind needs a look at HeightAt, SpeedOf and BuildLevel.
enum class Kind { Flat, Lift, Drop };

struct Stretch {
    Kind kind;
    float length;         // metres along the ground
    bool pickup = false;  // a battery floats over its middle
};

// One level. The seed feeds the park, the track, the station and the cart, so a row looks the same
// each time it is built; the drain goes to the cart controller as its battery decrease.
struct LevelRow {
    std::uint32_t seed;
    float drain;  // charge units a frame while holding
    float sway;   // metres the track swings sideways
    std::vector<Stretch> stretches;
};

constexpr float kLiftRise = 6.0f;              // metres a lift climbs
constexpr float kDropFall = 6.0f;              // metres a drop falls
constexpr float kBaseHeight = kStationHeight;  // the track runs high over the park, as the camera sees it
// The least distance between the spline's points along the ground; LayTrack stretches it a little
// so that the points come out even.
constexpr float kPointSpacing = 3.0f;
constexpr float kSwayWavelength = 60.0f;
// Track speeds in the designer's units (track a frame, times 10000).
constexpr float kLiftSpeed = 0.0f;
constexpr float kDropSpeed = 15.0f;
constexpr float kFlatSpeed = 8.0f;
constexpr float kMaxSpeed = 12.0f;
constexpr float kPickupCharge = 30.0f;
constexpr float kMarkerSpacing = 9.0f;  // metres between road markers on a flat
constexpr float kReachTime = 0.6f;
// Metres from the chase camera beyond which a chevron's 2.5 cm bevels cover less than a pixel: its far form,
// two plain boxes, looks the same there at a ninth of the triangles. The track runs straight away from the
// camera, so the chevrons of every lift ahead are in sight.
constexpr float kChevronPlainFrom = 24.0f;
// Metres beyond which a battery is drawn from its plainer mesh: it stands at most forty pixels tall there,
// its rounded edges a few pixels wide.
constexpr float kBatteryPlainFrom = 25.0f;
constexpr float kBatteryPlainDetail = 0.45f;

// In each row every lift is followed by a drop of the same height, so the track comes back to
// kBaseHeight before each flat; a lift without its drop would leave the rest of the track 6 m
// higher. Each row has two pickups, which must last for three, four and five lifts. The array's
// size is kVariantCount: a row too many does not compile, and a missing one would be left with no
// stretches to lay.
const std::array<LevelRow, kVariantCount> kLevels{{
    {.seed = 4,
     .drain = 0.3f,
     .sway = 3.0f,
     .stretches = {{Kind::Lift, 18},
                   {Kind::Drop, 16},
                   {Kind::Flat, 26, true},
                   {Kind::Lift, 18},
                   {Kind::Drop, 16},
                   {Kind::Flat, 30, true},
                   {Kind::Flat, 10},
                   {Kind::Lift, 18},
                   {Kind::Drop, 16},
                   {Kind::Flat, 14}}},
    {.seed = 9,
     .drain = 0.33f,
     .sway = 4.0f,
     .stretches = {{Kind::Lift, 16},
                   {Kind::Drop, 14},
                   {Kind::Flat, 18, true},
                   {Kind::Lift, 18},
                   {Kind::Drop, 14},
                   {Kind::Flat, 16},
                   {Kind::Lift, 16},
                   {Kind::Drop, 14},
                   {Kind::Flat, 22, true},
                   {Kind::Lift, 18},
                   {Kind::Drop, 14},
                   {Kind::Flat, 12}}},
    {.seed = 15,
     .drain = 0.36f,
     .sway = 5.0f,
     .stretches = {{Kind::Lift, 18},
                   {Kind::Drop, 12},
                   {Kind::Flat, 14, true},
                   {Kind::Lift, 16},
                   {Kind::Drop, 12},
                   {Kind::Flat, 12},
                   {Kind::Lift, 18},
                   {Kind::Drop, 12},
                   {Kind::Flat, 16, true},
                   {Kind::Lift, 16},
                   {Kind::Drop, 12},
                   {Kind::Flat, 10},
                   {Kind::Lift, 16},
                   {Kind::Drop, 12},
                   {Kind::Flat, 12}}},
}};

// Starts and ends hold one entry for each stretch, in the row's order, and are fractions of this
// spline only.
struct Laid {
    jv::Spline spline;
    std::vector<float> starts;  // each stretch's start, as a fraction of the track
    std::vector<float> ends;
};

// Gives the track's height at a distance z along the ground: the full change of each stretch
// already passed, plus an eased part of the one that holds z. The half cosine is level at both
// ends, so neighbouring stretches join without a kink. In the first row z = 26 lies past the 18 m
// lift (+6) and 8 m into the 16 m drop, so t is 0.5, the eased part is -3, and the height is
// kBaseHeight + 3. Also reports the stretch's index and t.
float HeightAt(const LevelRow& row, float z, std::size_t& index, float& into) {
    float height = kBaseHeight;
    float start = 0.0f;
    for (std::size_t i = 0; i < row.stretches.size(); ++i) {
        const Stretch& stretch = row.stretches[i];
        const float t = std::clamp((z - start) / stretch.length, 0.0f, 1.0f);
        const float eased = 0.5f - 0.5f * std::cos(t * glm::pi<float>());
        const float change = stretch.kind == Kind::Lift ? kLiftRise : stretch.kind == Kind::Drop ? -kDropFall : 0.0f;
        // The last stretch also takes any z at or beyond the track's end; there the clamp holds t
        // at 1, which gives the final height.
        if (z < start + stretch.length || i + 1 == row.stretches.size()) {
            index = i;
            into = t;
            return height + change * eased;
        }
        height += change;
        start += stretch.length;
    }
    return height;
}

// Works in two passes, because fractions can be asked only of a finished spline: the first samples
// the row's shape into points, the second looks up where each stretch begins and ends on the
// curve.
Laid LayTrack(const LevelRow& row) {
    float total = 0.0f;
    for (const Stretch& stretch : row.stretches) {
        total += stretch.length;
    }
    std::vector<jv::vec3> points;
    // Rounded down, then spread over the whole length, so that the last point falls on the track's
    // end. The first row is 182 m long: 60 gaps of about 3.03 m, hence 61 points. A row must be at
    // least kPointSpacing long, or count would be 0 and the division below meaningless.
    const int count = static_cast<int>(total / kPointSpacing);
    for (int i = 0; i <= count; ++i) {
        const float z = total * static_cast<float>(i) / static_cast<float>(count);
        std::size_t index = 0;
        float into = 0.0f;
        const float y = HeightAt(row, z, index, into);
        // The sine is 0 at z = 0, so the track leaves along the middle. In the first row it is 3 m
        // to one side at z = 15, back in the middle at 30 and 3 m to the other side at 45.
        const float x = row.sway * std::sin(glm::two_pi<float>() * z / kSwayWavelength);
        points.push_back({x, y, z});
    }
    Laid laid{jv::Spline(points), {}, {}};
    // Fractions by length along the curve: the nearest point of each stretch's start and end.
    float start = 0.0f;
    for (const Stretch& stretch : row.stretches) {
        std::size_t index = 0;
        float into = 0.0f;
        // Uses the same height and sway formulas as the points above, so that the position asked
        // for lies on the curve or close to it. Change both places together, or the triggers drift
        // away from the slopes they belong to.
        const auto at = [&](float z) {
            const float y = HeightAt(row, z, index, into);
            const float x = row.sway * std::sin(glm::two_pi<float>() * z / kSwayWavelength);
            return laid.spline.NearestFraction({x, y, z});
        };
        // The first start is set to 0 outright, not searched for. Each later start asks for the
        // same point as the end before it, so neighbouring stretches share one fraction, with no
        // gap or overlap.
        laid.starts.push_back(start <= 0.0f ? 0.0f : at(start));
        laid.ends.push_back(at(start + stretch.length));
        start += stretch.length;
    }
    return laid;
}

// Flat leaves the switch for the return at the end, which gives every path a value. Having no
// default case lets a compiler warn about a kind that is not listed.
float SpeedOf(Kind kind) {
    switch (kind) {
        case Kind::Lift:
            return kLiftSpeed;
        case Kind::Drop:
            return kDropSpeed;
        case Kind::Flat:
            break;
    }
    return kFlatSpeed;
}

// One recipe serves both the near mesh and the plainer one used at a distance; only the detail
// differs. The parts are stacked upwards: the body, the cap at its top edge and the contact above
// that. The star sits at -0.33, just outside the body's face at -0.32, so that it is not buried in
// it.
art::SharedMesh BatteryMesh(float detail = 1.0f) {
    return art::MeshCache::Shared().Get("EnergyBattery", 1, detail, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        b.RoundedBox({.centre = {0, 0, 0},
                      .halfSize = {0.32f, 0.5f, 0.32f},
                      .radius = 0.14f,
                      .colour = art::Palette::Candy.green,
                      .gloss = art::Gloss::Paint});
        b.RoundedBox({.centre = {0, 0.5f, 0},
                      .halfSize = {0.34f, 0.08f, 0.34f},
                      .radius = 0.05f,
                      .colour = art::Palette::Cream,
                      .gloss = art::Gloss::Paint});
        b.RoundedBox({.centre = {0, 0.64f, 0},
                      .halfSize = {0.12f, 0.08f, 0.12f},
                      .radius = 0.04f,
                      .colour = art::Palette::Gold,
                      .gloss = art::Gloss::Paint});
        b.Star({.centre = {0, 0.0f, -0.33f}, .radius = 0.2f, .depth = 0.06f, .colour = art::Palette::Candy.yellow});
        return b.Build();
    });
}

art::SharedMesh MarkerMesh() {
    return art::MeshCache::Shared().Get("EnergyMarker", 1, 1.0f, [](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        // The profile lists radius and height from the foot to the tip. It starts and ends at
        // radius 0, which closes the cone below and above.
        b.Lathe({.profile = {{0.0f, 0.0f}, {0.22f, 0.0f}, {0.2f, 0.1f}, {0.07f, 0.7f}, {0.0f, 0.72f}},
                 .colour = art::Palette::Candy.orange,
                 .bands = {0.3f, 0.45f},
                 .bandColour = art::Palette::Cream,
                 .gloss = art::Gloss::Paint,
                 .segments = 8});
        return b.Build();
    });
}

art::SharedMesh ChevronMesh(art::Form form = art::Form::Near) {
    // The form is captured by the lambda and is not among the values passed to the cache, so the
    // name has to tell the two apart; under one name, a request could be given the mesh of the
    // other form.
    const char* recipe = form == art::Form::Far ? "EnergyChevron.far" : "EnergyChevron";
    return art::MeshCache::Shared().Get(recipe, 1, 1.0f, [form](std::uint32_t, float detail) {
        art::MeshBuilder b(detail, form);
        // Two mirrored arms, each shifted 0.2 to its side and turned 35 degrees the opposite way,
        // meet in the middle as an arrow.
        for (float side : {-1.0f, 1.0f}) {
            b.RoundedBox({.centre = {side * 0.2f, 0.0f, -side * 0.0f},
                          .halfSize = {0.24f, 0.035f, 0.06f},
                          .radius = 0.025f,
                          .rotation = art::Euler(0.0f, side * 35.0f, 0.0f),
                          .colour = art::Palette::Gold,
                          .gloss = art::Gloss::Paint,
                          .bevelSegments = 1});
        }
        return b.Build();
    });
}

// Both clips move the child "Body" and not the pickup itself, so the trigger on the pickup stays
// put while the battery bobs, turns and shrinks. Spin ends on the pose it began with, 360 degrees
// being 0 again, and so loops without a jump. PickUp switches the body off at 0.35 s, just as its
// scale reaches 0, and has no transition back.
std::shared_ptr<const jv::AnimatorController> PickupController() {
    const auto spin =
        jv::Clip::Make("Spin", 2.0f)
            .Loop()
            .Euler("Body", {{0.0f, jv::vec3(0.0f)}, {2.0f, jv::vec3(0.0f, 360.0f, 0.0f)}})
            .Position("Body", {{0.0f, jv::vec3(0.0f)}, {1.0f, jv::vec3(0, 0.2f, 0)}, {2.0f, jv::vec3(0.0f)}})
            .Build();
    const auto pickUp = jv::Clip::Make("PickUp", 0.35f)
                            .Smooth()
                            .Scale("Body", {{0.0f, jv::vec3(1.0f)}, {0.12f, jv::vec3(1.5f)}, {0.35f, jv::vec3(0.0f)}})
                            .Active("Body", {{0.0f, 1.0f}, {0.34f, 1.0f}, {0.35f, 0.0f}})
                            .Build();
    return jv::AnimatorController::Builder()
        .Trigger("PickUp")
        .State("Spin", spin)
        .State("PickUp", pickUp)
        .Transition("Spin", "PickUp")
        .When("PickUp")
        .Build();
}

void AddPickup(jv::Object& level, art::FarForms& forms, const jv::Spline& spline, float fraction, int index) {
    const art::TrackFrame frame = art::TrackFrameAt(spline, fraction);
    jv::Object& pickup = level.AddChild("Battery " + std::to_string(index));
    // Floats 1.5 m from the rails along the track's own up direction, so it follows the banking
    // and slope of the frame.
    pickup.SetLocalPosition(frame.position + frame.up * 1.5f);
    jv::Object& body = pickup.AddChild("Body");
    auto& renderer = body.Add<jv::MeshRenderer>(BatteryMesh(), art::RideMaterial({.perPixelLight = true}));
    forms.Add({.renderer = &renderer,
               .near = renderer.mesh,
               .far = BatteryMesh(kBatteryPlainDetail),
               .from = kBatteryPlainFrom});
    auto& animator = pickup.Add<jv::Animator>(jv::AnimatorSettings{.controller = PickupController()});
    pickup.Add<jv::SphereCollider>(jv::SphereColliderSettings{.radius = 0.9f, .isTrigger = true});
    pickup.Add<RollerCoasterEnergyBatteryBehaviour>(
        BatterySettings{.containingEnergyAmount = kPickupCharge, .animator = &animator});
}

// The side is -1 or 1 and moves only the cone. The trigger belongs to the marker, is centred on
// the track and reaches 1 m to either side, so a passing cart meets it whichever side the cone is
// on. Turning the marker to the track's frame keeps the box across the rails on bends.
void AddMarker(jv::Object& level, const jv::Spline& spline, float fraction, float side) {
    const art::TrackFrame frame = art::TrackFrameAt(spline, fraction);
    jv::Object& marker = level.AddChild("Marker");
    marker.SetLocalPosition(frame.position);
    marker.SetLocalRotation(jv::LookRotation(frame.forward, frame.up));
    jv::Object& cone = marker.AddChild("Cone");
    cone.SetLocalPosition({side * 0.95f, -0.05f, 0.0f});
    cone.Add<jv::MeshRenderer>(MarkerMesh(), art::RideMaterial());
    marker.Add<jv::BoxCollider>(
        jv::BoxColliderSettings{.center = {0, 0.6f, 0}, .size = {2.0f, 1.2f, 0.4f}, .isTrigger = true});
    marker.Add<RollerCoasterEnergyRoadIndicator>();
}

// A lift: gold chevrons on the ties, and two named ends that a rider can see.
void AddLift(jv::Object& level, art::FarForms& forms, const jv::Spline& spline, float from, float to, int index) {
    jv::Object& lift = level.AddChild("Lift " + std::to_string(index));
    const auto end = [&](const char* name, float fraction) {
        jv::Object& point = lift.AddChild(name);
        point.SetLocalPosition(spline.PositionAt(fraction));
    };
    end("Start", from);
    end("End", to);
    // Length along the curve, which is more than the stretch's length along the ground because the
    // track climbs and sways.
    const float length = (to - from) * spline.Length();
    // One chevron for every 1.6 m, but at least two, which also keeps the division below away from
    // zero. The added half puts each in the middle of its share: 20 m of curve gives 12 chevrons,
    // the first 1/24 of the way up and the last 23/24.
    const int chevrons = std::max(2, static_cast<int>(length / 1.6f));
    for (int i = 0; i < chevrons; ++i) {
        const float fraction = from + (to - from) * (static_cast<float>(i) + 0.5f) / static_cast<float>(chevrons);
        const art::TrackFrame frame = art::TrackFrameAt(spline, fraction);
        jv::Object& chevron = lift.AddChild("Chevron");
        chevron.SetLocalPosition(frame.position + frame.up * 0.06f);
        chevron.SetLocalRotation(jv::LookRotation(frame.forward, frame.up));
        auto& renderer = chevron.Add<jv::MeshRenderer>(ChevronMesh(), art::RideMaterial({.castsShadow = false}));
        // Marked as still, which the battery's entry is not: a chevron keeps its place, while a
        // battery's body moves with its clip.
        forms.Add({.renderer = &renderer,
                   .near = renderer.mesh,
                   .far = ChevronMesh(art::Form::Far),
                   .from = kChevronPlainFrom,
                   .still = true});
    }
}

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// names must match those that RideMoments triggers.
const std::vector<art::GuestTrigger>& RiderTriggers() {
    static const std::vector<art::GuestTrigger> triggers{
        {.name = "Cheer", .clip = art::ClipId::SeatedCheer, .mood = art::Mood::Joy},
        {.name = "Sad", .clip = art::ClipId::Sad, .mood = art::Mood::Sad},
    };
    return triggers;
}

// The ride's end as the riders take it: cheering under confetti at the top, glum when the cart stalls.
class RideMoments : public jv::Component {
public:
    // Keeps plain pointers and owns nothing. The cart must already exist, because OnCreate
    // subscribes to its event.
    RideMoments(RollerCoasterEnergyCartController* cart, std::array<art::GuestRig*, 2> riders, art::Effect* confetti)
        : _cart(cart), _riders(riders), _confetti(confetti) {}

protected:
    void OnCreate() override { _cart->OnComplete.Subscribe(this, &RideMoments::Ended); }

private:
    void Ended(bool success) {
        for (art::GuestRig* rider : _riders) {
            rider->Trigger(success ? "Cheer" : "Sad");
        }
        if (success) {
            // The burst starts 2.2 m above the cart's position at that moment, over the riders'
            // heads.
            _confetti->Burst(GetObject().Position() + jv::vec3(0.0f, 2.2f, 0.0f));
        }
    }

    RollerCoasterEnergyCartController* _cart;
    std::array<art::GuestRig*, 2> _riders;
    art::Effect* _confetti;
};

// Each stream hangs on its own child of the cart and so travels with it. The seeds count up from
// 17, so that the streams on the two sides do not throw the same pattern in step.
std::vector<art::Stream*> AddStreams(jv::Object& cart, const char* name, const art::EffectSettings& look,
                                     std::vector<jv::vec3> spots) {
    std::vector<art::Stream*> streams;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        jv::Object& spot = cart.AddChild(std::string(name) + " " + std::to_string(i));
        spot.SetLocalPosition(spots[i]);
        art::EffectSettings settings = look;
        settings.seed = 17 + i;
        streams.push_back(&spot.Add<art::Stream>(art::StreamSettings{.particles = settings}));
    }
    return streams;
}

art::EffectSettings Sparks() {
    art::EffectSettings sparks = art::EffectSettings::Sparkle();
    // Thrown backwards and a little upwards, in the same -z direction in which the spots lie
    // behind the cart's middle.
    sparks.direction = {0.0f, 0.6f, -1.0f};
    sparks.speed = 3.0f;
    sparks.lifetime = 0.45f;
    return sparks;
}

// Lays the track first, since everything else is placed by its fractions. The loop over the
// stretches then sets out the scenery and collects the trigger points; the follower takes the
// collected points; and the cart controller, which needs the follower, comes after that. The
// ride's end effects and the level manager go last because they take the finished cart.
void BuildLevel(jv::Object& level, const LevelRow& row) {
    const Laid laid = LayTrack(row);
    art::SpawnRidePark(level, laid.spline, {.seed = row.seed});
    jv::SplinePath& path = art::AddTrack(level, laid.spline, 100 + row.seed);
    art::AddStation(level, laid.spline, row.seed);

    jv::Object& cartObject = level.AddChild("Cart");
    std::vector<art::Stream*> speed = AddStreams(cartObject, "SpeedLines", art::EffectSettings::SpeedLines(),
                                                 {{-1.4f, 0.6f, -0.9f}, {1.4f, 0.6f, -0.9f}});  // beside the cart
    std::vector<art::Stream*> sparks =
        AddStreams(cartObject, "Sparks", Sparks(), {{-0.55f, 0.1f, -0.7f}, {0.55f, 0.1f, -0.7f}});

    // The track's points call the cart, which is made once the follower has its points.
    art::TrackPoints points;
    // A shared slot for the cart's pointer. The callbacks copy the slot while it is still empty
    // and read it only when a point is crossed, by which time it has been filled below. Sharing
    // also keeps it alive after this function returns, which capturing a local by reference would
    // not.
    auto cart = std::make_shared<RollerCoasterEnergyCartController*>(nullptr);
    auto& forms = level.Add<art::FarForms>();
    int lifts = 0;
    int pickups = 0;
    for (std::size_t i = 0; i < row.stretches.size(); ++i) {
        const Stretch& stretch = row.stretches[i];
        const float from = laid.starts[i];
        const float to = laid.ends[i];
        const float speedValue = SpeedOf(stretch.kind);
        // The first stretch needs no speed point: each row opens with a lift, whose speed is 0,
        // and the follower is made with speed 0 as well.
        if (i > 0) {
            points.Add(from, [cart, speedValue] { (*cart)->TargetSpeed(speedValue); });
        }
        if (stretch.kind == Kind::Lift) {
            AddLift(level, forms, laid.spline, from, to, lifts++);
            // Set slightly past the foot, so that the camera turns after the lift's speed point
            // and not at the same fraction; on a 200 m track the gap is 0.4 m. The top needs no
            // such offset to turn the camera back.
            points.Add(from + 0.002f, [cart] { (*cart)->SetCamera(false); });
            points.Add(to, [cart] { (*cart)->SetCamera(true); });
        }
        if (stretch.pickup) {
            AddPickup(level, forms, laid.spline, (from + to) / 2.0f, pickups++);
        }
        if (stretch.kind == Kind::Flat) {
            // One marker for each full 9 m, so a flat shorter than that would get none. A flat of
            // 26 m has two, at a quarter and three quarters of its length, with the cones on
            // alternate sides.
            const int markers = static_cast<int>(stretch.length / kMarkerSpacing);
            for (int m = 0; m < markers; ++m) {
                const float fraction =
                    from + (to - from) * (static_cast<float>(m) + 0.5f) / static_cast<float>(markers);
                AddMarker(level, laid.spline, fraction, m % 2 == 0 ? -1.0f : 1.0f);
            }
        }
    }
    // Made only after the loop, because it is given the list of triggers as it stands here; a
    // point added later would not be in it.
    auto& follower = cartObject.Add<jv::SplineFollower>(jv::SplineFollowerSettings{
        .path = &path, .speed = 0.0f, .bankDegrees = 26.0f, .bankPerTurn = 55.0f, .triggers = points.triggers});
    points.Bind(follower, cartObject);
    // The cart at the look's size for a chase view; its trigger grows with it, so that it takes what it touches.
    constexpr float kCartScale = art::kChaseCartScale;
    art::CartRig rig = art::AddCart(cartObject, row.seed, RiderTriggers(), {.scale = kCartScale});
    // Raises the visible cart above the follower's point on the track. The streams and the
    // collider belong to cartObject and are not moved by this.
    rig.object->SetLocalPosition({0.0f, 0.22f, 0.0f});
    cartObject.Add<jv::SphereCollider>(jv::SphereColliderSettings{
        .center = {0, 0.8f * kCartScale, 0}, .radius = 0.7f * kCartScale, .isTrigger = true});
    *cart = &cartObject.Add<RollerCoasterEnergyCartController>(CartSettings{
        .splineFollower = &follower,
        .track = &path,
        .mainSpeedParticles = speed,
        .fireSparkleParticles = sparks,
        .maxSpeedReachTime = kReachTime,
        .batteryDecreasePerFrame = row.drain,
        .cameraNormalAngle = kCameraNormalOffset,
        .cameraLongAngle = kCameraLongOffset,
        .cameraNormalEuler = kCameraNormalEuler,
        .cameraLongEuler = kCameraLongEuler,
        .maxSpeed = kMaxSpeed,
    });
    // Sits on the cart's object, as RideMoments does, so the confetti and the position it bursts
    // from belong to the same object.
    auto& confetti = cartObject.Add<art::Effect>(art::EffectSettings::Confetti());
    cartObject.Add<RideMoments>(*cart, rig.riders, &confetti);
    level.Add<RollerCoasterEnergyLevelManager>(*cart);
}

}  // namespace

// Pairs the table with its builder: BuildLevel is given one row at a time, and the table itself
// lasts as long as the program.
std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::RollerCoasterEnergy_Minigame
