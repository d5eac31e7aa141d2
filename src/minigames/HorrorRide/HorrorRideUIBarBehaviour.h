#pragma once
// The fear bar: a marker that slides along the bar with the guest's fear, 0 (bored stiff) to 1 (terrified),
// starting at 0.5. Each change moves the marker in 0.2 s, tinting the indicator by the gradient on the way;
// when such a move ends below 0.05, OnFail is raised. A new change cancels the move still running.
//
// The fear is summed in 32-bit floats, as it always has been: 0.5 + 0.05 - 0.1 ... lands where float
// arithmetic puts it, and the 0.05 threshold is judged on that value.

#include <functional>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"

namespace jv {
class Image;
class RectTransform;
}  // namespace jv

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

struct FearBarSettings {
    jv::RectTransform* carSpriteParent = nullptr;  // the moving marker
    jv::Image* characterIndicator = nullptr;       // tinted by the gradient
    float minX = 0.0f;                             // canvas units: the marker's anchored x at fear 0
    float maxX = 1.0f;                             // canvas units: at fear 1
    std::function<jv::Colour(float)> gradient;     // colour by fear, 0..1
};

class HorrorRideUIBarBehaviour : public jv::Component {
public:
    static constexpr float kStartPercentage = 0.5f;
    static constexpr float kFailBelow = 0.05f;
    static constexpr float kMoveSeconds = 0.2f;

    explicit HorrorRideUIBarBehaviour(FearBarSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> OnFail;

    void UpdateBarStatus(float change);
    float Percentage() const { return _percentage; }

protected:
    void OnCreate() override { PlaceMarker(MarkerX()); }

private:
    float MarkerX() const { return _settings.minX + (_settings.maxX - _settings.minX) * _percentage; }
    float CurrentX() const;
    void PlaceMarker(float x);
    void Tint();
    void MoveEnded();

    FearBarSettings _settings;
    float _percentage = kStartPercentage;
    jv::TweenId _move = 0;
};

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
