/*
 * Moves the line of guests forward one place per cycle and announces each step. A cycle raises the
 * before-move event, starts the walks, waits for the move time and then presents the front guest.
 * The level manager calls Sequence again after each exit.
 */
#include "minigames/HeightPass/HeightPassQueueManager.h"

#include "components/ProgressBarManager.h"
#include "engine/scene/Object.h"
#include "minigames/HeightPass/HeightPassersBehaviour.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

using UseReadyComponents::ProgressBar::ProgressBarManager;

void HeightPassQueueManager::Init(HeightPassMeterBehaviour* meter) {
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(static_cast<float>(_settings.passers.size()));
    }
    Sequence();
    for (HeightPassersBehaviour* passer : _settings.passers) {
        passer->Detector().SetMeter(meter);
    }
}

void HeightPassQueueManager::Sequence() {
    ResetSequence();
    jv::TweenSequence sequence = jv::Tweens::Sequence(GetObject());
    sequence.AppendCallback([this] { OnBeforePassersMove.Raise(); });
    sequence.AppendCallback([this] { MoveAllPassers(); });
    sequence.AppendDelay(_settings.moveTime);
    sequence.AppendCallback([this] { OnPasserMoved.Raise(_currentPasser); });
    _sequence = sequence.Id();
}

void HeightPassQueueManager::ResetSequence() {
    jv::Tweens::Cancel(_sequence);
    _sequence = 0;
}

void HeightPassQueueManager::MoveAllPassers() {
    if (_settings.passers.empty()) {
        // Cancelling here stops the rest of this cycle from presenting the previous guest again.
        ResetSequence();
        OnPassersEnd.Raise();
        return;
    }
    const std::size_t points = _settings.movePoints.size();
    // Guests beyond the last point wait: with 5 guests and 3 points, only the first three walk.
    for (std::size_t k = 0; k < _settings.passers.size() && k < points; ++k) {
        _settings.passers[k]->Move(*_settings.movePoints[k], _settings.moveTime);
    }
    _currentPasser = _settings.passers.front();
    // Removing the front guest shifts the others, so next cycle the second guest gets point 0.
    _settings.passers.erase(_settings.passers.begin());
}

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
