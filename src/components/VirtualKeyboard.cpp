/*
 * Carries key presses from the on-screen keyboard into the input field and shows or hides the area
 * around it. OnStart wires the keyboard's callbacks to Append and RemoveLast, which rewrite the
 * field's whole value, and OnInputFieldChange copies that value to _currentText. OnFrame holds the
 * focus on the field for as long as it is active.
 */
#include "components/VirtualKeyboard.h"

#include <algorithm>

#include "components/AnimationHelper.h"
#include "components/KeyboardFunction.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

namespace VirtualKeyboard {

void VirtualKeyboard::OnStart() {
    jv::InputField* field = _settings.inputAnswer;
    KeyboardFunction* keyboard = _settings.keyboard;
    // Without both a field and a keyboard nothing is wired; the other methods test their pointers
    // again for the same reason.
    if (!field || !keyboard) {
        return;
    }
    field->Submitted.Subscribe(this, &VirtualKeyboard::OnInputFieldSubmit);
    field->ValueChanged.Subscribe(*this, [this](const std::string&) { OnInputFieldChange(); });
    keyboard->GetObject().SetActive(true);
    keyboard->onKeyPressEvent = [this](const std::string& typed) { Append(typed); };
    keyboard->onBackKeyPressEvent = [this] { RemoveLast(); };
    keyboard->onEnterKeyPressEvent = [this] { Append("\n"); };
}

void VirtualKeyboard::OnFrame() {
    jv::InputField* field = _settings.inputAnswer;
    // A field that is inactive is left alone, so ShowKeyboard(false) is not undone by a new focus
    // on the next frame.
    if (field && field->GetObject().ActiveInHierarchy() && !field->IsFocused()) {
        field->Focus();
    }
}

void VirtualKeyboard::Append(const std::string& text) {
    if (jv::InputField* field = _settings.inputAnswer) {
        field->SetValue(field->Value() + text);
    }
}

void VirtualKeyboard::RemoveLast() {
    jv::InputField* field = _settings.inputAnswer;
    // pop_back on an empty string is undefined, so back on an empty field must stop here.
    if (!field || field->Value().empty()) {
        return;
    }
    std::string text = field->Value();
    text.pop_back();
    field->SetValue(std::move(text));
}

void VirtualKeyboard::OnInputFieldSubmit(const std::string& message) {
    jv::InputField* field = _settings.inputAnswer;
    // An empty submission leaves the field as it is.
    if (message.empty() || !field) {
        return;
    }
    field->SetValue("");
    field->GetObject().SetActive(true);
    field->Focus();
}

void VirtualKeyboard::OnInputFieldChange() {
    if (_settings.inputAnswer) {
        _currentText = _settings.inputAnswer->Value();
    }
}

void VirtualKeyboard::SetAreaShown(bool shown) {
    if (jv::CanvasGroup* area = _settings.inputArea) {
        area->interactable = shown;
        area->blocksRaycasts = shown;
    }
}

void VirtualKeyboard::ShowKeyboard(bool flag) {
    jv::InputField* field = _settings.inputAnswer;
    jv::CanvasGroup* area = _settings.inputArea;
    if (flag) {
        // The area takes input only once the fade has completed, though the field itself is
        // activated and focused at once.
        AnimationHelper::lerpMe(
            this, kAreaFadeSeconds,
            [area](float value) {
                if (area) {
                    // The clamp keeps the alpha within 0 to 1 whatever value the fade passes in.
                    area->alpha = std::clamp(value, 0.0f, 1.0f);
                }
            },
            [this] { SetAreaShown(true); });
        if (field) {
            field->GetObject().SetActive(true);
            field->Focus();
        }
    } else {
        SetAreaShown(false);
        if (area) {
            area->alpha = 0.0f;
        }
        if (field) {
            field->SetValue("");
            // Focus is given up before the field is deactivated; from then on OnFrame does not ask
            // for it again.
            field->Blur();
            field->GetObject().SetActive(false);
        }
    }
    if (_settings.keyboard) {
        _settings.keyboard->ShowKeyboard(0.0f);
    }
}

}  // namespace VirtualKeyboard
