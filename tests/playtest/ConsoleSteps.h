#pragma once
// A tester's steps at the developer console, by touch: a run on a device that the allow-list names, the
// corner that steps through the pages, and the controls of the commands page. Each step acts only through
// the run's finger.

#include <optional>
#include <string>

#include "devtools/InGameConsoleViewManager.h"

namespace jv {
class Object;
}  // namespace jv

namespace playtest {

class GameRun;

// The allow-list text that names exactly this device identifier.
std::string AllowListFor(const std::string& deviceId);

// The device identifier kept in a data folder, as the game reads it; none when the folder holds none.
std::optional<std::string> DeviceIdIn(const std::string& dataFolder);
// Writes the device identifier into a data folder, where the game reads it at start.
void WriteDeviceId(const std::string& dataFolder, const std::string& deviceId);

// The object of that name at or under `root`, depth first, whose own or first inner text reads `text`
// (any text when empty); null when there is none.
jv::Object* FindNamed(jv::Object& root, const std::string& name, const std::string& text = {});

// The commands page's block whose caption starts with the label; null when there is none.
jv::Object* CommandBlock(const std::string& label);
// The button of a command block that reads `label` ("Call", "True", "Call Setter" …); null when none.
jv::Object* CommandButton(const std::string& blockLabel, const std::string& label);
// Drags the commands page until the control is in view and taps it; false when it never came into view.
bool TapCommandControl(GameRun& run, const jv::Object& control);

devtools::InGameConsoleViewManager::ActivePanelTypes ShownPage();
void TapCorner(GameRun& run);
// Taps the corner until the page shows (the corner steps None, Logs, Commands, None …).
void ShowPage(GameRun& run, devtools::InGameConsoleViewManager::ActivePanelTypes page);

}  // namespace playtest
