/*
 * Takes one arrow from hidden, through its slide in, to a single answer. Activate subscribes to
 * drags and starts the slide; SetReady opens the time in which swipes count and, outside the
 * tutorial, schedules Failed. Each drag event is classified by itself, and the first recognised
 * swipe or the time-out consumes the arrow. _isCorrectTime lets drags through once the arrow has
 * arrived, while _isEnabled ensures that only one answer is taken.
 */
#include "minigames/HorrorRide/HorrorRideSwipeArrowBehaviour.h"

#include <algorithm>
#include <cmath>

#include "components/GenericInputHandler.h"
#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

namespace {

constexpr float kReadyIntensity = 1.0f;
constexpr float kReadySharpness = 0.17f;
constexpr float kDragIntensity = 0.2f;
constexpr float kDragHapticSeconds = 0.3f;
constexpr float kNoDrag = 0.01f;  // a zero first drag still starts a faint haptic
constexpr float kLeaveSeconds = 0.5f;
constexpr float kWrongWobbleDegrees = 15.0f;
constexpr float kWrongWobbleSeconds = 0.1f;
constexpr float kTimeOutWobbleDegrees = 30.0f;
constexpr float kTimeOutWobbleSeconds = 0.05f;
constexpr float kTimeOutRedSeconds = 0.1f;

const jv::Colour kClearBlack{0.0f, 0.0f, 0.0f, 0.0f};
const jv::Colour kWhite{1.0f};
const jv::Colour kRed{1.0f, 0.0f, 0.0f, 1.0f};
const jv::Colour kClearRed{1.0f, 0.0f, 0.0f, 0.0f};
const jv::Colour kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

// A swipe must reach kMinSwipe along one axis and stay under kMaxAcross on the other, so diagonal
// drags match nothing. On false, `direction` is left unset and must not be read.
bool HorrorRideSwipeArrowBehaviour::Classify(jv::vec2 delta, SwipeDirection& direction) {
    const bool flatY = std::abs(delta.y) < kMaxAcross;
    const bool flatX = std::abs(delta.x) < kMaxAcross;
    if (delta.x >= kMinSwipe && flatY) {
        direction = SwipeDirection::Right;
    } else if (delta.x <= -kMinSwipe && flatY) {
        direction = SwipeDirection::Left;
    } else if (delta.y <= -kMinSwipe && flatX) {
        direction = SwipeDirection::Downward;
    } else if (delta.y >= kMinSwipe && flatX) {
        direction = SwipeDirection::Upward;
    } else {
        return false;
    }
    return true;
}

jv::RectTransform& HorrorRideSwipeArrowBehaviour::Rect() const {
    return *GetObject().Get<jv::RectTransform>();
}

void HorrorRideSwipeArrowBehaviour::Initialize(GenericInputHandler& inputHandler, const jv::RectTransform& startPos,
                                               const jv::RectTransform& targetPos, jv::Animator* gameplayUI,
                                               bool isTutorial) {
    _inputHandler = &inputHandler;
    _gameplayUI = gameplayUI;
    // Copied because the answers also measure their exit from this point, after the arrow has
    // reached it.
    _targetPos = targetPos.anchoredPosition;
    _isTutorial = isTutorial;
    if (_settings.arrowImage) {
        // Hidden until Activate, as the level creates its arrows long before they are needed.
        _settings.arrowImage->colour = kClearBlack;
    }
    Rect().anchoredPosition = startPos.anchoredPosition;
}

void HorrorRideSwipeArrowBehaviour::Activate() {
    _inputHandler->OnDrag.Subscribe(this, &HorrorRideSwipeArrowBehaviour::OnDrag);
    // Lets Consume unsubscribe exactly once, and do nothing for an arrow that was never activated.
    _subscribed = true;
    jv::RectTransform* rect = &Rect();
    jv::Tweens::Value(GetObject(), rect->anchoredPosition, _targetPos, kSlideInSeconds,
                      [rect](jv::vec2 at) { rect->anchoredPosition = at; })
        .SetEase(jv::Ease::OutBack)
        .OnComplete([this] { SetReady(); });
    FadeTo(kWhite, kFadeInSeconds);
}

void HorrorRideSwipeArrowBehaviour::SetReady() {
    _isCorrectTime = true;
    _isEnabled = true;
    VibrationManager::TransientVibration(kReadyIntensity, kReadySharpness);
    // The tutorial arrow gets no time-out and waits for the right swipe.
    if (!_isTutorial) {
        // This call isn't cancelled when the player answers; Failed checks _isEnabled and then
        // does nothing.
        jv::Tweens::DelayedCall(GetObject(), _settings.waitDelayOnCorrectTime, [this] { Failed(); });
    }
}

void HorrorRideSwipeArrowBehaviour::OnDrag(const jv::PointerEvent& data) {
    // The subscription exists from the start of the slide, so drags made before the arrow arrives
    // are dropped here.
    if (!_isCorrectTime) {
        return;
    }
    // The flag keeps the following drag events from starting the haptic again.
    if (!_isContinousPlaying) {
        StartDragHaptic(data.delta);
    }
    SwipeDirection direction;
    if (Classify(data.delta, direction)) {
        CheckSwipeDirection(direction);
    }
}

void HorrorRideSwipeArrowBehaviour::StartDragHaptic(jv::vec2 delta) {
    _isContinousPlaying = true;
    // Capped so that the ratio passed below never exceeds 1; a drag of half kMaxDragHaptic gives
    // 0.5.
    tmpDelta = std::min(glm::length(delta), kMaxDragHaptic);
    if (tmpDelta == 0.0f) {
        tmpDelta = kNoDrag;
    }
    VibrationManager::ContinuousHaptic(kDragIntensity, tmpDelta / kMaxDragHaptic, kDragHapticSeconds, this, true);
}

void HorrorRideSwipeArrowBehaviour::Consume() {
    _isEnabled = false;
    if (_subscribed) {
        _inputHandler->OnDrag.Unsubscribe(this, &HorrorRideSwipeArrowBehaviour::OnDrag);
        _subscribed = false;
    }
}

void HorrorRideSwipeArrowBehaviour::CheckSwipeDirection(SwipeDirection direction) {
    // Covers swipes arriving after an answer or after Dispose.
    if (!_isEnabled) {
        return;
    }
    const bool right = direction == _settings.swipeDirection;
    // A wrong swipe in the tutorial leaves the arrow enabled and subscribed, so the player can try
    // again. In every other case the arrow is consumed before OnSwiped is raised, so a listener
    // sees it already closed.
    if (!_isTutorial || right) {
        Consume();
    }
    if (right) {
        AnswerRight();
    } else if (!_isTutorial) {
        AnswerWrong();
    }
}

void HorrorRideSwipeArrowBehaviour::AnswerRight() {
    OnSwiped.Raise(true);
    jv::RectTransform* rect = &Rect();
    jv::Tweens::Value(
        GetObject(), [rect] { return rect->anchoredPosition.y; }, _targetPos.y + kRiseOnRight, kLeaveSeconds,
        [rect](float y) { rect->anchoredPosition.y = y; });
    FadeTo(kClearWhite, kLeaveSeconds);
}

void HorrorRideSwipeArrowBehaviour::AnswerWrong() {
    OnSwiped.Raise(false);
    VibrationManager::Vibrate(VibrationTypes::Warning);
    // Leaves to the left whatever the swipe's direction was, turning red but keeping its opacity.
    Wobble(kWrongWobbleDegrees, kWrongWobbleSeconds, _targetPos.x - kOffOnWrong, kLeaveSeconds);
    FadeTo(kRed, kLeaveSeconds);
}

// Runs when the waiting time is over. OnSwiped is not raised, so the level keeps its default of a
// failed scare, and the interface's "False" trigger has to be set here instead of by the level.
void HorrorRideSwipeArrowBehaviour::Failed() {
    if (!_isEnabled) {
        return;
    }
    Consume();
    if (_gameplayUI) {
        _gameplayUI->SetTrigger("False");
    }
    VibrationManager::Vibrate(VibrationTypes::Warning);
    FadeTo(kRed, kTimeOutRedSeconds);
    Wobble(kTimeOutWobbleDegrees, kTimeOutWobbleSeconds, _targetPos.x - kOffOnTimeOut, kLeaveSeconds);
    // The red fades out while the arrow slides off, after the wobble.
    jv::Tweens::DelayedCall(GetObject(), 2.0f * kTimeOutWobbleSeconds, [this] { FadeTo(kClearRed, kLeaveSeconds); });
}

// Rotates about z to `degrees` and back once, then slides to `slideX`.
void HorrorRideSwipeArrowBehaviour::Wobble(float degrees, float seconds, float slideX, float slideSeconds) {
    jv::Object& arrow = GetObject();
    jv::RectTransform* rect = &Rect();
    // With two legs the wobble lasts twice `seconds`: 0.2 s for a wrong swipe, 0.1 s for a
    // time-out.
    const jv::Tween wobble =
        jv::Tweens::RotateLocal(arrow, jv::vec3(0.0f, 0.0f, degrees), seconds).SetLoops(1, jv::LoopMode::PingPong);
    const jv::Tween slide = jv::Tweens::Value(
        arrow, [rect] { return rect->anchoredPosition.x; }, slideX, slideSeconds,
        [rect](float x) { rect->anchoredPosition.x = x; });
    // Run in sequence so that the arrow turns back upright before it slides away.
    jv::Tweens::Sequence(arrow).Append(wobble).Append(slide);
}

// The fade starts from the image's current colour, so callers name only the end colour. Without an
// image nothing happens, and the arrow still moves and answers.
void HorrorRideSwipeArrowBehaviour::FadeTo(jv::Colour colour, float seconds) {
    jv::Image* image = _settings.arrowImage;
    if (!image) {
        return;
    }
    jv::Tweens::Colour(
        GetObject(), [image] { return image->colour; }, colour, seconds, [image](jv::vec4 c) { image->colour = c; });
}

void HorrorRideSwipeArrowBehaviour::Dispose() {
    // Cancelling comes first and covers the slide in as well as the delayed time-out, so neither
    // SetReady nor Failed can run later and revive or fail the arrow.
    jv::Tweens::CancelAll(GetObject());
    Consume();
    _isCorrectTime = false;
    _isEnabled = false;
}

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
