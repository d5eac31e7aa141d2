#pragma once
// One level of HorrorRide: a car rides through the dark tunnel. Before each scare station an arrow slides
// onto the screen; swiping its way in time makes the scare work (the fear bar +0.05), a wrong swipe or none
// makes it fall flat (-0.1). The level is lost when the bar ends a move below 0.05, and won at the end of
// the track. A level may open with a tutorial arrow that waits, without a time limit, for the right swipe
// before the ride starts.
//
// The track's trigger points call GetNextArrowReady (bring in the next arrow), OnScaryItemReached (play the
// next scare) and OnFinishReached; the content places one arrow before each scare, as many scares as
// swipe directions. OnComplete is raised once: false when the bar fails, true at the finish.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "minigames/HorrorRide/HorrorRideTypes.h"

class GenericInputHandler;

namespace jv {
class Animator;
class RectTransform;
}  // namespace jv

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

class HorrorRideGuestBehaviour;
class HorrorRideScareItemBehaviour;
class HorrorRideSwipeArrowBehaviour;
class HorrorRideUIBarBehaviour;

struct ArrowTemplates {
    jv::Template up;  // each root holds a HorrorRideSwipeArrowBehaviour of its direction
    jv::Template down;
    jv::Template right;
    jv::Template left;
};

struct HorrorRideLevelSettings {
    HorrorRideGuestBehaviour* guestBehaviour = nullptr;
    std::vector<SwipeDirection> swipeDirections;                     // one a scare, in order
    std::vector<HorrorRideScareItemBehaviour*> scareItemBehaviours;  // one a scare, in order
    ArrowTemplates arrows;
    bool isContainingTutorial = false;
    jv::Animator* tutorialAnimator = nullptr;  // triggers "Enter" and "Exit"
};

// Where the manager's interface puts the arrows: their parent, and the rectangles they start at and stop at.
struct ArrowPlaces {
    jv::Object* parent = nullptr;
    const jv::RectTransform* start = nullptr;
    const jv::RectTransform* target = nullptr;
};

class HorrorRideLevelManager : public jv::Component {
public:
    static constexpr float kScaredChange = 0.05f;
    static constexpr float kBoredChange = -0.1f;
    static constexpr float kProgressBarFullAt = 0.56f;  // of the track

    explicit HorrorRideLevelManager(HorrorRideLevelSettings settings) : _settings(std::move(settings)) {}

    jv::Event<bool> OnComplete;

    void SetArrowPlaces(ArrowPlaces places) { _places = places; }
    void Initialize(GenericInputHandler& inputHandler, HorrorRideUIBarBehaviour& uiBarBehaviour,
                    jv::Animator* gameplayUI);

    // Bound to the track's trigger points.
    void GetNextArrowReady();
    void OnScaryItemReached();
    void OnFinishReached();

    HorrorRideGuestBehaviour* GuestBehaviour() const { return _settings.guestBehaviour; }
    const std::vector<HorrorRideSwipeArrowBehaviour*>& Arrows() const { return _arrowsInOrder; }
    HorrorRideSwipeArrowBehaviour* TutorialArrow() const { return _tutorialArrow; }
    int CurrentArrowIndex() const { return _currentArrowIndex; }
    int ScareCount() const { return static_cast<int>(_settings.swipeDirections.size()); }
    bool IsContainingTutorial() const { return _settings.isContainingTutorial; }

private:
    HorrorRideSwipeArrowBehaviour& MakeArrow(SwipeDirection direction, bool isTutorial);
    const jv::Template& ArrowTemplate(SwipeDirection direction) const;
    void StartTutorial();
    void TutorialFinish(bool isRight);
    void OnArrowSwiped(bool isRight);
    void OnFail();
    void Finish(bool isSuccess);

    HorrorRideLevelSettings _settings;
    ArrowPlaces _places;
    GenericInputHandler* _inputHandle = nullptr;
    HorrorRideUIBarBehaviour* _uiBarBehaviour = nullptr;
    jv::Animator* _gameplayUI = nullptr;
    std::vector<HorrorRideSwipeArrowBehaviour*> _arrowsInOrder;
    HorrorRideSwipeArrowBehaviour* _tutorialArrow = nullptr;
    int _currentArrowIndex = 0;
    bool _isScareSuccess = false;
    bool _isComplete = false;
};

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
