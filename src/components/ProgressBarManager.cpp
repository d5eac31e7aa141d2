/*
 * Turns a count within a stage into a target on the whole bar and slides the fill towards it.
 * NextStage moves the span from _stageMinValue to _stageMaxValue along the bar, MakeProgress maps
 * a count into that span, and GlideTo animates from wherever the fill now stands. Initialize has
 * to come before NextStage, because the span's width is taken from the stage count.
 */
#include "components/ProgressBarManager.h"

#include <algorithm>
#include <cmath>

#include "components/Ui_FeedbackController.h"
#include "core/MiniGameSystemManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace UseReadyComponents::ProgressBar {

using Feedbacks::Ui_FeedbackController;
using MiniGameSystem::MiniGameSystemManager;

void ProgressBarManager::OnCreate() {
    // Initialize may already have run by now; the flag then keeps the bar it has shown from being
    // hidden again.
    if (!_initialised) {
        HideProgressBar();
    }
    MiniGameSystemManager::MiniGameFinished.Subscribe(
        *this,
        [this](MiniGameSystem::MiniGameTypes, const MiniGameSystem::LevelCompletionPayload&) { HideProgressBar(); });
}

void ProgressBarManager::Initialize(int stageCount) {
    _initialised = true;
    // The reset also drops the two log handlers, so initialising again for a new level does not
    // subscribe them twice.
    ResetProgressBar();
    _stageCount = stageCount;
    // Reads _stageCount, so it has to follow the assignment above.
    SetLimiters();
    StageCompleted.Subscribe(this, &ProgressBarManager::OnStageComplete);
    MiniGameCompleted.Subscribe(this, &ProgressBarManager::OnMiniGameCompleted);
    ShowProgressBar();
    if (auto* praise = Ui_FeedbackController::Instance.Get()) {
        praise->SetPositiveFeedbackLevel(0);
    }
}

void ProgressBarManager::NextStage(float progressAmount) {
    _stageMinValue = _stageMaxValue;
    ++_currentStageNumber;
    // With 4 stages the first call gives the span 0 to 0.25 and the second 0.25 to 0.5. The max
    // keeps a stage count of 0 from dividing by zero.
    _stageMaxValue = static_cast<float>(_currentStageNumber) / static_cast<float>(std::max(_stageCount, 1));
    _maxProgressAmount = progressAmount;
}

void ProgressBarManager::MakeProgress(float currentProgressAmount, bool forceToComplete) {
    const float fraction = StageFraction(currentProgressAmount, forceToComplete);
    // In the second of 4 stages, 3 of 6 units give 0.25 + 0.25 * 0.5 = 0.375 of the whole bar.
    const float target = _stageMinValue + (_stageMaxValue - _stageMinValue) * fraction;
    GlideTo(target);
    if (target >= _stageMaxValue) {
        StageCompleted.Raise();
        if (_currentStageNumber >= _stageCount) {
            MiniGameCompleted.Raise();
        }
    }
}

float ProgressBarManager::StageFraction(float currentProgressAmount, bool forceToComplete) const {
    // Returns before the division, so a forced completion does not depend on the stage's units.
    if (forceToComplete) {
        return 1.0f;
    }
    const float fraction = currentProgressAmount / _maxProgressAmount;
    // 0 of 0 units (NaN) is no progress; any positive count of a 0-unit stage fills it.
    return std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
}

void ProgressBarManager::GlideTo(float target) {
    // Two glides at once would both write the fill, so the old one ends first. The new one starts
    // at the fill reached so far and the bar does not jump.
    jv::Tweens::Cancel(_tweenID);
    const float from = Fill();
    const float seconds = std::abs(target - from) * kSecondsPerWhole;
    _tweenID = jv::Tweens::Value(*this, from, target, seconds, [this](float step) {
                   if (auto* praise = Ui_FeedbackController::Instance.Get()) {
                       // Raised before SetFill, while Fill() still gives the old amount; the other
                       // way round old and new would be equal and no mark would be seen as passed.
                       praise->ProgressUpdate.Raise(Fill(), step, _stageCount);
                   }
                   SetFill(step);
               }).Id();
}

void ProgressBarManager::ShowProgressBar() {
    GetObject().SetActive(true);
    jv::Tweens::Cancel(_showTweenID);
    _showTweenID = jv::Tweens::Scale(GetObject(), jv::vec3(1.0f), kShowSeconds).Id();
}

void ProgressBarManager::HideProgressBar() {
    // A grow-in still running would scale the bar up again after it is hidden. The zero scale lets
    // the next ShowProgressBar grow from nothing.
    jv::Tweens::Cancel(_showTweenID);
    GetObject().SetLocalScale(jv::vec3(0.0f));
    GetObject().SetActive(false);
}

void ProgressBarManager::ResetProgressBar() {
    // Cancelled before the fill is emptied, or the glide's next step would overwrite the 0.
    jv::Tweens::Cancel(_tweenID);
    SetFill(0.0f);
    _stageMinValue = 0.0f;
    _stageMaxValue = 0.0f;
    _currentStageNumber = 0;
    UnsubscribeLogHandlers();
}

void ProgressBarManager::SetLimiters() {
    // Separators are children of the holder, so destroying it clears the old set before a new
    // stage count is laid out.
    if (auto* holder = _limiterParent.Get()) {
        holder->Destroy();
    }
    _limiterList.clear();
    if (!_settings.fillBar) {
        return;
    }
    jv::Object& holder = _settings.fillBar->GetObject().AddChild("Limiters");
    _limiterParent = &holder;
    // Whole-number division: 4 stages are 100 wide with separators at -100, 0 and 100; 3 stages
    // are 133 wide with separators at -67 and 66. One stage has none.
    const int stageWidth = BarWidth / std::max(_stageCount, 1);
    for (int i = 1; i < _stageCount; ++i) {
        jv::Object& separator = _settings.separator.Instantiate(&holder);
        separator.SetLocalPosition(jv::vec3(static_cast<float>(i * stageWidth - BarWidth / 2), 0.0f, 0.0f));
        _limiterList.emplace_back(&separator);
    }
}

float ProgressBarManager::Fill() const {
    return _settings.fillBar ? _settings.fillBar->fillAmount : 0.0f;
}

void ProgressBarManager::SetFill(float fill) {
    if (_settings.fillBar) {
        _settings.fillBar->fillAmount = fill;
    }
}

void ProgressBarManager::UnsubscribeLogHandlers() {
    StageCompleted.Unsubscribe(this, &ProgressBarManager::OnStageComplete);
    MiniGameCompleted.Unsubscribe(this, &ProgressBarManager::OnMiniGameCompleted);
}

void ProgressBarManager::OnStageComplete() {
    jv::Log::Info("StageCompleted");
}

void ProgressBarManager::OnMiniGameCompleted() {
    jv::Log::Info("MiniGameCompleted");
}

}  // namespace UseReadyComponents::ProgressBar
