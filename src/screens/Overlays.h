#pragma once
// The small overlays over the running mini-game: the toast, the rate-us prompt, the mini-game description
// and the tutorial hand. Each starts hidden and shows its content through ISaltScripts.
//
// - FeedbackUI (toast): ShowFeedBackText opens it through the registry the first time; later calls only
//   replace the text and replay "Show". Its motion hides it; code never closes it.
// - AndroidRateUs: "Open" when opened; either button acts once; rate asks the store's review and saves
//   "__RATEUSANDROID__" = 1; the closing motion's "Finished" closes the overlay.
// - MiniGameDescriptionOverlayUI: shows the level's description at each mini-game start while remote
//   "GameDescriptions" is on. The switch is read at each start, after remote keys are applied. A start
//   under a screen that covers the level (an alert such as the consent prompt, the loading screen, the
//   no-connection popup) holds the description until that screen has gone, so that it is seen.
// - TutorialHandOverlayUI: the hand of TutorialManager: a tap, drag or free gesture between two projected
//   world points, once, looped or ping-pong.
// The description and the hand stop drawing while a micro game is on screen and keep running.

#include <string>
#include <vector>

#include "art/widgets/Motion.h"
#include "core/BaseUI.h"
#include "core/GameTypes.h"
#include "core/TutorialManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace jv {
class Button;
class Graphic;
class Text;
}  // namespace jv

namespace screens {

// Shows a short message on the toast; does nothing before the screens exist.
void ShowToast(const std::string& message);

// The parts every overlay here switches.
class SaltOverlay : public MiniGameSystem::OverlayUI, public MiniGameSystem::ISaltScripts {
public:
    SaltOverlay(MiniGameSystem::OverlayTypes type, jv::Object* mainObject) : OverlayUI(type), _mainObject(mainObject) {}

    jv::Object* ParentGameObject() override { return GetObject().Parent(); }
    jv::Object* MainGameObject() override { return _mainObject; }
    void Enable() override;
    void Disable() override;

protected:
    void OnInitialize() override { Disable(); }
    void OnBeforeOpen(const Parameters&) override {}
    void OnAfterOpen(const Parameters&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

private:
    jv::Object* _mainObject;
};

class FeedbackUI : public SaltOverlay {
public:
    FeedbackUI(jv::Object* mainObject, jv::Text* feedbackText, art::MotionPlayer* feedbackAnimator)
        : SaltOverlay(MiniGameSystem::OverlayTypes::FeedBackOverlay, mainObject),
          _feedbackText(feedbackText),
          _feedbackAnimator(feedbackAnimator) {}

    void ShowFeedBackText(const std::string& message);
    const std::string& LastMessage() const { return _lastMessage; }

private:
    void Show(const std::string& message);

    jv::Text* _feedbackText;
    art::MotionPlayer* _feedbackAnimator;
    std::string _lastMessage;
};

struct RateUsSettings {
    jv::Object* mainObject = nullptr;
    art::MotionPlayer* animator = nullptr;  // "Open", "Close"; event "Finished"
    jv::Button* noThanksButton = nullptr;
    jv::Button* rateButton = nullptr;
};

class AndroidRateUs : public SaltOverlay {
public:
    static constexpr const char* kRatedKey = "__RATEUSANDROID__";

    explicit AndroidRateUs(RateUsSettings settings)
        : SaltOverlay(MiniGameSystem::OverlayTypes::AndroidRateUsOverlayUI, settings.mainObject), _settings(settings) {}

    void OnRateUsClicked();
    void OnNoThanksClicked();

protected:
    void OnBeforeOpen(const Parameters&) override;
    void OnAfterOpen(const Parameters&) override;
    void OnBeforeClose() override;

private:
    void OnAnimEvent(std::string name);

    RateUsSettings _settings;
    bool _enabled = false;
};

// Draws or hides a list of graphics while a micro game is shown.
class MicroGameHider {
public:
    void Watch(const jv::Owner& owner, std::vector<jv::Graphic*> graphics);
    bool Hidden() const { return _hidden; }

private:
    void Show(bool shown);
    std::vector<jv::Graphic*> _graphics;
    bool _hidden = false;
};

struct DescriptionSettings {
    jv::Object* mainObject = nullptr;
    jv::Text* descriptionText = nullptr;
    art::MotionPlayer* animator = nullptr;  // "Show", "Leave" (early, at a press); event "Closed"
    std::vector<jv::Graphic*> maskableGraphics;
};

class MiniGameDescriptionOverlayUI : public SaltOverlay {
public:
    explicit MiniGameDescriptionOverlayUI(DescriptionSettings settings)
        : SaltOverlay(MiniGameSystem::OverlayTypes::MiniGameDescriptionOverlayUI, settings.mainObject),
          _settings(std::move(settings)) {}

    void ShowDescription(const std::string& text);
    static void RestartDescription();
    bool IsHiddenForMicroGame() const { return _hider.Hidden(); }
    bool WaitingForTheView() const { return _waitingForTheView; }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Parameters&) override;
    void OnBeforeClose() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    static bool LevelCoveredByAScreen();
    void OnMiniGameStarted(MiniGameSystem::MiniGameTypes type);
    void OnAnimEvent(std::string name);
    void PlayShow();
    void WatchForTheFirstPress();

    DescriptionSettings _settings;
    MicroGameHider _hider;
    bool _relayAttached = false;
    bool _waitingForTheView = false;  // the text is set; "Show" plays once nothing covers the level
    bool _showing = false;            // from "Show" until "Closed"
    bool _leaving = false;            // a press during the showing has started "Leave"
    bool _pressHeldOver = false;      // the press now down began before the level could be seen
    long long _lastFrame = -2;        // the engine frame of the last watch; frozen frames leave a gap
    static inline jv::Ref<MiniGameDescriptionOverlayUI> _instance;
    static inline bool _isAlreadyFinished = false;
};

struct TutorialHandSettings {
    jv::Object* mainObject = nullptr;
    jv::Object* hand = nullptr;                 // its rectangle moves
    art::MotionPlayer* handAnimator = nullptr;  // "Free", "Drag", "Click", "DragEnd"
    std::vector<jv::Graphic*> handGraphics;
};

class TutorialHandOverlayUI : public SaltOverlay, public MiniGameSystem::ITutorialHand {
public:
    static constexpr float kDragGap = 1.0f;  // seconds before and after each looped drag

    explicit TutorialHandOverlayUI(TutorialHandSettings settings)
        : SaltOverlay(MiniGameSystem::OverlayTypes::TutorialHandOverlayUI, settings.mainObject),
          _settings(std::move(settings)) {}

    void DoHandMovement(const MiniGameSystem::HandMovementData& data);
    void PlayHandMovement(const MiniGameSystem::HandMovementData& data) override { DoHandMovement(data); }
    void HideHand() override;
    bool IsHiddenForMicroGame() const { return _hider.Hidden(); }
    jv::vec2 HandPosition() const;

protected:
    void OnInitialize() override;
    void OnBeforeClose() override;

private:
    struct Leg {
        jv::vec2 from{0.0f};
        jv::vec2 to{0.0f};
        float seconds = 1.0f;
        bool drag = false;
    };
    jv::Tween Move(const Leg& leg);
    void Loop(Leg leg, float gap, bool pingPong);
    void SetHandPosition(jv::vec2 position);
    void Trigger(const std::string& name);
    void Cancel();

    TutorialHandSettings _settings;
    MicroGameHider _hider;
    jv::TweenId _tweenWrapper = 0;
};

}  // namespace screens
