#pragma once
// What the application wires up for the developer console. In its start-up code, before the engine's
// start-up phases run:
//
//     devtools::ConfigureConsole([client](auto deliver) { client->GetAdvertisingId(deliver); });
//     Engine::AddStartupHook(StartupPhase::AfterCodeLoaded, "Debugging.HandleMediationDebug",
//                            &com::quenzar::sdk::Debugging::HandleMediationDebug);
//     Engine::AddStartupHook(StartupPhase::BeforeSceneLoad, "ProjectGitStatus.Test",
//                            &com::quenzar::sdk::ProjectGitStatus::Test);
//     Engine::AddStartupHook(StartupPhase::AfterSceneLoad, "InGameConsole.InGameConsoleInit",
//                            [] { devtools::InGameConsole::InGameConsoleInit(); });
//
// every frame, in the drawing phase, after the interface: DebugGui::BeginFrame, OnGUIDrawer::RunGuiPass,
// DebugGui::EndFrame (feeding DebugGui the first pointer, with DebugGuiOverlay registered with the event
// system so that a press on an SDK overlay reaches nothing of the game); at exit, before the scene
// goes: devtools::InGameConsole::Shutdown(); and under the game's in-level interface canvas, once:
// devtools::BuildTesterPanel(canvas).

#include <functional>
#include <string>

namespace devtools {

class ConsoleBindings;

// Every console command, in a fixed order: the console's own, the SDK's, then the game's.
void RegisterConsoleCommands(ConsoleBindings& bind);

// The identifier source for the allow-list check (the attribution client's advertising-identifier getter,
// which calls back once, on any thread) and the command table of the commands panel.
void ConfigureConsole(std::function<void(std::function<void(std::string)>)> requestAdvertisingId);

}  // namespace devtools
