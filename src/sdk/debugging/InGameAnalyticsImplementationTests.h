#pragma once
// Self-tests for the game-side getters of the analytics provider (level index, level tag, additional
// analytics). Each calls its getter without arguments and judges what it returned; tools run them, the
// application never does.

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "devtools/CustomTestMethodAttribute.h"

namespace com::quenzar::sdk {

// A getter under test, returning what the provider gives: an int, a text, or any object (none when unset).
using AnalyticsGetter = std::function<std::any()>;

class InGameAnalyticsImplementationTests {
public:
    class GetterTest : public devtools::CustomTestMethodAttribute {
    public:
        using devtools::CustomTestMethodAttribute::CustomTestMethodAttribute;
        // Runs `getter` as the tested method.
        bool RunGetterTest(const AnalyticsGetter& getter, std::string& message, bool& threwException);
    };

    // Passes for an integer of 0 or more.
    class LevelIndexGettingTest : public GetterTest {
    public:
        using GetterTest::GetterTest;
        bool TestImplementation(const devtools::TestedMethod& method, std::string& message) override;
    };

    // Passes for a non-empty text.
    class LevelTagGettingTest : public GetterTest {
    public:
        using GetterTest::GetterTest;
        bool TestImplementation(const devtools::TestedMethod& method, std::string& message) override;
    };

    // Passes for anything but nothing.
    class AdditionalAnalyticsGettingTest : public GetterTest {
    public:
        using GetterTest::GetterTest;
        bool TestImplementation(const devtools::TestedMethod& method, std::string& message) override;
    };
};

}  // namespace com::quenzar::sdk
