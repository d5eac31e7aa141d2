/*
 * Keeps one map per screen family, from enumeration key to a pointer it does not own, and opens
 * and closes screens through those maps. Initialize has to run first, since until then the maps
 * are empty and each keyed call finds nothing. Switching a panel or popup looks up the target,
 * closes the recorded screen, records the new key and then opens the target. Overlays are kept as
 * a list of open keys instead, and transitions leave no record. The maps belong to one manager,
 * while the records are static and so are shared by all managers and outlive them.
 */
#include "core/UIManager.h"

#include <algorithm>

#include "core/Extensions.h"
#include "core/GameTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace MiniGameSystem {
namespace {

// Returns null after logging, so callers test the result before using it. Code that wants a silent
// miss, such as OpenPanel, searches the map itself.
template <class Screen, class Key>
Screen* Find(const std::map<Key, Screen*>& screens, Key key, const char* kind) {
    const auto found = screens.find(key);
    if (found == screens.end()) {
        jv::Log::Error("No {} is registered under key {}", kind, ToInt(key));
        return nullptr;
    }
    return found->second;
}

}  // namespace

template <class Screen, class Key>
void UIManager::Register(std::map<Key, Screen*>& screens, Key (Screen::*key)() const) {
    for (Screen* screen : GetObject().GetAllInChildren<Screen>(true)) {
        const Key type = (screen->*key)();
        // emplace leaves an existing entry untouched, so the first screen found under a key keeps
        // it.
        if (!screens.emplace(type, screen).second) {
            jv::Log::Error("A second screen is registered under key {}; it is left out", ToInt(type));
        }
    }
}

void UIManager::Initialize() {
    // All four maps are filled before the first screen is initialised, so a screen's Initialize
    // can already look up any other registered screen.
    Register(_panels, &PanelUI::PanelType);
    Register(_popups, &PopupUI::PopupType);
    Register(_overlays, &OverlayUI::OverlayType);
    Register(_transitions, &TransitionUI::TransitionType);
    // Walks the children again rather than the map, so a screen left out for a duplicate key is
    // still initialised.
    for (PanelUI* panel : GetObject().GetAllInChildren<PanelUI>(true)) {
        panel->Initialize();
    }
    for (PopupUI* popup : GetObject().GetAllInChildren<PopupUI>(true)) {
        popup->Initialize();
    }
    for (OverlayUI* overlay : GetObject().GetAllInChildren<OverlayUI>(true)) {
        overlay->Initialize();
    }
    for (TransitionUI* transition : GetObject().GetAllInChildren<TransitionUI>(true)) {
        transition->Initialize();
    }
    ChangePanel(_settings.startPanel);
    if (_settings.initializeFloatingOverlays) {
        _settings.initializeFloatingOverlays();
    }
}

void UIManager::ChangePanel(PanelTypes type, Action action) {
    // The target is looked up before anything is closed, so an unknown key leaves the current
    // panel open and recorded.
    PanelUI* next = Find(_panels, type, "panel");
    if (!next) {
        return;
    }
    if (_activePanelType) {
        if (PanelUI* active = Find(_panels, *_activePanelType, "panel")) {
            active->Close();
        }
    }
    // Recorded before Open, so code that runs inside Open already sees the new type. Asking for
    // the active panel again closes and reopens it.
    _activePanelType = type;
    next->Open();
    if (action) {
        action();
    }
}

void UIManager::OpenPanel(PanelTypes type, Action action) {
    // Searches the map directly instead of through Find, so an unregistered key logs nothing.
    const auto found = _panels.find(type);
    if (found != _panels.end() && !found->second->GetObject().ActiveInHierarchy()) {
        found->second->Open();
    }
    if (action) {
        action();
    }
}

// Closing the recorded panel this way leaves its record in place, so the next ChangePanel calls
// Close on it once more.
void UIManager::ClosePanel(PanelTypes type, Action action) {
    const auto found = _panels.find(type);
    if (found != _panels.end() && found->second->GetObject().ActiveInHierarchy()) {
        found->second->Close();
    }
    if (action) {
        action();
    }
}

void UIManager::ChangeToPopup(PopupTypes type, const BaseUI::Parameters& parameters, Action action) {
    PopupUI* next = Find(_popups, type, "popup");
    if (!next) {
        return;
    }
    if (_activePopupType) {
        if (PopupUI* active = Find(_popups, *_activePopupType, "popup")) {
            active->Close();
        }
    }
    _activePopupType = type;
    next->Open(parameters);
    if (action) {
        action();
    }
}

void UIManager::CloseCurrentPopup(Action action) {
    if (!_activePopupType) {
        if (action) {
            action();
        }
        return;
    }
    if (PopupUI* active = Find(_popups, *_activePopupType, "popup")) {
        // The action is handed to the popup's Close instead of being run here, because closing may
        // outlast this call.
        active->Close(std::move(action));
    }
    _activePopupType.reset();
}

void UIManager::ClosePopup(PopupTypes type, Action action) {
    if (!_activePopupType) {
        return;
    }
    // Keeps a late request from closing the wrong popup: if A has been replaced by B, a close
    // meant for A leaves B open.
    if (*_activePopupType != type) {
        jv::Log::Error("Popup mismatch: asked to close popup {} while popup {} is open", ToInt(type),
                       ToInt(*_activePopupType));
        return;
    }
    CloseCurrentPopup(std::move(action));
}

void UIManager::OpenOverlay(OverlayTypes type, Action action) {
    if (!IsOverlayOpen(type)) {
        if (OverlayUI* overlay = Find(_overlays, type, "overlay")) {
            // Added only after the lookup succeeds, so a key without a screen never enters the
            // list.
            _activeOverlayTypes.push_back(type);
            overlay->Open();
        }
    }
    if (action) {
        action();
    }
}

void UIManager::CloseOverlay(OverlayTypes type, Action action) {
    if (IsOverlayOpen(type)) {
        // The key leaves the list before Close runs, so IsOverlayOpen already answers false inside
        // it.
        std::erase(_activeOverlayTypes, type);
        if (OverlayUI* overlay = Find(_overlays, type, "overlay")) {
            overlay->Close();
        }
    }
    if (action) {
        action();
    }
}

bool UIManager::IsOverlayOpen(OverlayTypes type) {
    return std::find(_activeOverlayTypes.begin(), _activeOverlayTypes.end(), type) != _activeOverlayTypes.end();
}

void UIManager::ShowTransition(int32_t type) {
    if (type < 0) {
        if (_settings.defaultTransitions.empty()) {
            jv::Log::Error("No default transition to pick from");
            return;
        }
        // PickRandom needs at least one entry, which the check above guarantees.
        type = ToInt(PickRandom(_settings.defaultTransitions));
    }
    // A non-negative number is cast without a range check; one that matches no registered
    // transition ends as Find's logged error.
    if (TransitionUI* transition = Find(_transitions, static_cast<TransitionParticleTypes>(type), "transition")) {
        transition->Open();
    }
}

void UIManager::Set2DMicroGameUnderOverlay(jv::Object& microGame) {
    if (!_settings.overlaysParent) {
        jv::Log::Error("The overlay layer is not set; the micro game stays where it is");
        return;
    }
    Set2DMicroGameUnderOverlay(microGame, *_settings.overlaysParent);
}

void UIManager::Set2DMicroGameUnderOverlay(jv::Object& microGame, jv::Object& parent) {
    microGame.SetParent(&parent);
}

// Only the records are forgotten: no screen is closed and the maps stay filled.
void UIManager::ResetRecords() {
    _activePanelType.reset();
    _activePopupType.reset();
    _activeOverlayTypes.clear();
}

}  // namespace MiniGameSystem
