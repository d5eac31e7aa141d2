/*
 * Turns events from the limit lines, the boxes and the serving timer into one verdict per box.
 * Green lines start and reset the timer, whose completion serves the customer; red lines and an
 * empty box schedule a delayed judgement that looks at the lines again. _success holds from
 * serving until NextBox, _fail marks a box that ran out or overflowed, and _lost is final. After
 * serving, the queue and the current box advance at once, while the lines and the machine are made
 * ready later by NextBox.
 */
#include "minigames/PopcornMaster/PopcornMasterGameplayManager.h"

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/PopcornMaster/CookingManager.h"
#include "minigames/PopcornMaster/LimitLine.h"
#include "minigames/PopcornMaster/PopcornBox.h"
#include "minigames/PopcornMaster/PopcornCustomerBehaviour.h"
#include "minigames/PopcornMaster/PopcornMasterMinigameManager.h"
#include "minigames/PopcornMaster/SuccessTimerBehaviour.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

bool PopcornMasterGameplayManager::CheckAll(const std::vector<LimitLine*>& lines) {
    for (const LimitLine* line : lines) {
        if (!line->Reached()) {
            return false;
        }
    }
    return true;
}

void PopcornMasterGameplayManager::OnCreate() {
    _positions.clear();
    // Both lists must hold at least one entry, as front() on an empty vector is undefined; OnStart
    // relies on the same for the customers.
    _currentPopcornBox = _settings.popcornBoxes.front();
    jv::Tweens::DelayedCall(GetObject(), kFirstBoxSeconds,
                            [this] { _settings.cookingManager->SetPopcornBox(*_currentPopcornBox); });
}

void PopcornMasterGameplayManager::OnStart() {
    _currentCustomer = _settings.customerList.front();
    Subscribe();
    for (const PopcornCustomerBehaviour* customer : _settings.customerList) {
        // Records the standing places, front first; Arrange later matches them to customers by
        // index.
        _positions.push_back(customer->GetObject().Position());
    }
}

void PopcornMasterGameplayManager::Subscribe() {
    _settings.successTimer->OnCompleted.Subscribe(this, &PopcornMasterGameplayManager::OnCompleted);
    for (PopcornBox* box : _settings.popcornBoxes) {
        box->OnNoPopcornLeft.Subscribe(this, &PopcornMasterGameplayManager::OnNoPopcornLeft);
    }
    for (LimitLine* line : _settings.limits) {
        line->OnEnter.Subscribe(this, &PopcornMasterGameplayManager::OnPopcornEnterLimitByEach);
        line->OnExit.Subscribe(this, &PopcornMasterGameplayManager::OnPopcornExitLimitByEach);
    }
    for (LimitLine* line : _settings.negativeLimits) {
        line->OnEnter.Subscribe(this, &PopcornMasterGameplayManager::OnPopcornWrongEnterLimitByEach);
        line->OnExit.Subscribe(this, &PopcornMasterGameplayManager::OnPopcornWrongExitLimitByEach);
    }
}

void PopcornMasterGameplayManager::OnPopcornEnterLimitByEach() {
    // One line's event is not enough: with three green lines, the timer begins on the entry that
    // leaves all three reached.
    if (!_lost && CheckAll(_settings.limits)) {
        _settings.successTimer->Begin();
    }
}

void PopcornMasterGameplayManager::OnPopcornExitLimitByEach() {
    // Losing any single green line restarts the wait from nothing, so the lines must stay reached
    // together for the timer's whole run.
    _settings.successTimer->Reset();
    // A box that ran out with every green line reached was left to the timer; now it may not serve.
    const bool ranOut = _fail && _currentPopcornBox && !_currentPopcornBox->HasKernelsLeft();
    if (ranOut && !_success && !_lost) {
        jv::Tweens::DelayedCall(GetObject(), kNoPopcornCheckSeconds, [this] { JudgeRunOut(); });
    }
}

void PopcornMasterGameplayManager::OnPopcornWrongEnterLimitByEach() {
    // After the box has run out, a new red entry schedules no overflow check; one already pending
    // still runs.
    if (_fail) {
        return;
    }
    jv::Tweens::DelayedCall(GetObject(), kOverflowCheckSeconds, [this] { JudgeOverflow(); });
}

void PopcornMasterGameplayManager::JudgeOverflow() {
    // The lines are tested again after the delay, so popcorn that only bounced past a red line
    // costs nothing. A check scheduled before serving fires within 0.75 s, or 1.0 s for
    // JudgeRunOut, while _success still holds for 3.0 s, so it cannot judge the next box.
    if (_success || _lost || !CheckAll(_settings.negativeLimits)) {
        return;
    }
    _fail = true;
    Lose();
}

void PopcornMasterGameplayManager::OnNoPopcornLeft() {
    if (_fail) {
        return;
    }
    _fail = true;
    jv::Tweens::DelayedCall(GetObject(), kNoPopcornCheckSeconds, [this] { JudgeRunOut(); });
}

void PopcornMasterGameplayManager::JudgeRunOut() {
    if (_success || _lost || CheckAll(_settings.limits)) {
        return;  // the timer decides
    }
    Lose();
}

void PopcornMasterGameplayManager::Lose() {
    // Set before the calls below, so a handler they might reach already sees the loss.
    _lost = true;
    _settings.successTimer->Reset();
    for (LimitLine* line : _settings.negativeLimits) {
        line->Dispose();
    }
    for (LimitLine* line : _settings.limits) {
        line->Dispose();
    }
    _settings.cookingManager->Reset();
    _settings.cookingManager->Dispose();
    if (PopcornMasterMinigameManager* manager = PopcornMasterMinigameManager::Instance) {
        manager->OnFail();
    }
}

void PopcornMasterGameplayManager::OnCompleted() {
    if (_lost) {
        return;
    }
    _success = true;
    _settings.successTimer->Reset();
    for (LimitLine* line : _settings.limits) {
        line->Dispose();
    }
    Iterate();
}

void PopcornMasterGameplayManager::Iterate() {
    // The customer being served is still in the list, so a size of one means nobody is waiting
    // behind.
    if (_settings.customerList.size() <= 1) {
        ServeLast();
    } else {
        ServeAndMoveUp();
    }
}

void PopcornMasterGameplayManager::ServeLast() {
    _settings.cookingManager->Dispose();
    _currentPopcornBox->Dispose();
    _currentCustomer->GetPopcorn();
    _settings.positiveLimitParent->SetActive(false);
    _settings.negativeLimitParent->SetActive(false);
    if (PopcornMasterMinigameManager* manager = PopcornMasterMinigameManager::Instance) {
        manager->FinishMiniGame(true, kFinishDelay);
    }
}

void PopcornMasterGameplayManager::ServeAndMoveUp() {
    if (PopcornMasterMinigameManager* manager = PopcornMasterMinigameManager::Instance) {
        manager->GainScore(kScorePerCustomer);
    }
    _settings.cookingManager->Reset();
    _settings.cookingManager->Dispose();
    // Customers served so far, and so the next box's index. With four customers it ends at 3,
    // because the last one goes through ServeLast.
    ++_index;
    _currentPopcornBox->Dispose();
    _currentPopcornBox = _settings.popcornBoxes[static_cast<std::size_t>(_index)];
    // The old box and the old customer must get their farewell before the pointers move on to the
    // next ones.
    _currentCustomer->GetPopcorn();
    _settings.customerList.erase(_settings.customerList.begin());
    // The front customer goes but the rearmost place is dropped: with places A, B, C and customers
    // 1, 2, 3, customer 2 moves to A and 3 to B. Both lists keep equal length, which Arrange needs
    // for its indexing.
    _positions.pop_back();
    _currentCustomer = _settings.customerList.front();
    jv::Tweens::DelayedCall(GetObject(), kNextBoxSeconds, [this] { NextBox(); });
}

void PopcornMasterGameplayManager::NextBox() {
    for (LimitLine* line : _settings.limits) {
        line->Reset();
    }
    for (LimitLine* line : _settings.negativeLimits) {
        line->Reset();
    }
    // Cleared only now, so that the served box's late events are ignored during the pause.
    _success = false;
    _fail = false;
    _settings.cookingManager->Register();
    _settings.cookingManager->SetPopcornBox(*_currentPopcornBox);
    jv::Tweens::MoveAxis(*_settings.positiveLimitParent, jv::Axis::Y, kLimitParentHeight, kLimitParentSeconds);
    Arrange();
}

void PopcornMasterGameplayManager::Arrange() {
    for (std::size_t i = 0; i < _settings.customerList.size(); ++i) {
        jv::Tweens::Move(_settings.customerList[i]->GetObject(), _positions[i], kArrangeSeconds);
    }
    _settings.customerList.front()->Walk();
}

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
