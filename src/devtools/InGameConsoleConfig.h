#pragma once
// The console's run-time settings and its allow-list.
//
// InGameConsoleConfig is a facade with no state of its own: its operations raise change events, which the
// console (InGameConsole) hears while it is attached. They are also console commands of the group
// "In Game Console" (see BindCommands).
//
// The allow-list is the built-in text resource "InGameConsole/Config": one JSON object whose member
// "_hashedIDFAs" is an array of lower-case hexadecimal SHA-256 digests (64 characters), one an allowed
// device's advertising identifier. It is read anew each time AllowedUsers is asked; nothing is cached. A
// missing resource, or text that is not such an object, gives an empty list, so every device is refused.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"

namespace devtools {

class ConsoleBindings;

// A set of log types, the five numbered as the engine numbers them.
class LogTypeSet {
public:
    static LogTypeSet All() { return LogTypeSet(AllBits); }
    static LogTypeSet None() { return LogTypeSet(0); }

    bool Contains(jv::LogType type) const { return (_bits & Bit(type)) != 0; }
    void Add(jv::LogType type) { _bits = static_cast<std::uint8_t>(_bits | Bit(type)); }
    std::uint8_t Bits() const { return _bits; }
    static LogTypeSet FromBits(std::uint8_t bits) { return LogTypeSet(bits & AllBits); }
    bool operator==(const LogTypeSet&) const = default;

private:
    static constexpr std::uint8_t AllBits = 0x1f;
    explicit LogTypeSet(std::uint8_t bits) : _bits(bits) {}
    static std::uint8_t Bit(jv::LogType type) { return static_cast<std::uint8_t>(1u << static_cast<int>(type)); }

    std::uint8_t _bits = 0;
};

// The allow-list as read from JSON.
class InGameConsoleConfigObject {
public:
    InGameConsoleConfigObject() = default;
    explicit InGameConsoleConfigObject(std::vector<std::string> hashedIDFAs) : _hashedIDFAs(std::move(hashedIDFAs)) {}

    const std::vector<std::string>& AllowedUserAdIds() const { return _hashedIDFAs; }

    // Throws std::invalid_argument when the text is not an object whose "_hashedIDFAs" is an array of strings.
    static InGameConsoleConfigObject Deserialize(std::string_view configAsJson);

private:
    std::vector<std::string> _hashedIDFAs;
};

class InGameConsoleConfig {
public:
    static constexpr std::string_view ConfigResourcePath = "InGameConsole/Config";

    static inline jv::Event<LogTypeSet> LogTypeHandlingIsChanged;
    static inline jv::Event<int> MaxTrackedLogCountIsChanged;
    static inline jv::Event<bool> StopAfterAnyExceptionFlagIsChanged;

    // Raises LogTypeHandlingIsChanged with the types whose flag is true, every time.
    static void SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                    bool trackException);
    // Raises MaxTrackedLogCountIsChanged with the value as given; the console raises it to at least 1.
    static void SetMaxTrackedLogCount(int maxTrackedLogCount);

    // The console's flag (true when no console exists). Setting raises the change event only when the value
    // differs from the console's flag.
    static bool StopAfterAnyException();
    static void SetStopAfterAnyException(bool stop);

    // The digests of a freshly read allow-list; empty when the resource is missing or not valid.
    static std::vector<std::string> AllowedUsers();

    // Where the allow-list text comes from: the built-in resource unless replaced (tests replace it).
    using ConfigSource = std::function<std::optional<std::string>()>;
    static void SetConfigSource(ConfigSource source);

    static void BindCommands(ConsoleBindings& bind);
};

}  // namespace devtools
