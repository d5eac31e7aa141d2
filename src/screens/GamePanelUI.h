#pragma once
// The game panel: level number, the primary and secondary money counters with their gain and loss
// animations and praise feedback, and the restart, vibration, sound and settings buttons. Opened once by
// the screen registry and never closed in normal play.
//
// The panel hides its controls (`CloseHideableObjects`) while a level-end or second-chance popup opens and
// while a micro game asks; the start of the next level shows them again. Score reports go to the handler of
// their money: first the counter animation, then one effect for each feedback kind, in list order.
//
// It hosts the staged progress bar and its praise words, and makes them the ones mini-games reach.
//
// It also tells the mini-game framework how long its positive image-particle feedback lasts (the least
// finish delay of a won level), through GamePanelEvents.
//
// Each money counter is a GamePanelFeedbackHandler: a gain (amount > 0) runs the counter up over 0.85 s
// to the level's money and plays "Gain"; anything else (0 included) plays "Loss". A handler whose object
// was inactive when the panel opened is never shown by the panel.

#include <string>
#include <vector>

#include "art/widgets/Motion.h"
#include "core/BaseUI.h"
#include "core/GameTypes.h"
#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Tween.h"

namespace jv {
class Button;
class Text;
}  // namespace jv
namespace UseReadyComponents::ProgressBar {
class ProgressBarManager;
}
namespace Feedbacks {
class Ui_FeedbackController;
}

namespace screens {

using MiniGameSystem::FeedbackType;

enum class FeedbackHandlerType { Primary = 0, Secondary = 1 };

class SettingsPopUp;

struct FeedbackHandlerSettings {
    FeedbackHandlerType feedbackHandlerType = FeedbackHandlerType::Primary;
    jv::Object* mainObject = nullptr;
    art::MotionPlayer* uiScoreAnimator = nullptr;  // "Gain", "Loss"
    jv::Text* currentScoreText = nullptr;
    jv::Text* gainedScoreText = nullptr;
    jv::Text* lostScoreText = nullptr;
    jv::Template positiveParticleSystem;  // a burst, removed 5 s after it starts
    jv::Template negativeParticleSystem;
    std::vector<std::string> positiveFeedbackTexts;
    std::vector<std::string> negativeFeedbackTexts;
    art::MotionPlayer* positiveTextFeedbackAnimator = nullptr;  // "Play"
    jv::Text* positiveTextFeedbackUGUI = nullptr;
    art::MotionPlayer* negativeTextFeedbackAnimator = nullptr;
    jv::Text* negativeTextFeedbackUGUI = nullptr;
    art::MotionPlayer* positiveImageParticleAnimator = nullptr;  // "Gain"; clip of the positive feedback
    art::MotionPlayer* negativeImageParticleAnimator = nullptr;  // "Loss"
    art::MotionPlayer* positiveEmojiFeedbackAnimator = nullptr;  // "Play"
    art::MotionPlayer* negativeEmojiFeedbackAnimator = nullptr;
};

class GamePanelFeedbackHandler : public jv::Component, public MiniGameSystem::ISaltScripts {
public:
    static constexpr float kCounterSeconds = 0.85f;
    static constexpr float kParticleSeconds = 5.0f;
    static constexpr const char* kPositiveClip = "PositiveImageParticleFeedbackAnimation";

    explicit GamePanelFeedbackHandler(FeedbackHandlerSettings settings) : _settings(std::move(settings)) {}

    FeedbackHandlerType Type() const { return _settings.feedbackHandlerType; }
    bool EnabledInGame() const { return _enabledInGame; }

    void Initialize();
    void Dispose();
    void SetCurrentUIScoreText();
    void PlayUIScoreAnimation(int32_t amount);
    void PlayFeedbackAnimation(int32_t amount, FeedbackType type);
    float GetPositiveImageParticleFeedbackAnimationLength() const;

    jv::Object* ParentGameObject() override;
    jv::Object* MainGameObject() override { return _settings.mainObject; }
    void Enable() override;
    void Disable() override;

private:
    int32_t LevelMoney() const;
    void RunCounter(int32_t from, int32_t to);
    void PlayText(bool positive);
    void PlayParticles(bool positive);
    void OnRelayEvent(std::string name);

    FeedbackHandlerSettings _settings;
    bool _enabledInGame = false;
    int32_t _targetScore = 0;
    jv::TweenId _uiScoreTween = 0;
};

struct GamePanelSettings {
    jv::Object* mainObject = nullptr;
    jv::Text* levelText = nullptr;  // its text at initialisation is the prefix of the level number
    jv::Button* refreshLevelButton = nullptr;
    jv::Button* vibrateButton = nullptr;
    jv::Button* soundButton = nullptr;
    jv::Button* settingsButton = nullptr;
    jv::Object* vibrateOn = nullptr;
    jv::Object* vibrateOff = nullptr;
    jv::Object* soundOn = nullptr;
    jv::Object* soundOff = nullptr;
    jv::Object* hideableObjects = nullptr;
    SettingsPopUp* settingsPopUp = nullptr;  // may be absent
    // The staged level bar that mini-games advance, and its praise; made the class-wide ones at
    // initialisation. Either may be absent.
    UseReadyComponents::ProgressBar::ProgressBarManager* progressBar = nullptr;
    Feedbacks::Ui_FeedbackController* praise = nullptr;
};

class GamePanelUI : public MiniGameSystem::PanelUI, public MiniGameSystem::ISaltScripts {
public:
    static inline jv::Event<> VibrationButtonClicked;
    static inline jv::Event<> SoundButtonClicked;

    explicit GamePanelUI(GamePanelSettings settings)
        : PanelUI(MiniGameSystem::PanelTypes::GamePanel), _settings(std::move(settings)) {}

    void OpenHideableObjects();
    void CloseHideableObjects(bool showMoney);
    float GetPositiveImageParticleFeedbackAnimationLength() const;

    jv::Object* ParentGameObject() override;
    jv::Object* MainGameObject() override { return _settings.mainObject; }
    void Enable() override;
    void Disable() override;

    // The buttons' handlers.
    void OnRefreshButtonClicked();
    void OnVibrateButtonPressed();
    void OnSoundButtonPressed();
    void OnSettingsButtonClicked();
    void RefreshVibrationIndicators();

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Parameters& parameters) override;
    void OnAfterOpen(const Parameters&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void OnScored(int32_t amount, const std::vector<FeedbackType>& kinds);
    void OnSecondaryScored(int32_t amount, const std::vector<FeedbackType>& kinds);
    void OnLevelSessionStarted();
    void OnLevelRestarted() {}
    void OnMiniGameStartedWithHideRestart();
    void OnMiniGameFinishedWithHideRestart();
    void HideMenuOnLevelComplete();
    void RefreshSoundIndicators();
    static void Report(GamePanelFeedbackHandler* handler, int32_t amount, const std::vector<FeedbackType>& kinds);

    GamePanelSettings _settings;
    std::string _levelTextDefault;
    std::vector<GamePanelFeedbackHandler*> _feedbackHandlers;
    GamePanelFeedbackHandler* _primaryFeedbackHandler = nullptr;
    GamePanelFeedbackHandler* _secondaryFeedbackHandler = nullptr;
};

}  // namespace screens
