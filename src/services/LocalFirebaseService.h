#pragma once
// The local first analytics provider and remote configuration.
//
// Remote values are one JSON object read from a file or fetched from an http(s) address. Activation makes
// the fetched object active when it differs from the active one and keeps it in a cache file in the data
// folder, so the last values survive restarts; at start the cache is the active set (a cache that does not
// parse is moved aside as "<name>.damaged-<n>" and the defaults stand). A source that cannot
// be read, answers with an error, or is not a JSON object is logged in one line and leaves the active
// values as they were; those lines are warnings, and the log level set by the SDK can silence them or add
// a line for each event (Debug) and each activation (Info). Analytics events go to a bounded journal, one JSON line
// each:
// {"time", "name", "parameters"}.
//
// Every answer comes on the main thread in a later frame. Test seams: the fetch's delay, a failed
// dependency check, and a faulted activation.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Lifetime.h"
#include "sdk/remoteconfig/FirebaseClient.h"
#include "services/Journal.h"

namespace jv {
class MainThreadQueue;
class HttpClient;
}  // namespace jv

namespace joyvanta::services {

namespace sdk = com::quenzar::sdk;

struct LocalFirebaseSettings {
    std::string source = "config/remote-config.json";  // a file, or an http(s):// address
    double fileFetchSeconds = 0.5;                     // how long reading the file takes, seconds
    std::filesystem::path cacheFile;                   // the activated values, kept between runs
    std::filesystem::path journalFile;                 // the analytics journal
    std::int64_t journalMaxBytes = 1 << 20;            // bytes before the journal is rotated
    // Test seams.
    bool failDependencies = false;
    bool faultActivation = false;
};

class LocalFirebaseService : public sdk::FirebaseClient, public jv::Owner {
public:
    LocalFirebaseService(LocalFirebaseSettings settings, jv::MainThreadQueue& queue, jv::HttpClient* http);

    void CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> done) override;
    void Fetch(std::function<void()> done) override;
    void Activate(std::function<void(sdk::ActivationResult)> done) override;
    sdk::RemoteValues ActiveValues() const override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<sdk::AnalyticsParameter>& parameters) override;
    void SetLogLevel(sdk::FirebaseLogLevel level) override { _logLevel = level; }
    sdk::FirebaseLogLevel LogLevel() const { return _logLevel; }

    Journal& EventJournal() { return _journal; }
    const std::map<std::string, std::string>& UserProperties() const { return _userProperties; }

    static sdk::RemoteValue ToRemoteValue(const nlohmann::json& json);

private:
    void TakeFetched(const std::string& body, const std::string& from);
    void LoadCache();
    void SaveCache() const;
    // Writes a line of the service's own when its level is at or above the one set.
    void Report(sdk::FirebaseLogLevel level, const std::string& message) const;

    LocalFirebaseSettings _settings;
    jv::MainThreadQueue& _queue;
    jv::HttpClient* _http;
    Journal _journal;
    nlohmann::json _active = nlohmann::json::object();
    std::optional<nlohmann::json> _fetched;
    std::map<std::string, std::string> _userProperties;
    bool _collectionEnabled = false;
    sdk::FirebaseLogLevel _logLevel = sdk::FirebaseLogLevel::Warning;
};

}  // namespace joyvanta::services
