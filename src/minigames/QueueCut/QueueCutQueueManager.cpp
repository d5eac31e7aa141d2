/*
 * Moves the guests along a row of numbered slots on a repeating timer and takes one seat away per
 * step. Init orders the guests, builds the slots and then subscribes, since each stage uses what
 * the one before set up. When the player leaves, the guests behind close the gap; when it returns,
 * a gap is opened at the slot its z gives. _inQueueList holds the queue from front to back, and
 * _lastOrder tells where a gap was last opened. Dispose stops the timer and the subscriptions
 * before a win or loss is raised.
 */
#include "minigames/QueueCut/QueueCutQueueManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "components/ProgressBarManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "minigames/QueueCut/QueueCutCameraFollower.h"
#include "minigames/QueueCut/QueueCutPlayerBehaviour.h"
#include "minigames/QueueCut/QueueCutSlotBehaviour.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

using UseReadyComponents::ProgressBar::ProgressBarManager;

void SeatManager::Init() {
    _leftSeatCount = _settings.startSeatCount;
    Show();
}

void SeatManager::DecreaseSeats() {
    _leftSeatCount -= 1;
    Show();
    // Tested for equality, so the event comes once, on the step from 1 to 0; the starting count
    // has to be at least 1.
    if (_leftSeatCount == 0) {
        OnSeatEnd.Raise();
    }
}

std::string SeatManager::Format(int seats) {
    return fmt::format("{:02}", seats);
}

void SeatManager::Show() {
    if (_settings.seatText) {
        _settings.seatText->SetText(Format(_leftSeatCount));
    }
}

QueueCutQueueManager::QueueCutQueueManager(QueueCutQueueSettings settings)
    : _settings(std::move(settings)), _seatManager(_settings.seats) {}

void QueueCutQueueManager::Init() {
    OrderWaiters();
    SetSlots();
    SubscribeEvents();
    if (_settings.camFollower) {
        _settings.camFollower->Init();
    }
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(1.0f);
    }
}

void QueueCutQueueManager::OrderWaiters() {
    auto& waiters = _settings.waiters;
    const auto found = std::find_if(waiters.begin(), waiters.end(), [](QueueCutWaiter* guest) {
        return dynamic_cast<QueueCutPlayerBehaviour*>(guest) != nullptr;
    });
    if (found == waiters.end()) {
        return;
    }
    _player = static_cast<QueueCutPlayerBehaviour*>(*found);
    _player->Init(*this);
    waiters.erase(found);
    const int others = static_cast<int>(waiters.size());
    // Zero stands for the end of the queue. With nine others, 0 puts the player at index 9, the
    // tenth slot, while 3 gives index 3, the fourth slot.
    if (_settings.playerQueueOrder == 0) {
        _settings.playerQueueOrder = others;
    }
    const int place = std::clamp(_settings.playerQueueOrder, 0, others);
    waiters.insert(waiters.begin() + place, _player);
}

void QueueCutQueueManager::SetSlots() {
    for (std::size_t i = 0; i < _settings.waiters.size(); ++i) {
        jv::Object& object = _settings.slotPrefab.Instantiate(&GetObject());
        object.SetPosition(GetSlotPos());
        auto* slot = object.Get<QueueCutSlotBehaviour>();
        slot->Init(static_cast<int>(i) + 1, *_settings.waiters[i]);
        _inQueueList.push_back(_settings.waiters[i]);
        _slots.push_back(slot);
    }
    // A second pass, as a slot's back slot does not exist yet when the slot is made.
    for (QueueCutSlotBehaviour* slot : _slots) {
        slot->SetNextSlot(GetNextSlot(*slot));
        slot->SetBackSlot(GetBackSlot(*slot));
    }
    ScheduleQueueStep();
}

jv::vec3 QueueCutQueueManager::GetSlotPos() {
    const jv::vec3 position = _slotStart;
    _slotStart.z += 1.0f;
    return position;
}

// Each step schedules the next, and the newest handle is kept so that pause, resume and cancel
// reach the pending one.
void QueueCutQueueManager::ScheduleQueueStep() {
    _recursiveQueue = jv::Tweens::DelayedCall(*this, _settings.queueMoveInterval, [this] { MoveQueueForward(); });
}

void QueueCutQueueManager::SubscribeEvents() {
    if (_player) {
        _player->OnLeftQueue.Subscribe(this, &QueueCutQueueManager::OnPlayerLeftQueue);
        _player->OnEnterQueue.Subscribe(this, &QueueCutQueueManager::OnPlayerEnterQueue);
        _player->OnGetCaught.Subscribe(this, &QueueCutQueueManager::OnEnemyCatchPlayer);
        _player->OnPlayerReachEnd.Subscribe(this, &QueueCutQueueManager::PlayerReachEnd);
    }
    _seatManager.OnSeatEnd.Subscribe(this, &QueueCutQueueManager::SeatsEnded);
    for (QueueCutWaiter* guest : _inQueueList) {
        guest->OnReachEnd.Subscribe(this, &QueueCutQueueManager::WaiterReachEnd);
    }
}

void QueueCutQueueManager::UnSubscribeEvents() {
    if (_player) {
        _player->OnLeftQueue.Unsubscribe(this, &QueueCutQueueManager::OnPlayerLeftQueue);
        _player->OnEnterQueue.Unsubscribe(this, &QueueCutQueueManager::OnPlayerEnterQueue);
        _player->OnGetCaught.Unsubscribe(this, &QueueCutQueueManager::OnEnemyCatchPlayer);
        _player->OnPlayerReachEnd.Unsubscribe(this, &QueueCutQueueManager::PlayerReachEnd);
    }
    _seatManager.OnSeatEnd.Unsubscribe(this, &QueueCutQueueManager::SeatsEnded);
    // Goes over all waiters, not _inQueueList, because guests that have boarded are no longer in
    // that list.
    for (QueueCutWaiter* guest : _settings.waiters) {
        guest->OnReachEnd.Unsubscribe(this, &QueueCutQueueManager::WaiterReachEnd);
    }
}

void QueueCutQueueManager::MoveQueueForward() {
    if (_isGameEnded) {
        return;
    }
    _isMovingForward = true;
    // A gap moves up with the queue. A player who squeezed in at 5 is at 1 after four steps, and
    // so is _lastOrder, so the win's MoveBackwardFromOrder(1) shifts nobody.
    _lastOrder -= 1;
    const auto guests = _inQueueList;  // the front guest leaves the list as it boards
    for (QueueCutWaiter* guest : guests) {
        QueueCutSlotBehaviour* next = guest->Slot() ? guest->Slot()->NextSlot() : nullptr;
        guest->MoveSlot(next, _settings.queueMoveSpeed, [this] { _isMovingForward = false; });
    }
    // queueMoveSpeed is a duration in seconds, so the seat goes shortly after the walk ends. The
    // next step's interval, though, counts from the start of this walk.
    jv::Tweens::DelayedCall(*this, _settings.queueMoveSpeed + kSeatDecreaseLagSeconds,
                            [this] { _seatManager.DecreaseSeats(); });
    ScheduleQueueStep();
}

void QueueCutQueueManager::MoveForwardFromOrder(int order) {
    // No slot has this order, so the next gap is opened even if it falls where the last one did.
    _lastOrder = -1;
    const auto guests = _inQueueList;
    for (QueueCutWaiter* guest : guests) {
        QueueCutSlotBehaviour* slot = guest->Slot();
        if (slot && slot->Order() > order) {
            guest->MoveSlot(slot->NextSlot(), _settings.queueMoveSpeed);
        }
    }
}

void QueueCutQueueManager::MoveBackwardFromOrder(int order) {
    // The gap at this order has been opened already; shifting the guests again would leave a hole.
    if (order == _lastOrder) {
        return;
    }
    _lastOrder = order;
    const auto guests = _inQueueList;
    for (QueueCutWaiter* guest : guests) {
        QueueCutSlotBehaviour* slot = guest->Slot();
        if (guest == _player || (slot && slot->Order() < order)) {
            continue;
        }
        // With order 4, the guests at 4 and 5 go to 5 and 6. The last slot has nothing behind it,
        // so the pass ends at a guest standing there.
        if (!slot || !slot->BackSlot()) {
            break;
        }
        guest->MoveSlot(slot->BackSlot(), _settings.queueMoveSpeed);
        guest->SetAngerAnim();
    }
}

QueueCutSlotBehaviour* QueueCutQueueManager::GetSlotWithOrder(int order) const {
    for (QueueCutSlotBehaviour* slot : _slots) {
        if (slot->Order() == order) {
            return slot;
        }
    }
    return nullptr;
}

QueueCutSlotBehaviour* QueueCutQueueManager::GetNextSlot(const QueueCutSlotBehaviour& slot) const {
    return GetSlotWithOrder(slot.Order() - 1);
}

QueueCutSlotBehaviour* QueueCutQueueManager::GetBackSlot(const QueueCutSlotBehaviour& slot) const {
    return GetSlotWithOrder(slot.Order() + 1);
}

int QueueCutQueueManager::CalculateQueueEnterOrder() const {
    // Rounds away from the front: z 3.2 gives 4, the place behind and not the one ahead.
    return static_cast<int>(std::ceil(_player->GetObject().Position().z));
}

int QueueCutQueueManager::ExistingOrder(int order) const {
    // Pulls 0 up to 1 and, with ten slots, 12 down to 10. The inner max keeps the upper bound from
    // falling below 1 when there are no slots, which std::clamp does not allow.
    return std::clamp(order, 1, std::max(1, static_cast<int>(_slots.size())));
}

void QueueCutQueueManager::OnPlayerLeftQueue() {
    std::erase(_inQueueList, _player);
    QueueCutSlotBehaviour* slot = _player->Slot();
    if (slot && slot->Order() != static_cast<int>(_settings.waiters.size())) {
        MoveForwardFromOrder(slot->Order());
    }
    _player->SetSlot(nullptr);
}

void QueueCutQueueManager::OnPlayerEnterQueue() {
    if (_isMovingForward) {
        // Waits the length of one walk so that the guests can reach their slots; the order is
        // worked out only afterwards, from the z the player then has.
        jv::Tweens::DelayedCall(*this, _settings.queueMoveSpeed, [this] { SqueezeIn(); });
        return;
    }
    SqueezeIn();
}

void QueueCutQueueManager::SqueezeIn() {
    if (PlayerInQueue()) {
        // Released before the step out ended: the player never left its slot.
        _player->EnterQueue(_player->Slot(), true);
        return;
    }
    const int order = ExistingOrder(CalculateQueueEnterOrder());
    MoveBackwardFromOrder(order);
    _player->EnterQueue(GetSlotWithOrder(order), true);
    InsertPlayer(order);
    UpdateRateOfProgression(order);
}

void QueueCutQueueManager::InsertPlayer(int order) {
    std::erase(_inQueueList, _player);
    // The first guest at or behind the order marks the place, which keeps the list front to back,
    // as OnEnemyCatchPlayer needs when it takes the last entry.
    const auto place = std::find_if(_inQueueList.begin(), _inQueueList.end(), [order](QueueCutWaiter* guest) {
        return guest->Slot() && guest->Slot()->Order() >= order;
    });
    _inQueueList.insert(place, _player);
}

bool QueueCutQueueManager::PlayerInQueue() const {
    return std::find(_inQueueList.begin(), _inQueueList.end(), _player) != _inQueueList.end();
}

int QueueCutQueueManager::ActiveGuestCount() const {
    return static_cast<int>(std::count_if(_settings.waiters.begin(), _settings.waiters.end(),
                                          [](QueueCutWaiter* guest) { return guest->GetObject().ActiveSelf(); }));
}

void QueueCutQueueManager::UpdateRateOfProgression(int order) {
    const int guests = ActiveGuestCount();
    if (guests <= 0) {
        return;
    }
    // Ten active guests and order 4 give 0.6. The best rate so far is kept, so falling back does
    // not lower the bar.
    const float rate = static_cast<float>(guests - order) / static_cast<float>(guests);
    _maxReachedRate = std::max(_maxReachedRate, rate);
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(_maxReachedRate);
    }
}

void QueueCutQueueManager::OnEnemyCatchPlayer() {
    _lastOrder = -1;
    PauseQueue();
    // The player left the list when its run began, so the last entry is another guest. With no one
    // in the list, slot 1 serves as the end.
    QueueCutSlotBehaviour* queueLast = _inQueueList.empty() ? GetSlotWithOrder(1) : _inQueueList.back()->Slot();
    _player->GetCaught(queueLast, [this] { BackInQueueAfterCatch(); });
}

void QueueCutQueueManager::BackInQueueAfterCatch() {
    const int order = _player->LastSlot()->Order();
    MoveBackwardFromOrder(order);
    InsertPlayer(order);
    ResumeQueue();
    AfterOnEnemyCatch.Raise();
}

void QueueCutQueueManager::PlayerReachEnd() {
    MoveBackwardFromOrder(1);
    _player->EnterQueue(GetSlotWithOrder(1), false);
    std::erase(_inQueueList, _player);
    _inQueueList.insert(_inQueueList.begin(), _player);
    _maxReachedRate = 1.0f;
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(1.0f);
    }
    Dispose();
    OnPlayerReachFinish.Raise();
}

void QueueCutQueueManager::WaiterReachEnd(QueueCutWaiter& guest) {
    // The player's arrival is handled by PlayerReachEnd instead, so it must not be sent on to the
    // gate.
    if (&guest == _player) {
        return;
    }
    // The guest leaves the list as it steps off, so that the list stays in step with the slots.
    std::erase(_inQueueList, &guest);
    guest.SetSlot(nullptr);
    const jv::vec3 gate = _settings.endPoint ? _settings.endPoint->Position() : guest.GetObject().Position();
    guest.MoveToEndPoint(gate, QueueCutWaiter::kBoardSeconds);
}

void QueueCutQueueManager::SeatsEnded() {
    // Disposed first, so that no win can still be raised after the seats have run out.
    Dispose();
    if (_player) {
        _player->SadAnim();
    }
    OnSeatsEnded.Raise();
}

void QueueCutQueueManager::Dispose() {
    _isGameEnded = true;
    jv::Tweens::Cancel(_recursiveQueue.Id());
    if (_player) {
        _player->Dispose();
    }
    UnSubscribeEvents();
    jv::Tweens::CancelAll(GetObject());
}

void QueueCutQueueManager::PauseQueue() {
    // Holds only the countdown to the next step; walks under way and a seat already due go on.
    jv::Tweens::Pause(_recursiveQueue.Id());
}

void QueueCutQueueManager::ResumeQueue() {
    jv::Tweens::Resume(_recursiveQueue.Id());
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
