#include "sdk/config/SdkSettings.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "sdk/config/SDKConfig.h"

namespace com::quenzar::sdk {
namespace {

SdkServiceSettings& Current() {
    static SdkServiceSettings services;
    return services;
}

SdkServiceSettings ReadServices(const nlohmann::json& json) {
    SdkServiceSettings services;
    if (!json.is_object()) {
        return services;
    }
    services.remoteConfig = json.value("remoteConfig", services.remoteConfig);
    services.remoteConfigFetchSeconds = json.value("remoteConfigFetchSeconds", services.remoteConfigFetchSeconds);
    services.countryServiceUrl = json.value("countryServiceUrl", services.countryServiceUrl);
    services.storeReviewUrl = json.value("storeReviewUrl", services.storeReviewUrl);
    services.impressionRevenue = json.value("impressionRevenue", services.impressionRevenue);
    services.journalMaxBytes = json.value("journalMaxBytes", services.journalMaxBytes);
    return services;
}

}  // namespace

SdkServiceSettings SdkSettings::Apply(const nlohmann::json& settings) {
    const auto sdk = settings.find("sdk");
    if (sdk == settings.end() || !sdk->is_object()) {
        SetServices({});
        return Services();
    }
    if (const auto config = sdk->find("config"); config != sdk->end()) {
        SDKConfig::ApplySettings(*config);
    }
    const auto services = sdk->find("services");
    SetServices(services == sdk->end() ? SdkServiceSettings{} : ReadServices(*services));
    return Services();
}

SdkServiceSettings SdkSettings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the settings file " + file.string());
    }
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw std::runtime_error("the settings file " + file.string() + " is not a JSON object");
    }
    return Apply(json);
}

const SdkServiceSettings& SdkSettings::Services() {
    return Current();
}
void SdkSettings::SetServices(SdkServiceSettings services) {
    Current() = std::move(services);
}

}  // namespace com::quenzar::sdk
