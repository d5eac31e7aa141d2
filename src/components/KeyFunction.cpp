/*
 * Turns touch events on one key's input area into selection, visuals and a KeyPressEvent.
 * Initialize subscribes four handlers to the input area and Dispose removes them. The selected
 * key, its pointer id and IsInputDown live in the KeyboardFunction, so a press on one key can end
 * the selection of another. For sliding keys a press selects, entering moves the selection,
 * exiting clears the visuals and release raises the event; the other keys raise it on press.
 */
#include "components/KeyFunction.h"

#include <cctype>

#include "components/KeyboardFunction.h"
#include "core/PlayerInputBase.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VirtualKeyboard {
namespace {

std::string Cased(std::string text, bool upper) {
    for (char& c : text) {
        // toupper and tolower are undefined for negative values other than EOF, so the byte goes
        // through unsigned char first. Each byte is cased on its own.
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
    }
    return text;
}

const jv::Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void KeyFunction::Initialize(KeyboardFunction& keyboardFunctionRef, const std::string& keyText) {
    if (auto* input = _settings.keyInput) {
        input->Selected.Subscribe(this, &KeyFunction::OnObjectSelected);
        input->Released.Subscribe(this, &KeyFunction::OnObjectReleased);
        input->Entered.Subscribe(this, &KeyFunction::OnObjectEntered);
        input->Exited.Subscribe(this, &KeyFunction::OnObjectExited);
    }
    _keyboardFunctionRef = &keyboardFunctionRef;
    _bg = GetObject().Get<jv::Image>();
    if (_bg) {
        // Later resets restore this colour, so it has to be read before a press tints the
        // background.
        _bgOrgColor = _bg->colour;
    }
    if (IsCharacterKey()) {
        SetKeyVisual(keyText);
    }
}

void KeyFunction::Dispose() {
    if (auto* input = _settings.keyInput) {
        input->Selected.Unsubscribe(this, &KeyFunction::OnObjectSelected);
        input->Released.Unsubscribe(this, &KeyFunction::OnObjectReleased);
        input->Entered.Unsubscribe(this, &KeyFunction::OnObjectEntered);
        input->Exited.Unsubscribe(this, &KeyFunction::OnObjectExited);
    }
}

void KeyFunction::SetKeyVisual(const std::string& t) {
    _caption = t;
    if (_settings.text) {
        _settings.text->SetText(t);
    }
    if (_settings.textKeyUp) {
        _settings.textKeyUp->SetText(t);
    }
}

void KeyFunction::ShowStringKey(bool flag) {
    if (_settings.text) {
        _settings.text->GetObject().SetActive(flag);
    }
    if (_settings.icon) {
        _settings.icon->GetObject().SetActive(!flag);
    }
}

void KeyFunction::ChangeBackgroundToWhite(bool flag, const jv::Sprite& filled, const jv::Sprite& plain) {
    // Only a key with an icon reacts; the others return before their background is touched.
    if (!_settings.icon) {
        return;
    }
    _settings.icon->sprite = flag ? filled : plain;
    SetBackground(flag ? kWhite : _bgOrgColor);
}

void KeyFunction::SetUppercase(bool flag) {
    // Recasing the stored caption changes what GetKeyStr returns as well as both texts: q becomes
    // Q and back.
    SetKeyVisual(Cased(_caption, flag));
}

void KeyFunction::ScaleReset() {
    // Space is left out so that a reset does not cut its flash short; the delayed call in
    // FlashSpace restores its colour.
    if (_settings.keyCode != KeyCode::Space) {
        SetBackground(_bgOrgColor);
    }
    if (jv::Object* area = GetInputAreaTransform()) {
        area->SetLocalScale(jv::vec3(1.0f));
    }
}

void KeyFunction::ScaleUp() {
    if (jv::Object* area = GetInputAreaTransform()) {
        area->SetLocalScale(jv::vec3(kHintScale, kHintScale, 1.0f));
    }
}

void KeyFunction::KeyUpCanvasShow() {
    if (_settings.keyUpCanvas) {
        _settings.keyUpCanvas->alpha = 1.0f;
    }
}

void KeyFunction::KeyUpCanvasHide() {
    if (_settings.keyUpCanvas) {
        _settings.keyUpCanvas->alpha = 0.0f;
    }
}

bool KeyFunction::IsPreviewShowing() const {
    return _settings.keyUpCanvas && _settings.keyUpCanvas->alpha > 0.0f;
}

jv::Colour KeyFunction::BackgroundColour() const {
    return _bg ? _bg->colour : _bgOrgColor;
}

void KeyFunction::RestoreBackground() {
    SetBackground(_bgOrgColor);
}

jv::Object* KeyFunction::GetInputAreaTransform() const {
    return _settings.keyInput ? &_settings.keyInput->GetObject() : nullptr;
}

void KeyFunction::PressKey() {
    KeyPressEvent.Raise(*this);
}

void KeyFunction::SetBackground(jv::Colour colour) {
    if (_bg) {
        _bg->colour = colour;
    }
}

void KeyFunction::Select(int pointerId) {
    // The key selected before is not reset here; when a finger slides, that key's own exit handler
    // clears its preview and colour.
    _keyboardFunctionRef->SetSelectedKey(this, pointerId);
    KeyUpCanvasShow();
    SetBackground(_settings.bgPressedColor);
}

void KeyFunction::OnObjectSelected(const jv::PointerEvent& data) {
    if (!_keyboardFunctionRef) {
        return;
    }
    KeyboardFunction& keyboard = *_keyboardFunctionRef;
    if (Slides()) {
        KeyFunction* held = keyboard.GetSelectedKey();
        if (held && keyboard.GetSelectedPointerID() != data.pointerId) {
            // A second finger: the first finger's key gives up its preview and pressed look, so nothing of
            // its selection stays on screen once this key is typed.
            held->KeyUpCanvasHide();
            held->RestoreBackground();
            keyboard.SetSelectedKey(this, data.pointerId);
            PressKey();
            KeyUpCanvasHide();
            // With no key selected the first finger's later release returns early, and with
            // IsInputDown false its sliding selects nothing until a new press.
            keyboard.SetSelectedKey(nullptr, -1);
            keyboard.IsInputDown = false;
            return;
        }
        keyboard.IsInputDown = true;
        Select(data.pointerId);
        return;
    }
    if (_settings.keyCode == KeyCode::Space) {
        FlashSpace();
    }
    PressKey();
}

void KeyFunction::FlashSpace() {
    SetBackground(_settings.bgPressedColor);
    jv::Tweens::DelayedCall(*this, kSpaceFlashSeconds, [this] { SetBackground(_bgOrgColor); });
}

void KeyFunction::OnObjectEntered(const jv::PointerEvent& data) {
    // A pointer that passes over keys while IsInputDown is false selects none of them, and only
    // sliding keys can take a selection over.
    if (!_keyboardFunctionRef || !_keyboardFunctionRef->IsInputDown || !Slides()) {
        return;
    }
    KeyboardFunction& keyboard = *_keyboardFunctionRef;
    KeyFunction* held = keyboard.GetSelectedKey();
    if (held && keyboard.GetSelectedPointerID() != data.pointerId) {
        held->PressKey();
        held->KeyUpCanvasHide();
        return;
    }
    Select(data.pointerId);
}

void KeyFunction::OnObjectExited(const jv::PointerEvent&) {
    if (!_keyboardFunctionRef || !_keyboardFunctionRef->IsInputDown) {
        return;
    }
    // Only the visuals go; the keyboard still holds its selected key, so a following entry or
    // release has a selection to work with.
    KeyUpCanvasHide();
    SetBackground(_bgOrgColor);
}

void KeyFunction::OnObjectReleased(const jv::PointerEvent&) {
    // After a second finger has typed, no key is selected, so its own release stops here and does
    // not type the letter twice.
    if (!_keyboardFunctionRef || !Slides() || !_keyboardFunctionRef->GetSelectedKey()) {
        return;
    }
    KeyboardFunction& keyboard = *_keyboardFunctionRef;
    KeyUpCanvasHide();
    keyboard.IsInputDown = false;
    // Handlers run with IsInputDown already false but the selected key still set; it is cleared
    // only afterwards.
    PressKey();
    keyboard.SetSelectedKey(nullptr, -1);
    SetBackground(_bgOrgColor);
}

}  // namespace VirtualKeyboard
