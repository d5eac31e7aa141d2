#pragma once
// One level of BalloonPump: a queue of customers, each waiting for a balloon. While the player holds a
// finger down the current balloon inflates; lifting inside the bar's window serves the customer (+40),
// lifting early lets it deflate, and reaching the upper limit bursts it and loses the level.
//
// A turn: ready (bar entered, balloon shown) -> pumping or deflating -> served (pick-up, +40) -> the
// customer takes the string, turns and walks off -> the queue steps up and, 0.6 s later, the next turn.
// The progress bar counts customers who have left, so its last step and OnComplete(true) come together.
// OnComplete is raised once: true after the last customer has left, false when a balloon bursts.

#include <vector>

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

class GenericInputHandler;

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

class AirParticle;
class BalloonPumpCustomerBehaviour;
class BalloonPumpUIBarController;
class BalloonPump_BalloonBehaviour;

struct Customer {
    BalloonPumpCustomerBehaviour* CustomerBehaviour = nullptr;
    BalloonPump_BalloonBehaviour* BalloonBehaviour = nullptr;
    bool IsDone = false;

    void SetCustomerReady();
};

struct LevelSettings {
    std::vector<Customer> customers;  // serving order
    AirParticle* airParticle = nullptr;
};

class BalloonPumpLevelManager : public jv::Component {
public:
    static constexpr int kScorePerCustomer = 40;
    static constexpr float kPumpPerFrame = 0.007f;
    static constexpr float kDeflatePerFrame = -0.01f;
    static constexpr float kAirRate = 1000.0f;  // puffs a second while the air escapes
    static constexpr float kAirFadeSeconds = 0.5f;
    static constexpr float kNextCustomerSeconds = 0.6f;

    explicit BalloonPumpLevelManager(LevelSettings settings)
        : _customers(std::move(settings.customers)), _airParticle(settings.airParticle) {}

    jv::Event<bool> OnComplete;
    jv::Event<int> GainScore;

    void Initialize(GenericInputHandler& inputHandler, BalloonPumpUIBarController& uiBarController);
    void Dispose();

    const std::vector<Customer>& Customers() const { return _customers; }
    int CurrentCustomerIndex() const { return _currentCustomerIndex; }
    bool ReadyToBalloon() const { return _readyToBalloon; }

private:
    void OnSelect(const jv::PointerEvent& data);
    void OnRelease(const jv::PointerEvent& data);
    void OnBalloonExploded();
    void StopParticle() { StartAirParticle(0.0f); }
    void StartAirParticle(float target);
    void OnCustomerDone();
    void GetNextCustomer();
    void StartTurn();
    Customer& Current() { return _customers[static_cast<std::size_t>(_currentCustomerIndex)]; }

    std::vector<Customer> _customers;
    AirParticle* _airParticle = nullptr;
    GenericInputHandler* _inputHandler = nullptr;
    BalloonPumpUIBarController* _uiBarController = nullptr;
    int _currentCustomerIndex = 0;
    bool _readyToBalloon = false;
};

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
