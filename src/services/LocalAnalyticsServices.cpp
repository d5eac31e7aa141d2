/*
 * Turns the calls of three clients (analytics, attribution, in-game ads) into JSON lines. Each
 * service builds a parameter object, wraps it with a time and a name through a shared helper, and
 * appends the dumped text to its own journal. The attribution service also loads or creates an
 * identifier when constructed and answers callbacks through the scheduler, so a caller gets its
 * answer after the call has returned. Those delayed answers check that the service still lives
 * before they run.
 */
#include "services/LocalAnalyticsServices.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "services/ServiceScheduler.h"

namespace joyvanta::services {
namespace {

// The order of the tests decides the JSON type. Text is taken first and stays a string, so "12" is
// not turned into a number, and floating values go before the integer attempt, so 2.5 is written
// as a double. Whatever ToInt64 refuses by throwing BadValueType falls back to its text form.
nlohmann::json FieldJson(const sdk::Value& value) {
    if (value.Empty()) {
        return nullptr;
    }
    if (const auto* text = value.TryAs<std::string>()) {
        return *text;
    }
    if (value.Is<double>() || value.Is<float>()) {
        return sdk::ToDouble(value);
    }
    try {
        return sdk::ToInt64(value);
    } catch (const sdk::BadValueType&) {
        return sdk::ToText(value);
    }
}

// The outer braces become a JSON object, not an array, because each element is a pair that starts
// with a string.
nlohmann::json Line(const std::string& name, nlohmann::json parameters) {
    return {{"time", UtcTimestamp()}, {"name", name}, {"parameters", std::move(parameters)}};
}

// Starting from object() makes an empty list come out as {} instead of null. A repeated key keeps
// its last value: ("a","1"), ("a","2") gives {"a":"2"}.
nlohmann::json Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : pairs) {
        object[key] = value;
    }
    return object;
}

// An absent number is written as null, so a reader of the journal can tell an unknown revenue from
// a revenue of 0.
nlohmann::json OptionalNumber(std::optional<double> value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

std::string RandomAdvertisingId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // A hyphen goes in before digits 8, 12, 16 and 20, which groups the 32 digits as
        // 8-4-4-4-12 and makes 36 characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) {
            id += '-';
        }
        id += "0123456789abcdef"[digit(device)];
    }
    return id;
}

}  // namespace

LocalGameAnalyticsService::LocalGameAnalyticsService(std::filesystem::path journalFile, std::int64_t maxBytes)
    : _journal(std::move(journalFile), maxBytes) {}

void LocalGameAnalyticsService::Initialize(const std::string&, const std::string&) {
    _journal.Append(Line("initialize", nlohmann::json::object()).dump());
}

void LocalGameAnalyticsService::NewDesignEvent(const std::string& name, const sdk::Dictionary& fields) {
    // Submission starts disabled, so design events are dropped, not queued, until
    // SetEnabledEventSubmission(true) is called.
    if (!_enabled) {
        return;
    }
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [key, value] : fields) {
        parameters[key] = FieldJson(value);
    }
    _journal.Append(Line(name, std::move(parameters)).dump());
}

void LocalGameAnalyticsService::NewAdEvent(sdk::GAAdAction action, sdk::GAAdType type, const std::string& network,
                                           const std::string& placement, std::optional<sdk::GAAdError> error) {
    nlohmann::json parameters = {{"action", sdk::GAAdActionName(action)},
                                 {"adType", sdk::GAAdTypeName(type)},
                                 {"network", network},
                                 {"placement", placement}};
    // The "error" key is present only when an error was given.
    if (error) {
        parameters["error"] = sdk::GAAdErrorName(*error);
    }
    _journal.Append(Line("ad", std::move(parameters)).dump());
}

void LocalGameAnalyticsService::ImpressionRevenue(const std::string& network, const std::string& adUnit,
                                                  std::optional<double> revenue) {
    _journal.Append(
        Line("impression", {{"network", network}, {"adUnit", adUnit}, {"revenue", OptionalNumber(revenue)}}).dump());
}

// The journal is built from _settings because the parameter has already been moved from; this
// relies on _settings being declared before _journal in the class.
LocalAttributionService::LocalAttributionService(LocalAttributionSettings settings, jv::MainThreadQueue& queue)
    : _settings(std::move(settings)), _queue(queue), _journal(_settings.journalFile, _settings.journalMaxBytes) {
    _advertisingId = LoadOrMakeAdvertisingId();
}

std::string LocalAttributionService::LoadOrMakeAdvertisingId() const {
    std::ifstream in(_settings.advertisingIdFile);
    std::string stored;
    // Only the first line counts, and getline strips the newline that the write below adds. A
    // missing file or an empty first line leads to a new identifier.
    if (in && std::getline(in, stored) && !stored.empty()) {
        return stored;
    }
    const std::string id = RandomAdvertisingId();
    // An empty path means the identifier is not kept, and no warning is given. When a write fails,
    // the new identifier still serves for this run.
    if (!_settings.advertisingIdFile.empty() && !jv::WriteFileAtomically(_settings.advertisingIdFile, id + "\n")) {
        jv::Log::Warning("Could not keep the advertising identifier; a new one is made next run");
    }
    return id;
}

void LocalAttributionService::RequestAuthorization(std::function<void(int)> done) {
    // The status is copied when the question is asked, so a later change to the settings does not
    // alter this answer. If the service is gone by then, done is never called.
    AnswerLater(_queue, 0, [life = Life(), done = std::move(done), status = _settings.authorizationStatus] {
        if (life.IsAlive()) {
            done(status);
        }
    });
}

void LocalAttributionService::Start(sdk::AttributionConfig config) {
    _config = std::move(config);
    _journal.Append(Line("start", {{"production", _config.production}}).dump());
    AnswerLater(_queue, _settings.attributionSeconds, [this, life = Life()] {
        if (!life.IsAlive()) {
            return;
        }
        // The attribution is stored before the callback runs, so a callback that asks
        // CurrentAttribution already finds it. Until this point CurrentAttribution is empty.
        _attribution = sdk::Attribution{
            .trackerToken = "organic", .trackerName = "Organic", .adid = _advertisingId, .campaign = ""};
        if (_config.attributionChanged) {
            _config.attributionChanged(*_attribution);
        }
    });
}

void LocalAttributionService::GetAdvertisingId(std::function<void(const std::string&)> done) {
    AnswerLater(_queue, 0, [life = Life(), done = std::move(done), id = _advertisingId] {
        if (life.IsAlive()) {
            done(id);
        }
    });
}

void LocalAttributionService::TrackEvent(const sdk::AttributionClientEvent& event) {
    nlohmann::json parameters = {{"callback", Pairs(event.callbackParameters)},
                                 {"partner", Pairs(event.partnerParameters)}};
    // A currency is written only together with a revenue; an event without revenue has neither
    // key.
    if (event.revenue) {
        parameters["revenue"] = *event.revenue;
        parameters["currency"] = event.currency;
    }
    _journal.Append(Line(event.token, std::move(parameters)).dump());
}

void LocalAttributionService::TrackAdRevenue(const sdk::AttributionAdRevenue& revenue) {
    _journal.Append(Line("ad_revenue", {{"source", revenue.source},
                                        {"revenue", OptionalNumber(revenue.revenue)},
                                        {"currency", revenue.currency},
                                        {"network", revenue.network},
                                        {"adUnit", revenue.adUnit},
                                        {"placement", revenue.placement}})
                        .dump());
}

LocalInGameAdsService::LocalInGameAdsService(std::filesystem::path journalFile, std::int64_t maxBytes)
    : _journal(std::move(journalFile), maxBytes) {}

void LocalInGameAdsService::SetPrivacyConsent(bool granted) {
    _journal.Append(Line("consent", {{"granted", granted}}).dump());
}

void LocalInGameAdsService::Initialize(const sdk::InGameAdsStart& start) {
    _journal.Append(Line("initialize", {{"appId", start.appId}, {"logLevel", start.logLevel}}).dump());
}

void LocalInGameAdsService::SetManualCamera(const sdk::Value& camera) {
    // An empty camera value is journaled as "none", so clearing the camera leaves a line too.
    const std::string name = camera.Empty() ? std::string("none") : sdk::ToText(camera);
    _journal.Append(Line("camera", {{"camera", name}}).dump());
}

void LocalInGameAdsService::ToggleStats(const sdk::Value&, bool on) {
    _journal.Append(Line("stats", {{"on", on}}).dump());
}

}  // namespace joyvanta::services
