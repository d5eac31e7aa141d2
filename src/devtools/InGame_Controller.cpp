/*
 * Shows and hides the testers' two button panels and turns presses into calls. The console
 * property ends in SetAreLevelJumpButtonsEnabled, which raises static events; the handlers
 * connected in OnStart answer them with Init or DeInit on each panel. A press on a connected
 * button then reaches one of the panel's virtual methods, and typed input must first pass
 * ReadWholeNumber.
 */
#include "devtools/InGame_Controller.h"

#include <charconv>

#include "devtools/ConsoleBindings.h"

namespace devtools {
namespace {

void SetShown(const jv::Ref<jv::Object>& container, bool shown) {
    if (jv::Object* object = container.Get()) {
        object->SetActive(shown);
    }
}

// Drops every handler on the button, including any that other code subscribed, not just the
// panel's own.
void ClearClicks(const jv::Ref<jv::Button>& button) {
    if (jv::Button* target = button.Get()) {
        target->Clicked.Clear();
    }
}

}  // namespace

// Trims spaces and tabs, skips a leading plus sign, which from_chars would refuse, and then
// requires the parse to stop exactly at the end: " +12 " gives 12, while "12a" stops at the letter
// and fails. A value too large for int fails as well. The caller must not use number after a
// failure, since "12a" has already written 12 to it.
bool ReadWholeNumber(const std::string& text, int& number) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return false;
    }
    const std::size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+') {
        ++begin;
    }
    const auto [stop, error] = std::from_chars(begin, end, number);
    return error == std::errc() && stop == end;
}

// ----- level jump -----

void LevelOpenHelper::Init() {
    AddEvents();
    SetShown(ButtonContainer, true);
}

void LevelOpenHelper::DeInit() {
    RemoveEvents();
    SetShown(ButtonContainer, false);
}

void LevelOpenHelper::ShowButtons(bool isActive) {
    SetShown(ButtonContainer, isActive);
}

void LevelOpenHelper::AddEvents() {
    // Init can run twice with no DeInit between, because setting the property to true again raises
    // the activate event again. Without this test one press would then call its handler twice.
    if (_connected) {
        return;
    }
    _connected = true;
    if (jv::Button* last = BtnLastLevel.Get()) {
        last->Clicked.Subscribe(*this, [this] { OnOpenLastLevel(); });
    }
    if (jv::Button* next = BtnNextLevel.Get()) {
        next->Clicked.Subscribe(*this, [this] { OnOpenNextLevel(); });
    }
    if (jv::Button* set = BtnSetLevel.Get()) {
        set->Clicked.Subscribe(*this, [this] { OnSetPressed(); });
    }
}

void LevelOpenHelper::RemoveEvents() {
    ClearClicks(BtnLastLevel);
    ClearClicks(BtnNextLevel);
    ClearClicks(BtnSetLevel);
    _connected = false;
}

// The input keeps its text.
void LevelOpenHelper::OnSetPressed() {
    int level = 0;
    if (InputLevel && ReadWholeNumber(InputLevel->Value(), level)) {
        OnOpenLevel(level);
    }
}

// ----- resources -----

void ResourceHelp::Init() {
    AddEvents();
    SetShown(ButtonContainer, true);
}

void ResourceHelp::DeInit() {
    RemoveEvents();
    SetShown(ButtonContainer, false);
}

void ResourceHelp::ShowButtons(bool isActive) {
    SetShown(ButtonContainer, isActive);
}

void ResourceHelp::AddEvents() {
    if (_connected) {
        return;
    }
    _connected = true;
    if (jv::Button* coin = BtnGetCoin.Get()) {
        coin->Clicked.Subscribe(*this, [this] { Grant(InputCoinAmount.Get(), [this](int n) { OnGetCoin(n); }); });
    }
    if (jv::Button* star = BtnGetStar.Get()) {
        star->Clicked.Subscribe(*this, [this] { Grant(InputStarAmount.Get(), [this](int n) { OnGetStar(n); }); });
    }
}

void ResourceHelp::RemoveEvents() {
    ClearClicks(BtnGetCoin);
    ClearClicks(BtnGetStar);
    _connected = false;
}

void ResourceHelp::Grant(jv::InputField* input, const std::function<void(int)>& grant) {
    if (!input) {
        return;
    }
    int amount = 0;
    if (ReadWholeNumber(input->Value(), amount)) {
        grant(amount);
    }
    input->SetValue("");
}

// ----- the controller -----

void InGame_Controller::OnStart() {
    // Set first, because the last call here stores the switch through it. The handlers must also
    // be connected before that call: it raises the deactivate events, whose DeInit undoes the Init
    // calls made here and leaves both panels hidden.
    _instance = this;
    if (LevelOpenHelper* levels = _levelOpenHelper.Get()) {
        ActivateLevelJump.Subscribe(*levels, [levels] { levels->Init(); });
        DeactivateLevelJump.Subscribe(*levels, [levels] { levels->DeInit(); });
        levels->Init();
    }
    if (ResourceHelp* resources = _resourceHelper.Get()) {
        ActivateResourceButtons.Subscribe(*resources, [resources] { resources->Init(); });
        DeactivateResourceButtons.Subscribe(*resources, [resources] { resources->DeInit(); });
        resources->Init();
    }
    SetAreLevelJumpButtonsEnabled(false);
}

bool InGame_Controller::AreLevelJumpButtonsEnabled() {
    const InGame_Controller* controller = _instance.Get();
    return controller && controller->_isActive;
}

void InGame_Controller::SetAreLevelJumpButtonsEnabled(bool enabled) {
    // Without a controller the events are still raised, but no value is kept and the getter goes
    // on returning false.
    if (InGame_Controller* controller = _instance.Get()) {
        controller->_isActive = enabled;
    }
    if (enabled) {
        ActivateLevelJump.Raise();
        ActivateResourceButtons.Raise();
    } else {
        DeactivateLevelJump.Raise();
        DeactivateResourceButtons.Raise();
    }
}

void InGame_Controller::BindCommands(ConsoleBindings& bind) {
    bind.Property("Show Level Jump Buttons", "LIVE OPS", &AreLevelJumpButtonsEnabled, &SetAreLevelJumpButtonsEnabled);
}

}  // namespace devtools
