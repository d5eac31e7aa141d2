#include "devtools/ConsoleStartup.h"

#include "devtools/ConsoleBindings.h"
#include "devtools/InGameConsole.h"
#include "devtools/InGameConsoleCommandsPanel.h"
#include "devtools/InGameConsoleConfig.h"
#include "devtools/InGame_Controller.h"
#include "sdk/debugging/Debugging.h"

namespace devtools {

void RegisterConsoleCommands(ConsoleBindings& bind) {
    InGameConsoleConfig::BindCommands(bind);
    com::quenzar::sdk::Debugging::BindCommands(bind);
    InGame_Controller::BindCommands(bind);
}

void ConfigureConsole(std::function<void(std::function<void(std::string)>)> requestAdvertisingId) {
    InGameConsoleSettings settings;
    settings.requestAdvertisingId = std::move(requestAdvertisingId);
    InGameConsole::Configure(std::move(settings));
    InGameConsoleCommandsPanel::SetCommandTable(&RegisterConsoleCommands);
}

}  // namespace devtools
