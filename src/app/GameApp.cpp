#include "app/GameApp.h"

#include <time.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/ConsentPrompt.h"
#include "app/FrameTable.h"
#include "app/Options.h"
#include "app/RootScene.h"
#include "app/SdkClients.h"
#include "art/Effects.h"
#include "art/MeshCache.h"
#include "components/DynamicPerformanceScaler.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/QuenzarSdkBridge.h"
#include "core/RCClientSetup.h"
#include "core/TutorialManager.h"
#include "core/UIManager.h"
#include "core/VibrationManager.h"
#include "devtools/ConsoleStartup.h"
#include "devtools/InGameConsole.h"
#include "devtools/InGameConsoleViewManager.h"
#include "engine/app/BackgroundWarmup.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Display.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Reachability.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Alert.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "sdk/config/SdkSettings.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/SdkTime.h"
#include "sdk/debugging/Debugging.h"
#include "sdk/debugging/InGamePopups.h"
#include "sdk/debugging/ProjectGitStatus.h"
#include "sdk/remoteconfig/QuenzarFirebase.h"
#include "sdk/startup/SdkStartup.h"
#include "services/LocalFirebaseService.h"

namespace app {

namespace sdk = com::quenzar::sdk;

struct GameApp::Parts {
    jv::Owner lifetime;  // what the application subscribes to for as long as it runs
    std::unique_ptr<jv::DataFolder> dataFolder;
    std::unique_ptr<jv::LogFile> logFile;
    std::unique_ptr<jv::PreferenceStore> preferences;
    std::unique_ptr<jv::HttpClient> http;
    std::unique_ptr<jv::Reachability> reachability;
    jv::AudioMixer mixer;
    jv::RealClock clock;
    std::unique_ptr<jv::AudioDevice> audio;
    std::unique_ptr<jv::Display> display;
    std::unique_ptr<jv::Renderer> renderer;
    std::unique_ptr<jv::UiRenderer> uiRenderer;
    std::unique_ptr<jv::BackgroundWarmup> warmup;  // after the display and renderers: it ends before them
    std::unique_ptr<jv::Scene> scene;
    std::unique_ptr<jv::PhysicsWorld> physics;
    std::unique_ptr<jv::PhysicsRaycaster> physicsRaycaster;
    std::shared_ptr<joyvanta::services::LocalFirebaseService> remoteConfig;
    std::shared_ptr<SdkClients> sdkClients;
    std::unique_ptr<jv::Haptics> haptics;
    MiniGameSystem::QuenzarSdkBridge sdkBridge;
    FrameContext frame;
    ConsentPrompt consent;
    PictureRequest picture;
    bool realClock = true;
};

GameApp::GameApp() : _parts(std::make_unique<Parts>()) {}

namespace {

// The game's and the engine's class-wide state back to a new process's, once the run's parts are gone, so
// that the game can start again in this process (the playtest tool and tests do) and run as the first did.
void ForgetTheRun() {
    MiniGameSystem::GameManager::ResetForTests();
    MiniGameSystem::LevelManager::ResetForTests();
    MiniGameSystem::MiniGameSystemManager::ResetForTests();
    MiniGameSystem::TutorialManager::ResetForTests();
    MiniGameSystem::UIManager::ResetRecords();
    MiniGameSystem::GameConfig::RestoreDefaults();
    jv::EventSystem::Instance().Reset();
    jv::MainThreadQueue::Main().Discard();
    jv::Time::Reset();
}

}  // namespace

GameApp::~GameApp() {
    jv::Engine::Quitting().Raise();
    devtools::InGameConsole::Shutdown();
    devtools::InGameConsoleViewManager::Reset();
    jv::Alert::CloseAll();
    com::quenzar::sdk::QuenzarConsent::SetAlert(nullptr);
    MiniGameSystem::VibrationManager::SetHaptics(nullptr);
    MiniGameSystem::SdkBridge::Install(nullptr);
    if (_parts->physicsRaycaster) {
        jv::EventSystem::Instance().RemoveRaycaster(*_parts->physicsRaycaster);
        jv::EventSystem::Instance().RemoveRaycaster(jv::UiRaycaster::Instance());
        jv::EventSystem::Instance().RemoveOverlay(jv::DebugGuiOverlay::Instance());
    }
    if (_parts->scene) {
        _parts->scene->BroadcastQuit();
        _parts->scene->Clear();
    }
    // Routines and tweens whose owners have just gone would otherwise wait for a pass that never comes.
    jv::Routines::Reset();
    jv::Tweens::Reset();
    if (_parts->preferences) {
        _parts->preferences->Commit();
    }
    jv::Engine::Reset();
    jv::SceneDrawer::ClearContributors();
    sdk::Debugging::ResetForTests();
    sdk::InGamePopups::ResetForTests();
    sdk::ResetSdk();
    UninstallSdkClients();
    _parts.reset();
    ForgetTheRun();
}

std::filesystem::path GameApp::ConfigDir() {
    // The game runs from build/ in the repository: its settings sit in config/ at the top.
    const std::filesystem::path candidates[] = {std::filesystem::path(JV_SOURCE_DIR) / "config", "config"};
    for (const auto& candidate : candidates) {
        if (std::filesystem::is_directory(candidate)) {
            return candidate;
        }
    }
    return "config";
}

namespace {

bool OpenDataFolder(const StartSettings& settings, std::unique_ptr<jv::DataFolder>& folder, std::string& error) {
    jv::DataFolderSettings folderSettings;
    folderSettings.explicitPath = settings.dataDir;
    folder = jv::DataFolder::Open(folderSettings, error);
    return folder != nullptr;
}

bool LoadSettingsFile(const StartSettings& settings, std::string& error) {
    const std::filesystem::path file = settings.settingsFile.empty() ? GameApp::ConfigDir() / "settings.json"
                                                                     : std::filesystem::path(settings.settingsFile);
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        error = "joyvanta: cannot read the settings file " + file.string();
        return false;
    }
    try {
        sdk::SdkSettings::SetServices(sdk::SdkSettings::LoadFile(file));
    } catch (const std::exception& unreadable) {
        error = std::string("joyvanta: ") + unreadable.what();
        return false;
    }
    return true;
}

// The command line's source wins over the settings file's; a relative file there is one of the repository,
// whose config/ folder holds the settings.
std::string RemoteConfigSource(const StartSettings& settings) {
    if (!settings.remoteConfig.empty()) {
        return settings.remoteConfig;
    }
    const std::string& configured = sdk::SdkSettings::Services().remoteConfig;
    if (configured.empty()) {
        return (GameApp::ConfigDir() / "remote-config.json").string();
    }
    const std::filesystem::path file(configured);
    if (configured.starts_with("http://") || configured.starts_with("https://") || file.is_absolute()) {
        return configured;
    }
    return (GameApp::ConfigDir().parent_path() / file).string();
}

// The configured services that are reached over the network; a file is no address.
std::vector<std::string> OutsideAddresses(const StartSettings& settings) {
    std::vector<std::string> addresses;
    for (const std::string& address : {RemoteConfigSource(settings), sdk::SdkSettings::Services().countryServiceUrl}) {
        if (address.starts_with("http://") || address.starts_with("https://")) {
            addresses.push_back(address);
        }
    }
    return addresses;
}

}  // namespace

bool GameApp::Start(const StartSettings& settings, std::string& error) {
    Parts& parts = *_parts;
    if (!OpenDataFolder(settings, parts.dataFolder, error) || !LoadSettingsFile(settings, error)) {
        return false;
    }
    parts.logFile = std::make_unique<jv::LogFile>(parts.dataFolder->Path());
    parts.preferences = std::make_unique<jv::PreferenceStore>(parts.dataFolder->File("preferences.sqlite3"));
    parts.http = std::make_unique<jv::HttpClient>(jv::MainThreadQueue::Main());
    parts.audio = std::make_unique<jv::AudioDevice>(parts.mixer);
    parts.haptics = jv::MakeDeviceHaptics();
    MiniGameSystem::VibrationManager::SetHaptics(parts.haptics.get());
    parts.reachability = std::make_unique<jv::Reachability>(jv::ReachabilitySettings{
        .addresses = OutsideAddresses(settings),
    });

    StartSdk(settings);
    if (settings.display != DisplayMode::None) {
        OpenDisplay(settings);
    }
    jv::Screen::SetWindowSize(parts.display ? parts.display->DrawableSize() : settings.size);

    parts.realClock = settings.realClock;
    RunStartup();
    WaitForFirstFramePrograms();
    // The loading screen's first frame would otherwise lay out its text, make its glyphs and link the
    // interface's programs itself, which took it well past a frame's worst allowance.
    if (parts.uiRenderer) {
        parts.uiRenderer->PrepareFirstFrame(parts.display->DrawableSize());
    }
    return true;
}

namespace {

// How long start-up waits for the warming threads to make the first frame's programs. With the driver's
// shader cache filled they are done before start-up is; with it empty (a new install) making them takes
// about a second, which the first frame would otherwise take on the frame thread.
constexpr std::chrono::milliseconds kFirstFrameProgramsWait{2000};

}  // namespace

void GameApp::WaitForFirstFramePrograms() {
    if (!_parts->warmup) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool warm = _parts->warmup->WaitForFirstFrame(kFirstFrameProgramsWait);
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
    jv::Log::Info("Start-up waited {:.0f} ms for the first frame's programs{}", waited.count(),
                  warm ? "" : ", and goes on without them");
}

void GameApp::StartSdk(const StartSettings& settings) {
    Parts& parts = *_parts;
    sdk::SdkEnvironment::Set({
        .persistentDataPath = parts.dataFolder->Path(),
        .mainThread = &jv::MainThreadQueue::Main(),
        .http = parts.http.get(),
        .preferences = parts.preferences.get(),
        .appVersion = JV_VERSION,
    });
    sdk::SdkTime::SetSource({
        .unscaledTime = [] { return jv::Time::UnscaledNow(); },
        .gameTime = [] { return jv::Time::Now(); },
        .timeScale = [] { return static_cast<double>(jv::Time::Scale()); },
    });
    joyvanta::services::LocalFirebaseSettings remote;
    remote.source = RemoteConfigSource(settings);
    remote.fileFetchSeconds = sdk::SdkSettings::Services().remoteConfigFetchSeconds;
    remote.journalMaxBytes = sdk::SdkSettings::Services().journalMaxBytes;
    remote.cacheFile = parts.dataFolder->File("services/remote-config-cache.json");
    remote.journalFile = parts.dataFolder->File("services/analytics.jsonl");
    parts.remoteConfig = std::make_shared<joyvanta::services::LocalFirebaseService>(remote, jv::MainThreadQueue::Main(),
                                                                                    parts.http.get());
    sdk::QuenzarFirebase::SetClient(parts.remoteConfig);
    sdk::QuenzarConsent::SetAlert(&parts.consent);
    parts.sdkClients = InstallSdkClients(parts.dataFolder->Path(), jv::MainThreadQueue::Main());
    MiniGameSystem::SdkBridge::Install(&parts.sdkBridge);
    StartConsole();
    for (const sdk::StartupHook& hook : sdk::SdkStartupHooks()) {
        jv::Engine::AddStartupHook(hook.phase, hook.name, hook.run);
    }
    // After the SDK's own hooks of the phase, so that its bus stands.
    jv::Engine::AddStartupHook(jv::StartupPhase::BeforeSceneLoad, "RCClientSetup.OnInit",
                               &MiniGameSystem::RCClientSetup::OnInit);
}

// The testers' console: its allow-list check reads this install's advertising identifier.
void GameApp::StartConsole() {
    std::weak_ptr<SdkClients> clients = _parts->sdkClients;
    devtools::ConfigureConsole([clients](std::function<void(std::string)> deliver) {
        RequestAdvertisingId(clients.lock(), std::move(deliver));
    });
    using jv::Engine;
    using jv::StartupPhase;
    Engine::AddStartupHook(StartupPhase::AfterCodeLoaded, "Debugging.HandleMediationDebug",
                           &sdk::Debugging::HandleMediationDebug);
    Engine::AddStartupHook(StartupPhase::BeforeSceneLoad, "ProjectGitStatus.Test", &sdk::ProjectGitStatus::Test);
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, "InGameConsole.InGameConsoleInit",
                           [] { devtools::InGameConsole::InGameConsoleInit(); });
}

void GameApp::OpenDisplay(const StartSettings& settings) {
    Parts& parts = *_parts;
    if (settings.display == DisplayMode::Offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    std::string why;
    parts.display = jv::Display::Open({.size = settings.size}, why);
    if (!parts.display) {
        jv::Log::Warning("No window: {}; the game runs without drawing", why);
        return;
    }
    parts.renderer = std::make_unique<jv::Renderer>();
    parts.uiRenderer = std::make_unique<jv::UiRenderer>();
    parts.warmup = jv::BackgroundWarmup::Start(*parts.display, *parts.renderer, *parts.uiRenderer,
                                               {.screenSize = parts.display->DrawableSize()});
    const jv::Renderer* renderer = parts.renderer.get();
    const jv::UiRenderer* ui = parts.uiRenderer.get();
    jv::Engine::SetProgramsReadyCheck([renderer, ui] { return renderer->WarmedUp() && ui->WarmedUp(); });
}

namespace {

// Focus, pause and quit reach every active component and the SDK's runtime.
void ForwardApplicationState(jv::Scene& scene) {
    jv::Scene* target = &scene;
    jv::Engine::Focused().Subscribe(jv::Owner::Forever(), [target](bool focused) {
        target->BroadcastFocus(focused);
        sdk::QuenzarRuntime::ApplicationFocus(focused);
    });
    jv::Engine::Paused().Subscribe(jv::Owner::Forever(), [target](bool paused) {
        target->BroadcastPause(paused);
        sdk::QuenzarRuntime::ApplicationPause(paused);
    });
    jv::Engine::Quitting().Subscribe(jv::Owner::Forever(), [] { sdk::QuenzarRuntime::ApplicationQuit(); });
}

// A level's objects go at the end of a frame: the frame it ends in (or the one after its end micro game),
// and for a restarted level the frame the next attempt is set up in. The heap keeps what they free (so that
// a frame's large blocks cost no page faults) and the next level, laid out differently, reuses only part of
// it, so every level would start on the free pages of the one before. Once that frame's destruction has run,
// the meshes nothing holds any more are let go and the free pages handed back, which keeps a campaign's peak
// near one level's own.
void ReturnFreedMemoryAfterEachLevel(jv::Owner& owner) {
    auto levelGone = std::make_shared<bool>(false);
    MiniGameSystem::LevelManager::LevelSessionCompleted.Subscribe(
        owner, [levelGone](const MiniGameSystem::LevelCompletionPayload&) { *levelGone = true; });
    MiniGameSystem::LevelManager::LevelDataLoaded.Subscribe(owner, [levelGone](bool) { *levelGone = true; });
    MiniGameSystem::MiniGameSystemManager::MiniGameFinished.Subscribe(
        owner, [levelGone](MiniGameSystem::MiniGameTypes, const MiniGameSystem::LevelCompletionPayload&) {
            *levelGone = true;
        });
    // Registered after the frame table's own destruction work, so it runs once the level's objects are gone.
    jv::Engine::AddFrameWork(jv::FramePhase::Destroy, "return freed memory", [levelGone] {
        if (!*levelGone) {
            return;
        }
        *levelGone = false;
        art::MeshCache::Shared().DropUnused();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
}

// Seconds since the process was made (its exec), from the kernel's own start stamp; 0 when unknown.
double SecondsSinceExec() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The name in brackets may hold spaces; the start time is the 20th field after it.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return 0.0;
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    constexpr int kStartTimeField = 20;
    std::string field;
    for (int i = 0; i < kStartTimeField && fields >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double startedAt = std::stod(field.empty() ? "0" : field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    constexpr double kNanosecond = 1e-9;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * kNanosecond - startedAt;
}

}  // namespace

void GameApp::RunStartup() {
    using jv::Engine;
    using jv::StartupPhase;
    Parts& parts = *_parts;
    Engine::RunStartupPhase(StartupPhase::EarliestRegistration);
    Engine::RunStartupPhase(StartupPhase::AfterCodeLoaded);
    Engine::RunStartupPhase(StartupPhase::BeforeSplashScreen);
    Engine::RunStartupPhase(StartupPhase::BeforeSceneLoad);
    parts.scene = std::make_unique<jv::Scene>();
    parts.scene->MakeCurrent();
    parts.physics = std::make_unique<jv::PhysicsWorld>(*parts.scene);
    parts.physicsRaycaster = std::make_unique<jv::PhysicsRaycaster>(*parts.physics);
    // Widgets are in front of every 3D collider, and the debug windows in front of all; the event system
    // takes the front-most hit.
    jv::EventSystem::Instance().AddRaycaster(jv::UiRaycaster::Instance());
    jv::EventSystem::Instance().AddRaycaster(*parts.physicsRaycaster);
    jv::EventSystem::Instance().AddOverlay(jv::DebugGuiOverlay::Instance());
    parts.frame = {
        .scene = parts.scene.get(),
        .preferences = parts.preferences.get(),
        .audio = parts.audio.get(),
        .display = parts.display.get(),
        .renderer = parts.renderer.get(),
        .uiRenderer = parts.uiRenderer.get(),
        .physics = parts.physics.get(),
        .picture = &parts.picture,
    };
    RegisterFrameWork(parts.frame);
    ForwardApplicationState(*parts.scene);
    ReturnFreedMemoryAfterEachLevel(parts.lifetime);
    jv::Engine::SetDrawing(parts.renderer != nullptr);
    jv::SceneDrawer::AddContributor([](jv::RenderFrame& frame) { art::AppendEffects(frame); });
    BuildRootScene(*parts.scene, {
                                     .preferences = parts.preferences.get(),
                                     .reachability = parts.reachability.get(),
                                     .mixer = &parts.mixer,
                                 });
    parts.consent.ShowPending();
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, "DynamicPerformanceScaler.Init",
                           [] { MiniGameSystem::DynamicPerformanceScaler::Init(); });
    Engine::RunStartupPhase(StartupPhase::AfterSceneLoad);
}

void GameApp::RunFrame(double seconds) {
    if (jv::Engine::Held()) {
        jv::Engine::RunHeldFrame();  // the seconds that pass meanwhile are not the game's
        return;
    }
    jv::Time::BeginFrame(seconds);
    jv::Engine::RunFrame();
}

int GameApp::RunUntilQuit() {
    Parts& parts = *_parts;
    using Clock = std::chrono::steady_clock;
    parts.clock.Lap();
    bool firstFrame = true;
    while (!jv::Engine::QuitRequested()) {
        const auto frameStart = Clock::now();
        RunFrame(parts.clock.Lap());
        if (firstFrame && parts.display) {
            // The main thread's own time tells the game's cost apart from a busy machine's waits.
            timespec cpu{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            constexpr double kNanosecond = 1e-9;
            const double cpuSeconds = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * kNanosecond;
            jv::Log::Info("First frame shown {:.3f} s after start ({:.3f} s of main-thread time)", SecondsSinceExec(),
                          cpuSeconds);
        }
        firstFrame = false;
        // Pace to the target frame rate; the rest of the frame's time is slept away.
        const std::chrono::duration<double> spent = Clock::now() - frameStart;
        const double left = jv::Time::TargetFrameSeconds() - spent.count();
        if (left > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
    }
    return 0;
}

void GameApp::RequestPicture() {
    _parts->picture.wanted = true;
}

bool GameApp::TakePicture(glm::ivec2& size, std::vector<std::uint8_t>& rgba) {
    PictureRequest& picture = _parts->picture;
    if (picture.rgba.empty()) {
        return false;
    }
    size = picture.size;
    rgba = std::move(picture.rgba);
    picture.rgba.clear();
    return true;
}

jv::Scene& GameApp::Scene() {
    return *_parts->scene;
}
jv::Display* GameApp::Display() {
    return _parts->display.get();
}

void GameApp::TimeDrawPasses(bool on) {
    if (_parts->renderer) {
        _parts->renderer->TimePasses(on);
    }
}

jv::RenderStats GameApp::DrawStats() const {
    jv::RenderStats stats;
    if (_parts->renderer) {
        stats = _parts->renderer->Stats();
    }
    if (_parts->uiRenderer) {
        stats.triangles += _parts->uiRenderer->Stats().triangles;
        stats.drawCalls += _parts->uiRenderer->Stats().drawCalls;
    }
    return stats;
}
jv::PreferenceStore& GameApp::Preferences() {
    return *_parts->preferences;
}
const std::filesystem::path& GameApp::DataDir() const {
    return _parts->dataFolder->Path();
}

StartSettings ToStartSettings(const Options& options) {
    return {
        .display = DisplayMode::Window,
        .size = options.window,
        .dataDir = options.dataDir,
        .settingsFile = options.settingsFile,
        .remoteConfig = options.remoteConfig,
    };
}

}  // namespace app
