/*
 * Samples frame rates during a level and turns them into a resolution ratio that is applied when a
 * later set takes place. OnFrame fills a window, CloseWindow folds it into AverageRatio, and
 * ResolutionSet lowers the minimum to that mean and passes it to RenderQuality. Enabling and
 * disabling the component is what starts and stops the sampling.
 */
#include "core/ResolutionOptimizer.h"

#include <algorithm>

#include "core/LevelManager.h"
#include "core/RenderOverrides.h"
#include "engine/base/Screen.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace MiniGameSystem {
namespace {

constexpr float kWindowSeconds = 1.0f;
constexpr float kFirstLevelDelaySeconds = 1.5f;  // so that at least one window has closed
constexpr float kRelayoutDelaySeconds = 0.1f;

}  // namespace

void ResolutionOptimizer::ResetForTests() {
    AverageRatio = 0.0f;
    CurrentSetRatio = 1.0f;
    _onUpdateCalls = nullptr;
}

void ResolutionOptimizer::OnCreate() {
    LevelManager::LevelSessionStarted.Subscribe(this, &ResolutionOptimizer::OnLevelSessionStarted);
    LevelManager::LevelSessionCompleted.Subscribe(this, &ResolutionOptimizer::OnLevelSessionCompleted);
}

void ResolutionOptimizer::OnEnable() {
    // Levels enable the component again; without this guard that would switch the sampling
    // straight back off.
    if (_nativeTaken) {
        return;
    }
    _nativeTaken = true;
    _width = jv::Screen::Width();
    _height = jv::Screen::Height();
    SetEnabled(false);  // no sampling outside levels
}

void ResolutionOptimizer::OnLevelSessionStarted() {
    if (_isFirstLevel) {
        _isFirstLevel = false;
        jv::Tweens::DelayedCall(*this, kFirstLevelDelaySeconds, [this] { ResolutionSet(); });
    } else {
        ResolutionSet();
    }
    SetEnabled(true);
}

void ResolutionOptimizer::OnLevelSessionCompleted(const LevelCompletionPayload&) {
    SetEnabled(false);
}

void ResolutionOptimizer::OnFrame() {
    const float delta = jv::Time::UnscaledDelta();
    // Also keeps the division below from dividing by zero.
    if (delta <= 0.0f) {
        return;
    }
    _timePassed += delta;
    _totalRate += 1.0f / delta;
    ++_count;
    if (_timePassed > kWindowSeconds) {
        CloseWindow();
    }
}

void ResolutionOptimizer::CloseWindow() {
    // This is the mean of the per-frame rates, not frames over time: frames of 0.01 s and 0.04 s
    // give (100 + 25) / 2 = 62.5, not 40.
    _frameRate = _totalRate / static_cast<float>(_count);
    _count = 0;
    _timePassed = 0.0f;
    _totalRate = 0.0f;
    // Scaled by the ratio in use, as the rate was measured at that resolution: 24 frames a second
    // at 0.8 with a target of 30 gives 0.64.
    float ratio = CurrentSetRatio * _frameRate / static_cast<float>(std::max(_settings.targetFrameRate, 1));
    ratio = std::max(ratio, _settings.minRatio);
    const auto n = static_cast<float>(_avg_ratioItemCount);
    if (_avg_ratioItemCount >= 1) {
        // For example, a mean of 0.8 over two windows and a new 0.5 give (1.6 + 0.5) / 3 = 0.7.
        ratio = (n * AverageRatio + ratio) / (n + 1.0f);
    }
    AverageRatio = ratio;
    ++_avg_ratioItemCount;
}

void ResolutionOptimizer::ResolutionSet() {
    if (AverageRatio > 0.0f) {
        _minSetRatio = std::min(_minSetRatio, AverageRatio);
    }
    // The untouched maximum means that no window has closed yet.
    const bool measured = _minSetRatio != std::numeric_limits<float>::max();
    const float ratio = measured ? std::min(_minSetRatio, 1.0f) : 1.0f;  // a ratio above 1 keeps native
    _targetHeight = ratio * _height;
    _targetWidth = ratio * _width;
    if (measured) {
        CurrentSetRatio = _minSetRatio;
    }
    RenderQuality::SetResolutionRatio(ratio);
    // The next window starts a new mean. AverageRatio keeps its old value until then, which cannot
    // lower the minimum any further.
    _avg_ratioItemCount = 0;
    jv::Tweens::DelayedCall(*this, kRelayoutDelaySeconds, [] {
        if (_onUpdateCalls) {
            _onUpdateCalls();
        }
    });
}

}  // namespace MiniGameSystem
