/*
 * Keeps the game's settings in one static record that the GameConfig members read and write.
 * Getters hand out copies, so a change reaches the record only through a setter, a parser or
 * RestoreDefaults. Level-order text passes through CSVToStringArray, which cuts it into items, and
 * ParseLevelOrderItem, which splits each item into a level and two micro-game numbers.
 * LevelOrderParser then stores the results as three parallel lists. The built-in order takes the
 * same path as remote text, so both obey the same item format.
 */
#include "core/GameConfig.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/Log.h"

namespace MiniGameSystem {
namespace {

// The whole three-character sequence quote, comma, quote separates items. A bare comma inside an
// item therefore does not split it.
constexpr std::string_view kItemSeparator = "\",\"";
constexpr char kQuote = '"';

// GetMiniGameDescription indexes this table with the result of GameLabelIndex, so position is what
// ties a title to its label. A label without a title needs its empty entry, since dropping one
// would shift all later titles. Surplus entries fail to compile, while missing ones at the end
// become empty views.
constexpr std::array<std::string_view, kMiniGameTypeCount> kDescriptions = {
    "",
    "",
    "",
    "",
    "Operate The TeaCups",
    "",
    "",
    "Smash The Cars!",
    "Fit People In Cabins",
    "Hit IT!",
    "Cut The Line !",
    "Swipe To Lean",
    "Whac-A-Mole",
    "",
    "",
    "Hit The Target!",
    "",
    "",
    "Collect Forbidden Items",
    "Belt It!",
    "Grab The Money!",
    "Secure The Guests!",
    "",
    "Extinguish All!",
    "Seat Up All Riders With Balance",
    "",
    "",
    "Reach To Finish Line!",
    "Roller Coaster Energy!",
    "",
    "",
    "Pop It!",
    "Horror Ride Tunnel!",
    "Collect And Place Swimmers",
    "",
    "Fix The Water Slider!",
    "",
    "Make Right Decisions!",
    "",
    "Hit The Blocks On Time",
    "Pump The Balloons!",
    "Typer Coaster!",
};

struct Defaults {
    static constexpr int32_t kNormalChestMin = 50;
    static constexpr int32_t kNormalChestMax = 500;
    static constexpr int32_t kMegaChestMin = 750;
    static constexpr int32_t kMegaChestMax = 1500;
    // An ordinary integer that nothing in this file tests for; the two rate-us settings share it
    // as their starting value.
    static constexpr int32_t kRateUsNever = 9999;
};

// The member initialisers are the defaults: they apply on first use and again in RestoreDefaults.
// A new scalar field needs its own initialiser here, or it has no default in either case.
struct ConfigState {
    // Index i in this list and in the next two describes the same level-order entry.
    std::vector<LevelIDs> levelOrder;
    std::vector<int32_t> frontMicroGameOrder;
    std::vector<int32_t> endMicroGameOrder;
    std::vector<std::string> primaryMoneyBubbleGames;
    std::vector<std::string> secondaryMoneyBubbleGames;
    std::vector<std::string> keyBubbleGames;
    std::vector<std::string> toolsetGames;
    std::vector<std::string> tutorialHandGames;
    // Outer key is the mini-game, inner key the setting name. Values stay as text, so whoever
    // reads a setting converts it.
    std::map<MiniGameTypes, GameConfig::MiniGameSettings> miniGameSettings;
    bool isDescriptionsActive = false;
    bool useSkipFailScreen = false;
    bool useDelayForFail = false;
    bool isNoConnectionPopupActive = true;
    bool useSound = false;
    bool useCalendarEnd = false;
    int32_t rateUsShowInEachXCall = Defaults::kRateUsNever;
    int32_t showRateUsAfterLevel = Defaults::kRateUsNever;
    int32_t normalChestMinScore = Defaults::kNormalChestMin;
    int32_t normalChestMaxScore = Defaults::kNormalChestMax;
    int32_t megaChestMinScore = Defaults::kMegaChestMin;
    int32_t megaChestMaxScore = Defaults::kMegaChestMax;
    int32_t progressionCycle = 0;
};

// The record is built on the first call, so it is ready even if another file's static initialiser
// asks for it. The reference stays valid because RestoreDefaults assigns into the same object
// instead of replacing it.
ConfigState& State() {
    static ConfigState state;
    return state;
}

bool Contains(const std::vector<std::string>& labels, std::string_view label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the run of digits at `pos`, moving `pos` past it. -1 when the run is empty or too large.
int32_t ReadNumberRun(std::string_view item, size_t& pos) {
    // Remembered because an empty run is recognised by `pos` not having moved.
    const size_t start = pos;
    while (pos < item.size() && IsDigit(item[pos])) {
        ++pos;
    }
    // The run holds digits only, so a parsed value can't be negative and -1 clearly means no
    // number. Leading zeros are accepted: "007" reads as 7.
    int32_t value = -1;
    const auto [end, error] = std::from_chars(item.data() + start, item.data() + pos, value);
    // Overflow is reported through `error`. For "99999999999" the result is -1, yet `pos` already
    // stands after the digits, so the caller goes on with the text that follows.
    if (start == pos || error != std::errc{} || end != item.data() + pos) {
        return -1;
    }
    return value;
}

}  // namespace

// Works from left to right with one shared position. "6Ja" gives front 6, name "Ja" and end -1;
// "Sa" gives -1 on both sides; "1Sa2" would give 1, "Sa" and 2.
std::optional<LevelOrderItem> ParseLevelOrderItem(std::string_view item) {
    size_t pos = 0;
    LevelOrderItem result;
    result.frontMicroGame = ReadNumberRun(item, pos);
    const size_t nameStart = pos;
    // The name runs up to the next digit, so a level name that contains a digit can't be read.
    // Spaces and quotes are kept as part of the name.
    while (pos < item.size() && !IsDigit(item[pos])) {
        ++pos;
    }
    // An item that is empty or all digits reaches this call with an empty name.
    const auto id = ParseLevelId(item.substr(nameStart, pos - nameStart));
    if (!id) {
        return std::nullopt;
    }
    result.id = *id;
    result.endMicroGame = ReadNumberRun(item, pos);
    return result;
}

std::vector<LevelIDs> GameConfig::LevelOrder() {
    return State().levelOrder;
}
std::vector<int32_t> GameConfig::FrontMicroGameOrder() {
    return State().frontMicroGameOrder;
}
std::vector<int32_t> GameConfig::EndMicroGameOrder() {
    return State().endMicroGameOrder;
}
std::vector<std::string> GameConfig::GamesHavingPrimaryMoneyBubble() {
    return State().primaryMoneyBubbleGames;
}
std::vector<std::string> GameConfig::GamesHavingSecondaryMoneyBubble() {
    return State().secondaryMoneyBubbleGames;
}
std::vector<std::string> GameConfig::GamesHavingKeyBubble() {
    return State().keyBubbleGames;
}
std::vector<std::string> GameConfig::GamesHavingToolset() {
    return State().toolsetGames;
}
std::vector<std::string> GameConfig::GamesHavingTutorialHand() {
    return State().tutorialHandGames;
}

int32_t GameConfig::NormalChestMinScore() {
    return State().normalChestMinScore;
}
int32_t GameConfig::NormalChestMaxScore() {
    return State().normalChestMaxScore;
}
int32_t GameConfig::MegaChestMinScore() {
    return State().megaChestMinScore;
}
int32_t GameConfig::MegaChestMaxScore() {
    return State().megaChestMaxScore;
}
bool GameConfig::IsDescriptionsActive() {
    return State().isDescriptionsActive;
}
int32_t GameConfig::RateUsShowInEachXCall() {
    return State().rateUsShowInEachXCall;
}
int32_t GameConfig::ShowRateUsAfterLevel() {
    return State().showRateUsAfterLevel;
}
bool GameConfig::UseSkipFailScreen() {
    return State().useSkipFailScreen;
}
bool GameConfig::UseDelayForFail() {
    return State().useDelayForFail;
}
bool GameConfig::UseSound() {
    return State().useSound;
}
bool GameConfig::UseCalendarEnd() {
    return State().useCalendarEnd;
}
bool GameConfig::IsNoConnectionPopupActive() {
    return State().isNoConnectionPopupActive;
}
int32_t GameConfig::ProgressionCycle() {
    return State().progressionCycle;
}

// Uses find because operator[] would add an empty entry for an unknown type. An empty optional
// means that no setting was ever stored for the type.
std::optional<GameConfig::MiniGameSettings> GameConfig::GetMiniGameConfig(MiniGameTypes type) {
    const auto found = State().miniGameSettings.find(type);
    if (found == State().miniGameSettings.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string GameConfig::GetMiniGameDescription(std::string_view gameLabel) {
    const int index = GameLabelIndex(gameLabel);
    // Both bounds are checked before the cast, since a negative index would turn into a huge
    // size_t.
    if (index < 0 || index >= kMiniGameTypeCount) {
        return {};
    }
    return std::string(kDescriptions[static_cast<size_t>(index)]);
}

// This and the four checks below compare the whole label exactly, including case. With an empty
// list the answer is false for every label.
bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view label) {
    return Contains(State().primaryMoneyBubbleGames, label);
}
bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view label) {
    return Contains(State().secondaryMoneyBubbleGames, label);
}
bool GameConfig::CanGameShowCollectableKeys(std::string_view label) {
    return Contains(State().keyBubbleGames, label);
}
bool GameConfig::CanGameShowToolset(std::string_view label) {
    return Contains(State().toolsetGames, label);
}
bool GameConfig::CanGameTutorialHand(std::string_view label) {
    return Contains(State().tutorialHandGames, label);
}

// Replaces this list alone. A caller that changes the order through the single setters has to pass
// lists of equal length to keep the entries aligned, whereas LevelOrderParser replaces all three
// together.
void GameConfig::SetLevelOrder(const std::vector<LevelIDs>& order) {
    State().levelOrder = order;
}
void GameConfig::SetFrontMicroGameOrder(const std::vector<int32_t>& order) {
    State().frontMicroGameOrder = order;
}
void GameConfig::SetEndMicroGameOrder(const std::vector<int32_t>& order) {
    State().endMicroGameOrder = order;
}
void GameConfig::SetPrimaryMoneyBubbleGames(const std::vector<std::string>& labels) {
    State().primaryMoneyBubbleGames = labels;
}
void GameConfig::SetSecondaryMoneyBubbleGames(const std::vector<std::string>& labels) {
    State().secondaryMoneyBubbleGames = labels;
}
void GameConfig::SetKeyUsingGames(const std::vector<std::string>& labels) {
    State().keyBubbleGames = labels;
}
void GameConfig::SetToolsetUsingGames(const std::vector<std::string>& labels) {
    State().toolsetGames = labels;
}
void GameConfig::SetTutorialHandGames(const std::vector<std::string>& labels) {
    State().tutorialHandGames = labels;
}

// Creates the type's map and the key on first use and overwrites the value afterwards. Other keys
// of the type stay, so settings build up over several calls until RestoreDefaults.
void GameConfig::SetMiniGameConfig(MiniGameTypes type, const std::string& key, const std::string& value) {
    State().miniGameSettings[type][key] = value;
}

void GameConfig::SetDescriptionStatus(bool value) {
    State().isDescriptionsActive = value;
}
void GameConfig::SetUseSkipFailScreen(bool value) {
    State().useSkipFailScreen = value;
}
void GameConfig::SetUseDelayForFail(bool value) {
    State().useDelayForFail = value;
}
void GameConfig::SetUseSound(bool value) {
    State().useSound = value;
}
void GameConfig::SetUseCalendarEnd(bool value) {
    State().useCalendarEnd = value;
}
void GameConfig::SetIsNoConnectionActive(bool value) {
    State().isNoConnectionPopupActive = value;
}
void GameConfig::SetRateUsShowInEachXCall(int32_t value) {
    State().rateUsShowInEachXCall = value;
}
void GameConfig::SetShowRateUsAfterLevel(int32_t value) {
    State().showRateUsAfterLevel = value;
}
void GameConfig::SetProgressionCycle(int32_t value) {
    State().progressionCycle = value;
}

// Traced on the text "1Sa","Ba" with its quotes: trimming the outer quotes leaves 1Sa","Ba, and
// the split at the separator gives 1Sa and Ba.
std::vector<std::string> GameConfig::CSVToStringArray(std::string_view text) {
    const size_t first = text.find_first_not_of(kQuote);
    // Empty text, or text made of quotes only, gives a list with one empty string, never an empty
    // list.
    if (first == std::string_view::npos) {
        return {""};
    }
    // A non-quote character is known to exist here, so find_last_not_of can't return npos and the
    // length is at least 1.
    text = text.substr(first, text.find_last_not_of(kQuote) - first + 1);
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t found = text.find(kItemSeparator); found != std::string_view::npos;
         found = text.find(kItemSeparator, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        // Continues after the full separator, so two separators in a row produce an empty piece
        // between them.
        start = found + kItemSeparator.size();
    }
    // Adds what follows the last separator, or the whole trimmed text when there was none.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

void GameConfig::LevelOrderParser(std::string_view text) {
    // Without this check an empty text would become one empty item and be reported as a mismatch.
    if (text.empty()) {
        return;
    }
    // Results are collected in locals first, so a bad item in the middle can't leave half of a new
    // order in the record.
    std::vector<LevelIDs> ids;
    std::vector<int32_t> fronts;
    std::vector<int32_t> ends;
    for (const std::string& piece : CSVToStringArray(text)) {
        const auto item = ParseLevelOrderItem(piece);
        if (!item) {
            jv::Log::Error("Remote LevelIDs are mismatched! Please Try Updating The Application");
            // One unreadable item rejects the whole text, including the items already read.
            return;
        }
        ids.push_back(item->id);
        fronts.push_back(item->frontMicroGame);
        ends.push_back(item->endMicroGame);
    }
    // Nothing can be rejected from here on. Each item added one element to each list, so the three
    // lengths are equal.
    State().levelOrder = std::move(ids);
    State().frontMicroGameOrder = std::move(fronts);
    State().endMicroGameOrder = std::move(ends);
}

void GameConfig::LevelOrderParse() {
    // Makes the call harmless after a remote order was installed, and also when it is repeated.
    if (!State().levelOrder.empty()) {
        return;
    }
    std::string buffer;
    const auto& items = BuiltInLevelOrderItems();
    for (size_t i = 0; i < items.size(); ++i) {
        buffer += kQuote;
        buffer += items[i];
        // Items are wrapped so that the separator arises between them: ACa and Sa become
        // "ACa","Sa"" with one extra quote at the end. CSVToStringArray strips all outer quotes,
        // so the extra one has no effect.
        buffer += (i + 1 < items.size()) ? "\"," : "\"\"";
    }
    LevelOrderParser(buffer);
}

const std::vector<std::string>& GameConfig::BuiltInLevelOrderItems() {
    // Built once and kept for the life of the process, so the returned reference stays valid. Each
    // item must be readable by ParseLevelOrderItem, because a single bad one makes LevelOrderParse
    // install nothing. In "1Za" the 1 is the front micro-game number.
    static const std::vector<std::string> items = {
        // First block: 41 items.
        "ACa",
        "Sa",
        "AAa",
        "6Ja",
        "Ka",
        "Fa",
        "Da",
        "1Za",
        "La",
        "AFa",
        "AGa",
        "6Ga",
        "Ma",
        "Oa",
        "Ha",
        "Xa",
        "3AJa",
        "ALa",
        "Ia",
        "APa",
        "Qa",
        "ADa",
        "Pa",
        "1Wa",
        "AHa",
        "Ra",
        "Aa",
        "6Na",
        "Eb",
        "AKa",
        "Ta",
        "AEa",
        "Ya",
        "AMa",
        "ABa",
        "AOa",
        "ANa",
        "Va",
        "Ca",
        "AIa",
        "Ua",
        // Second block: 42 items, the first with "1Sa", "Ba" after "6Ga" and "AJa".
        "ACa",
        "1Sa",
        "AAa",
        "6Ja",
        "Ka",
        "Fa",
        "Da",
        "1Za",
        "La",
        "AFa",
        "AGa",
        "6Ga",
        "Ba",
        "Ma",
        "Oa",
        "Ha",
        "Xa",
        "AJa",
        "ALa",
        "Ia",
        "APa",
        "Qa",
        "ADa",
        "Pa",
        "1Wa",
        "AHa",
        "Ra",
        "Aa",
        "6Na",
        "Eb",
        "AKa",
        "Ta",
        "AEa",
        "Ya",
        "AMa",
        "ABa",
        "AOa",
        "ANa",
        "Va",
        "Ca",
        "AIa",
        "Ua",
    };
    return items;
}

void GameConfig::RestoreDefaults() {
    // Also drops the mini-game settings and the label lists. As the level order is empty again,
    // the next LevelOrderParse installs the built-in one.
    State() = ConfigState{};
}

}  // namespace MiniGameSystem
