#pragma once
// The facade a typing game talks to: Init chains the keyboard's key, enter and back callbacks and shows it,
// OnType reports each typed character lower-cased, ExpectNewLetter passes the hint ("-1" for none), and
// Dispose detaches it again before the level goes away.
//
// Each frame the facade either asks the keyboard to show (so a hidden keyboard comes back at the next
// frame) or, with `IsUsingDoneButton`, raises OnClickedDone.
//
// Two class-wide counters count typed characters: GetPressedLetterCount reads one (clearing it on request),
// GetAllPressedCount reads and always clears the other.

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace VirtualKeyboard {

class KeyboardFunction;

struct KeyboardFacadeSettings {
    KeyboardFunction* keyboardFunction = nullptr;
    bool isUsingDoneButton = false;  // raise OnClickedDone each frame instead of keeping the keyboard shown
};

class Keyboard : public jv::Component {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kQuickFadeSeconds = 0.01f;

    explicit Keyboard(KeyboardFacadeSettings settings)
        : IsUsingDoneButton(settings.isUsingDoneButton), _keyboardFunction(settings.keyboardFunction) {}

    jv::Event<char> OnType;
    jv::Event<> OnClickedDone;
    jv::Event<> OnClickedEnter;
    jv::Event<> OnClickedBack;
    bool IsUsingDoneButton;

    void Init();
    void Dispose();
    void Show(bool delay);
    void Hide(bool delay);
    void ExpectNewLetter(const std::string& letter);
    bool IsActive() const;

    static int GetPressedLetterCount(bool reset);
    static int GetAllPressedCount();

    void KeyboardUpdateOnTouchScreen(const std::string& input);
    // Characters a physical keyboard produced this frame; the first is handled as a typed one.
    void KeyboardUpdateOnEditor(std::string_view typedThisFrame);
    void OnPressEnter() { OnClickedEnter.Raise(); }
    void OnPressBack() { OnClickedBack.Raise(); }

    KeyboardFunction* Function() const { return _keyboardFunction; }

protected:
    void OnFrame() override;

private:
    static inline int _allPresssedLetterCount = 0;
    static inline int _presssedLetterCount = 0;

    KeyboardFunction* _keyboardFunction = nullptr;
};

}  // namespace VirtualKeyboard

namespace Managers {
// Kept with the keyboard; it has no behaviour of its own.
class KeyboardActivityManager : public jv::Component {};
}  // namespace Managers
