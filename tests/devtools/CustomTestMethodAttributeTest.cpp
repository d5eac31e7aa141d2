/*
 * Runs input/output test attributes against small lambdas and checks the three results of a run:
 * the returned verdict, the message and the `threw` flag. The message and the flag are passed in
 * by reference, and some tests reuse them across runs, so each check reads what the latest run
 * wrote.
 */
#include "devtools/CustomTestMethodAttribute.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace devtools;

TEST(InputOutputTest, PassesOnlyForTheVeryExpectedObject) {
    auto expected = std::make_shared<int>(4);
    // Both lambdas yield an int of 4, but only this one returns the very pointer given as
    // expected. Equal values in different objects count as a failure.
    const TestedMethod same = [expected](void*, const ArgumentList&) { return TestObject(expected); };
    const TestedMethod equal = [](void*, const ArgumentList&) { return TestObject(std::make_shared<int>(4)); };
    InputOutputTestAttribute test("identity", ArgumentList{}, expected, nullptr);
    std::string message;
    // Starts true so that the check below proves a passing run clears the flag.
    bool threw = true;
    EXPECT_TRUE(test.RunTest(same, message, threw));
    EXPECT_EQ(message, "Successful");
    EXPECT_FALSE(threw);
    EXPECT_FALSE(test.RunTest(equal, message, threw));
    EXPECT_EQ(message, "Failed");
}

TEST(InputOutputTest, WithoutInputTheMethodGetsOneEmptyArgumentAndNothingMatchesNothing) {
    // Starts at 0, so the 1 below proves both that the method ran and that it got exactly one
    // argument.
    std::size_t count = 0;
    const TestedMethod method = [&count](void*, const ArgumentList& arguments) {
        count = arguments.size();
        return TestObject{};
    };
    InputOutputTestAttribute test("no input", {}, nullptr, nullptr);
    std::string message;
    bool threw = false;
    EXPECT_TRUE(test.RunTest(method, message, threw));
    EXPECT_EQ(count, 1u);
}

TEST(InputOutputTest, AThrowingMethodOrABadInputIsReported) {
    const TestedMethod throwing = [](void*, const ArgumentList&) -> TestObject {
        try {
            throw std::runtime_error("inner reason");
        } catch (...) {
            // Nests the active exception inside "outer", which only works within a catch block.
            // The message must name the inner reason, not the wrapper.
            std::throw_with_nested(std::runtime_error("outer"));
        }
    };
    InputOutputTestAttribute test("throws", ArgumentList{}, nullptr, nullptr);
    std::string message;
    bool threw = false;
    EXPECT_FALSE(test.RunTest(throwing, message, threw));
    EXPECT_TRUE(threw);
    EXPECT_EQ(message, "[ThrewException]inner reason");

    // The input holds an int where the other tests pass an ArgumentList, so the run must end
    // before the method is called.
    InputOutputTestAttribute badInput("bad input", std::any(42), nullptr, nullptr);
    const TestedMethod never = [](void*, const ArgumentList&) -> TestObject {
        ADD_FAILURE() << "called";
        return {};
    };
    EXPECT_FALSE(badInput.RunTest(never, message, threw));
    EXPECT_TRUE(threw);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(message.rfind("[ThrewException]", 0), 0u);
}
