#pragma once
// The queue in front of the height gauge. Each cycle: OnBeforePassersMove; then every guest still waiting
// walks one place up (guest k to queue point k, point 0 being under the gauge) and the front guest leaves
// the list as the current guest; a queue step later, OnPasserMoved with that guest. A cycle that finds
// nobody waiting raises OnPassersEnd instead and goes no further. Starting a cycle drops one that runs.
//
// Guests beyond the last queue point keep their place until a point is free.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

class HeightPassersBehaviour;
class HeightPassMeterBehaviour;

struct QueueSettings {
    std::vector<HeightPassersBehaviour*> passers;  // front first
    std::vector<jv::Object*> movePoints;           // point 0 is under the gauge
    float moveTime = 0.8f;                         // seconds of one queue step
};

class HeightPassQueueManager : public jv::Component {
public:
    explicit HeightPassQueueManager(QueueSettings settings) : _settings(std::move(settings)) {}

    jv::Event<HeightPassersBehaviour*> OnPasserMoved;
    jv::Event<> OnBeforePassersMove;
    jv::Event<> OnPassersEnd;

    // Opens the progress bar with one stage of as many units as guests, starts the first cycle and hands
    // every guest's detector the gauge.
    void Init(HeightPassMeterBehaviour* meter);
    void Sequence();

    std::size_t Waiting() const { return _settings.passers.size(); }
    HeightPassersBehaviour* CurrentPasser() const { return _currentPasser; }

private:
    void ResetSequence();
    void MoveAllPassers();

    QueueSettings _settings;
    jv::TweenId _sequence = 0;
    HeightPassersBehaviour* _currentPasser = nullptr;
};

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
