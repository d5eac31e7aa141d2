/*
 * Runs the rider loop: bring one in, let its items answer, count the finds, send it off and go on
 * until the riders or the time run out. MakeItemsAnswer opens the controls, OnItemFound counts,
 * and a rider's last find starts RidersAllItemsFound, which leads back to GetRiderToScreen or on
 * to FinishGame. Most steps ask OrderController for the current rider, so the moment the order
 * advances decides whom a call acts on. FinishGame and FailGame share _gameFinished, so whichever
 * comes first shuts out the other.
 */
#include "minigames/GetReady/Controller.h"

#include "components/CountdownTimerBehaviour.h"
#include "components/ProgressBarManager.h"
#include "core/GameDataManager.h"
#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/GetReady/Checklist.h"
#include "minigames/GetReady/ForbiddenItem.h"
#include "minigames/GetReady/Rider.h"

namespace MiniGames::GetReady_Minigame::GetReadyScripts {

using MiniGameSystem::MiniGameTypes;
using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::CountdownTimerBehaviour;
using UseReadyComponents::TimerType;
using UseReadyComponents::ProgressBar::ProgressBarManager;

Rider* OrderController::CurrentRider() const {
    // The order runs one past the end once the last rider is cleared: with three riders, order 3
    // gives null, which callers must expect.
    const bool inside = _currentOrder >= 0 && _currentOrder < GetRiderCount();
    return inside ? _riders[static_cast<std::size_t>(_currentOrder)] : nullptr;
}

int Controller::TemplateIndex(int levelIndex, int selectedRewardedItem, int templateCount) {
    // The remainder makes levels repeat: with five templates, level index 7 plays template 2. The
    // rewarded choice goes through it too, so with only two templates it plays template 0. The
    // count must not be zero.
    const int chosen = selectedRewardedItem == 1 ? kRewardedTemplate : levelIndex;
    return chosen % templateCount;
}

void Controller::Init(int levelIndex) {
    Instance = this;
    const int selected = MiniGameSystem::GameDataManager::GetSelectedRewardedItem(MiniGameTypes::GetReady);
    const int count = static_cast<int>(_settings.levels.size());
    const jv::Template& level = _settings.levels[static_cast<std::size_t>(TemplateIndex(levelIndex, selected, count))];
    _currentLevel = level.Instantiate(&GetObject()).Get<Level>();
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(static_cast<int>(_currentLevel->Riders().size()));
    }
    // The riders have to be handed over before GetRiderToScreen runs below, or it would find no
    // current rider and return.
    Order().Init(_currentLevel->Riders());
    _settings.checklist->Init();
    _settings.timer->Initialize(
        _currentLevel->Duration(), [this] { OnTimerCompleted(); }, TimerType::SecondsOnly);
    _settings.timer->ShowTimer();
    // The timer is visible from the start but stands still until this handler runs on the first
    // find.
    OnFirstItemFound.Subscribe(this, &Controller::FirstItemFound);
    GetRiderToScreen();
}

void Controller::GetRiderToScreen() {
    Rider* rider = Order().CurrentRider();
    // RidersAllItemsFound may still be waiting when the time runs out; this check keeps it from
    // bringing in another rider afterwards.
    if (_gameFinished || !rider) {
        return;
    }
    // The count is per rider, and OnItemFound compares it with this rider's number of items.
    _ridersItemFoundCounter = 0;
    rider->ComeToScreen();
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->NextStage(static_cast<float>(rider->ForbiddenItems().size()));
    }
    _settings.checklist->Icons_Set(rider->ForbiddenItems());
    jv::Tweens::DelayedCall(GetObject(), kItemsAnswerSeconds, [this] { MakeItemsAnswer(); });
}

void Controller::MakeItemsAnswer() {
    Rider* rider = Order().CurrentRider();
    if (!rider) {
        return;
    }
    _settings.checklist->Anim_In();
    _settings.checklist->SetAllIconInputs_Enabled();
    for (ForbiddenItem* item : rider->ForbiddenItems()) {
        item->Init();
        item->SetIndicate();
    }
    ActivateControlsForCurrentRider();
    _settings.emptyInputCollider->Control_Activate();
}

void Controller::OnItemFound(ForbiddenItem& item) {
    // Raised on every find, but FirstItemFound unsubscribes itself, so only the first one starts
    // the timer.
    OnFirstItemFound.Raise();
    _ridersItemFoundCounter += 1;
    item.MarkFound();
    item.SetFound();
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(static_cast<float>(_ridersItemFoundCounter));
    }
    _settings.checklist->SetIconFounded(item.Order());
    _settings.checklist->SetIconInputDisabled(item.Order());
    Rider* rider = Order().CurrentRider();
    // The counter already includes this item, so with three items the third find matches. Testing
    // for equality starts the routine at that find only.
    if (rider && _ridersItemFoundCounter == static_cast<int>(rider->ForbiddenItems().size())) {
        jv::StartRoutine(*this, RidersAllItemsFound());
    }
    VibrationManager::Vibrate(VibrationTypes::Success);
}

void Controller::FirstItemFound() {
    OnFirstItemFound.Unsubscribe(this, &Controller::FirstItemFound);
    _settings.timer->StartTimer();
}

void Controller::OnEmptySelection() {
    if (Rider* rider = Order().CurrentRider()) {
        for (ForbiddenItem* item : rider->ForbiddenItems()) {
            if (!item->ItemFound()) {
                item->SetIndicate();
            }
        }
    }
    VibrationManager::Vibrate(VibrationTypes::MediumImpact);
}

void Controller::OnIconSelected(int slot) {
    Rider* rider = Order().CurrentRider();
    // The slot indexes the current rider's item list directly, so it is checked against that
    // rider's count, which can differ from the number of icons.
    if (!rider || slot < 0 || slot >= static_cast<int>(rider->ForbiddenItems().size())) {
        return;
    }
    rider->ForbiddenItems()[static_cast<std::size_t>(slot)]->SetIndicate();
}

void Controller::ActivateControlsForCurrentRider() {
    if (Rider* rider = Order().CurrentRider()) {
        for (ForbiddenItem* item : rider->ForbiddenItems()) {
            item->Control_Activate();
        }
    }
}

void Controller::DeActivateControlsForCurrentRider() {
    if (Rider* rider = Order().CurrentRider()) {
        for (ForbiddenItem* item : rider->ForbiddenItems()) {
            item->Control_DeActivate();
        }
    }
}

jv::Routine Controller::RidersAllItemsFound() {
    _settings.emptyInputCollider->Control_DeActivate();
    // The exit has to come before IncreaseRiderOrder, after which CurrentRider is the next rider,
    // or null after the last.
    Order().CurrentRider()->ExitFromScreen_SuccessAnim();
    _settings.checklist->SetAllIconInputs_Disabled();
    _settings.checklist->Anim_Out();
    Order().IncreaseRiderOrder();
    OnScored.Raise();
    co_await jv::WaitSeconds(kAfterClearSeconds);
    // The order has already advanced here. With three riders, clearing the third makes it 3, and 3
    // < 3 is false, so the game is won.
    if (Order().ControlAnyRiderLeft()) {
        co_await jv::WaitSeconds(kNextRiderSeconds);
        GetRiderToScreen();
    } else {
        FinishGame();
    }
}

void Controller::FinishGame() {
    if (_gameFinished) {
        return;
    }
    // Set before the 3 s win delay, so a time-out arriving meanwhile is turned away by FailGame.
    _gameFinished = true;
    _settings.timer->StopTimer();
    jv::StartRoutine(*this, WinRoutine());
}

jv::Routine Controller::WinRoutine() {
    VibrationManager::Vibrate(VibrationTypes::Success);
    co_await jv::WaitSeconds(kWinSeconds);
    OnFinish.Raise();
}

void Controller::FailGame() {
    if (_gameFinished) {
        return;
    }
    _gameFinished = true;
    // Past the last rider (the time ran out just after it was cleared) there is nobody left to fail.
    if (Rider* rider = Order().CurrentRider()) {
        rider->FailAnim();
    }
    _settings.timer->StopTimer();
    // Closes the item taps; after the last rider there is no current rider and this does nothing.
    DeActivateControlsForCurrentRider();
    jv::StartRoutine(*this, FailRoutine());
}

jv::Routine Controller::FailRoutine() {
    VibrationManager::Vibrate(VibrationTypes::Failure);
    // OnFail is held back 1.5 s after the failure, while _gameFinished is already set, so nothing
    // can turn the result into a win.
    co_await jv::WaitSeconds(kFailSeconds);
    OnFail.Raise();
}

}  // namespace MiniGames::GetReady_Minigame::GetReadyScripts
