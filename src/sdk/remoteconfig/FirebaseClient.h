#pragma once
// What the SDK asks of the first analytics provider's client, which also serves remote configuration.
// Every asynchronous call completes on the main thread in a later frame, never inside the call.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace com::quenzar::sdk {

// One remote value with its four views; a view that does not convert is empty.
struct RemoteValue {
    std::string text;
    std::optional<double> number;
    std::optional<std::int64_t> whole;
    std::optional<bool> flag;
};

using RemoteValues = std::map<std::string, RemoteValue>;

// How much the client itself writes to the log, from everything (Verbose) to faults only (Assert).
enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

struct ActivationResult {
    bool faulted = false;
    bool activated = false;  // true only when newly fetched values became active
};

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

class FirebaseClient {
public:
    virtual ~FirebaseClient() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Ends in `done` whatever the outcome; what was fetched waits for Activate.
    virtual void Fetch(std::function<void()> done) = 0;
    virtual void Activate(std::function<void(ActivationResult)> done) = 0;
    virtual RemoteValues ActiveValues() const = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetLogLevel(FirebaseLogLevel level) = 0;
};

const char* DependencyStatusName(DependencyStatus status);

}  // namespace com::quenzar::sdk
