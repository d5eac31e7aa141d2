#pragma once
// An arrow that asks for a swipe. Activated, it slides from the start point to the target point in 1 s
// while fading in; then it is ready: for `waitDelayOnCorrectTime` seconds (a tutorial arrow: until it is
// answered) one drag event classified as a swipe answers it. A swipe is judged on a single drag event's
// delta: 5 px or more along one axis with less than 2.5 px across it; any other drag is ignored.
//
// Right swipe: OnSwiped(true), the arrow rises and fades. Wrong swipe: a tutorial arrow ignores it; any
// other raises OnSwiped(false), wobbles and slides off turning red. No swipe in time: the arrow wobbles red
// and slides off without raising OnSwiped, so its scare fails. An answered arrow takes no further swipes
// and its time-out finds it disabled. Positions are the rectangles' anchored positions, in canvas units.

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"
#include "minigames/HorrorRide/HorrorRideTypes.h"

class GenericInputHandler;

namespace jv {
class Animator;
class Image;
class RectTransform;
}  // namespace jv

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

struct SwipeArrowSettings {
    SwipeDirection swipeDirection = SwipeDirection::Upward;
    jv::Image* arrowImage = nullptr;
    float waitDelayOnCorrectTime = 1.5f;  // seconds the arrow stays ready
};

class HorrorRideSwipeArrowBehaviour : public jv::Component {
public:
    static constexpr float kSlideInSeconds = 1.0f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kMinSwipe = 5.0f;   // px along the swipe's axis in one drag event
    static constexpr float kMaxAcross = 2.5f;  // px across it
    static constexpr float kMaxDragHaptic = 20.0f;
    static constexpr float kRiseOnRight = 100.0f;  // canvas units above the target
    static constexpr float kOffOnWrong = 1000.0f;  // canvas units left of the target
    static constexpr float kOffOnTimeOut = 500.0f;

    explicit HorrorRideSwipeArrowBehaviour(SwipeArrowSettings settings) : _settings(settings) {}

    jv::Event<bool> OnSwiped;

    void Initialize(GenericInputHandler& inputHandler, const jv::RectTransform& startPos,
                    const jv::RectTransform& targetPos, jv::Animator* gameplayUI, bool isTutorial);
    void Activate();
    void SetReady();
    void CheckSwipeDirection(SwipeDirection direction);
    void Failed();
    void Dispose();

    SwipeDirection Direction() const { return _settings.swipeDirection; }
    bool IsCorrectTime() const { return _isCorrectTime; }
    bool IsEnabled() const { return _isEnabled; }

    // The swipe one drag event makes, if any.
    static bool Classify(jv::vec2 delta, SwipeDirection& direction);

private:
    void OnDrag(const jv::PointerEvent& data);
    void StartDragHaptic(jv::vec2 delta);
    void Consume();
    void AnswerRight();
    void AnswerWrong();
    void Wobble(float degrees, float seconds, float slideX, float slideSeconds);
    void FadeTo(jv::Colour colour, float seconds);
    jv::RectTransform& Rect() const;

    SwipeArrowSettings _settings;
    GenericInputHandler* _inputHandler = nullptr;
    jv::Animator* _gameplayUI = nullptr;
    jv::vec2 _targetPos{0.0f};
    bool _isTutorial = false;
    bool _isContinousPlaying = false;
    bool _isCorrectTime = false;
    bool _isEnabled = false;
    bool _subscribed = false;
    float tmpDelta = 0.0f;
};

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
