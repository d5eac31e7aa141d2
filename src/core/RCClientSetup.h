#pragma once
// Applies the game's remote-configuration keys to GameConfig. ApplySettings reads each key through the
// given getters, in a fixed order ("MGConfigs" first, "IsNoConnectionPopupActive" last). Absent or empty
// strings keep what is in force; a label list cannot be cleared remotely; negative rate-us numbers are
// ignored; booleans default to the value already held. A bad "MGConfigs" item logs
// "Remote Config Parse Error in "<item>"" and the other items still apply.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace MiniGameSystem {

// The remote values, as the SDK's getters give them: the default when a key is absent.
struct RemoteValues {
    std::function<std::string(std::string_view key)> getString;  // "" when absent
    std::function<int32_t(std::string_view key, int32_t fallback)> getInt;
    std::function<bool(std::string_view key, bool fallback)> getBool;
};

class RCClientSetup {
public:
    // A start-up hook, run before the first scene loads: applies the remote keys at once when the SDK has
    // already reported its remote values, and at every later report without data (first in its chain).
    static void OnInit();
    // ApplySettings with the SDK's own getters.
    static void ApplySettingsOnApplicationStart();
    static void ApplySettings(const RemoteValues& remote);
    static void ApplyMiniGameConfigs(std::string_view text);
};

}  // namespace MiniGameSystem
