/*
 * Carries remote values into the static GameConfig. OnInit picks the moment,
 * ApplySettingsOnApplicationStart wraps the SDK getters in a RemoteValues, and ApplySettings
 * pushes each key through a helper that decides whether the value may replace the current one.
 * Since ApplySettings sees only the getters it is handed, it can also run on values from another
 * source.
 */
#include "core/RCClientSetup.h"

#include <vector>

#include "core/GameConfig.h"
#include "core/SdkBridge.h"
#include "engine/base/Log.h"
#include "sdk/core/QuenzarSDK.h"

namespace MiniGameSystem {
namespace {

// The pieces are views into the given text and must not outlive it. There is one more piece than
// there are separators, so "a::b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Stores the pairs of one "Game|key_value:key_value" item; false at the first fault.
bool ApplyMiniGameConfigItem(std::string_view item) {
    // Parts after a second '|' are ignored.
    const auto parts = Split(item, '|');
    if (parts.size() < 2) {
        return false;
    }
    for (std::string_view pair : Split(parts[1], ':')) {
        // Only the first two pieces count: "speed_2_5" stores "2" under "speed" and drops the "5".
        const auto keyAndValue = Split(pair, '_');
        const auto game = ParseMiniGameType(parts[0]);
        // Pairs ahead of the fault stay stored: with a known game, "Game|a_1:b" sets a to 1 and
        // then fails on "b". An item with nothing after the '|' fails too, because its one empty
        // pair has no value.
        if (keyAndValue.size() < 2 || !game) {
            return false;
        }
        GameConfig::SetMiniGameConfig(*game, std::string(keyAndValue[0]), std::string(keyAndValue[1]));
    }
    return true;
}

void ApplyLabelList(const RemoteValues& remote, std::string_view key, void (*setter)(const std::vector<std::string>&)) {
    const std::string text = remote.getString(key);
    if (!text.empty()) {
        setter(GameConfig::CSVToStringArray(text));
    }
}

void ApplyNonNegative(const RemoteValues& remote, std::string_view key, void (*setter)(int32_t)) {
    // As the fallback, -1 puts an absent key in the range that is skipped below, while a remote 0
    // is still applied.
    constexpr int32_t kAbsent = -1;
    const int32_t value = remote.getInt(key, kAbsent);
    if (value >= 0) {
        setter(value);
    }
}

}  // namespace

void RCClientSetup::ApplyMiniGameConfigs(std::string_view text) {
    if (text.empty()) {
        return;
    }
    for (const std::string& item : GameConfig::CSVToStringArray(text)) {
        if (!ApplyMiniGameConfigItem(item)) {
            jv::Log::Error("Remote Config Parse Error in \"{}\"", item);
        }
    }
}

void RCClientSetup::OnInit() {
    using com::quenzar::sdk::NoArgCallback;
    using com::quenzar::sdk::QuenzarSDK;
    // When the event has already been emitted, the values are applied here and no listener is
    // added.
    if (QuenzarSDK::IsEventEmitted(kRemoteConfigFetchedEvent)) {
        ApplySettingsOnApplicationStart();
        return;
    }
    // At the head of the chain, GameConfig is updated before the event's other listeners read it.
    constexpr std::size_t kFirstInChain = 0;
    QuenzarSDK::AddListener(kRemoteConfigFetchedEvent,
                            NoArgCallback::Of(&RCClientSetup::ApplySettingsOnApplicationStart), false, kFirstInChain);
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
    using com::quenzar::sdk::QuenzarSDK;
    // The "" default makes an absent string look the same as an empty one, which is what the
    // helpers test for.
    ApplySettings(RemoteValues{
        .getString = [](std::string_view key) { return QuenzarSDK::RC_GetString(key, ""); },
        .getInt = [](std::string_view key, int32_t fallback) { return QuenzarSDK::RC_GetInt(key, fallback); },
        .getBool = [](std::string_view key, bool fallback) { return QuenzarSDK::RC_GetBool(key, fallback); },
    });
}

void RCClientSetup::ApplySettings(const RemoteValues& remote) {
    ApplyMiniGameConfigs(remote.getString("MGConfigs"));
    // Unlike the label lists, this text is handed on even when empty, so the parser itself has to
    // deal with that case.
    GameConfig::LevelOrderParser(remote.getString("LevelOrder"));
    ApplyLabelList(remote, "PrimaryMoneyBubbleGames", &GameConfig::SetPrimaryMoneyBubbleGames);
    ApplyLabelList(remote, "SecondaryMoneyBubbleGames", &GameConfig::SetSecondaryMoneyBubbleGames);
    ApplyLabelList(remote, "KeyUsingGames", &GameConfig::SetKeyUsingGames);
    ApplyLabelList(remote, "TutorialHandGames", &GameConfig::SetTutorialHandGames);
    ApplyNonNegative(remote, "RateUsShowInEachXCall", &GameConfig::SetRateUsShowInEachXCall);
    ApplyNonNegative(remote, "ShowRateUsAfterLevel", &GameConfig::SetShowRateUsAfterLevel);
    // The value in force is passed as the fallback, so an absent key writes back what was there.
    // The other booleans below work the same way.
    GameConfig::SetDescriptionStatus(remote.getBool("GameDescriptions", GameConfig::IsDescriptionsActive()));
    ApplyLabelList(remote, "GamesHavingToolset", &GameConfig::SetToolsetUsingGames);
    GameConfig::SetUseSkipFailScreen(remote.getBool("ShowFailScreen", GameConfig::UseSkipFailScreen()));
    GameConfig::SetUseDelayForFail(remote.getBool("UseDelayForFailScreen", GameConfig::UseDelayForFail()));
    GameConfig::SetIsNoConnectionActive(
        remote.getBool("IsNoConnectionPopupActive", GameConfig::IsNoConnectionPopupActive()));
}

}  // namespace MiniGameSystem
