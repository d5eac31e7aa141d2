#pragma once
// The play of GetReady. Riders come on screen one after another; the player taps every forbidden item of
// the current rider, while the checklist ticks them off. The countdown starts at the first item found and
// runs across all riders. Clearing the last rider wins; the countdown ending first loses.
//
// A rider: on screen (1.5 s before its items answer) -> searchable (item, icon and empty-area taps) ->
// cleared (0.1 s, then 2 s before the next rider) or failed on time-out. The first of winning and failing
// is final: a time-out just after the last item was found fails cleanly (the second-chance popup comes),
// and after either end no further rider is brought in.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"

namespace jv {
class Camera;
}

namespace UseReadyComponents {
class CountdownTimerBehaviour;
}

namespace MiniGames::GetReady_Minigame::GetReadyScripts {

class Checklist;
class EmptyInputCollider;
class ForbiddenItem;
class Rider;

// The root of a level template.
struct LevelSettings {
    std::vector<Rider*> riders;  // in the order they come
    float duration = 30.0f;      // seconds on the countdown
};

class Level : public jv::Component {
public:
    explicit Level(LevelSettings settings) : _settings(std::move(settings)) {}

    const std::vector<Rider*>& Riders() const { return _settings.riders; }
    float Duration() const { return _settings.duration; }

private:
    LevelSettings _settings;
};

// Which rider is on.
class OrderController : public jv::Component {
public:
    void Init(const std::vector<Rider*>& riders) { _riders = riders; }
    // The rider at the current order, or null once every rider has gone.
    Rider* CurrentRider() const;
    bool ControlAnyRiderLeft() const { return _currentOrder < GetRiderCount(); }
    void IncreaseRiderOrder() { _currentOrder += 1; }
    int GetRiderCount() const { return static_cast<int>(_riders.size()); }
    int CurrentOrder() const { return _currentOrder; }

private:
    int _currentOrder = 0;
    std::vector<Rider*> _riders;
};

struct ControllerSettings {
    jv::Camera* gameCamera = nullptr;
    jv::Object* gameCanvas = nullptr;
    OrderController* orderController = nullptr;
    Checklist* checklist = nullptr;
    UseReadyComponents::CountdownTimerBehaviour* timer = nullptr;
    EmptyInputCollider* emptyInputCollider = nullptr;
    std::vector<jv::Template> levels;  // each root holds a Level
};

class Controller : public jv::Component {
public:
    static constexpr int kRewardedTemplate = 2;  // the level template of the selected rewarded item 1
    static constexpr float kItemsAnswerSeconds = 1.5f;
    static constexpr float kAfterClearSeconds = 0.1f;
    static constexpr float kNextRiderSeconds = 2.0f;
    static constexpr float kWinSeconds = 3.0f;
    static constexpr float kFailSeconds = 1.5f;

    static inline jv::Ref<Controller> Instance;

    explicit Controller(ControllerSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> OnFinish;
    jv::Event<> OnFail;
    jv::Event<> OnScored;
    jv::Event<> OnFirstItemFound;

    jv::Camera* GameCamera() const { return _settings.gameCamera; }
    jv::Object* GameCanvas() const { return _settings.gameCanvas; }
    Level* CurrentLevel() const { return _currentLevel; }
    OrderController& Order() const { return *_settings.orderController; }
    bool GameFinished() const { return _gameFinished; }
    int RidersItemFoundCounter() const { return _ridersItemFoundCounter; }

    void Init(int levelIndex);
    void StartGame() { GetRiderToScreen(); }
    void GetRiderToScreen();
    void OnItemFound(ForbiddenItem& item);
    void OnEmptySelection();
    void OnIconSelected(int slot);
    void ActivateControlsForCurrentRider();
    void DeActivateControlsForCurrentRider();
    jv::Routine RidersAllItemsFound();
    void FinishGame();
    void FailGame();
    void OnTimerCompleted() { FailGame(); }
    void FirstItemFound();

    // The level template a level index plays, given the selected rewarded item.
    static int TemplateIndex(int levelIndex, int selectedRewardedItem, int templateCount);

private:
    void MakeItemsAnswer();
    jv::Routine WinRoutine();
    jv::Routine FailRoutine();

    ControllerSettings _settings;
    Level* _currentLevel = nullptr;
    bool _gameFinished = false;
    int _ridersItemFoundCounter = 0;
};

}  // namespace MiniGames::GetReady_Minigame::GetReadyScripts
