#pragma once
// The testers' panel of the in-level interface: level-jump buttons (previous, next, jump to a typed level
// number) and resource buttons (grant coins or stars). Hidden from the start until a tester sets the console
// property "Show Level Jump Buttons" (group "LIVE OPS") to true; false hides it again.
//
// InGame_Controller connects each button panel's Init to the activate event and DeInit to the deactivate event
// when it starts, and then switches the panel off. Init connects the panel's button handlers and shows its
// buttons; DeInit disconnects them and hides the buttons. A panel connects its handlers at most once, so
// showing the panel twice in a row still makes one press do one thing.

#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace devtools {

class ConsoleBindings;

class LevelOpenHelper : public jv::Component {
public:
    jv::Ref<jv::Object> ButtonContainer;
    jv::Ref<jv::Button> BtnLastLevel;
    jv::Ref<jv::Button> BtnNextLevel;
    jv::Ref<jv::Button> BtnSetLevel;
    jv::Ref<jv::InputField> InputLevel;

    virtual void OnOpenLevel(int level) = 0;  // level: the 1-based number the tester typed
    virtual void OnOpenNextLevel() = 0;
    virtual void OnOpenLastLevel() = 0;

    void Init();
    void DeInit();
    void ShowButtons(bool isActive);
    bool Connected() const { return _connected; }

private:
    void AddEvents();
    void RemoveEvents();
    void OnSetPressed();

    bool _connected = false;
};

class ResourceHelp : public jv::Component {
public:
    jv::Ref<jv::Object> ButtonContainer;
    jv::Ref<jv::Button> BtnGetCoin;
    jv::Ref<jv::Button> BtnGetStar;
    jv::Ref<jv::InputField> InputCoinAmount;
    jv::Ref<jv::InputField> InputStarAmount;

    virtual void OnGetCoin(int coinAmount) = 0;
    virtual void OnGetStar(int starAmount) = 0;

    void Init();
    void DeInit();
    void ShowButtons(bool isActive);

private:
    void AddEvents();
    void RemoveEvents();
    // Passes a whole number typed in the input to the grant, and always empties the input.
    static void Grant(jv::InputField* input, const std::function<void(int)>& grant);

    bool _connected = false;
};

struct InGameControllerSettings {
    jv::Ref<LevelOpenHelper> levelOpenHelper;
    jv::Ref<ResourceHelp> resourceHelper;
};

class InGame_Controller : public jv::Component {
public:
    static inline jv::Event<> ActivateLevelJump;
    static inline jv::Event<> DeactivateLevelJump;
    static inline jv::Event<> ActivateResourceButtons;
    static inline jv::Event<> DeactivateResourceButtons;

    explicit InGame_Controller(InGameControllerSettings settings)
        : _levelOpenHelper(settings.levelOpenHelper), _resourceHelper(settings.resourceHelper) {}

    // The current controller's switch (false when there is none). Setting it raises the activate or the
    // deactivate events every time, also when the value does not change.
    static bool AreLevelJumpButtonsEnabled();
    static void SetAreLevelJumpButtonsEnabled(bool enabled);
    static InGame_Controller* Instance() { return _instance.Get(); }

    static void BindCommands(ConsoleBindings& bind);

protected:
    void OnStart() override;

private:
    static inline jv::Ref<InGame_Controller> _instance;
    jv::Ref<LevelOpenHelper> _levelOpenHelper;
    jv::Ref<ResourceHelp> _resourceHelper;
    bool _isActive = false;
};

// Reads a whole number from a text (blanks around it allowed); false for anything else.
bool ReadWholeNumber(const std::string& text, int& number);

}  // namespace devtools
