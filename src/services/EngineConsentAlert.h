#pragma once
// The consent alert on the engine's in-window alert. The player's button reaches the consent module;
// a window closed while the alert is open answers nothing, so it is never taken for consent. The
// privacy page opens in the system's browser.

#include <functional>

#include "engine/base/Lifetime.h"
#include "sdk/consent/QuenzarConsent.h"

namespace jv {
class Scene;
}

namespace joyvanta::services {

class EngineConsentAlert : public com::quenzar::sdk::ConsentAlert, public jv::Owner {
public:
    // `scene` gives the scene the alert is shown over at the moment it is shown.
    explicit EngineConsentAlert(std::function<jv::Scene&()> scene) : _scene(std::move(scene)) {}

    void Show(const std::string& title, const std::string& message, const std::string& firstButton,
              const std::string& secondButton, std::function<void(int)> answer) override;
    void OpenLink(const std::string& url) override;

private:
    std::function<jv::Scene&()> _scene;
};

}  // namespace joyvanta::services
