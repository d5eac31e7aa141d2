/*
 * Builds the game's interface in code: each screen's builder makes a tree of objects from the art
 * widgets, defines named motions on MotionPlayers and adds the component that runs the screen,
 * with pointers to its parts. Components and motions meet only through strings: a component fires
 * a trigger such as "Close" and waits for an event such as "OnDisableFinished", so both sides must
 * use the same names. Level-end and second-chance variants are wrapped in templates, whose
 * builders fill a root object for each copy. BuildScreens assembles the lasting screens under one
 * root, while the loading screen gets a canvas of its own.
 */
#include "screens/ScreenContent.h"

#include <array>
#include <cmath>

#include "art/widgets/Motion.h"
#include "art/widgets/Widgets.h"
#include "components/ProgressBarManager.h"
#include "components/Ui_FeedbackController.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/GamePanelUI.h"
#include "screens/LevelEndPopupUI.h"
#include "screens/LoadingScreenController.h"
#include "screens/NoConnection.h"
#include "screens/Overlays.h"
#include "screens/Podium.h"
#include "screens/RewardedOptionPopupUI.h"
#include "screens/SettingsPopUp.h"
#include "screens/Transitions.h"

namespace screens {

using art::At;
using art::Filling;
using art::TextRole;
using MiniGameSystem::OverlayTypes;
using MiniGameSystem::PopupTypes;
using MiniGameSystem::TransitionParticleTypes;

namespace {

// Anchors are fractions of the parent with y running upwards, so an element hung from the top
// takes a negative y offset. Offsets place the element's centre: a label 340 wide at x 220 from
// the left edge ends at 390.
constexpr jv::vec2 kTopLeft{0.0f, 1.0f};
constexpr jv::vec2 kTop{0.5f, 1.0f};
constexpr jv::vec2 kTopRight{1.0f, 1.0f};
constexpr jv::vec2 kCentre{0.5f, 0.5f};
constexpr jv::vec2 kBottom{0.5f, 0.0f};
// The motions compute their event times from this value too, so a change moves the reports along
// with the pops.
constexpr float kPop = 0.35f;  // seconds of a pop in or out

jv::Object& Holder(jv::Object& parent, const std::string& name) {
    return jv::CreateStretched(parent, name);
}

// A holder that draws, and takes touches, in its own layer of the interface, wherever it sits in the tree.
jv::Object& LayerHolder(jv::Object& parent, const std::string& name, int sortOrder) {
    jv::Object& holder = Holder(parent, name);
    holder.Add<jv::Canvas>(jv::CanvasSettings{.sortOrder = sortOrder, .overrideSorting = true});
    return holder;
}

// A motion that pops `target` in and reports `event` when it has.
void DefinePopIn(art::MotionPlayer& player, const std::string& trigger, jv::Object& target, float hold,
                 const std::string& event) {
    // The motion keeps a reference to the target, so the target must live as long as the player;
    // the callers here take both from the same tree.
    player.Define(trigger, [&target, hold, event](art::MotionPlayer& p) {
        target.SetActive(true);
        // An earlier pop out may have left the target shrunk, so its scale is restored before it
        // pops in again.
        target.SetLocalScale(jv::vec3(1.0f));
        p.Track(art::PopIn(target, 0.0f, p.Seconds(kPop)));
        // An empty name means that nobody waits for the end of this motion, as with the settings
        // popup's "Enter".
        if (!event.empty()) {
            p.EventAfter(kPop + hold, event);
        }
    });
}

// The target stays active after shrinking. A screen that must also switch itself off needs its own
// motion, as the settings popup's "Exit" does.
void DefinePopOut(art::MotionPlayer& player, const std::string& trigger, jv::Object& target, const std::string& event) {
    player.Define(trigger, [&target, event](art::MotionPlayer& p) {
        p.Track(art::PopOut(target, p.Seconds(kPop)));
        if (!event.empty()) {
            p.EventAfter(kPop, event);
        }
    });
}

// Pops in, holds, pops out; reports `event` at the end.
void DefineFlash(art::MotionPlayer& player, const std::string& trigger, jv::Object& target, float hold,
                 const std::string& event = "Finished") {
    player.Define(
        trigger,
        [&target, hold, event](art::MotionPlayer& p) {
            // A trigger that comes while a flash is still playing starts it afresh, instead of
            // letting the old shrink cut the new showing short.
            p.StopAll();
            target.SetActive(true);
            target.SetLocalScale(jv::vec3(1.0f));
            p.Track(art::PopIn(target, 0.0f, kPop));
            // The shrink waits for the pop in and the hold. With a hold of 0.6 the target is full
            // size at 0.35 s, starts to shrink at 0.95 s, and is gone and reported at 1.3 s.
            p.Track(jv::Tweens::Scale(target, jv::vec3(0.0f), kPop).SetEase(jv::Ease::InBack).SetDelay(kPop + hold));
            p.EventAfter(2.0f * kPop + hold, event);
        },
        2.0f * kPop + hold);
}

// For sentences rather than single words: the text wraps inside its rectangle at the given size,
// which replaces the size of the Hint role.
jv::Text& AddBodyText(jv::Object& parent, std::string name, jv::RectSettings rect, std::string text, float size) {
    jv::Text& label = art::AddText(parent, std::move(name), rect, std::move(text), TextRole::Hint);
    label.layout.fontSize = size;
    label.layout.wrap = true;
    return label;
}

// ---- Game panel ----

struct CounterParts {
    GamePanelFeedbackHandler* handler = nullptr;
};

// Puts a gained and a lost label on the same spot under the counter and returns the player that
// shows one of them at a time. The two labels come back through the reference parameters, so that
// the feedback handler can write the amounts.
art::MotionPlayer& AddFloatingChange(jv::Object& anchor, jv::Text*& gained, jv::Text*& lost) {
    constexpr float kRise = 90.0f;
    jv::Object& holder = jv::CreateElement(anchor, "Change", At({0.5f, 0.0f}, {20, -40}, {220, 80}));
    gained = &art::AddText(holder, "Gained", Filling(), "", TextRole::Level, jv::Rgb(0x9BF046));
    lost = &art::AddText(holder, "Lost", Filling(), "", TextRole::Level, jv::Rgb(0xFF4757));
    gained->GetObject().SetActive(false);
    lost->GetObject().SetActive(false);
    // The player sits on the holder, which stays active, and not on the labels, which are switched
    // on and off.
    auto& player = holder.Add<art::MotionPlayer>();
    // Makes one motion for either direction: the first object is shown and the second hidden, so a
    // loss right after a gain replaces it rather than overlapping it.
    const auto rise = [kRise](jv::Object& shown, jv::Object& hidden) {
        return [&shown, &hidden, kRise](art::MotionPlayer& p) {
            p.StopAll();
            hidden.SetActive(false);
            shown.SetActive(true);
            // Position and scale are reset because an interrupted run may have left the label part
            // of the way along or shrunk.
            shown.SetLocalPosition(jv::vec3(0.0f));
            shown.SetLocalScale(jv::vec3(1.0f));
            // The label moves to y -90, downwards and away from the counter above it. The shrink
            // below starts at 0.7 s, before the move ends at 0.8 s, and the label is gone at 0.95
            // s.
            p.Track(jv::Tweens::MoveLocalAxis(shown, jv::Axis::Y, -kRise, 0.8f).SetEase(jv::Ease::OutCubic));
            p.Track(jv::Tweens::Scale(shown, jv::vec3(0.0f), 0.25f).SetEase(jv::Ease::InBack).SetDelay(0.7f));
        };
    };
    player.Define("Gain", rise(gained->GetObject(), lost->GetObject()));
    player.Define("Loss", rise(lost->GetObject(), gained->GetObject()));
    return player;
}

// Notes fly from the middle of the screen into the counter: the positive image-particle feedback.
art::MotionPlayer& AddFlyingMoney(jv::Object& panel, jv::Object& counter, const std::string& icon, bool positive) {
    constexpr int kNotes = 7;
    constexpr float kFlight = 0.7f;
    constexpr float kStagger = 0.08f;
    // Money won and money lost get a flock each, with its own notes and player, so the two effects
    // can run at once without sharing a note.
    jv::Object& flock = jv::CreateStretched(panel, positive ? "FlyingMoney" : "LostMoney");
    std::vector<jv::Object*> notes;
    for (int i = 0; i < kNotes; ++i) {
        jv::Text& note = art::AddIcon(flock, "Note", At(kCentre, {0, 0}, {110, 110}), icon, 84);
        note.GetObject().SetActive(false);
        notes.push_back(&note.GetObject());
    }
    auto& player = flock.Add<art::MotionPlayer>();
    // With seven notes this is 0.7 + 0.56 + 0.2 = 1.46 s. The last note starts at 0.48 s, lands at
    // 1.18 s and is switched off at 1.23 s, just before "Finished" at 1.26 s.
    const float length = kFlight + kStagger * kNotes + 0.2f;
    const std::string trigger = positive ? "Gain" : "Loss";
    player.Define(
        trigger,
        [notes, &counter, positive](art::MotionPlayer& p) {
            // Read when the motion plays and not when it is built, so the notes aim at the
            // counter's place at that moment.
            const jv::vec2 target = counter.Get<jv::RectTransform>()->ScreenRect().Centre();
            for (std::size_t i = 0; i < notes.size(); ++i) {
                jv::Object& note = *notes[i];
                auto* rect = note.Get<jv::RectTransform>();
                const jv::vec2 centre =
                    rect->ParentRect() ? rect->ParentRect()->ScreenRect().Centre() : jv::vec2(540, 960);
                // Spreads the notes over seven columns 60 units apart and three rows 70 apart:
                // note 0 is at (-180, -70), note 3 at (0, -70) and note 5 at (120, 70). The 3.0
                // centres the seven columns and has to change with kNotes.
                const jv::vec2 spread{(static_cast<float>(i) - 3.0f) * 60.0f,
                                      (static_cast<float>(i % 3) - 1.0f) * 70.0f};
                const jv::vec3 start(spread, 0.0f);
                // Notes are placed relative to the middle of their parent, so the counter's screen
                // position becomes an offset from that middle.
                const jv::vec3 end(target - centre, 0.0f);
                note.SetActive(true);
                note.SetLocalPosition(positive ? start : end);
                note.SetLocalScale(jv::vec3(1.0f));
                const float delay = kStagger * static_cast<float>(i);
                // Won notes go from the spread into the counter. Lost notes start at the counter
                // and fall to 700 units below their place in the spread.
                p.Track(jv::Tweens::MoveLocal(note, positive ? end : start + jv::vec3(0, -700, 0), kFlight)
                            .SetEase(positive ? jv::Ease::InBack : jv::Ease::InQuad)
                            .SetDelay(delay));
                // The shrink starts 0.1 s before the note arrives and ends 0.05 s after, exactly
                // when the call below switches the note off.
                p.Track(jv::Tweens::Scale(note, jv::vec3(0.3f), 0.15f).SetDelay(delay + kFlight - 0.1f));
                p.Track(jv::Tweens::DelayedCall(note, delay + kFlight + 0.05f, [&note] { note.SetActive(false); }));
            }
            p.EventAfter(kFlight + kStagger * static_cast<float>(notes.size()), "Finished");
        },
        length);
    // This motion moves nothing. It only gives the feedback handler's clip name the same length as
    // the flight.
    if (positive) {
        player.Define(
            GamePanelFeedbackHandler::kPositiveClip, [](art::MotionPlayer&) {}, length);
    }
    return player;
}

// Makes a template of ten glyphs flying out in a ring. The glyph is captured by value because the
// template is used after this call has returned.
jv::Template BurstTemplate(const std::string& glyph) {
    return jv::Template("Burst", [glyph](jv::Object& root) {
        constexpr int kBits = 10;
        constexpr float kReach = 260.0f;
        root.Add<jv::RectTransform>(At(kCentre, {0, 80}, {10, 10}));
        for (int i = 0; i < kBits; ++i) {
            jv::Text& bit = art::AddIcon(root, "Bit", At(kCentre, {0, 0}, {80, 80}), glyph, 64);
            // A full turn shared by ten bits puts them 36 degrees apart, so bit 0 flies to (260,
            // 0) and bit 5 to the opposite side.
            const float angle = 6.2831853f * static_cast<float>(i) / kBits;
            const jv::vec3 out(std::cos(angle) * kReach, std::sin(angle) * kReach, 0.0f);
            // The tweens start while the copy is being built, so a burst needs no trigger. They
            // run on unscaled time, which keeps them moving when game time is slowed or stopped.
            // The flight ends at 0.6 s and the shrink, begun at 0.5 s, at 0.9 s.
            jv::Tweens::MoveLocal(bit.GetObject(), out, 0.6f).SetEase(jv::Ease::OutCubic).SetUnscaled();
            jv::Tweens::Scale(bit.GetObject(), jv::vec3(0.0f), 0.4f).SetDelay(0.5f).SetUnscaled();
        }
    });
}

// Builds one currency's counter and its whole set of feedback. The pill belongs to `content`,
// while words, faces and flying notes go under `effects`, so they are not tied to the pill's own
// place.
GamePanelFeedbackHandler& AddCounter(jv::Object& content, jv::Object& effects, FeedbackHandlerType type,
                                     jv::vec2 position, const std::string& icon) {
    const bool primary = type == FeedbackHandlerType::Primary;
    jv::Object& holder = Holder(content, primary ? "PrimaryCounter" : "SecondaryCounter");
    jv::Object& handlerObject = Holder(holder, "Handler");
    art::PillWidget pill = art::AddPill(handlerObject, "Pill", At(kTopRight, position, {236, 76}), icon, "0");
    FeedbackHandlerSettings settings{.feedbackHandlerType = type, .mainObject = pill.object};
    settings.currentScoreText = pill.amount;
    // Besides returning the player, this call fills the two score text pointers in the settings.
    settings.uiScoreAnimator = &AddFloatingChange(*pill.object, settings.gainedScoreText, settings.lostScoreText);
    settings.positiveFeedbackTexts = {"AWESOME!", "GREAT!", "SUPER!", "NICE!", "AMAZING!"};
    settings.negativeFeedbackTexts = {"OOPS!", "MISSED!"};
    jv::Text& praise = art::AddPraise(effects, "Praise", At(kTop, {0, -560}, {980, 200}), "");
    // The label starts hidden, and its own "Play" motion switches it on. The scold below uses the
    // same place and works the same way.
    praise.GetObject().SetActive(false);
    auto& praiseMotion = praise.GetObject().Add<art::MotionPlayer>();
    DefineFlash(praiseMotion, "Play", praise.GetObject(), 0.6f);
    jv::Text& scold =
        art::AddText(effects, "Scold", At(kTop, {0, -560}, {980, 200}), "", TextRole::Praise, jv::Rgb(0xFF6F7F));
    scold.GetObject().SetActive(false);
    auto& scoldMotion = scold.GetObject().Add<art::MotionPlayer>();
    DefineFlash(scoldMotion, "Play", scold.GetObject(), 0.5f);
    settings.positiveTextFeedbackAnimator = &praiseMotion;
    settings.positiveTextFeedbackUGUI = &praise;
    settings.negativeTextFeedbackAnimator = &scoldMotion;
    settings.negativeTextFeedbackUGUI = &scold;
    settings.positiveImageParticleAnimator = &AddFlyingMoney(effects, *pill.object, icon, true);
    settings.negativeImageParticleAnimator = &AddFlyingMoney(effects, *pill.object, icon, false);
    jv::Text& joy = art::AddIcon(effects, "Joy", At(kCentre, {0, 200}, {300, 300}), "\U0001F60D", 240);
    jv::Text& gasp = art::AddIcon(effects, "Gasp", At(kCentre, {0, 200}, {300, 300}), "\U0001F62C", 240);
    // Both faces share one place and one motion, and differ only in the settings field that
    // receives the player.
    for (jv::Text* face : {&joy, &gasp}) {
        face->GetObject().SetActive(false);
        auto& motion = face->GetObject().Add<art::MotionPlayer>();
        DefineFlash(motion, "Play", face->GetObject(), 0.5f);
        (face == &joy ? settings.positiveEmojiFeedbackAnimator : settings.negativeEmojiFeedbackAnimator) = &motion;
    }
    settings.positiveParticleSystem = BurstTemplate("\u2B50");
    settings.negativeParticleSystem = BurstTemplate("\U0001F4A8");
    // The settings are moved in last, once the calls above have filled their pointers.
    return handlerObject.Add<GamePanelFeedbackHandler>(std::move(settings));
}

// The staged level bar under the level number: stage separators are nodes on the track, a gift waits at the
// end. Its fill is exactly the bar manager's 400 units wide, so separators land on stage boundaries.
UseReadyComponents::ProgressBar::ProgressBarManager& AddStageBar(jv::Object& controls) {
    using UseReadyComponents::ProgressBar::ProgressBarManager;
    constexpr float kInset = 8.0f;  // the widget's fill inset on each side
    // The 400 units of the bar plus an inset of 8 on each side make a slot 416 wide. A different
    // inset in the widget would shift the fill against the separators unless kInset follows it.
    constexpr float kWidth = ProgressBarManager::BarWidth + 2.0f * kInset;
    constexpr float kShiftLeft = -70.0f;  // keeps the gift clear of the gem counter's overhanging icon
    jv::Object& slot = jv::CreateElement(controls, "StageBar", At(kTop, {kShiftLeft, -190}, {kWidth, 52}));
    art::BarWidget bar = art::AddProgressBar(slot, "Bar", Filling());
    art::AddIcon(*bar.object, "Gift", At({1.0f, 0.5f}, {0, 6}, {110, 110}), "🎁", 88);
    // Only a pattern: the bar manager receives the template and can place as many separators as
    // the level has stages.
    jv::Template separator("Stage", [](jv::Object& root) {
        root.Add<jv::RectTransform>(At(kCentre, {0, 0}, {44, 44}));
        root.Add<jv::Panel>(
            jv::PanelLook{.top = jv::Rgb(0x9B5CFF), .bottom = jv::Rgb(0x6555CC), .radius = 22, .outline = 5});
        constexpr float kStarSize = 30.0f;
        art::AddShapeIcon(root, "Tick", Filling(), art::IconShape::Star, kStarSize, art::GoldStar());
    });
    return bar.object->Add<ProgressBarManager>(
        UseReadyComponents::ProgressBar::ProgressBarSettings{.fillBar = bar.fill, .separator = std::move(separator)});
}

// The praise words that pop over the play area as the stage bar fills.
Feedbacks::Ui_FeedbackController& AddStagePraise(jv::Object& effects) {
    jv::Object& holder = Holder(effects, "StagePraise");
    jv::Template word("Praise", [](jv::Object& root) {
        // Narrow enough that the longest word, risen from the outer places and swollen by its pop, stays on screen.
        root.Add<jv::RectTransform>(At(kCentre, {0, 0}, {720, 200}));
        jv::Text& text = art::AddPraise(root, "Word", Filling(), "");
        // Words are fitted to the rectangle, and the role's size is the upper limit: a short word
        // keeps that size and a long one such as "UNSTOPPABLE!" may come out smaller.
        text.layout.bestFit = true;
        text.layout.maxSize = art::RoleSize(TextRole::Praise);
    });
    // The word lists grow stronger from first to forth. The three starting places differ in
    // position and tilt, so words shown together do not cover each other exactly.
    return holder.Add<Feedbacks::Ui_FeedbackController>(Feedbacks::FeedbackSettings{
        .textFeedback = std::move(word),
        .moveUpPositions = {{.position = {0, 260}, .rotation = {0, 0, 4}},
                            {.position = {-90, 180}, .rotation = {0, 0, 8}},
                            {.position = {90, 200}, .rotation = {0, 0, -5}}},
        .positiveFeedbacks = {.first = {"NICE!", "GOOD!"},
                              .second = {"GREAT!", "SUPER!"},
                              .third = {"AWESOME!", "AMAZING!"},
                              .forth = {"INCREDIBLE!", "UNSTOPPABLE!", "PERFECT!"}},
        .maxActiveFeedback = 3,
        .moveUpAmount = 300.0f,
    });
}

// The settings switch while off: the reward button's shape in greys, so that only ON is green.
jv::ButtonLook SwitchOffLook() {
    // Starts from the reward look and changes only three colours, so the switch keeps its shape
    // and size when it changes state.
    jv::ButtonLook look = jv::ButtonLooks::Reward();
    look.faceTop = jv::Rgb(0xC9C3E3);
    look.faceBottom = jv::Rgb(0x9A92C2);
    look.lip = jv::Rgb(0x6F6798);
    return look;
}

// The settings popup's vibration switch, canvas units.
constexpr jv::vec2 kSwitchSize{270.0f, 110.0f};
constexpr float kSwitchKnob = 76.0f;
constexpr float kSwitchKnobMargin = 14.0f;  // between the knob and the switch's ends
constexpr float kSwitchWordMargin = 16.0f;

// Stretched over the parent's height, inset from its left and right edges.
jv::RectSettings Across(float left, float right) {
    // Turns two insets into an offset and a negative size. With 16 on the left and 104 on the
    // right, the element is 120 units narrower than its parent and its centre moves 44 to the
    // left. Swapping the insets mirrors it.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .anchoredPosition = {(left - right) * 0.5f, 0.0f},
            .sizeDelta = {-(left + right), 0.0f}};
}

// A word beside the switch's knob, made smaller where it would not fit beside it.
jv::Object& AddSwitchWord(jv::Object& toggle, std::string name, jv::RectSettings rect, std::string word) {
    jv::Text& text = art::AddText(toggle, std::move(name), rect, std::move(word), TextRole::Level);
    text.layout.bestFit = true;
    text.layout.maxSize = art::RoleSize(TextRole::Level);
    return text.GetObject();
}

// Builds the popup under its own layer but adds the component to `content`. The layer's root is
// inactive while the popup is closed, and the component must not be switched off with it.
SettingsPopUp& AddSettingsPopUp(jv::Object& content) {
    jv::Object& root = LayerHolder(content, "Settings", kSettingsSortOrder);
    art::AddVeil(root, 0.6f);
    jv::Object& card = art::AddCard(root, "Card", At(kCentre, {0, 120}, {760, 480}));
    art::AddRibbon(card, "Title", At(kTop, {0, 10}, {620, 130}), "SETTINGS");
    // The word ends 45 units short of the switch's left edge (435 from the card's), so that it does not run
    // into the switch.
    jv::Text& vibrationLabel = art::AddText(card, "VibrationLabel", At({0.0f, 0.5f}, {220, -10}, {340, 90}),
                                            "VIBRATION", TextRole::Level, jv::kInk);
    // Replaces the whole look and not just the colour, so that nothing else the text role set,
    // such as an outline, remains around the dark ink on the pale card.
    vibrationLabel.look = {.colour = jv::kInk};
    vibrationLabel.layout.bestFit = true;
    vibrationLabel.layout.maxSize = art::RoleSize(TextRole::Level);
    art::ButtonWidget toggle =
        art::AddButton(card, "Vibration", At({1.0f, 0.5f}, {-190, -10}, kSwitchSize), jv::ButtonLooks::Reward(), "");
    // The slider only shows the switch's state: its handle is the switch's knob, at the right when on and at
    // the left when off, with the state's word on the other side.
    constexpr float kKnobTravelInset = kSwitchKnob / 2.0f + kSwitchKnobMargin;
    // 76 for the knob and 14 on each side of it make 104. On the switch of 270 units, "ON"
    // therefore spans 16 to 166, and the knob at the right end spans 180 to 256.
    constexpr float kWordInset = kSwitchKnob + 2.0f * kSwitchKnobMargin;
    jv::Object& on = AddSwitchWord(*toggle.object, "On", Across(kSwitchWordMargin, kWordInset), "ON");
    jv::Object& off = AddSwitchWord(*toggle.object, "Off", Across(kWordInset, kSwitchWordMargin), "OFF");
    // The slider is inset by half a knob plus the margin, 52 units at each end, so the knob's
    // centre travels from 52 to 218 and its edge stays 14 units inside the switch.
    jv::Object& sliderObject = jv::CreateElement(*toggle.object, "Slider", Across(kKnobTravelInset, kKnobTravelInset));
    jv::Object& knob = jv::CreateElement(sliderObject, "Knob", {.sizeDelta = {kSwitchKnob, kSwitchKnob}});
    // The knob takes no touches, so that a tap on it still reaches the switch underneath.
    knob.Add<jv::Image>(
        jv::ImageSettings{.colour = jv::Rgb(0xFFF8EC), .cornerRadius = kSwitchKnob / 2.0f, .raycastTarget = false});
    auto& slider = sliderObject.Add<jv::Slider>();
    // The player taps the switch as a whole; dragging the slider would move the knob without
    // changing the setting.
    slider.interactable = false;
    slider.handleRect = knob.Get<jv::RectTransform>();
    art::ButtonWidget close = art::AddRoundButton(card, "Close", At(kTopRight, {-10, -10}, {100, 100}),
                                                  jv::ButtonLooks::Orange(), art::IconShape::Cross);
    auto& motion = root.Add<art::MotionPlayer>();
    DefinePopIn(motion, "Enter", root, 0.0f, "");
    // Written out instead of using DefinePopOut because the root, with its veil, must be switched
    // off once it has shrunk; left active, it would stay in the way of the panel.
    motion.Define("Exit", [&root](art::MotionPlayer& p) {
        p.Track(art::PopOut(root, kPop));
        p.Track(jv::Tweens::DelayedCall(root, kPop, [&root] { root.SetActive(false); }));
    });
    // Starts closed; the "Enter" motion switches the root on.
    root.SetActive(false);
    return content.Add<SettingsPopUp>(SettingsPopUpSettings{.closeButton = close.button,
                                                            .vibrationButton = toggle.button,
                                                            .vibrationSlider = &slider,
                                                            .vibrationImage = nullptr,
                                                            .vibrationFace = toggle.face,
                                                            .faceOffLook = SwitchOffLook(),
                                                            .vibrateOn = &on,
                                                            .vibrateOff = &off,
                                                            .animator = &motion});
}

// ---- Level end ----

jv::Object& VariantRoot(jv::Object& root, const std::string& name) {
    // The variant is a child of the template's root and not the root itself, so that the parent
    // object a variant switches on and off is its own copy and never the popup that holds it.
    root.Add<jv::RectTransform>(Filling());
    jv::Object& variant = Holder(root, name);
    return variant;
}

// Veil, rays, glow, confetti: the level end's backdrop. The veil catches taps.
struct Celebration {
    jv::Button* tap = nullptr;  // the veil
    jv::Object* party = nullptr;
};

// The veil is kept apart from the party, because a loss switches the party off while the veil must
// stay to darken the game and take taps.
Celebration AddCelebration(jv::Object& content) {
    jv::Object& veil = art::AddVeil(content);
    auto& tap = veil.Add<jv::Button>();
    // The veil is a button only in order to receive taps, so it must keep its own colour in the
    // button's states.
    art::KeepColour(tap, veil.Get<jv::Image>()->colour);
    jv::Object& party = jv::CreateStretched(content, "Party");
    art::AddRays(party, At(kCentre, {0, 260}, {1700, 1700}));
    art::AddGlow(party, At(kCentre, {0, 260}, {760, 760}));
    art::AddConfetti(party);
    return {.tap = &tap, .party = &party};
}

// A won level shines: gold stars, rays and confetti. After a loss the stars are dimmed and the party is off.
class LevelEndMood : public jv::Component, public ILevelEndMood {
public:
    // The pointers lead into the same variant copy that carries the component, so they last as
    // long as it does.
    struct Parts {
        std::vector<jv::Graphic*> stars;
        jv::Object* party = nullptr;  // rays, glow and confetti
    };
    explicit LevelEndMood(Parts parts) : _parts(std::move(parts)) {}

    void ShowMood(bool success) override {
        static constexpr jv::Colour kDimmed{0.42f, 0.40f, 0.55f, 0.85f};
        for (jv::Graphic* star : _parts.stars) {
            // White leaves the star's own gold as it is, while the dim tint greys it and makes it
            // slightly transparent.
            star->colour = success ? jv::Colour(1.0f) : kDimmed;
        }
        if (_parts.party) {
            _parts.party->SetActive(success);
        }
    }

private:
    Parts _parts;
};

// Lays out three stars around the middle, the centre one larger and 40 units higher than its
// neighbours, and returns them so that the mood can recolour them.
std::vector<jv::Graphic*> AddStars(jv::Object& content, float y) {
    constexpr std::array<float, 3> kSizes{168.0f, 216.0f, 168.0f};
    constexpr std::array<float, 3> kX{-230.0f, 0.0f, 230.0f};
    constexpr std::array<float, 3> kDrop{40.0f, 0.0f, 40.0f};
    std::vector<jv::Graphic*> stars;
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        art::ShapeIcon& star =
            art::AddShapeIcon(content, "Star", At(kTop, {kX[i], y - kDrop[i]}, {kSizes[i] + 20, kSizes[i] + 20}),
                              art::IconShape::Star, kSizes[i], art::GoldStar());
        // Starts when the copy is built, without a trigger. The stars begin at 0.25, 0.40 and 0.55
        // s and take 0.45 s each, so the last one settles at 1.0 s.
        art::PopIn(star.GetObject(), 0.25f + 0.15f * static_cast<float>(i), 0.45f);
        stars.push_back(&star);
    }
    return stars;
}

// The variant's own motions: it grows in and reports "OnEnableFinished" after `hold`; "Close" shrinks it and
// reports "OnDisableFinished".
art::MotionPlayer& AddVariantMotions(jv::Object& variant, jv::Object& content, float hold, float longHold) {
    // The player sits on the variant while the motions scale only the object passed as `content`.
    // The level-end builders pass their body here, so veil and party keep their size while the
    // words and cards pop.
    auto& motion = variant.Add<art::MotionPlayer>();
    // The event comes after the pop plus the hold: with holds of 1.2 and 2.0 it is raised at 1.55
    // s without the delay and at 2.35 s with it.
    DefinePopIn(motion, "WithoutDelay", content, hold, "OnEnableFinished");
    DefinePopIn(motion, "WithDelay", content, longHold, "OnEnableFinished");
    DefinePopOut(motion, "Close", content, "OnDisableFinished");
    return motion;
}

// One attribute in a column of the strip: its icon and level on top, the bar with its percentage, and the
// level it leads to below.
LevelEndWithAnimationBar& AddAttributeBar(jv::Object& strip, float x, const std::string& icon) {
    // The texts start empty, and the component added at the end gets pointers to fill them and to
    // drive the bar. The row is also the target of the "ScaleUp" punch, so icon, texts and bar
    // swell together.
    jv::Object& row = jv::CreateElement(strip, "Attribute", At(kCentre, {x, 0}, {280, 180}));
    art::AddIcon(row, "Icon", At({0.0f, 1.0f}, {42, -40}, {84, 84}), icon, 66);
    jv::Text& left =
        art::AddText(row, "Level", At({0.0f, 1.0f}, {180, -40}, {190, 56}), "", TextRole::Counter, jv::kInk);
    left.look = {.colour = jv::kInk};
    left.layout.horizontal = jv::HorizontalAlign::Left;
    left.layout.bestFit = true;
    art::BarWidget bar = art::AddProgressBar(row, "Bar", At(kCentre, {0, -8}, {260, 50}));
    jv::Text& percent = art::AddText(*bar.object, "Percent", Filling(), "", TextRole::Counter);
    percent.layout.fontSize = 34;
    jv::Text& right = art::AddText(row, "Next", At(kBottom, {0, 24}, {260, 44}), "", TextRole::Counter, jv::kInk);
    right.look = {.colour = jv::kInk};
    right.layout.fontSize = 34;
    auto& grow = row.Add<art::MotionPlayer>();
    // Raises no event, so nothing should wait for this motion to end.
    grow.Define("ScaleUp",
                [&row](art::MotionPlayer& p) { p.Track(jv::Tweens::PunchScale(row, jv::vec3(0.12f), 0.4f)); });
    return row.Add<LevelEndWithAnimationBar>(AttributeBarSettings{
        .animator = &grow, .leftText = &left, .rightText = &right, .percentText = &percent, .image = bar.fill});
}

// Lays out one sign per day in rows of ten, each with its own motions and its own component.
void AddPassSigns(jv::Object& card) {
    constexpr int kColumns = 10;
    constexpr float kGap = 76.0f;
    constexpr float kRowGap = 68.0f;
    constexpr float kFirstRow = -46.0f;  // below the card's top edge
    for (int day = 0; day < MiniGameSystem::GameDataClass::kDayCount; ++day) {
        // The 4.5 centres ten columns, so x runs from -342 to 342. Day index 12 falls in the third
        // column of the second row, at (-190, -114), and reads "13". The 4.5 has to change with
        // kColumns.
        const float x = (static_cast<float>(day % kColumns) - 4.5f) * kGap;
        const float y = kFirstRow - static_cast<float>(day / kColumns) * kRowGap;
        jv::Object& sign = jv::CreateElement(card, "Day", At(kTop, {x, y}, {64, 64}));
        auto& disc = sign.Add<jv::Panel>(
            jv::PanelLook{.top = jv::Rgb(0xB9AEF0), .bottom = jv::Rgb(0x8C7FD9), .radius = 32, .outline = 5});
        jv::Text& mark = art::AddText(sign, "Mark", Filling(), std::to_string(day + 1), TextRole::Counter);
        mark.layout.fontSize = 30;
        constexpr float kMarkSize = 40.0f;
        jv::Object& tick = art::AddShapeIcon(sign, "Tick", Filling(), art::IconShape::Tick, kMarkSize).GetObject();
        jv::Object& cross = art::AddShapeIcon(sign, "Cross", Filling(), art::IconShape::Cross, kMarkSize).GetObject();
        // Before a result is shown, a sign has only its number; both marks wait hidden on top of
        // it.
        tick.SetActive(false);
        cross.SetActive(false);
        auto& motion = sign.Add<art::MotionPlayer>();
        // Captures references to this sign's own parts and is copied into each motion, so it stays
        // valid after the loop has gone on to the next day.
        const auto show = [&disc, &mark, &tick, &cross](bool success) {
            disc.look.top = success ? jv::Rgb(0x8CF05A) : jv::Rgb(0xFF8A8A);
            disc.look.bottom = success ? jv::Rgb(0x3CC63C) : jv::Rgb(0xF5334F);
            // The number shares its place with the marks, so it is emptied before one of them
            // appears.
            mark.SetText("");
            tick.SetActive(success);
            cross.SetActive(!success);
        };
        // The two "Already" motions set the look at once, without movement or event, for days
        // settled earlier. "Check" and "Cross" below set the same look, but with a punch and a
        // report.
        motion.Define("AlreadyChecked", [show](art::MotionPlayer&) { show(true); });
        motion.Define("AlreadyCrossed", [show](art::MotionPlayer&) { show(false); });
        for (const bool success : {true, false}) {
            motion.Define(success ? "Check" : "Cross", [show, success, &sign](art::MotionPlayer& p) {
                show(success);
                p.Track(jv::Tweens::PunchScale(sign, jv::vec3(0.8f), p.Seconds(0.6f)));
                // "Check" reports under this name too, so a listener needs to know only one event
                // for either result.
                p.EventAfter(0.6f, "CrossFinished");
            });
        }
        sign.Add<PassSign>(&motion);
    }
}

// A dark pill with a banknote and the money a level pays, "+N".
struct PayPill {
    jv::Object* holder = nullptr;
    jv::Text* amount = nullptr;
};

PayPill AddPayPill(jv::Object& body, float y, float height = 130.0f) {
    jv::Object& pill = art::AddCard(body, "Amount", At(kCentre, {0, y}, {480, height}),
                                    {.top = jv::Rgb(0x33205E, 0.7f), .bottom = jv::Rgb(0x33205E, 0.7f), .radius = 65});
    art::AddIcon(pill, "Note", At({0.0f, 0.5f}, {40, 0}, {150, 150}), "\U0001F4B5", 120);
    jv::Text& amount = art::AddText(pill, "Reward", At(kCentre, {50, 0}, {300, height - 10}), "+0", TextRole::Reward,
                                    jv::Rgb(0xFFD22E));
    // The holder is returned as well, so that a caller can treat the pill as a whole; the training
    // day passes it on, and the collect screen takes only the amount.
    return {.holder = &pill, .amount = &amount};
}

// The saved money at the top right, as the panel (hidden under the level end) would show it.
void AddMoneyCounters(jv::Object& content) {
    constexpr jv::vec2 kPill{236, 76};
    // Within this function the name means a distance from the top edge and hides the anchor of the
    // same name, so the anchor cannot be used here.
    constexpr float kTop = -64.0f;
    art::PillWidget money = art::AddPill(content, "Money", At(kTopRight, {-150, kTop}, kPill), "\U0001F4B5", "0");
    art::PillWidget gems = art::AddPill(content, "Gems", At(kTopRight, {-460, kTop}, kPill), "\U0001F48E", "0");
    // One component serves both pills; the zeros only stand there until it writes the amounts.
    content.Add<LevelEndMoneyCounters>(money.amount, gems.amount);
}

// Builds the NEXT button with its draining ring and returns the player that opens and closes it;
// the button itself comes back through the reference parameter.
art::MotionPlayer& AddContinueButton(jv::Object& content, jv::Button*& button) {
    constexpr float kCountdown = 5.0f;
    constexpr float kAboveBottom = 270.0f;  // clear of the banner
    art::ButtonWidget next = art::AddButton(content, "Continue", At(kBottom, {0, kAboveBottom}, {640, 170}),
                                            jv::ButtonLooks::Reward(), "NEXT");
    jv::Object& ring = jv::CreateElement(*next.object, "Countdown", At({1.0f, 0.5f}, {-70, 4}, {84, 84}));
    auto& timer = ring.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0xFFF8EC),
                                                        .cornerRadius = 42,
                                                        .fillMethod = jv::FillMethod::Radial,
                                                        .fillOrigin = jv::FillOrigin::RadialTop,
                                                        .fillAmount = 1.0f,
                                                        .raycastTarget = false});
    button = next.button;
    jv::Object& object = *next.object;
    // The button starts hidden, and "Open" switches it on.
    object.SetActive(false);
    auto& motion = object.Add<art::MotionPlayer>();
    jv::Object* holder = &content;
    // This player is added to the content, which is active while the button is still hidden, so
    // "Open" can run and switch the button on.
    auto& relay = holder->Add<art::MotionPlayer>();
    relay.Define("Open", [&object, &timer, &relay](art::MotionPlayer& p) {
        object.SetActive(true);
        timer.fillAmount = 1.0f;
        p.Track(art::PopIn(object, 0.0f, kPop));
        p.EventAfter(kPop, "OpenAnimFinished");
        // The ring starts to drain when the pop in is over, at 0.35 s, and is empty at 5.35 s, the
        // moment "ButtonCountdownFinished" is raised below.
        p.Track(jv::Tweens::Value(relay, 1.0f, 0.0f, kCountdown, [&timer](float v) {
                    timer.fillAmount = v;
                }).SetDelay(kPop));
        p.EventAfter(kPop + kCountdown, "ButtonCountdownFinished");
    });
    relay.Define("Close", [&object](art::MotionPlayer& p) {
        // Ends what "Open" still has running before the pop out is tracked; in the other order it
        // would stop the pop out as well.
        p.StopAll();
        p.Track(art::PopOut(object, kPop));
    });
    (void)motion;
    return relay;
}

void BuildTrainingDay(jv::Object& root) {
    jv::Object& variantObject = VariantRoot(root, "TrainingDay");
    jv::Object& content = Holder(variantObject, "Content");
    // Added first, so that the backdrop lies behind the rest.
    const Celebration celebration = AddCelebration(content);
    jv::Button& tap = *celebration.tap;
    jv::Object& body = Holder(content, "Body");
    // The money hangs on the content and not on the body, so it keeps its place and size while the
    // body pops in and out.
    AddMoneyCounters(content);
    // From the top: stars on the ribbon, the hero on the prize stage, the attributes, the days, the pay,
    // and NEXT once the bars and the day's sign have played.
    constexpr float kStageY = 235.0f;
    constexpr float kAttributesY = -135.0f;
    constexpr float kDaysY = -350.0f;
    constexpr float kPayPillY = -525.0f;
    constexpr float kColumn = 290.0f;
    variantObject.Add<LevelEndMood>(LevelEndMood::Parts{.stars = AddStars(body, -220), .party = celebration.party});
    // The picture belongs to the body and pops with it. The 3D set goes under the root, because
    // the body's scale changes during the motions.
    AddPodium(body, At(kCentre, {0, kStageY}, {940, 940}), root);
    jv::Text& title = art::AddRibbon(body, "Title", At(kTop, {0, -400}, {860, 156}), "Training Day");
    jv::Object& card = art::AddCard(body, "Attributes", At(kCentre, {0, kAttributesY}, {920, 200}));
    LevelEndWithAnimationBar& brain = AddAttributeBar(card, -kColumn, "\U0001F9E0");
    LevelEndWithAnimationBar& muscle = AddAttributeBar(card, 0, "\U0001F4AA");
    LevelEndWithAnimationBar& charisma = AddAttributeBar(card, kColumn, "\U0001F60E");
    jv::Object& days = art::AddCard(body, "Days", At(kCentre, {0, kDaysY}, {900, 226}),
                                    art::CardLook(jv::Rgb(0x6B4FD8), jv::Rgb(0x4A33B0)));
    AddPassSigns(days);
    const PayPill pay = AddPayPill(body, kPayPillY, 110);
    jv::Button* continueButton = nullptr;
    art::MotionPlayer& buttonMotion = AddContinueButton(body, continueButton);
    auto& motion = AddVariantMotions(variantObject, body, 0.2f, 0.8f);
    // Names the motion this variant enters with; the other two level-end variants set none here.
    motion.SetEntryMotion("WithoutDelay");
    // The main object is the whole content with its backdrop, although the motions scale only the
    // body.
    variantObject.Add<LevelEndWithAnimation>(VariantSettings{.animator = &motion, .mainObject = &content},
                                             TrainingDaySettings{.levelText = &title,
                                                                 .brain = &brain,
                                                                 .muscle = &muscle,
                                                                 .charisma = &charisma,
                                                                 .tapCatcher = &tap,
                                                                 .continueButton = continueButton,
                                                                 .buttonAnimator = &buttonMotion,
                                                                 .pay = pay.amount,
                                                                 .payHolder = pay.holder});
}

void BuildLevelComplete(jv::Object& root) {
    jv::Object& variantObject = VariantRoot(root, "LevelComplete");
    jv::Object& content = Holder(variantObject, "Content");
    const Celebration celebration = AddCelebration(content);
    AddMoneyCounters(content);
    jv::Object& body = Holder(content, "Body");
    AddPodium(body, At(kCentre, {0, 20}, {940, 940}), root);
    // The stars are added after the stage, so that they lie over its picture where the two meet.
    variantObject.Add<LevelEndMood>(LevelEndMood::Parts{.stars = AddStars(body, -300), .party = celebration.party});
    jv::Text& level = art::AddRibbon(body, "Level", At(kTop, {0, -540}, {860, 156}), "LEVEL");
    art::AddText(body, "Complete", At(kCentre, {0, -440}, {900, 140}), "COMPLETE!", TextRole::Title);
    // This variant has no button, so the hold alone sets how long the finished picture stands
    // before "OnEnableFinished": 1.2 s after the pop, or 2.0 s with the delay.
    auto& motion = AddVariantMotions(variantObject, body, 1.2f, 2.0f);
    variantObject.Add<LevelCompletePopupUIVariant>(VariantSettings{.animator = &motion, .mainObject = &content},
                                                   &level);
}

void BuildX3(jv::Object& root) {
    jv::Object& variantObject = VariantRoot(root, "X3Collect");
    jv::Object& content = Holder(variantObject, "Content");
    const Celebration celebration = AddCelebration(content);
    AddMoneyCounters(content);
    jv::Object& body = Holder(content, "Body");
    variantObject.Add<LevelEndMood>(LevelEndMood::Parts{.stars = AddStars(body, -170), .party = celebration.party});
    art::AddRibbon(body, "Title", At(kTop, {0, -400}, {860, 156}), "COMPLETE!");
    art::AddIcon(body, "Prize", At(kCentre, {0, 260}, {560, 560}), "\U0001F4B0", 440);
    // Only the pointer is taken from the returned struct. The text belongs to the tree, so the
    // reference stays valid after the struct is gone.
    jv::Text& reward = *AddPayPill(body, -180).amount;
    art::ButtonWidget x3 =
        art::AddButton(body, "GetX3", At(kBottom, {0, 430}, {720, 184}), jv::ButtonLooks::Reward(), "\u25B6 GET x3");
    x3.label->layout.maxSize = art::RoleSize(TextRole::X3);
    art::ButtonWidget noThanks = art::AddLinkButton(body, "NoThanks", At(kBottom, {0, 260}, {420, 90}), "No thanks");
    // With no hold, "OnEnableFinished" comes as soon as the pop in ends, at 0.35 s, or at 1.85 s
    // with the delay.
    auto& motion = AddVariantMotions(variantObject, body, 0.0f, 1.5f);
    variantObject.Add<x3CollectPopupUIVariant>(VariantSettings{.animator = &motion, .mainObject = &content}, x3.button,
                                               noThanks.button, &reward);
}

// ---- Second chance ----

void BuildSecondChance(jv::Object& root, bool skip) {
    constexpr float kCountdown = 5.0f;
    jv::Object& variantObject = VariantRoot(root, skip ? "Skip" : "Retry");
    jv::Object& content = Holder(variantObject, "Content");
    // The veil lies outside the body, so it covers the game at full size while the card grows and
    // shrinks.
    art::AddVeil(content);
    jv::Object& body = Holder(content, "Body");
    jv::Object& card = art::AddCard(body, "Card", At(kCentre, {0, 140}, {860, 900}));
    art::AddRibbon(card, "Title", At(kTop, {0, 20}, {760, 150}), skip ? "SKIP LEVEL?" : "ONE MORE TRY?");
    art::AddIcon(card, "Icon", At(kCentre, {0, 110}, {360, 360}), skip ? "\u23ED" : "\u23F1", 300);
    art::BarWidget timer = art::AddProgressBar(card, "Countdown", At(kBottom, {0, 300}, {560, 44}));
    timer.fill->fillAmount = 1.0f;
    art::ButtonWidget watch = art::AddButton(card, "Watch", At(kBottom, {0, 150}, {640, 170}),
                                             jv::ButtonLooks::Reward(), skip ? "\u25B6 SKIP" : "\u25B6 RETRY");
    art::ButtonWidget noThanks = art::AddLinkButton(body, "NoThanks", At(kCentre, {0, -420}, {420, 90}), "No thanks");
    auto& motion = variantObject.Add<art::MotionPlayer>();
    // Makes the opening motion for a given delay of the "No thanks" link. The link's name is bound
    // here to the object itself and the fill is copied as a pointer, because the local widget
    // structs are gone by the time the motion plays.
    const auto open = [&body, &noThanks = *noThanks.object, fill = timer.fill, &motion](float linkDelay) {
        return [&body, &noThanks, fill, &motion, linkDelay](art::MotionPlayer& p) {
            body.SetActive(true);
            p.Track(art::PopIn(body, 0.0f, kPop));
            // The link is hidden first and appears after its delay. Until then the watch button is
            // the only choice on screen.
            noThanks.SetActive(false);
            p.Track(jv::Tweens::DelayedCall(motion, linkDelay, [&noThanks] {
                noThanks.SetActive(true);
                art::PopIn(noThanks, 0.0f, 0.25f);
            }));
            // Raised after the pop whatever the link's delay: with a delay of 2.0 s the watch
            // button already works from 0.35 s.
            p.EventAfter(kPop, "OnEnableFinished");
            fill->fillAmount = 1.0f;
            // The bar drains over the five seconds after the pop. "CountdownEnded" follows at 5.35
            // s in both opening motions, so a late link leaves less time to use it.
            p.Track(jv::Tweens::Value(motion, 1.0f, 0.0f, kCountdown, [fill](float v) {
                        fill->fillAmount = v;
                    }).SetDelay(kPop));
            p.EventAfter(kPop + kCountdown, "CountdownEnded");
        };
    };
    motion.Define("WithoutDelay", open(kPop));
    // The link comes at 2.0 s here instead of 0.35 s; nothing else differs between the two
    // triggers.
    motion.Define("WithDelay", open(2.0f));
    motion.Define("Close", [&body](art::MotionPlayer& p) {
        // Stops the countdown still running from the opening, so that the bar does not go on
        // draining while the card shrinks. It must come before the pop out is tracked.
        p.StopAll();
        p.Track(art::PopOut(body, kPop));
        p.EventAfter(kPop, "OnDisableFinished");
    });
    // The field names follow the base variant: in the skip popup too, the retry button is the one
    // that asks for the video.
    const RewardedOptionVariantSettings settings{
        .animator = &motion, .retryButton = watch.button, .noThanksButton = noThanks.button, .mainObject = &content};
    if (skip) {
        variantObject.Add<RewardedOptionSkipUI>(settings);
    } else {
        variantObject.Add<RewardedOptionRetryUI>(settings);
    }
}

// ---- Overlays ----

void BuildToast(jv::Object& uiRoot) {
    // The toast has a layer of its own, so that it can appear over a popup, as when the
    // second-chance screen finds no video.
    jv::Object& holder = LayerHolder(uiRoot, "ToastHolder", kToastSortOrder);
    jv::Object& overlay = Holder(holder, "Toast");
    jv::Object& content = Holder(overlay, "Content");
    jv::Object& pill = art::AddCard(content, "Pill", At(kCentre, {0, -420}, {760, 120}),
                                    {.top = jv::Rgb(0x33205E, 0.9f), .bottom = jv::Rgb(0x241A80, 0.9f), .radius = 60});
    jv::Text& text = art::AddText(pill, "Message", Filling(), "", TextRole::Hint);
    pill.SetActive(false);
    auto& motion = pill.Add<art::MotionPlayer>();
    // The toast is on screen for 2.3 s in all: 0.35 s in, 1.6 s at rest and 0.35 s out. A new
    // message during that time starts it again.
    DefineFlash(motion, "Show", pill, 1.6f);
    overlay.Add<FeedbackUI>(&content, &text, &motion);
}

void BuildRateUs(jv::Object& uiRoot) {
    jv::Object& holder = LayerHolder(uiRoot, "RateUsHolder", kPopupSortOrder);
    jv::Object& overlay = Holder(holder, "RateUs");
    jv::Object& content = Holder(overlay, "Content");
    art::AddVeil(content, 0.6f);
    jv::Object& card = art::AddCard(content, "Card", At(kCentre, {0, 80}, {820, 720}));
    art::AddRibbon(card, "Title", At(kTop, {0, 20}, {720, 140}), "ENJOYING IT?");
    art::AddStarRow(card, "Stars", At(kCentre, {0, 90}, {700, 160}), 5, 120);
    AddBodyText(card, "Ask", At(kCentre, {0, -60}, {700, 120}), "Tell us with a rating!", 52).look = {.colour =
                                                                                                          jv::kInk};
    art::ButtonWidget rate =
        art::AddButton(card, "Rate", At(kBottom, {0, 120}, {560, 150}), jv::ButtonLooks::Reward(), "RATE");
    art::ButtonWidget later = art::AddLinkButton(content, "NoThanks", At(kCentre, {0, -400}, {420, 90}), "No thanks");
    // The player sits on the overlay and not on the content, which is inactive while the prompt is
    // closed.
    auto& motion = overlay.Add<art::MotionPlayer>();
    // Pops only the card; veil and link come and go with the content as a whole.
    DefinePopIn(motion, "Open", card, 0.0f, "");
    motion.Define("Close", [&card](art::MotionPlayer& p) {
        p.Track(art::PopOut(card, kPop));
        p.EventAfter(kPop, "Finished");
    });
    overlay.Add<AndroidRateUs>(RateUsSettings{
        .mainObject = &content, .animator = &motion, .noThanksButton = later.button, .rateButton = rate.button});
    content.SetActive(false);  // shown only while the prompt is open
}

void BuildDescription(jv::Object& uiRoot) {
    // A plain holder without a layer, so the description is drawn in the root's own order and
    // under the layers sorted above it.
    jv::Object& holder = Holder(uiRoot, "DescriptionHolder");
    jv::Object& overlay = Holder(holder, "Description");
    jv::Object& content = Holder(overlay, "Content");
    // Hung below the top panel by the panel's height plus 90 units, so the plate moves down if the
    // panel grows.
    jv::Object& plate =
        art::AddCard(content, "Plate", At(kTop, {0, -art::kPanelHeight - 90}, {760, 140}),
                     {.top = jv::Rgb(0xFFF8EC, 0.95f), .bottom = jv::Rgb(0xE2E6FF, 0.95f), .radius = 40, .outline = 6});
    jv::Text& text = art::AddText(plate, "Text", Filling(), "", TextRole::Hint, jv::kInk);
    text.look = {.colour = jv::kInk};
    text.layout.bestFit = true;
    text.layout.maxSize = art::RoleSize(TextRole::Hint);
    plate.SetActive(false);
    auto& motion = plate.Add<art::MotionPlayer>();
    // Reports "Closed", the name "Leave" uses too, so the overlay hears the same event whether the
    // text ran its 3.3 s or was sent away early.
    DefineFlash(motion, "Show", plate, 2.6f, "Closed");
    motion.Define("Leave", [&plate](art::MotionPlayer& p) {
        // Without this, the flash's own delayed shrink would go on beside the early exit.
        p.StopAll();
        p.Track(art::PopOut(plate, kPop));
        p.EventAfter(kPop, "Closed");
    });
    // The plate's backing and its text are passed together, so that the overlay can treat them as
    // one.
    auto* backing = plate.Get<jv::Panel>();
    overlay.Add<MiniGameDescriptionOverlayUI>(DescriptionSettings{
        .mainObject = &content, .descriptionText = &text, .animator = &motion, .maskableGraphics = {backing, &text}});
}

void BuildTutorialHand(jv::Object& uiRoot) {
    jv::Object& holder = Holder(uiRoot, "HandHolder");
    jv::Object& overlay = Holder(holder, "TutorialHand");
    jv::Object& content = Holder(overlay, "Content");
    // Anchored to the lower left corner, so its position counts from there. The pivot makes the
    // point on the top edge, 35% of the way across, the one that is put on the target.
    jv::Object& handObject = jv::CreateElement(
        content, "Hand", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.35f, 1.0f}, .sizeDelta = {240, 240}});
    jv::Text& hand = art::AddHand(handObject, "Glyph", Filling());
    handObject.SetActive(false);
    auto& motion = handObject.Add<art::MotionPlayer>();
    // Scales the glyph and not the hand object, so the tapping does not disturb a movement of the
    // hand itself. It loops until another trigger stops it.
    motion.Define("Click", [&hand](art::MotionPlayer& p) {
        p.StopAll();
        p.Track(jv::Tweens::Scale(hand.GetObject(), jv::vec3(0.85f), 0.3f)
                    .SetEase(jv::Ease::InOutSine)
                    .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong));
    });
    // Three triggers share one effect: they end the tapping and restore full size, since the loop
    // may stop at any scale between 0.85 and 1.
    for (const char* still : {"Free", "Drag", "DragEnd"}) {
        motion.Define(still, [&hand](art::MotionPlayer& p) {
            p.StopAll();
            hand.GetObject().SetLocalScale(jv::vec3(1.0f));
        });
    }
    overlay.Add<TutorialHandOverlayUI>(TutorialHandSettings{
        .mainObject = &content, .hand = &handObject, .handAnimator = &motion, .handGraphics = {&hand}});
}

}  // namespace

// The training day leaves the switch and is returned below it, so a value outside the listed cases
// gets that variant as well.
jv::Template LevelEndVariantTemplate(LevelEndVariant variant) {
    switch (variant) {
        case LevelEndVariant::LevelComplete:
            return jv::Template("LevelComplete", BuildLevelComplete);
        case LevelEndVariant::X3Collect:
            return jv::Template("X3Collect", BuildX3);
        case LevelEndVariant::TrainingDay:
            break;
    }
    return jv::Template("TrainingDay", BuildTrainingDay);
}

jv::Template SecondChanceVariantTemplate(bool skip) {
    // The flag is captured by value, because the builder runs at each opening, long after this
    // call.
    return jv::Template(skip ? "SkipVariant" : "RetryVariant",
                        [skip](jv::Object& root) { BuildSecondChance(root, skip); });
}

// Builds the panel shown during play. Buttons, level number and stage bar go under the controls,
// which the panel can hide as a group; counters, effects and the settings popup are outside that
// group and stay when it is hidden.
void BuildGamePanel(jv::Object& uiRoot) {
    constexpr float kColumnX = 80.0f;
    jv::Object& holder = Holder(uiRoot, "GamePanelHolder");
    jv::Object& panelObject = Holder(holder, "GamePanel");
    jv::Object& content = Holder(panelObject, "Content");
    jv::Object& effects = Holder(content, "Effects");
    jv::Object& controls = Holder(content, "Controls");
    art::ButtonWidget settings = art::AddRoundButton(controls, "Settings", At(kTopLeft, {kColumnX, -80}, {110, 110}),
                                                     jv::ButtonLooks::Blue(), art::IconShape::Gear);
    art::ButtonWidget restart = art::AddRoundButton(controls, "Restart", At(kTopLeft, {kColumnX, -210}, {110, 110}),
                                                    jv::ButtonLooks::Orange(), art::IconShape::Arrow);
    art::ButtonWidget sound = art::AddRoundButton(controls, "Sound", At(kTopLeft, {kColumnX + 130, -80}, {110, 110}),
                                                  jv::ButtonLooks::Blue(), "");
    // Each of the two switch buttons carries an on and an off glyph in the same place; the panel
    // gets both, so that it can show the one that fits.
    jv::Object& soundOn = art::AddIcon(*sound.object, "On", Filling(), "\U0001F50A", 56).GetObject();
    jv::Object& soundOff = art::AddIcon(*sound.object, "Off", Filling(), "\U0001F507", 56).GetObject();
    art::ButtonWidget vibrate = art::AddRoundButton(controls, "Vibrate", At(kTopLeft, {kColumnX, -340}, {110, 110}),
                                                    jv::ButtonLooks::Blue(), "");
    jv::Object& vibrateOn = art::AddIcon(*vibrate.object, "On", Filling(), "\U0001F4F3", 56).GetObject();
    jv::Object& vibrateOff = art::AddIcon(*vibrate.object, "Off", Filling(), "\U0001F4F4", 56).GetObject();
    jv::Text& level = art::AddText(controls, "Level", At(kTop, {0, -80}, {520, 110}), "LEVEL", TextRole::Level);
    auto& stageBar = AddStageBar(controls);
    // The praise goes under the effects and not beside the bar, so hiding the controls does not
    // hide a word that is still rising.
    auto& stagePraise = AddStagePraise(effects);
    AddCounter(content, effects, FeedbackHandlerType::Primary, {-150, -80}, "\U0001F4B5");
    AddCounter(content, effects, FeedbackHandlerType::Secondary, {-150, -190}, "\U0001F48E");
    SettingsPopUp& popUp = AddSettingsPopUp(content);
    panelObject.Add<GamePanelUI>(GamePanelSettings{.mainObject = &content,
                                                   .levelText = &level,
                                                   .refreshLevelButton = restart.button,
                                                   .vibrateButton = vibrate.button,
                                                   .soundButton = sound.button,
                                                   .settingsButton = settings.button,
                                                   .vibrateOn = &vibrateOn,
                                                   .vibrateOff = &vibrateOff,
                                                   .soundOn = &soundOn,
                                                   .soundOff = &soundOff,
                                                   .hideableObjects = &controls,
                                                   .settingsPopUp = &popUp,
                                                   .progressBar = &stageBar,
                                                   .praise = &stagePraise});
}

void BuildLevelEndPopup(jv::Object& uiRoot, LevelEndVariant variant) {
    jv::Object& popup = LayerHolder(uiRoot, "LevelEndPopup", kPopupSortOrder);
    // The popup gets only the template, so no variant exists until one is instantiated from it.
    popup.Add<LevelEndPopupUI>(LevelEndPopupSettings{.variantTemplate = LevelEndVariantTemplate(variant)});
}

// Both popups are built side by side. Each one's type and the flag of its template must agree, or
// the player would be offered the wrong deal.
void BuildSecondChancePopups(jv::Object& uiRoot) {
    LayerHolder(uiRoot, "SecondChanceRetry", kPopupSortOrder)
        .Add<RewardedOptionPopupUI>(PopupTypes::SecondChanceRetryPopup, SecondChanceVariantTemplate(false));
    LayerHolder(uiRoot, "SecondChanceSkip", kPopupSortOrder)
        .Add<RewardedOptionPopupUI>(PopupTypes::SecondChanceSkipPopup, SecondChanceVariantTemplate(true));
}

void BuildNoConnectionPopup(jv::Object& uiRoot) {
    jv::Object& popup = LayerHolder(uiRoot, "NoConnectionPopup", kNoConnectionSortOrder);
    art::AddVeil(popup, 0.6f);
    jv::Object& card = art::AddCard(popup, "Card", At(kCentre, {0, 60}, {820, 640}));
    art::AddRibbon(card, "Title", At(kTop, {0, 20}, {740, 140}), "NO CONNECTION");
    art::AddIcon(card, "Icon", At(kCentre, {0, 60}, {300, 300}), "\U0001F4F6", 220);
    AddBodyText(card, "Ask", At(kBottom, {0, 110}, {700, 140}), "Please check your internet connection", 48).look = {
        .colour = jv::kInk};
    // The component gets the card and not the whole popup, so the veil is not part of what it is
    // handed.
    popup.Add<NoConnectionPopupUI>(&card);
    popup.SetActive(false);  // shown only while the checker holds it open
}

// Description and hand share the root's layer, so their order here counts: the hand comes second
// and lies over the description. Rate-us and toast have layers of their own.
void BuildOverlays(jv::Object& uiRoot) {
    BuildDescription(uiRoot);
    BuildTutorialHand(uiRoot);
    BuildRateUs(uiRoot);
    BuildToast(uiRoot);
}

// Builds two particle transitions and one colour fade, all on the transition layer.
void BuildTransitions(jv::Object& uiRoot) {
    constexpr int kParticles = 36;
    const std::array<std::pair<TransitionParticleTypes, std::array<const char*, 3>>, 2> sets{{
        {TransitionParticleTypes::PrimarySetParticles, {"\u2B50", "\u2728", "\U0001F389"}},
        {TransitionParticleTypes::SecondarySetParticles, {"\U0001F4B5", "\U0001FA99", "\u2728"}},
    }};
    for (const auto& [type, glyphs] : sets) {
        jv::Object& holder = LayerHolder(uiRoot, "TransitionHolder", kTransitionSortOrder);
        jv::Object& transition = Holder(holder, "Transition");
        jv::Object& burst = jv::CreateElement(transition, "Burst", At(kCentre, {0, 0}, {10, 10}));
        // The glyphs take turns, so 36 particles make twelve of each. They all start in the
        // middle, and the component gets the burst that holds them.
        for (int i = 0; i < kParticles; ++i) {
            art::AddIcon(burst, "Particle", At(kCentre, {0, 0}, {120, 120}), glyphs[static_cast<std::size_t>(i % 3)],
                         96);
        }
        transition.Add<MinigameTransitionParticleUI>(type, &burst, ParticleEffectSettings{});
    }
    jv::Object& fade = LayerHolder(uiRoot, "AlphaTransition", kTransitionSortOrder);
    // Starts fully transparent and switched off, so the fade neither shows nor covers anything
    // until it is used.
    auto& image = fade.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0x241A80, 0.0f)});
    fade.Add<AlphaTweenTransitionUI>(&image);
    fade.SetActive(false);
}

// The panel is built first, so that what shares its layer comes after it and lies on top; the
// popups and transitions are ordered by their own layers.
void BuildScreens(jv::Object& uiRoot, LevelEndVariant variant) {
    BuildGamePanel(uiRoot);
    BuildOverlays(uiRoot);
    BuildSecondChancePopups(uiRoot);
    BuildLevelEndPopup(uiRoot, variant);
    BuildNoConnectionPopup(uiRoot);
    BuildTransitions(uiRoot);
}

// Makes a separate canvas directly in the scene, so the loading screen does not need the root that
// the other screens are built under. The canvas is returned for the caller to manage.
jv::Object& BuildLoadingScreen(jv::Scene& scene) {
    constexpr int kAboveEverything = 1000;
    jv::Object& canvas = jv::CreateCanvas(scene, "LoadingScreen", {.sortOrder = kAboveEverything});
    jv::Object& backdrop = jv::CreateStretched(canvas, "Backdrop");
    backdrop.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0x7A4DE0), .bottomColour = jv::Rgb(0x241A80)});
    art::AddRays(canvas, At(kCentre, {0, 200}, {1800, 1800}));
    art::AddIcon(canvas, "Wheel", At(kCentre, {0, 260}, {600, 600}), "\U0001F3A1", 480);
    art::AddPraise(canvas, "Title", At(kCentre, {0, -200}, {1000, 220}), "JOYVANTA!");
    // Bar and caption are measured from the top of the banner strip, 220 and 110 units above it,
    // so both move up if the banner gets taller.
    art::BarWidget bar = art::AddProgressBar(canvas, "Bar", At(kBottom, {0, art::kBannerHeight + 220}, {720, 56}));
    art::AddText(canvas, "Loading", At(kBottom, {0, art::kBannerHeight + 110}, {600, 80}), "LOADING...",
                 TextRole::Hint);
    canvas.Add<LoadingScreenController>(bar.fill);
    return canvas;
}

}  // namespace screens
