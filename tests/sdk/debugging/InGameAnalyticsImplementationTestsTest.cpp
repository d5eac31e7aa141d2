#include "sdk/debugging/InGameAnalyticsImplementationTests.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Tests = com::quenzar::sdk::InGameAnalyticsImplementationTests;

namespace {

struct Outcome {
    bool passed;
    std::string message;
};

Outcome RunOnce(Tests::GetterTest& test, const com::quenzar::sdk::AnalyticsGetter& getter) {
    Outcome outcome{false, ""};
    bool threw = false;
    outcome.passed = test.RunGetterTest(getter, outcome.message, threw);
    return outcome;
}

}  // namespace

TEST(AnalyticsGetterTests, JudgeWhatTheGettersReturn) {
    Tests::LevelIndexGettingTest index("level index");
    Tests::LevelTagGettingTest tag("level tag");
    Tests::AdditionalAnalyticsGettingTest additional("additional");
    struct Case {
        Tests::GetterTest* test;
        std::any value;
        bool passed;
        const char* message;
    };
    const Case cases[] = {
        {&index, 0, true, "Implemented"},
        {&index, -1, false, "Returned -1 (Not Implemented)!"},
        {&index, std::string("3"), false, "Returned -1 (Not Implemented)!"},
        {&tag, std::string("Ab"), true, "Implemented"},
        {&tag, std::string(), false, "Returned \"\" (Not Implemented)!"},
        {&additional, 5, true, "Implemented"},
        {&additional, std::any{}, false, "Returned null (Not Implemented)!"},
    };
    for (const Case& each : cases) {
        const Outcome outcome = RunOnce(*each.test, [&each] { return each.value; });
        EXPECT_EQ(outcome.passed, each.passed) << each.test->TestName;
        EXPECT_EQ(outcome.message, each.message) << each.test->TestName;
    }
}

TEST(AnalyticsGetterTests, AThrowingGetterFailsWithItsMessage) {
    Tests::LevelTagGettingTest tag("level tag");
    std::string message;
    bool threw = false;
    EXPECT_FALSE(tag.RunGetterTest([]() -> std::any { throw std::runtime_error("no provider"); }, message, threw));
    EXPECT_TRUE(threw);
    EXPECT_EQ(message, "[ThrewException]no provider");
}
