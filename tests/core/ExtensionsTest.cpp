/*
 * Covers the random picks and the small text and number helpers, mostly at their edges: zero
 * weights, empty lists, exhausted draws and carries. The draws are random, so the tests check what
 * must hold for any outcome and repeat where one draw would prove little.
 */
#include "core/Extensions.h"

#include <gtest/gtest.h>

#include <set>

#include "core/LogCapture.h"

using namespace MiniGameSystem;

TEST(ExtensionsTest, WeightedPickNeverTakesAZeroWeightOrRunsOffTheEnd) {
    jv::Random::Seed(7);
    std::vector<int> list = {10, 20, 30};
    const std::vector<float> weights = {0.0f, 0.0f, 5.0f};
    // Maps a value to its weight by position: 30 / 10 - 1 = 2, the one weight above zero.
    const std::function<float(const int&)> weightOf = [&](const int& v) { return weights[size_t(v / 10 - 1)]; };
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(PickRandom(list, false, weightOf), 30);
    }
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // With no weight at all the pick must still be a valid index, and over 300 draws every
        // index has to turn up.
        const int index = PickRandomIndexWithProbability({0.0f, 0.0f, 0.0f});
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen.insert(index);
        const int trailingZero = PickRandomIndexWithProbability({1e-30f, 1.0f, 0.0f});
        ASSERT_TRUE(trailingZero == 0 || trailingZero == 1);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ExtensionsTest, PickRandomRemovesOnRequestAndReportsAnEmptyList) {
    std::vector<int> list = {1, 2};
    const int first = PickRandom(list, true);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_NE(list.front(), first);
    std::vector<int> empty;
    LogCapture log;
    // An empty list yields a default value, 0 for int, and a log entry.
    EXPECT_EQ(PickRandom(empty), 0);
    EXPECT_TRUE(log.Has("PickRandom() --> There is no item in the list!"));
}

TEST(ExtensionsTest, NoRepeatDrawsEachOnceAndNeverTheExcluded) {
    const std::vector<char> full = {'A', 'B', 'C'};
    std::vector<char> working;
    // Two draws use up A and B, so each later round works only if the working list is filled
    // again.
    for (int round = 0; round < 3; ++round) {
        std::set<char> drawn = {PickRandomNoRepeat(full, working, {'C'}), PickRandomNoRepeat(full, working, {'C'})};
        EXPECT_EQ(drawn, (std::set<char>{'A', 'B'}));
    }
}

TEST(ExtensionsTest, AlphabeticAdditionAndSmallUtilities) {
    EXPECT_EQ(UpperCaseAlphabeticAddition("Z", 1), "AA");
    EXPECT_EQ(UpperCaseAlphabeticAddition("AZ", 1), "BA");
    EXPECT_EQ(UpperCaseAlphabeticAddition("A", 2), "C");
    // Letters count as digits without a zero: Z is 26, and 26 + 27 = 53 = 2 * 26 + 1, which is BA.
    EXPECT_EQ(UpperCaseAlphabeticAddition("Z", 27), "BA");
    EXPECT_EQ(ParseStringListValuesToInts({"3", "", "-4", "x"}), (std::vector<int32_t>{3, -4}));
    // Digits are indexed from the left, starting at 0; an index past the last digit gives -1.
    EXPECT_EQ(ReturnNumberAtIndex(4721, 1), 7);
    EXPECT_EQ(ReturnNumberAtIndex(47, 5), -1);
    EXPECT_EQ(CountOf("banana", 'a'), 3);
    EXPECT_EQ(XY_TO_XZ({1, 2}), jv::vec3(1, 0, 2));
    EXPECT_EQ(GetRandomElements(std::vector<int>{1, 2, 3, 4}, 2).size(), 2u);
    EXPECT_EQ(GetRandomElements(std::vector<int>{1}, 5).size(), 1u);
}
