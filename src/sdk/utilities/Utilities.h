#pragma once
// The SDK's smaller helpers: screen density, the application's version, JSON and field dumps, timed
// routines on a runner, and the per-install user identifier.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

class ScreenSizeUtils {
public:
    // Density-independent units to game pixels: units x the screen's dots per inch / 160.
    static float DPToPixels(float dp);
};

// On this host the version comes from the build, handed over in SdkEnvironment; never fails.
class NativeUtilities {
public:
    static std::string AppVersion();
    static std::string BuildNumber();
};

class SerializingUtility {
public:
    static std::string ToJson(const Value& value);  // no indentation
};

// C++ has no run-time field list, so callers name their fields; the text is the one the log expects.
class ReflectionUtilities {
public:
    using Fields = std::vector<std::pair<std::string, Value>>;
    static std::string FieldsText(const std::string& typeName, const Fields& fields);
    static void LogAllFields(const std::string& typeName, const Fields& fields);
};

class CoroutineUtilities {
public:
    static RoutineHandle DoAfterSeconds(ICoroutineRunner& runner, double seconds, std::function<void()> callback);
    static RoutineHandle DoAfterSecondsRealtime(ICoroutineRunner& runner, double seconds,
                                                std::function<void()> callback);
    static RoutineHandle DoAfterCondition(ICoroutineRunner& runner, std::function<bool()> condition,
                                          std::function<void()> callback);
    static void StopCoroutine(ICoroutineRunner& runner, RoutineHandle handle);
};

// What the per-install identifier mixes in. Empty texts are allowed and mix in nothing.
struct UserIdentifierInputs {
    std::int64_t utcBinary = 0;  // the UTC time as 100 ns ticks since year 1, with the UTC kind bit (bit 62)
    std::string userName;        // the operating system's user name
    std::string applicationId;
    std::uint32_t tickCount = 0;  // milliseconds since the system started
    std::string machineName;
    double random = 0;  // in [0, 1)
};

class UserIdentifier {
public:
    static constexpr std::size_t kLength = 64;

    // 64 letters "A"-"Z" and "a"-"y", from the inputs.
    static std::string Build(const UserIdentifierInputs& inputs);
    // The inputs of this machine, now.
    static UserIdentifierInputs CurrentInputs(const std::string& applicationId);
    // The UTC time as the binary form the identifier starts from.
    static std::int64_t UtcBinaryNow();
};

}  // namespace com::quenzar::sdk
