#pragma once
// One key of the on-screen keyboard. The key's kind says how it answers a touch:
// - character keys (Normal) and the background area (BG) select on press, follow a sliding finger
//   (the key entered becomes the selected one) and act on release, so the key typed is the one under the
//   finger when it lifts; a second finger types its own key at once and ends the first finger's selection.
// - Space acts on press and flashes its background for 0.1 s; every other key acts on press.
// Acting raises KeyPressEvent with the key; the keyboard decides what that does (KeyboardFunction.h).
//
// A key's touch area is an EasyInputManager below it; the keyboard may move that area (the hint enlarges
// the expected key's area and puts it in front of the others). The magnified preview above a character key
// shows while it is selected.

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {
class CanvasGroup;
class Image;
class Text;
struct PointerEvent;
struct Sprite;
}  // namespace jv

namespace MiniGameSystem {
class EasyInputManager;
}

namespace VirtualKeyboard {

class KeyboardFunction;

enum class KeyCode {
    Back = 0,
    Enter = 1,
    Space = 2,
    Capslock = 3,
    NumberChange = 4,
    KeyboardClose = 5,
    Normal = 6,
    BG = 7
};

struct KeyFunctionSettings {
    KeyCode keyCode = KeyCode::Normal;
    jv::CanvasGroup* keyUpCanvas = nullptr;                // the magnified preview; may be absent
    jv::Text* text = nullptr;                              // the caption on the key; may be absent
    jv::Text* textKeyUp = nullptr;                         // the caption on the preview; may be absent
    MiniGameSystem::EasyInputManager* keyInput = nullptr;  // the touch area, a child of the key
    jv::Image* icon = nullptr;                             // the shift key's icon; absent on other keys
    jv::Colour bgPressedColor{0.8f, 0.8f, 0.8f, 1.0f};     // the background while pressed
};

class KeyFunction : public jv::Component {
public:
    static constexpr float kSpaceFlashSeconds = 0.1f;
    static constexpr float kHintScale = 1.5f;

    explicit KeyFunction(KeyFunctionSettings settings) : _settings(settings) {}

    jv::Event<KeyFunction&> KeyPressEvent;

    KeyCode GetKeyCode() const { return _settings.keyCode; }
    bool IsCharacterKey() const { return _settings.keyCode == KeyCode::Normal; }

    void Initialize(KeyboardFunction& keyboardFunctionRef, const std::string& keyText);
    void Dispose();

    void SetKeyVisual(const std::string& t);
    void ShowStringKey(bool flag);
    void ChangeBackgroundToWhite(bool flag, const jv::Sprite& filled, const jv::Sprite& plain);
    void SetUppercase(bool flag);
    const std::string& GetKeyStr() const { return _caption; }

    void ScaleReset();
    void ScaleUp();
    void KeyUpCanvasShow();
    void KeyUpCanvasHide();
    void RestoreBackground();
    jv::Object* GetInputAreaTransform() const;
    void PressKey();

    bool IsPreviewShowing() const;
    jv::Colour BackgroundColour() const;

private:
    void OnObjectSelected(const jv::PointerEvent& data);
    void OnObjectReleased(const jv::PointerEvent& data);
    void OnObjectEntered(const jv::PointerEvent& data);
    void OnObjectExited(const jv::PointerEvent& data);
    bool Slides() const { return _settings.keyCode == KeyCode::Normal || _settings.keyCode == KeyCode::BG; }
    void Select(int pointerId);
    void SetBackground(jv::Colour colour);
    void FlashSpace();

    KeyFunctionSettings _settings;
    std::string _caption;
    jv::Image* _bg = nullptr;
    jv::Colour _bgOrgColor{1.0f};
    KeyboardFunction* _keyboardFunctionRef = nullptr;
};

}  // namespace VirtualKeyboard
