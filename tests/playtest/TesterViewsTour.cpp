#include "playtest/TesterViewsTour.h"

#include "devtools/InGameConsoleCommandsPanel.h"
#include "devtools/InGameConsoleConfig.h"
#include "devtools/InGameConsoleLogsPanel.h"
#include "devtools/InGame_Controller.h"
#include "engine/app/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "playtest/ConsoleSteps.h"
#include "playtest/GameRun.h"
#include "playtest/TouchSteps.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/debugging/Debugging.h"
#include "sdk/debugging/EventsWindow.h"

namespace playtest {
namespace {

namespace sdk = com::quenzar::sdk;
using Page = devtools::InGameConsoleViewManager::ActivePanelTypes;

// The identifier the tool gives a device of its own; any well-formed one would do.
constexpr const char* kTesterId = "38400000-8cf0-11bd-b23e-10b96e40000d";
constexpr double kSettleSeconds = 1.0;  // a view has animated in, and a list filled, by then
constexpr double kLongestWait = 60.0;   // the console's access, the advertisements' gap and loading
constexpr const char* kPlacement = "Playtest";

class Steps {
public:
    Steps(GameRun& run, const std::function<void(const std::string&)>& shot) : _run(run), _shot(shot) {}

    TesterViewsTour Take() {
        const bool done =
            LogPage() && CommandsPage() && EventsWindow() && TesterPanel() && Interstitial() && Rewarded() && Banner();
        if (!done && _tour.error.empty()) {
            _tour.error = "a step failed";
        }
        return _tour;
    }

private:
    bool Fail(const std::string& why) {
        _tour.error = why;
        return false;
    }

    void Picture(const std::string& name) {
        _tour.shots.push_back(name);
        _shot(name);
    }

    bool Tap(const std::string& block, const std::string& label) {
        jv::Object* button = CommandButton(block, label);
        if (!button || !TapCommandControl(_run, *button)) {
            return Fail("the commands page has no button \"" + label + "\" for \"" + block + "\" in view");
        }
        return true;
    }

    // The corner opens the log page; a tapped entry shows its whole text in the detail below the list.
    bool LogPage() {
        _run.Advance(kLongestWait, [] { return devtools::InGameConsoleViewManager::ViewsBuilt(); });
        if (!devtools::InGameConsoleViewManager::ViewsBuilt()) {
            return Fail("the console never opened to the tool's device");
        }
        ShowPage(_run, Page::Logs);
        _run.Advance(kSettleSeconds);
        auto* logs = devtools::InGameConsoleLogsPanel::Instance();
        if (ShownPage() != Page::Logs || !logs || logs->VisibleLogs().empty()) {
            return Fail("the log page shows no entry");
        }
        TapObject(_run, *logs->VisibleLogs().front()->GetObject(), kSettleSeconds);
        if (logs->DetailsText()->text.empty()) {
            return Fail("a tapped log entry shows no detail");
        }
        Picture("console-logs");
        return true;
    }

    bool CommandsPage() {
        ShowPage(_run, Page::Commands);
        _run.Advance(kLongestWait, [] { return devtools::InGameConsoleCommandsPanel::RowsComplete(); });
        if (ShownPage() != Page::Commands || !devtools::InGameConsoleCommandsPanel::RowsComplete()) {
            return Fail("the commands page never filled");
        }
        Picture("console-commands");
        return true;
    }

    // Opened from its command, the window lists each analytics event sent from then on; the tool sends
    // one so that the picture shows a row.
    bool EventsWindow() {
        if (!Tap("Show Analytic Events", "Call")) {
            return false;
        }
        sdk::QuenzarSDK::SendAnalyticEvent("Playtest_Screens",
                                           sdk::MakeDictionary({{"view", sdk::Value(std::string("events window"))}}));
        _run.Advance(kSettleSeconds);
        jv::Object* canvas = FindShownObject(_run, sdk::EventsWindow::kCanvasName);
        jv::Object* close = canvas ? canvas->Find("~EventsWindow/~HeaderRow/~CloseButton") : nullptr;
        if (!sdk::Debugging::IsAnalyticsOpen() || !close) {
            return Fail("the events window did not open");
        }
        Picture("console-events");
        TapObject(_run, *close, kSettleSeconds);
        if (sdk::Debugging::IsAnalyticsOpen()) {
            return Fail("the events window did not close");
        }
        return true;
    }

    // The panel is a property of the console: its toggle, then its setter; the corner then puts the
    // console away so that the panel shows over the level. It is switched off again the same way.
    bool TesterPanel() {
        if (!SetTesterPanel(true)) {
            return false;
        }
        jv::Object* panel = FindShownObject(_run, "~LevelJumpButtons");
        if (!panel) {
            return Fail("the testers' panel did not show");
        }
        Picture("console-tester-panel");
        return SetTesterPanel(false);
    }

    bool SetTesterPanel(bool shown) {
        ShowPage(_run, Page::Commands);
        const std::string block = "Show Level Jump Buttons";
        if (!Tap(block, shown ? "False" : "True") || !Tap(block, "Call Setter")) {
            return false;
        }
        if (devtools::InGame_Controller::AreLevelJumpButtonsEnabled() != shown) {
            return Fail("the testers' panel's setter did not take");
        }
        ShowPage(_run, Page::None);
        _run.Advance(kSettleSeconds);
        return true;
    }

    // The run's player closes a card once its cross has shown: the picture is taken while it counts down.
    bool PictureCard(const std::string& name) {
        _run.Advance(kSettleSeconds);
        if (!GameRun::AdvertisementShowing()) {
            return Fail(name + " closed before its picture");
        }
        Picture(name);
        _run.Advance(kLongestWait, [] { return !GameRun::AdvertisementShowing(); });
        if (GameRun::AdvertisementShowing()) {
            return Fail(name + " was never closed");
        }
        return true;
    }

    // As the game asks at a level's end; the gap between interstitials may have to run out first.
    bool Interstitial() {
        _run.Advance(kLongestWait, [] {
            sdk::QuenzarSDK::ShowInterstitialAd(kPlacement);
            return GameRun::AdvertisementShowing();
        });
        if (!GameRun::AdvertisementShowing()) {
            return Fail("no interstitial showed");
        }
        return PictureCard("ad-interstitial");
    }

    // As an offer asks when it is taken.
    bool Rewarded() {
        _run.Advance(kLongestWait, [] { return sdk::QuenzarSDK::IsRewardedAdReady(); });
        if (!sdk::QuenzarSDK::IsRewardedAdReady()) {
            return Fail("no rewarded advertisement loaded");
        }
        sdk::QuenzarSDK::ShowRewardedAd(kPlacement);
        return PictureCard("ad-rewarded");
    }

    // The game keeps its banner at the bottom of the screen during play.
    bool Banner() {
        _run.Advance(kLongestWait, [this] { return FindShownObject(_run, "HouseBanner") != nullptr; });
        if (!FindShownObject(_run, "HouseBanner")) {
            return Fail("no banner showed");
        }
        Picture("ad-banner");
        return true;
    }

    GameRun& _run;
    const std::function<void(const std::string&)>& _shot;
    TesterViewsTour _tour;
};

}  // namespace

TesterDevice::TesterDevice(const std::string& dataFolder) {
    std::optional<std::string> id = DeviceIdIn(dataFolder);
    if (!id) {
        WriteDeviceId(dataFolder, kTesterId);
        id = kTesterId;
    }
    const std::string list = AllowListFor(*id);
    devtools::InGameConsoleConfig::SetConfigSource([list] { return std::optional<std::string>(list); });
}

TesterDevice::~TesterDevice() {
    devtools::InGameConsoleConfig::SetConfigSource(nullptr);
}

TesterViewsTour OpenTesterViews(GameRun& run, const std::function<void(const std::string&)>& shot) {
    return Steps(run, shot).Take();
}

}  // namespace playtest
