#pragma once
// The SDK's template-based popups: a title, a content text, a row of buttons and a close button, over a
// blocker that keeps touches from the game.
//
// ShowPopup copies the current template (made on first use, see DefaultPopupTemplate), fills the copy and
// shows it. Buttons are placed in the order given; a button whose ClosesPopup is set closes the popup after
// its own action. The close button comes last and always closes; a close-button record never constructed
// (IsDefault) becomes "OK".
//
// Links in a popup's text open only with web and store schemes (jv::IsOpenableLink); anything else is
// refused.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace jv {
class Scene;
class Template;
}  // namespace jv

namespace com::quenzar::sdk {

using TextStyling = std::function<void(jv::Text&)>;

struct TitleInfo {
    std::string Text;
    TextStyling Styling;
};

struct ContentInfo {
    std::string Text;
    TextStyling Styling;
};

struct ButtonInfo {
    ButtonInfo() = default;
    ButtonInfo(std::string text, std::function<void()> clickAction = nullptr, TextStyling styling = nullptr,
               bool closesPopup = false)
        : Text(std::move(text)),
          ClickAction(std::move(clickAction)),
          Styling(std::move(styling)),
          ClosesPopup(closesPopup),
          _constructed(true) {}

    std::string Text;
    std::function<void()> ClickAction;
    TextStyling Styling;
    bool ClosesPopup = false;

    bool IsDefault() const { return !_constructed; }

private:
    bool _constructed = false;
};

// The popup component of the template: its parts are set when the template is made.
class InGamePopup : public jv::Component {
public:
    jv::Ref<jv::Object> _canvas;
    jv::Ref<jv::Object> _bgBlocker;
    jv::Ref<jv::Object> _popupWindowRT;
    jv::Ref<jv::Object> _popupWindowBG;
    jv::Ref<jv::Text> _titleText;
    jv::Ref<jv::Text> _contentText;
    jv::Ref<jv::Object> _buttonsField;
    jv::Ref<jv::Object> _exampleButtonObject;

    void ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                   const std::vector<ButtonInfo>& buttons);
    void Close();

protected:
    void OnCreate() override { OnAwake(); }
    void OnStart() override { OnStartHook(); }
    virtual void OnAwake() {}
    virtual void OnStartHook() {}

private:
    void AddButton(const ButtonInfo& info, bool alwaysCloses);
};

class InGamePopups {
public:
    static constexpr const char* kTemplatePath = "InGamePopups/InGamePopupTemplate";
    static constexpr int kSortOrder = 32000;  // above the game, below the console

    // Shows a popup made from the current template; returns it (null without a scene).
    static InGamePopup* ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton = {},
                                  const std::vector<ButtonInfo>& buttons = {});
    // A missing template logs "Popup Template is NULL!" and changes nothing.
    static void SetPopupTemplate(const jv::Template* popupTemplate);
    // The popups open now, oldest first.
    static std::vector<InGamePopup*> OpenPopups();
    static void ResetForTests();
};

// The built-in popup template (the resource "InGamePopups/InGamePopupTemplate").
const jv::Template& DefaultPopupTemplate();

// Opens a link of a popup's text: true when it had a web or store scheme and the system took it.
bool OpenPopupLink(const std::string& linkId);

}  // namespace com::quenzar::sdk
