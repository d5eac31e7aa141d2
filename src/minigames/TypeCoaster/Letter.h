#pragma once
// A stand-alone letter label (no game here places one; it is kept for typing games to reuse). Lettered,
// it shows the letter. Typed right, it bounces and takes its correct colour; typed wrong, a copy of it with
// the typed character (or "X" for anything but a Latin letter) floats up and fades away while the letter
// bounces and takes its wrong colour. Rectangles are computed from their fields on every call, so a new
// text is laid out at once.

#include "engine/base/Lifetime.h"
#include "engine/ui/UiGeometry.h"
#include "minigames/TypeCoaster/LetterBaseBehaviour.h"

namespace jv {
class Text;
}

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

struct LetterSettings {
    jv::Text* text = nullptr;
    jv::Colour textColor{1.0f};
    jv::Colour correctColor{0.0f, 1.0f, 0.0f, 1.0f};
    jv::Colour wrongColor{1.0f, 0.0f, 0.0f, 1.0f};
};

class Letter : public LetterBaseBehaviour {
public:
    static constexpr float kBounceScale = 1.4f;
    static constexpr float kBounceSeconds = 0.1f;
    static constexpr float kRiseHeight = 10.0f;  // units above its world height
    static constexpr float kRiseSeconds = 1.5f;
    static constexpr float kFadeDelaySeconds = 0.5f;
    static constexpr float kFadeSeconds = 1.0f;

    explicit Letter(LetterSettings settings) : _settings(settings), _text(settings.text) {}

    static bool IsBasicLetter(char16_t c);

    void OnLetterReset() override;
    void OnTypedExactChar() override { OnTypedExactChar(false); }
    // The computer player's form: the bounce and the colour only.
    void OnTypedExactChar(bool isAi);
    void OnTypedDifferentChar(char16_t typed) override;
    void OnLetterSet() override;

private:
    void Bounce();
    void FloatAway(jv::Object& copy, jv::Text& copyText);
    jv::Object& CopyOfLabel(const std::string& caption);

    LetterSettings _settings;
    jv::Ref<jv::Text> _text;
};

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
