/*
 * Checks that actions needing consent run at once when consent is stored and otherwise wait for
 * the alert's answer, and that the country is answered from stored data. The fixture gives user
 * data a temporary folder, starts the runtime, then user data, then consent with a fake alert. The
 * alert holds its answer callback until a test calls Choose, so the waiting state can be examined
 * in between. Analytics event names are recorded to check the order of the consent steps.
 */
#include <filesystem>

#include "sdk/SdkFixture.h"
#include "sdk/config/SdkSettings.h"
#include "sdk/consent/QuenzarConsent.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/data/UserData.h"

namespace sdktest {
namespace {

namespace fs = std::filesystem;

class FakeAlert : public ConsentAlert {
public:
    void Show(const std::string&, const std::string& message, const std::string&, const std::string&,
              std::function<void(int)> answer) override {
        messages.push_back(message);
        pending = std::move(answer);
    }
    void OpenLink(const std::string& url) override { links.push_back(url); }
    // The callback is moved out before it runs because answering can show the alert again, which
    // assigns pending while the old answer is still running. Show must have been called first: an
    // empty std::function throws std::bad_function_call.
    void Choose(int button) {
        auto answer = std::move(pending);
        answer(button);
    }

    std::vector<std::string> messages;
    std::vector<std::string> links;
    std::function<void(int)> pending;
};

class ConsentTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // The process id keeps test processes that run at the same time apart. A leftover folder
        // with the same name is removed so that no old consent is read.
        folder = fs::temp_directory_path() / ("consent-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        SdkEnvironment::Set({.persistentDataPath = folder});
        SdkSettings::SetServices({});
        QuenzarRuntime::Initialize();
        UserData::Init();
        QuenzarConsent::SetAlert(&alert);
        QuenzarConsent::Initialize();
        QuenzarSDK::AddListener(
            "InternalAnalytic_EventOccured", DataCallback::Make(this, [this](const Value& v) {
                analytics.push_back(std::get<0>(v.As<std::tuple<std::string, DictionaryPtr, DictionaryPtr>>()));
            }));
    }
    void TearDown() override {
        QuenzarConsent::ResetForTests();
        QuenzarLocation::ResetForTests();
        // User data is shut down before its folder is deleted, so nothing is still using the
        // files.
        UserData::ShutdownForTests();
        fs::remove_all(folder);
        SdkFixture::TearDown();
    }

    fs::path folder;
    FakeAlert alert;
    std::vector<std::string> analytics;
};

TEST_F(ConsentTest, StoredConsentRunsTheActionAtOnceWithoutAlert) {
    UserData::Save("USER_CONSENT", true);
    bool ran = false;
    QuenzarSDK::DoConsentRequiringAction([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(alert.messages.empty());
}

TEST_F(ConsentTest, WaitingActionsRunAfterConsentIsSavedInTheirOrder) {
    std::string order;
    // Each action adds its digit only if consent is already stored and an x otherwise, so one
    // string proves both the order and that saving comes before running.
    QuenzarSDK::DoConsentRequiringAction([&] { order += UserData::Load<bool>("USER_CONSENT", false) ? "1" : "x"; });
    QuenzarSDK::DoConsentRequiringAction([&] { order += UserData::Load<bool>("USER_CONSENT", false) ? "2" : "x"; });
    // Two requests, one alert: the second caller waits on the alert that is already open.
    ASSERT_EQ(alert.messages.size(), 1u);
    EXPECT_EQ(alert.messages[0], "Please press \"CONTINUE\" to agree our Privacy Policy and start using the app.");
    EXPECT_EQ(order, "");
    alert.Choose(0);
    EXPECT_EQ(order, "21");  // the waiting caller on the bus event, then the one who opened the alert
    EXPECT_EQ(analytics, (std::vector<std::string>{"CONSENT_SHOWN", "CONSENT_ACCEPTED"}));
}

TEST_F(ConsentTest, PrivacyPolicyOpensThePageAndAsksAgain) {
    bool ran = false;
    QuenzarSDK::DoConsentRequiringAction([&] { ran = true; });
    // Button 1 opens the policy page and shows the alert again without running or losing the
    // action; button 0 then accepts and runs it.
    alert.Choose(1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(alert.messages.size(), 2u);
    alert.Choose(0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(analytics,
              (std::vector<std::string>{"CONSENT_SHOWN", "CONSENT_PP_OPEN", "CONSENT_SHOWN", "CONSENT_ACCEPTED"}));
}

TEST_F(ConsentTest, StoredCountryAnswersCallbacksAtOnceAndNoAddressMeansNoLookup) {
    QuenzarLocation::EarlyBind();
    EXPECT_EQ(QuenzarSDK::GetCountry(), "NOT-SET");
    EXPECT_FALSE(QuenzarSDK::IsEventEmitted("IPLocation_OnObtained"));

    UserData::Save("IPLocation_UserLocation", std::string("TR\n"));  // kept untrimmed, as the service said it
    // Binding again after the save is what picks up the stored country. The callback is then
    // expected inside the GetCountry call, as no frame passes before the check.
    QuenzarLocation::EarlyBind();
    std::string heard;
    QuenzarSDK::GetCountry([&](const std::string& country) { heard = country; });
    EXPECT_EQ(heard, "TR\n");
}

}  // namespace
}  // namespace sdktest
