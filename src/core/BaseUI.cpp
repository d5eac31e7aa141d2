/*
 * Runs the open and close sequence of a screen around the hooks its subclass supplies. The state
 * flags change before the hooks run, so a hook that calls the same method again returns at once
 * instead of recursing.
 */
#include "core/BaseUI.h"

#include "engine/scene/Object.h"

namespace MiniGameSystem {

// The interface is not itself a component, hence the cast; with several matches, component order
// decides.
ISaltScripts* FindSaltScripts(const jv::Object& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* salt = dynamic_cast<ISaltScripts*>(&object.ComponentAt(i))) {
            return salt;
        }
    }
    return nullptr;
}

void BaseUI::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    OnInitialize();
}

void BaseUI::Open(const Parameters& parameters) {
    if (_isOpen) {
        return;
    }
    _isOpen = true;
    OnBeforeOpen(parameters);
    ShowContent(true);
    OnAfterOpen(parameters);
    Opened.Raise();
}

void BaseUI::Close(Action onComplete) {
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    OnBeforeClose();
    ShowContent(false);
    OnAfterClose();
    Closed.Raise();
    if (onComplete) {
        onComplete();
    }
}

void BaseUI::ShowContent(bool shown) {
    ISaltScripts* salt = FindSaltScripts(GetObject());
    if (!salt) {
        GetObject().SetActive(shown);
    } else if (shown) {
        salt->Enable();
    } else {
        salt->Disable();
    }
}

}  // namespace MiniGameSystem
