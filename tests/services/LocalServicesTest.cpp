// The small local services: the attribution service's advertising identifier and journal, and the
// store review.
#include <filesystem>
#include <fstream>

#include "engine/platform/MainThreadQueue.h"
#include "sdk/SdkFixture.h"
#include "services/LocalAnalyticsServices.h"
#include "services/LocalStoreReview.h"

namespace sdktest {
namespace {

namespace fs = std::filesystem;
using namespace joyvanta::services;

class LocalServicesTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        folder = fs::temp_directory_path() / ("local-services-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "services");
    }
    void TearDown() override {
        fs::remove_all(folder);
        SdkFixture::TearDown();
    }
    // Two frames: an answer never comes in the frame that asked.
    void Drain() {
        for (int frame = 0; frame < 2; ++frame) {
            clock.Advance(0.1);
            queue.Drain();
        }
    }
    LocalAttributionSettings Attribution() const {
        return {.journalFile = folder / "services" / "attribution.jsonl",
                .advertisingIdFile = folder / "services" / "advertising-id.txt"};
    }

    fs::path folder;
    jv::MainThreadQueue queue;
};

TEST_F(LocalServicesTest, AdvertisingIdentifierIsRandomAndStableAcrossRuns) {
    std::string first;
    {
        LocalAttributionService service(Attribution(), queue);
        first = service.AdvertisingId();
    }
    EXPECT_EQ(first.size(), 36u);
    EXPECT_NE(first, "00000000-0000-0000-0000-000000000000");
    LocalAttributionService again(Attribution(), queue);
    EXPECT_EQ(again.AdvertisingId(), first);
    fs::remove(folder / "services" / "advertising-id.txt");
    LocalAttributionService fresh(Attribution(), queue);
    EXPECT_NE(fresh.AdvertisingId(), first);
}

TEST_F(LocalServicesTest, AttributionEventsGoToTheJournalWithoutTheAppToken) {
    LocalAttributionService service(Attribution(), queue);
    bool attributed = false;
    service.Start({.appToken = "secret-token", .attributionChanged = [&](const auto&) { attributed = true; }});
    EXPECT_FALSE(service.CurrentAttribution());
    Drain();
    EXPECT_TRUE(attributed);
    service.TrackEvent({.token = "b2tm7q", .callbackParameters = {{"ShowOrder", "1"}}});
    service.EventJournal().Flush();
    std::ifstream in(folder / "services" / "attribution.jsonl");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"ShowOrder\":\"1\""), std::string::npos);
    EXPECT_EQ(text.find("secret-token"), std::string::npos);
}

TEST_F(LocalServicesTest, StoreReviewOpensTheAddressOrReportsWhyNot) {
    std::vector<std::string> opened;
    const auto opener = [&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    };
    LocalStoreReview none("", queue, opener);
    sdk::ReviewErrorCode code = sdk::ReviewErrorCode::InternalError;
    none.RequestReviewFlow([&](sdk::ReviewErrorCode c, const sdk::ReviewInfo&) { code = c; });
    Drain();
    EXPECT_EQ(code, sdk::ReviewErrorCode::PlayStoreNotFound);

    LocalStoreReview store("https://store.example/joyvanta", queue, opener);
    sdk::ReviewInfo info;
    store.RequestReviewFlow([&](sdk::ReviewErrorCode c, const sdk::ReviewInfo& i) {
        code = c;
        info = i;
    });
    Drain();
    ASSERT_EQ(code, sdk::ReviewErrorCode::NoError);
    store.LaunchReviewFlow(info, [&](sdk::ReviewErrorCode c) { code = c; });
    Drain();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/joyvanta"}));
    EXPECT_EQ(code, sdk::ReviewErrorCode::NoError);
}

}  // namespace
}  // namespace sdktest
