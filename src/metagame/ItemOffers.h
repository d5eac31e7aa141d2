#pragma once
// Three two-dimensional micro games that sell or give away the running mini-game's rewarded items. Items
// change only through GameDataManager::SetRewardedItemData; selecting an item sets the selected one to
// Unlock and the new one to Selected, so the old one stays owned.
//
// ToolsetMicroGame stays open during play and shows items 0 (default), 1 (for money) and 2 (for a rewarded
// advertisement), with their pictures 0, 1, 2; it closes with the mini-game's finish ("Close", then the
// event "Closed" deactivates it).
// RewardedObjectPopup (types 0, 3, 4, 5) and MysteryBox (type 1) offer one locked item picked at random,
// shown by picture n - 1 for item n; accepting selects it. A picture key is the drawn glyph itself, so the
// name line shows the picture's name in words from `pictureNames`, or nothing for a picture without one. Closing plays
// "Open" after an accepted offer and "Close" after no thanks; the events "FinishWatched" / "FinishUnwatched"
// deactivate.

#include <array>
#include <map>
#include <optional>
#include <string>

#include "art/widgets/Motion.h"
#include "core/BaseUI.h"
#include "core/GameTypes.h"
#include "engine/math/Space.h"
#include "metagame/MicroGameWithButtons.h"

namespace jv {
class Text;
class Image;
}  // namespace jv

namespace Metagame {

// Unlocks the mini-game's selected item and selects `item`, saving both.
void SelectRewardedItem(MiniGameSystem::MiniGameTypes game, int32_t item);
// The locked items of a mini-game, in ascending order.
std::vector<int32_t> LockedItems(MiniGameSystem::MiniGameTypes game);

struct ToolsetSettings {
    MicroGameButtonSettings buttons;
    jv::Object* mainObject = nullptr;
    std::array<jv::Text*, 3> rewardedObjectImages{};  // pictures of items 0, 1, 2
    std::array<jv::Object*, 3> locks{};
    std::array<jv::Object*, 3> tags{};
    std::array<jv::Image*, 3> selectedFrameRenderers{};
    jv::Text* coinItemPriceAvailable = nullptr;
    jv::Text* coinItemPriceLocked = nullptr;
    jv::Object* priceTagAvailable = nullptr;
    jv::Object* priceTagLocked = nullptr;
    art::MotionPlayer* animator = nullptr;          // "Open", "Close", "GetRewarded", "BuyPaid"; event "Closed"
    art::MotionPlayer* rewardedAnimator = nullptr;  // "Play"
    std::array<jv::Button*, 3> selectionButtons{};
    jv::vec4 regularColor{1.0f};
    jv::vec4 selectedColor{1.0f};
};

class ToolsetMicroGame : public MicroGameWithContent {
public:
    explicit ToolsetMicroGame(ToolsetSettings settings)
        : MicroGameWithContent(settings.buttons, settings.mainObject), _settings(std::move(settings)) {}

    void ForceMicroGameClosing(bool rewardedWatched) override;

    void SetLocked(int index);
    void SetUnlocked(int index);
    void SetSelected(int index);
    void SetPriceTagAvailable(bool available);
    // Which item's frame shows as selected; -1 for none.
    int ShownSelection() const { return _shownSelection; }

protected:
    void BeforeActivated() override;
    void AfterActivated() override;
    void BeforeDeactivated() override;
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override;
    void HandleNoThanksButtonEvent() override {}
    void DoOnRewardedAdWatched() override;
    void DoOnBoughtWithMoney() override;
    void DoOnNoThanksClicked() override;
    void _HandleMicroGameClosing(bool rewardedWatched) override;

private:
    void SetAllButtons();
    void Choose(int32_t item);
    void ClearSelectionListeners(int index);
    void OnGameScoreUpdated(int32_t, const std::vector<MiniGameSystem::FeedbackType>&);
    void OnMiniGameManagerFinishCalled(bool);
    void OnAnimEventOccured(std::string name);

    ToolsetSettings _settings;
    std::array<std::optional<jv::SubscriptionId>, 3> _selectionListeners{};
    int _shownSelection = -1;
};

// The words a picture is called by, by picture key.
using PictureNames = std::map<std::string, std::string, std::less<>>;

struct ItemOfferSettings {
    MicroGameButtonSettings buttons;
    jv::Object* mainObject = nullptr;
    art::MotionPlayer* animator = nullptr;  // "Start", "Open", "Close"; events "FinishWatched", "FinishUnwatched"
    jv::Text* changeableShowRewardedObjectImage = nullptr;
    jv::Text* changeableShowRewardedObjectName = nullptr;  // optional on the item offer
    jv::Text* moneyText = nullptr;                         // the price, on the offers for money
    const PictureNames* pictureNames = nullptr;            // outlives the micro game
};

// What the item offer and the mystery box share: the offered item, its picture and the closing.
class ItemOfferBase : public MicroGameWithContent {
public:
    explicit ItemOfferBase(ItemOfferSettings settings)
        : MicroGameWithContent(settings.buttons, settings.mainObject), _settings(std::move(settings)) {}

    std::optional<int32_t> ItemToChange() const { return _itemToChange; }

protected:
    void BeforeActivated() override;
    void AfterActivated() override;
    void BeforeDeactivated() override { Unsubscribe(); }
    void DoOnRewardedAdWatched() override { SelectOffered(); }
    void _HandleMicroGameClosing(bool rewardedWatched) override;
    void SelectOffered();
    virtual void LayOutButtons() {}

    ItemOfferSettings _settings;

private:
    void OnAnimEventOccured(std::string name);
    void Unsubscribe();
    std::string PictureName(const std::string& picture) const;

    std::optional<int32_t> _itemToChange;
    std::optional<jv::SubscriptionId> _relay;
};

class RewardedObjectPopup : public ItemOfferBase {
public:
    using ItemOfferBase::ItemOfferBase;

protected:
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
    void DoOnBoughtWithMoney() override { SelectOffered(); }
    void DoOnNoThanksClicked() override {}
    void LayOutButtons() override;
};

class MysteryBox : public ItemOfferBase {
public:
    using ItemOfferBase::ItemOfferBase;

protected:
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override {}
    void HandleNoThanksButtonEvent() override;
    void DoOnBoughtWithMoney() override {}
    void DoOnNoThanksClicked() override {}
};

}  // namespace Metagame
