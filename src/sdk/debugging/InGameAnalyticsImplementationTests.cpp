/*
 * Checks whether the game has supplied real analytics getters, by calling each one and judging the
 * type and content of its result. RunGetterTest wraps a getter as a tested method and passes it to
 * RunTest; each TestImplementation then uses Invoke to unwrap the result and Judge to turn the
 * verdict into a message.
 */
#include "sdk/debugging/InGameAnalyticsImplementationTests.h"

#include <memory>

namespace com::quenzar::sdk {
namespace {

// The tested method hands back the getter's result wrapped, so the tests can look at its type.
std::any Invoke(const devtools::TestedMethod& method) {
    const devtools::TestObject result = method(nullptr, {});
    return result ? *std::static_pointer_cast<std::any>(result) : std::any{};
}

bool Judge(bool passed, std::string& message, const char* failure) {
    message = passed ? "Implemented" : failure;
    return passed;
}

}  // namespace

bool InGameAnalyticsImplementationTests::GetterTest::RunGetterTest(const AnalyticsGetter& getter, std::string& message,
                                                                   bool& threwException) {
    const devtools::TestedMethod method = [&getter](void*, const devtools::ArgumentList&) {
        // An unset result is still wrapped, so the pointer is non-null and only has_value() tells
        // that nothing came back.
        return devtools::TestObject(std::make_shared<std::any>(getter()));
    };
    return RunTest(method, message, threwException);
}

bool InGameAnalyticsImplementationTests::LevelIndexGettingTest::TestImplementation(const devtools::TestedMethod& method,
                                                                                   std::string& message) {
    const std::any result = Invoke(method);
    // The pointer form of any_cast gives null for another type instead of throwing, so a long or
    // an unset result fails like -1 does, while 0 passes.
    const int* index = std::any_cast<int>(&result);
    return Judge(index && *index >= 0, message, "Returned -1 (Not Implemented)!");
}

bool InGameAnalyticsImplementationTests::LevelTagGettingTest::TestImplementation(const devtools::TestedMethod& method,
                                                                                 std::string& message) {
    const std::any result = Invoke(method);
    const std::string* tag = std::any_cast<std::string>(&result);
    return Judge(tag && !tag->empty(), message, "Returned \"\" (Not Implemented)!");
}

bool InGameAnalyticsImplementationTests::AdditionalAnalyticsGettingTest::TestImplementation(
    const devtools::TestedMethod& method, std::string& message) {
    return Judge(Invoke(method).has_value(), message, "Returned null (Not Implemented)!");
}

}  // namespace com::quenzar::sdk
