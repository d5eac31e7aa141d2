// The spinner's set: two prize wheels on a stand in the park, a pointer at the top, three push-button
// props on the stand's base, and the interface buttons that start the spins.

#include <array>

#include "art/Backdrop.h"
#include "art/Effects.h"
#include "art/Park.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "metagame/ContentKit.h"
#include "metagame/MetagameContent.h"
#include "metagame/SetMeshes.h"
#include "metagame/SetPieces.h"
#include "metagame/Spinner.h"

namespace Metagame {

using art::At;
using art::Palette;
using namespace content;

namespace {

constexpr jv::vec3 kHub{0.0f, 3.7f, 0.0f};
// The camera looks from z = -12 towards z = 0, so a smaller z is nearer the player. That is why
// coins, labels, pointer, confetti and button props below get negative z offsets: they have to
// stand in front of the wheel.
constexpr jv::vec3 kCameraAt{0.0f, 3.1f, -12.0f};
constexpr jv::vec3 kLookAt{0.0f, 2.9f, 0.0f};
constexpr float kFov = 56.0f;                      // wide enough for the wheel at 9:21
constexpr jv::vec3 kPresentAt{0.0f, 1.7f, -2.0f};  // where a won slice comes forward
constexpr float kRestDegrees = -30.0f;             // a slice's middle under the pointer
constexpr float kLabelSize = 64.0f;

// Colours and prizes of one wheel. Both arrays are indexed by slice number, so entry i of one
// belongs with entry i of the other.
struct WheelLook {
    std::array<art::Colour, 6> slices;
    std::array<int32_t, 6> money;
    art::Colour rim;
};

const WheelLook kFreeLook{{Palette::Candy.red, Palette::Candy.orange, Palette::Candy.yellow, Palette::Candy.green,
                           Palette::Candy.blue, Palette::Candy.purple},
                          {50, 100, 25, 200, 75, 150},
                          Palette::Gold};
// Slice 0 is the main slice; its 500 is paid only when no item is pinned there. Purple and gold
// are each used twice, but three places apart, so the equal wedges lie opposite each other and
// never touch.
const WheelLook kMegaLook{{Palette::Candy.teal, Palette::Candy.purple, Palette::Gold, Palette::Candy.pink,
                           Palette::Candy.purple, Palette::Gold},
                          {500, 250, 400, 300, 1000, 350},
                          Palette::Candy.pink};

// What AddWheel hands back, so that BuildSpinner can add the wheel component once the slices
// exist. The pointers refer to parts of the scene and own nothing. `mainSlice` and `animator` stay
// null for the free wheel.
struct BuiltWheel {
    jv::Object* root = nullptr;
    WheelSettings settings;
    MainSlice* mainSlice = nullptr;
    art::MotionPlayer* animator = nullptr;
};

// The slice's own motion on the mega wheel: it bounces out of the wheel and back, then reports "Finished".
art::MotionPlayer& AddMainSliceMotion(jv::Object& slice) {
    auto& motion = slice.Add<art::MotionPlayer>();
    motion.Define("Play", [&slice](art::MotionPlayer& p) {
        constexpr float kOut = 0.5f;
        p.Track(jv::Tweens::PunchScale(slice, jv::vec3(0.35f), 0.9f));
        // Both moves go to fixed local positions, and the way back ends at zero. This works
        // because AddSlice only rotates a slice and leaves it at the wheel's centre; a slice built
        // with an offset would be pulled to the hub here.
        p.Track(jv::Tweens::MoveLocal(slice, jv::vec3(0.0f, 0.0f, -kOut), 0.3f).SetEase(jv::Ease::OutBack));
        p.Track(jv::Tweens::MoveLocal(slice, jv::vec3(0.0f), 0.3f).SetDelay(0.9f));
        // The way back starts at 0.9 s and lasts 0.3 s, so the event falls due at 1.2 s, when the
        // slice is home. Change these times together.
        p.EventAfter(1.2f, "Finished");
    });
    return motion;
}

Slice& AddSlice(jv::Object& wheelObject, jv::Object& canvas, const std::function<jv::Camera*()>& camera,
                const WheelLook& look, int index, bool mega) {
    jv::Object& slice = wheelObject.AddChild("Slice");
    // Slice i sits at 30 - 60 i degrees within the wheel, and the wheel rests at -30, so slice 0
    // points straight up at the pointer and slice 1 lies at -60. Local y runs outwards from the
    // hub, which lets all slices share the same offsets for coin and label.
    slice.SetLocalEuler({0.0f, 0.0f, 30.0f - 60.0f * static_cast<float>(index)});
    Prop(slice, "Wedge", meshes::Wedge(look.slices[static_cast<std::size_t>(index)], index), jv::vec3(0.0f));
    jv::Object& coin = Prop(slice, "Coins", art::ParkPiece(art::Piece::Coin, 0, 1.0f), {0.0f, 1.05f, -0.25f},
                            {0.0f, 0.0f, 0.0f}, 0.55f);
    jv::Object& labelAnchor = slice.AddChild("LabelAnchor");
    labelAnchor.SetLocalPosition({0.0f, 1.65f, -0.2f});
    // The label is created empty; Slice calls ShowAmount from its OnCreate.
    jv::Text& amount = AddWorldLabel(canvas, "Amount", labelAnchor, camera, "", kLabelSize);
    SliceSettings settings{
        .money = look.money[static_cast<std::size_t>(index)], .obj = &coin, .text = &amount, .presentAt = kPresentAt};
    if (mega && index == 0) {
        jv::Object& pinAnchor = slice.AddChild("PinAnchor");
        pinAnchor.SetLocalPosition({0.0f, 1.05f, -0.3f});
        jv::Text& pinned = AddWorldLabel(canvas, "Pinned", pinAnchor, camera, "", 150.0f);
        // The label's parent is what gets switched on when a picture is pinned, so the parent, not
        // the text itself, is switched off here.
        pinned.GetObject().Parent()->SetActive(false);
        settings.objImage = &pinned;
        settings.playSelectedAnimNotTween = true;
        art::MotionPlayer& motion = AddMainSliceMotion(slice);
        return slice.Add<MainSlice>(std::move(settings), &motion);
    }
    return slice.Add<Slice>(std::move(settings));
}

// Builds a wheel in two layers. `root` keeps its angle and carries the hub, pointer and confetti;
// `turning` carries the slices and rim and is the object a spin rotates. Anything added to the
// wrong layer would spin, or stand still, by mistake. Both wheels are placed at kHub, so they
// overlap unless one is hidden or shrunk.
BuiltWheel AddWheel(jv::Object& set, jv::Object& canvas, const std::function<jv::Camera*()>& camera,
                    const WheelLook& look, bool mega) {
    BuiltWheel built;
    jv::Object& root = set.AddChild(mega ? "MegaWheel" : "FreeWheel");
    root.SetLocalPosition(kHub);
    built.root = &root;
    jv::Object& turning = root.AddChild("Turning");
    turning.SetLocalEuler({0.0f, 0.0f, kRestDegrees});
    built.settings.wheelObject = &turning;
    // The list must keep the order of the angles, because a sector is turned into an index into
    // it. For sector 2 the index is (6 - 2) % 6 = 4; slice 4 sits at 30 - 240 = -210 degrees, the
    // wheel stops at -30 - 120 = -150 plus whole turns and jitter, and the sum of -360 is upright.
    // The free wheel then pays 75.
    for (int i = 0; i < 6; ++i) {
        Slice& slice = AddSlice(turning, canvas, camera, look, i, mega);
        built.settings.slices.push_back(&slice);
        if (auto* main = dynamic_cast<MainSlice*>(&slice)) {
            built.mainSlice = main;
        }
    }
    Prop(turning, "Rim", meshes::Rim(look.rim, Palette::Cream), jv::vec3(0.0f));
    Prop(root, "Hub", meshes::Hub(), jv::vec3(0.0f));
    Prop(root, "Pointer", meshes::Pointer(), {0.0f, meshes::kWheelRadius + 0.35f, -0.25f});
    jv::Object& particles = root.AddChild("Particles");
    particles.SetLocalPosition({0.0f, 0.0f, -0.6f});
    particles.Add<art::Effect>(art::EffectSettings::Confetti());
    particles.Add<Particles>();
    particles.Add<BurstOnEnable>();
    // Starts switched off, since the confetti belongs to the end of a spin: the wheel switches it
    // on there, and Particles switches it off again 3.5 s later.
    particles.SetActive(false);
    built.settings.particles = &particles;
    if (mega) {
        auto& shine = root.Add<art::MotionPlayer>();
        // The punch acts on `root`, so hub and pointer swell together with the slices.
        shine.Define("Mega_Wheel_Gold_Shine",
                     [&root](art::MotionPlayer& p) { p.Track(jv::Tweens::PunchScale(root, jv::vec3(0.12f), 0.6f)); });
        built.animator = &shine;
    }
    return built;
}

// Builds a prop with the motions Wheel3DButton plays by name; renaming one here means renaming it
// there too. It has no click handling of its own.
Wheel3DButton& AddButtonProp(jv::Object& set, const char* name, art::Colour face, float x) {
    jv::Object& prop = Prop(set, name, meshes::ButtonProp(face), {x, 0.25f, -0.6f});
    auto& motion = prop.Add<art::MotionPlayer>();
    DefinePopIn(motion, "Open", prop);
    DefinePopOut(motion, "Close", prop, "Closed");
    // Closes without a pop: the scale drops to zero at once and "Closed" is still raised, so
    // listeners hear the same event as after "Close".
    motion.Define("StartDeactivated", [&prop](art::MotionPlayer& p) {
        prop.SetLocalScale(jv::vec3(0.0f));
        p.Event("Closed");
    });
    motion.Define("Spin", [&prop](art::MotionPlayer& p) {
        // Two ping-pong loops squash the prop and bring it back, so it ends at the height it
        // started from.
        p.Track(jv::Tweens::ScaleAxis(prop, jv::Axis::Y, 0.5f, 0.12f).SetLoops(2, jv::LoopMode::PingPong));
    });
    return prop.Add<Wheel3DButton>(&motion);
}

void BuildSpinner(jv::Object& root) {
    jv::Object& holder = root;
    // The manager sits on the parent of `main`, while camera, scenery, wheels and canvas are all
    // below `main`. Switching `main` off therefore hides the whole set but leaves the manager's
    // own object active.
    jv::Object& managerObject = holder.AddChild("Spinner");
    jv::Object& main = managerObject.AddChild("Main");
    jv::Camera& camera = AddSetCamera(main, kCameraAt, kLookAt, kFov);
    const std::function<jv::Camera*()> cameraOf = [&camera] { return &camera; };
    art::SpawnBackdrop(main, {.seed = 11, .detail = 0.5f, .nearEdge = 7.0f});
    Prop(main, "Plaza", meshes::Plaza(), {0.0f, 0.0f, 0.3f});
    Prop(main, "Stand", meshes::Stand(kHub.y), jv::vec3(0.0f));
    // An even i goes left and an odd one right, and i / 2 is a whole-number row. This gives x =
    // -2.9 and 2.9 at height 4.2, then -3.2 and 3.2 at height 5.0.
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        Prop(main, "Balloon", art::ParkPiece(art::Piece::Balloon, static_cast<std::uint32_t>(i + 2), 1.0f),
             {side * (2.9f + 0.3f * static_cast<float>(i / 2)), 4.2f + 0.8f * static_cast<float>(i / 2), 0.8f});
    }
    jv::Object& canvas = AddSetCanvas(main);
    const BuiltWheel free = AddWheel(main, canvas, cameraOf, kFreeLook, false);
    const BuiltWheel mega = AddWheel(main, canvas, cameraOf, kMegaLook, true);
    // The wheel components go on the roots, not on the turning parts, and are added only now
    // because their settings must already list all six slices.
    auto& softWheel = free.root->Add<SoftWheel>(free.settings);
    auto& rewardedWheel = mega.root->Add<RewardedWheel>(mega.settings, mega.animator, mega.mainSlice);
    Wheel3DButton& turn = AddButtonProp(main, "TurnProp", Palette::Candy.green, 0.0f);
    Wheel3DButton& rewarded = AddButtonProp(main, "MegaProp", Palette::Gold, -1.1f);
    Wheel3DButton& noThanks = AddButtonProp(main, "NoThanksProp", Palette::Candy.red, 1.1f);
    auto& level = main.Add<WheelOfFortuneLevelManager>(WheelOfFortuneLevelSettings{.softWheel = &softWheel,
                                                                                   .rewardedWheel = &rewardedWheel,
                                                                                   .turnButton = &turn,
                                                                                   .noThanksButton = &noThanks,
                                                                                   .rewardedButton = &rewarded});

    jv::Object& ui = jv::CreateStretched(canvas, "Buttons");
    art::AddRibbon(ui, "Title", At(kTop, {0, -art::kPanelHeight - 60}, {780, 150}), "LUCKY SPIN!");
    art::ButtonWidget spin = art::AddButton(ui, "Spin", At(kBottom, {0, kLowestButtonY + 110}, {600, 170}),
                                            jv::ButtonLooks::Reward(), "SPIN!");
    // This button is 170 high and only 90 above the free spin button, so the two overlap and must
    // not be shown together.
    art::ButtonWidget megaSpin = art::AddButton(ui, "MegaSpin", At(kBottom, {0, kLowestButtonY + 200}, {640, 170}),
                                                jv::ButtonLooks::Reward(), "\u25B6 MEGA SPIN");
    art::ButtonWidget skip =
        art::AddLinkButton(ui, "NoThanks", At(kBottom, {0, kLowestButtonY + 40}, {420, 90}), "No thanks");
    // Added last, as it needs the level and the buttons. The free spin button is passed separately
    // from the common button settings, which get just the rewarded and the decline button; there
    // is no money button, and the manager's money handlers are empty.
    managerObject.Add<WheelOfFortuneManager>(
        WheelOfFortuneSettings{.buttons = {.base = {.is2DGame = false, .timeScale = 1.0f, .lightAndShadow = DayLook()},
                                           .rewardedButton = megaSpin.button,
                                           .noThanksButton = skip.button,
                                           .hideGamePanel = true,
                                           .showMoneyInPanel = true},
                               .mainObject = &main,
                               .currentLevel = &level,
                               .freeSpinButton = spin.button});
}

}  // namespace

// BuildSpinner is local to this file, so other code reaches the set through this template.
jv::Template MakeSpinnerTemplate() {
    return jv::Template("SpinnerSet", BuildSpinner, false);
}

}  // namespace Metagame
