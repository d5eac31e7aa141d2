/*
 * Holds actions back until the player accepts the privacy policy, and finds the player's country
 * for other modules. Ask runs an action at once, parks it on the acceptance event or shows the
 * alert; OnAnswer stores the consent, announces it and runs the action that opened the alert. The
 * country comes from UserData or from an HTTP request whose end is announced as an SDK event.
 * Other modules can reach both through names bound in FunctionBinder.
 */
#include "sdk/consent/QuenzarConsent.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/HttpClient.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/config/SdkSettings.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/data/UserData.h"

namespace com::quenzar::sdk {
namespace {

constexpr const char* kConsentKey = "USER_CONSENT";
constexpr const char* kCountryKey = "IPLocation_UserLocation";
constexpr const char* kNotSet = "NOT-SET";
// Index of the second button in Ask's call to Show. Any other index counts as acceptance, so the
// button order there and this number must change together.
constexpr int kPrivacyPolicyButton = 1;

struct ConsentState {
    ConsentAlert* alert = nullptr;
    bool isPopupOpen = false;
    std::mutex mutex;
};

ConsentState& Consent() {
    static ConsentState state;
    return state;
}

void SendBoth(const char* name) {
    QuenzarSDK::SendAnalyticEvent(name);
    QuenzarSDK::SendSDKEvent(name);
}

void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

void Ask(std::function<void()> action, bool force);

void OnAnswer(std::function<void()> action, int button) {
    if (button == kPrivacyPolicyButton) {
        SendBoth("CONSENT_PP_OPEN");
        const std::string url = SDKConfig::GetConfigSafe(SDKConfigKeys::STR_IRON_SRC_URL_PRIVACY_POLICY, "");
        if (Consent().alert && !url.empty()) {
            Consent().alert->OpenLink(url);
        }
        // The popup still counts as open, so without force the action would be parked and no alert
        // would come back for the player to accept.
        Ask(std::move(action), true);
        return;
    }
    // Saved first, so that the waiting actions already read consent.
    UserData::Save(kConsentKey, true);
    SendBoth("CONSENT_ACCEPTED");
    Run(action);
    // Locked only after the action has run, so the action does not execute under the mutex.
    // Requests made meanwhile find the stored consent and pass straight through.
    std::lock_guard lock(Consent().mutex);
    Consent().isPopupOpen = false;
}

void Ask(std::function<void()> action, bool force) {
    if (UserData::Load<bool>(kConsentKey, false)) {
        Run(action);
        return;
    }
    {
        std::lock_guard lock(Consent().mutex);
        if (Consent().isPopupOpen && !force) {
            static const int waiting = 0;
            QuenzarSDK::DoIfOrWhenOccured("CONSENT_ACCEPTED", NoArgCallback::Make(&waiting, std::move(action)));
            return;
        }
        // Set under the same lock as the test above, so two askers cannot both open an alert; the
        // later one waits for CONSENT_ACCEPTED.
        Consent().isPopupOpen = true;
    }
    ConsentAlert* alert = Consent().alert;
    if (!alert) {
        jv::Log::Warning("[QuenzarSDK] -> No consent alert is registered; consent cannot be asked");
        return;
    }
    alert->Show("Privacy Policy", "Please press \"CONTINUE\" to agree our Privacy Policy and start using the app.",
                "Continue", "Privacy Policy", [action = std::move(action)](int button) { OnAnswer(action, button); });
    SendBoth("CONSENT_SHOWN");
}

// ----- Country -----

struct LocationState : jv::Owner {
    std::string country = kNotSet;
};

LocationState& Location() {
    static LocationState state;
    return state;
}

void CountryObtained() {
    UserData::Save(kCountryKey, Location().country);
    QuenzarSDK::SendSDKEvent("IPLocation_OnObtained");
}

void LookUpCountry() {
    LocationState& location = Location();
    location.country = UserData::Load(kCountryKey, kNotSet);
    // A stored "none" is treated like no answer, so the lookup is tried again at the next start.
    if (location.country != kNotSet && location.country != "none") {
        // Stored: no lookup and no send, but callers waiting for the country are answered at once.
        Invoker unused;
        QuenzarSDK::BindSDKEventInvoker("IPLocation_OnObtained", unused);
        return;
    }
    const std::string url = SdkSettings::Services().countryServiceUrl;
    jv::HttpClient* http = SdkEnvironment::Current().http;
    if (url.empty() || !http) {
        return;  // nothing leaves the machine without an address
    }
    http->Get(location, url, [](const jv::HttpResponse& response) {
        if (response.Ok()) {
            Location().country = response.body;
        } else {
            QuenzarSDK::LogError(response.message);
        }
        // Runs after a failure too, so listeners are not left waiting; the unchanged "NOT-SET" is
        // then saved, which leads to a new lookup next time.
        CountryObtained();
    });
}

}  // namespace

void QuenzarConsent::SetAlert(ConsentAlert* alert) {
    Consent().alert = alert;
}

void QuenzarConsent::Initialize() {
    QuenzarSDK::FunctionBinder::Bind("Privacy_ConsentCheckAction", [](const Value& action) {
        // An empty argument becomes an empty function, which Run skips: consent is still asked,
        // with nothing to do afterwards.
        CheckConsentAndDo(action.Empty() ? std::function<void()>() : action.As<std::function<void()>>());
    });
}

void QuenzarConsent::CheckConsentAndDo(std::function<void()> action) {
    Ask(std::move(action), false);
}

void QuenzarConsent::ResetForTests() {
    std::lock_guard lock(Consent().mutex);
    Consent().isPopupOpen = false;
    Consent().alert = nullptr;
}

void QuenzarLocation::EarlyBind() {
    // Reads the service address and the HTTP client right away, so the settings and the
    // environment must be in place before this call.
    LookUpCountry();
    QuenzarSDK::FunctionBinder::Bind("IPL_GetIPLocation", []() -> Value { return Location().country; });
}

void QuenzarLocation::ResetForTests() {
    // Resets the copy in memory only; a country saved in UserData is loaded again by the next
    // EarlyBind.
    Location().country = kNotSet;
}

}  // namespace com::quenzar::sdk
