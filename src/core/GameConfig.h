#pragma once
// The game's configuration store: built-in defaults, replaced from remote configuration by
// RCClientSetup. Every member is class-wide. Lists are replaced whole by their setters (which copy) and
// returned as copies, so a caller that changes a returned list changes nothing here. Everything runs on
// the main thread.
//
// The level order is the sequence of levels; FrontMicroGameOrder and EndMicroGameOrder hold one
// micro-game number per level-order entry (k names MicroGameTypes k - 1; -1, 0 and numbers above 10 name
// none). The three lists always have the same length. Game labels ("A" ... "AQ") key the label lists and
// the descriptions.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "core/LevelIDs.h"

namespace MiniGameSystem {

// One item of a level-order string: an optional run of digits, a LevelIDs name, an optional run of digits.
struct LevelOrderItem {
    LevelIDs id{};
    int32_t frontMicroGame = -1;  // -1 when absent or too large for 32 bits
    int32_t endMicroGame = -1;
};

// Reads one item; nothing when it is empty, has no name, or the name is no LevelIDs member.
std::optional<LevelOrderItem> ParseLevelOrderItem(std::string_view item);

class GameConfig {
public:
    using MiniGameSettings = std::map<std::string, std::string>;

    static std::vector<LevelIDs> LevelOrder();
    static std::vector<int32_t> FrontMicroGameOrder();
    static std::vector<int32_t> EndMicroGameOrder();
    static std::vector<std::string> GamesHavingPrimaryMoneyBubble();
    static std::vector<std::string> GamesHavingSecondaryMoneyBubble();
    static std::vector<std::string> GamesHavingKeyBubble();
    static std::vector<std::string> GamesHavingToolset();
    static std::vector<std::string> GamesHavingTutorialHand();

    static int32_t NormalChestMinScore();
    static int32_t NormalChestMaxScore();
    static int32_t MegaChestMinScore();
    static int32_t MegaChestMaxScore();
    static bool IsDescriptionsActive();
    static int32_t RateUsShowInEachXCall();
    static int32_t ShowRateUsAfterLevel();
    static bool UseSkipFailScreen();
    static bool UseDelayForFail();
    static bool UseSound();
    static bool UseCalendarEnd();
    static bool IsNoConnectionPopupActive();
    static int32_t ProgressionCycle();

    static std::optional<MiniGameSettings> GetMiniGameConfig(MiniGameTypes type);
    // Title of a game label; the empty string for a label without one.
    static std::string GetMiniGameDescription(std::string_view gameLabel);

    static bool CanGameShowPrimaryMoneyBubble(std::string_view gameLabel);
    static bool CanGameShowSecondaryMoneyBubble(std::string_view gameLabel);
    static bool CanGameShowCollectableKeys(std::string_view gameLabel);
    static bool CanGameShowToolset(std::string_view gameLabel);
    static bool CanGameTutorialHand(std::string_view gameLabel);

    static void SetLevelOrder(const std::vector<LevelIDs>& order);
    static void SetFrontMicroGameOrder(const std::vector<int32_t>& order);
    static void SetEndMicroGameOrder(const std::vector<int32_t>& order);
    static void SetPrimaryMoneyBubbleGames(const std::vector<std::string>& labels);
    static void SetSecondaryMoneyBubbleGames(const std::vector<std::string>& labels);
    static void SetKeyUsingGames(const std::vector<std::string>& labels);
    static void SetToolsetUsingGames(const std::vector<std::string>& labels);
    static void SetTutorialHandGames(const std::vector<std::string>& labels);
    static void SetMiniGameConfig(MiniGameTypes type, const std::string& key, const std::string& value);

    static void SetDescriptionStatus(bool value);
    static void SetUseSkipFailScreen(bool value);
    static void SetUseDelayForFail(bool value);
    static void SetUseSound(bool value);
    static void SetUseCalendarEnd(bool value);
    static void SetIsNoConnectionActive(bool value);
    static void SetRateUsShowInEachXCall(int32_t value);
    static void SetShowRateUsAfterLevel(int32_t value);
    static void SetProgressionCycle(int32_t value);

    // Replaces the three orders only when every item of the text parses; an empty text changes nothing,
    // a bad one logs "Remote LevelIDs are mismatched! ..." and keeps the orders.
    static void LevelOrderParser(std::string_view text);
    // Installs the built-in order when no level order is set.
    static void LevelOrderParse();
    // Strips every leading and trailing double quote, then splits at each "," (quote, comma, quote);
    // empty pieces stay, nothing is trimmed.
    static std::vector<std::string> CSVToStringArray(std::string_view text);

    // The 83 items of the built-in order.
    static const std::vector<std::string>& BuiltInLevelOrderItems();

    // Back to the state at process start (the defaults, empty lists, no order).
    static void RestoreDefaults();
};

}  // namespace MiniGameSystem
