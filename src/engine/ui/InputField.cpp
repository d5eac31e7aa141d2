/*
 * Keeps an editable line of text as code points and mirrors it into UTF-8, the Text component and
 * the caret image. Edits change `_codes` and `_caret`, then rebuild `_value`, refresh the display
 * and raise the event, in that order, so handlers see a finished state. Focus is one slot shared
 * by all fields, and typing and key presses do nothing on a field that does not hold it. The frame
 * update advances the blink and places the caret again while focused.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace jv {
namespace {

Ref<InputField>& FocusedField() {
    // The shared focus slot, created on first use; `Get` gives null when no field has focus.
    static Ref<InputField> field;
    return field;
}

std::string EncodeUtf8(const std::u32string& codes) {
    std::string out;
    for (char32_t c : codes) {
        // The code point's size picks one to four bytes: a lead byte, then bytes carrying six bits
        // each. U+20AC takes the three-byte branch and becomes E2 82 AC.
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace

InputField* InputField::Focused() {
    return FocusedField().Get();
}

void InputField::OnCreate() {
    Object& caret = GetObject().AddChild("Caret");
    // Anchor and pivot both sit at the left edge, half way up, so PlaceCaret can give positions as
    // offsets from that point of the field.
    caret.Add<RectTransform>(RectSettings{.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}});
    // The caret must not be a raycast target, or it would catch clicks meant for the field.
    _caretImage = &caret.Add<Image>(ImageSettings{.colour = settings.caretColour, .raycastTarget = false});
    caret.SetActive(false);
    ShowText();
}

void InputField::SetValue(std::string value, bool notify) {
    _codes.clear();
    for (char32_t c : DecodeUtf8(value)) {
        // Filtering comes before the limit, so rejected characters use up no room: with
        // IntegerNumber and a limit of 3, "1a234" becomes "123".
        if (Accepts(c)) {
            _codes.push_back(c);
        }
    }
    if (settings.characterLimit > 0 && static_cast<int>(_codes.size()) > settings.characterLimit) {
        _codes.resize(settings.characterLimit);
    }
    // The old caret index may lie beyond the new text, so it moves to the end.
    _caret = static_cast<int>(_codes.size());
    const std::string before = _value;
    _value = EncodeUtf8(_codes);
    ShowText();
    // An unchanged value raises nothing, so a ValueChanged handler that writes the same value back
    // does not set off another round.
    if (notify && before != _value) {
        ValueChanged.Raise(_value);
    }
}

void InputField::Focus() {
    if (!IsInteractable() || IsFocused()) {
        return;
    }
    if (InputField* other = Focused()) {
        // The previous field loses focus first, while it still holds the slot; Blur would return
        // early after the slot changed hands, and its EndEdit would not be raised.
        other->Blur();
    }
    FocusedField() = this;
    _caret = static_cast<int>(_codes.size());
    _blink = 0.0f;
    ShowText();
}

void InputField::Blur() {
    if (!IsFocused()) {
        return;
    }
    // The slot is emptied before ShowText, which asks IsFocused to decide whether to show the
    // placeholder and hide the caret.
    FocusedField().Reset();
    ShowText();
    EndEdit.Raise(_value);
}

bool InputField::Accepts(char32_t character) const {
    // Control characters are refused for all content kinds, which keeps line breaks and tabs out
    // of the single line.
    if (character < 0x20 || character == 0x7F) {
        return false;
    }
    switch (settings.content) {
        case InputContent::Standard:
            return true;
        case InputContent::IntegerNumber:
            // Characters are judged without their position, so "1-2" or a lone "-" can be a value;
            // code that parses the value has to expect that.
            return (character >= U'0' && character <= U'9') || character == U'-';
        case InputContent::DecimalNumber:
            return (character >= U'0' && character <= U'9') || character == U'-' || character == U'.';
    }
    return false;
}

void InputField::TypeText(const std::string& utf8) {
    if (!IsFocused()) {
        return;
    }
    bool changed = false;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Checked again for each character, so a long paste fills the remaining room and the rest
        // is dropped.
        const bool full = settings.characterLimit > 0 && static_cast<int>(_codes.size()) >= settings.characterLimit;
        if (Accepts(c) && !full) {
            // `_caret` counts code points from 0 to the length of `_codes`, not bytes of `_value`,
            // so one step passes one code point even where it takes several bytes.
            _codes.insert(_codes.begin() + _caret, c);
            ++_caret;
            changed = true;
        }
    }
    if (changed) {
        Edited();
    }
}

void InputField::PressKey(InputKey key) {
    if (!IsFocused()) {
        return;
    }
    const int length = static_cast<int>(_codes.size());
    switch (key) {
        case InputKey::Backspace:
            if (_caret > 0) {
                // The caret steps back first, so the erased character is the one before it: with
                // "abc" and caret 2, "b" goes and the caret becomes 1.
                _codes.erase(_codes.begin() + --_caret);
                Edited();
            }
            break;
        case InputKey::Delete:
            if (_caret < length) {
                _codes.erase(_codes.begin() + _caret);
                Edited();
            }
            break;
        case InputKey::Left:
            _caret = std::max(_caret - 1, 0);
            break;
        case InputKey::Right:
            _caret = std::min(_caret + 1, length);
            break;
        case InputKey::Home:
            _caret = 0;
            break;
        case InputKey::End:
            _caret = length;
            break;
        case InputKey::Enter:
            // Submitted comes before the EndEdit that Blur raises. If a handler has already taken
            // the focus away, Blur returns without raising EndEdit again.
            Submitted.Raise(_value);
            if (settings.blurOnSubmit) {
                Blur();
            }
            break;
        case InputKey::Escape:
            Blur();
            break;
    }
    // Restarting the blink makes the caret visible right after a key, so its movement can be
    // followed.
    _blink = 0.0f;
    PlaceCaret();
}

void InputField::Edited() {
    _value = EncodeUtf8(_codes);
    _blink = 0.0f;
    ShowText();
    ValueChanged.Raise(_value);
}

void InputField::OnPointerClick(PointerEvent& event) {
    event.used = true;
    Focus();
}

void InputField::ShowText() {
    if (Text* text = textComponent.Get()) {
        // Typed markup is shown as plain characters, matching how PlaceCaret measures the text.
        text->layout.richText = false;
        text->text = _value;
    }
    if (Text* hint = placeholder.Get()) {
        hint->GetObject().SetActive(_value.empty() && !IsFocused());
    }
    PlaceCaret();
}

// The caret sits after the text before it, measured unwrapped in the text's own layout.
void InputField::PlaceCaret() {
    Image* caret = _caretImage.Get();
    Text* text = textComponent.Get();
    if (!caret) {
        return;
    }
    // The caret shows in the first half of each period: at 0.53 seconds a half, a `_blink` of 1.3
    // leaves 0.24 after fmod, so it is visible.
    caret->GetObject().SetActive(IsFocused() &&
                                 std::fmod(_blink, 2.0f * settings.caretBlinkSeconds) < settings.caretBlinkSeconds);
    if (!text || !text->Rect()) {
        return;
    }
    const std::shared_ptr<Font> font = text->font ? text->font : Font::Default();
    const RectTransform& area = *text->Rect();
    const std::string before = EncodeUtf8(_codes.substr(0, _caret));
    TextLayoutSettings measure = text->layout;
    measure.richText = false;
    const float width = font ? MeasureText(before, *font, measure, -1.0f).x : 0.0f;
    const float full = font ? MeasureText(_value, *font, measure, -1.0f).x : 0.0f;
    const UiRect rect = area.LocalRect();
    float left = rect.min.x;
    if (measure.horizontal == HorizontalAlign::Centre) {
        left = rect.Centre().x - full * 0.5f;
    } else if (measure.horizontal == HorizontalAlign::Right) {
        left = rect.max.x - full;
    }
    // The text's rectangle to the field's: both are children-or-self of the field, compare on screen.
    const RectTransform* field = GetObject().Get<RectTransform>();
    if (!field) {
        return;
    }
    const vec2 screen = area.ToScreen().Apply({left + width, rect.Centre().y});
    const vec2 inField = field->ScreenToLocal(screen);
    RectTransform* caretRect = caret->Rect();
    const UiRect fieldRect = field->LocalRect();
    // Converts from the field's local space to an offset from the caret's anchor at the left edge,
    // half way up.
    caretRect->anchoredPosition = {inField.x - fieldRect.min.x, inField.y - fieldRect.Centre().y};
    caretRect->sizeDelta = {settings.caretWidth, measure.fontSize * 1.1f};
}

void InputField::OnFrame() {
    if (IsFocused()) {
        _blink += Time::UnscaledDelta();
        PlaceCaret();
    }
}

void InputField::OnDisable() {
    // Disabling a focused field ends the edit in full, EndEdit included, whereas OnDestroy just
    // empties the slot and raises nothing.
    Blur();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    if (IsFocused()) {
        FocusedField().Reset();
    }
}

}  // namespace jv
