#pragma once
// One pipe tile of the slide. A tile reads its angle as its z Euler angle rounded to a whole degree
// (halves to even) and compared modulo 360, so 360 and 0 are the same place. A tile away from its set
// angle shows its light look and turns 90 degrees per tap; reaching the set angle locks it (dark look, a
// pulse) and asks the manager whether the slide is complete. A locked tile only wiggles when tapped. Taps
// while the tile moves, or once the level is complete, do nothing.

#include <functional>

#include "components/GenericInputHandler.h"

namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts {

struct PipeCellSettings {
    jv::Object* darkPipe = nullptr;   // the look at the set angle
    jv::Object* lightPipe = nullptr;  // the look while it must be turned
    float rotateTime = 0.25f;         // seconds a 90-degree turn takes
};

class PipeCellBehaviour : public GenericInputHandler {
public:
    static constexpr float kTurnDegrees = 90.0f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.1f;
    static constexpr float kWiggleDegrees = 15.0f;
    static constexpr float kWiggleSeconds = 0.1f;

    explicit PipeCellBehaviour(PipeCellSettings settings = {}) : _settings(settings) {}

    bool IsShuffled = false;
    bool IsAngleCorrect = false;
    int CurrentEulerZ = 0;
    int TargetEulerZ = 0;

    void Initialize();
    void SetPipe(bool locked);
    void CheckTheAngle();
    void SetShuffledEuler();
    void TurnCell();
    void SlideInPipe(float seconds);
    bool TapOk() const { return _tapOk; }

    // Whole degrees of an angle, rounded half to even, in [0, 360).
    static int RoundedAngle(float degrees);

protected:
    void OnObjectSelected(const jv::PointerEvent& data) override;
    void OnObjectReleased(const jv::PointerEvent&) override {}
    void OnObjectDragged(const jv::PointerEvent&) override {}
    void OnFingerChanged(const jv::PointerEvent&, int) override {}
    void OnMultitouchOtherFingersDragged(const jv::PointerEvent&) override {}
    void InitOnActivate() override {}

private:
    int ZNow() const;
    bool IsMoving() const;
    void TurnEnded();
    void Wiggle();

    PipeCellSettings _settings;
    bool _tapOk = false;
};

}  // namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts
