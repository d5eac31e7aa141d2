/*
 * Shows the consent question as an alert with two buttons and passes on the pressed button's
 * number; a failed attempt to open the privacy page is only logged.
 */
#include "services/EngineConsentAlert.h"

#include "engine/base/Log.h"
#include "engine/platform/OpenLink.h"
#include "engine/ui/Alert.h"

namespace joyvanta::services {

void EngineConsentAlert::Show(const std::string& title, const std::string& message, const std::string& firstButton,
                              const std::string& secondButton, std::function<void(int)> answer) {
    jv::AlertSettings settings;
    settings.title = title;
    settings.message = message;
    settings.buttons = {firstButton, secondButton};
    // The closure owns the callback, so it does not depend on Show's parameter staying alive.
    settings.answered = [answer = std::move(answer)](jv::AlertAnswer reply) {
        if (!reply.closed) {
            answer(reply.button);
        }
    };
    jv::Alert::Show(_scene(), *this, std::move(settings));
}

void EngineConsentAlert::OpenLink(const std::string& url) {
    if (!jv::OpenLink(url)) {
        jv::Log::Warning("The privacy policy page could not be opened");
    }
}

}  // namespace joyvanta::services
