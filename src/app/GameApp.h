#pragma once
// The assembled game: data folder, log, services, SDK, scene and loop, in one object. The real game and the
// playtest tool both run it; they differ only in the clock (real or simulated) and in whether it draws.
//
// Start-up order: the data folder (locked, or the run stops), the log file, the settings file, the
// preference store, the platform services, the SDK's environment and start-up hooks, the window (when one
// is asked for), then the scene. After `Start` each `RunFrame` runs one frame of the loop.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace jv {
class Scene;
class PreferenceStore;
class Display;
struct RenderStats;
}  // namespace jv

namespace app {

struct Options;

enum class DisplayMode {
    Window,     // a real window a person plays in
    Offscreen,  // an off-screen surface: pictures without a display
    None,       // no drawing at all
};

struct StartSettings {
    DisplayMode display = DisplayMode::Window;
    glm::ivec2 size{540, 960};
    std::filesystem::path dataDir;  // empty: the user's data folder
    std::string settingsFile;       // empty: config/settings.json
    std::string remoteConfig;       // empty: config/remote-config.json
    bool realClock = true;          // false: the caller advances time with RunFrame(seconds)
};

class GameApp {
public:
    GameApp();
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // False, with one line for the player in `error`, when the game cannot start; nothing is changed then.
    bool Start(const StartSettings& settings, std::string& error);

    // One frame of the loop, `seconds` after the previous one; while the game is held for the drawing
    // programs (jv::Engine::Held) a frame that only reads input for what stands over the game (the consent
    // prompt, a window closed) and draws, and the seconds are not the game's.
    void RunFrame(double seconds);
    // The real loop: paced to the target frame rate until the window closes. Returns the exit status.
    int RunUntilQuit();

    // Asks for a picture of the next drawn frame; `TakePicture` then hands it over (empty when nothing drew).
    void RequestPicture();
    bool TakePicture(glm::ivec2& size, std::vector<std::uint8_t>& rgba);

    jv::Scene& Scene();
    jv::Display* Display();
    // What the last drawn frame issued, the 3D passes and the interface together; zero when nothing drew.
    jv::RenderStats DrawStats() const;
    // Profiling: each drawing pass is finished and timed, into DrawStats().passMs.
    void TimeDrawPasses(bool on);
    jv::PreferenceStore& Preferences();
    const std::filesystem::path& DataDir() const;

    // The folder that holds settings.json and remote-config.json.
    static std::filesystem::path ConfigDir();

private:
    struct Parts;
    void StartSdk(const StartSettings& settings);
    void StartConsole();
    void OpenDisplay(const StartSettings& settings);
    void RunStartup();
    void WaitForFirstFramePrograms();

    std::unique_ptr<Parts> _parts;
};

StartSettings ToStartSettings(const Options& options);

}  // namespace app
