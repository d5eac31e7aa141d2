#pragma once
// The queue: its slots, the guests standing in them, the queue clock and the seats.
//
// Every _queueMoveInterval seconds of unpaused clock the whole queue steps one place forward, the guest in
// the front slot boards, and a moment later one seat goes; at 0 seats the level is lost. The player
// leaving the queue closes the gap behind it; squeezing back in at the slot level with where it stands
// pushes everybody from that slot on one place back (upset), once per slot order until the queue moves.
// Reaching the front wins. The progress bar shows the best place reached, as a share of the guests still
// waiting, and never goes back.
//
// The queue always holds each guest once, in slot order, front first (while nobody has cut in, entry i of
// InQueue() stands in the slot of order i + 1). A boarding guest leaves the list as it steps off the front;
// the player joins the list at the place of its slot, also behind the last guest; and a release before the
// player has stepped out takes it back to its own slot, pushing nobody.
//
// The pending queue step is paused while the player steps out, squeezes in or is being brought back.

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/time/Tween.h"

namespace jv {
class Text;
}

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

class QueueCutCameraFollower;
class QueueCutPlayerBehaviour;
class QueueCutSlotBehaviour;
class QueueCutWaiter;

struct SeatManagerSettings {
    jv::Text* seatText = nullptr;
    int startSeatCount = 10;
};

// The ride's free seats: one goes with each queue step; the level is lost when none is left.
class SeatManager {
public:
    explicit SeatManager(SeatManagerSettings settings) : _settings(settings) {}

    jv::Event<> OnSeatEnd;

    void Init();
    void DecreaseSeats();
    int LeftSeatCount() const { return _leftSeatCount; }
    // The count as the counter shows it: at least two digits.
    static std::string Format(int seats);

private:
    void Show();

    SeatManagerSettings _settings;
    int _leftSeatCount = 0;
};

struct QueueCutQueueSettings {
    int playerQueueOrder = 0;              // the player's 0-based place at the start; 0 puts it last
    jv::Template slotPrefab;               // its root holds a QueueCutSlotBehaviour
    std::vector<QueueCutWaiter*> waiters;  // every guest, the player included, front first
    float queueMoveInterval = 2.0f;        // seconds between queue steps
    float queueMoveSpeed = 0.4f;           // seconds a one-place move takes
    jv::Object* endPoint = nullptr;        // where a boarding guest walks to
    QueueCutCameraFollower* camFollower = nullptr;
    SeatManagerSettings seats;
};

class QueueCutQueueManager : public jv::Component {
public:
    static constexpr float kSeatDecreaseLagSeconds = 0.1f;  // after a step's move
    static constexpr jv::vec3 kFirstSlotPosition{0.0f, -0.06f, 0.5f};

    explicit QueueCutQueueManager(QueueCutQueueSettings settings);

    jv::Event<> AfterOnEnemyCatch;
    jv::Event<> OnPlayerReachFinish;
    jv::Event<> OnSeatsEnded;

    void Init();
    void OrderWaiters();
    void SetSlots();
    void SubscribeEvents();
    void UnSubscribeEvents();
    void MoveQueueForward();
    void MoveForwardFromOrder(int order);
    void MoveBackwardFromOrder(int order);
    QueueCutSlotBehaviour* GetSlotWithOrder(int order) const;
    QueueCutSlotBehaviour* GetNextSlot(const QueueCutSlotBehaviour& slot) const;
    QueueCutSlotBehaviour* GetBackSlot(const QueueCutSlotBehaviour& slot) const;
    int CalculateQueueEnterOrder() const;
    void OnPlayerLeftQueue();
    void OnPlayerEnterQueue();
    void UpdateRateOfProgression(int order);
    void OnEnemyCatchPlayer();
    void PlayerReachEnd();
    void WaiterReachEnd(QueueCutWaiter& guest);
    void SeatsEnded();
    void Dispose();
    void PauseQueue();
    void ResumeQueue();

    int PlayerOrder() const { return _settings.playerQueueOrder; }
    jv::vec3 GetSlotPos();
    SeatManager& Seat() { return _seatManager; }
    const SeatManager& Seat() const { return _seatManager; }

    const std::vector<QueueCutWaiter*>& InQueue() const { return _inQueueList; }
    const std::vector<QueueCutSlotBehaviour*>& Slots() const { return _slots; }
    QueueCutPlayerBehaviour* Player() const { return _player; }
    float MaxReachedRate() const { return _maxReachedRate; }
    bool IsGameEnded() const { return _isGameEnded; }

private:
    void ScheduleQueueStep();
    void SqueezeIn();
    void BackInQueueAfterCatch();
    // Puts the player into the list at the place of its slot, or after the last guest.
    void InsertPlayer(int order);
    // An order clamped to the slots that exist.
    int ExistingOrder(int order) const;
    bool PlayerInQueue() const;
    int ActiveGuestCount() const;

    QueueCutQueueSettings _settings;
    SeatManager _seatManager;
    std::vector<QueueCutWaiter*> _inQueueList;
    std::vector<QueueCutSlotBehaviour*> _slots;
    QueueCutPlayerBehaviour* _player = nullptr;
    jv::Tween _recursiveQueue;
    jv::vec3 _slotStart = kFirstSlotPosition;
    int _lastOrder = 0;
    bool _isGameEnded = false;
    bool _isMovingForward = false;
    float _maxReachedRate = 0.0f;
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
