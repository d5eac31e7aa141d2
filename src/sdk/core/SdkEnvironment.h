#pragma once
// What the host hands the SDK before the first start-up phase: where the player's data lives, the
// engine services the SDK's modules and local services use, and the application's version text.
// Set by the application (or a test) once; the modules read it while they start and run.

#include <filesystem>
#include <string>

namespace jv {
class MainThreadQueue;
class HttpClient;
class PreferenceStore;
}  // namespace jv

namespace com::quenzar::sdk {

struct SdkEnvironment {
    std::filesystem::path persistentDataPath;   // the data folder; "playerData.bin" and services/ live here
    jv::MainThreadQueue* mainThread = nullptr;  // completions of outside services run through it
    jv::HttpClient* http = nullptr;             // outside requests; null means none are made
    jv::PreferenceStore* preferences = nullptr;
    std::string appVersion = "0.1.0";
    std::string buildNumber = "1";  // the version code, decimal
    std::string applicationId = "com.qorv.joyvanta";

    static SdkEnvironment& Current();
    static void Set(SdkEnvironment environment) { Current() = std::move(environment); }
};

}  // namespace com::quenzar::sdk
