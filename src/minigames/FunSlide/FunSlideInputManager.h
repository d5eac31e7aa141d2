#pragma once
// The slide's touch area: the first touch raises OnSelected (the race starts on it), and each drag event
// whose sideways move passes the threshold raises a swipe to that side.

#include "core/PlayerInputBase.h"
#include "engine/base/Event.h"
#include "minigames/FunSlide/FunSlidePath.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

struct InputSettings {
    float swipeThreshold = 18.0f;  // game pixels of sideways move in one drag event
};

class FunSlideInputManager : public MiniGameSystem::PlayerInputBase {
public:
    explicit FunSlideInputManager(InputSettings settings = {}) : _swipeThreshold(settings.swipeThreshold) {}

    jv::Event<Direction> OnSwipeDirection;
    jv::Event<> OnSelected;

protected:
    void OnObjectDragged(const jv::PointerEvent& data) override;
    void OnObjectSelected(const jv::PointerEvent&) override { OnSelected.Raise(); }
    void OnObjectReleased(const jv::PointerEvent&) override {}
    void OnFingerChanged(const jv::PointerEvent&, int) override {}
    void OnMultitouchOtherFingersDragged(const jv::PointerEvent&) override {}
    void InitOnActivate() override {}

private:
    float _swipeThreshold;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
