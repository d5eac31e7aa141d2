#pragma once
// Binds the on-screen keyboard to a text input field: typed captions are appended to the field, back
// removes its last character (nothing when it is empty) and enter appends a line break. The field keeps
// the focus while the binding runs, and a submitted non-empty message clears it for the next one.
// ShowKeyboard(true) fades the field's area in over 0.2 s and focuses the field; ShowKeyboard(false)
// makes the area transparent and inert, clears the text and lets go of the field. Either way the
// on-screen keyboard itself is shown at once.

#include <string>

#include "engine/scene/Component.h"

namespace jv {
class CanvasGroup;
class InputField;
}  // namespace jv

namespace VirtualKeyboard {

class KeyboardFunction;

struct VirtualKeyboardSettings {
    KeyboardFunction* keyboard = nullptr;
    jv::InputField* inputAnswer = nullptr;
    jv::CanvasGroup* inputArea = nullptr;
};

class VirtualKeyboard : public jv::Component {
public:
    static constexpr float kAreaFadeSeconds = 0.2f;

    explicit VirtualKeyboard(VirtualKeyboardSettings settings) : _settings(settings) {}

    void ShowKeyboard(bool flag);
    void OnInputFieldSubmit(const std::string& message);
    void OnInputFieldChange();

    const std::string& CurrentText() const { return _currentText; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Append(const std::string& text);
    void RemoveLast();
    void SetAreaShown(bool shown);

    VirtualKeyboardSettings _settings;
    std::string _currentText;
};

}  // namespace VirtualKeyboard
