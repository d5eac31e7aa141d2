#pragma once
// The checklist panel: one icon a forbidden item of the current rider, in the item's slot, ticked when it
// is found. Tapping an icon asks the controller to pulse its item. A hidden slot's icon object is inactive,
// so it cannot be tapped; a ticked icon's input is off.
// Animation triggers: "In" (the panel comes in) and "Out".

#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

class GenericInputHandler;

namespace jv {
class Animator;
class Text;
}  // namespace jv

namespace MiniGames::GetReady_Minigame::GetReadyScripts {

class ForbiddenItem;

// One checklist slot's touch, on the slot's icon object (with its GenericInputHandler).
class IconInput : public jv::Component {
public:
    static constexpr float kTapGuardSeconds = 0.4f;

    explicit IconInput(int iconId) : _iconId(iconId) {}

    int IconId() const { return _iconId; }

    void Init();
    void EnableInput();
    void DisableInput();

private:
    void OnSelected(const jv::PointerEvent& data);

    int _iconId = 0;
    GenericInputHandler* _inputHandler = nullptr;
    bool _onSelectedDelay = false;
};

struct ChecklistSettings {
    jv::Animator* animator = nullptr;
    std::vector<jv::Text*> iconList;    // one a slot; each icon object also holds the slot's IconInput
    std::vector<jv::Object*> tickList;  // one a slot
    std::vector<IconInput*> iconInputList;
    jv::vec3 tickDefaultScale{1.0f};
};

class Checklist : public jv::Component {
public:
    static constexpr float kTickSeconds = 0.5f;

    explicit Checklist(ChecklistSettings settings) : _settings(std::move(settings)) {}

    void Init();
    void Icons_Set(const std::vector<ForbiddenItem*>& items);
    void Anim_In();
    void Anim_Out();
    void SetIconFounded(int slot);
    void SetIconInputDisabled(int slot);
    void SetAllIconInputs_Enabled();
    void SetAllIconInputs_Disabled();

    const ChecklistSettings& Settings() const { return _settings; }

private:
    template <class T>
    static T* At(const std::vector<T*>& list, int slot);

    ChecklistSettings _settings;
};

// The empty play area: a tap there makes every item still hidden on the rider pulse (a hint).
class EmptyInputCollider : public jv::Component {
public:
    static constexpr float kTapGuardSeconds = 0.4f;

    explicit EmptyInputCollider(GenericInputHandler* inputHandler) : _inputHandler(inputHandler) {}

    void Control_Activate();
    void Control_DeActivate();

private:
    void EmptySelect(const jv::PointerEvent& data);

    GenericInputHandler* _inputHandler = nullptr;
    bool _delay = false;
};

}  // namespace MiniGames::GetReady_Minigame::GetReadyScripts
