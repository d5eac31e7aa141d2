// The testers' console in the whole game, by touch: on a device whose identifier digest is on the
// allow-list the corner opens the log page, a tapped entry shows its detail, a command runs with typed
// arguments, the testers' panel shows and jumps to level 5, which is then played and won. On any other
// device the corner opens nothing and the console keeps nothing. Every command of the commands page runs
// by touch, each toggle twice, and whatever a command opens is closed again by touch, leaving nothing open;
// "Delete User Data" leaves neither the user-data file nor any preference. The analytics events window
// lies over the console and is read, filtered, hidden and closed by touch; an advertisement lies over the
// corner, so the console cannot be opened during one.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameDataManager.h"
#include "core/LevelManager.h"
#include "devtools/InGameConsole.h"
#include "devtools/InGameConsoleCommandsPanel.h"
#include "devtools/InGameConsoleConfig.h"
#include "devtools/InGameConsoleLogsPanel.h"
#include "devtools/InGameConsoleViewManager.h"
#include "devtools/InGame_Controller.h"
#include "devtools/StringExtensions.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Campaign.h"
#include "playtest/ConsoleSteps.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenVisitor.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/TouchSteps.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/debugging/Debugging.h"
#include "sdk/debugging/EventsWindow.h"
#include "sdk/debugging/InGamePopups.h"

namespace playtest {
namespace {

using devtools::InGameConsole;
using devtools::InGameConsoleViewManager;
using Page = InGameConsoleViewManager::ActivePanelTypes;

constexpr const char* kTesterId = "38400000-8cf0-11bd-b23e-10b96e40000d";
constexpr const char* kOtherId = "6f1c2a9e-0b7d-4e55-9a31-2d8c4b7e9f10";
constexpr int kJumpLevel = 5;  // as the tester types it: 1-based
constexpr double kDecideSeconds = 5.0;
constexpr double kLevelSeconds = 240.0;

// A device of the tester's: its data folder holds its advertising identifier, and the allow-list built
// into the game lists that identifier's digest.
class ConsoleRun {
public:
    // `drawing`: the run can draw, and so runs the debug windows' pass, once the test lets it with
    // Engine::SetDrawing(true); it does not draw on its way to the first level.
    ConsoleRun(const std::string& deviceId, const std::string& listedId, bool drawing = false) {
        _folder = std::filesystem::temp_directory_path() / ("console-by-touch-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        WriteDeviceId((_folder / "data").string(), deviceId);
        const std::string list = AllowListFor(listedId);
        devtools::InGameConsoleConfig::SetConfigSource([list] { return std::optional<std::string>(list); });
        _options.dataDir = (_folder / "data").string();
        _options.remoteConfig = WriteRemoteConfig({{"LevelOrder", LevelOrderOf(PlayableLevels())}}, _folder.string());
        _run = std::make_unique<GameRun>(_options, drawing);
    }

    ~ConsoleRun() {
        _watch.reset();
        _run.reset();
        devtools::InGameConsoleConfig::SetConfigSource(nullptr);
        std::filesystem::remove_all(_folder);
    }

    GameRun& Run() { return *_run; }

    // Starts the game and plays on to its first level, then gives the device's access time to be decided:
    // on a listed device, the console's views are built by then.
    void StartAtFirstLevel() {
        std::string error;
        ASSERT_TRUE(_run->Start(error)) << error;
        jv::Engine::SetDrawing(false);
        _watch = std::make_unique<LevelWatch>();
        ASSERT_TRUE(ReachFirstLevel(*_run, *_watch));
        _run->Advance(kDecideSeconds, [] { return InGameConsoleViewManager::ViewsBuilt(); });
    }
    // The levels started and ended from the start on; after StartAtFirstLevel.
    const LevelWatch& Watch() const { return *_watch; }
    // Ends the game as its process would at exit, so that everything it writes last is on disk.
    void EndRun() { _run.reset(); }
    std::filesystem::path DataFolder() const { return _folder / "data"; }

private:
    // Levels whose mini-game has a scripted player, so that any of them can be played to its end.
    static std::vector<std::string> PlayableLevels() {
        std::vector<std::string> ids;
        for (const PlayerEntry& entry : Players()) {
            ids.push_back(LevelIdFor(entry.game, 0));
            if (ids.size() == kJumpLevel + 1) {
                break;
            }
        }
        return ids;
    }

    std::filesystem::path _folder;
    CommonOptions _options;
    std::unique_ptr<GameRun> _run;
    std::unique_ptr<LevelWatch> _watch;
};

// Taps a control of the commands page once it has been dragged into view.
void TapCommand(GameRun& run, const jv::Object& control) {
    ASSERT_TRUE(TapCommandControl(run, control))
        << "page " << static_cast<int>(ShownPage()) << ", control at " << CentreOf(control).y;
}

// What a tester's keyboard types goes to the field the finger focused.
void Type(const std::string& text) {
    jv::InputField* field = jv::InputField::Focused();
    ASSERT_NE(field, nullptr) << "no field has the focus";
    field->TypeText(text);
}

// Starts the game on a listed device and, once its first level has started, opens the console's commands
// page from the corner.
void OpenCommandsPage(ConsoleRun& device) {
    ASSERT_NO_FATAL_FAILURE(device.StartAtFirstLevel());
    ASSERT_TRUE(InGameConsoleViewManager::ViewsBuilt());
    GameRun& run = device.Run();
    TapCorner(run);
    TapCorner(run);
    ASSERT_EQ(ShownPage(), Page::Commands);
    run.Advance(kDecideSeconds, [] { return devtools::InGameConsoleCommandsPanel::RowsComplete(); });
    ASSERT_TRUE(devtools::InGameConsoleCommandsPanel::RowsComplete());
}

bool SomethingOpen() {
    return jv::Alert::IsOpen() || !com::quenzar::sdk::InGamePopups::OpenPopups().empty();
}

// The analytics events window, over the console and the game, while it is open; null otherwise.
jv::Object* EventsWindowCanvas(GameRun& run) {
    return com::quenzar::sdk::Debugging::IsAnalyticsOpen()
               ? FindShownObject(run, com::quenzar::sdk::EventsWindow::kCanvasName)
               : nullptr;
}

// Taps a control of the open events window by its path in the window's canvas.
void TapInEventsWindow(GameRun& run, const char* path) {
    jv::Object* canvas = EventsWindowCanvas(run);
    ASSERT_NE(canvas, nullptr) << "the events window is not open";
    jv::Object* control = canvas->Find(path);
    ASSERT_NE(control, nullptr) << path;
    TapObject(run, *control);
}

// Taps the first button of an open alert, else the last (the closing) button of the newest popup.
void CloseOne(GameRun& run) {
    if (jv::Alert::IsOpen()) {
        for (const ShownButton& button : ShownButtons(run)) {
            if (button.inAlert) {
                run.Finger().Tap(button.centre);
                return;
            }
        }
        return;
    }
    const auto popups = com::quenzar::sdk::InGamePopups::OpenPopups();
    jv::Object* field = popups.empty() ? nullptr : popups.back()->_buttonsField.Get();
    const jv::Button* button = nullptr;
    for (std::size_t b = 0; field && b < field->ChildCount(); ++b) {
        jv::Object& child = field->Child(b);
        if (child.Name() == "~PopupButton" && child.ActiveInHierarchy()) {
            button = child.Get<jv::Button>();
        }
    }
    ASSERT_NE(button, nullptr) << "a popup without a button to close it";
    TapObject(run, button->GetObject());
}

// Closes by touch what a command opened. The console's page lies over the game's alerts and popups, so
// the tester puts the console away first and brings the commands page back after.
void CloseWhatOpened(GameRun& run) {
    constexpr int kMostCloses = 8;
    run.Advance(0.5);
    if (EventsWindowCanvas(run)) {
        TapInEventsWindow(run, "~EventsWindow/~HeaderRow/~CloseButton");  // it lies over the console
    }
    if (!SomethingOpen()) {
        return;
    }
    while (ShownPage() != Page::None) {
        TapCorner(run);
    }
    for (int i = 0; i < kMostCloses && SomethingOpen(); ++i) {
        CloseOne(run);
        run.Advance(0.5);
    }
    while (ShownPage() != Page::Commands) {
        TapCorner(run);
    }
}

// The commands to run and the buttons of each, in page order, read from the page.
struct CommandButtons {
    std::string caption;
    std::vector<jv::Object*> toggles;  // the buttons reading "True" or "False"
    std::vector<jv::Object*> calls;    // every other button
};

std::vector<CommandButtons> ReadCommandsPage() {
    std::vector<CommandButtons> commands;
    jv::Object& content = devtools::InGameConsoleCommandsPanel::Instance()->Content()->GetObject();
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        jv::Object& block = content.Child(i);
        const auto* caption = block.ChildCount() > 0 ? block.Child(0).Get<jv::Text>() : nullptr;
        if (!caption || block.Name() == "~text") {
            continue;  // a group's heading
        }
        CommandButtons command{.caption = caption->text};
        for (jv::Button* button : block.GetAllInChildren<jv::Button>()) {
            jv::Object& object = button->GetObject();
            if (object.Name() != "~commandPanelButton") {
                continue;
            }
            const auto* label = object.GetInChildren<jv::Text>(true);
            const bool toggle = label && (label->text == "True" || label->text == "False");
            (toggle ? command.toggles : command.calls).push_back(&object);
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

bool Starts(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Rows of the preference table in the data folder's store.
int PreferenceRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* statement = nullptr;
    int rows = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM preferences", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        rows = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Taps each toggle of a command twice and each of its calls once (a "Toggle" command's twice), closing by
// touch whatever a call opened.
void RunByTouch(GameRun& run, const CommandButtons& command) {
    for (jv::Object* toggle : command.toggles) {
        TapCommand(run, *toggle);
        TapCommand(run, *toggle);
    }
    for (jv::Object* call : command.calls) {
        TapCommand(run, *call);
        CloseWhatOpened(run);
        // A command may toggle a display; the second run of it switches it off again.
        if (Starts(command.caption, "Toggle")) {
            TapCommand(run, *call);
            CloseWhatOpened(run);
        }
    }
}

TEST(ConsoleByTouch, EveryCommandRunsEachToggleTwiceAndNothingIsLeftOpen) {
    ConsoleRun device(kTesterId, kTesterId);
    ASSERT_NO_FATAL_FAILURE(OpenCommandsPage(device));
    GameRun& run = device.Run();
    namespace sdk = com::quenzar::sdk;

    // The console's own log settings change only what it keeps from then on, so they run after the rest.
    std::vector<CommandButtons> commands = ReadCommandsPage();
    std::stable_partition(commands.begin(), commands.end(), [](const CommandButtons& command) {
        return !Starts(command.caption, "Set Tracking Log Types") && !Starts(command.caption, "Set Buffered Log Count");
    });
    std::vector<std::string> ran;
    for (const CommandButtons& command : commands) {
        if (Starts(command.caption, "Delete User Data")) {
            continue;  // it quits the game: last, below
        }
        SCOPED_TRACE(command.caption);
        RunByTouch(run, command);
        if (jv::Alert::IsOpen() || !sdk::InGamePopups::OpenPopups().empty()) {
            ADD_FAILURE() << command.caption << " left something open";
        }
        ran.push_back(command.caption);
    }
    EXPECT_GE(ran.size(), 17u) << "the page lists every command";
    std::string shown;
    for (const ShownButton& button : ShownButtons(run)) {
        shown += " " + button.name + "(" + button.label + ")";
    }
    EXPECT_FALSE(jv::Alert::IsOpen()) << shown;
    EXPECT_TRUE(sdk::InGamePopups::OpenPopups().empty()) << shown;
    EXPECT_FALSE(sdk::Debugging::IsAnalyticsOpen());
    EXPECT_FALSE(sdk::Debugging::IsTimeScaleDisplayOpen());
    EXPECT_FALSE(sdk::Debugging::IsFpsCounterOpen());
    EXPECT_EQ(ShownPage(), Page::Commands) << "the console is still there";

    // Last, the user data goes, and with it every preference, also once the game has quit.
    jv::Object* remove = CommandBlock("Delete User Data");
    ASSERT_NE(remove, nullptr);
    TapCommand(run, *FindNamed(*remove, "~commandPanelButton", "Call"));
    run.Advance(1.0);
    device.EndRun();
    EXPECT_FALSE(std::filesystem::exists(device.DataFolder() / "playerData.bin"));
    EXPECT_EQ(PreferenceRows(device.DataFolder() / "preferences.sqlite3"), 0);
}

// Shows or hides the testers' panel from the console's commands page: the property's toggle to the wanted
// value, then its setter; the corner then hides the console again.
void SetTesterPanel(GameRun& run, bool shown) {
    while (ShownPage() != Page::Commands) {
        TapCorner(run);
    }
    jv::Object* block = CommandBlock("Show Level Jump Buttons");
    ASSERT_NE(block, nullptr);
    jv::Object* toggle = FindNamed(*block, "~commandPanelButton", shown ? "False" : "True");
    ASSERT_NE(toggle, nullptr);
    TapCommand(run, *toggle);
    TapCommand(run, *FindNamed(*block, "~commandPanelButton", "Call Setter"));
    EXPECT_EQ(devtools::InGame_Controller::AreLevelJumpButtonsEnabled(), shown);
    TapCorner(run);
    ASSERT_EQ(ShownPage(), Page::None);
}

TEST(ConsoleByTouch, ATesterReadsTheLogRunsACommandAndJumpsToLevelFiveToPlayIt) {
    ConsoleRun device(kTesterId, kTesterId);
    ASSERT_NO_FATAL_FAILURE(device.StartAtFirstLevel());
    GameRun& run = device.Run();
    const LevelWatch& watch = device.Watch();
    ASSERT_EQ(InGameConsole::Access(), devtools::ConsoleAccess::Open);
    ASSERT_TRUE(InGameConsoleViewManager::ViewsBuilt());

    // The corner shows the log page; a tapped entry shows its message in the detail below.
    jv::Log::Info("A tester's marker line");
    TapCorner(run);
    ASSERT_EQ(ShownPage(), Page::Logs);
    auto& logs = *devtools::InGameConsoleLogsPanel::Instance();
    ASSERT_FALSE(logs.VisibleLogs().empty());
    const auto& row = *logs.VisibleLogs().front();
    const std::string tapped = row.Log().message;
    TapObject(run, *row.GetObject());
    EXPECT_NE(logs.DetailsText()->text.find(tapped), std::string::npos) << logs.DetailsText()->text;

    // Again the corner: the commands page. The buffer's capacity is typed in and set.
    TapCorner(run);
    ASSERT_EQ(ShownPage(), Page::Commands);
    jv::Object* capacity = CommandBlock("Set Buffered Log Count");
    ASSERT_NE(capacity, nullptr);
    jv::Object* field = FindNamed(*capacity, "~commandPanelInputField");
    ASSERT_NE(field, nullptr);
    TapCommand(run, *field);
    Type("7");
    TapCommand(run, *FindNamed(*capacity, "~commandPanelButton", "Call"));
    for (int i = 0; i < 20; ++i) {
        jv::Log::Info("filler {}", i);
    }
    InGameConsole::FlushCapture();
    run.Advance(0.2);
    EXPECT_EQ(InGameConsole::LogCount(), 7u);

    // The testers' panel is a property of the console: its toggle, then its setter.
    SetTesterPanel(run, true);

    jv::Object* jump = FindShownObject(run, "~LevelJumpButtons");
    ASSERT_NE(jump, nullptr);
    ASSERT_TRUE(jump->ActiveInHierarchy());
    TapObject(run, *FindNamed(*jump, "~commandPanelInputField"));
    Type(std::to_string(kJumpLevel));
    TapObject(run, *FindNamed(*jump, "~commandPanelButton", "Set"));

    // The running level ends as won at once, and the fifth is the next one played.
    ScreenVisitor visitor(3);
    const double loadBy = run.Seconds() + kLevelSeconds;
    while (watch.Started() < 2 && run.Seconds() < loadBy) {
        visitor.Act(run, false);
        run.Frame();
    }
    ASSERT_EQ(watch.Started(), 2);
    EXPECT_EQ(MiniGameSystem::LevelManager::Session().CurrentLevelIndex(), kJumpLevel - 1);
    EXPECT_EQ(MiniGameSystem::GameDataManager::CurrentLevel(), kJumpLevel - 1);

    // The tester puts the panel away and plays the level to its end.
    SetTesterPanel(run, false);
    const std::string game(MiniGameSystem::Name(MiniGameSystem::LevelManager::Session().MiniGameType()));
    const PlayerEntry* entry = FindPlayer(game);
    ASSERT_NE(entry, nullptr) << game;
    auto player = entry->make(Goal::Win, MiniGameSystem::LevelManager::Session().MiniGameLevelIndex());
    const double playBy = run.Seconds() + kLevelSeconds;
    while (watch.Ended() < 2 && run.Seconds() < playBy) {
        if (!GameRun::AdvertisementShowing() && !visitor.Act(run, false)) {
            player->Play(PlayerView(run.App().Scene(), run.Seconds()), run.Finger());
        }
        run.Frame();
    }
    EXPECT_EQ(watch.Won(), 2) << game << " was not won";
    run.Advance(1.0);
    EXPECT_EQ(MiniGameSystem::GameDataManager::CurrentLevel(), kJumpLevel);
}

TEST(ConsoleByTouch, OnAnUnlistedDeviceTheCornerOpensNothingAndNothingIsKept) {
    ConsoleRun device(kOtherId, kTesterId);
    ASSERT_NO_FATAL_FAILURE(device.StartAtFirstLevel());
    GameRun& run = device.Run();
    EXPECT_EQ(InGameConsole::Access(), devtools::ConsoleAccess::Refused);

    // Where the corner button would be: the top-left corner of the screen.
    constexpr float kInset = 20.0f;
    const jv::vec2 corner{kInset, jv::Screen::Height() - kInset};
    for (int i = 0; i < 3; ++i) {
        run.Finger().Tap(corner);
        run.Advance(0.5);
    }
    jv::Log::Info("A line no one may keep");
    InGameConsole::FlushCapture();
    run.Advance(0.2);
    EXPECT_FALSE(InGameConsoleViewManager::ViewsBuilt());
    EXPECT_EQ(FindShownObject(run, "~LogsPanel"), nullptr);
    EXPECT_EQ(FindShownObject(run, "~CommandsPanel"), nullptr);
    EXPECT_FALSE(InGameConsole::IsCapturing());
    EXPECT_EQ(InGameConsole::LogCount(), 0u);
}

// The "on" values of the in-game-ads statistics switches, in the order the data folder's journal has them.
std::vector<bool> StatsSwitches(const std::filesystem::path& dataFolder) {
    std::vector<bool> switches;
    std::ifstream journal(dataFolder / "services" / "in-game-ads.jsonl");
    std::string line;
    while (std::getline(journal, line)) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_object() && entry.value("name", "") == "stats") {
            switches.push_back(entry["parameters"].value("on", false));
        }
    }
    return switches;
}

// The in-game-ads debug overlay is drawn by the debug windows' pass, which takes the pointer from the
// game's event system: its button, at the screen's centre, is pressed by the finger like any other, and
// the level under it hears nothing of that press. It
// switches the statistics off as it first shows, then on at a tap on it, and off at a click quicker than a
// frame; a tap beside it does nothing.
TEST(ConsoleByTouch, TheInGameAdsOverlaysButtonIsPressedByTheFinger) {
    constexpr float kButtonSize = 200.0f;  // game pixels; its top-left corner is at the screen's centre
    constexpr double kSettleSeconds = 0.5;
    ConsoleRun device(kTesterId, kTesterId, true);
    ASSERT_NO_FATAL_FAILURE(OpenCommandsPage(device));
    GameRun& run = device.Run();
    jv::Object* block = CommandBlock("ToggleInGameAdsDebug");
    ASSERT_NE(block, nullptr);
    TapCommand(run, *FindNamed(*block, "~commandPanelButton", "Call"));
    while (ShownPage() != Page::None) {
        TapCorner(run);
    }
    jv::Engine::SetDrawing(true);
    run.Advance(kSettleSeconds);

    const jv::vec2 centre = jv::Screen::Size() * 0.5f;
    const jv::vec2 onButton = centre + jv::vec2(kButtonSize, -kButtonSize) * 0.5f;
    const jv::vec2 besideButton = centre + jv::vec2(-kButtonSize, -kButtonSize) * 0.5f;
    // The button is in front of the level: a press on it finds nothing of the game, one beside it does.
    jv::PointerHit hit;
    EXPECT_FALSE(jv::EventSystem::Instance().Raycast(onButton, hit));
    EXPECT_TRUE(jv::EventSystem::Instance().Raycast(besideButton, hit));
    run.Finger().Tap(besideButton);
    run.Advance(kSettleSeconds);
    run.Finger().Tap(onButton);
    run.Advance(kSettleSeconds);
    // A quick mouse click: the window reports its press and release within one frame.
    auto& events = jv::EventSystem::Instance();
    events.PointerDown(0, onButton);
    events.PointerUp(0, onButton);
    run.Advance(kSettleSeconds);
    device.EndRun();
    EXPECT_EQ(StatsSwitches(device.DataFolder()), (std::vector<bool>{false, true, false}));
}

// The analytics events window by touch: opened from the commands page, it lies over the console; an event
// the game sends shows in its list, the filter narrows the list to what the tester types, "Hide" gives the
// game (and the console's corner) the finger back until "Show", and "Close" ends it.
TEST(ConsoleByTouch, TheEventsWindowOpensShowsAnEventFiltersHidesAndCloses) {
    namespace sdk = com::quenzar::sdk;
    ConsoleRun device(kTesterId, kTesterId);
    ASSERT_NO_FATAL_FAILURE(OpenCommandsPage(device));
    GameRun& run = device.Run();
    jv::Object* block = CommandBlock("Show Analytic Events");
    ASSERT_NE(block, nullptr);
    TapCommand(run, *FindNamed(*block, "~commandPanelButton", "Call"));
    ASSERT_NE(EventsWindowCanvas(run), nullptr);
    auto& window = *EventsWindowCanvas(run)->Get<sdk::EventsWindow>();

    sdk::QuenzarSDK::SendAnalyticEvent("Tester_Marker",
                                       sdk::MakeDictionary({{"note", sdk::Value(std::string("seen"))}}));
    run.Advance(0.5);
    const auto shows = [&window](const std::string& part) {
        for (const std::string& text : window.ShownTexts()) {
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(shows("Tester_Marker")) << "the event is listed";
    EXPECT_TRUE(shows("note :")) << "with its parameter";

    TapInEventsWindow(run, "~EventsWindow/~FilterRow/~FilterField");
    Type("Marker");
    run.Advance(0.5);
    ASSERT_FALSE(window.ShownTexts().empty());
    for (const std::string& text : window.ShownTexts()) {
        EXPECT_NE(text.find("Marker"), std::string::npos) << text;
    }

    // Hidden, the window leaves the corner to the finger: the console's page goes away under it.
    TapInEventsWindow(run, "~EventsWindow/~HeaderRow/~HideButton");
    ASSERT_TRUE(window.Hidden());
    TapCorner(run);
    EXPECT_EQ(ShownPage(), Page::None);
    TapInEventsWindow(run, "~ShowRow/~ShowButton");
    EXPECT_FALSE(window.Hidden());
    TapCorner(run);
    EXPECT_EQ(ShownPage(), Page::None) << "shown, the window takes the corner's touches";

    TapInEventsWindow(run, "~EventsWindow/~HeaderRow/~CloseButton");
    EXPECT_FALSE(sdk::Debugging::IsAnalyticsOpen());
    run.Advance(0.2);
    EXPECT_EQ(FindShownObject(run, sdk::EventsWindow::kCanvasName), nullptr);
    TapCorner(run);
    EXPECT_EQ(ShownPage(), Page::Logs) << "the corner answers again";
}

// An advertisement fills the screen and takes all input: on a listed device the console's corner lies
// under it, so a tap there during one reaches the advertisement and opens nothing. Once it has gone, the
// corner opens the log page.
TEST(ConsoleByTouch, DuringAnAdvertisementTheCornerIsCoveredAndOpensNothing) {
    namespace sdk = com::quenzar::sdk;
    constexpr double kLongestWait = 60.0;
    ConsoleRun device(kTesterId, kTesterId);
    ASSERT_NO_FATAL_FAILURE(device.StartAtFirstLevel());
    GameRun& run = device.Run();
    ASSERT_TRUE(InGameConsoleViewManager::ViewsBuilt());

    run.Advance(kLongestWait, [] {
        sdk::QuenzarSDK::ShowInterstitialAd("Playtest");
        return GameRun::AdvertisementShowing();
    });
    ASSERT_TRUE(GameRun::AdvertisementShowing());
    const jv::vec2 corner = CentreOf(InGameConsoleViewManager::Host()->SwitchingButton->GetObject());
    jv::UiSystem::UpdateLayout();
    const jv::Graphic* front = jv::UiSystem::GraphicAt(corner);
    ASSERT_NE(front, nullptr);
    const jv::Object* root = &front->GetObject();
    while (root->Parent()) {
        root = root->Parent();
    }
    EXPECT_EQ(root->Name(), "HouseAdvertisement") << "what the finger finds at the corner";
    run.Finger().Tap(corner);
    run.Advance(0.5);
    EXPECT_EQ(ShownPage(), Page::None);

    run.Advance(kLongestWait, [] { return !GameRun::AdvertisementShowing(); });  // watched and closed
    ASSERT_FALSE(GameRun::AdvertisementShowing());
    TapCorner(run);
    EXPECT_EQ(ShownPage(), Page::Logs);
}

}  // namespace
}  // namespace playtest
