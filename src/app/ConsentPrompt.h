#pragma once
// The SDK's consent prompt, shown as the engine's in-window alert. Closing the window while it is open is
// not consent: the answer is then never given. A prompt asked for before the scene exists waits for it.

#include <functional>
#include <optional>
#include <string>

#include "sdk/consent/QuenzarConsent.h"

namespace app {

class ConsentPrompt : public com::quenzar::sdk::ConsentAlert {
public:
    void Show(const std::string& title, const std::string& message, const std::string& firstButton,
              const std::string& secondButton, std::function<void(int)> answer) override;
    void OpenLink(const std::string& url) override;

    // Shows a prompt that was asked for before there was a scene.
    void ShowPending();

private:
    struct Request {
        std::string title;
        std::string message;
        std::string firstButton;
        std::string secondButton;
        std::function<void(int)> answer;
    };
    void ShowNow(Request request);

    std::optional<Request> _pending;
};

}  // namespace app
