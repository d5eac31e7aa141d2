/*
 * Runs the offers that unlock and select a mini-game's items. The toolset shows three fixed items
 * side by side, while the item offers pick one locked item at random as they activate. Choices are
 * stored as item statuses in the game data; the toolset's slots are redrawn to match. Closing
 * normally goes through the animator: a trigger starts the motion, and an event at its end
 * deactivates the micro game, so the subscription to that event must last until then.
 */
#include "metagame/ItemOffers.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "core/LevelManager.h"
#include "core/MiniGameManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Metagame {

using namespace MiniGameSystem;

namespace {

// Both overloads accept null, so a layout may leave out any lock, tag or button.
void SetShown(jv::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetShown(jv::Button* button, bool shown) {
    if (button) {
        button->GetObject().SetActive(shown);
    }
}

// The picture key of entry `index` of the mini-game's pictures, or empty.
std::string Picture(const MiniGameManager& mini, int32_t index) {
    const auto& sprites = mini.RewardedObjectSprites();
    return index >= 0 && index < static_cast<int32_t>(sprites.size()) ? sprites[static_cast<std::size_t>(index)]
                                                                      : std::string();
}

}  // namespace

// The old selection is read and released before the new one is written. This order also holds when
// `item` is already selected: it is set to Unlock for a moment and ends as Selected.
void SelectRewardedItem(MiniGameTypes game, int32_t item) {
    GameDataManager::SetRewardedItemData(game, GameDataManager::GetSelectedRewardedItem(game), ItemStatus::Unlock);
    GameDataManager::SetRewardedItemData(game, item, ItemStatus::Selected);
}

// Lists the indices in rising order; the list is empty when nothing is left to win.
std::vector<int32_t> LockedItems(MiniGameTypes game) {
    std::vector<int32_t> locked;
    for (int32_t item = 0; item < GameDataManager::GetRewardedItemCount(game); ++item) {
        if (GameDataManager::GetRewardedItemData(game, item) == ItemStatus::Lock) {
            locked.push_back(item);
        }
    }
    return locked;
}

// ---- Toolset ----

void ToolsetMicroGame::BeforeActivated() {
    // The subscriptions made here are taken back in BeforeDeactivated; one added here needs its
    // match there.
    LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe(this, &ToolsetMicroGame::OnGameScoreUpdated);
    MiniGameManager* mini = RunningMiniGame();
    if (mini) {
        mini->ClosingMiniGameSequenceStarted.Subscribe(this, &ToolsetMicroGame::OnMiniGameManagerFinishCalled);
    }
    const std::string price = std::to_string(Prize());
    for (jv::Text* text : {_settings.coinItemPriceAvailable, _settings.coinItemPriceLocked}) {
        if (text) {
            text->SetText(price);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (_settings.rewardedObjectImages[static_cast<std::size_t>(i)] && mini) {
            _settings.rewardedObjectImages[static_cast<std::size_t>(i)]->SetText(Picture(*mini, i));
        }
    }
    SetAllButtons();
    if (_settings.animator) {
        _settings.animator->AnimationEvent.Subscribe(this, &ToolsetMicroGame::OnAnimEventOccured);
    }
}

void ToolsetMicroGame::SetAllButtons() {
    MiniGameManager* mini = RunningMiniGame();
    if (!mini) {
        return;
    }
    // An item the mini-game does not have reads as None, which shows nothing; it is not asked for.
    const int shown = std::min(3, static_cast<int>(GameDataManager::GetRewardedItemCount(mini->GameType())));
    for (int i = 0; i < shown; ++i) {
        switch (GameDataManager::GetRewardedItemData(mini->GameType(), i)) {
            case ItemStatus::Lock:
                SetLocked(i);
                break;
            case ItemStatus::Unlock:
                SetUnlocked(i);
                break;
            case ItemStatus::Selected:
                SetSelected(i);
                break;
            case ItemStatus::None:
                break;
        }
    }
    // A score equal to the price is enough: 500 buys an item at 500.
    SetPriceTagAvailable(GameDataManager::Score() >= Prize());
}

void ToolsetMicroGame::AfterActivated() {
    if (_settings.animator) {
        _settings.animator->SetTrigger("Open");
    }
}

void ToolsetMicroGame::BeforeDeactivated() {
    LevelManager::NonMiniGameRelatedScoreUpdated.Unsubscribe(this, &ToolsetMicroGame::OnGameScoreUpdated);
    if (MiniGameManager* mini = RunningMiniGame()) {
        mini->ClosingMiniGameSequenceStarted.Unsubscribe(this, &ToolsetMicroGame::OnMiniGameManagerFinishCalled);
    }
    if (_settings.animator) {
        _settings.animator->AnimationEvent.Unsubscribe(this, &ToolsetMicroGame::OnAnimEventOccured);
    }
}

// Each of the SetLocked, SetUnlocked and SetSelected methods calls this first, so a slot never
// holds two listeners and one tap cannot act twice.
void ToolsetMicroGame::ClearSelectionListeners(int index) {
    auto& listener = _selectionListeners[static_cast<std::size_t>(index)];
    jv::Button* button = _settings.selectionButtons[static_cast<std::size_t>(index)];
    if (listener && button) {
        button->Clicked.Unsubscribe(*listener);
    }
    listener.reset();
}

void ToolsetMicroGame::SetLocked(int index) {
    const auto i = static_cast<std::size_t>(index);
    SetShown(_settings.locks[i], true);
    SetShown(_settings.tags[i], true);
    if (_settings.selectedFrameRenderers[i]) {
        _settings.selectedFrameRenderers[i]->colour = _settings.regularColor;
    }
    ClearSelectionListeners(index);
    // -1 stands for no shown selection. It is set only if this slot was the shown one, so
    // redrawing another slot leaves the selection alone.
    if (_shownSelection == index) {
        _shownSelection = -1;
    }
}

void ToolsetMicroGame::SetUnlocked(int index) {
    const auto i = static_cast<std::size_t>(index);
    SetShown(_settings.locks[i], false);
    SetShown(_settings.tags[i], false);
    if (_settings.selectedFrameRenderers[i]) {
        _settings.selectedFrameRenderers[i]->colour = _settings.regularColor;
    }
    ClearSelectionListeners(index);
    // Only an unlocked slot listens for taps: a locked item has to be won or bought first, and a
    // selected one is already chosen.
    if (jv::Button* button = _settings.selectionButtons[i]) {
        _selectionListeners[i] = button->Clicked.Subscribe(*this, [this, index] { SetSelected(index); });
    }
    if (_shownSelection == index) {
        _shownSelection = -1;
    }
}

void ToolsetMicroGame::SetSelected(int index) {
    const auto i = static_cast<std::size_t>(index);
    SetShown(_settings.locks[i], false);
    SetShown(_settings.tags[i], false);
    if (_settings.selectedFrameRenderers[i]) {
        _settings.selectedFrameRenderers[i]->colour = _settings.selectedColor;
    }
    // On a tap this drops the very listener that is calling, as the slot needs none once selected.
    ClearSelectionListeners(index);
    _shownSelection = index;
}

void ToolsetMicroGame::SetPriceTagAvailable(bool available) {
    SetShown(_settings.priceTagAvailable, available);
    SetShown(_settings.priceTagLocked, !available);
}

// Ignores the event's values and compares the whole score with the price again, so the tag is
// right after gains and losses alike.
void ToolsetMicroGame::OnGameScoreUpdated(int32_t, const std::vector<FeedbackType>&) {
    SetPriceTagAvailable(GameDataManager::Score() >= Prize());
}

// Changes the saved selection and the slots together: SelectRewardedItem writes the statuses,
// while SetUnlocked and SetSelected change only the look.
void ToolsetMicroGame::Choose(int32_t item) {
    MiniGameManager* mini = RunningMiniGame();
    if (!mini) {
        return;
    }
    constexpr int32_t kShownItems = 3;
    // Read before SelectRewardedItem changes it, or the old slot could no longer be found.
    const int32_t selected = GameDataManager::GetSelectedRewardedItem(mini->GameType());
    // The saved selection may be an item without a slot, such as 5, or none at all; indexing the
    // slot arrays with it would run past their ends.
    if (selected >= 0 && selected < kShownItems) {
        SetUnlocked(selected);
    }
    SelectRewardedItem(mini->GameType(), item);
    SetSelected(item);
}

void ToolsetMicroGame::HandleRewardedButtonEvent() {
    SendMicroGameEvent("UI_Button_Rewarded_ToolBox_Get");
}

void ToolsetMicroGame::HandleMoneyButtonEvent() {
    SendMicroGameEvent("UI_Button_ToolBox_Buy");
}

void ToolsetMicroGame::DoOnRewardedAdWatched() {
    // The slots have fixed roles: item 2 is earned by the advertisement, item 1 is bought with
    // money and item 0 is what declining leaves the player with.
    Choose(2);
    if (_settings.animator) {
        _settings.animator->SetTrigger("GetRewarded");
    }
    if (_settings.rewardedAnimator) {
        _settings.rewardedAnimator->SetTrigger("Play");
    }
}

void ToolsetMicroGame::DoOnBoughtWithMoney() {
    Choose(1);
    if (_settings.animator) {
        _settings.animator->SetTrigger("BuyPaid");
    }
}

void ToolsetMicroGame::DoOnNoThanksClicked() {
    Choose(0);
}

void ToolsetMicroGame::OnMiniGameManagerFinishCalled(bool) {
    // Marked before the closing starts, so that a ForceMicroGameClosing during the motion speeds
    // it up and does not start it again.
    MarkClosing();
    _HandleMicroGameClosing(false);
}

// Starts the closing motion and ends the slots' response to taps while it plays. Deactivation
// comes later, with the animator's "Closed" event.
void ToolsetMicroGame::_HandleMicroGameClosing(bool) {
    if (_settings.animator) {
        _settings.animator->SetTrigger("Close");
    }
    for (int i = 0; i < 3; ++i) {
        ClearSelectionListeners(i);
    }
}

void ToolsetMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
    constexpr float kHurry = 3.0f;
    if (!IsClosing()) {
        MarkClosing();
        _HandleMicroGameClosing(rewardedWatched);
    }
    if (_settings.animator) {
        // Multiplies the current speed, so a closing already under way is hurried too. Calls add
        // up: from speed 1, the first gives 3 and a second 9.
        _settings.animator->SetSpeed(_settings.animator->Speed() * kHurry);
    }
}

void ToolsetMicroGame::OnAnimEventOccured(std::string name) {
    if (name == "Closed") {
        DeActivateMicroGame(false);
    }
}

// ---- Item offer and mystery box ----

void ItemOfferBase::BeforeActivated() {
    MiniGameManager* mini = RunningMiniGame();
    const std::vector<int32_t> locked = mini ? LockedItems(mini->GameType()) : std::vector<int32_t>{};
    if (!locked.empty()) {
        // Relies on the integer Range leaving out its upper bound: three locked items give an
        // index from 0 to 2. With nothing locked this is skipped, and SelectOffered needs an item
        // to save anything.
        _itemToChange = locked[static_cast<std::size_t>(jv::Random::Range(0, static_cast<int>(locked.size())))];
    }
    if (_settings.animator) {
        _relay =
            _settings.animator->AnimationEvent.Subscribe(*this, [this](std::string name) { OnAnimEventOccured(name); });
    }
    // Pictures are looked up one place below the item: item 3 takes entry 2, and item 0 gives -1,
    // for which Picture returns an empty key.
    const std::string picture = mini && _itemToChange ? Picture(*mini, *_itemToChange - 1) : std::string();
    if (_settings.changeableShowRewardedObjectImage) {
        _settings.changeableShowRewardedObjectImage->SetText(picture);
    }
    if (_settings.changeableShowRewardedObjectName) {
        _settings.changeableShowRewardedObjectName->SetText(PictureName(picture));
    }
    // Left to the concrete offer, and called once the item and its picture are settled.
    LayOutButtons();
}

// Falls back to an empty name when there is no table or the picture is not in it, so the label
// goes blank instead of keeping old text.
std::string ItemOfferBase::PictureName(const std::string& picture) const {
    if (!_settings.pictureNames) {
        return {};
    }
    const auto name = _settings.pictureNames->find(picture);
    return name == _settings.pictureNames->end() ? std::string() : name->second;
}

void ItemOfferBase::AfterActivated() {
    if (_settings.animator) {
        _settings.animator->SetTrigger("Start");
    }
}

void ItemOfferBase::SelectOffered() {
    MiniGameManager* mini = RunningMiniGame();
    // Saves nothing without a running mini-game or an offered item.
    if (mini && _itemToChange) {
        SelectRewardedItem(mini->GameType(), *_itemToChange);
    }
}

// An offer that was watched opens, any other closes, and the animator's finishing event then
// deactivates it. Without an animator no such event can come, so it deactivates at once.
void ItemOfferBase::_HandleMicroGameClosing(bool rewardedWatched) {
    if (_settings.animator) {
        _settings.animator->SetTrigger(rewardedWatched ? "Open" : "Close");
    } else {
        DeActivateMicroGame(rewardedWatched);
    }
}

void ItemOfferBase::OnAnimEventOccured(std::string name) {
    if (name == "FinishWatched" || name == "FinishUnwatched") {
        // Dropped before deactivating, so a second finishing event cannot deactivate the micro
        // game twice.
        Unsubscribe();
        DeActivateMicroGame(name == "FinishWatched");
    }
}

void ItemOfferBase::Unsubscribe() {
    // Clearing the relay afterwards makes a repeated call harmless.
    if (_relay && _settings.animator) {
        _settings.animator->AnimationEvent.Unsubscribe(*_relay);
    }
    _relay.reset();
}

// Shows either the advertisement button or the money button, by the popup's type, and always the
// one to decline. Each button is switched both as a component and through its separate object,
// since the settings can hold either. Other types leave those two buttons as they are.
void RewardedObjectPopup::LayOutButtons() {
    const MicroGameButtonSettings& buttons = ButtonSettings();
    SetShown(buttons.noThanksButton, true);
    SetShown(buttons.noThanksButtonGameObject, true);
    switch (MicroGameType()) {
        case MicroGameTypes::RewardedObjectPopupCharacterRW:
        case MicroGameTypes::RewardedObjectPopupItemRW:
            SetShown(buttons.buyMoneyButton, false);
            SetShown(buttons.buyMoneyButtonGameObject, false);
            SetShown(buttons.rewardedButton, true);
            SetShown(buttons.rewardedButtonGameObject, true);
            SetShowMoneyInPanel(false);
            break;
        case MicroGameTypes::RewardedObjectPopupItemWithMoney:
        case MicroGameTypes::RewardedObjectPopupCharacterWithMoney:
            SetShown(buttons.rewardedButton, false);
            SetShown(buttons.rewardedButtonGameObject, false);
            SetShown(buttons.buyMoneyButton, true);
            SetShown(buttons.buyMoneyButtonGameObject, true);
            if (_settings.moneyText) {
                _settings.moneyText->SetText(std::to_string(Prize()));
            }
            SetShowMoneyInPanel(true);
            break;
        default:
            break;
    }
}

void RewardedObjectPopup::HandleRewardedButtonEvent() {
    SendMicroGameEvent("UI_Button_Rewarded_ItemPop");
}

void RewardedObjectPopup::HandleMoneyButtonEvent() {
    SendMicroGameEvent("UI_Button_Item_Buy");
}

void RewardedObjectPopup::HandleNoThanksButtonEvent() {
    // Declining is reported under a different name for each way of paying, so this test must cover
    // the same types as the money case in LayOutButtons.
    const bool forMoney = MicroGameType() == MicroGameTypes::RewardedObjectPopupItemWithMoney ||
                          MicroGameType() == MicroGameTypes::RewardedObjectPopupCharacterWithMoney;
    SendMicroGameEvent(forMoney ? "UI_Button_Item_NoThanks" : "UI_Button_ItemPop_NoThanks");
}

void MysteryBox::HandleRewardedButtonEvent() {
    SendMicroGameEvent("UI_Button_Rewarded_GiftBox");
}

void MysteryBox::HandleNoThanksButtonEvent() {
    SendMicroGameEvent("UI_Button_GiftBox_NoThanks");
}

}  // namespace Metagame
