#include <gtest/gtest.h>

#include <set>

#include "sdk/utilities/CollectionUtilities.h"
#include "sdk/utilities/StringUtilities.h"
#include "sdk/utilities/Utilities.h"

namespace {

using namespace com::quenzar::sdk;
using S = StringUtilities;

TEST(StringUtilitiesTest, ScrambleShrinkAndRange) {
    EXPECT_EQ(S::ScrambleBy(u"AB", u"A"), u"QR");
    EXPECT_EQ(S::ScrambleBy(u"AB", u""), u"AB");  // nothing to mix in, nothing divided by zero

    const std::u16string sixtyFour(64, u'x');
    EXPECT_EQ(S::ShrinkWithBlending(sixtyFour, 64), sixtyFour);
    const std::u16string longer = sixtyFour + u'y';
    const std::u16string shrunk = S::ShrinkWithBlending(longer, 64);
    ASSERT_EQ(shrunk.size(), 64u);
    EXPECT_EQ(shrunk.substr(1), sixtyFour.substr(1));
    EXPECT_EQ(shrunk[0], static_cast<char16_t>((u'x' + u'y') % 57 + 65));

    const auto star = [](char16_t) { return u'*'; };
    EXPECT_EQ(S::DoForAllCharsInRange(u"Z[`a", 90, 97, star), u"Z**a");
}

TEST(StringUtilitiesTest, VersionsCompareAsNumbersAndByLength) {
    struct Case {
        const char* a;
        const char* b;
        bool greaterOrEqual;
        bool lessOrEqual;
    };
    const Case cases[] = {
        {"2.0", "10.0", false, true},  {"1.2.0", "1.2", true, false}, {"1.2", "1.2.0", false, true},
        {"1.3", "1.2.9", true, false}, {"1.2", "1.2", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S::IsVersionGreaterThanOrEqual(c.a, c.b), c.greaterOrEqual) << c.a << " >= " << c.b;
        EXPECT_EQ(S::IsVersionLessThanOrEqual(c.a, c.b), c.lessOrEqual) << c.a << " <= " << c.b;
    }
    EXPECT_THROW(S::IsVersionGreaterThanOrEqual("1.x", "1.0"), std::invalid_argument);
}

TEST(UserIdentifierTest, SixtyFourLettersWithoutTheCodesBetweenZAndA) {
    UserIdentifierInputs inputs = UserIdentifier::CurrentInputs("com.qorv.joyvanta");
    const std::string id = UserIdentifier::Build(inputs);
    ASSERT_EQ(id.size(), 64u);
    for (char c : id) {
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'y')) << c;
    }
    EXPECT_EQ(UserIdentifier::Build(inputs), id);  // same inputs, same identifier
    inputs.random = 0.5;
    EXPECT_NE(UserIdentifier::Build(inputs), id);
}

TEST(UserIdentifierTest, EmptyUserAndMachineNamesAreAllowed) {
    UserIdentifierInputs inputs;
    inputs.utcBinary = UserIdentifier::UtcBinaryNow();
    const std::string id = UserIdentifier::Build(inputs);
    EXPECT_EQ(id.size(), 64u);
}

TEST(DictionaryUtilitiesTest, AddRangeSubsetMergeAndText) {
    using D = DictionaryUtilities;
    Dictionary destination;
    destination.Add("a", 1);
    Dictionary source;
    source.Add("a", 2);
    source.Add("b", 3);
    Dictionary skip = destination;
    D::AddRange(skip, source, D::ConflictMode::SKIP);
    EXPECT_EQ(skip.Find("a")->As<int>(), 1);
    EXPECT_EQ(skip.Find("b")->As<int>(), 3);
    D::AddRange(destination, source, D::ConflictMode::OVERWRITE);
    EXPECT_EQ(destination.Find("a")->As<int>(), 2);

    EXPECT_EQ(D::ToPairedString(Dictionary{}), "");
    EXPECT_EQ(D::ToPairedString(destination), "a : 2\nb : 3");
    EXPECT_EQ(D::LogKeys(destination), "a,b");

    const Dictionary sub = D::GetSubDictionary(destination, {"b", "missing"});
    EXPECT_EQ(sub.Size(), 1u);
    EXPECT_THROW(D::GetSubDictionary(destination, {"a", "a"}), std::invalid_argument);

    const Dictionary merged = D::MergeDictionariesIntoNewOne(
        skip, source,
        D::Merge([](const Value& incoming, const Value& present) { return incoming.As<int>() + present.As<int>(); }));
    EXPECT_EQ(merged.Find("a")->As<int>(), 3);
    EXPECT_EQ(merged.Find("b")->As<int>(), 6);
}

TEST(ArrayUtilitiesTest, MergeDistinctAsNewKeepsEachElementOnce) {
    const std::vector<int> merged = ArrayUtilities::MergeDistinctAsNew<int>({1, 2, 2}, {2, 3});
    EXPECT_EQ(std::set<int>(merged.begin(), merged.end()), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(merged.size(), 3u);
}

TEST(ScreenSizeUtilsTest, FiftyDpAtTheScreensDensity) {
    EXPECT_FLOAT_EQ(ScreenSizeUtils::DPToPixels(50), 50 * 420.0f / 160);
}

}  // namespace
