#pragma once
// The attendant's swipe. While active, a press records where it went down, each drag reports the
// horizontal offset from there as a fraction of the screen's width (clamped to [-1, 1]), and the release
// decides: a finger lifted within 100 pixels either side of the screen's middle decides nothing, further
// right lets the guest ride, further left sends the guest away. Only the release position counts, not the
// direction of the drag. Inactive, it ignores every touch.

#include "core/PlayerInputBase.h"
#include "engine/base/Event.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

enum class Choice { None = 0, Accept = 1, Reject = 2 };

class HeightPassInputManager : public MiniGameSystem::PlayerInputBase {
public:
    static constexpr int kUndecidedHalfWidth = 100;  // game pixels either side of the middle

    jv::Event<> OnSelected;
    jv::Event<jv::vec2> OnDragged;
    jv::Event<Choice> OnReleased;

    void SetActiveInputs(bool isActive) { _isActive = isActive; }
    bool IsActive() const { return _isActive; }

    // The decision of a finger lifted at `releaseX` on a screen `screenWidth` pixels wide.
    static Choice Decide(float releaseX, int screenWidth);

protected:
    void OnObjectSelected(const jv::PointerEvent& data) override;
    void OnObjectDragged(const jv::PointerEvent& data) override;
    void OnObjectReleased(const jv::PointerEvent& data) override;
    void OnMultitouchOtherFingersDragged(const jv::PointerEvent&) override {}
    void OnFingerChanged(const jv::PointerEvent&, int) override {}
    void InitOnActivate() override {}

private:
    jv::vec2 _pointerDown{0.0f};
    jv::vec2 _targetVector{0.0f};
    bool _isActive = false;
};

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
