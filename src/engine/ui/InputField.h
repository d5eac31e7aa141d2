#pragma once
// A one-line text input: tap to focus, then typed text (from the input system) goes in at the caret.
//
// One field is focused at a time. The input system hands typed text and editing keys to `Focused()`.
// ValueChanged is raised after every edit, Submitted on Enter (the field keeps focus unless
// `blurOnSubmit`), EndEdit when focus leaves. The caret blinks in unscaled time after the last character
// before it. An empty field shows its placeholder text.

#include <string>

#include "engine/ui/Selectable.h"

namespace jv {

class Text;
class Image;

enum class InputKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };
enum class InputContent { Standard, IntegerNumber, DecimalNumber };

struct InputFieldSettings {
    int characterLimit = 0;  // code points; 0 for none
    InputContent content = InputContent::Standard;
    bool blurOnSubmit = true;
    float caretWidth = 4.0f;  // canvas units
    float caretBlinkSeconds = 0.53f;
    Colour caretColour = Rgb(0x33205E);
};

class InputField : public Selectable, public IPointerClickHandler {
public:
    explicit InputField(InputFieldSettings settings = {}) : settings(settings) {}

    InputFieldSettings settings;
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Event<const std::string&> ValueChanged;
    Event<const std::string&> Submitted;
    Event<const std::string&> EndEdit;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value, bool notify = true);
    int Caret() const { return _caret; }

    bool IsFocused() const { return Focused() == this; }
    void Focus();
    void Blur();
    static InputField* Focused();

    // From the input system.
    void TypeText(const std::string& utf8);
    void PressKey(InputKey key);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Accepts(char32_t character) const;
    void Edited();
    void ShowText();
    void PlaceCaret();

    std::u32string _codes;
    std::string _value;
    int _caret = 0;
    float _blink = 0.0f;
    Ref<Image> _caretImage;
};

}  // namespace jv
