/*
 * Exercises the static QuenzarSDK facade above the event bus: the binder that maps names to
 * functions, the typed calls that go through it, and the text helpers. A facade call looks up its
 * name in the binder table for its kind and argument count. What happens when nothing is bound
 * depends on the call: value getters throw, while the advertisement calls send the event a
 * listener would otherwise wait for. Results are observed through bound lambdas, listeners and the
 * captured log.
 */
#include "sdk/SdkFixture.h"

namespace sdktest {
namespace {

using Binder = QuenzarSDK::FunctionBinder;
using FacadeTest = SdkFixture;

TEST_F(FacadeTest, BinderTablesAreSeparateByKindAndArgumentCount) {
    std::string ran;
    Binder::Bind("K", [&] { ran += "0"; });
    Binder::Bind("K", [&](const Value&) { ran += "1"; });
    Binder::Bind("K", [&](const Value& v) { ran += "1'" + ToText(v); });  // replaces the first one-argument
    // One argument selects the one-argument table, where the later Bind has replaced the earlier
    // one. The zero-argument binding under the same name is not touched and does not run.
    Binder::Run("K", 7);
    EXPECT_EQ(ran, "1'7");
    // K has neither a two-argument function nor one that returns a value, and the bindings of
    // other kinds do not serve instead.
    EXPECT_THROW(Binder::Run("K", 1, 2), MissingKeyError);
    EXPECT_THROW(Binder::GetValue("K"), MissingKeyError);
    EXPECT_FALSE(Binder::SafeRun("Unbound"));
    // An empty function still counts as bound: SafeRun returns true and does nothing, while an
    // unbound name gives false.
    Binder::Bind("Empty", Binder::Action0());
    EXPECT_TRUE(Binder::SafeRun("Empty"));
}

TEST_F(FacadeTest, GetTellsEmptyAndWrongTypeFromTheValue) {
    Binder::Bind("RC_GetInt", [](const Value&, const Value&) -> Value { return {}; });
    EXPECT_THROW(QuenzarSDK::RC_GetInt("x", 1), BadValueType);
    // A double is refused, not cut down to 2.
    Binder::Bind("RC_GetInt", [](const Value&, const Value&) -> Value { return 2.5; });
    EXPECT_THROW(QuenzarSDK::RC_GetInt("x", 1), BadValueType);
    // The caller's default arrives as the second argument, so 41 comes back as 42.
    Binder::Bind("RC_GetInt", [](const Value&, const Value& d) -> Value { return d.As<std::int32_t>() + 1; });
    EXPECT_EQ(QuenzarSDK::RC_GetInt("x", 41), 42);
    Binder::Bind("RC_GetString", [](const Value&, const Value&) -> Value { return {}; });
    EXPECT_EQ(QuenzarSDK::RC_GetString("x", "d"), "");  // a reference type may come back empty
    // With nothing bound the question throws; it does not answer false.
    EXPECT_THROW(QuenzarSDK::IsRewardedAdReady(), MissingKeyError);
}

TEST_F(FacadeTest, UnboundAdvertisementsAnswerAsIfClosedOrUnrewarded) {
    std::vector<std::pair<std::string, bool>> results;
    QuenzarSDK::AddListener("MediationRVHandle_OnRewardedResulted", DataCallback::Make(this, [&](const Value& v) {
                                results.push_back(v.As<std::pair<std::string, bool>>());
                            }));
    int hidden = 0;
    // Adds 1 only when the event carries an empty string, so hidden checks the payload as well as
    // the number of events.
    QuenzarSDK::AddListener("MediationInt_OnAdHiddenEvent",
                            DataCallback::Make(this, [&](const Value& v) { hidden += v.As<std::string>().empty(); }));
    // Nothing is bound for advertisements yet. The rewarded call reports its own name with false,
    // and the interstitial call reports itself as hidden, so code waiting for either result can go
    // on.
    QuenzarSDK::ShowRewardedAd("Skip");
    QuenzarSDK::ShowInterstitialAd();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(std::string("Skip"), false));
    EXPECT_EQ(hidden, 1);

    std::vector<std::string> sources;
    Binder::Bind("MediationQ_ShowInterstitialAd", [&](const Value& v) { sources.push_back(v.As<std::string>()); });
    // Once a function is bound, the call goes to it and the substitute event is no longer sent, so
    // hidden stays at 1 below. Without an argument the source is "NOT-SET"; an empty string given
    // explicitly is passed on as it is.
    QuenzarSDK::ShowInterstitialAd();
    QuenzarSDK::ShowInterstitialAd(std::string());
    EXPECT_EQ(sources, (std::vector<std::string>{"NOT-SET", ""}));
    EXPECT_EQ(hidden, 1);
}

TEST_F(FacadeTest, CsvToStringArray) {
    struct Case {
        std::string text;
        TextArray pieces;
    };
    // The separator is the exact run of quote, comma, quote, and quotes at the outer ends are
    // dropped, even two in a row. Spaces around the comma break the separator, so that line stays
    // one piece with its inner quotes. Empty text gives one empty piece, not an empty array.
    const Case cases[] = {
        {R"("Aa","Bb","Cc")", {"Aa", "Bb", "Cc"}},
        {R"("Aa")", {"Aa"}},
        {"", {""}},
        {"plain", {"plain"}},
        {R"(""Aa","Bb")", {"Aa", "Bb"}},
        {R"("Aa" , "Bb")", {R"(Aa" , "Bb)"}},
        {R"("Aa","","Bb")", {"Aa", "", "Bb"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuenzarSDK::CsvToStringArray(c.text), c.pieces) << c.text;
    }
}

TEST_F(FacadeTest, CountryCallbackWaitsForTheEventAndHearsEveryLaterSend) {
    std::string country = "TR";
    Binder::Bind("IPL_GetIPLocation", [&]() -> Value { return country; });
    std::vector<std::string> heard;
    // The event has not been sent, so the callback waits. It asks the bound getter anew at each
    // send, which is why the changed country is heard the second time.
    QuenzarSDK::GetCountry([&](const std::string& c) { heard.push_back(c); });
    EXPECT_TRUE(heard.empty());
    QuenzarSDK::SendSDKEvent("IPLocation_OnObtained");
    country = "DE";
    QuenzarSDK::SendSDKEvent("IPLocation_OnObtained");
    EXPECT_EQ(heard, (std::vector<std::string>{"TR", "DE"}));
}

TEST_F(FacadeTest, LogFormsAndCompositeFormat) {
    QuenzarSDK::LogFormat("{0} and {1}", {1, std::string("two")});
    QuenzarSDK::LogError("Lbl", "labelled error");
    QuenzarSDK::LogObjectAsJson("obj", MakeDictionary({{"a", 1}, {"b", std::string("x")}}));
    EXPECT_TRUE(Logged(jv::LogType::Log, "[QuenzarSDK] -> 1 and two"));
    // The labelled LogError writes at Log level, so the line is looked for there and not among the
    // errors.
    EXPECT_TRUE(Logged(jv::LogType::Log, "[QuenzarSDK] - [Lbl] -> labelled error"));
    EXPECT_TRUE(Logged(jv::LogType::Log, "[QuenzarSDK] -> obj :\n {\"a\":1,\"b\":\"x\"}"));
    // Index 1 asks for a second argument where only one is given.
    EXPECT_THROW(QuenzarSDK::LogFormat("{1}", {1}), std::invalid_argument);
    // Doubled braces come out as single literal braces and are not taken as a placeholder.
    EXPECT_EQ(QuenzarSDK::Format("{{0}} {0}", {2.5}), "{0} 2.5");
}

}  // namespace
}  // namespace sdktest
