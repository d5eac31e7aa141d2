#pragma once
// A track tile with a letter. Lettering it shows its label fully transparent; the word fades it in
// (ShowLetter). Typed right, it is revealed (the cart may pass it): it pops and its label turns green.
// Typed wrong, its label flashes red while the tile turns 20 degrees about its up axis and back; a wrong
// key during that shake changes nothing. The label is the tile's own, drawn over it; the animator is on
// the tile ("Correct" on reveal).

#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "minigames/TypeCoaster/LetterBaseBehaviour.h"

namespace jv {
class Animator;
class Text;
}  // namespace jv

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

struct LetterTileSettings {
    jv::Text* label = nullptr;  // the tile's letter
};

class TypeCoasterLetterBehaviour : public LetterBaseBehaviour {
public:
    static constexpr const char* kCorrectTrigger = "Correct";
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kShakeDegrees = 20.0f;
    static constexpr float kShakeSeconds = 0.1f;

    explicit TypeCoasterLetterBehaviour(LetterTileSettings settings);

    bool IsRevealed() const { return _isRevealed; }
    jv::Text* Label() const { return _label.Get(); }

    void ShowLetter();
    void Reveal();
    void OnLetterReset() override {}
    void OnTypedExactChar() override;
    void OnTypedDifferentChar(char16_t typed) override;
    void OnLetterSet() override;

private:
    void FindAnimator();
    void SetLabelColour(jv::vec4 colour);

    jv::Ref<jv::Animator> _animator;
    jv::Ref<jv::Text> _label;
    bool _isRevealed = false;
};

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
