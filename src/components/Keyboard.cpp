/*
 * Connects a KeyboardFunction to the game: key callbacks come in, and single lower-case letters go
 * out through OnType while two counts rise. Init installs the callbacks and Dispose removes them.
 * Calls that need the keyboard do nothing while none is set.
 */
#include "components/Keyboard.h"

#include <cctype>

#include "components/KeyboardFunction.h"
#include "engine/scene/Object.h"

namespace VirtualKeyboard {

void Keyboard::Init() {
    _allPresssedLetterCount = 0;
    _presssedLetterCount = 0;
    if (!_keyboardFunction) {
        return;
    }
    _keyboardFunction->onKeyPressEvent = [this](const std::string& input) { KeyboardUpdateOnTouchScreen(input); };
    _keyboardFunction->onEnterKeyPressEvent = [this] { OnPressEnter(); };
    _keyboardFunction->onBackKeyPressEvent = [this] { OnPressBack(); };
    // The callbacks are in place before this call, so a key event raised during it would find its
    // handler.
    _keyboardFunction->Initialize(true);
}

void Keyboard::Dispose() {
    if (!_keyboardFunction) {
        return;
    }
    _keyboardFunction->Dispose();
    _keyboardFunction->onKeyPressEvent = nullptr;
    _keyboardFunction->onEnterKeyPressEvent = nullptr;
    _keyboardFunction->onBackKeyPressEvent = nullptr;
}

void Keyboard::Show(bool delay) {
    if (_keyboardFunction) {
        // The delay flag only picks the fade time passed on; the call itself is made at once.
        _keyboardFunction->ShowKeyboard(delay ? kFadeSeconds : kQuickFadeSeconds);
    }
}

void Keyboard::Hide(bool delay) {
    if (_keyboardFunction) {
        _keyboardFunction->HideKeyboard(delay ? kFadeSeconds : kQuickFadeSeconds);
    }
}

void Keyboard::ExpectNewLetter(const std::string& letter) {
    if (_keyboardFunction) {
        _keyboardFunction->ExpectNewLetter(letter);
    }
}

bool Keyboard::IsActive() const {
    return _keyboardFunction && _keyboardFunction->IsActiveAndEnabled();
}

int Keyboard::GetPressedLetterCount(bool reset) {
    const int count = _presssedLetterCount;
    if (reset) {
        _presssedLetterCount = 0;
    }
    return count;
}

int Keyboard::GetAllPressedCount() {
    // The two counts rise together but reset separately, so reading this one leaves the other
    // intact.
    const int count = _allPresssedLetterCount;
    _allPresssedLetterCount = 0;
    return count;
}

void Keyboard::KeyboardUpdateOnTouchScreen(const std::string& input) {
    if (input.empty()) {
        return;
    }
    // Only the first byte is used: Q raises q, and a longer text still counts as one letter.
    const char typed = static_cast<char>(std::tolower(static_cast<unsigned char>(input.front())));
    ++_allPresssedLetterCount;
    ++_presssedLetterCount;
    OnType.Raise(typed);
}

void Keyboard::KeyboardUpdateOnEditor(std::string_view typedThisFrame) {
    if (!typedThisFrame.empty()) {
        // Further characters of the same frame are dropped: ab types a alone.
        KeyboardUpdateOnTouchScreen(std::string(1, typedThisFrame.front()));
    }
}

void Keyboard::OnFrame() {
    if (IsUsingDoneButton) {
        OnClickedDone.Raise();
    } else {
        Show(false);
    }
}

}  // namespace VirtualKeyboard
