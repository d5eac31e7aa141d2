/*
 * Turns tap events into tile rotations and keeps a tile's look, tap permission and correctness
 * flag in step with its real angle. Initialize records the target, SetShuffledEuler moves the tile
 * off it, and each tap then runs a tween whose completion callback compares the angles. The
 * manager is reached through its static Instance, and each use here tolerates there being none.
 */
#include "minigames/WaterSlideHandler/PipeCellBehaviour.h"

#include <cmath>

#include "core/VibrationManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/WaterSlideHandler/WaterPipeMinigameManager.h"

namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

int PipeCellBehaviour::RoundedAngle(float degrees) {
    // nearbyint rounds halves to the even neighbour; the wrap makes 360 and 0 one angle.
    const auto whole = static_cast<int>(std::nearbyint(degrees));
    // The second modulo brings negative angles into range: -90 gives -90, then 270, and stays 270.
    return ((whole % 360) + 360) % 360;
}

int PipeCellBehaviour::ZNow() const {
    return RoundedAngle(GetObject().LocalEuler().z);
}

bool PipeCellBehaviour::IsMoving() const {
    return jv::Tweens::IsTweening(GetObject());
}

// Must run while the tile still stands at its solved angle, because whatever angle it has now
// becomes the target.
void PipeCellBehaviour::Initialize() {
    CurrentEulerZ = TargetEulerZ = RoundedAngle(GetObject().LocalEuler().z + 360.0f);
    _tapOk = true;
    CheckTheAngle();
}

void PipeCellBehaviour::SetPipe(bool locked) {
    if (_settings.darkPipe) {
        _settings.darkPipe->SetActive(locked);
    }
    if (_settings.lightPipe) {
        _settings.lightPipe->SetActive(!locked);
    }
}

void PipeCellBehaviour::CheckTheAngle() {
    IsAngleCorrect = ZNow() == TargetEulerZ;
    _tapOk = !IsAngleCorrect;
    SetPipe(IsAngleCorrect);
}

void PipeCellBehaviour::SetShuffledEuler() {
    if (IsShuffled) {
        return;
    }
    IsShuffled = true;
    SetPipe(false);
    // Taps only add 90 degrees, so a 90-degree shuffle takes three taps to undo and a 180-degree
    // one takes two. From 270 the sum can reach 450; CheckTheAngle is unaffected, as it reads the
    // wrapped rotation.
    const int turn = jv::Random::Chance(0.5f) ? 90 : 180;
    // Rounded, not truncated: a tile authored at 359.99 degrees would otherwise land off the 90-degree grid
    // and never reach its angle again.
    CurrentEulerZ = ZNow() + turn;
    jv::vec3 euler = GetObject().LocalEuler();
    euler.z = static_cast<float>(CurrentEulerZ);
    GetObject().SetLocalEuler(euler);
    CheckTheAngle();
}

void PipeCellBehaviour::OnObjectSelected(const jv::PointerEvent&) {
    if (_tapOk) {
        TurnCell();
        return;
    }
    if (!IsMoving()) {
        Wiggle();
    }
}

void PipeCellBehaviour::TurnCell() {
    auto* manager = WaterPipeMinigameManager::Instance.Get();
    // A turn begun in mid-tween would start from an in-between angle and end off the 90-degree
    // grid.
    if ((manager && manager->isLevelCompleted) || IsMoving()) {
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::Selection);
    const jv::vec3 euler = GetObject().LocalEuler();
    jv::Tweens::RotateLocal(GetObject(), euler + jv::vec3(0.0f, 0.0f, kTurnDegrees), _settings.rotateTime)
        .OnComplete([this] { TurnEnded(); });
}

void PipeCellBehaviour::TurnEnded() {
    CurrentEulerZ = ZNow();
    if (CurrentEulerZ != TargetEulerZ) {
        VibrationManager::Vibrate(VibrationTypes::LightImpact);
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::MediumImpact);
    jv::Tweens::Scale(GetObject(), GetObject().LocalScale() * kPulseScale, kPulseSeconds)
        .SetLoops(1, jv::LoopMode::PingPong);
    // The lock and flags are settled before the manager is asked, so IsAngleCorrect is already
    // true when it checks.
    _tapOk = false;
    CheckTheAngle();
    if (auto* manager = WaterPipeMinigameManager::Instance.Get()) {
        manager->CheckIfLevelCompleted();
    }
}

void PipeCellBehaviour::Wiggle() {
    jv::Object& tile = GetObject();
    const jv::vec3 euler = tile.LocalEuler();
    jv::Tweens::RotateLocal(tile, euler + jv::vec3(0.0f, 0.0f, kWiggleDegrees), kWiggleSeconds)
        .OnComplete([this, &tile, euler] {
            VibrationManager::Vibrate(VibrationTypes::SoftImpact);
            jv::Tweens::RotateLocal(tile, euler, kWiggleSeconds).OnComplete([] {
                VibrationManager::Vibrate(VibrationTypes::SoftImpact);
            });
        });
}

void PipeCellBehaviour::SlideInPipe(float seconds) {
    jv::Tweens::Scale(GetObject(), GetObject().LocalScale() * kPulseScale, seconds)
        .SetLoops(1, jv::LoopMode::PingPong)
        .OnComplete([] { VibrationManager::TransientVibration(1.0f, 0.3f); });
}

}  // namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts
