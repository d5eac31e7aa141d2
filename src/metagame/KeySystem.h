#pragma once
// Keys and the chest room.
//
// On levels whose game label is in the key-using list, the key system (a two-dimensional micro game that
// stays open during play while no key was collected this level) floats a key bubble over the mini-game
// and shows three key slots. Tapping the bubble pops it; its key flies to the next free slot and counts
// when it arrives (BubblePopped, which the game data adds to the saved key count). A mini-game may hand a
// key over itself; that key counts at once, while its picture flies. A bubble not tapped pops by itself
// at the mini-game's finish (unless the mini-game collects keys its own way).
//
// The count never goes above three: a fourth key is not counted. When the third key is counted while the
// key system listens, it opens the chest room over the paused mini-game (its scope frozen); a key system
// that starts with three keys already counted (the third came from the pop at a finish) opens it too.
// A key still flying when the level finishes is waited for, so it always counts.
//
// The chest room: chests shuffled over fixed places and three keys. Each tap on a closed chest uses a key
// and opens the chest for a random amount of primary or secondary money (paid when its open animation
// reports "Opened"); the rewarded button grants three more keys (the room stays open); the rewarded chest
// opens for its own advertisement with a larger amount. The room's end step (no thanks, or 1 s after the
// last extra key) raises ChestGameFinished, sends the totals, shows a transition and brings back the
// mini-game's camera; the room then closes, once, after any chest still opening has paid, and the
// mini-game resumes. The panel's controls stay hidden over the room.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "art/widgets/Motion.h"
#include "core/BaseUI.h"
#include "engine/input/PointerEvents.h"
#include "metagame/FloatingOverlays.h"
#include "metagame/MicroGameTemplate.h"

namespace jv {
class Text;
}

namespace Metagame {

inline constexpr int32_t kKeySlots = 3;

// ---- Key bubble and slots ----

struct KeyBubbleSettings {
    FloatingElementSettings floating;
    jv::Object* keyObject = nullptr;        // the key inside the bubble
    art::MotionPlayer* animator = nullptr;  // "Reset", "Open", "Hit", "Pop"
    PressCatcher* catcher = nullptr;        // the press area that follows the bubble
};

class Floating3DRewardedKeyBubbleUIElement : public Floating3DItemOverlayUIElement {
public:
    explicit Floating3DRewardedKeyBubbleUIElement(KeyBubbleSettings settings)
        : Floating3DItemOverlayUIElement(settings.floating), _settings(settings) {}

    jv::Event<Floating3DRewardedKeyBubbleUIElement*, Action> Popped;

    void Initialize() override;
    void ResetBubble();
    void Disable() override;
    void Pop(bool isInGamePop, Action completion);
    void SpeedUpForForceClose();
    bool IsInGamePopped() const { return _isInGamePopped; }
    jv::Object* KeyObject() const { return _settings.keyObject; }

protected:
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

private:
    void SetCatcher(bool on);

    KeyBubbleSettings _settings;
    bool _isInGamePopped = false;
    bool _blocked = false;
    bool _subscribed = false;
};

class Floating3DRewardedKeyBubbleOverlayUI : public Floating3DItemOverlayUI {
public:
    explicit Floating3DRewardedKeyBubbleOverlayUI(Floating3DRewardedKeyBubbleUIElement* bubble)
        : Floating3DItemOverlayUI(MiniGameSystem::OverlayTypes::ChestKeySystemOverlayUI, bubble), _keyBubble(bubble) {}

    jv::Event<Floating3DRewardedKeyBubbleUIElement*, Action> BubblePopped;

    // Pops the bubble unless the player did: true when it popped now.
    bool PopIfNotPopped(Action completion);
    void SpeedUpForForceClose();
    Floating3DRewardedKeyBubbleUIElement* KeyBubble() const { return _keyBubble; }

protected:
    void OnBeforeOpen(const Parameters& parameters) override;
    void OnBeforeClose() override;

private:
    void OnPopped(Floating3DRewardedKeyBubbleUIElement* element, Action completion);

    Floating3DRewardedKeyBubbleUIElement* _keyBubble;
};

class KeySlot : public jv::Component {
public:
    explicit KeySlot(jv::Object* activeKey) : _activeKey(activeKey) {}
    jv::Object* ActiveKey() const { return _activeKey; }

private:
    jv::Object* _activeKey;
};

class KeySlotRect3DOverlayUIElement : public Rect3DOverlayUIElement {
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kHurriedSeconds = 0.1f;

    using Rect3DOverlayUIElement::Rect3DOverlayUIElement;

    void ActivateKey();
    void DeActivateKey();
    void PlaceKey(jv::Object& key, Action completion);
    void SpeedUpForForceClose();
    bool HasKey() const;

private:
    KeySlot* Slot();

    KeySlot* _keySlot = nullptr;
    jv::TweenId _moveTween = 0;
    Action _moveCompletion;
};

class KeySlotsRect3DOverlayUI : public Rect3DOverlayUI {
public:
    KeySlotsRect3DOverlayUI(jv::Object* elementsRoot, jv::Object* movingKey)
        : Rect3DOverlayUI(MiniGameSystem::OverlayTypes::ChestKeySystemOverlayUI, elementsRoot), _movingKey(movingKey) {}

    // From a key object's place, or from a screen point (game pixels).
    void PlaceKey(int32_t slot, const jv::Object& from, Action completion);
    void PlaceKey(int32_t slot, jv::vec2 screenPoint, Action completion);
    void SpeedUpForForceClose(int32_t slot);
    const std::vector<KeySlotRect3DOverlayUIElement*>& Slots() const { return _keySlots; }

protected:
    void OnBeforeOpen(const Parameters& parameters) override;

private:
    void Fly(int32_t slot, Action completion);
    KeySlotRect3DOverlayUIElement* SlotAt(int32_t slot) const;

    jv::Object* _movingKey;
    std::vector<KeySlotRect3DOverlayUIElement*> _keySlots;
};

// ---- Key system ----

struct KeySystemSettings {
    MicroGameButtonSettings buttons;
    Floating3DRewardedKeyBubbleOverlayUI* keyBubbleOverlayUI = nullptr;
    KeySlotsRect3DOverlayUI* keySlots = nullptr;
    jv::Object* overlayWorld = nullptr;  // the 3D part: moved to the overlay plane while open
};

// Uses none of the three buttons: their hooks stay the template's empty ones.
class ChestroomKeySystemMicroGame : public MicroGameTemplate {
public:
    static constexpr float kFullKeysOpenDelay = 1.0f;  // seconds after a start with three keys

    explicit ChestroomKeySystemMicroGame(KeySystemSettings settings);

    static inline jv::Event<> RewardedGameOpening;
    static inline jv::Event<> BubblePopped;

    void ForceMicroGameClosing(bool rewardedWatched) override;
    void OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement* element, Action completion);
    void OnMiniGameInGameKeyCollected(jv::vec3 screenPosition, jv::quat rotation);
    void OnKeyCountUpdated();
    void OpenChestroom();
    void CheckKeysAndDo(Action completion);
    bool IsThisLevelCollected() const { return _thisLevelCollected; }
    bool KeyInFlight() const { return _keyInFlight; }

protected:
    void BeforeActivated() override;
    void AfterActivated() override;
    void BeforeDeactivated() override;
    void _HandleMicroGameClosing(bool rewardedWatched) override;
    void OnDestroy() override;

private:
    // Counts one key unless three are counted already.
    static void CountKey();
    void Subscribe(bool on);

    KeySystemSettings _settings;
    jv::Ref<jv::Object> _world;  // lives under the overlay plane once open, so it may go first
    jv::TweenId _openDelay = 0;
    bool _thisLevelCollected = false;
    bool _keyInFlight = false;
    Action _afterFlight;  // the closing, waiting for a key in flight
    bool _roomOpening = false;
};

// ---- Chests and keys ----

class BaseChestBehaviour : public jv::Component {
public:
    static constexpr float kOpenSeconds = 0.8f;

    BaseChestBehaviour(jv::Text* moneyAmountText, art::MotionPlayer* animator)
        : _moneyAmountText(moneyAmountText), _animator(animator) {}

    // amount, rewarded, primary money
    static inline jv::Event<int32_t, bool, bool> ChestOpened;

    void OnPointerClick() { OnClicked(); }
    virtual bool IsRewarded() const = 0;
    virtual bool IsPrimaryScore() const = 0;
    virtual void OnClicked() = 0;
    virtual void ResetChest() = 0;
    void SetMoneyAmount(int32_t amount);
    void PlayOpenAnimation();
    int32_t ContainingMoney() const { return _containingMoney; }
    bool Opening() const { return _opening; }

protected:
    void OnCreate() override;
    jv::Text* _moneyAmountText;
    art::MotionPlayer* _animator;  // "Open" (event "Opened"), "Reset"

private:
    void OnAnimEvent(std::string name);

    int32_t _containingMoney = 0;
    bool _opening = false;
};

class ChestBehaviour : public BaseChestBehaviour {
public:
    ChestBehaviour(jv::Text* moneyAmountText, art::MotionPlayer* animator, bool isPrimaryScore)
        : BaseChestBehaviour(moneyAmountText, animator), _isPrimaryScore(isPrimaryScore) {}

    static inline jv::Event<ChestBehaviour*> ChestClicked;

    bool IsRewarded() const override { return false; }
    bool IsPrimaryScore() const override { return _isPrimaryScore; }
    void OnClicked() override;
    void ResetChest() override;
    void Open();
    bool IsOpened() const { return _isOpened; }

private:
    bool _isPrimaryScore;
    bool _isOpened = false;
};

class RewardedChestBehaviour : public BaseChestBehaviour {
public:
    static constexpr const char* kPlacement = "RewardedChest";

    RewardedChestBehaviour(jv::Text* moneyAmountText, art::MotionPlayer* animator, bool isPrimaryScore)
        : BaseChestBehaviour(moneyAmountText, animator), _isPrimaryScore(isPrimaryScore) {}

    bool IsRewarded() const override { return true; }
    bool IsPrimaryScore() const override { return _isPrimaryScore; }
    void OnClicked() override;
    void ResetChest() override;
    void OnRewardedAdWatched(const std::string& placement, bool watched);

protected:
    void OnDestroy() override { StopListening(); }

private:
    void StopListening();

    bool _isPrimaryScore;
    bool _clickBlock = false;
    std::optional<MiniGameSystem::BusListenerId> _listener;
};

class KeyBehaviour : public jv::Component {
public:
    explicit KeyBehaviour(art::MotionPlayer* animator) : _animator(animator) {}
    void UseKey();
    void ResetKey();
    bool IsUsed() const { return _isUsed; }

private:
    art::MotionPlayer* _animator;  // "Use", "Reset"
    bool _isUsed = false;
};

// ---- Chest room ----

struct ChestroomSettings {
    MicroGameButtonSettings buttons;
    jv::Object* mainObject = nullptr;
    std::vector<BaseChestBehaviour*> chests;  // the rewarded chest included
    std::vector<jv::Object*> chestParents;    // one place a chest
    std::array<KeyBehaviour*, 3> keyBehaviours{};
};

class ChestroomMicroGame : public MicroGameWithContent {
public:
    static constexpr float kEndDelay = 1.0f;  // seconds after the last extra key

    explicit ChestroomMicroGame(ChestroomSettings settings)
        : MicroGameWithContent(settings.buttons, settings.mainObject), _settings(std::move(settings)) {}

    static inline int32_t SessionScoreOnlyNonRewarded = 0;
    static inline int32_t SessionSecondaryScoreOnlyNonRewarded = 0;
    jv::Event<> ChestGameFinished;

    void ResetGame();
    void FillRandom();
    void OnChestClicked(ChestBehaviour* chest);
    KeyBehaviour* GetUsableKey() const;
    void OnChestOpened(int32_t amount, bool isRewarded, bool gainPrimaryScore);
    bool X3KeysAreUsed() const { return _x3KeysAreUsed; }
    const ChestroomSettings& Settings() const { return _settings; }

protected:
    void BeforeActivated() override;
    void AfterActivated() override {}
    void BeforeDeactivated() override;
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
    void DoOnRewardedAdWatched() override;
    void DoOnBoughtWithMoney() override {}
    void DoOnNoThanksClicked() override;
    // The extra keys leave the room open; its end step closes it.
    bool StaysOpenAfter(bool rewardedWatched) const override { return rewardedWatched; }
    void _HandleMicroGameClosing(bool rewardedWatched) override;

private:
    void CloseWhenChestsHavePaid();

    ChestroomSettings _settings;
    bool _x3KeysAreUsed = false;
    bool _ended = false;
    bool _closeWaiting = false;
    jv::TweenId _endDelay = 0;
};

}  // namespace Metagame
