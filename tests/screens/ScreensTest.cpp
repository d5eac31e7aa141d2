/*
 * Exercises the panel, popups, overlays and toast in the running game, through button presses,
 * direct calls of their handlers and simulated taps. Most tests call Start, act on a screen, step
 * time past its motion and then read the resulting state, the events sent or the object in front.
 * Objects are looked up by name with Named, so where a search starts decides which of several
 * objects with one name it finds. FrontIsPartOf checks drawing order by asking the UI system what
 * lies on top at a point.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "components/ProgressBarManager.h"
#include "components/Ui_FeedbackController.h"
#include "core/ScreenEvents.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "screens/GamePanelUI.h"
#include "screens/NoConnection.h"
#include "screens/Overlays.h"
#include "screens/RewardedOptionPopupUI.h"
#include "screens/SettingsPopUp.h"

namespace screens_test {
namespace {

using screens::GamePanelUI;
using screens::RewardedOptionPopupUI;

// The first object of that name below `root`, inactive ones included.
jv::Object* Named(jv::Object& root, const std::string& name) {
    if (root.Name() == name) {
        return &root;
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (jv::Object* found = Named(root.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

class Screens : public ScreenTest {
protected:
    // Returns a reference without a check, so the panel must be in the scene.
    GamePanelUI& Panel() const { return *Find<GamePanelUI>(); }
    // The first object of that name below the panel must itself carry the button; a button on one
    // of its children is not looked for.
    jv::Button& PanelButton(const std::string& name) const {
        jv::Object* object = Named(Panel().GetObject(), name);
        EXPECT_NE(object, nullptr) << name;
        return *object->Get<jv::Button>();
    }
    // An object that does not exist counts as not shown, the same as one that is inactive or has
    // an inactive ancestor.
    bool Shown(const std::string& name) const {
        jv::Object* object = Named(Panel().GetObject(), name);
        return object && object->ActiveInHierarchy();
    }
    // Null when the popup registered for the type is of another class. The callers go on to ask it
    // for its current variant.
    RewardedOptionPopupUI* SecondChance(PopupTypes type) const {
        return dynamic_cast<RewardedOptionPopupUI*>(ui->GetPopupUI(type));
    }
};

// A character that none of the game's font, the symbol font and the emoji font has is drawn as a box or a
// question mark.
TEST_F(Screens, EveryTextIsDrawnWithGlyphsTheFontsHave) {
    constexpr char32_t kEmojiStyle = 0xFE0F;  // asks for the emoji form; draws nothing itself
    constexpr char32_t kJoiner = 0x200D;
    constexpr int kStages = 3;  // a staged mini-game, so that the level bar shows its separators
    Seconds(1.0f);
    Find<UseReadyComponents::ProgressBar::ProgressBarManager>()->Initialize(kStages);
    const std::shared_ptr<jv::Font> game = jv::Font::Default();
    const std::shared_ptr<jv::Font> emoji = jv::Font::Emoji();
    const std::shared_ptr<jv::Font> symbols = jv::Font::Symbols();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(emoji, nullptr);
    ASSERT_NE(symbols, nullptr);
    // Inactive texts are checked as well, so popups and overlays need not be opened one by one.
    for (jv::Text* text : scene->FindAll<jv::Text>(true)) {
        // A text without a font of its own is checked against the game's default font.
        const jv::Font& font = text->font ? *text->font : *game;
        for (char32_t c : jv::DecodeUtf8(text->text)) {
            // Control characters, such as a line break, have no glyph to look for, and neither do
            // the two emoji modifiers.
            if (c < U' ' || c == kEmojiStyle || c == kJoiner) {
                continue;
            }
            EXPECT_TRUE(font.Has(c) || symbols->Has(c) || emoji->Has(c))
                << text->GetObject().Name() << " shows U+" << std::hex << static_cast<uint32_t>(c) << " in \""
                << text->text << "\"";
        }
    }
}

TEST_F(Screens, PanelRestartVibrationAndTheHiddenSoundButton) {
    Start();
    int restarts = 0;
    // Subscribed before the press, so the counter sees it; `levels` serves as the owner of the
    // subscription.
    GamePanelEvents::RestartLevelClicked.Subscribe(*levels, [&restarts] { ++restarts; });
    PanelButton("Restart").Press();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(sdk.Sent("UI_Button_Refresh"), 1);
    EXPECT_FALSE(Shown("Sound")) << "no sound button while the game has no sound";
    // The tests compare with the state they find rather than assume that vibration starts on.
    const bool before = GameDataManager::Vibration();
    PanelButton("Vibrate").Press();
    EXPECT_NE(GameDataManager::Vibration(), before);
    // Looked up below the "Vibrate" button, because the settings popup inside the same panel has
    // an "On" of its own.
    jv::Object* on = Named(*Named(Panel().GetObject(), "Vibrate"), "On");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->ActiveSelf(), GameDataManager::Vibration()) << "the indicator follows the switch";
}

TEST_F(Screens, BothVibrationControlsShowTheSameState) {
    Start();
    auto* settings = Find<screens::SettingsPopUp>();
    ASSERT_NE(settings, nullptr);
    jv::Object& settingsRoot = *Named(Panel().GetObject(), "Settings");
    jv::Object* settingsOn = nullptr;
    for (std::size_t i = 0; i < settingsRoot.ChildCount() && !settingsOn; ++i) {
        settingsOn = Named(settingsRoot.Child(i), "On");
    }
    jv::Object* panelOn = Named(*Named(Panel().GetObject(), "Vibrate"), "On");
    ASSERT_NE(panelOn, nullptr);
    const bool first = GameDataManager::Vibration();
    // This goes through the settings popup and the later press through the panel, so each control
    // is shown to follow a change made by the other. The two flips bring vibration back to
    // `first`, which is the value the slider is then compared with.
    settings->OnVibrationClicked();
    EXPECT_NE(GameDataManager::Vibration(), first);
    EXPECT_EQ(panelOn->ActiveSelf(), GameDataManager::Vibration()) << "the panel hears the settings popup";
    PanelButton("Vibrate").Press();
    EXPECT_EQ(GameDataManager::Vibration(), first);
    auto* slider = Panel().GetObject().GetInChildren<jv::Slider>(true);
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), first ? 1.0f : 0.0f) << "the settings popup hears the panel";
    jv::Object* toggle = Named(Panel().GetObject(), "Vibration");
    ASSERT_NE(toggle, nullptr);
    auto* face = toggle->Get<jv::LippedBox>();
    ASSERT_NE(face, nullptr);
    // Taken while vibration is at `first`. One flip must change the colour, and the second must
    // bring exactly this one back.
    const jv::Colour firstFace = face->look.faceTop;
    settings->OnVibrationClicked();
    EXPECT_NE(face->look.faceTop, firstFace) << "the switch's face shows the state, not only its word";
    settings->OnVibrationClicked();
    EXPECT_EQ(face->look.faceTop, firstFace);
    EXPECT_EQ(GameDataManager::Vibration(), first) << "twice returns to the first state";
}

// Left open, the settings popup would stay over the level's end screen and into the next level.
TEST_F(Screens, SettingsPopupClosesWhenTheLevelEnds) {
    Start();
    // Climbs from the card to its ancestor, because a search downward for "Settings" stops at the
    // first object of that name, the one whose button is pressed below.
    jv::Object* popup = Named(Panel().GetObject(), "Card");
    while (popup && popup->Name() != "Settings") {
        popup = popup->Parent();
    }
    ASSERT_NE(popup, nullptr);
    PanelButton("Settings").Press();
    Seconds(0.5f);
    ASSERT_TRUE(popup->ActiveSelf()) << "the panel's button opens it";
    EndLevel(true);
    Seconds(1.0f);
    EXPECT_FALSE(popup->ActiveSelf());
}

// The settings popup's vibration switch is pressed where a person sees it, on its knob or on its word, and
// each press flips it; its knob stands at the right while vibration is on and at the left while it is off.
TEST_F(Screens, TheSettingsSwitchFlipsWherePressedAndItsKnobShowsTheState) {
    Start();
    PanelButton("Settings").Press();
    Seconds(0.5f);
    jv::Object* toggle = Named(Panel().GetObject(), "Vibration");
    ASSERT_NE(toggle, nullptr);
    jv::Object* knob = Named(*toggle, "Knob");
    ASSERT_NE(knob, nullptr);
    // The layout is updated at each call because the knob moves with every flip, and a position
    // kept from before would be out of date.
    const auto centre = [](const jv::Object& object) {
        jv::UiSystem::UpdateLayout();
        return object.Get<jv::RectTransform>()->ScreenRect().Centre();
    };
    jv::EventSystem& events = jv::EventSystem::Instance();
    // The test feeds the event system by hand, so the raycaster that finds UI objects under a
    // pointer has to be added first.
    events.AddRaycaster(jv::UiRaycaster::Instance());
    // Press and release use the same pointer number and place, and each is followed by an update
    // that delivers it and a frame in which the screens can react.
    const auto tap = [this, &events](jv::vec2 at) {
        events.PointerDown(0, at);
        events.Update(0.0f);
        Frames(1);
        events.PointerUp(0, at);
        events.Update(0.1f);
        Frames(1);
    };
    // Each press starts from the state the last one left. If vibration is on at first, the knob is
    // pressed while it is on and the word while it is off, and after four flips it is on again.
    for (const char* pressedOn : {"Knob", "Word", "Knob", "Word"}) {
        SCOPED_TRACE(pressedOn);
        const bool on = GameDataManager::Vibration();
        EXPECT_EQ(centre(*knob).x > centre(*toggle).x, on) << "the knob is on the side of the state";
        const bool onKnob = std::string(pressedOn) == "Knob";
        // The word to press depends on the state, since the switch shows "On" or "Off"
        // accordingly.
        tap(onKnob ? centre(*knob) : centre(*Named(*toggle, on ? "On" : "Off")));
        EXPECT_NE(GameDataManager::Vibration(), on);
    }
    // The event system is shared by the whole process, so its state is cleared before another test
    // uses it.
    events.Reset();
}

// The longest praise words, at every place a praise word rises from, fit their box and the screen's width.
TEST_F(Screens, PraiseWordsStayWholeOnScreen) {
    constexpr int kTopList = 3;  // the list that holds "UNSTOPPABLE!" and "INCREDIBLE!"
    constexpr int kWords = 12;   // enough draws to see each of the list's words, at each rising place
    constexpr float kMargin = 20.0f;
    Start();
    auto* praise = Feedbacks::Ui_FeedbackController::Instance.Get();
    ASSERT_NE(praise, nullptr);
    const float width = jv::Screen::Size().x;
    for (int i = 0; i < kWords; ++i) {
        // The level is set again before each word, so that every draw is made from the top list.
        praise->SetPositiveFeedbackLevel(kTopList);
        praise->NewTextFeedback(true, Feedbacks::AnimationType::MoveUp);
        Seconds(0.3f);
        // Earlier words may still be rising when a new one appears, so one word can be checked at
        // several heights. A reference is empty once its object has gone, hence the test before
        // its use.
        for (const jv::Ref<jv::Object>& word : praise->ActiveFeedbacks()) {
            auto* text = word ? word->GetInChildren<jv::Text>() : nullptr;
            if (!text || text->text.empty()) {
                continue;
            }
            // The two checks catch different failures: a text can overflow its own box while the
            // box is on screen, or fit a box that hangs over the edge.
            EXPECT_TRUE(text->Layout().fits) << text->text << " overflows its box";
            const jv::UiRect box = text->Rect()->ScreenRect();
            EXPECT_GE(box.min.x, kMargin) << text->text;
            EXPECT_LE(box.max.x, width - kMargin) << text->text;
        }
    }
}

TEST_F(Screens, SecondChanceWatchReportsAtOnceNoThanksAfterItsClosingMotion) {
    Start();
    int watched = 0;
    int declined = 0;
    RewardedOptionPopupEvents::WatchRewardedButtonClicked.Subscribe(*levels, [&watched] { ++watched; });
    RewardedOptionPopupEvents::NoThanksClicked.Subscribe(*levels, [&declined] { ++declined; });
    // The variant is read after the popup has been opened, and the buttons are first checked with
    // no frame run in between, while the opening motion has yet to play.
    ui->ChangeToPopup(PopupTypes::SecondChanceRetryPopup);
    auto* retry = SecondChance(PopupTypes::SecondChanceRetryPopup)->CurrentVariant();
    ASSERT_NE(retry, nullptr);
    EXPECT_FALSE(retry->ButtonsEnabled()) << "inert until the opening motion ends";
    Seconds(0.5f);
    ASSERT_TRUE(retry->ButtonsEnabled());
    // Calls the handler that the button leads to. No frame runs before the counter is read, which
    // is what shows that the report is immediate.
    retry->OnRetryButtonClicked();
    EXPECT_EQ(watched, 1) << "at once";
    EXPECT_EQ(sdk.Sent("UI_Button_SecondChance"), 1);
    // The first popup is closed and given two frames, so that the second one starts from a closed
    // state.
    ui->CloseCurrentPopup();
    Frames(2);

    ui->ChangeToPopup(PopupTypes::SecondChanceSkipPopup);
    auto* skip = SecondChance(PopupTypes::SecondChanceSkipPopup)->CurrentVariant();
    ASSERT_NE(skip, nullptr);
    Seconds(0.5f);
    skip->OnNoThanksClicked();
    // Also read without a frame in between: a decline reported straight from the handler would
    // already have been counted.
    EXPECT_EQ(declined, 0) << "the choice waits for the closing motion";
    Seconds(0.5f);
    EXPECT_EQ(declined, 1);
}

TEST_F(Screens, SecondChanceCountdownRunningOutDeclines) {
    Start();
    int declined = 0;
    RewardedOptionPopupEvents::NoThanksClicked.Subscribe(*levels, [&declined] { ++declined; });
    ui->ChangeToPopup(PopupTypes::SecondChanceRetryPopup);
    // The two waits bracket the end of the countdown: nothing has been declined about 5.2 s after
    // opening, and about 5.8 s after it exactly one decline has arrived.
    Seconds(5.2f);
    EXPECT_EQ(declined, 0);
    Seconds(0.6f);
    EXPECT_EQ(declined, 1);
}

TEST_F(Screens, ToastShowsTheMessage) {
    Start();
    // No frame follows the call, so the message and the open state must be set by the call itself.
    screens::ShowToast("No video available!");
    auto* toast = ui->GetOverlayUI<screens::FeedbackUI>(OverlayTypes::FeedBackOverlay);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->LastMessage(), "No video available!");
    EXPECT_TRUE(UIManager::IsOverlayOpen(OverlayTypes::FeedBackOverlay));
}

TEST_F(Screens, DescriptionSwitchTurnedOnByRemoteKeysTakesEffectAtTheNextStart) {
    Start();
    auto* description = Find<screens::MiniGameDescriptionOverlayUI>();
    ASSERT_NE(description, nullptr);
    jv::Text* text = description->GetObject().GetInChildren<jv::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "") << "off by default";
    GameConfig::SetDescriptionStatus(true);  // as the remote keys do, after the screens were made
    // Kept to tell the next level's manager from this one. It is just compared, never
    // dereferenced, as the object may be gone by then.
    MiniGameManager* first = Running();
    EndLevel(true);
    // Nothing may be running between two levels, so the loop waits for a manager that is neither
    // null nor the first. The limit of 1200 frames, 20 s of game time, ends the test if no level
    // follows.
    for (int frame = 0; frame < 1200 && (!Running() || Running() == first); ++frame) {
        Frames(1);  // the level-end screen closes and the next level starts
    }
    Frames(2);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(text->text, LevelManager::Session().GameDescription());
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(text->text.empty());
}

// A new player's first level starts under the consent prompt: its description plays once the prompt has
// gone, not unseen beneath it.
TEST_F(Screens, ADescriptionStartedUnderAnAlertShowsOnceTheAlertHasGone) {
    constexpr float kLongerThanItShows = 4.0f;  // seconds
    GameConfig::SetDescriptionStatus(true);
    jv::Owner prompt;
    // The alert is put up before Start, so the first level already begins beneath it.
    jv::Alert::Show(*scene, prompt, {.title = "Consent", .message = "Play on?", .buttons = {"Continue"}});
    Start();
    auto* description = Find<screens::MiniGameDescriptionOverlayUI>();
    ASSERT_NE(description, nullptr);
    jv::Text* text = description->GetObject().GetInChildren<jv::Text>(true);
    ASSERT_NE(text, nullptr);
    const jv::Object* plate = text->GetObject().Parent();
    // Being active is not enough, since the plate may still be active while scaled down. It counts
    // as shown above nine tenths of its full width.
    const auto plateShown = [plate] { return plate->ActiveInHierarchy() && plate->LocalScale().x > 0.9f; };
    // The text is set as the level starts, even under the alert; just the plate's showing is held
    // back.
    ASSERT_EQ(text->text, LevelManager::Session().GameDescription());
    // Long enough for the whole description to have come and gone, so the wait reported afterwards
    // shows that it was held and not played unseen.
    Seconds(kLongerThanItShows);
    EXPECT_FALSE(plateShown()) << "nothing plays under the alert";
    EXPECT_TRUE(description->WaitingForTheView());

    jv::Alert::CloseAll();
    Seconds(0.5f);
    EXPECT_TRUE(plateShown()) << "shown once the alert has gone";
    Seconds(kLongerThanItShows);
    EXPECT_FALSE(plateShown()) << "and gone after its time, as at any start";
}

TEST_F(Screens, NoConnectionPopupReopenedWhileShrinkingShowsAgain) {
    Start();
    auto* popup = Find<screens::NoConnectionPopupUI>();
    ASSERT_NE(popup, nullptr);
    popup->Open();
    Seconds(0.3f);
    EXPECT_TRUE(popup->ContentShown());
    EXPECT_EQ(sdk.Sent("NoConnectionPopUp_Open"), 1);
    popup->Close();
    // Short enough that the closing motion is still under way when the popup is opened again. The
    // old motion must not go on to hide what the new opening shows.
    Seconds(0.1f);
    popup->Open();
    Seconds(0.3f);
    EXPECT_TRUE(popup->ContentShown()) << "never an invisible blocker";
    EXPECT_TRUE(popup->GetObject().ActiveInHierarchy());
    jv::Object* card = Named(popup->GetObject(), "Card");
    ASSERT_NE(card, nullptr);
    // The popup could be active and its content switched on with the card still shrunk, so the
    // scale is checked as well.
    EXPECT_GT(card->LocalScale().x, 0.9f) << "grown back to its size";
}

// Whether what a finger would press at the centre of `shown` lies below an object named `screen`.
bool FrontIsPartOf(const jv::Object& shown, const std::string& screen) {
    const jv::Graphic* front = jv::UiSystem::GraphicAt(shown.Get<jv::RectTransform>()->ScreenRect().Centre());
    for (const jv::Object* object = front ? &front->GetObject() : nullptr; object; object = object->Parent()) {
        if (object->Name() == screen) {
            return true;
        }
    }
    return false;
}

// A popup's dimmed backdrop covers every screen under it, wherever that screen sits in the tree: the level's
// description and the panel go under the settings popup (which lives inside the panel), that popup goes
// under the no-connection popup, and the toast, which answers a popup's button, shows over them all.
TEST_F(Screens, EachPopupsBackdropCoversTheScreensUnderIt) {
    // Set before Start, because the description's switch takes effect when a level starts.
    GameConfig::SetDescriptionStatus(true);
    Start();
    Seconds(0.5f);
    auto* description = Find<screens::MiniGameDescriptionOverlayUI>();
    ASSERT_NE(description, nullptr);
    jv::Object* plate = Named(description->GetObject(), "Plate");
    ASSERT_TRUE(plate && plate->ActiveInHierarchy()) << "the description shows as the level starts";
    // Establishes that the description is in front before any popup opens; otherwise the next
    // check could pass without the backdrop covering anything.
    ASSERT_TRUE(FrontIsPartOf(*plate, "Description"));

    PanelButton("Settings").Press();
    Seconds(0.5f);
    // The point tested is still the plate's centre, but what lies on top there must now belong to
    // the settings popup.
    EXPECT_TRUE(FrontIsPartOf(*plate, "Settings")) << "the settings popup's backdrop covers the description";
    EXPECT_TRUE(FrontIsPartOf(PanelButton("Restart").GetObject(), "Settings")) << "and the panel";

    screens::ShowToast("No video available!");
    Seconds(0.3f);
    // The toast sits under the UI manager's object and not under the panel, so the search starts
    // there.
    jv::Object* pill = Named(*Named(ui->GetObject(), "ToastHolder"), "Pill");
    ASSERT_TRUE(pill && pill->ActiveInHierarchy());
    EXPECT_TRUE(FrontIsPartOf(*pill, "ToastHolder")) << "the toast shows over the popup";

    auto* noConnection = Find<screens::NoConnectionPopupUI>();
    ASSERT_NE(noConnection, nullptr);
    // The settings popup is still open here, so the last check compares two popups that are both
    // up.
    noConnection->Open();
    Seconds(0.3f);
    // The search starts at the panel because the no-connection popup has a "Card" as well.
    jv::Object* settingsCard = Named(Panel().GetObject(), "Card");  // the panel's only card
    ASSERT_NE(settingsCard, nullptr);
    EXPECT_TRUE(FrontIsPartOf(*settingsCard, "NoConnectionPopup")) << "no connection covers the settings popup";
}

// "No video available!" answers the second chance's watch button when no advertisement is to be had.
TEST_F(Screens, TheToastShowsOverTheSecondChance) {
    Start();
    ui->ChangeToPopup(PopupTypes::SecondChanceRetryPopup);
    // Lets the opening motion finish, so the toast is compared with the popup in its final place.
    Seconds(0.5f);
    screens::ShowToast("No video available!");
    Seconds(0.3f);
    jv::Object* pill = Named(*Named(ui->GetObject(), "ToastHolder"), "Pill");
    // The pill has to be up before its centre is tested, or whatever lies on top there would say
    // nothing about the toast.
    ASSERT_TRUE(pill && pill->ActiveInHierarchy());
    EXPECT_TRUE(FrontIsPartOf(*pill, "ToastHolder"));
}

}  // namespace
}  // namespace screens_test
