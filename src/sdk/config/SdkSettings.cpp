/*
 * Turns the "sdk" object of a JSON settings file into two results: its "config" member goes into
 * the SDKConfig table, its "services" member into one process-wide SdkServiceSettings. Apply works
 * on parsed JSON, while LoadFile adds the reading, the parsing and the file's name in errors.
 * Services hands out the current settings, which are the defaults until others are set, so loading
 * has to come before the modules that read them.
 */
#include "sdk/config/SdkSettings.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/SDKConfig.h"

namespace com::quenzar::sdk {
namespace {

SdkServiceSettings& Current() {
    static SdkServiceSettings services;
    return services;
}

// A service setting's value; a value of another type is an error that names the key, so that a slip in
// the file is found at start instead of being silently replaced by the default.
template <class T>
T Field(const nlohmann::json& services, const char* key, const T& fallback) {
    // Only an absent key yields the fallback; an explicit null is a value of the wrong type and
    // throws. A whole number such as 1 fits a double setting as well as 0.5 does.
    const auto found = services.find(key);
    if (found == services.end()) {
        return fallback;
    }
    const bool fits = std::is_same_v<T, std::string> ? found->is_string() : found->is_number();
    if (!fits) {
        throw std::runtime_error(std::string("sdk.services.") + key + " must be " +
                                 (std::is_same_v<T, std::string> ? "a text" : "a number"));
    }
    return found->get<T>();
}

// One of a few words; any other is an error that names the key and the words.
std::string Choice(const nlohmann::json& services, const char* key, const std::string& fallback,
                   const std::vector<std::string>& words) {
    // Matching is exact, so "nofill" is refused where "noFill" is listed. The fallback goes
    // through the same test and must itself be one of the words.
    const std::string value = Field(services, key, fallback);
    if (std::find(words.begin(), words.end(), value) == words.end()) {
        std::string listed;
        for (const std::string& word : words) {
            listed += (listed.empty() ? "" : ", ") + word;
        }
        throw std::runtime_error(std::string("sdk.services.") + key + " must be one of " + listed);
    }
    return value;
}

SdkServiceSettings ReadServices(const nlohmann::json& json) {
    SdkServiceSettings services;
    if (!json.is_object()) {
        return services;
    }
    // Each default-constructed member serves as its own fallback, which keeps the default values
    // in the struct alone.
    services.remoteConfig = Field(json, "remoteConfig", services.remoteConfig);
    services.remoteConfigFetchSeconds = Field(json, "remoteConfigFetchSeconds", services.remoteConfigFetchSeconds);
    services.countryServiceUrl = Field(json, "countryServiceUrl", services.countryServiceUrl);
    services.storeReviewUrl = Field(json, "storeReviewUrl", services.storeReviewUrl);
    services.impressionRevenue = Field(json, "impressionRevenue", services.impressionRevenue);
    services.journalMaxBytes = Field(json, "journalMaxBytes", services.journalMaxBytes);
    services.rewardedAdFill = Choice(json, "rewardedAdFill", services.rewardedAdFill, {"fill", "noFill", "failure"});
    return services;
}

}  // namespace

SdkServiceSettings SdkSettings::Apply(const nlohmann::json& settings) {
    const auto sdk = settings.find("sdk");
    if (sdk == settings.end() || !sdk->is_object()) {
        // The services go back to their defaults here, while the SDKConfig table keeps what it
        // holds.
        SetServices({});
        return Services();
    }
    if (const auto config = sdk->find("config"); config != sdk->end()) {
        SDKConfig::ApplySettings(*config);
    }
    const auto services = sdk->find("services");
    // ReadServices finishes before anything is stored, so a bad value leaves the previous services
    // in force; the config keys above are already applied by then.
    SetServices(services == sdk->end() ? SdkServiceSettings{} : ReadServices(*services));
    return Services();
}

SdkServiceSettings SdkSettings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the settings file " + file.string());
    }
    // With exceptions switched off, malformed text comes back as a discarded value and gets the
    // same short message as JSON that is not an object.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw std::runtime_error("the settings file " + file.string() + " is not a JSON object");
    }
    try {
        return Apply(json);
    } catch (const std::exception& wrongType) {
        throw std::runtime_error("the settings file " + file.string() +
                                 " has a value of the wrong type: " + wrongType.what());
    }
}

const SdkServiceSettings& SdkSettings::Services() {
    return Current();
}
void SdkSettings::SetServices(SdkServiceSettings services) {
    Current() = std::move(services);
}

}  // namespace com::quenzar::sdk
