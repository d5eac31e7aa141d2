#pragma once
// The registry of every screen. Initialize finds the screens below the manager's object (inactive ones
// too), keys them by their enumeration, initialises them (panels, popups, overlays, transitions, each in
// the order found) and opens the start panel. From then on screens open and close by key: at most one
// panel and one popup at a time, any number of overlays, and transitions that close themselves.
//
// The records of what is open (ActivePanelType, ActivePopupType, ActiveOverlayTypes) are class-wide and
// change only through this registry's operations; a screen that closes itself does not update them.
//
// Faults: a key without a registered screen logs an error and the operation does nothing else (its
// completion action is not run, except where noted); a second screen with a key already registered is
// logged and left out. ClosePopup for a type other than the open popup's logs an error and drops its
// action; with no popup open it is silent.
//
// Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/BaseUI.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

struct UIManagerSettings {
    jv::Object* overlaysParent = nullptr;                         // receives two-dimensional micro games
    jv::Object* floating3DItemOverlayUIsHandlerParent = nullptr;  // receives the chest room's key slots
    PanelTypes startPanel = PanelTypes::GamePanel;
    std::vector<TransitionParticleTypes> defaultTransitions;  // ShowTransition picks from these for "any"
    std::function<void()> initializeFloatingOverlays;         // the floating 3D overlay handler, run last
};

class UIManager : public jv::Component {
public:
    using Action = BaseUI::Action;

    explicit UIManager(UIManagerSettings settings = {}) : _settings(std::move(settings)) {}

    void Initialize();

    void ChangePanel(PanelTypes type, Action action = nullptr);
    // Open or close a registered panel without recording it; the action always runs.
    void OpenPanel(PanelTypes type, Action action = nullptr);
    void ClosePanel(PanelTypes type, Action action = nullptr);

    // Closes the open popup (no callback), records and opens the new one, then runs the action at once.
    void ChangeToPopup(PopupTypes type, const BaseUI::Parameters& parameters = {}, Action action = nullptr);
    // Closes the open popup and runs the action once it has closed; with none open, runs it at once.
    void CloseCurrentPopup(Action action = nullptr);
    void ClosePopup(PopupTypes type, Action action = nullptr);

    // Idempotent; the action always runs.
    void OpenOverlay(OverlayTypes type, Action action = nullptr);
    void CloseOverlay(OverlayTypes type, Action action = nullptr);
    static bool IsOverlayOpen(OverlayTypes type);

    // A negative value asks for any of the default transitions.
    void ShowTransition(int32_t type);
    void ShowTransition(TransitionParticleTypes type) { ShowTransition(static_cast<int32_t>(type)); }

    // Places a two-dimensional micro game under the overlay layer.
    void Set2DMicroGameUnderOverlay(jv::Object& microGame);
    static void Set2DMicroGameUnderOverlay(jv::Object& microGame, jv::Object& parent);

    template <class T>
    T* GetPanelUI(PanelTypes type) const {
        return Lookup<T>(_panels, type);
    }
    template <class T>
    T* GetOverlayUI(OverlayTypes type) const {
        return Lookup<T>(_overlays, type);
    }
    PopupUI* GetPopupUI(PopupTypes type) const { return Lookup<PopupUI>(_popups, type); }
    const std::map<TransitionParticleTypes, TransitionUI*>& Transitions() const { return _transitions; }
    const UIManagerSettings& Settings() const { return _settings; }

    static std::optional<PanelTypes> ActivePanelType() { return _activePanelType; }
    static std::optional<PopupTypes> ActivePopupType() { return _activePopupType; }
    static std::vector<OverlayTypes> ActiveOverlayTypes() { return _activeOverlayTypes; }
    // Forgets the class-wide records: a fresh process, for tests.
    static void ResetRecords();

private:
    template <class T, class Key, class Screen>
    static T* Lookup(const std::map<Key, Screen*>& screens, Key key) {
        const auto found = screens.find(key);
        return found != screens.end() ? dynamic_cast<T*>(found->second) : nullptr;
    }
    template <class Screen, class Key>
    void Register(std::map<Key, Screen*>& screens, Key (Screen::*key)() const);

    UIManagerSettings _settings;
    std::map<PanelTypes, PanelUI*> _panels;
    std::map<PopupTypes, PopupUI*> _popups;
    std::map<OverlayTypes, OverlayUI*> _overlays;
    std::map<TransitionParticleTypes, TransitionUI*> _transitions;

    static inline std::optional<PanelTypes> _activePanelType;
    static inline std::optional<PopupTypes> _activePopupType;
    static inline std::vector<OverlayTypes> _activeOverlayTypes;
};

}  // namespace MiniGameSystem
