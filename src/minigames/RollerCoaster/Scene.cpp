// RollerCoaster's scene: the controller with its camera rig (a glide from above the station onto the
// car), the day light, and the canvas: the joystick over the whole screen, three hearts under the panel,
// a red flash for hits, and the hint (a hand swinging left and right over "SWIPE TO LEAN") that leaves
// when the ride starts. The level variants come from Levels.cpp.

#include "art/CoasterRide.h"
#include "art/Light.h"
#include "art/widgets/Widgets.h"
#include "components/ModularDynamicJoystick.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/RollerCoaster/CameraController.h"
#include "minigames/RollerCoaster/Controller.h"
#include "minigames/RollerCoaster/RollerCoaster.h"
#include "minigames/RollerCoaster/RollerCoasterMiniGameManager.h"

namespace MiniGames::RollerCoaster_Minigame {
namespace {

using namespace RollerCoasterScripts;
using ModularJoystick::Scripts::AxisOptions;
using ModularJoystick::Scripts::JoystickSettings;
using ModularJoystick::Scripts::ModularDynamicJoystick;

constexpr float kStartCameraAnimDuration = 2.2f;  // seconds of the opening glide
constexpr int kHearts = 3;
constexpr int kEndGameScore = 150;         // primary money for a win
constexpr float kHeartSize = 96.0f;        // canvas units
constexpr float kHeartsBelowTop = 340.0f;  // clear of the panel's 280
constexpr float kJoystickRadius = 130.0f;
constexpr float kKnobRadius = 62.0f;
constexpr float kHandSwing = 150.0f;  // canvas units either side
constexpr float kHintAboveBottom = 250.0f;
// Where the camera's tracked object waits before the glide: high behind the station and to its right,
// looking down the track. Pitch is below the riding pose's and yaw beyond it, so that the glide turns the
// short way and ends looking in at the riders from their right. Angles as they read back, in [0, 360): the
// glide tweens them one by one.
constexpr jv::vec3 kOpeningPosition{5.0f, 12.5f, -19.0f};
constexpr jv::vec3 kOpeningEuler{21.0f, 329.0f, 0.0f};

const jv::Colour kInk = jv::Rgb(0x33205E);

// Lets a clip drive an image's opacity and leave its colour alone. A target without an image is
// passed over.
jv::Binding Alpha() {
    return jv::Bindings::Float("alpha", [](jv::Object& target, float alpha) {
        if (auto* image = target.Get<jv::Image>()) {
            image->colour.a = alpha;
        }
    });
}

// A hit leads to Hurt from any state. The alpha climbs to 0.55 within 0.06 s and fades to 0 by
// 0.45 s, the clip's end, where the exit transition returns to Idle. Idle's single key keeps the
// flash invisible between hits.
std::shared_ptr<const jv::AnimatorController> FlashController() {
    const auto idle = jv::Clip::Make("Idle", 0.01f).Float("", Alpha(), {{0.0f, 0.0f}}).Build();
    const auto hurt =
        jv::Clip::Make("Hurt", 0.45f).Float("", Alpha(), {{0.0f, 0.0f}, {0.06f, 0.55f}, {0.45f, 0.0f}}).Build();
    return jv::AnimatorController::Builder()
        .Trigger("Hurt")
        .State("Idle", idle)
        .State("Hurt", hurt)
        .FromAny("Hurt")
        .When("Hurt")
        .Transition("Hurt", "Idle")
        .AtExit()
        .Build();
}

// The heart swells to 1.45 times its size in 0.12 s, then shrinks to nothing while it turns by 40
// degrees. Hide has no transition out, so this controller offers no way to show a lost heart
// again.
std::shared_ptr<const jv::AnimatorController> HeartController() {
    const auto shown = jv::Clip::Make("Shown", 0.01f).Scale("", {{0.0f, jv::vec3(1.0f)}}).Build();
    const auto hide = jv::Clip::Make("Hide", 0.4f)
                          .Smooth()
                          .Scale("", {{0.0f, jv::vec3(1.0f)}, {0.12f, jv::vec3(1.45f)}, {0.4f, jv::vec3(0.0f)}})
                          .Euler("", {{0.0f, jv::vec3(0.0f)}, {0.4f, jv::vec3(0.0f, 0.0f, -40.0f)}})
                          .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Hide")
        .State("Shown", shown)
        .State("Hide", hide)
        .Transition("Shown", "Hide")
        .When("Hide")
        .Build();
}

// The hand slides with its rectangle's anchored position: the interface lays out by rectangles.
std::shared_ptr<const jv::AnimatorController> HandController() {
    const auto slide = jv::Bindings::Float("slide", [](jv::Object& target, float x) {
        if (auto* rect = target.Get<jv::RectTransform>()) {
            rect->anchoredPosition.x = x;
        }
    });
    // The first and last keys are both 0, so the loop closes without a jump. The long crossing
    // covers 300 units in 0.8 s and each outer part 150 in 0.4 s, which keeps the average pace
    // equal. The track's path "Hand" must match the name of the child made in AddTutorial.
    const auto swing = jv::Clip::Make("Swing", 1.6f)
                           .Loop()
                           .Smooth()
                           .Float("Hand", slide, {{0.0f, 0.0f}, {0.4f, kHandSwing}, {1.2f, -kHandSwing}, {1.6f, 0.0f}})
                           .Build();
    return jv::AnimatorController::Builder().State("Swing", swing).Build();
}

// A square with sides of twice the radius and corners rounded by the radius comes out as a circle.
// Discs take no raycasts, so a touch on one falls through to the area behind it.
jv::Image& AddDisc(jv::Object& parent, const char* name, float radius, jv::Colour colour) {
    jv::Object& disc = jv::CreateElement(parent, name, {.sizeDelta = jv::vec2(2.0f * radius)});
    return disc.Add<jv::Image>(jv::ImageSettings{.colour = colour, .cornerRadius = radius, .raycastTarget = false});
}

ModularDynamicJoystick& AddJoystick(jv::Object& canvas) {
    jv::Object& area = jv::CreateStretched(canvas, "Joystick");
    // Unlike the discs, this image does not switch its raycasts off: stretched over the canvas, it
    // is what a touch anywhere on the screen meets.
    area.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    // Both anchors sit in the lower left corner, so the base's anchored position counts from
    // there.
    jv::Object& base = jv::CreateElement(area, "Base", {.anchorMin = {0, 0}, .anchorMax = {0, 0}});
    AddDisc(base, "Rim", kJoystickRadius + 6.0f, jv::Colour(kInk.r, kInk.g, kInk.b, 0.35f));
    AddDisc(base, "Face", kJoystickRadius, jv::Colour(1.0f, 1.0f, 1.0f, 0.3f));
    // Carries no image: only its rectangle matters, as the joystick's action border.
    jv::Object& ring = jv::CreateElement(base, "Ring");
    jv::Object& knob = jv::CreateElement(base, "Knob");
    // Added before the face and 5 units larger in radius, so that it shows as a dark outline
    // around it.
    AddDisc(knob, "KnobRim", kKnobRadius + 5.0f, kInk);
    AddDisc(knob, "KnobFace", kKnobRadius, jv::Rgb(0xFFF8EC));
    return area.Add<ModularDynamicJoystick>(JoystickSettings{
        .background = base.Get<jv::RectTransform>(),
        .actionBorder = ring.Get<jv::RectTransform>(),
        .handle = knob.Get<jv::RectTransform>(),
        .axisOptions = AxisOptions::Horizontal,
        .backgroundRadius = kJoystickRadius,
        .actionBorderRadius = kJoystickRadius * 0.6f,
        .handleRadius = kKnobRadius,
    });
}

// The animators come back in order from left to right. They share one controller, but each heart
// has its own animator and so can hide by itself.
std::vector<jv::Animator*> AddHearts(jv::Object& canvas) {
    std::vector<jv::Animator*> hearts;
    const auto controller = HeartController();
    for (int i = 0; i < kHearts; ++i) {
        // The 1.0 is the middle index of three, so this goes with kHearts being 3: the hearts
        // stand 96 + 24 = 120 units apart, at -120, 0 and 120.
        const float x = (static_cast<float>(i) - 1.0f) * (kHeartSize + 24.0f);
        jv::Text& heart = art::AddHeart(canvas, "Heart " + std::to_string(i),
                                        art::At({0.5f, 1.0f}, {x, -kHeartsBelowTop}, jv::vec2(kHeartSize)), kHeartSize);
        heart.raycastTarget = false;
        hearts.push_back(&heart.GetObject().Add<jv::Animator>(jv::AnimatorSettings{.controller = controller}));
    }
    return hearts;
}

jv::Object& AddTutorial(jv::Object& canvas) {
    jv::Object& tutorial = jv::CreateStretched(canvas, "Tutorial");
    jv::Object& swing = jv::CreateElement(tutorial, "Swing",
                                          {.anchorMin = {0.5f, 0.0f},
                                           .anchorMax = {0.5f, 0.0f},
                                           .anchoredPosition = {0.0f, kHintAboveBottom + 330.0f},
                                           .sizeDelta = {216.0f, 216.0f}});
    art::AddHand(swing, "Hand", art::Filling()).raycastTarget = false;
    // The animator sits on the parent and moves the child by its path, so the hand's swing is
    // counted from Swing's place, 250 + 330 = 580 units above the bottom edge.
    swing.Add<jv::Animator>(jv::AnimatorSettings{.controller = HandController()});
    art::AddHint(tutorial, "SWIPE TO LEAN").raycastTarget = false;
    // Starts hidden; BuildMiniGame hands the object to the Controller.
    tutorial.SetActive(false);
    return tutorial;
}

jv::Animator& AddFlash(jv::Object& canvas) {
    jv::Object& flash = jv::CreateStretched(canvas, "HitFlash");
    // Begins at alpha 0 and takes no raycasts: it is stretched over the joystick, made before it,
    // and would otherwise catch the touches meant for that.
    flash.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(1.0f, 0.28f, 0.34f, 0.0f), .raycastTarget = false});
    return flash.Add<jv::Animator>(jv::AnimatorSettings{.controller = FlashController()});
}

// The camera is a child of the target and has no offset of its own, so placing the target in the
// opening pose places the camera there too. The controller receives both objects and sits on the
// rig above them.
CameraController& AddCameraRig(jv::Object& root) {
    jv::Object& rig = root.AddChild("CameraRig");
    jv::Object& target = rig.AddChild("CameraTarget");
    target.SetPosition(kOpeningPosition);
    target.SetEuler(kOpeningEuler);
    jv::Object& camera = target.AddChild("Camera");
    camera.SetTag("MainCamera");
    camera.Add<jv::Camera>(art::RideCameraSettings());
    return rig.Add<CameraController>(CameraControllerSettings{.cmVirtual = &camera, .cmTarget = &target});
}

// Builds from the parts up: the Controller's settings hold plain pointers to the camera rig, light
// and canvas elements, so these must exist first, and the manager in turn needs the Controller.
// All of them live in the tree under root. The canvas children are added from back to front:
// joystick, flash, hearts, tutorial.
void BuildMiniGame(jv::Object& root) {
    const jv::LightingSettings lighting = art::RideLighting();
    jv::SceneDrawer::Lighting() = lighting;
    CameraController& cameraRig = AddCameraRig(root);
    jv::Object& light = root.AddChild("Light");

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    ModularDynamicJoystick& joystick = AddJoystick(canvas);
    jv::Animator& flash = AddFlash(canvas);
    std::vector<jv::Animator*> hearts = AddHearts(canvas);
    jv::Object& tutorial = AddTutorial(canvas);

    jv::Object& ride = root.AddChild("Ride");
    Controller& controller = ride.Add<Controller>(ControllerSettings{
        .gameCamera = cameraRig.GetObject().GetInChildren<jv::Camera>(true),
        .gameCanvas = &canvas,
        .lightTransform = &light,
        .tutorial = &tutorial,
        .warningAnimator = &flash,
        .joystick = &joystick,
        .cameraController = &cameraRig,
        .heartAnimators = std::move(hearts),
        .startCameraAnimDuration = kStartCameraAnimDuration,
        .levels = LevelTemplates(),
    });
    // The sky look comes from the same lighting that was given to the drawer above, so the two
    // agree.
    root.Add<RollerCoasterMiniGameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::RollerCoaster,
                                                .endGameScore = kEndGameScore,
                                                .lightAndShadow = {.skybox = MiniGameSystem::SkyLook::From(lighting)}},
        &controller);
}

}  // namespace

jv::Template MakeTemplate() {
    return jv::Template("RollerCoaster", BuildMiniGame, false);
}

void RegisterRollerCoaster(MiniGameSystem::MiniGamesPrefabList& list) {
    // Hands over a factory, not a finished template: MakeTemplate runs when the lambda is called.
    jv::Assets::Register<jv::Template>(kTemplateKey,
                                       [] { return std::make_shared<const jv::Template>(MakeTemplate()); });
    const auto slot = static_cast<std::size_t>(MiniGameSystem::ToInt(MiniGameSystem::MiniGameTypes::RollerCoaster));
    // Only ever grows the list, so games can register in any order: with slot 7, a list of 5
    // becomes 8 long, while a list of 12 keeps its length and its other entries.
    list.MiniGamePrefabs.resize(std::max(list.MiniGamePrefabs.size(), slot + 1));
    list.MiniGamePrefabs[slot] = {kTemplateKey};
}

}  // namespace MiniGames::RollerCoaster_Minigame
