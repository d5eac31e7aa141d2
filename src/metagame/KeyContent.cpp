// The chest room's set, the key system's bubble and slots, and the meta-game's pieces of the screen
// layer: the floating overlays' camera and plane and the two money bubbles.

#include <array>

#include "art/Effects.h"
#include "art/Park.h"
#include "core/BaseUI.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "metagame/ContentKit.h"
#include "metagame/FloatingOverlays.h"
#include "metagame/GameDataLink.h"
#include "metagame/KeySystem.h"
#include "metagame/MetagameContent.h"
#include "metagame/SetMeshes.h"
#include "metagame/SetPieces.h"

namespace Metagame {

using art::At;
using art::Filling;
using art::Palette;
using art::TextRole;
using namespace content;
using MiniGameSystem::OverlayTypes;

namespace {

// ---- Chest room ----

constexpr jv::vec3 kRoomCamera{0.0f, 6.4f, -5.2f};
constexpr jv::vec3 kRoomLookAt{0.0f, 0.2f, 1.3f};
constexpr float kRoomFov = 60.0f;    // the three columns fit at 9:21
constexpr float kColumn = 1.2f;      // metres between chest places
constexpr float kPlaceLift = 0.06f;  // metres: chests stand on the rug, not in it
// Three rows by three columns give nine places, matching the eight normal chests plus the rewarded
// one. Change the rows, the columns and kNormalChests together, or chests and places no longer
// pair up.
constexpr std::array<float, 3> kRows{-0.5f, 0.9f, 2.3f};
constexpr int kNormalChests = 8;
constexpr float kLidOpenDegrees = 115.0f;

// Borrowed pointers to what AddChest built; the scene objects own them. They exist to be passed on
// to the chest's behaviour.
struct ChestParts {
    jv::Object* object = nullptr;
    jv::Text* amount = nullptr;
    art::MotionPlayer* motion = nullptr;
};

// Builds the chest at the set's origin without placing it, since the places go to the micro game
// separately as chestParents. The 3D parts hang under `set`, while the labels live on `canvas` and
// track an anchor 1.3 above the chest's base through `camera`. `primary` affects just the icon
// here, so the caller must give the behaviour the same value.
ChestParts AddChest(jv::Object& set, jv::Object& canvas, const std::function<jv::Camera*()>& camera, bool rewarded,
                    bool primary, int index) {
    const float scale = rewarded ? 1.15f : 1.0f;
    jv::Object& chest = set.AddChild(rewarded ? "RewardedChest" : "Chest");
    chest.SetLocalScale(jv::vec3(scale));
    Prop(chest, "Body", meshes::ChestBody(rewarded), jv::vec3(0.0f));
    // The lid turns about its own origin, so this offset is the hinge: 0.6 up and 0.36 along z, on
    // the far side from the room's camera while the chest is unturned.
    jv::Object& lid = Prop(chest, "Lid", meshes::ChestLid(rewarded), {0.0f, 0.6f, 0.36f});
    jv::Object& sparkle = chest.AddChild("Sparkle");
    sparkle.SetLocalPosition({0.0f, 0.8f, 0.0f});
    auto settings = art::EffectSettings::Sparkle();
    // Chests 0 to 8 get seeds 1 to 9, so no two sparkle effects share a seed and none is zero.
    settings.seed = static_cast<std::uint64_t>(index + 1);
    auto& effect = sparkle.Add<art::Effect>(settings);
    jv::Object& labelAnchor = chest.AddChild("LabelAnchor");
    labelAnchor.SetLocalPosition({0.0f, 1.3f, 0.0f});
    const char* icon = primary ? "\U0001F4B5" : "\U0001F48E";
    jv::Text& amount = AddWorldLabel(canvas, "Amount", labelAnchor, camera, "", 64.0f);
    // The label's text sits inside a holder object. The icon is added to that holder rather than
    // to the text, so one SetActive shows or hides amount and icon together.
    jv::Object& amountHolder = *amount.GetObject().Parent();
    jv::Text& iconText = art::AddIcon(amountHolder, "Icon", At({0.0f, 0.5f}, {-10, 0}, {90, 90}), icon, 64);
    (void)iconText;
    amountHolder.SetActive(false);
    if (rewarded) {
        AddWorldLabel(canvas, "AdBadge", labelAnchor, camera, "\u25B6", 80.0f);
    }
    auto& motion = chest.Add<art::MotionPlayer>();
    // The captured names are references to scene objects, so the clip stays usable after this
    // function returns. The lid takes 0.35 s and the burst and amount start at 0.3 s, just before
    // it comes to rest.
    motion.Define("Open", [&lid, &effect, &amountHolder, &chest](art::MotionPlayer& p) {
        p.Track(jv::Tweens::RotateLocal(lid, {kLidOpenDegrees, 0.0f, 0.0f}, 0.35f).SetEase(jv::Ease::OutBack));
        p.Track(jv::Tweens::PunchScale(chest, jv::vec3(0.15f), 0.4f));
        p.Track(jv::Tweens::DelayedCall(p, 0.3f, [&effect, &amountHolder] {
            effect.Burst(effect.GetObject().Position());
            amountHolder.SetActive(true);
            art::PopIn(amountHolder, 0.0f, 0.3f);
        }));
        // The event's time comes from the behaviour class, so the clip and the code that waits for
        // it share one constant. Keep it longer than the tweens above if they are lengthened.
        p.EventAfter(BaseChestBehaviour::kOpenSeconds, "Opened");
    });
    // Snaps the chest shut without a tween. StopAll comes first so that a lid still turning does
    // not overwrite the angle set here.
    motion.Define("Reset", [&lid, &amountHolder](art::MotionPlayer& p) {
        p.StopAll();
        lid.SetLocalEuler(jv::vec3(0.0f));
        amountHolder.SetActive(false);
    });
    return {&chest, &amount, &motion};
}

// Indices 0, 1 and 2 land at x = -1.1, 0 and 1.1, a row centred on the set beyond the last row of
// chests. The scale 1.6 is repeated in the "Reset" clip and the two must agree, or the key changes
// size after its first reset.
KeyBehaviour& AddRoomKey(jv::Object& set, int index) {
    jv::Object& key = Prop(set, "Key", art::ParkPiece(art::Piece::Key, 0, 1.0f),
                           {(static_cast<float>(index) - 1.0f) * 1.1f, 1.2f, 3.6f}, {0.0f, 0.0f, 30.0f}, 1.6f);
    auto& motion = key.Add<art::MotionPlayer>();
    motion.Define("Use", [&key](art::MotionPlayer& p) {
        p.StopAll();
        p.Track(jv::Tweens::Scale(key, jv::vec3(0.0f), 0.3f).SetEase(jv::Ease::InBack));
    });
    // Starts from zero scale whatever the key's present size, so an unused key pops in just like
    // one that "Use" has shrunk away.
    motion.Define("Reset", [&key](art::MotionPlayer& p) {
        p.StopAll();
        key.SetLocalScale(jv::vec3(0.0f));
        p.Track(jv::Tweens::Scale(key, jv::vec3(1.6f), 0.35f).SetEase(jv::Ease::OutBack));
    });
    return key.Add<KeyBehaviour>(&motion);
}

// Builds the set under Main but puts the micro game on the object above it, so switching Main off
// leaves the component's own object active. The component comes last because its constructor takes
// the finished settings, with pointers to the places, chests, keys and buttons.
void BuildChestroom(jv::Object& root) {
    jv::Object& managerObject = root.AddChild("Chestroom");
    jv::Object& main = managerObject.AddChild("Main");
    jv::Camera& camera = AddSetCamera(main, kRoomCamera, kRoomLookAt, kRoomFov);
    // Captures the camera component itself, not a local variable, so copies held by labels and
    // catchers remain usable while the set exists.
    const std::function<jv::Camera*()> cameraOf = [&camera] { return &camera; };
    Prop(main, "Floor", meshes::RoomFloor(), jv::vec3(0.0f));
    Prop(main, "Walls", meshes::RoomWalls(), jv::vec3(0.0f));
    jv::Object& canvas = AddSetCanvas(main);
    ChestroomSettings settings{.mainObject = &main};
    // Places are stored row by row from the one nearest the camera, with x rising inside a row.
    // Index 4, for example, is row 1, column 0, at (0, 0.06, 0.9).
    for (float z : kRows) {
        for (int column = -1; column <= 1; ++column) {
            jv::Object& place = main.AddChild("Place");
            place.SetLocalPosition({kColumn * static_cast<float>(column), kPlaceLift, z});
            settings.chestParents.push_back(&place);
        }
    }
    // The bound is inclusive: indices 0 to 7 are normal chests and index 8 is the rewarded one.
    for (int i = 0; i <= kNormalChests; ++i) {
        const bool rewarded = i == kNormalChests;
        // Chests 3 and 7 pay gems; the other six normal chests and the rewarded one pay the
        // primary money.
        const bool primary = rewarded || i % 4 != 3;  // one chest in four pays gems
        const ChestParts parts = AddChest(main, canvas, cameraOf, rewarded, primary, i);
        BaseChestBehaviour* chest = nullptr;
        if (rewarded) {
            chest = &parts.object->Add<RewardedChestBehaviour>(parts.amount, parts.motion, primary);
        } else {
            chest = &parts.object->Add<ChestBehaviour>(parts.amount, parts.motion, primary);
        }
        jv::Object& catcher = AddWorldCatcher(canvas, "Press", *parts.object, cameraOf, {220, 200});
        // The pointer is captured by value because `chest` is a local of this loop pass, while the
        // press arrives long after it has ended.
        catcher.Get<PressCatcher>()->Pressed.Subscribe(*chest, [chest] { chest->OnPointerClick(); });
        settings.chests.push_back(chest);
    }
    for (int i = 0; i < 3; ++i) {
        settings.keyBehaviours[static_cast<std::size_t>(i)] = &AddRoomKey(main, i);
    }
    jv::Object& ui = jv::CreateStretched(canvas, "Buttons");
    // The title hangs 40 units below the height reserved for the top panel, so a taller panel
    // pushes it down too.
    art::AddRibbon(ui, "Title", At(kTop, {0, -art::kPanelHeight - 40}, {800, 150}), "TREASURE ROOM");
    art::ButtonWidget more = art::AddButton(ui, "MoreKeys", At(kBottom, {0, kLowestButtonY + 170}, {640, 170}),
                                            jv::ButtonLooks::Reward(), "\u25B6 +3 KEYS");
    art::ButtonWidget done =
        art::AddLinkButton(ui, "NoThanks", At(kBottom, {0, kLowestButtonY + 20}, {420, 90}), "No thanks");
    settings.buttons = {.base = {.is2DGame = false, .timeScale = 1.0f, .lightAndShadow = DayLook()},
                        .rewardedButton = more.button,
                        .noThanksButton = done.button,
                        .hideGamePanel = true,
                        .showMoneyInPanel = true};
    managerObject.Add<ChestroomMicroGame>(std::move(settings));
}

// ---- Key system ----

// The slots stand in a column down the left edge, under the panel's round buttons: the middle of the
// screen is where mini-games put their prompts, counters and hints. Offsets are metres on the overlay
// plane from its top left corner, where 1 m is about 1/7 of the screen's height.
constexpr jv::vec2 kSlotsCorner{0.0f, 1.0f};  // anchor: the overlay's top left
// With the anchor at the top left, x runs inwards from the edge and y is negative downwards;
// BuildKeySlots negates the distance. Slot 0 is 1.91 m down and slot 1 is 1.91 + 0.66 = 2.57 m
// down.
constexpr float kSlotsIn = 0.36f;             // metres in from the left edge to the slots' middle
constexpr float kFirstSlotDown = 1.91f;       // metres down from the top: clear of the round buttons
constexpr float kSlotSpacing = 0.66f;         // metres

// Gives the bubble's key, the slots' keys and the moving key the same mesh and the same 30 degree
// tilt, so they look like one key passing between places.
jv::Object& KeyMesh(jv::Object& parent, const char* name, jv::vec3 at, float scale) {
    return Prop(parent, name, art::ParkPiece(art::Piece::Key, 0, 1.0f), at, {0.0f, 0.0f, 30.0f}, scale);
}

// The floating element sits on the bubble's root and the clips on the balloon, so scaling the
// balloon does not disturb the movement. The key is a sibling of the balloon, not its child: "Pop"
// shrinks the balloon away and leaves the key at full size for the element, which receives it as
// keyObject.
Floating3DRewardedKeyBubbleUIElement& AddKeyBubble(jv::Object& world, PressCatcher& catcher) {
    jv::Object& bubble = world.AddChild("KeyBubble");
    jv::Object& body = Prop(bubble, "Balloon", art::ParkPiece(art::Piece::Balloon, 5, 1.0f), {0.0f, -0.36f, 0.0f});
    jv::Object& key = KeyMesh(bubble, "Key", {0.0f, 0.02f, -0.3f}, 0.8f);
    jv::Object& burst = bubble.AddChild("Burst");
    burst.Add<art::Effect>(art::EffectSettings::Sparkle());
    auto& motion = body.Add<art::MotionPlayer>();
    motion.Define("Reset", [&body](art::MotionPlayer& p) {
        p.StopAll();
        body.SetLocalScale(jv::vec3(1.0f));
    });
    DefinePopIn(motion, "Open", body);
    motion.Define("Hit",
                  [&body](art::MotionPlayer& p) { p.Track(jv::Tweens::PunchScale(body, jv::vec3(0.12f), 0.3f)); });
    // The burst has its own object, which the shrinking balloon does not scale. Its position is
    // read when the clip plays, because the bubble has drifted since it was built.
    motion.Define("Pop", [&body, &burst](art::MotionPlayer& p) {
        p.StopAll();
        burst.Get<art::Effect>()->Burst(burst.Position());
        p.Track(jv::Tweens::Scale(body, jv::vec3(0.0f), 0.2f).SetEase(jv::Ease::InBack));
    });
    return bubble.Add<Floating3DRewardedKeyBubbleUIElement>(KeyBubbleSettings{
        .floating = {.speed = 1.6f, .margin = 0.45f}, .keyObject = &key, .animator = &motion, .catcher = &catcher});
}

void BuildKeySlots(jv::Object& world) {
    jv::Object& slots = world.AddChild("Slots");
    for (int i = 0; i < kKeySlots; ++i) {
        jv::Object& slot = Prop(slots, "Slot", meshes::SlotFrame(), jv::vec3(0.0f));
        const float down = kFirstSlotDown + kSlotSpacing * static_cast<float>(i);
        slot.Add<KeySlotRect3DOverlayUIElement>(
            Rect3DSettings{.rect = {kSlotsIn, -down, 0.0f, 0.0f}, .anchor = kSlotsCorner});
        // The slot's key is slightly nearer the overlay camera than its frame, so the frame does
        // not cover it. It starts hidden, as the slot starts empty.
        jv::Object& key = KeyMesh(slot, "Key", {0.0f, 0.0f, -0.05f}, 0.7f);
        key.SetActive(false);
        slot.Add<KeySlot>(&key);
    }
}

// The root needs its stretched rectangle before the two overlays are created, since they stretch
// to fill it. The meshes go under World, apart from the interface objects, and the micro game is
// added last, when the bubble overlay, the slots and World exist to be handed over.
void BuildKeySystem(jv::Object& root) {
    root.Add<jv::RectTransform>(Filling());
    jv::Object& world = root.AddChild("World");
    jv::Object& bubbleUi = jv::CreateStretched(root, "KeyBubbleOverlay");
    // Looks the camera up at each call instead of keeping a pointer, so this template does not
    // depend on the handler existing when it is built.
    const std::function<jv::Camera*()> overlayCamera = [] { return Floating3DItemOverlayUIsHandler::OverlayCamera(); };
    // The press area is made before its bubble so that the bubble can hold it; it follows the bubble below.
    jv::Object& catcherObject =
        jv::CreateElement(bubbleUi, "Press", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {230, 260}});
    // Fully transparent: the image gives the press area a body without drawing over the bubble.
    catcherObject.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(1.0f, 1.0f, 1.0f, 0.0f)});
    auto& catcher = catcherObject.Add<PressCatcher>();
    Floating3DRewardedKeyBubbleUIElement& bubble = AddKeyBubble(world, catcher);
    catcherObject.Add<ScreenFollower>(
        ScreenFollowerSettings{.target = &bubble.GetObject(), .camera = overlayCamera, .offset = {0, 20}});
    auto& bubbles = bubbleUi.Add<Floating3DRewardedKeyBubbleOverlayUI>(&bubble);
    BuildKeySlots(world);
    // Has the same 0.7 scale as the keys in the slots, so it can give way to one of them without a
    // jump in size.
    jv::Object& movingKey = KeyMesh(world, "MovingKey", jv::vec3(0.0f), 0.7f);
    movingKey.SetActive(false);
    jv::Object& slotsUi = jv::CreateStretched(root, "KeySlotsOverlay");
    auto& slots = slotsUi.Add<KeySlotsRect3DOverlayUI>(&world, &movingKey);
    root.Add<ChestroomKeySystemMicroGame>(KeySystemSettings{.buttons = {.base = {.is2DGame = true}},
                                                            .keyBubbleOverlayUI = &bubbles,
                                                            .keySlots = &slots,
                                                            .overlayWorld = &world});
}

// ---- Money bubbles and the floating overlays' world ----

constexpr jv::vec3 kOverlayWorldAt{0.0f, -1000.0f, 0.0f};  // out of every mini-game camera's reach
constexpr float kOverlayPlaneDistance = 10.0f;             // metres in front of the overlay camera
// At 10 m this angle shows 2 * 10 * tan(20 degrees), about 7.3 m from top to bottom. That is where
// the slots' "1 m is about 1/7 of the screen's height" comes from; changing the angle or the
// distance changes the slots' and bubbles' size on screen.
constexpr float kOverlayFov = 40.0f;
constexpr int kOverlayCameraDepth = 50;

// The builder runs after this function has returned, so `primary` is captured by value. The coin
// or star is a child of the balloon and so swells and shrinks with it, unlike the key in the key
// bubble.
jv::Template MoneyBubble(bool primary) {
    return jv::Template("MoneyBubble", [primary](jv::Object& root) {
        jv::Object& body = Prop(root, "Balloon", art::ParkPiece(art::Piece::Balloon, primary ? 4 : 7, 1.0f),
                                {0.0f, -0.36f, 0.0f}, jv::vec3(0.0f), 1.1f);
        if (primary) {
            Prop(body, "Coin", art::ParkPiece(art::Piece::Coin, 0, 1.0f), {0.0f, 0.38f, -0.32f}, jv::vec3(0.0f), 0.6f);
        } else {
            Prop(body, "Star", art::ParkPiece(art::Piece::Coin, 1, 1.0f), {0.0f, 0.38f, -0.32f}, jv::vec3(0.0f), 0.6f);
        }
        jv::Object& burst = root.AddChild("Burst");
        burst.Add<art::Effect>(art::EffectSettings::FlyingCoins(jv::vec3(0.0f, 3.0f, 0.0f)));
        auto& motion = root.Add<art::MotionPlayer>();
        motion.Define("Hit",
                      [&body](art::MotionPlayer& p) { p.Track(jv::Tweens::PunchScale(body, jv::vec3(0.1f), 0.3f)); });
        // The balloon swells for 0.12 s, then shrinks for 0.15 s, the delay keeping the two scale
        // tweens from overlapping. It is gone at 0.27 s and the event follows at 0.35 s.
        motion.Define("Pop", [&body, &burst](art::MotionPlayer& p) {
            p.StopAll();
            burst.Get<art::Effect>()->Burst(burst.Position());
            p.Track(jv::Tweens::Scale(body, jv::vec3(1.4f), 0.12f));
            p.Track(jv::Tweens::Scale(body, jv::vec3(0.0f), 0.15f).SetDelay(0.12f));
            p.EventAfter(0.35f, "");
        });
    });
}

// Joins two halves: an overlay object in the interface, with the press area and the reward tag,
// and a floating element on the 3D plane. Order matters: the element's settings need the catcher,
// and both followers need the element as their target.
void AddMoneyBubble(jv::Object& uiRoot, jv::Object& plane, bool primary) {
    const OverlayTypes type = primary ? OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI
                                      : OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
    jv::Object& overlayObject = jv::CreateStretched(uiRoot, primary ? "PrimaryMoneyBubble" : "SecondaryMoneyBubble");
    jv::Object& catcherObject =
        jv::CreateElement(overlayObject, "Press", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {250, 290}});
    catcherObject.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(1.0f, 1.0f, 1.0f, 0.0f)});
    auto& catcher = catcherObject.Add<PressCatcher>();
    jv::Object& elementObject = plane.AddChild(primary ? "PrimaryBubble" : "SecondaryBubble");
    auto& element = elementObject.Add<Floating3DRewardedMoneyBubbleUIElement>(
        MoneyBubbleSettings{.floating = {.speed = 1.2f, .margin = 0.5f},
                            .moneyBubbleType = type,
                            .bubble = MoneyBubble(primary),
                            .catcher = &catcher});
    const std::function<jv::Camera*()> overlayCamera = [] { return Floating3DItemOverlayUIsHandler::OverlayCamera(); };
    catcherObject.Add<ScreenFollower>(
        ScreenFollowerSettings{.target = &elementObject, .camera = overlayCamera, .offset = {0, 20}});
    jv::Object& tag =
        jv::CreateElement(overlayObject, "Reward", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {260, 80}});
    // Keeps the tag 180 units below the bubble's screen position, while the press area is centred
    // 20 units above it.
    tag.Add<ScreenFollower>(
        ScreenFollowerSettings{.target = &elementObject, .camera = overlayCamera, .offset = {0, -180}});
    art::AddText(tag, "Amount", Filling(), primary ? "+500 \U0001F4B5" : "+500 \U0001F48E", TextRole::Level);
    overlayObject.Add<Floating3DRewardedMoneyBubbleOverlayUI>(type, &element);
    elementObject.SetActive(false);  // floats only while its overlay is open
}

}  // namespace

jv::Template MakeChestroomTemplate() {
    return jv::Template("ChestroomSet", BuildChestroom, false);
}

jv::Template MakeChestroomKeySystemTemplate() {
    return jv::Template("KeySystem", BuildKeySystem, false);
}

// The bubbles are added before the caller gets the callback, so they are in place by the time the
// handler is initialised. The key layer is created empty and returned as the parent for the key
// system.
MetaGameParts BuildMetaGame(jv::Object& uiRoot) {
    jv::Object& world = uiRoot.GetScene().CreateObject("FloatingOverlays");
    world.SetLocalPosition(kOverlayWorldAt);
    jv::Object& cameraObject = world.AddChild("OverlayCamera");
    // Clearing depth alone keeps the picture already drawn by cameras of lower depth, so the
    // bubbles and slots appear on top of the game and are not hidden by its geometry.
    auto& camera = cameraObject.Add<jv::Camera>(jv::CameraSettings{
        .fieldOfView = kOverlayFov, .depth = kOverlayCameraDepth, .clear = jv::ClearMode::DepthOnly});
    jv::Object& plane = world.AddChild("Plane");
    plane.SetLocalPosition({0.0f, 0.0f, kOverlayPlaneDistance});
    auto& handler = world.Add<Floating3DItemOverlayUIsHandler>(
        FloatingHandlerSettings{.camera = &camera, .overlaysParent = &plane});
    AddMoneyBubble(uiRoot, plane, true);
    AddMoneyBubble(uiRoot, plane, false);
    jv::Object& keyLayer = jv::CreateStretched(uiRoot, "KeySystemLayer");
    uiRoot.AddChild("GameDataLink").Add<GameDataLink>();
    return {.keySystemParent = &keyLayer,
            .initializeFloatingOverlays = [handler = jv::Ref<Floating3DItemOverlayUIsHandler>(&handler)] {
                // The callback may outlive the scene object, so it holds a Ref and does nothing
                // once the handler is gone.
                if (handler) {
                    handler->Initialize();
                }
            }};
}

}  // namespace Metagame
