#pragma once
// Small 3D things over the running mini-game: money bubbles that drift across the screen and pay for a
// rewarded advertisement, and the chest room's key bubble and key slots. A dedicated overlay camera,
// stacked over the scene's (it clears depth only), sees them on a plane in front of it, far from any
// mini-game's world.
//
// Floating3DItemOverlayUIsHandler computes the world rectangle the overlay camera sees on that plane, at
// start and again on UpdateBorders. Floating overlays make their element float from point to point inside
// it (or along its edges); pinned overlays place their elements at anchors of it. An element is pressed
// through a clear interface catcher that follows it on screen.
//
// When the screen's size changes the handler recomputes the borders and raises OverlayUI::Updated, which
// restarts floating moves inside the new rectangle and re-pins the pinned elements. Overlays subscribe to
// OverlayUI::Updated while they exist and leave it when destroyed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/widgets/Motion.h"
#include "core/BaseUI.h"
#include "core/GameTypes.h"
#include "core/SdkBridge.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/time/Easing.h"
#include "engine/time/Tween.h"
#include "metagame/MicroGameWithButtons.h"
#include "metagame/SetPieces.h"

namespace jv {
class Camera;
class Button;
}  // namespace jv

namespace Metagame {

using Action = std::function<void()>;

struct FloatingHandlerSettings {
    jv::Camera* camera = nullptr;          // the overlay camera
    jv::Object* overlaysParent = nullptr;  // the plane's centre: the floating objects live below it
};

class Floating3DItemOverlayUIsHandler : public jv::Component {
public:
    explicit Floating3DItemOverlayUIsHandler(FloatingHandlerSettings settings) : _settings(settings) {}

    static inline jv::vec3 ViewportTopLeft{0.0f};
    static inline jv::vec3 ViewportBottomRight{0.0f};
    static inline jv::vec3 ViewportHalfBottomRight{0.0f};
    static inline float CurrentResolutionRatio = 1.0f;

    void Initialize();
    static void UpdateBorders();
    // The point on the overlay plane under a screen point (game pixels).
    static jv::vec3 ScreenPointToOverlayUIPoint(jv::vec2 screenPoint);
    static void SetActiveCurrentFloatingObject(bool active);
    static jv::vec3 CameraUp();
    static jv::Camera* OverlayCamera() { return _cameraStatic.Get(); }
    static jv::Object* OverlaysParent() { return _overlaysParentStatic.Get(); }

protected:
    // Initialises itself when nobody did, and follows changes of the screen's size.
    void OnCreate() override;
    void OnLateFrame() override;

private:
    static void ComputeBorders();

    FloatingHandlerSettings _settings;
    bool _initialized = false;
    jv::vec2 _screenSize{0.0f};
    static inline jv::Ref<jv::Camera> _cameraStatic;
    static inline jv::Ref<jv::Object> _overlaysParentStatic;
    static inline float _resStartWidth = 1.0f;
};

enum class Edges { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

struct FloatingElementSettings {
    float speed = 2.0f;  // metres a second
    jv::Ease movementCurve = jv::Ease::InOutSine;
    float margin = 0.5f;               // metres: half the element's width, kept off the edges
    bool onlyBounceFromEdges = false;  // targets on the rectangle's edges, not inside it
};

class Floating3DItemOverlayUIElement : public jv::Component {
public:
    explicit Floating3DItemOverlayUIElement(FloatingElementSettings settings) : _floating(settings) {}

    virtual void OnPointerDown() { OnTappedOnTheItem(); }
    virtual void Initialize() { Disable(); }
    virtual void Disable();
    void StartFloating();
    void StopFloating();
    void UpdateFloating();
    void FloatToPosition(jv::vec3 target, std::optional<float> speed, Action completion);
    void FloatToRandomPosition(Action completion);
    jv::vec3 GetRandomPointInRectangle() const;
    jv::vec3 GetRandomPointOnEdgesOfRectangle();
    // The edge rule for a random value r in [0, 1]: the table's edge, or its replacement when that one was
    // touched last. Stores the result as the last contact.
    Edges PickEdge(float r);
    Edges LastContactEdge() const { return _lastContactEdge; }
    bool Floating() const { return jv::Tweens::IsTweening(_tweenWrapper); }

protected:
    virtual void OnTappedOnTheItem() = 0;
    virtual void OnHitToBorder() = 0;

    FloatingElementSettings _floating;

private:
    void StartFloatingAgain();

    jv::TweenId _tweenWrapper = 0;
    Edges _lastContactEdge = Edges::None;
};

// A floating overlay: its element floats while it is open.
class Floating3DItemOverlayUI : public MiniGameSystem::OverlayUI {
public:
    Floating3DItemOverlayUI(MiniGameSystem::OverlayTypes type, Floating3DItemOverlayUIElement* element)
        : OverlayUI(type), _element(element) {}

    Floating3DItemOverlayUIElement* Element() const { return _element; }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Parameters&) override;
    void OnAfterOpen(const Parameters&) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override;
    void OnDestroy() override;
    virtual void OnUpdated();

private:
    Floating3DItemOverlayUIElement* _element;
};

struct Rect3DSettings {
    jv::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // offset x, y and size, metres
    jv::vec2 anchor{0.5f};                  // (0, 0) bottom left .. (1, 1) top right of the overlay rectangle
    jv::vec2 pivot{0.5f};
};

class Rect3DOverlayUIElement : public jv::Component {
public:
    explicit Rect3DOverlayUIElement(Rect3DSettings settings = {}) : _rect(settings) {}
    void UpdatePositionInWorldRect(jv::vec3 topLeft, jv::vec3 bottomRight);

private:
    Rect3DSettings _rect;
};

// A pinned overlay: on opening, and whenever the screen changes, every element below `elementsRoot`
// takes its anchored place.
class Rect3DOverlayUI : public MiniGameSystem::OverlayUI {
public:
    Rect3DOverlayUI(MiniGameSystem::OverlayTypes type, jv::Object* elementsRoot)
        : OverlayUI(type), _elementsRoot(elementsRoot) {}

    virtual void UpdateRectTransforms();

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Parameters&) override { UpdateRectTransforms(); }
    void OnAfterOpen(const Parameters&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
    void OnDestroy() override;
    jv::Object* ElementsRoot() const { return _elementsRoot; }

private:
    jv::Object* _elementsRoot;
};

// ---- The money bubble ----

class Floating3DRewardedMoneyBubbleOverlayUI : public Floating3DItemOverlayUI {
public:
    using Floating3DItemOverlayUI::Floating3DItemOverlayUI;
};

struct MoneyBubbleSettings {
    FloatingElementSettings floating;
    MiniGameSystem::OverlayTypes moneyBubbleType =
        MiniGameSystem::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
    jv::Template bubble;              // carries a MotionPlayer ("Hit", "Pop"; a nameless event ends the pop)
    PressCatcher* catcher = nullptr;  // the clear press area that follows the bubble
};

class Floating3DRewardedMoneyBubbleUIElement : public Floating3DItemOverlayUIElement {
public:
    static constexpr int32_t kReward = 500;

    explicit Floating3DRewardedMoneyBubbleUIElement(MoneyBubbleSettings settings);

    // amount, secondary money, feedback kinds
    static inline jv::Event<int32_t, bool, const std::vector<MiniGameSystem::FeedbackType>&> RewardedWatched;

    std::string Placement() const;
    void OnRewardedAdWatched(const std::string& placement, bool rewarded);
    bool Blocked() const { return _blocked; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

private:
    void OnAnimEventOccuredNonParam(std::string name);

    MoneyBubbleSettings _settings;
    jv::Ref<jv::Object> _moneyBubble;
    art::MotionPlayer* _animator = nullptr;
    std::optional<MiniGameSystem::BusListenerId> _listener;
    bool _blocked = false;
};

}  // namespace Metagame
