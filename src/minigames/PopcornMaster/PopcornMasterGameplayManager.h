#pragma once
// The rules of the stand. A box waits under the machine for each customer, front of the queue first.
// When every green line sees popcorn the serving timer runs; when it completes the customer is served
// (+40, except the last customer, who ends the level as won) and, kNextBoxSeconds later, the next box
// comes and the queue steps up. When every red line still sees popcorn kOverflowCheckSeconds after one
// was reached, or the box has run out of kernels without every green line reached (judged
// kNoPopcornCheckSeconds later), the level is lost: the second-chance popup opens, once.
//
// Once lost, nothing more is judged: every line stops testing, the timer stops and the machine stops
// cooking, so popcorn settling behind the popup can neither serve the customer nor lose again. A box that
// has run out with every green line reached is left to the timer; should a green line lose its popcorn
// afterwards, running out is judged again, so the level cannot stand still with no kernel left.

#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

class CookingManager;
class LimitLine;
class PopcornBox;
class PopcornCustomerBehaviour;
class SuccessTimerBehaviour;

struct GameplaySettings {
    CookingManager* cookingManager = nullptr;
    std::vector<LimitLine*> limits;          // green
    std::vector<LimitLine*> negativeLimits;  // red
    jv::Object* positiveLimitParent = nullptr;
    jv::Object* negativeLimitParent = nullptr;
    std::vector<PopcornBox*> popcornBoxes;                // one a customer, serving order; at least as many
    std::vector<PopcornCustomerBehaviour*> customerList;  // front of the queue first
    SuccessTimerBehaviour* successTimer = nullptr;
};

class PopcornMasterGameplayManager : public jv::Component {
public:
    static constexpr int kScorePerCustomer = 40;
    static constexpr float kFirstBoxSeconds = 0.5f;
    static constexpr float kNextBoxSeconds = 3.0f;
    static constexpr float kOverflowCheckSeconds = 0.75f;
    static constexpr float kNoPopcornCheckSeconds = 1.0f;
    static constexpr float kFinishDelay = 1.5f;
    static constexpr float kLimitParentHeight = -0.3f;  // world height of the green lines' holder for a new box
    static constexpr float kLimitParentSeconds = 0.5f;
    static constexpr float kArrangeSeconds = 0.75f;

    explicit PopcornMasterGameplayManager(GameplaySettings settings) : _settings(std::move(settings)) {}

    // True when every line is Reached; true for none.
    static bool CheckAll(const std::vector<LimitLine*>& lines);

    void OnNoPopcornLeft();
    void OnPopcornEnterLimitByEach();
    void OnPopcornExitLimitByEach();
    void OnPopcornWrongEnterLimitByEach();
    void OnPopcornWrongExitLimitByEach() {}
    void OnCompleted();

    PopcornBox* CurrentBox() const { return _currentPopcornBox; }
    PopcornCustomerBehaviour* CurrentCustomer() const { return _currentCustomer; }
    int Index() const { return _index; }
    bool Success() const { return _success; }
    bool Lost() const { return _lost; }
    const std::vector<PopcornCustomerBehaviour*>& Customers() const { return _settings.customerList; }
    const std::vector<LimitLine*>& GreenLines() const { return _settings.limits; }
    const std::vector<LimitLine*>& RedLines() const { return _settings.negativeLimits; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Subscribe();
    void JudgeOverflow();
    void JudgeRunOut();
    void Lose();
    void Iterate();
    void ServeLast();
    void ServeAndMoveUp();
    void NextBox();
    void Arrange();

    GameplaySettings _settings;
    PopcornCustomerBehaviour* _currentCustomer = nullptr;
    PopcornBox* _currentPopcornBox = nullptr;
    std::vector<jv::vec3> _positions;
    bool _success = false;
    bool _fail = false;
    bool _lost = false;  // the level has been lost: nothing is judged any more
    int _index = 0;
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
