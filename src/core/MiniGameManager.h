#pragma once
// The base of every mini-game. Each mini-game is one subclass on the root of its object template; the
// lifecycle runner (MiniGameSystemManager) instantiates it for a level and drives it through
// BeforeActivationMiniGame, AfterActivationMiniGame, then, after the finish, VanishMinigame,
// BeforeDeactivateMiniGame and AfterDeactivateMinigame. Each step ends by raising its event, which is how
// the runner goes on.
//
// Writing a mini-game: derive, fill MiniGameManagerSettings in the template, implement the six flags and
// the four hooks (build the level variant in OnJustBeforeMiniGameActivated, start play in
// OnJustAfterMiniGameActivated). During play call GainScore and StageCompleted; on success
// FinishMiniGame(true, delay); on failure OpenRewardedPopup() when HasFailScreen, else
// FinishMiniGame(false, delay). A mini-game includes no screen and no SDK header: this base talks to them.
//
// The finish happens at most once until RestartMiniGame. Its delay runs in real time; on success it is at
// least the panel's praise length less half a second.

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameTypes.h"
#include "core/RenderOverrides.h"
#include "core/SdkBridge.h"
#include "engine/base/Event.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace jv {
class Camera;
class Object;
}  // namespace jv

namespace MiniGameSystem {

struct MiniGameManagerSettings {
    MiniGameTypes gameType = MiniGameTypes::SpinningPendulum;
    int32_t endGameScore = 0;  // primary money gained once on success
    std::vector<FeedbackType> gainScoreFeedbackTypes;
    std::vector<FeedbackType> endgameGainScoreFeedbackTypes{FeedbackType::ImageParticleFeedback};
    LightAndShadowSettings lightAndShadow;
    bool hasRewardedObjects = false;
    int32_t objectPrizeForRewardedObjectPopupWithMoney = 0;  // primary money
    bool rewardedObjectsShowIs2D = false;
    bool rewardedObjectsShowIs3D = false;
    std::vector<std::string> rewardedObjectSprites;  // sprite keys by item index
    std::vector<jv::Ref<jv::Object>> rewardedGameObjects;
};

class MiniGameManager : public jv::Component, public LightAndShadowFromSettings {
public:
    using Effects = std::vector<FeedbackType>;
    using FinishParameters = std::optional<std::map<std::string, std::any>>;

    explicit MiniGameManager(MiniGameManagerSettings settings) : _settings(std::move(settings)) {}

    jv::Event<bool> BeforeActivatedFinished;
    jv::Event<> AfterActivatedFinished;
    jv::Event<bool> ClosingMiniGameSequenceStarted;
    jv::Event<> DelayedClosingMiniGameSequenceStarted;
    jv::Event<bool, const FinishParameters&> ClosingMiniGameSequenceFinished;
    jv::Event<bool> BeforeDeactivateFinished;
    jv::Event<bool> AfterDeactivateFinished;
    jv::Event<> RestartedInternally;
    jv::Event<> RewardedPopupOpening;
    jv::Event<int32_t, const Effects&> Scored;
    jv::Event<int32_t, const Effects&> SecondaryScored;
    jv::Event<jv::vec3, jv::quat> InGameKeyCollected;

    // Light and shadow overrides: the template's values.
    const LightAndShadowSettings& LightAndShadow() const final { return _settings.lightAndShadow; }

    virtual jv::Camera* MiniGameCamera() = 0;
    virtual jv::Object* MiniGameCanvas() = 0;
    virtual bool HasFailScreen() const = 0;
    virtual bool HideRestartButton() const = 0;
    virtual bool HasOwnKeyCollectionImplementation() const = 0;
    virtual bool HasOwnRestartSystem() const = 0;

    // The runner's steps.
    void BeforeActivationMiniGame(int32_t miniGameLevelIndex, bool restarted);
    void AfterActivationMiniGame();
    void VanishMinigame();
    void BeforeDeactivateMiniGame();
    void AfterDeactivateMinigame();

    // Reports from play.
    void GainScore(int32_t scoreAmount, const Effects& feedbackTypes = {});
    void GainSecondaryScore(int32_t scoreAmount);
    void StageCompleted(bool isSuccess);
    void CollectKey(const jv::Object& key);
    void FinishMiniGame(bool isSuccessful, float endWitDelay, FinishParameters parameters = std::nullopt);
    void OpenRewardedPopup() { OpenRewardedPopup(0); }
    void OpenRewardedPopup(int32_t parameter);
    // The ending most mini-games share: on a win the success haptic and FinishMiniGame(true, winDelay); on
    // a loss the failure haptic and, failPopupDelay seconds later, the second-chance popup.
    void EndWithSecondChance(bool isSuccess, float winDelay, float failPopupDelay);
    void RestartMiniGame();
    virtual void GainGameEndScore();
    void SendMiniGameCustomEvent(std::string_view name, const AnalyticParameters& parameters);
    void SendInMiniGameAnalyticEvent(std::string_view name, const AnalyticParameters& parameters);

    // Second-chance handlers, bound by the runner for a mini-game with a fail screen.
    void OnRewardedAdWatched(const std::any& placementAndRewarded);
    void OnRewardedPressed();
    void OnNoThanksPressed();

    // Drops what this attempt left pending (the selection subscription, the finish delay); the runner
    // calls it when it disposes of the instance.
    void ReleaseAttempt();

    bool IsRewardedObjectsValid() const;
    bool IsFinished() const { return _isFinished; }
    int32_t EndGameScore() const { return _settings.endGameScore; }
    const Effects& GainScoreFeedbackTypes() const { return _settings.gainScoreFeedbackTypes; }
    MiniGameTypes GameType() const { return _settings.gameType; }
    int32_t ObjectPrizeForRewardedObjectPopupWithMoney() const {
        return _settings.objectPrizeForRewardedObjectPopupWithMoney;
    }
    const std::vector<std::string>& RewardedObjectSprites() const { return _settings.rewardedObjectSprites; }
    const std::vector<jv::Ref<jv::Object>>& RewardedGameObjects() const { return _settings.rewardedGameObjects; }
    const AttributeLevels& GetAttributeLevels() const { return _attributeLevels; }

protected:
    virtual void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) = 0;
    virtual void OnJustAfterMiniGameActivated() = 0;
    virtual void OnJustBeforeMiniGameDeActivated() = 0;
    virtual void OnJustAfterMiniGameDeActivated() = 0;
    // Shows the player's selected rewarded item; follows the selection while active.
    virtual void HandleRewardedObject() {}

    void OnDestroy() override;

private:
    void StopFollowingSelection();
    void CloseSecondChance(bool finishWon, bool restart);

    MiniGameManagerSettings _settings;
    AttributeLevels _attributeLevels;
    bool _isRestarted = false;
    bool _isFinished = false;
    bool _isFinishedSuccessfully = false;
    FinishParameters _finishParameters;
    jv::TweenId _delayedFinishTween = 0;
    bool _gameEndScoreGained = false;
    int32_t _stageIndex = 0;
    float _lastStageCompletedTime = 0.0f;  // gameplay seconds
    std::optional<jv::SubscriptionId> _selectionSubscription;
};

// The smallest mini-game: its camera and canvas as given, every flag false and every hook empty.
class TemplateMiniGameManager : public MiniGameManager {
public:
    TemplateMiniGameManager(MiniGameManagerSettings settings, jv::Camera* camera, jv::Object* canvas)
        : MiniGameManager(std::move(settings)), _camera(camera), _canvas(canvas) {}

    jv::Camera* MiniGameCamera() override { return _camera; }
    jv::Object* MiniGameCanvas() override { return _canvas; }
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t) override {}
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    jv::Camera* _camera;
    jv::Object* _canvas;
};

}  // namespace MiniGameSystem
