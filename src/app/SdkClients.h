#pragma once
// The SDK's outside services, as the game ships them: local implementations that keep journals in the
// data folder and reach nothing outside the machine unless an address is configured.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace jv {
class MainThreadQueue;
}

namespace app {

struct SdkClients;

// Registers every client with the SDK; the returned object owns them and must outlive the SDK's use.
std::shared_ptr<SdkClients> InstallSdkClients(const std::filesystem::path& dataDir, jv::MainThreadQueue& queue);

// The advertising identifier of this install, delivered once on any thread (the console's allow-list).
void RequestAdvertisingId(const std::shared_ptr<SdkClients>& clients, std::function<void(std::string)> deliver);

// Removes the clients again (before the owner goes).
void UninstallSdkClients();

}  // namespace app
