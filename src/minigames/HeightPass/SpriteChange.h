#pragma once
// A decision indicator (Accept on the right, Reject on the left): an arrow whose opacity follows how far
// the finger has been dragged towards its side, and a thumbs icon that bobs once the drag is long enough.
// Reset puts the icon back where it was and hides the arrow.
//
// The icon's motions are in the units of the icon's parent: the content gives the icons a parent whose
// unit is large enough for the bob to read on screen.

#include "engine/math/Space.h"
#include "engine/ui/UiGeometry.h"

namespace jv {
class Graphic;
class Object;
}  // namespace jv

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

struct SpriteChangeSettings {
    jv::Object* thumbsObject = nullptr;  // the thumbs icon
    jv::Graphic* arrowSprite = nullptr;  // the arrow, whose alpha is driven
};

class SpriteChange {
public:
    static constexpr float kAlphaPerDrag = 2.0f;  // arrow alpha per unit of drag
    static constexpr float kBobDrag = 0.2f;       // drag length from which the icon bobs
    static constexpr float kBobHeight = 0.2f;     // units up
    static constexpr float kBobSeconds = 0.3f;    // one way
    static constexpr float kReturnSeconds = 0.1f;

    SpriteChange() = default;
    explicit SpriteChange(SpriteChangeSettings settings) : _settings(settings) {}

    // Records the arrow's colour; its alpha is driven from then on.
    void Init();
    // Shows a drag of `dragVector` towards this side.
    void Drive(jv::vec2 dragVector);
    void ThumbsAnim();
    void ResetThumbs();
    void Reset();

    bool Tweening() const { return _tweening; }
    float ArrowAlpha() const;

private:
    void SetArrowAlpha(float alpha);

    SpriteChangeSettings _settings;
    jv::Colour _change{1.0f};
    jv::vec3 _initPos{0.0f};
    bool _tweening = false;
};

// The two sides add nothing to the indicator.
class Accept : public SpriteChange {
    using SpriteChange::SpriteChange;
};
class Reject : public SpriteChange {
    using SpriteChange::SpriteChange;
};

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
