#pragma once
// The staged level progress bar of the game panel. A level is divided into equal stages; a mini-game
// opens each stage with the units that complete it and reports its running count, and the fill glides to
// match: a whole bar takes one second, a part of it that part of a second, forwards or back.
//
// Mini-games reach the bar only through `Instance` (set by the game panel), in this order:
//
//     if (auto* bar = ProgressBarManager::Instance.Get()) {
//         bar->Initialize(1);           // once, when the level starts: shows the bar
//         bar->NextStage(customers);    // each stage, with the units that complete it
//     }
//     ...
//     bar->MakeProgress(served);        // any number of times, with the count within the stage
//
// `MakeProgress` raises StageCompleted (and, at the last stage, MiniGameCompleted) at once when the target
// reaches the stage's end, not when the glide arrives; reaching it again raises them again. Counts above
// the stage's units fill to its end; falling and negative counts glide back (to the stage's start at
// most). A stage of 0 units is filled by any positive count, and 0 of 0 is 0.
//
// The bar stays hidden in a mini-game that never initialises it: it starts hidden and hides itself again
// when each mini-game finishes. While the fill moves it tells the praise controller (Ui_FeedbackController)
// each step, which pops words of praise as the fill passes set marks.

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/time/Tween.h"

namespace jv {
class Image;
class Object;
}  // namespace jv

namespace UseReadyComponents::ProgressBar {

struct ProgressBarSettings {
    jv::Image* fillBar = nullptr;  // horizontal fill; its amount 0..1 is the whole bar's
    jv::Template separator;        // one stage separator, placed in the fill's local units
};

class ProgressBarManager : public jv::Component {
public:
    static constexpr int BarWidth = 400;             // the bar's width in the separators' local units
    static constexpr float kShowSeconds = 0.5f;      // the grow-in of ShowProgressBar
    static constexpr float kSecondsPerWhole = 1.0f;  // glide time of the whole bar

    // The bar that mini-games use; set by the game panel.
    static inline jv::Ref<ProgressBarManager> Instance;

    explicit ProgressBarManager(ProgressBarSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> StageCompleted;
    jv::Event<> MiniGameCompleted;

    void Initialize(int stageCount);
    void NextStage(float progressAmount);
    void MakeProgress(float currentProgressAmount, bool forceToComplete = false);

    void ShowProgressBar();
    void HideProgressBar();
    void ResetProgressBar();
    void SetLimiters();
    void EnableProgressBar() { Instance = this; }

    float Fill() const;
    int StageCount() const { return _stageCount; }
    int CurrentStageNumber() const { return _currentStageNumber; }
    const std::vector<jv::Ref<jv::Object>>& Limiters() const { return _limiterList; }

protected:
    void OnCreate() override;

private:
    void OnStageComplete();
    void OnMiniGameCompleted();
    void SetFill(float fill);
    float StageFraction(float currentProgressAmount, bool forceToComplete) const;
    void GlideTo(float target);
    void UnsubscribeLogHandlers();

    ProgressBarSettings _settings;
    int _stageCount = 0;
    float _maxProgressAmount = 0.0f;
    float _stageMinValue = 0.0f;
    float _stageMaxValue = 0.0f;
    int _currentStageNumber = 0;
    jv::TweenId _tweenID = 0;
    jv::TweenId _showTweenID = 0;
    jv::Ref<jv::Object> _limiterParent;
    std::vector<jv::Ref<jv::Object>> _limiterList;
    bool _initialised = false;
};

}  // namespace UseReadyComponents::ProgressBar
