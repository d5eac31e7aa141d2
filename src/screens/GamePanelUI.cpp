/*
 * Shows the level number, the money counters and the buttons, and turns level events into counter
 * and effect animations. Opening the panel subscribes it to clicks and level events and collects
 * the money handlers; closing removes those subscriptions. Score events pass through Report to the
 * handler of their money, which reads the total from the level session, so the session must
 * already include the amount when the event is raised. The vibration and sound buttons raise
 * static events whose subscribers change the saved setting, and the panel then reads that setting
 * back into its icons.
 */
#include "screens/GamePanelUI.h"

#include <fmt/format.h>

#include <cmath>

#include "components/ProgressBarManager.h"
#include "components/Ui_FeedbackController.h"
#include "core/Extensions.h"
#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/ScreenEvents.h"
#include "core/SdkBridge.h"
#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/LevelEndPopupUI.h"
#include "screens/RewardedOptionPopupUI.h"
#include "screens/SettingsPopUp.h"

namespace screens {

using namespace MiniGameSystem;

namespace {

// Null is accepted here and in Trigger, so callers can pass optional settings without checking
// them first.
void SetShown(jv::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Trigger(art::MotionPlayer* animator, const std::string& name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}

jv::Object* ParentOf(jv::Component& component) {
    return component.GetObject().Parent();
}

void SwitchContent(jv::Object* main, jv::Object* parent, bool on) {
    SetShown(main, on);
    SetShown(parent, on);
}

}  // namespace

// ---- Feedback handler ----

void GamePanelFeedbackHandler::Initialize() {
    // Records whether the handler's object was active before the panel switches anything.
    // OpenHideableObjects and CloseHideableObjects both skip a handler whose flag is false.
    _enabledInGame = GetObject().ActiveInHierarchy();
    // Dispose walks the same six players. One added here must be added there too, or its
    // subscription would remain after the panel closes.
    for (art::MotionPlayer* relay :
         {_settings.positiveTextFeedbackAnimator, _settings.negativeTextFeedbackAnimator,
          _settings.positiveImageParticleAnimator, _settings.negativeImageParticleAnimator,
          _settings.positiveEmojiFeedbackAnimator, _settings.negativeEmojiFeedbackAnimator}) {
        if (relay) {
            relay->AnimationEvent.Subscribe(this, &GamePanelFeedbackHandler::OnRelayEvent);
        }
    }
}

void GamePanelFeedbackHandler::Dispose() {
    for (art::MotionPlayer* relay :
         {_settings.positiveTextFeedbackAnimator, _settings.negativeTextFeedbackAnimator,
          _settings.positiveImageParticleAnimator, _settings.negativeImageParticleAnimator,
          _settings.positiveEmojiFeedbackAnimator, _settings.negativeEmojiFeedbackAnimator}) {
        if (relay) {
            relay->AnimationEvent.Unsubscribe(this, &GamePanelFeedbackHandler::OnRelayEvent);
        }
    }
}

void GamePanelFeedbackHandler::OnRelayEvent(std::string /*name*/) {
    // The effects' "Finished" needs no answer: each effect hides itself.
}

int32_t GamePanelFeedbackHandler::LevelMoney() const {
    const SessionData& level = LevelManager::Session();
    return Type() == FeedbackHandlerType::Primary ? level.Score() : level.SecondaryScore();
}

void GamePanelFeedbackHandler::SetCurrentUIScoreText() {
    // Writes the total at once, without counting. Until GameManager is initialised the text is
    // left as it is.
    if (GameManager::Initialized() && _settings.currentScoreText) {
        _settings.currentScoreText->SetText(fmt::format("{}", LevelMoney()));
    }
}

void GamePanelFeedbackHandler::PlayUIScoreAnimation(int32_t amount) {
    // Stops a count that is still running, so that two tweens do not write different numbers to
    // the same text.
    jv::Tweens::Cancel(_uiScoreTween);
    const bool gain = amount > 0;
    jv::Text* change = gain ? _settings.gainedScoreText : _settings.lostScoreText;
    if (change) {
        // The minus sign is written by hand, so the amount loses its own: -20 becomes "-20" and
        // not "--20".
        change->SetText(gain ? fmt::format("+{}", amount) : fmt::format("-{}", std::abs(amount)));
    }
    Trigger(_settings.uiScoreAnimator, gain ? "Gain" : "Loss");
    // The session already holds the new total, so the count starts at the total less the amount. A
    // gain of 5 that brings the money to 120 counts from 115 to 120; a loss of 20 that leaves 100
    // counts from 120 down to 100.
    _targetScore = LevelMoney();
    RunCounter(_targetScore - amount, _targetScore);
}

void GamePanelFeedbackHandler::RunCounter(int32_t from, int32_t to) {
    jv::Text* counter = _settings.currentScoreText;
    // The tween runs on unscaled time, so slowing or pausing the game's time does not hold it
    // back. Its id is kept so that the next report can cancel it.
    _uiScoreTween = jv::Tweens::Value(*this, static_cast<float>(from), static_cast<float>(to), kCounterSeconds,
                                      [counter](float value) {
                                          if (counter) {
                                              // The cast drops the fraction: while counting up,
                                              // 115.9 still reads 115, and the final number
                                              // appears only when the tween reaches its end value.
                                              counter->SetText(fmt::format("{}", static_cast<int32_t>(value)));
                                          }
                                      })
                        .SetUnscaled()
                        .Id();
}

void GamePanelFeedbackHandler::PlayFeedbackAnimation(int32_t amount, FeedbackType type) {
    constexpr float kRumbleSeconds = 1.0f;
    constexpr float kRumblePulses = 5.0f;
    // Uses the same test as PlayUIScoreAnimation, so the effect and the counter agree on the
    // direction; an amount of 0 takes the negative effects.
    const bool positive = amount > 0;
    switch (type) {
        case FeedbackType::TextFeedback:
            PlayText(positive);
            break;
        case FeedbackType::ImageParticleFeedback:
            Trigger(positive ? _settings.positiveImageParticleAnimator : _settings.negativeImageParticleAnimator,
                    positive ? "Gain" : "Loss");
            // Image particles are the one feedback kind that also vibrates, and they do so for
            // gains and losses alike.
            VibrationManager::TriggerVibration(VibrationTypes::MediumImpact, kRumbleSeconds, kRumblePulses, true);
            break;
        case FeedbackType::EmojiFeedback:
            Trigger(positive ? _settings.positiveEmojiFeedbackAnimator : _settings.negativeEmojiFeedbackAnimator,
                    "Play");
            break;
        case FeedbackType::ParticleFeedback:
            PlayParticles(positive);
            break;
        case FeedbackType::None:
            break;
    }
}

void GamePanelFeedbackHandler::PlayText(bool positive) {
    std::vector<std::string> texts = positive ? _settings.positiveFeedbackTexts : _settings.negativeFeedbackTexts;
    jv::Text* text = positive ? _settings.positiveTextFeedbackUGUI : _settings.negativeTextFeedbackUGUI;
    // An empty list ends here, before PickRandom would need an entry and before the animation
    // could play with the words of an earlier report.
    if (texts.empty()) {
        return;
    }
    if (text) {
        text->SetText(PickRandom(texts));
    }
    Trigger(positive ? _settings.positiveTextFeedbackAnimator : _settings.negativeTextFeedbackAnimator, "Play");
}

void GamePanelFeedbackHandler::PlayParticles(bool positive) {
    const jv::Template& burst = positive ? _settings.positiveParticleSystem : _settings.negativeParticleSystem;
    // The burst is placed one level above the handler's parent. Disable switches that parent off,
    // and a burst placed inside it would disappear with it.
    jv::Object* grandparent = ParentGameObject() ? ParentGameObject()->Parent() : nullptr;
    if (!burst.IsValid() || !grandparent) {
        return;
    }
    jv::Object& copy = burst.Instantiate(grandparent);
    // The lambda captures a reference to the scene object itself, not to a local copy, so it stays
    // valid after this method returns. The delay is tied to the burst, which removes itself when
    // the time is up.
    jv::Tweens::DelayedCall(copy, kParticleSeconds, [&copy] { copy.Destroy(); });
}

float GamePanelFeedbackHandler::GetPositiveImageParticleFeedbackAnimationLength() const {
    return _settings.positiveImageParticleAnimator ? _settings.positiveImageParticleAnimator->Length(kPositiveClip)
                                                   : 0.0f;
}

jv::Object* GamePanelFeedbackHandler::ParentGameObject() {
    return ParentOf(*this);
}

// Showing a counter also rewrites its text from the session, so money that changed while it was
// hidden appears correctly at once.
void GamePanelFeedbackHandler::Enable() {
    SwitchContent(_settings.mainObject, ParentGameObject(), true);
    SetCurrentUIScoreText();
}

void GamePanelFeedbackHandler::Disable() {
    SwitchContent(_settings.mainObject, ParentGameObject(), false);
}

// ---- Panel ----

jv::Object* GamePanelUI::ParentGameObject() {
    return ParentOf(*this);
}

void GamePanelUI::Enable() {
    SwitchContent(_settings.mainObject, ParentGameObject(), true);
}

void GamePanelUI::Disable() {
    SwitchContent(_settings.mainObject, ParentGameObject(), false);
}

void GamePanelUI::OnInitialize() {
    Enable();
    if (_settings.levelText) {
        // Must be saved before the first level writes its number. If OnLevelSessionStarted built
        // on the current text instead, a prefix "Level" would grow to "Level 1 2" at the second
        // level.
        _levelTextDefault = _settings.levelText->text;
    }
    if (_settings.progressBar) {
        _settings.progressBar->EnableProgressBar();
    }
    if (_settings.praise) {
        _settings.praise->Init();
    }
    if (_settings.settingsPopUp) {
        _settings.settingsPopUp->Initialize();
        // Keeps the panel's icons in step when vibration is changed inside the popup.
        // OnVibrateButtonPressed does the reverse by refreshing the popup.
        _settings.settingsPopUp->VibrationChanged.Subscribe(this, &GamePanelUI::RefreshVibrationIndicators);
    }
    // The saved switches flip in the game data's handlers.
    VibrationButtonClicked.Subscribe(*this, [] {
        // Without game data the press changes no setting, and the icons are just redrawn from the
        // current state.
        if (GameDataManager* data = GameManager::GameDataManager()) {
            data->OnVibrationButtonClicked();
        }
    });
    SoundButtonClicked.Subscribe(*this, [] {
        if (GameDataManager* data = GameManager::GameDataManager()) {
            data->OnSoundButtonClicked();
        }
    });
    // This hook does not belong to the panel and could be called after the panel is gone. The
    // reference is therefore checked on each call and the answer falls back to 0; OnDestroy also
    // clears the hook.
    GamePanelEvents::PositiveImageParticleFeedbackAnimationLength = [panel = jv::Ref<GamePanelUI>(this)] {
        return panel ? panel->GetPositiveImageParticleFeedbackAnimationLength() : 0.0f;
    };
}

void GamePanelUI::OnDestroy() {
    GamePanelEvents::PositiveImageParticleFeedbackAnimationLength = nullptr;
}

void GamePanelUI::OnBeforeOpen(const Parameters&) {
    if (_settings.refreshLevelButton) {
        _settings.refreshLevelButton->Clicked.Subscribe(this, &GamePanelUI::OnRefreshButtonClicked);
    }
    if (_settings.vibrateButton) {
        _settings.vibrateButton->Clicked.Subscribe(this, &GamePanelUI::OnVibrateButtonPressed);
    }
    if (_settings.soundButton) {
        // Sound stays off in this game unless remote configuration turns the player on.
        _settings.soundButton->GetObject().SetActive(GameConfig::UseSound());
        _settings.soundButton->Clicked.Subscribe(this, &GamePanelUI::OnSoundButtonPressed);
    }
    // Both parts are needed: without a popup the settings button gets no handler from the panel.
    if (_settings.settingsPopUp && _settings.settingsButton) {
        _settings.settingsButton->Clicked.Subscribe(this, &GamePanelUI::OnSettingsButtonClicked);
    }
    Subscribe(true);
    // The search starts at the parent when there is one, so handlers beside the panel's own object
    // are found as well as those beneath it.
    _feedbackHandlers = ParentGameObject() ? ParentGameObject()->GetAllInChildren<GamePanelFeedbackHandler>(true)
                                           : GetObject().GetAllInChildren<GamePanelFeedbackHandler>(true);
    // Cleared first, because the loop fills only empty slots and would otherwise keep the handlers
    // of an earlier opening.
    _primaryFeedbackHandler = nullptr;
    _secondaryFeedbackHandler = nullptr;
    for (GamePanelFeedbackHandler* handler : _feedbackHandlers) {
        auto& slot =
            handler->Type() == FeedbackHandlerType::Primary ? _primaryFeedbackHandler : _secondaryFeedbackHandler;
        // The first handler of each type takes the slot. A further one of the same type is not
        // initialised here, so its EnabledInGame flag stays false and the panel neither shows nor
        // hides it.
        if (!slot) {
            slot = handler;
        }
    }
    // Must come before OpenHideableObjects below, which reads the flag that Initialize sets. On a
    // first opening in the other order, each flag would still be false and no counter would be
    // enabled.
    for (GamePanelFeedbackHandler* handler : {_primaryFeedbackHandler, _secondaryFeedbackHandler}) {
        if (handler) {
            handler->Initialize();
        }
    }
    RefreshVibrationIndicators();
    RefreshSoundIndicators();
    OpenHideableObjects();
}

void GamePanelUI::OnBeforeClose() {
    if (_settings.refreshLevelButton) {
        _settings.refreshLevelButton->Clicked.Unsubscribe(this, &GamePanelUI::OnRefreshButtonClicked);
    }
    if (_settings.vibrateButton) {
        _settings.vibrateButton->Clicked.Unsubscribe(this, &GamePanelUI::OnVibrateButtonPressed);
    }
    if (_settings.soundButton) {
        _settings.soundButton->Clicked.Unsubscribe(this, &GamePanelUI::OnSoundButtonPressed);
    }
    if (_settings.settingsButton) {
        _settings.settingsButton->Clicked.Unsubscribe(this, &GamePanelUI::OnSettingsButtonClicked);
    }
    Subscribe(false);
    // Disposes the same two handlers that OnBeforeOpen initialised, not the whole list.
    for (GamePanelFeedbackHandler* handler : {_primaryFeedbackHandler, _secondaryFeedbackHandler}) {
        if (handler) {
            handler->Dispose();
        }
    }
    CloseHideableObjects(false);
}

// Both halves must name the same events with the same methods. The events are reached through
// their classes and not through this panel, so one missing from the second half would go on
// calling the panel after it closes.
void GamePanelUI::Subscribe(bool on) {
    if (on) {
        LevelManager::Scored.Subscribe(this, &GamePanelUI::OnScored);
        LevelManager::SecondaryScored.Subscribe(this, &GamePanelUI::OnSecondaryScored);
        // Money earned outside a mini-game goes to the same methods as mini-game scores, so it
        // gets the same count and the same effects.
        LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe(this, &GamePanelUI::OnScored);
        LevelManager::NonMiniGameRelatedSecondaryScoreUpdated.Subscribe(this, &GamePanelUI::OnSecondaryScored);
        LevelManager::LevelRestarted.Subscribe(this, &GamePanelUI::OnLevelRestarted);
        LevelManager::LevelSessionStarted.Subscribe(this, &GamePanelUI::OnLevelSessionStarted);
        MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Subscribe(
            this, &GamePanelUI::OnMiniGameStartedWithHideRestart);
        MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Subscribe(
            this, &GamePanelUI::OnMiniGameFinishedWithHideRestart);
        LevelEndPopupUI::OnLevelEndPopUpOpening.Subscribe(this, &GamePanelUI::HideMenuOnLevelComplete);
        RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Subscribe(this, &GamePanelUI::HideMenuOnLevelComplete);
        return;
    }
    LevelManager::Scored.Unsubscribe(this, &GamePanelUI::OnScored);
    LevelManager::SecondaryScored.Unsubscribe(this, &GamePanelUI::OnSecondaryScored);
    LevelManager::NonMiniGameRelatedScoreUpdated.Unsubscribe(this, &GamePanelUI::OnScored);
    LevelManager::NonMiniGameRelatedSecondaryScoreUpdated.Unsubscribe(this, &GamePanelUI::OnSecondaryScored);
    LevelManager::LevelRestarted.Unsubscribe(this, &GamePanelUI::OnLevelRestarted);
    LevelManager::LevelSessionStarted.Unsubscribe(this, &GamePanelUI::OnLevelSessionStarted);
    MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Unsubscribe(
        this, &GamePanelUI::OnMiniGameStartedWithHideRestart);
    MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Unsubscribe(
        this, &GamePanelUI::OnMiniGameFinishedWithHideRestart);
    LevelEndPopupUI::OnLevelEndPopUpOpening.Unsubscribe(this, &GamePanelUI::HideMenuOnLevelComplete);
    RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Unsubscribe(this, &GamePanelUI::HideMenuOnLevelComplete);
}

void GamePanelUI::OpenHideableObjects() {
    SetShown(_settings.hideableObjects, true);
    for (GamePanelFeedbackHandler* handler : _feedbackHandlers) {
        if (handler->EnabledInGame()) {
            handler->Enable();
        }
    }
}

// With showMoney set, the counters are enabled rather than left alone, which also refreshes their
// numbers. The calls within this class pass false, so the counters go away with the other
// controls.
void GamePanelUI::CloseHideableObjects(bool showMoney) {
    SetShown(_settings.hideableObjects, false);
    for (GamePanelFeedbackHandler* handler : _feedbackHandlers) {
        if (!handler->EnabledInGame()) {
            continue;
        }
        if (showMoney) {
            handler->Enable();
        } else {
            handler->Disable();
        }
    }
}

float GamePanelUI::GetPositiveImageParticleFeedbackAnimationLength() const {
    const GamePanelFeedbackHandler* primary = _primaryFeedbackHandler;
    // A primary handler that is missing or not enabled gives 0, so no time is asked for an
    // animation that would not be seen.
    return primary && primary->Enabled() ? primary->GetPositiveImageParticleFeedbackAnimationLength() : 0.0f;
}

void GamePanelUI::Report(GamePanelFeedbackHandler* handler, int32_t amount, const std::vector<FeedbackType>& kinds) {
    // Only the display of the report is dropped: the amount itself is already in the session, and
    // the error names the missing counter as the cause.
    if (!handler) {
        jv::Log::Error("A score report reached the game panel without a counter of its money");
        return;
    }
    handler->PlayUIScoreAnimation(amount);
    for (FeedbackType kind : kinds) {
        handler->PlayFeedbackAnimation(amount, kind);
    }
}

void GamePanelUI::OnScored(int32_t amount, const std::vector<FeedbackType>& kinds) {
    Report(_primaryFeedbackHandler, amount, kinds);
}

void GamePanelUI::OnSecondaryScored(int32_t amount, const std::vector<FeedbackType>& kinds) {
    Report(_secondaryFeedbackHandler, amount, kinds);
}

void GamePanelUI::OnLevelSessionStarted() {
    if (_settings.levelText) {
        // The stored index starts at 0 and the shown number at 1: with the prefix "Level", index 4
        // reads "Level 5".
        _settings.levelText->SetText(
            fmt::format("{} {}", _levelTextDefault, LevelManager::Session().CurrentLevelIndex() + 1));
    }
    // Sets the session's money directly, without a count. This reaches both handlers, including
    // one that OpenHideableObjects skips because it was inactive at opening.
    for (GamePanelFeedbackHandler* handler : {_primaryFeedbackHandler, _secondaryFeedbackHandler}) {
        if (handler) {
            handler->SetCurrentUIScoreText();
        }
    }
    OpenHideableObjects();
}

// The settings popup belongs to the panel: left open, it would sit over the level's end and the next level.
void GamePanelUI::HideMenuOnLevelComplete() {
    CloseHideableObjects(false);
    if (_settings.settingsPopUp) {
        _settings.settingsPopUp->CloseIfOpen();
    }
}

// The restart button has its own switch. OpenHideableObjects does not set it, so a level start
// does not bring the button back; the matching finish event does.
void GamePanelUI::OnMiniGameStartedWithHideRestart() {
    if (_settings.refreshLevelButton) {
        _settings.refreshLevelButton->GetObject().SetActive(false);
    }
}

void GamePanelUI::OnMiniGameFinishedWithHideRestart() {
    if (_settings.refreshLevelButton) {
        _settings.refreshLevelButton->GetObject().SetActive(true);
    }
}

void GamePanelUI::OnRefreshButtonClicked() {
    // The play time is read and reported before the restart is raised, so the figure belongs to
    // the attempt being given up and not to the one that follows.
    const float seconds = MiniGameSystemManager::GetGameplayTime(true, true);
    SdkBridge::Current().SendAnalyticEvent("UI_Button_Refresh", {{"m_LevelDuration", seconds}}, true);
    GamePanelEvents::RestartLevelClicked.Raise();
}

void GamePanelUI::OnVibrateButtonPressed() {
    // The order matters: the event runs the handler added in OnInitialize, which changes the saved
    // setting, and only then can the icons read the new state. The popup shows the same setting
    // and is refreshed last.
    VibrationButtonClicked.Raise();
    RefreshVibrationIndicators();
    if (_settings.settingsPopUp) {
        _settings.settingsPopUp->Refresh();
    }
}

void GamePanelUI::OnSoundButtonPressed() {
    // As with vibration, the setting has to change before the icons are redrawn.
    SoundButtonClicked.Raise();
    RefreshSoundIndicators();
}

void GamePanelUI::OnSettingsButtonClicked() {
    if (_settings.settingsPopUp) {
        _settings.settingsPopUp->OpenSettingsPanel();
    }
}

// Reads the setting instead of taking it as an argument, so it can serve the opening, the button
// and the popup's change event alike. One icon of the pair is switched on and the other off.
void GamePanelUI::RefreshVibrationIndicators() {
    const bool on = GameDataManager::IsVibrateEnabled();
    SetShown(_settings.vibrateOn, on);
    SetShown(_settings.vibrateOff, !on);
}

void GamePanelUI::RefreshSoundIndicators() {
    const bool on = GameDataManager::IsSoundEnabled();
    SetShown(_settings.soundOn, on);
    SetShown(_settings.soundOff, !on);
}

}  // namespace screens
