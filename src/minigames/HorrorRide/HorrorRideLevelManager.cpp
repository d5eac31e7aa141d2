/*
 * Runs a level as a queue of arrows paired by index with scare stations. Initialize builds the
 * arrows up front; the track's triggers then activate the arrow at _currentArrowIndex and, at the
 * station, play the scare with the same index. The swipe's answer is carried from one to the other
 * in _isScareSuccess. A failed bar and the end of the track both lead to Finish.
 */
#include "minigames/HorrorRide/HorrorRideLevelManager.h"

#include "components/ProgressBarManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "minigames/HorrorRide/HorrorRideGuestBehaviour.h"
#include "minigames/HorrorRide/HorrorRideScareItemBehaviour.h"
#include "minigames/HorrorRide/HorrorRideSwipeArrowBehaviour.h"
#include "minigames/HorrorRide/HorrorRideUIBarBehaviour.h"

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

using UseReadyComponents::ProgressBar::ProgressBarManager;

// SetArrowPlaces has to be called before this, since MakeArrow dereferences the start and target
// places.
void HorrorRideLevelManager::Initialize(GenericInputHandler& inputHandler, HorrorRideUIBarBehaviour& uiBarBehaviour,
                                        jv::Animator* gameplayUI) {
    _gameplayUI = gameplayUI;
    _uiBarBehaviour = &uiBarBehaviour;
    _inputHandle = &inputHandler;
    _arrowsInOrder.clear();
    uiBarBehaviour.OnFail.Subscribe(this, &HorrorRideLevelManager::OnFail);
    if (_settings.isContainingTutorial) {
        StartTutorial();
    }
    for (SwipeDirection direction : _settings.swipeDirections) {
        HorrorRideSwipeArrowBehaviour& arrow = MakeArrow(direction, false);
        arrow.OnSwiped.Subscribe(this, &HorrorRideLevelManager::OnArrowSwiped);
        _arrowsInOrder.push_back(&arrow);
    }
    // With a tutorial, TutorialFinish starts the ride instead.
    if (!_settings.isContainingTutorial) {
        _settings.guestBehaviour->StartRide();
    }
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(kProgressBarFullAt);
    }
}

void HorrorRideLevelManager::StartTutorial() {
    // Kept out of _arrowsInOrder, so the tutorial swipe neither takes a scare's index nor counts
    // as its result.
    _tutorialArrow = &MakeArrow(SwipeDirection::Upward, true);
    _tutorialArrow->OnSwiped.Subscribe(this, &HorrorRideLevelManager::TutorialFinish);
    _tutorialArrow->Activate();
    if (_settings.tutorialAnimator) {
        _settings.tutorialAnimator->SetTrigger("Enter");
    }
}

const jv::Template& HorrorRideLevelManager::ArrowTemplate(SwipeDirection direction) const {
    switch (direction) {
        case SwipeDirection::Upward:
            return _settings.arrows.up;
        case SwipeDirection::Downward:
            return _settings.arrows.down;
        case SwipeDirection::Right:
            return _settings.arrows.right;
        case SwipeDirection::Left:
            break;
    }
    // Left ends up here, which also gives the function a result for a value outside the
    // enumerators.
    return _settings.arrows.left;
}

HorrorRideSwipeArrowBehaviour& HorrorRideLevelManager::MakeArrow(SwipeDirection direction, bool isTutorial) {
    jv::Object& object = ArrowTemplate(direction).Instantiate(_places.parent);
    auto& arrow = *object.Get<HorrorRideSwipeArrowBehaviour>();
    arrow.Initialize(*_inputHandle, *_places.start, *_places.target, _gameplayUI, isTutorial);
    return arrow;
}

// The argument is ignored because a tutorial arrow raises OnSwiped only for the right swipe.
void HorrorRideLevelManager::TutorialFinish(bool) {
    _tutorialArrow->OnSwiped.Unsubscribe(this, &HorrorRideLevelManager::TutorialFinish);
    if (_settings.tutorialAnimator) {
        _settings.tutorialAnimator->SetTrigger("Exit");
    }
    _settings.guestBehaviour->StartRide();
}

void HorrorRideLevelManager::OnArrowSwiped(bool isRight) {
    // Only remembered here; the fear bar and the guests react when the car reaches the station.
    _isScareSuccess = isRight;
    if (_gameplayUI) {
        _gameplayUI->SetTrigger(isRight ? "Correct" : "False");
    }
}

void HorrorRideLevelManager::GetNextArrowReady() {
    // A trigger past the last arrow has nothing to bring in.
    if (_currentArrowIndex < static_cast<int>(_arrowsInOrder.size())) {
        _arrowsInOrder[static_cast<std::size_t>(_currentArrowIndex)]->Activate();
    }
}

void HorrorRideLevelManager::OnScaryItemReached() {
    // The index moves on here and not in GetNextArrowReady, so arrow and scare stay paired: at 0,
    // scare 0 plays and the next arrow brought in is 1.
    const auto index = static_cast<std::size_t>(_currentArrowIndex);
    ++_currentArrowIndex;
    if (index < _settings.scareItemBehaviours.size()) {
        _settings.scareItemBehaviours[index]->Play(_isScareSuccess);
    }
    const Status status = _isScareSuccess ? Status::Scared : Status::Bored;
    _settings.guestBehaviour->SetTrigger(StatusName(status));
    _uiBarBehaviour->UpdateBarStatus(_isScareSuccess ? kScaredChange : kBoredChange);
    // An arrow that times out raises no OnSwiped, so the result must already be false or the
    // previous success would count again.
    _isScareSuccess = false;
}

void HorrorRideLevelManager::OnFail() {
    for (HorrorRideSwipeArrowBehaviour* arrow : _arrowsInOrder) {
        // Stops the time-out and input of an arrow still on screen; arrows not yet activated can
        // be disposed of too.
        arrow->Dispose();
    }
    Finish(false);
}

void HorrorRideLevelManager::OnFinishReached() {
    _settings.guestBehaviour->SetTrigger(StatusName(Status::Scared));
    Finish(true);
}

void HorrorRideLevelManager::Finish(bool isSuccess) {
    // The first result stands: reaching the finish after a failure raises no second OnComplete.
    if (_isComplete) {
        return;
    }
    _isComplete = true;
    _uiBarBehaviour->OnFail.Unsubscribe(this, &HorrorRideLevelManager::OnFail);
    _settings.guestBehaviour->StopRide();
    OnComplete.Raise(isSuccess);
}

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
