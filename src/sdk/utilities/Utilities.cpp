/*
 * Converts units, renders values as text, forwards timed callbacks to a runner and builds a
 * 64-letter user identifier. For the identifier, CurrentInputs reads the clocks, user, host and a
 * random number; Build pads the time to 64 digits, scrambles it with the other inputs in turn,
 * then moves the codes between "Z" and "a" into letters. Build itself reads nothing from the
 * machine, so equal inputs give an equal identifier.
 */
#include "sdk/utilities/Utilities.h"

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/utilities/StringUtilities.h"

namespace com::quenzar::sdk {
namespace {

constexpr float kDpPerInch = 160.0f;
// Seconds from year 1 to 1970, in 100 ns ticks, and the marker of a UTC time.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr std::int64_t kUtcKindBit = 1LL << 62;
constexpr int kLowerLetterBound = 90;  // "Z"
constexpr int kUpperLetterBound = 97;  // "a"
constexpr int kLetterSpread = 25;

std::string PadTo64Digits(std::int64_t number) {
    std::string digits = std::to_string(number);
    // The min keeps the unsigned subtraction from wrapping if the text were longer than 64; an
    // int64 has at most 20 characters, so the result is 64 long.
    return std::string(UserIdentifier::kLength - std::min(digits.size(), UserIdentifier::kLength), '0') + digits;
}

// Codes 91-93 become "Q"-"S", 94-96 "t"-"v".
char16_t IntoLetters(char16_t code) {
    const int c = code;
    // The nearer letter range wins: 93 is 3 above 90 and 4 below 97, so it becomes a capital,
    // while 94 (4 against 3) becomes a small letter.
    if (c - kLowerLetterBound > kUpperLetterBound - c) {
        return static_cast<char16_t>(kUpperLetterBound + c % kLetterSpread);
    }
    return static_cast<char16_t>('A' + c % kLetterSpread);
}

std::string MachineName() {
    // The zeroed buffer and the size less one leave a terminator even if the name is cut.
    char name[HOST_NAME_MAX + 1] = {};
    return gethostname(name, sizeof(name) - 1) == 0 ? std::string(name) : std::string();
}

std::string UserName() {
    const char* user = std::getenv("USER");
    return user ? std::string(user) : std::string();
}

}  // namespace

float ScreenSizeUtils::DPToPixels(float dp) {
    return dp * jv::Screen::kDpi / kDpPerInch;
}

std::string NativeUtilities::AppVersion() {
    return SdkEnvironment::Current().appVersion;
}

std::string NativeUtilities::BuildNumber() {
    return SdkEnvironment::Current().buildNumber;
}

std::string SerializingUtility::ToJson(const Value& value) {
    return ValueToJson(value);
}

std::string ReflectionUtilities::FieldsText(const std::string& typeName, const Fields& fields) {
    std::string text = "\n+" + typeName + " :\n";
    for (const auto& [name, value] : fields) {
        text += "|-" + name + " : " + ToText(value) + " \n";
    }
    return text;
}

void ReflectionUtilities::LogAllFields(const std::string& typeName, const Fields& fields) {
    jv::Log::Info("{}", FieldsText(typeName, fields));
}

RoutineHandle CoroutineUtilities::DoAfterSeconds(ICoroutineRunner& runner, double seconds,
                                                 std::function<void()> callback) {
    return runner.DoAfterSeconds(seconds, std::move(callback));
}

RoutineHandle CoroutineUtilities::DoAfterSecondsRealtime(ICoroutineRunner& runner, double seconds,
                                                         std::function<void()> callback) {
    return runner.DoAfterSecondsRealtime(seconds, std::move(callback));
}

RoutineHandle CoroutineUtilities::DoAfterCondition(ICoroutineRunner& runner, std::function<bool()> condition,
                                                   std::function<void()> callback) {
    return runner.DoAfterCondition(std::move(condition), std::move(callback));
}

void CoroutineUtilities::StopCoroutine(ICoroutineRunner& runner, RoutineHandle handle) {
    runner.StopCoroutine(handle);
}

std::string UserIdentifier::Build(const UserIdentifierInputs& inputs) {
    using S = StringUtilities;
    std::u16string id = S::ToUtf16(PadTo64Digits(inputs.utcBinary));
    // Each pass adds its input modulo 57, so the order of the entries does not change the result,
    // but adding, dropping or repeating one can. The tick count's text is never empty, so at least
    // one pass turns the digits into codes 65 to 121.
    const std::string scramblers[] = {inputs.userName,    inputs.applicationId, std::to_string(inputs.tickCount),
                                      inputs.machineName, inputs.applicationId, ToText(inputs.random)};
    for (const std::string& scrambler : scramblers) {
        id = S::ScrambleBy(id, S::ToUtf16(scrambler));
    }
    // The padded number is 64 units and scrambling keeps the length, so this returns it whole.
    id = S::ShrinkWithBlending(id, kLength);
    id = S::DoForAllCharsInRange(id, kLowerLetterBound, kUpperLetterBound, IntoLetters);
    return S::ToUtf8(id);
}

UserIdentifierInputs UserIdentifier::CurrentInputs(const std::string& applicationId) {
    UserIdentifierInputs inputs;
    inputs.utcBinary = UtcBinaryNow();
    inputs.userName = UserName();
    inputs.applicationId = applicationId;
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count starts again at 0 after 2^32 ms, about 49.7
    // days.
    inputs.tickCount =
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
    inputs.machineName = MachineName();
    inputs.random = jv::Random::Value();
    return inputs;
}

std::int64_t UserIdentifier::UtcBinaryNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    // The tick sum is far below 2^62, so setting the bit with OR leaves the time intact beneath
    // it.
    return (kUnixEpochTicks + ticks) | kUtcKindBit;
}

}  // namespace com::quenzar::sdk
