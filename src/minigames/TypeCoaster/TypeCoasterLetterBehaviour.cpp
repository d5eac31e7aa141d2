/*
 * Shows a tile's letter and plays its reactions to typing. The letter is written in a clear colour
 * and faded to white when its word appears; after that, the typed keys decide its colour. The
 * tweens are registered on the tile's own object, which lets one call cancel or detect them. The
 * revealed flag read by the cart is set at once, without waiting for an animation.
 */
#include "minigames/TypeCoaster/TypeCoasterLetterBehaviour.h"

#include <cctype>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Text.h"

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {
namespace {

const jv::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
const jv::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const jv::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const jv::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

TypeCoasterLetterBehaviour::TypeCoasterLetterBehaviour(LetterTileSettings settings) : _label(settings.label) {}

void TypeCoasterLetterBehaviour::FindAnimator() {
    _animator = GetObject().Get<jv::Animator>();
}

void TypeCoasterLetterBehaviour::SetLabelColour(jv::vec4 colour) {
    if (jv::Text* label = _label.Get()) {
        label->colour = jv::Colour(colour.r, colour.g, colour.b, colour.a);
    }
}

void TypeCoasterLetterBehaviour::OnLetterSet() {
    FindAnimator();
    jv::Text* label = _label.Get();
    if (!label) {
        return;
    }
    label->GetObject().SetActive(true);
    SetLabelColour(kClear);
    // Anything outside ASCII is shown as a question mark, since the label gets a single byte.
    const auto letter = static_cast<unsigned char>(Letter() < 0x80 ? Letter() : u'?');
    label->SetText(std::string(1, static_cast<char>(std::toupper(letter))));
}

void TypeCoasterLetterBehaviour::ShowLetter() {
    jv::Tweens::CancelAll(GetObject());
    jv::Tweens::Value(GetObject(), kClear, kWhite, kShowSeconds, [this](jv::vec4 colour) { SetLabelColour(colour); });
}

void TypeCoasterLetterBehaviour::Reveal() {
    _isRevealed = true;
    if (!_animator) {
        // Tiles beyond the last word get no letter from the level, so OnLetterSet may not have
        // looked up their animator.
        FindAnimator();
    }
    if (jv::Animator* animator = _animator.Get()) {
        animator->SetTrigger(kCorrectTrigger);
    }
}

void TypeCoasterLetterBehaviour::OnTypedExactChar() {
    Reveal();
    jv::Object& tile = GetObject();
    // Captured by value so the pop can return to it: a scale of 1 grows to 1.2, then shrinks back
    // to 1.
    const jv::vec3 scale = tile.LocalScale();
    jv::Tweens::Scale(tile, scale * kPopScale, kPopSeconds).OnComplete([this, &tile, scale] {
        SetLabelColour(kGreen);
        jv::Tweens::Scale(tile, scale, kPopSeconds);
    });
}

void TypeCoasterLetterBehaviour::OnTypedDifferentChar(char16_t) {
    jv::Object& tile = GetObject();
    // The fade-in counts as a tween too, so a wrong key during it gives no red flash.
    if (jv::Tweens::IsTweening(tile)) {
        return;
    }
    SetLabelColour(kRed);
    const jv::vec3 euler = tile.LocalEuler();
    jv::Tweens::RotateLocal(tile, euler + jv::vec3(0.0f, kShakeDegrees, 0.0f), kShakeSeconds)
        .SetLoops(1, jv::LoopMode::PingPong)
        .OnComplete([this] { SetLabelColour(kWhite); });
}

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
