#pragma once
// Measures the frame rate while a level runs and, at each level start, lowers the render resolution when
// the game did not hold its target rate. The ratio applied is the lowest ever measured, so the resolution
// only goes down during a run of the app. In this engine the resolution is the render scale's resolution
// share (RenderQuality::SetResolutionRatio): it changes the picture's sharpness and nothing else.
//
// Sampling runs only during levels: one-second windows of real time, each giving the ratio
// CurrentSetRatio × measured rate / target rate (never below the floor), folded into a running mean.
// The first level sets the resolution 1.5 s after its start, later ones at once.
//
// Guards: a mean of 0 (no window closed yet) keeps the native size; a frame of no time is not sampled.

#include <functional>
#include <limits>

#include "core/LevelCompletionPayload.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

struct ResolutionOptimizerSettings {
    float minRatio = 0.5f;     // 0.1..1: the floor of a window's ratio
    int targetFrameRate = 30;  // frames a second
};

class ResolutionOptimizer : public jv::Component {
public:
    explicit ResolutionOptimizer(ResolutionOptimizerSettings settings = {}) : _settings(settings) {}

    static inline float AverageRatio = 0.0f;
    static inline float CurrentSetRatio = 1.0f;
    // Run 0.1 s after each set; the screens re-lay out their floating overlays here.
    static inline std::function<void()> _onUpdateCalls;

    void ResolutionSet();
    float TargetWidth() const { return _targetWidth; }
    float TargetHeight() const { return _targetHeight; }

    static void ResetForTests();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void OnLevelSessionStarted();
    void OnLevelSessionCompleted(const LevelCompletionPayload&);
    void CloseWindow();

    ResolutionOptimizerSettings _settings;
    int _avg_ratioItemCount = 0;
    int _count = 0;
    float _frameRate = 0.0f;
    float _width = 0.0f;
    float _height = 0.0f;
    bool _nativeTaken = false;
    bool _isFirstLevel = true;
    float _minSetRatio = std::numeric_limits<float>::max();
    float _targetWidth = 0.0f;
    float _targetHeight = 0.0f;
    float _timePassed = 0.0f;
    float _totalRate = 0.0f;
};

}  // namespace MiniGameSystem
