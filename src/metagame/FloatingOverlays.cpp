/*
 * Moves small 3D elements about the rectangle the overlay camera sees, and takes a money bubble
 * from tap to reward. The handler keeps that rectangle in static fields which elements read
 * whenever they pick a target or take their anchored place, so it must be initialised before they
 * do. A floating overlay stills its element before opening, sets it moving after, and stills it
 * again once closed; in between, the end of each move starts the next. A tapped bubble asks for an
 * advertisement, and the result comes back through the SDK bridge's listener, which plays the pop
 * and raises the reward; the pop's nameless event then closes the overlay.
 */
#include "metagame/FloatingOverlays.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "screens/Overlays.h"

namespace Metagame {

using namespace MiniGameSystem;

// ---- Handler ----

void Floating3DItemOverlayUIsHandler::OnCreate() {
    // Initialize may have been called from outside already; running it again would take the
    // current width as the new base of CurrentResolutionRatio.
    if (!_initialized) {
        Initialize();
    }
}

void Floating3DItemOverlayUIsHandler::OnLateFrame() {
    if (jv::Screen::Size() != _screenSize) {
        _screenSize = jv::Screen::Size();
        // The borders come before the overlays are told: their elements read the static rectangle
        // as they restart or re-pin, and would otherwise use the old one.
        UpdateBorders();
        OverlayUI::UpdateOverlays();
    }
}

void Floating3DItemOverlayUIsHandler::Initialize() {
    _initialized = true;
    _screenSize = jv::Screen::Size();
    _cameraStatic = _settings.camera;
    _overlaysParentStatic = _settings.overlaysParent;
    if (jv::Camera* camera = _settings.camera) {
        camera->settings.clear = jv::ClearMode::DepthOnly;  // stacked over the scene's camera
    } else {
        jv::Log::Error("The floating overlays have no camera to draw them");
    }
    ComputeBorders();
    // The floor of 1 keeps the division in UpdateBorders defined when the screen has no width yet.
    _resStartWidth = std::max(jv::Screen::Width(), 1.0f);
}

// Projects screen corners onto the overlay plane. Without a camera or a parent the fields keep
// their last values, which are zero before the first success.
void Floating3DItemOverlayUIsHandler::ComputeBorders() {
    jv::Camera* camera = _cameraStatic.Get();
    jv::Object* parent = _overlaysParentStatic.Get();
    if (!camera || !parent) {
        return;
    }
    // The distance from the camera to the plane's centre serves as the depth of all three points,
    // so moving either object calls for a new computation.
    const float d = glm::distance(camera->GetObject().Position(), parent->Position());
    const jv::vec2 size = jv::Screen::Size();
    // Screen y grows upwards, so the top is size.y: on a 1080 by 1920 screen the points are (0,
    // 1920), (1080, 0) and, for the middle of the right edge, (1080, 960).
    ViewportTopLeft = camera->ScreenToWorldPoint({0.0f, size.y, d});
    ViewportBottomRight = camera->ScreenToWorldPoint({size.x, 0.0f, d});
    ViewportHalfBottomRight = camera->ScreenToWorldPoint({size.x, size.y * 0.5f, d});
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
    ComputeBorders();
    // Relative to the width at initialisation: 1080 then and 1620 now gives 1.5.
    CurrentResolutionRatio = jv::Screen::Width() / _resStartWidth;
}

// Uses the same depth as ComputeBorders, so the result lies on the same plane as the borders.
// Gives the origin when there is no camera or parent.
jv::vec3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(jv::vec2 screenPoint) {
    jv::Camera* camera = _cameraStatic.Get();
    jv::Object* parent = _overlaysParentStatic.Get();
    if (!camera || !parent) {
        return jv::vec3(0.0f);
    }
    const float d = glm::distance(camera->GetObject().Position(), parent->Position());
    return camera->ScreenToWorldPoint({screenPoint, d});
}

void Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(bool active) {
    if (jv::Object* parent = _overlaysParentStatic.Get()) {
        parent->SetActive(active);
    }
}

jv::vec3 Floating3DItemOverlayUIsHandler::CameraUp() {
    jv::Camera* camera = _cameraStatic.Get();
    return camera ? camera->GetObject().Up() : jv::kUp;
}

// ---- Floating element ----

void Floating3DItemOverlayUIElement::Disable() {
    // Cancel the move first, so that its completion cannot start another one on a hidden element.
    StopFloating();
    GetObject().SetActive(false);
}

void Floating3DItemOverlayUIElement::StartFloating() {
    GetObject().SetActive(true);
    StopFloating();
    FloatToRandomPosition([this] { StartFloatingAgain(); });
}

// Runs at the end of each move and starts the next, handing itself on as the completion. The chain
// ends when StopFloating cancels the current tween.
void Floating3DItemOverlayUIElement::StartFloatingAgain() {
    FloatToRandomPosition([this] { StartFloatingAgain(); });
}

void Floating3DItemOverlayUIElement::StopFloating() {
    jv::Tweens::Cancel(_tweenWrapper);
    _tweenWrapper = 0;
}

// Restarts a move under way, since its target was picked in the old rectangle and may lie outside
// the new one. An element at rest is left at rest.
void Floating3DItemOverlayUIElement::UpdateFloating() {
    if (Floating()) {
        StopFloating();
        StartFloating();
    }
}

// Picks the target and passes no speed, so the move runs at the settings' speed.
void Floating3DItemOverlayUIElement::FloatToRandomPosition(Action completion) {
    const jv::vec3 target =
        _floating.onlyBounceFromEdges ? GetRandomPointOnEdgesOfRectangle() : GetRandomPointInRectangle();
    FloatToPosition(target, std::nullopt, [this, completion] {
        // The completion goes first, so while floating the next move has already begun when
        // OnHitToBorder runs. Only edge targets count as hits; a target inside the rectangle
        // touches nothing.
        if (completion) {
            completion();
        }
        if (_floating.onlyBounceFromEdges) {
            OnHitToBorder();
        }
    });
}

void Floating3DItemOverlayUIElement::FloatToPosition(jv::vec3 target, std::optional<float> speed, Action completion) {
    constexpr float kShortest = 0.05f;  // seconds: a move always takes a frame or more
    // The floor keeps a zero or negative speed from giving an endless or negative duration.
    const float metresPerSecond = std::max(speed.value_or(_floating.speed), 0.01f);
    // Five metres at 2 metres a second take 2.5 seconds; 0.04 metres would take 0.02 and are
    // raised to 0.05.
    const float seconds = std::max(glm::distance(GetObject().Position(), target) / metresPerSecond, kShortest);
    // One tween at a time moves the element: the old one goes before its id is overwritten, or it
    // could no longer be cancelled.
    jv::Tweens::Cancel(_tweenWrapper);
    _tweenWrapper = jv::Tweens::Move(GetObject(), target, seconds)
                        .SetEase(_floating.movementCurve)
                        .SetUnscaled()
                        .OnComplete([completion] {
                            if (completion) {
                                completion();
                            }
                        })
                        .Id();
}

jv::vec3 Floating3DItemOverlayUIElement::GetRandomPointInRectangle() const {
    const jv::vec3 tl = Floating3DItemOverlayUIsHandler::ViewportTopLeft;
    const jv::vec3 br = Floating3DItemOverlayUIsHandler::ViewportBottomRight;
    // The lower bound of y is the bottom right corner's, as y grows upwards. The margin is not
    // applied here, unlike for edge targets.
    return {jv::Random::Range(tl.x, br.x), jv::Random::Range(br.y, tl.y), tl.z};
}

// Takes the edge from the parity of the second and third decimals of r, which makes the four edges
// about equally likely. With r = 0.1234, 12 is even and 123 odd, so Top; with 0.1244 both are
// even, so Bottom; both odd gives Left.
Edges Floating3DItemOverlayUIElement::PickEdge(float r) {
    constexpr float kHundreds = 100.0f;
    constexpr float kThousands = 1000.0f;
    const bool aEven = static_cast<int>(r * kHundreds) % 2 == 0;
    const bool bEven = static_cast<int>(r * kThousands) % 2 == 0;
    Edges edge = Edges::Left;
    Edges replacement = Edges::Top;
    if (aEven && bEven) {
        edge = Edges::Bottom, replacement = Edges::Right;
    } else if (aEven) {
        edge = Edges::Top, replacement = Edges::Left;
    } else if (bEven) {
        edge = Edges::Right, replacement = Edges::Bottom;
    }
    // A replacement always differs from its edge, so the same edge never comes twice running and
    // each move crosses the rectangle or turns a corner. None, the first value, matches no edge.
    _lastContactEdge = edge == _lastContactEdge ? replacement : edge;
    return _lastContactEdge;
}

jv::vec3 Floating3DItemOverlayUIElement::GetRandomPointOnEdgesOfRectangle() {
    const jv::vec3 tl = Floating3DItemOverlayUIsHandler::ViewportTopLeft;
    const jv::vec3 br = Floating3DItemOverlayUIsHandler::ViewportBottomRight;
    // The margin holds the element's centre off the edges: with the left border at -3 and a margin
    // of 0.5, Left gives x = -2.5. The rectangle must be larger than twice the margin both ways,
    // or the random ranges turn round.
    const float m = _floating.margin;
    switch (PickEdge(jv::Random::Value())) {
        case Edges::Left:
            return {tl.x + m, jv::Random::Range(br.y + m, tl.y - m), br.z};
        case Edges::Right:
            return {br.x - m, jv::Random::Range(br.y + m, tl.y - m), br.z};
        case Edges::Top:
            return {jv::Random::Range(tl.x + m, br.x - m), tl.y - m, br.z};
        default:
            return {jv::Random::Range(tl.x + m, br.x - m), br.y + m, br.z};
    }
}

// ---- Floating overlay ----

void Floating3DItemOverlayUI::OnInitialize() {
    // An overlay without an element is reported and never subscribes; the other hooks check for
    // null, so it opens and closes with nothing floating.
    if (!_element) {
        jv::Log::Error("There is an error with floating 3d item!");
        return;
    }
    _element->Initialize();
    GetObject().SetActive(true);
    Updated.Subscribe(this, &Floating3DItemOverlayUI::OnUpdated);
}

void Floating3DItemOverlayUI::OnBeforeOpen(const Parameters&) {
    if (_element) {
        _element->Disable();
        // Every opening starts from the parent's origin, not from where the last drift ended. The
        // element is disabled first, as a running tween would overwrite this position.
        _element->GetObject().SetLocalPosition(jv::vec3(0.0f));
    }
}

void Floating3DItemOverlayUI::OnAfterOpen(const Parameters&) {
    if (_element) {
        _element->StartFloating();
    }
}

void Floating3DItemOverlayUI::OnAfterClose() {
    if (_element) {
        _element->Disable();
    }
}

void Floating3DItemOverlayUI::OnUpdated() {
    if (_element) {
        _element->UpdateFloating();
    }
}

void Floating3DItemOverlayUI::OnDestroy() {
    Updated.Unsubscribe(this, &Floating3DItemOverlayUI::OnUpdated);
}

// ---- Pinned overlay ----

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(jv::vec3 topLeft, jv::vec3 bottomRight) {
    const float ax = std::clamp(_rect.anchor.x, 0.0f, 1.0f);
    const float ay = std::clamp(_rect.anchor.y, 0.0f, 1.0f);
    const float w = _rect.rect.z;
    const float h = _rect.rect.w;
    const float x = topLeft.x + (bottomRight.x - topLeft.x) * ax + w * (0.5f - _rect.pivot.x) + _rect.rect.x;
    const float y = bottomRight.y + (topLeft.y - bottomRight.y) * ay + h * (0.5f - _rect.pivot.y) + _rect.rect.y;
    GetObject().SetPosition({x, y, GetObject().Position().z});
}

void Rect3DOverlayUI::OnInitialize() {
    Updated.Subscribe(this, &Rect3DOverlayUI::UpdateRectTransforms);
}

void Rect3DOverlayUI::UpdateRectTransforms() {
    if (!_elementsRoot) {
        return;
    }
    // The elements are looked up on every call, so one added below the root later gets its place
    // at the next update.
    for (Rect3DOverlayUIElement* element : _elementsRoot->GetAllInChildren<Rect3DOverlayUIElement>(true)) {
        element->UpdatePositionInWorldRect(Floating3DItemOverlayUIsHandler::ViewportTopLeft,
                                           Floating3DItemOverlayUIsHandler::ViewportBottomRight);
    }
}

void Rect3DOverlayUI::OnDestroy() {
    Updated.Unsubscribe(this, &Rect3DOverlayUI::UpdateRectTransforms);
}

// ---- Money bubble ----

Floating3DRewardedMoneyBubbleUIElement::Floating3DRewardedMoneyBubbleUIElement(MoneyBubbleSettings settings)
    : Floating3DItemOverlayUIElement(settings.floating), _settings(std::move(settings)) {}

// Subscribed once, at creation; OnEnable and OnDisable switch the catcher itself on and off.
void Floating3DRewardedMoneyBubbleUIElement::OnCreate() {
    if (_settings.catcher) {
        _settings.catcher->Pressed.Subscribe(*this, [this] { OnPointerDown(); });
    }
}

// Names the advertisement request and recognises its result, so the primary and secondary bubbles
// can tell theirs apart. Any type but the primary one reads as secondary.
std::string Floating3DRewardedMoneyBubbleUIElement::Placement() const {
    const bool primary = _settings.moneyBubbleType == OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
    return primary ? "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI"
                   : "MoneyBubbleFloating3DRewardedSecondaryMoneyOverlayUI";
}

// Prepares one showing of the bubble: the tap lock is cleared and a fresh bubble is made from the
// template, so nothing of an earlier pop remains.
void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
    _blocked = false;
    _listener = SdkBridge::Current().AddListener(kRewardedResultEvent, *this, [this](const std::any& data) {
        // The pointer form of any_cast gives null for data of another type, so such an event is
        // ignored instead of throwing.
        if (const auto* result = std::any_cast<RewardedResult>(&data)) {
            OnRewardedAdWatched(result->placement, result->rewarded);
        }
    });
    jv::Object& bubble = _settings.bubble.Instantiate(&GetObject());
    bubble.SetActive(true);
    _moneyBubble = &bubble;
    _animator = bubble.GetInChildren<art::MotionPlayer>(true);
    if (_animator) {
        _animator->AnimationEvent.Subscribe(this, &Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam);
    }
    if (_settings.catcher) {
        _settings.catcher->SetEnabled(true);
    }
}

// Undoes OnEnable. The animator belongs to the bubble, so its subscription and pointer go before
// the bubble is destroyed.
void Floating3DRewardedMoneyBubbleUIElement::OnDisable() {
    if (_listener) {
        SdkBridge::Current().RemoveListener(kRewardedResultEvent, *_listener);
        _listener.reset();
    }
    if (_animator) {
        _animator->AnimationEvent.Unsubscribe(this,
                                              &Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam);
        _animator = nullptr;
    }
    if (jv::Object* bubble = _moneyBubble.Get()) {
        bubble->Destroy();
    }
    _moneyBubble = nullptr;
    if (_settings.catcher) {
        _settings.catcher->SetEnabled(false);
    }
}

void Floating3DRewardedMoneyBubbleUIElement::OnHitToBorder() {
    if (_animator) {
        _animator->SetTrigger("Hit");
    }
}

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
    if (_blocked) {
        return;
    }
    // Further taps are ignored until a result comes back or no advertisement turns out to be
    // ready. The analytics event below is sent in both cases.
    _blocked = true;
    const bool primary = _settings.moneyBubbleType == OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
    SdkBridge::Current().SendAnalyticEvent("GD_Rewarded_PrizeBalloon_Pop",
                                           {{"Type", std::string(primary ? "Primary" : "Secondary")}}, true);
    if (SdkBridge::Current().IsRewardedAdReady()) {
        SdkBridge::Current().ShowRewardedAd(Placement());
        return;
    }
    // Nothing was shown, so no result will come to lift the lock; lift it here to let the player
    // try again.
    _blocked = false;
    screens::ShowToast(kNoVideoMessage);
}

void Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched(const std::string& placement, bool rewarded) {
    // A result without a reward, or for another placement, pays nothing and leaves the bubble open
    // to taps.
    if (!rewarded || placement != Placement()) {
        _blocked = false;
        return;
    }
    if (_animator) {
        _animator->SetTrigger("Pop");
    }
    // The lock stays on and the catcher goes off during the pop, so one bubble pays once; the next
    // OnEnable resets both.
    if (_settings.catcher) {
        _settings.catcher->SetEnabled(false);
    }
    const bool secondary = _settings.moneyBubbleType == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
    RewardedWatched.Raise(kReward, secondary, {FeedbackType::ImageParticleFeedback});
}

void Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam(std::string name) {
    // Only the nameless event marks the end of the pop; named ones are ignored. Closing the
    // overlay then leads to Disable, which stops the floating.
    if (!name.empty()) {
        return;
    }
    if (UIManager* ui = GameManager::UIManager()) {
        ui->CloseOverlay(_settings.moneyBubbleType);
    }
}

}  // namespace Metagame
