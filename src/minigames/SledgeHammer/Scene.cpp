// SledgeHammer's scene: the park, the camera that pulls back at the strike so that the whole column shows,
// and the canvas: a touch area over the whole screen, the prompt to start, the timing cross (a horizontal
// and a vertical track with a marker each, green in the middle, with the hint to stop each fist in the
// green), the power gauge with the countdown and the tapping prompt, and the praise word. Each piece comes in and goes
// out with a small clip; the clips' events start the sweep and the countdown. The machine and the character come from
// Levels.cpp.

#include "art/Backdrop.h"
#include "art/FitWidth.h"
#include "art/Light.h"
#include "art/Park.h"
#include "art/widgets/Widgets.h"
#include "components/CountdownTimerBehaviour.h"
#include "components/GenericInputHandler.h"
#include "components/HideWhileCovered.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/SledgeHammer/SledgeHammer.h"
#include "minigames/SledgeHammer/SledgeHammerAccuracyIndicator.h"
#include "minigames/SledgeHammer/SledgeHammerFeedbackController.h"
#include "minigames/SledgeHammer/SledgeHammerMinigameManager.h"
#include "minigames/SledgeHammer/SledgeHammerPowerIndicator.h"

namespace MiniGames::SledgeHammer_Minigame {
namespace {

using namespace SledgeHammerScripts;

constexpr int kEndGameScore = 150;
constexpr int kItemPrice = 500;  // primary money for the offered item: a few won levels' worth

// Close on the character and the pad while the swing is set; drawn back for the whole column at the strike.
constexpr art::CameraPreset kNear{
    .verticalFovDegrees = 50.0f, .pitchDownDegrees = 5.0f, .height = 2.5f, .back = 6.6f, .fogNear = 20.0f};
constexpr art::CameraPreset kFar{
    .verticalFovDegrees = 50.0f, .pitchDownDegrees = 2.0f, .height = 3.1f, .back = 8.4f, .fogNear = 20.0f};
constexpr jv::vec3 kSubject{0.0f, 0.0f, 0.0f};
constexpr float kZoomSeconds = 0.9f;

// The timing cross, in canvas units, hung from the top of the screen so that its vertical track ends a
// little under the panel at every screen shape.
constexpr float kTrackHalf = 330.0f;  // the markers' travel either side of the middle
constexpr float kTrackThickness = 64.0f;
constexpr float kMarkerSize = 96.0f;
constexpr float kUnderPanel = 60.0f;  // room for the entry's overshoot too
constexpr float kCrossBelowTop = art::kPanelHeight + kUnderPanel + kTrackHalf + kMarkerSize / 2.0f;
constexpr float kSweetSpot = 0.1f;  // fraction of the track each side of the middle drawn green
// The power gauge, on the left.
constexpr jv::vec2 kGaugeAnchor{0.0f, 0.48f};
constexpr jv::vec2 kGaugeOffset{120.0f, 0.0f};
constexpr jv::vec2 kGaugeSize{104.0f, 576.0f};

const jv::Colour kTrackColour = jv::Rgb(0x3A2A72);
const jv::Colour kSweetColour = jv::Rgb(0x4FD65A);

std::shared_ptr<const jv::Clip> ScaleClip(const std::string& body, const char* name, float seconds,
                                          std::vector<jv::ClipKey> keys, std::vector<jv::ClipKey> active) {
    return jv::Clip::Make(name, seconds).Smooth().Scale(body, std::move(keys)).Active(body, std::move(active)).Build();
}

// Hidden -> Enter -> Shown -> Exit -> Hidden on the triggers "Enter" and "Exit"; the clips move the child
// `body`, so the animator keeps running while its body is hidden. `enterEvent` is raised as the entry ends.
std::shared_ptr<const jv::AnimatorController> EnterExitController(const std::string& body, const char* enterEvent,
                                                                  const char* exitEvent) {
    constexpr float kEnter = 0.45f;
    constexpr float kExit = 0.3f;
    const auto hidden = ScaleClip(body, "Hidden", 0.01f, {{0.0f, jv::vec3(0.0f)}}, {{0.0f, 0.0f}});
    auto enter = jv::Clip::Make("Enter", kEnter)
                     .Smooth()
                     .Scale(body, {{0.0f, jv::vec3(0.0f)}, {0.3f, jv::vec3(1.08f)}, {kEnter, jv::vec3(1.0f)}})
                     .Active(body, {{0.0f, 1.0f}})
                     .Event(kEnter, enterEvent)
                     .Build();
    const auto shown = ScaleClip(body, "Shown", 0.01f, {{0.0f, jv::vec3(1.0f)}}, {{0.0f, 1.0f}});
    auto exit = jv::Clip::Make("Exit", kExit)
                    .Smooth()
                    .Scale(body, {{0.0f, jv::vec3(1.0f)}, {0.08f, jv::vec3(1.08f)}, {kExit, jv::vec3(0.0f)}})
                    .Active(body, {{0.0f, 1.0f}, {kExit - 0.01f, 0.0f}})
                    .Event(0.02f, exitEvent)
                    .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Enter")
        .Trigger("Exit")
        .State("Hidden", hidden)
        .State("Enter", enter)
        .State("Shown", shown)
        .State("Exit", exit)
        .Transition("Hidden", "Enter")
        .When("Enter")
        .Transition("Enter", "Shown")
        .AtExit()
        .Transition("Shown", "Exit")
        .When("Exit")
        .Transition("Exit", "Hidden")
        .AtExit()
        .Build();
}

// A piece that comes and goes: "<name>Root" carries the animator, "<name>" is the body it shows.
struct Piece {
    jv::Animator* animator = nullptr;
    jv::Object* body = nullptr;
};

Piece AddPiece(jv::Object& canvas, const std::string& name, jv::RectSettings rect, const char* enterEvent,
               const char* exitEvent) {
    jv::Object& root = jv::CreateElement(canvas, name + "Root", rect);
    jv::Object& body = jv::CreateElement(root, name, art::Filling());
    body.SetActive(false);
    auto& animator =
        root.Add<jv::Animator>(jv::AnimatorSettings{.controller = EnterExitController(name, enterEvent, exitEvent)});
    return {&animator, &body};
}

jv::Image& AddBox(jv::Object& parent, const char* name, jv::RectSettings rect, jv::Colour colour, float radius) {
    return jv::CreateElement(parent, name, rect)
        .Add<jv::Image>(jv::ImageSettings{.colour = colour, .cornerRadius = radius, .raycastTarget = false});
}

// One track of the cross: the dark bar, its green middle and the marker with its tinted ring.
struct Track {
    jv::RectTransform* marker = nullptr;
    jv::Graphic* background = nullptr;
};

Track AddTrack(jv::Object& cross, const char* name, const char* markerName, bool vertical) {
    const float length = 2.0f * kTrackHalf + kMarkerSize;
    const jv::vec2 size = vertical ? jv::vec2(kTrackThickness, length) : jv::vec2(length, kTrackThickness);
    jv::Object& track = jv::CreateElement(cross, name, art::At({0.5f, 0.5f}, {0, 0}, size));
    track.Add<jv::Panel>(
        jv::PanelLook{.top = kTrackColour, .bottom = kTrackColour, .radius = kTrackThickness / 2.0f, .outline = 6.0f});
    const float sweet = 2.0f * kTrackHalf * kSweetSpot * 2.0f;
    AddBox(track, "Sweet",
           art::At({0.5f, 0.5f}, {0, 0},
                   vertical ? jv::vec2(kTrackThickness - 16.0f, sweet) : jv::vec2(sweet, kTrackThickness - 16.0f)),
           kSweetColour, 16.0f);
    jv::Object& marker = jv::CreateElement(cross, markerName, art::At({0.5f, 0.5f}, {0, 0}, jv::vec2(kMarkerSize)));
    marker.Add<jv::Panel>(jv::PanelLook{.top = jv::Rgb(0xFFFFFF),
                                        .bottom = jv::Rgb(0xE2E6FF),
                                        .radius = kMarkerSize / 2.0f,
                                        .outline = 6.0f,
                                        .shadowAlpha = 0.3f});
    jv::Image& ring = AddBox(marker, "Ring", art::At({0.5f, 0.5f}, {0, 0}, jv::vec2(kMarkerSize - 34.0f)),
                             jv::Colour(1.0f, 0.0f, 0.0f, 1.0f), (kMarkerSize - 34.0f) / 2.0f);
    art::AddIcon(marker, "Fist", art::At({0.5f, 0.5f}, {0, 2}, jv::vec2(kMarkerSize)), "\U0001F44A", 52.0f);
    marker.SetActive(false);
    return {marker.Get<jv::RectTransform>(), &ring};
}

SledgeHammerAccuracyIndicator& AddCross(jv::Object& canvas) {
    const Piece piece =
        AddPiece(canvas, "Accuracy", art::At({0.5f, 1.0f}, {0, -kCrossBelowTop}, {900, 900}), "StartLoop", "Feedback");
    const Track x = AddTrack(*piece.body, "TrackX", "MarkerX", false);
    const Track y = AddTrack(*piece.body, "TrackY", "MarkerY", true);
    auto& indicator = piece.body->Parent()->Add<SledgeHammerAccuracyIndicator>(AccuracyIndicatorSettings{
        .animator = piece.animator,
        .punchAccuracyX = x.marker,
        .punchAccuracyY = y.marker,
        .punchIconBGX = x.background,
        .punchIconBGY = y.background,
        .xMin = -kTrackHalf,
        .xMax = kTrackHalf,
        .yMin = -kTrackHalf,
        .yMax = kTrackHalf,
    });
    piece.animator->On(indicator, "StartLoop", [&indicator](const jv::AnimationEvent&) { indicator.StartLoop(); });
    piece.animator->On(indicator, "Feedback",
                       [&indicator](const jv::AnimationEvent&) { indicator.Feedback(indicator.TotalAccuracy()); });
    return indicator;
}

// Shows its object while another is shown: a hint that stays with the piece it explains, whose clips
// switch that piece's body on and off.
class ShownWith : public jv::Component {
public:
    explicit ShownWith(jv::Object& piece) : _piece(piece) {}

protected:
    void OnLateFrame() override {
        jv::Object& self = GetObject();
        const bool shown = _piece.ActiveInHierarchy();
        for (std::size_t i = 0; i < self.ChildCount(); ++i) {
            self.Child(i).SetActive(shown);
        }
    }

private:
    jv::Object& _piece;
};

// What the sweeping fists ask for, at the bottom while the cross is shown: stop each in the green.
void AddTimingHint(jv::Object& canvas, jv::Object& cross) {
    jv::Object& holder = jv::CreateStretched(canvas, "TimingHint");
    jv::Text& hint = art::AddHint(holder, "TAP TO STOP THE FIST IN THE GREEN!");
    hint.GetObject().SetActive(false);
    holder.Add<ShownWith>(cross);
}

std::shared_ptr<const jv::AnimatorController> FillController(jv::Image& fill) {
    jv::Image* image = &fill;
    auto clip =
        jv::Clip::Make("Fill", 1.0f)
            .Float("", jv::Bindings::Float("fill", [image](jv::Object&, float value) { image->fillAmount = value; }),
                   {{0.0f, 0.0f}, {1.0f, 1.0f}})
            .Build();
    return jv::AnimatorController::Builder()
        .Float(SledgeHammerPowerIndicator::kTime)
        .State({.name = "Fill", .clip = clip, .timeParameter = SledgeHammerPowerIndicator::kTime})
        .Build();
}

struct PowerWidgets {
    SledgeHammerPowerIndicator* indicator = nullptr;
    UseReadyComponents::CountdownTimerBehaviour* timer = nullptr;
};

// The gauge on the left with the countdown above it, and "TAP! TAP!" with a hand in the middle.
PowerWidgets AddPower(jv::Object& canvas) {
    const Piece piece =
        AddPiece(canvas, "Power", art::At(kGaugeAnchor, kGaugeOffset, {220, 820}), "StartTimer", "Gone");
    const art::BarWidget gauge = art::AddGauge(*piece.body, "PowerGauge", art::At({0.5f, 0.5f}, {0, -40}, kGaugeSize));
    art::AddIcon(*piece.body, "Flame", art::At({0.5f, 0.5f}, {0, -40 - kGaugeSize.y / 2.0f - 10.0f}, {120, 120}),
                 "\U0001F525", 84.0f);
    jv::Text& clock =
        art::AddText(*piece.body, "Countdown", art::At({0.5f, 1.0f}, {0, -60}, {220, 110}), "10", art::TextRole::Title);
    auto& fillAnimator =
        gauge.object->Add<jv::Animator>(jv::AnimatorSettings{.controller = FillController(*gauge.fill)});
    const Piece tapTap = AddPiece(canvas, "TapTap", art::At({0.5f, 0.0f}, {0, 420}, {700, 400}), "Shown", "Gone");
    art::AddText(*tapTap.body, "Label", art::At({0.5f, 1.0f}, {0, -60}, {700, 120}), "TAP! TAP!", art::TextRole::Title);
    jv::Object& hand = art::AddHand(*tapTap.body, "Hand", art::At({0.5f, 0.0f}, {0, 40}, {216, 216})).GetObject();
    jv::Tweens::PunchScale(hand, jv::vec3(-0.15f), 0.3f).SetLoops(jv::kLoopForever);
    auto& indicator = piece.body->Parent()->Add<SledgeHammerPowerIndicator>(PowerIndicatorSettings{
        .fillBarAnimator = &fillAnimator, .mainAnimator = piece.animator, .tapTapAnimator = tapTap.animator});
    piece.animator->On(indicator, "StartTimer", [&indicator](const jv::AnimationEvent&) { indicator.StartTimer(); });
    auto& timer = piece.body->Parent()->Add<UseReadyComponents::CountdownTimerBehaviour>(
        UseReadyComponents::CountdownTimerSettings{.timerText = &clock});
    return {&indicator, &timer};
}

// "TAP TO START" with the hand tapping, gone at the first tap. Both hide while the item offer covers them.
jv::Object& AddTapToStart(jv::Object& canvas) {
    jv::Object& prompt = jv::CreateStretched(canvas, "TapToStart");
    art::AddHint(prompt, "TAP TO SWING!").GetObject().Add<UseReadyComponents::HideWhileCovered>();
    jv::Object& hand = art::AddHand(prompt, "Hand", art::At({0.5f, 0.0f}, {120, 420}, {216, 216})).GetObject();
    hand.Add<UseReadyComponents::HideWhileCovered>();
    jv::Tweens::PunchScale(hand, jv::vec3(-0.18f), 0.5f).SetLoops(jv::kLoopForever);
    return prompt;
}

SledgeHammerFeedbackController& AddPraise(jv::Object& canvas) {
    jv::Text& word =
        art::AddText(canvas, "Praise", art::At({0.5f, 0.8f}, {0, 0}, {900, 200}), "", art::TextRole::Praise);
    word.look.rim = 0.06f;
    word.GetObject().SetLocalScale(jv::vec3(0.0f));
    return canvas.Add<SledgeHammerFeedbackController>(FeedbackSettings{.feedbackText = &word});
}

jv::Animator& AddZoom(jv::Object& camera) {
    const art::CameraPose near = art::CameraPoseOf(kNear, kSubject);
    const art::CameraPose far = art::CameraPoseOf(kFar, kSubject);
    const jv::vec3 nearEuler = jv::QuatToEuler(near.rotation);
    const jv::vec3 farEuler = jv::QuatToEuler(far.rotation);
    const auto idle = jv::Clip::Make("Idle", 0.01f).Build();
    const auto zoom = jv::Clip::Make("Hit", kZoomSeconds)
                          .Smooth()
                          .Position("", {{0.0f, near.position}, {kZoomSeconds, far.position}})
                          .Euler("", {{0.0f, nearEuler}, {kZoomSeconds, farEuler}})
                          .Build();
    auto controller = jv::AnimatorController::Builder()
                          .Trigger("Hit")
                          .State("Idle", idle)
                          .State("Hit", zoom)
                          .Transition("Idle", "Hit")
                          .When("Hit")
                          .Build();
    return camera.Add<jv::Animator>(jv::AnimatorSettings{.controller = controller});
}

jv::Object& AddCamera(jv::Object& root) {
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), kFar);
    jv::Object& camera = root.AddChild("Camera");
    const art::CameraPose pose = art::CameraPoseOf(kNear, kSubject);
    camera.SetLocalPose(pose.position, pose.rotation);
    camera.SetTag("MainCamera");
    camera.Add<jv::Camera>(art::CameraSettingsOf(kNear));
    camera.Add<art::FitWidth>();
    return camera;
}

void BuildMiniGame(jv::Object& root) {
    jv::Object& camera = AddCamera(root);
    jv::Animator& zoom = AddZoom(camera);
    // The paving under the booth lies in the plane of the backdrop's, over most of it.
    constexpr jv::vec3 kGroundAt{0.0f, 0.0f, 4.0f};
    const jv::vec2 groundMiddle{kGroundAt.x, kGroundAt.z};
    const art::GroundRect paved{groundMiddle - art::kPavingHalfSide, groundMiddle + art::kPavingHalfSide};
    art::SpawnBackdrop(root, {.seed = 9, .detail = 0.5f, .nearEdge = 6.0f, .ownGround = paved});
    jv::Object& ground = root.AddChild("Ground");
    ground.SetLocalPosition(kGroundAt);
    ground.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Ground, 9, 1.0f), jv::Material{.softShadow = true});

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    auto& input = touch.Add<GenericInputHandler>();
    SledgeHammerAccuracyIndicator& accuracy = AddCross(canvas);
    AddTimingHint(canvas, *canvas.Find("AccuracyRoot/Accuracy"));
    const PowerWidgets power = AddPower(canvas);
    SledgeHammerFeedbackController& praise = AddPraise(canvas);
    jv::Object& tapToStart = AddTapToStart(canvas);
    // Taps count anywhere: only the touch area catches the finger, the pieces drawn over it let it through.
    for (jv::Graphic* graphic : canvas.GetAllInChildren<jv::Graphic>(true)) {
        graphic->raycastTarget = &graphic->GetObject() == &touch;
    }

    // The offer shows the candy hammer (item 1) as a picture.
    MiniGameSystem::MiniGameManagerSettings base{.gameType = MiniGameSystem::MiniGameTypes::SledgeHammer,
                                                 .endGameScore = kEndGameScore};
    base.hasRewardedObjects = true;
    base.objectPrizeForRewardedObjectPopupWithMoney = kItemPrice;
    base.rewardedObjectsShowIs2D = true;
    base.rewardedObjectSprites = {kCandyHammerPicture};
    root.Add<SledgeHammerMinigameManager>(std::move(base), SledgeHammerSettings{
                                                               .camera = camera.Get<jv::Camera>(),
                                                               .canvas = &canvas,
                                                               .cameraAnimator = &zoom,
                                                               .inputManager = &input,
                                                               .accuracyIndicator = &accuracy,
                                                               .powerIndicator = power.indicator,
                                                               .feedbackController = &praise,
                                                               .timer = power.timer,
                                                               .tapToStartParent = &tapToStart,
                                                               .levelPrefabs = LevelTemplates(),
                                                           });
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("SledgeHammer", BuildMiniGame, false);
}

}  // namespace MiniGames::SledgeHammer_Minigame
