#pragma once
// Consent and the player's country.
//
// QuenzarConsent asks once per install, in a two-button alert, to accept the privacy policy; the answer is
// stored in UserData under "USER_CONSENT". Every action that needs consent runs only after it: at once when
// it is stored, otherwise when the alert is accepted. The answer is saved before any waiting action runs,
// and waiting actions keep their order. There is no way to refuse; closing the window while the alert is
// open is not consent (the alert's answer then never comes).
//
// QuenzarLocation looks the country up once per install over HTTPS, from the address in the settings;
// with no address no request is made and the country stays "NOT-SET".

#include <functional>
#include <string>

namespace com::quenzar::sdk {

// The in-window alert the consent module shows. `answer` gets the index of the chosen button, on the
// main thread in a later frame; it is never called when the window closes instead.
class ConsentAlert {
public:
    virtual ~ConsentAlert() = default;
    virtual void Show(const std::string& title, const std::string& message, const std::string& firstButton,
                      const std::string& secondButton, std::function<void(int)> answer) = 0;
    virtual void OpenLink(const std::string& url) = 0;
};

class QuenzarConsent {
public:
    static void SetAlert(ConsentAlert* alert);  // registered by the application
    static void Initialize();                   // after the code is loaded
    static void CheckConsentAndDo(std::function<void()> action);
    static void ResetForTests();
};

class QuenzarLocation {
public:
    static void EarlyBind();  // after the code is loaded
    static void ResetForTests();
};

}  // namespace com::quenzar::sdk
