/*
 * Serves remote configuration from a web address or a local file, and journals analytics events.
 * Configuration moves in two steps: Fetch parks a parsed object in _fetched, and Activate moves it
 * into _active, which is what ActiveValues reads and what the cache file keeps for the next run. A
 * failed fetch therefore leaves the active values untouched. Messages go through Report, which
 * filters them by the service's own log level.
 */
#include "services/LocalFirebaseService.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/HttpClient.h"
#include "services/ServiceScheduler.h"

namespace joyvanta::services {
namespace {

constexpr double kAnswerSeconds = 0;  // answers with no work behind them still come a frame later

// The match is case-sensitive, and anything without one of these prefixes is treated as a file
// path.
bool IsWebAddress(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

template <class T>
std::optional<T> Parse(const std::string& text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be used up. "12" parses as an integer, but "12abc" and "3.7" do not,
    // since parsing stops before the end. Leading spaces and out-of-range numbers also give
    // nothing.
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<bool> ParseFlag(const std::string& text) {
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

nlohmann::json ParameterJson(const sdk::AnalyticsParameter& parameter) {
    return std::visit([](const auto& value) { return nlohmann::json(value); }, parameter.value);
}

}  // namespace

LocalFirebaseService::LocalFirebaseService(LocalFirebaseSettings settings, jv::MainThreadQueue& queue,
                                           jv::HttpClient* http)
    : _settings(std::move(settings)),
      _queue(queue),
      _http(http),
      _journal(_settings.journalFile, _settings.journalMaxBytes) {
    // Values activated in an earlier run are in place as soon as the service is constructed,
    // before any fetch.
    LoadCache();
}

// Fills each view the JSON value can support and leaves the others empty. The string "1" yields
// text, number 1, whole 1 and flag true, while the JSON number 1 yields no flag. A number such as
// 2.5 has no whole part set, and null, arrays and objects are available only as their serialized
// text.
sdk::RemoteValue LocalFirebaseService::ToRemoteValue(const nlohmann::json& json) {
    sdk::RemoteValue value;
    if (json.is_string()) {
        value.text = json.get<std::string>();
        value.number = Parse<double>(value.text);
        value.whole = Parse<std::int64_t>(value.text);
        value.flag = ParseFlag(value.text);
    } else if (json.is_boolean()) {
        value.flag = json.get<bool>();
        // Reading *value.flag depends on the assignment just above it.
        value.text = *value.flag ? "true" : "false";
    } else if (json.is_number_integer()) {
        // Integers are tested before is_number(), which is true for them as well and would leave
        // whole unset.
        value.whole = json.get<std::int64_t>();
        value.number = static_cast<double>(*value.whole);
        value.text = json.dump();
    } else if (json.is_number()) {
        value.number = json.get<double>();
        value.text = json.dump();
    } else {
        value.text = json.dump();
    }
    return value;
}

void LocalFirebaseService::CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> done) {
    const auto status =
        _settings.failDependencies ? sdk::DependencyStatus::UnavailableOther : sdk::DependencyStatus::Available;
    AnswerLater(_queue, kAnswerSeconds, [done = std::move(done), status] { done(status); });
}

// On each path done reports only that the fetch is over, not whether it succeeded; a failure shows
// up as a warning and as an Activate that has nothing new to apply.
void LocalFirebaseService::Fetch(std::function<void()> done) {
    const std::string source = _settings.source;
    if (IsWebAddress(source)) {
        if (!_http) {
            Report(sdk::FirebaseLogLevel::Warning,
                   fmt::format("Remote configuration: no HTTP client for {}; keeping cached values", source));
            AnswerLater(_queue, kAnswerSeconds, std::move(done));
            return;
        }
        _http->Get(*this, source, [this, source, done = std::move(done)](const jv::HttpResponse& response) {
            if (response.Ok()) {
                TakeFetched(response.body, source);
            } else {
                Report(sdk::FirebaseLogLevel::Warning,
                       fmt::format("Remote configuration from {} failed: {}; keeping cached values", source,
                                   response.message));
            }
            done();
        });
        return;
    }
    std::ifstream in(source, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // This tests whether the file could be opened. An empty file passes, and its empty body is
    // then turned down by TakeFetched as not being JSON.
    if (!in) {
        Report(sdk::FirebaseLogLevel::Warning,
               fmt::format("Remote configuration file {} cannot be read; keeping cached values", source));
    }
    const std::string body = in ? text.str() : std::string();
    // The content was read during the call, so changes made to the file during the delay are not
    // seen. The parsed result is stored before done runs, which lets done call Activate directly.
    AnswerLater(_queue, _settings.fileFetchSeconds, [this, body, source, readable = bool(in), done = std::move(done)] {
        if (readable) {
            TakeFetched(body, source);
        }
        done();
    });
}

void LocalFirebaseService::TakeFetched(const std::string& body, const std::string& from) {
    // With exceptions switched off, a syntax error comes back as a discarded value. Valid JSON
    // that is not an object, such as [1,2], is refused too, because the active set is read by key.
    // A refused body leaves an earlier unactivated fetch in place.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Report(sdk::FirebaseLogLevel::Warning,
               fmt::format("Remote configuration from {} is not a JSON object; keeping cached values", from));
        return;
    }
    _fetched = std::move(json);
}

void LocalFirebaseService::Activate(std::function<void(sdk::ActivationResult)> done) {
    sdk::ActivationResult result;
    if (_settings.faultActivation) {
        result.faulted = true;
    } else if (_fetched && *_fetched != _active) {
        _active = std::move(*_fetched);
        result.activated = true;
        SaveCache();
        Report(sdk::FirebaseLogLevel::Info, fmt::format("Remote configuration activated: {} keys", _active.size()));
    }
    // Needed after the move as well: a moved-from optional still holds a value, so the next
    // Activate would otherwise compare that leftover with _active. A faulted activation also
    // discards what was fetched.
    _fetched.reset();
    AnswerLater(_queue, kAnswerSeconds, [done = std::move(done), result] { done(result); });
}

sdk::RemoteValues LocalFirebaseService::ActiveValues() const {
    sdk::RemoteValues values;
    for (const auto& [key, json] : _active.items()) {
        values[key] = ToRemoteValue(json);
    }
    return values;
}

void LocalFirebaseService::SetUserProperty(const std::string& name, const std::string& value) {
    _userProperties[name] = value;
}

void LocalFirebaseService::SetAnalyticsCollectionEnabled(bool enabled) {
    _collectionEnabled = enabled;
}

void LocalFirebaseService::LogEvent(const std::string& name, const std::vector<sdk::AnalyticsParameter>& parameters) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& parameter : parameters) {
        object[parameter.name] = ParameterJson(parameter);
    }
    nlohmann::json line = {{"time", UtcTimestamp()}, {"name", name}, {"parameters", std::move(object)}};
    // The replace handler substitutes invalid UTF-8 instead of throwing, so a badly encoded name
    // or value cannot abort the event. An indent of -1 keeps the record on one line.
    _journal.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Report(sdk::FirebaseLogLevel::Debug, fmt::format("Analytics event {} with {} parameters", name, parameters.size()));
}

void LocalFirebaseService::Report(sdk::FirebaseLogLevel level, const std::string& message) const {
    // The comparison relies on the levels being ordered by severity. Debug messages that pass the
    // filter are written at Info.
    if (level < _logLevel) {
        return;
    }
    if (level >= sdk::FirebaseLogLevel::Error) {
        // The message is passed as an argument, not as the format, so braces inside it are printed
        // as they are.
        jv::Log::Error("{}", message);
    } else if (level == sdk::FirebaseLogLevel::Warning) {
        jv::Log::Warning("{}", message);
    } else {
        jv::Log::Info("{}", message);
    }
}

void LocalFirebaseService::LoadCache() {
    std::ifstream in(_settings.cacheFile, std::ios::binary);
    // A missing cache, as on a first run, is not reported.
    if (!in) {
        return;
    }
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // The next activation rewrites the cache: the damaged one is kept aside rather than overwritten.
        in.close();
        const auto aside = jv::SetDamagedFileAside(_settings.cacheFile);
        Report(sdk::FirebaseLogLevel::Warning,
               fmt::format("Remote configuration cache {} did not parse; kept as {} and starting without it",
                           _settings.cacheFile.string(), aside.string()));
        return;
    }
    _active = std::move(json);
}

void LocalFirebaseService::SaveCache() const {
    // A failure to create the directory is ignored here because the write that follows then fails
    // and reports it. The activated values stay in use for this run even when they cannot be
    // saved.
    std::error_code ignored;
    std::filesystem::create_directories(_settings.cacheFile.parent_path(), ignored);
    std::string error;
    if (!jv::WriteFileAtomically(_settings.cacheFile, _active.dump(), &error)) {
        Report(sdk::FirebaseLogLevel::Warning,
               fmt::format("Remote configuration cache could not be written: {}", error));
    }
}

}  // namespace joyvanta::services
