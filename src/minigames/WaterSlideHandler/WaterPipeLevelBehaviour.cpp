/*
 * Prepares a slide layout, measures how far the player has got and plays the closing run along the
 * tiles. Set-up stores how many tiles the shuffle left wrong, and each completion check subtracts
 * the current number from that to move the progress bar. The bar is optional throughout.
 */
#include "minigames/WaterSlideHandler/WaterPipeLevelBehaviour.h"

#include "components/ProgressBarManager.h"
#include "core/Extensions.h"
#include "engine/time/Tween.h"
#include "minigames/WaterSlideHandler/PipeCellBehaviour.h"

namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts {

using UseReadyComponents::ProgressBar::ProgressBarManager;

void WaterPipeLevelBehaviour::InitializeAndShuffleLevel(int shuffledPipeCount) {
    for (PipeCellBehaviour* pipe : _allPipes) {
        pipe->Initialize();
    }
    const int count = std::min(shuffledPipeCount, static_cast<int>(_allPipes.size()));
    for (PipeCellBehaviour* pipe : MiniGameSystem::GetRandomElements(_allPipes, count)) {
        _shuffledPipes.push_back(pipe);
        pipe->SetShuffledEuler();
    }
    if (!_shuffledPipes.empty()) {
        TutorialPointPipe = MiniGameSystem::PickRandom(_shuffledPipes);
    }
    // Counted after the shuffle, as this total sizes the bar's stage: from 3 wrong at the start, 1
    // still wrong reports progress 2.
    _wrongAngleCountAtStart = WrongCount();
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(static_cast<float>(_wrongAngleCountAtStart));
    }
}

int WaterPipeLevelBehaviour::WrongCount() const {
    int wrong = 0;
    for (const PipeCellBehaviour* pipe : _allPipes) {
        wrong += pipe->IsAngleCorrect ? 0 : 1;
    }
    return wrong;
}

// Also moves the bar, so it is more than a query; a layout without tiles counts as complete.
bool WaterPipeLevelBehaviour::IsLevelCompleted() {
    const int wrong = WrongCount();
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(static_cast<float>(_wrongAngleCountAtStart - wrong));
    }
    return wrong == 0;
}

void WaterPipeLevelBehaviour::StartPipeSequence(std::function<void()> end) {
    jv::TweenSequence sequence = jv::Tweens::Sequence(*this);
    for (PipeCellBehaviour* pipe : _allPipes) {
        sequence.AppendDelay(kPipeStepSeconds);
        sequence.AppendCallback([pipe] { pipe->SlideInPipe(kPipeStepSeconds); });
    }
    // Gives the last tile its own step: 3 tiles start at 0.2, 0.4 and 0.6 s, and the end comes at
    // 0.8 s.
    sequence.AppendDelay(kPipeStepSeconds);
    sequence.AppendCallback(std::move(end));
}

}  // namespace MiniGames::WaterSlideHandler_Minigame::WaterSlideHandlerScripts
