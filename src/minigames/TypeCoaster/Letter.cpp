/*
 * Turns a letter's events into caption text, colour, vibration and tweens. The base class stores
 * the character before OnLetterSet draws it, and the handlers here compare nothing: the caller
 * picks the right or wrong one. Either handler's colour stays until OnLetterReset, which leaves
 * scale and running tweens alone.
 */
#include "minigames/TypeCoaster/Letter.h"

#include <string>

#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {
namespace {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

const jv::Colour kWhite{1.0f};
const jv::vec3 kBounce{Letter::kBounceScale, Letter::kBounceScale, 1.0f};

// Gives one byte per character, so anything from 0x80 up becomes "?": u'é' (0xE9) is shown as "?".
std::string Caption(char16_t c) {
    return std::string(1, static_cast<char>(c < 0x80 ? c : u'?'));
}

}  // namespace

bool Letter::IsBasicLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

void Letter::OnLetterSet() {
    if (!GetObject().ActiveSelf()) {
        GetObject().SetActive(true);
    }
    if (jv::Text* text = _text.Get()) {
        // Qualified because plain Letter, inside this class, names the class itself.
        text->SetText(Caption(LetterBaseBehaviour::Letter()));
    }
}

void Letter::OnLetterReset() {
    if (jv::Text* text = _text.Get()) {
        text->colour = _settings.textColor;
    }
}

void Letter::OnTypedExactChar(bool isAi) {
    if (!isAi) {
        VibrationManager::Vibrate(VibrationTypes::LightImpact);
        // A key hit mid-bounce would otherwise start the next bounce from an enlarged scale. The
        // computer player's form skips this reset.
        jv::Tweens::CancelAll(GetObject());
        GetObject().SetLocalScale(jv::vec3(1.0f));
    }
    Bounce();
    if (jv::Text* text = _text.Get()) {
        text->colour = _settings.correctColor;
    }
}

// Without a label only the vibration happens, with no bounce.
void Letter::OnTypedDifferentChar(char16_t typed) {
    VibrationManager::Vibrate(VibrationTypes::Failure);
    jv::Text* text = _text.Get();
    if (!text) {
        return;
    }
    // Digits and accented letters fail IsBasicLetter, so a miss shows "X" and never Caption's "?".
    jv::Object& copy = CopyOfLabel(IsBasicLetter(typed) ? Caption(typed) : "X");
    jv::Tweens::CancelAll(GetObject());
    GetObject().SetLocalScale(jv::vec3(1.0f));
    text->colour = kWhite;
    FloatAway(copy, *copy.Get<jv::Text>());
    Bounce();
    text->colour = _settings.wrongColor;
}

void Letter::Bounce() {
    jv::Tweens::Scale(GetObject(), kBounce, kBounceSeconds).SetLoops(1, jv::LoopMode::PingPong);
}

// A sibling in the letter's place, unrotated, with the same rectangle and type.
jv::Object& Letter::CopyOfLabel(const std::string& caption) {
    // Needs a live label; the caller has already checked it.
    jv::Object& original = _text->GetObject();
    jv::Object* parent = original.Parent();
    // A label with no parent gets the copy as its own child, hence the zero local position below.
    jv::Object& copy = parent ? parent->AddChild(original.Name() + " Miss") : original.AddChild("Miss");
    copy.SetLocalPosition(parent ? original.LocalPosition() : jv::vec3(0.0f));
    if (const auto* rect = original.Get<jv::RectTransform>()) {
        copy.Add<jv::RectTransform>(jv::RectSettings{.anchorMin = rect->anchorMin,
                                                     .anchorMax = rect->anchorMax,
                                                     .pivot = rect->pivot,
                                                     .anchoredPosition = rect->anchoredPosition,
                                                     .sizeDelta = rect->sizeDelta});
    }
    auto& text = copy.Add<jv::Text>(
        jv::TextSettings{.text = caption, .layout = _text->layout, .look = _text->look, .font = _text->font});
    text.colour = kWhite;
    return copy;
}

void Letter::FloatAway(jv::Object& copy, jv::Text& copyText) {
    jv::vec3 up = copy.LocalPosition();
    up.y = copy.Position().y + kRiseHeight;
    // The rise ends at 1.5 s, just as the fade does (0.5 s delay + 1 s), so the copy is destroyed
    // once transparent.
    jv::Tweens::MoveLocal(copy, up, kRiseSeconds).OnComplete([&copy] { copy.Destroy(); });
    jv::Tweens::Value(copy, 1.0f, 0.0f, kFadeSeconds, [&copyText](float alpha) {
        copyText.colour.a = alpha;
    }).SetDelay(kFadeDelaySeconds);
}

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
