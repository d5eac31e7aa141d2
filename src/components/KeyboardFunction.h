#pragma once
// The on-screen keyboard: three rows of character keys with their captions in three layouts (letters,
// numbers, symbols), the command keys, a shift state, slide-to-type selection and the expected-letter
// hint. Its keys (KeyFunction) report to PressKey; what a key does is decided here:
//   Back, Enter       -> onBackKeyPressEvent, onEnterKeyPressEvent
//   Space             -> onKeyPressEvent(" ")
//   Capslock          -> letters: shift on/off; numbers <-> symbols
//   Normal            -> types the selected character key (clearing the hint first when it was the hinted one)
//   BG                -> types the selected character key
//   NumberChange, KeyboardClose -> nothing
//
// Selection: no key selected (pointer -1) -> a character key pressed (IsInputDown, key and pointer) ->
// the finger slides (the selection follows the key entered) -> release types the selected key and clears
// the selection.
//
// The hint (ExpectNewLetter): the first character key whose caption equals the letter exactly gets its
// touch area scaled by 1.5 and moved in front of every other key. The first call waits for the end of the
// frame, so that the rows have been laid out. "-1" clears the hint.
//
// Show and hide fade the canvas group; a hidden keyboard takes no touches.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "components/KeyFunction.h"
#include "core/TweenWrapper.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

namespace jv {
class CanvasGroup;
class RowLayout;
}  // namespace jv

namespace VirtualKeyboard {

enum class KeyboardLayout { Characters = 0, Numbers = 1, Symbols = 2 };

struct KeyConversion {
    std::string character;
    std::string number;
    std::string symbol;
};

// A spacer of a row; `CapsLine` marks the spacers of the row that holds the shift key.
class Spacer : public jv::Component {
public:
    explicit Spacer(bool capsLine = false) : CapsLine(capsLine) {}
    bool CapsLine;
};

struct KeyboardSettings {
    jv::CanvasGroup* canvasKeyboard = nullptr;
    std::vector<KeyConversion> line1;  // captions of the character keys, row by row
    std::vector<KeyConversion> line2;
    std::vector<KeyConversion> line3;
    std::vector<jv::Object*> lines;  // the parents of the keys of rows 1, 2 and 3
    jv::Sprite spriteShiftFill;      // the shift key's icon when shift is on
    jv::Sprite spriteShift;          // and when it is off
};

class KeyboardFunction : public jv::Component {
public:
    static constexpr const char* kNoLetter = "-1";
    static constexpr float kWideScreenRatio = 1.5f;  // height / width below which the keys get fixed sizes
    static constexpr jv::vec2 kWideCharacterKey{120.0f, 100.0f};
    static constexpr jv::vec2 kWideCommandKey{130.0f, 100.0f};
    static constexpr float kSpacerInset = 7.0f;

    explicit KeyboardFunction(KeyboardSettings settings);

    std::function<void(const std::string&)> onKeyPressEvent;
    std::function<void()> onBackKeyPressEvent;
    std::function<void()> onEnterKeyPressEvent;
    bool IsInputDown = false;

    void Initialize(bool startedActive);
    void Dispose();
    void ShowKeyboard(float delay);
    void HideKeyboard(float delay);
    bool IsShowing() const { return _isShowing; }

    void PressKey(KeyFunction& key);
    void ExpectNewLetter(const std::string& letter);
    void SetCollidersOfExpectedLetter();
    void setLayout(KeyboardLayout layout);
    void setNormalKeyMapping(int line, KeyboardLayout layout);
    const std::vector<KeyConversion>& getLineData(int i) const;
    void turnCapslock();
    void SetSizes();

    void SetSelectedKey(KeyFunction* key, int pointerId);
    KeyFunction* GetSelectedKey() const { return _selectedKey.Get(); }
    int GetSelectedPointerID() const { return _selectedPointerID; }

    const std::string& ExpectedLetter() const { return _expectedLetter; }
    KeyboardLayout CurrentLayout() const { return _currentLayout; }
    bool IsCapslockOn() const { return _isCapslockOn; }
    const std::vector<KeyFunction*>& NormalKeys() const { return _normalKeys; }
    KeyFunction* ExpectedKey() const { return _expectedKey.Get(); }

private:
    jv::Routine WaitOneFrame(std::string letter);
    void ApplyExpectedLetter(const std::string& letter);
    void CollectKeys();
    void ResetTouchAreas();
    void RebuildLayout();
    void Fade(float from, float to, float seconds);
    void ApplyShift();
    std::vector<KeyFunction*> ActiveKeys() const;
    KeyFunction* FirstKeyOf(KeyCode code) const;
    void SetRowsSizeChildren(bool sizeChildren);

    KeyboardSettings _settings;
    std::vector<KeyConversion> _joinedLines;
    bool _isCapslockOn = false;
    bool _isShowing = true;
    KeyboardLayout _currentLayout = KeyboardLayout::Characters;
    std::vector<KeyFunction*> _allKeys;
    std::vector<KeyFunction*> _normalKeys;
    MiniGameSystem::TweenWrapper _delayTween;
    bool _initalizedSet = false;
    int _selectedPointerID = -1;
    jv::Ref<KeyFunction> _selectedKey;
    std::string _expectedLetter = kNoLetter;
    jv::Ref<KeyFunction> _expectedKey;
    bool _initialized = false;
};

// Moves a UI element under another parent, keeping where it is on screen (its own scale aside).
void ReparentKeepingPlace(jv::Object& element, jv::Object& parent);

}  // namespace VirtualKeyboard
