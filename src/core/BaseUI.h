#pragma once
// The contract every screen follows: panels, popups, overlays and full-screen transitions.
//
// A screen is a component. Open and Close are idempotent: opening an open screen or closing a closed one
// does nothing at all (no hook runs, no event, and a completion action given to such a Close is dropped).
//
// Open(parameters): IsOpen is set, OnBeforeOpen(parameters), the content is shown, OnAfterOpen(parameters),
// then Opened is raised.
// Close(onComplete): IsOpen is cleared, OnBeforeClose, the content is hidden, OnAfterClose, Closed is
// raised, then onComplete runs. Everything runs inside the call; a screen that animates its exit does so
// before calling Close.
//
// Showing and hiding the content: a screen whose object (or the object itself) carries an ISaltScripts
// component is shown through that component's Enable and hidden through its Disable, and its own object is
// never switched; any other screen switches its own object on and off.
//
// The keyed bases add the key under which UIManager registers the screen. A screen's key is set by the
// content that builds it (a template), never by code afterwards.

#include <any>
#include <functional>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Object;
}

namespace MiniGameSystem {

enum class PanelTypes : int32_t { GamePanel = 0 };
enum class PopupTypes : int32_t {
    LevelCompletePopup = 0,
    ClaimX3Popup,
    SecondChanceRetryPopup,
    SecondChanceSkipPopup,
    CalendarEnd,
    NoConnectionPopup,
};
enum class OverlayTypes : int32_t {
    Floating3DRewardedPrimaryMoneyOverlayUI = 0,
    Floating3DRewardedSecondaryMoneyOverlayUI,
    AndroidRateUsOverlayUI,
    MiniGameDescriptionOverlayUI,
    TutorialHandOverlayUI,
    FeedBackOverlay,
    ChestKeySystemOverlayUI,
};
enum class TransitionParticleTypes : int32_t { PrimarySetParticles = 0, SecondarySetParticles, AlphaTransition };

// Content that lives on objects other than the component's own: screens, micro games and the tutorial
// manager switch those objects through it.
class ISaltScripts {
public:
    virtual ~ISaltScripts() = default;
    virtual jv::Object* ParentGameObject() = 0;  // the object above the content
    virtual jv::Object* MainGameObject() = 0;    // the object holding the content
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

// The first ISaltScripts component of the object itself, or null.
ISaltScripts* FindSaltScripts(const jv::Object& object);

class BaseUI : public jv::Component {
public:
    using Parameters = std::any;
    using Action = std::function<void()>;

    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }

    jv::Event<> Opened;
    jv::Event<> Closed;

    // Once; later calls do nothing.
    void Initialize();
    void Open(const Parameters& parameters = {});
    virtual void Close(Action onComplete = nullptr);
    void FireClosedEvent() { Closed.Raise(); }

protected:
    virtual void OnInitialize() {}
    virtual void OnBeforeOpen(const Parameters& parameters) = 0;
    virtual void OnAfterOpen(const Parameters& parameters) = 0;
    virtual void OnBeforeClose() = 0;
    virtual void OnAfterClose() = 0;

private:
    void ShowContent(bool shown);

    bool _isOpen = false;
    bool _isInitialized = false;
};

class PanelUI : public BaseUI {
public:
    explicit PanelUI(PanelTypes type) : _type(type) {}
    PanelTypes PanelType() const { return _type; }

private:
    PanelTypes _type;
};

class PopupUI : public BaseUI {
public:
    explicit PopupUI(PopupTypes type) : _type(type) {}
    PopupTypes PopupType() const { return _type; }

private:
    PopupTypes _type;
};

class OverlayUI : public BaseUI {
public:
    explicit OverlayUI(OverlayTypes type) : _type(type) {}
    OverlayTypes OverlayType() const { return _type; }

    // Raised by UpdateOverlays when the screen geometry has changed.
    static inline jv::Event<> Updated;
    static void UpdateOverlays() { Updated.Raise(); }

private:
    OverlayTypes _type;
};

class TransitionUI : public BaseUI {
public:
    explicit TransitionUI(TransitionParticleTypes type) : _type(type) {}
    TransitionParticleTypes TransitionType() const { return _type; }

private:
    TransitionParticleTypes _type;
};

}  // namespace MiniGameSystem
