// HeightPass's scene: the entrance of a ride on the park's paving, the height gauge behind the spot where
// each guest is measured, its striped arm slid out across behind the guest's head at the mark (and back
// into the post while guests step up, so that none walks through it), the ride's gate on the right (where tall guests
// go) and the way back to the park on the left, a red carpet between rope posts along the queue and a
// mat with footprints on the spot; and the canvas: a touch area over the whole screen, the two decision
// indicators at the sides, the red flash, and the hand with its hint, which leave at the first touch. The
// camera's eye is at the mark's height, so the arm shows exactly where a head of that height would reach,
// whatever their depths. The guests come from Levels.cpp.

#include <array>
#include <cmath>

#include "art/Backdrop.h"
#include "art/Effects.h"
#include "art/FitWidth.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/Park.h"
#include "art/widgets/Widgets.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/HeightPass/HeightPass.h"
#include "minigames/HeightPass/HeightPassInputManager.h"
#include "minigames/HeightPass/HeightPassLevelManager.h"
#include "minigames/HeightPass/HeightPassMeterBehaviour.h"
#include "minigames/HeightPass/HeightPassMinigameManager.h"
#include "minigames/HeightPass/HeightPassQueueManager.h"
#include "minigames/HeightPass/HeightPassersBehaviour.h"

namespace MiniGames::HeightPass_Minigame {
namespace {

using namespace HeightPassScripts;
using art::Palette;

constexpr int kEndGameScore = 150;
constexpr float kPropDetail = 1.0f;
constexpr float kRopePostDetail = 0.6f;  // thin posts, which show no facets at a lower count

// The camera: the stall view drawn back so that a whole guest and the gauge fill the frame, its eye at the
// gauge's mark (the level's own height replaces this one) and looking a little down.
// The guest stands low in the frame, so that the lower part of the screen holds legs and the lane, not
// bare paving.
constexpr art::CameraPreset kView{.verticalFovDegrees = 44.0f,
                                  .pitchDownDegrees = 4.0f,
                                  .height = 1.8f,
                                  .back = 4.6f,
                                  .fogNear = 18.0f,
                                  .fogFar = 130.0f,
                                  .bend = 0.0007f};
constexpr jv::vec3 kViewSubject{0.05f, 0.0f, 0.0f};

// The gauge, in metres from its foot. Its top stays low enough that, with the camera's eye at the mark,
// post and star show under the panel's counters at every screen shape.
constexpr float kGaugeX = 1.0f;  // from the spot: clear of a head stepping up past it
constexpr float kGaugeZ = 0.8f;  // from the spot: behind the guest's head, in front of the next one's
constexpr float kPostRadius = 0.075f;
constexpr float kPostAboveMark = 0.45f;  // over the tallest head, which is 0.3 over the mark
constexpr float kTopStarRadius = 0.2f;
constexpr float kTopStarAbove = 0.17f;  // its middle over the post's top
// The arm slides out of a sleeve at the mark across behind the guest, and back in: it stays at the
// mark's height and in the plane between the measured head and the next, so it never meets a head, nor
// rises over the post.
constexpr jv::vec3 kSleeveHalf{0.15f, 0.09f, 0.1f};
constexpr float kArmLength = 1.85f;  // across behind the guest, past the head's far side
constexpr float kArmRadius = 0.045f;
constexpr float kArmInTheSleeve = 0.05f;  // of its length: the part left out of sight inside the sleeve
constexpr float kTipStarRadius = 0.14f;
constexpr float kTipStarGap = 0.1f;  // from the arm's end to the star's middle
constexpr float kArmSeconds = 0.25f;
constexpr float kTargetDepth = 1.9f;   // the target's size across the ray: it reaches the spot's head
constexpr float kTargetHeight = 3.0f;  // from the mark up

// Where guests leave, from the spot.
constexpr jv::vec3 kAcceptedOut{4.2f, 0.0f, -0.7f};
constexpr jv::vec3 kRejectedOut{-4.2f, 0.0f, 0.6f};  // behind the spot, so a leaving guest does not loom
constexpr float kFaceRight = 270.0f;                 // yaw that turns a guest's face to +X
constexpr float kFaceLeft = 90.0f;

// Canvas layout, in canvas units.
constexpr float kIndicatorInset = 170.0f;
constexpr float kIndicatorRise = -330.0f;  // below the middle, where the arm crosses, beside the legs
constexpr float kArrowSize = 150.0f;
constexpr float kThumbSize = 150.0f;
constexpr float kIconUnit = 100.0f;  // canvas units in one unit of the thumbs' motions
constexpr float kHandSwing = 190.0f;
constexpr float kHandSeconds = 0.8f;
constexpr float kHandAboveBottom = 470.0f;
constexpr float kFlashAlpha = 0.35f;
constexpr jv::vec2 kVerdictAt{0.0f, -art::kPanelHeight - 200.0f};  // from the top middle, under the panel
constexpr jv::vec2 kVerdictSize{900.0f, 170.0f};
constexpr float kVerdictPopSeconds = 0.2f;
constexpr float kVerdictHoldSeconds = 0.9f;
constexpr float kConfettiHeight = 2.4f;  // metres over the spot

art::SharedMesh Mesh(const char* recipe, std::uint32_t seed, const art::MeshCache::Recipe& build,
                     float detail = kPropDetail) {
    return art::MeshCache::Shared().Get(recipe, seed, detail, build);
}

// The post is a growth chart: bands of candy colours from the foot up to the mark, so the mark reads as the
// top of the chart wherever the arm stands, and cream with red stripes above it, up to a star a little over
// the tallest guest.
constexpr float kPostFootTop = 0.12f;
constexpr int kChartBands = 6;

jv::MeshData BuildGaugePost(float mark, float detail) {
    art::MeshBuilder b{detail};
    const float top = mark + kPostAboveMark;
    b.Lathe({.profile = {{0.2f, 0.0f}, {0.2f, 0.08f}, {kPostRadius, kPostFootTop}},
             .colour = Palette::Cream,
             .gloss = art::Gloss::Paint});
    const std::array<art::Colour, kChartBands> chart{Palette::Candy.purple, Palette::Candy.blue,   Palette::Candy.green,
                                                     Palette::Candy.yellow, Palette::Candy.orange, Palette::Candy.red};
    const float band = (mark - kPostFootTop) / static_cast<float>(kChartBands);
    for (int i = 0; i < kChartBands; ++i) {
        const float from = kPostFootTop + band * static_cast<float>(i);
        b.Lathe({.profile = {{kPostRadius, from}, {kPostRadius, from + band}},
                 .colour = chart[static_cast<std::size_t>(i)],
                 .gloss = art::Gloss::Paint});
    }
    b.Lathe({.profile = {{kPostRadius, mark}, {kPostRadius, top}, {0.0f, top}},
             .colour = Palette::Cream,
             .stripes = 3,
             .stripeColour = Palette::Candy.red,
             .gloss = art::Gloss::Paint});
    b.Star({.centre = {0.0f, top + kTopStarAbove, 0.0f}, .radius = kTopStarRadius, .colour = Palette::Gold});
    return b.Build();
}

// The gauge proper, which the rules pop in as the queue steps up and shrink at each decision: the arm's
// sleeve, round the post at the mark.
jv::MeshData BuildSleeve(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    b.RoundedBox(
        {.halfSize = kSleeveHalf, .radius = 0.04f, .colour = Palette::Candy.yellow, .gloss = art::Gloss::Paint});
    return b.Build();
}

// The measuring arm from its sleeve on the post: a yellow bar with red bands along -X.
jv::MeshData BuildArm(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    constexpr int kBands = 7;
    const float band = kArmLength / (2.0f * kBands);
    for (int i = 0; i < 2 * kBands; ++i) {
        const float from = -band * static_cast<float>(i);
        b.Tube({.points = {{from, 0.0f, 0.0f}, {from - band, 0.0f, 0.0f}},
                .radii = {kArmRadius},
                .colour = i % 2 == 0 ? Palette::Candy.yellow : Palette::Candy.red,
                .gloss = art::Gloss::Paint});
    }
    return b.Build();
}

// The star at the arm's end, beyond the guest's head.
jv::MeshData BuildArmTip(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    b.Star({.radius = kTipStarRadius, .colour = Palette::Gold});
    return b.Build();
}

// Slides the arm out across behind the guest once one stands on the spot, and back into its sleeve at the
// decision, so that neither the guest walking off nor the next one stepping up passes through it. The
// star at its end comes out with it, growing from the sleeve. It starts in.
class MeasuringArm : public jv::Component {
public:
    explicit MeasuringArm(jv::Object& tip) : _tip(tip) {}

protected:
    void OnStart() override {
        jv::Object* level = GetObject().Parent()->Parent();
        if (auto* queue = level->Get<HeightPassQueueManager>()) {
            queue->OnPasserMoved.Subscribe(this, &MeasuringArm::SlideOut);
        }
        if (auto* rules = level->Get<HeightPassLevelManager>()) {
            rules->OnStageComplete.Subscribe(this, &MeasuringArm::SlideIn);
        }
        Extend(_out);
    }

private:
    void SlideIn(bool) { SlideTo(kArmInTheSleeve); }
    void SlideOut(HeightPassersBehaviour*) { SlideTo(1.0f); }

    void SlideTo(float out) {
        jv::Object& arm = GetObject();
        jv::Tweens::CancelAll(arm);
        jv::Tweens::Value(
            arm, [this] { return _out; }, out, kArmSeconds, [this](float now) { Extend(now); })
            .SetEase(jv::Ease::OutQuad);
    }

    // `out`: how much of the arm's length stands out of the post, 0 to 1.
    void Extend(float out) {
        _out = out;
        GetObject().SetLocalScale({out, 1.0f, 1.0f});
        const jv::vec3 hinge = GetObject().LocalPosition();
        _tip.SetLocalPosition(hinge - (kArmLength + kTipStarGap) * out * jv::kRight);
        _tip.SetLocalScale(jv::vec3(out));
    }

    jv::Object& _tip;
    float _out = kArmInTheSleeve;
};

// The ride's gate: two striped posts and an arched sign.
jv::MeshData BuildGate(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    constexpr float kHalfWidth = 0.9f;
    constexpr float kHeight = 2.7f;
    for (float side : {-1.0f, 1.0f}) {
        b.Lathe({.base = {0.0f, 0.0f, side * kHalfWidth},
                 .profile = {{0.16f, 0.0f}, {0.12f, 0.1f}, {0.12f, kHeight}, {0.0f, kHeight + 0.05f}},
                 .colour = Palette::Candy.purple,
                 .stripes = 5,
                 .stripeColour = Palette::Cream,
                 .gloss = art::Gloss::Paint});
        b.Ellipsoid({.centre = {0.0f, kHeight + 0.12f, side * kHalfWidth},
                     .radii = jv::vec3(0.17f),
                     .colour = Palette::Gold,
                     .gloss = art::Gloss::Paint});
    }
    b.RoundedBox({.centre = {0.0f, kHeight - 0.25f, 0.0f},
                  .halfSize = {0.08f, 0.28f, kHalfWidth + 0.05f},
                  .radius = 0.07f,
                  .colour = Palette::Candy.pink,
                  .gloss = art::Gloss::Paint});
    b.Tube({.points = {{0.0f, kHeight, -kHalfWidth}, {0.0f, kHeight + 0.45f, 0.0f}, {0.0f, kHeight, kHalfWidth}},
            .radii = {0.07f},
            .colour = Palette::Candy.yellow,
            .gloss = art::Gloss::Paint});
    return b.Build();
}

// A queue post and the sagging rope to the next one, `span` metres on along +Z.
jv::MeshData BuildRopePost(std::uint32_t spanCm, float detail) {
    art::MeshBuilder b{detail};
    const float span = static_cast<float>(spanCm) / 100.0f;
    b.Lathe({.profile = {{0.16f, 0.0f}, {0.16f, 0.05f}, {0.045f, 0.08f}, {0.045f, 0.95f}, {0.0f, 0.98f}},
             .colour = Palette::Gold,
             .gloss = art::Gloss::Paint});
    b.Ellipsoid(
        {.centre = {0.0f, 1.0f, 0.0f}, .radii = jv::vec3(0.075f), .colour = Palette::Gold, .gloss = art::Gloss::Paint});
    b.Tube({.points = {{0.0f, 0.9f, 0.0f}, {0.0f, 0.72f, span * 0.5f}, {0.0f, 0.9f, span}},
            .radii = {0.03f},
            .colour = Palette::Candy.red,
            .sides = 6});
    return b.Build();
}

// The queue's lane: a red carpet with gold edges from just in front of the spot back into the park, and
// the spot itself, a round yellow mat with two footprints where each guest stands to be measured. Both lie
// flat on the paving, a centimetre thick at most.
constexpr float kLaneHalfWidth = 0.78f;  // inside the rope posts
constexpr float kLaneFront = -3.2f;      // metres from the spot, towards the camera: past the frame's foot
constexpr float kLaneLength = 18.0f;
constexpr float kLaneThickness = 0.008f;
constexpr float kMatRadius = 0.62f;
const art::Colour kCarpet = art::Hex(0xE8394F);
const art::Colour kCarpetEdge = art::Hex(0xFFC83D);

jv::MeshData BuildLane(std::uint32_t, float detail) {
    art::MeshBuilder b{detail};
    const float middle = kLaneFront + kLaneLength * 0.5f;
    b.RoundedBox({.centre = {0.0f, kLaneThickness * 0.5f, middle},
                  .halfSize = {kLaneHalfWidth, kLaneThickness * 0.5f, kLaneLength * 0.5f},
                  .radius = kLaneThickness * 0.4f,
                  .colour = kCarpet,
                  .bevelSegments = 1});
    for (float side : {-1.0f, 1.0f}) {
        b.RoundedBox({.centre = {side * (kLaneHalfWidth - 0.05f), kLaneThickness + 0.001f, middle},
                      .halfSize = {0.035f, 0.002f, kLaneLength * 0.5f - 0.04f},
                      .radius = 0.0015f,
                      .colour = kCarpetEdge,
                      .bevelSegments = 1});
    }
    b.Lathe({.profile =
                 {{0.0f, 0.0f}, {kMatRadius, 0.0f}, {kMatRadius, 2.0f * kLaneThickness}, {0.0f, 2.0f * kLaneThickness}},
             .colour = Palette::Candy.yellow,
             .gloss = art::Gloss::Paint});
    b.Torus({.centre = {0.0f, 2.0f * kLaneThickness, 0.0f},
             .radius = kMatRadius - 0.06f,
             .thickness = 0.018f,
             .colour = Palette::White,
             .segments = 28,
             .sides = 4});
    for (float side : {-1.0f, 1.0f}) {
        const jv::vec3 foot{side * 0.14f, 2.0f * kLaneThickness + 0.002f, 0.0f};
        b.Ellipsoid({.centre = foot, .radii = {0.075f, 0.004f, 0.15f}, .colour = Palette::Candy.red});
        b.Ellipsoid({.centre = foot + jv::vec3(0.0f, 0.0f, -0.2f),
                     .radii = {0.06f, 0.004f, 0.06f},
                     .colour = Palette::Candy.red});
    }
    return b.Build();
}

jv::Object& Place(jv::Object& parent, const char* name, jv::vec3 at, float yaw = 0.0f) {
    jv::Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    object.SetLocalEuler({0.0f, yaw, 0.0f});
    return object;
}

void AddMesh(jv::Object& object, art::SharedMesh mesh) {
    object.Add<jv::MeshRenderer>(std::move(mesh), jv::Material{.perPixelLight = true});
}

jv::Camera& AddCamera(jv::Object& level, const StageLayout& layout) {
    art::CameraPreset preset = kView;
    preset.height = layout.gaugeHeight;
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), preset);
    jv::Object& camera = level.AddChild("Camera");
    const art::CameraPose pose = art::CameraPoseOf(preset, layout.spot + kViewSubject);
    camera.SetLocalPose(pose.position, pose.rotation);
    camera.SetTag("MainCamera");
    jv::Camera& view = camera.Add<jv::Camera>(art::CameraSettingsOf(preset));
    camera.Add<art::FitWidth>();
    return view;
}

// The post stands for the whole level. The gauge the rules scale sits on it at the mark: the sleeve, the
// arm and its star, and the target, which catches the rays of heads at or above the mark.
jv::Object& AddGauge(jv::Object& level, const StageLayout& layout, Stage& stage) {
    const jv::vec3 foot = layout.spot + jv::vec3(kGaugeX, 0.0f, kGaugeZ);
    const float mark = layout.gaugeHeight;
    const auto markCm = static_cast<std::uint32_t>(std::lround(mark * 100.0f));
    AddMesh(Place(level, "GaugePost", foot), Mesh("heightpass/gauge-post", markCm, [mark](std::uint32_t, float detail) {
                return BuildGaugePost(mark, detail);
            }));
    jv::Object& gauge = Place(level, "HeightMeter", foot + mark * jv::kUp);
    AddMesh(gauge, Mesh("heightpass/sleeve", 0, BuildSleeve));
    stage.meter = &gauge.Add<HeightPassMeterBehaviour>();
    Place(gauge, "GaugeLine", jv::vec3(0.0f));
    jv::Object& arm = Place(gauge, "Arm", jv::vec3(0.0f));
    AddMesh(arm, Mesh("heightpass/arm", 0, BuildArm));
    jv::Object& tip = Place(gauge, "ArmTip", jv::vec3(0.0f));
    AddMesh(tip, Mesh("heightpass/arm-tip", 0, BuildArmTip));
    arm.Add<MeasuringArm>(tip);
    jv::Object& target = Place(gauge, "Target", {0.0f, kTargetHeight / 2.0f, 0.0f});
    target.SetLayer(kGaugeLayer);
    AddTriggerBox(target, {0.3f, kTargetHeight, kTargetDepth});
    return gauge;
}

void AddPlace(jv::Object& level, const StageLayout& layout) {
    // The paving under the entrance lies in the plane of the backdrop's, over most of it.
    constexpr jv::vec3 kGroundAt{0.0f, 0.0f, 4.0f};
    const jv::vec2 groundMiddle{kGroundAt.x, kGroundAt.z};
    const art::GroundRect paved{groundMiddle - art::kPavingHalfSide, groundMiddle + art::kPavingHalfSide};
    art::SpawnBackdrop(level, {.seed = layout.seed, .detail = 0.5f, .nearEdge = 7.0f, .ownGround = paved});
    jv::Object& ground = Place(level, "Ground", kGroundAt);
    ground.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Ground, layout.seed, kPropDetail),
                                 jv::Material{.softShadow = true});
    level.AddChild("Lane").SetLocalPosition(layout.spot);
    level.Find("Lane")->Add<jv::MeshRenderer>(Mesh("heightpass/lane", 0, BuildLane),
                                              jv::Material{.castsShadow = false, .softShadow = true});
    AddMesh(Place(level, "Gate", layout.spot + jv::vec3(2.6f, 0.0f, 0.2f)), Mesh("heightpass/gate", 0, BuildGate));
    AddMesh(Place(level, "Tent", layout.spot + jv::vec3(3.6f, 0.0f, 3.2f), -20.0f),
            art::ParkPiece(art::Piece::Tent, layout.seed + 4, kPropDetail));
    AddMesh(Place(level, "Tree", layout.spot + jv::vec3(-2.9f, 0.0f, 2.6f)),
            art::ParkPiece(art::Piece::Tree, layout.seed + 2, kPropDetail));
    AddMesh(Place(level, "Lamp", layout.spot + jv::vec3(-1.9f, 0.0f, 0.9f)),
            art::ParkPiece(art::Piece::Lamp, layout.seed, kPropDetail));
    constexpr std::uint32_t kSpanCm = 130;
    for (int post = 0; post < 4; ++post) {
        const float z = 0.9f + 1.3f * static_cast<float>(post);
        for (float side : {-0.95f, 0.95f}) {
            AddMesh(Place(level, "RopePost", layout.spot + jv::vec3(side, 0.0f, z)),
                    Mesh("heightpass/rope", kSpanCm, BuildRopePost, kRopePostDetail));
        }
    }
}

art::Effect& AddEffect(jv::Object& level, const char* name, art::EffectSettings settings) {
    return level.AddChild(name).Add<art::Effect>(std::move(settings));
}

art::EffectSettings SadPuff() {
    art::EffectSettings puff = art::EffectSettings::Puff();
    puff.colours = {{0.56f, 0.72f, 1.0f, 0.9f}, {0.75f, 0.82f, 1.0f, 0.9f}};
    return puff;
}

// One side's indicator: the arrow, and the thumbs icon in a holder whose unit is kIconUnit canvas units.
SpriteChangeSettings AddIndicator(jv::Object& canvas, const char* name, float anchorX, float towardsMiddle,
                                  const char* arrow, const char* thumbsIcon) {
    jv::Object& side =
        jv::CreateElement(canvas, name, art::At({anchorX, 0.5f}, {towardsMiddle, kIndicatorRise}, {300, 400}));
    jv::Text& arrowText = art::AddIcon(side, "Arrow", art::At({0.5f, 0.5f}, {0, -90}, {260, 200}), arrow, kArrowSize);
    jv::Object& holder = jv::CreateElement(side, "Holder", art::At({0.5f, 0.5f}, {0, 90}, {1, 1}));
    holder.SetLocalScale(jv::vec3(kIconUnit, kIconUnit, 1.0f));
    const float unitSize = kThumbSize / kIconUnit;
    jv::Text& thumbs = art::AddIcon(holder, "Thumbs", art::At({0.5f, 0.5f}, {0, 0}, {unitSize * 1.4f, unitSize * 1.4f}),
                                    thumbsIcon, unitSize);
    return {.thumbsObject = &thumbs.GetObject(), .arrowSprite = &arrowText};
}

// The hand sweeps to the right over the hint and back.
jv::Object& AddTutorial(jv::Object& canvas) {
    jv::Object& tutorial = jv::CreateStretched(canvas, "Tutorial");
    art::AddHint(tutorial, "TALL ENOUGH? SWIPE RIGHT!");
    jv::Text& hand =
        art::AddHand(tutorial, "Hand", art::At({0.5f, 0.0f}, {-kHandSwing / 2.0f, kHandAboveBottom}, {216, 216}));
    jv::Object& handObject = hand.GetObject();
    jv::Tweens::MoveLocal(handObject, handObject.LocalPosition() + jv::vec3(kHandSwing, 0.0f, 0.0f), kHandSeconds)
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
    return tutorial;
}

jv::Object& AddCanvas(jv::Object& level, Stage& stage) {
    jv::Object& canvas = level.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    stage.input = &touch.Add<HeightPassInputManager>();
    jv::Object& flash = jv::CreateStretched(canvas, "RedFlash");
    flash.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0xFF4757, kFlashAlpha), .raycastTarget = false});
    flash.SetActive(false);
    stage.redFlash = &flash;
    stage.accept = AddIndicator(canvas, "AcceptSide", 1.0f, -kIndicatorInset, "\u27A1", "👍");
    stage.reject = AddIndicator(canvas, "RejectSide", 0.0f, kIndicatorInset, "\u2B05", "👎");
    stage.tutorialHand = &AddTutorial(canvas);
    return canvas;
}

// How a decision looks beyond the rules' shake and red flash: a right one throws confetti over the gauge
// and says so, a wrong one names the guest's real height. The guest's own cheer or sulk follows the
// choice (the rules' triggers), so without this a too-short guest let through would look like a success.
class DecisionMoments : public jv::Component {
public:
    DecisionMoments(jv::Text& verdict, art::Effect& confetti, jv::vec3 confettiAt)
        : _verdict(verdict), _confetti(confetti), _confettiAt(confettiAt) {}

protected:
    void OnCreate() override {
        if (auto* level = GetObject().Get<HeightPassLevelManager>()) {
            _level = level;
            level->OnStageComplete.Subscribe(this, &DecisionMoments::Decided);
        }
    }

private:
    void Decided(bool right) {
        const HeightPassersBehaviour* guest = _level->CurrentPasser();
        const bool tall = guest && guest->Detector().IsSuitable();
        if (right) {
            _confetti.Burst(_confettiAt);
            Show(tall ? "WELCOME ABOARD!" : "NICE CATCH!", jv::Rgb(0x5CE65C));
        } else {
            Show(tall ? "OOPS! TALL ENOUGH!" : "OOPS! TOO SHORT!", jv::Rgb(0xFF5C5C));
        }
    }

    void Show(const char* text, jv::Colour colour) {
        jv::Object& word = _verdict.GetObject();
        jv::Tweens::CancelAll(word);
        _verdict.text = text;
        _verdict.look.colour = colour;
        word.SetLocalScale(jv::vec3(0.0f));
        jv::Tweens::Sequence(word)
            .Append(jv::Tweens::Scale(word, jv::vec3(1.0f), kVerdictPopSeconds).SetEase(jv::Ease::OutBack))
            .AppendDelay(kVerdictHoldSeconds)
            .Append(jv::Tweens::Scale(word, jv::vec3(0.0f), kVerdictPopSeconds).SetEase(jv::Ease::InBack));
    }

    jv::Text& _verdict;
    art::Effect& _confetti;
    jv::vec3 _confettiAt;
    HeightPassLevelManager* _level = nullptr;
};

jv::Text& AddVerdict(jv::Object& canvas) {
    jv::Text& verdict =
        art::AddText(canvas, "Verdict", art::At({0.5f, 1.0f}, kVerdictAt, kVerdictSize), "", art::TextRole::Title);
    verdict.layout.bestFit = true;
    verdict.layout.maxSize = art::RoleSize(art::TextRole::Title);
    verdict.raycastTarget = false;
    verdict.GetObject().SetLocalScale(jv::vec3(0.0f));
    return verdict;
}

void BuildMiniGame(jv::Object& root) {
    root.Add<HeightPassMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::HeightPass,
                                                .endGameScore = kEndGameScore},
        HeightPassSettings{.levels = LevelTemplates()});
}

}  // namespace

Stage BuildStage(jv::Object& level, const StageLayout& layout) {
    Stage stage;
    stage.camera = &AddCamera(level, layout);
    AddPlace(level, layout);
    stage.heightMeter = &AddGauge(level, layout, stage);
    stage.acceptedOut = &Place(level, "AcceptedOut", layout.spot + kAcceptedOut, kFaceRight);
    stage.rejectedOut = &Place(level, "RejectedOut", layout.spot + kRejectedOut, kFaceLeft);
    stage.happy = &AddEffect(level, "Happy", art::EffectSettings::Sparkle());  // the guest's own glee
    stage.sad = &AddEffect(level, "Sad", SadPuff());
    stage.canvas = &AddCanvas(level, stage);
    art::Effect& confetti = AddEffect(level, "Confetti", art::EffectSettings::Confetti());
    level.Add<DecisionMoments>(AddVerdict(*stage.canvas), confetti,
                               layout.spot + jv::vec3(kGaugeX, kConfettiHeight, kGaugeZ));
    return stage;
}

jv::Template MiniGameTemplate() {
    return jv::Template("HeightPass", BuildMiniGame, false);
}

}  // namespace MiniGames::HeightPass_Minigame
