/*
 * Builds popups from a template and keeps track of those shown. InGamePopups::ShowPopup picks the
 * current template, copies it into the current scene, lets the copy's InGamePopup component fill
 * in texts and buttons, and only then activates and records it. The current template and the
 * record live in one function-local state. A popup leaves through Close, and OpenPopups filters
 * the record when asked, so closing needs no call back into the state.
 */
#include "sdk/debugging/InGamePopups.h"

#include "engine/base/Log.h"
#include "engine/platform/OpenLink.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/UiFactory.h"

namespace com::quenzar::sdk {
namespace {

constexpr jv::Colour kBlocker{0.0f, 0.0f, 0.0f, 0.6f};
constexpr jv::vec2 kWindowSize{940.0f, 1280.0f};  // canvas units
constexpr float kTitleHeight = 140.0f;            // canvas units
// Counts the row of 110 and the margin of 40 below it; a change to either in BuildTemplate belongs
// here too.
constexpr float kButtonsHeight = 150.0f;          // canvas units
constexpr float kMargin = 40.0f;                  // canvas units

struct PopupState {
    // Not owned: a template set here has to outlive its time as the current one.
    const jv::Template* current = nullptr;
    std::vector<jv::Ref<InGamePopup>> open;
};

PopupState& State() {
    static PopupState state;
    return state;
}

jv::Text& AddText(jv::Object& parent, const char* name, jv::RectSettings rect, float size) {
    jv::Object& object = jv::CreateElement(parent, name, rect);
    jv::TextSettings settings;
    settings.layout.fontSize = size;
    settings.look.colour = jv::kInk;
    return object.Add<jv::Text>(std::move(settings));
}

void BuildTemplate(jv::Object& root) {
    root.SetName("~InGamePopup");
    root.Add<jv::Canvas>(jv::CanvasSettings{.sortOrder = InGamePopups::kSortOrder});
    root.Add<jv::RectTransform>();
    jv::Object& blocker = jv::CreateStretched(root, "~BgBlocker");
    blocker.Add<jv::Image>(jv::ImageSettings{.colour = kBlocker});
    jv::Object& window = jv::CreateElement(root, "~PopupWindow", {.sizeDelta = kWindowSize});
    window.Add<jv::Panel>(jv::PanelLook{.top = jv::Rgb(0xFFFFFF), .bottom = jv::Rgb(0xE2E6FF), .outline = 6.0f});
    jv::Text& title = AddText(window, "~Title",
                              {.anchorMin = {0, 1},
                               .anchorMax = {1, 1},
                               .pivot = {0.5f, 1},
                               .anchoredPosition = {0, -kMargin},
                               .sizeDelta = {-2 * kMargin, kTitleHeight}},
                              60.0f);
    // Stretched over the window and then shrunk: 1280 - (140 + 150 + 3 * 40) leaves a height of
    // 870, and 940 - 80 a width of 860. The offset, (150 - 140) / 2 = 5, moves it up because the
    // button area is the taller one.
    jv::Text& content = AddText(window, "~Content",
                                {.anchorMin = {0, 0},
                                 .anchorMax = {1, 1},
                                 .anchoredPosition = {0, (kButtonsHeight - kTitleHeight) * 0.5f},
                                 .sizeDelta = {-2 * kMargin, -(kTitleHeight + kButtonsHeight + 3 * kMargin)}},
                                40.0f);
    content.layout.horizontal = jv::HorizontalAlign::Left;
    jv::Object& buttons = jv::CreateElement(window, "~Buttons",
                                            {.anchorMin = {0, 0},
                                             .anchorMax = {1, 0},
                                             .pivot = {0.5f, 0},
                                             .anchoredPosition = {0, kMargin},
                                             .sizeDelta = {-2 * kMargin, 110.0f}});
    buttons.Add<jv::RowLayout>(jv::LinearLayoutSettings{.spacing = 24.0f,
                                                        .childAlignment = {0.5f, 0.5f},
                                                        .controlChildWidth = true,
                                                        .controlChildHeight = true,
                                                        .expandWidth = true,
                                                        .expandHeight = true});
    // Serves as a measure only: AddButton reads its size and builds box, button and text afresh,
    // so restyling this object does not change the real buttons. It stays inactive and sits
    // outside the button row, where the layout would otherwise give it room.
    jv::Object& example = jv::CreateElement(root, "~ExampleButton", {.sizeDelta = {240, 110}});
    example.Add<jv::LippedBox>();
    example.Add<jv::Button>();
    AddText(example, "~Text", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, 44.0f).look =
        jv::ChunkyLook();
    example.SetActive(false);

    // ShowPopup and AddButton use the title, content, button row and example button without a null
    // check, so a custom template has to set at least these four and carry the component on its
    // root.
    auto& popup = root.Add<InGamePopup>();
    popup._canvas = &root;
    popup._bgBlocker = &blocker;
    popup._popupWindowRT = &window;
    popup._popupWindowBG = &window;
    popup._titleText = &title;
    popup._contentText = &content;
    popup._buttonsField = &buttons;
    popup._exampleButtonObject = &example;
}

}  // namespace

const jv::Template& DefaultPopupTemplate() {
    // Static, so the pointer that ShowPopup stores as the current template stays valid after the
    // call.
    static const jv::Template popupTemplate("InGamePopupTemplate", &BuildTemplate, false);
    return popupTemplate;
}

void InGamePopups::SetPopupTemplate(const jv::Template* popupTemplate) {
    // A rejected template leaves the previous one current, so popups keep working after the error.
    if (!popupTemplate || !popupTemplate->IsValid()) {
        jv::Log::Error("Popup Template is NULL!");
        return;
    }
    State().current = popupTemplate;
}

InGamePopup* InGamePopups::ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                                     const std::vector<ButtonInfo>& buttons) {
    // The default is installed only when nothing was set, so a template chosen before the first
    // popup is kept.
    if (!State().current) {
        SetPopupTemplate(&DefaultPopupTemplate());
    }
    if (!jv::Scene::HasCurrent()) {
        return nullptr;
    }
    jv::Object& root = State().current->Instantiate(jv::Scene::Current());
    auto* popup = root.Get<InGamePopup>();
    // A template without the component cannot be filled; its copy is removed so that no empty
    // window stays in the scene.
    if (!popup) {
        root.Destroy();
        return nullptr;
    }
    popup->ShowPopup(title, content, std::move(closeButton), buttons);
    // Activated last, once texts and buttons are in place.
    root.SetActive(true);
    State().open.push_back(popup);
    return popup;
}

std::vector<InGamePopup*> InGamePopups::OpenPopups() {
    std::vector<InGamePopup*> open;
    for (const auto& popup : State().open) {
        // Destruction can be pending while the object still exists, so a popup closed a moment ago
        // is left out by the second test even though its reference still holds.
        if (popup && !popup->GetObject().PendingDestroy()) {
            open.push_back(popup.Get());
        }
    }
    return open;
}

void InGamePopups::ResetForTests() {
    // Forgets the template and the references only; popups still in the scene are not closed.
    State() = {};
}

void InGamePopup::ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                            const std::vector<ButtonInfo>& buttons) {
    // Styling runs before the text is set, so a styling function can change the look, but any text
    // it sets is overwritten.
    if (title.Styling) {
        title.Styling(*_titleText);
    }
    if (content.Styling) {
        content.Styling(*_contentText);
    }
    _titleText->SetText(title.Text);
    _contentText->SetText(content.Text);
    for (const ButtonInfo& info : buttons) {
        AddButton(info, false);
    }
    // Tests how the record was made, not its text: ButtonInfo("") keeps its empty label, while
    // ButtonInfo() turns into "OK".
    if (closeButton.IsDefault()) {
        closeButton = ButtonInfo("OK");
    }
    AddButton(closeButton, true);
}

void InGamePopup::AddButton(const ButtonInfo& info, bool alwaysCloses) {
    jv::Object& copy = _buttonsField->AddChild("~PopupButton");
    const auto* example = _exampleButtonObject->Get<jv::RectTransform>();
    copy.Add<jv::RectTransform>(jv::RectSettings{.sizeDelta = example->sizeDelta});
    copy.Add<jv::LippedBox>();
    jv::Button& button = copy.Add<jv::Button>();
    jv::Text& text = jv::CreateElement(copy, "~Text", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}})
                         .Add<jv::Text>(jv::TextSettings{.layout = {.fontSize = 44.0f}, .look = jv::ChunkyLook()});
    // Subscribed ahead of Close below, so the button's own action runs while the popup is still
    // there. An empty action is not subscribed, as calling an empty std::function throws.
    if (info.ClickAction) {
        button.Clicked.Subscribe(*this, info.ClickAction);
    }
    if (info.Styling) {
        info.Styling(text);
    }
    text.SetText(info.Text);
    // One subscription covers both reasons, so a close button that also has ClosesPopup set closes
    // only once.
    if (info.ClosesPopup || alwaysCloses) {
        button.Clicked.Subscribe(*this, [this] { Close(); });
    }
}

void InGamePopup::Close() {
    // Hides the popup at once, without relying on when the destruction is carried out.
    GetObject().SetActive(false);
    GetObject().Destroy();
}

bool OpenPopupLink(const std::string& linkId) {
    // Checked before the system sees the link, since the text of a popup may name any scheme.
    // False therefore means either refused here or not taken by the system.
    if (!jv::IsOpenableLink(linkId)) {
        jv::Log::Warning("A popup link with a scheme other than web or store was not opened: {}", linkId);
        return false;
    }
    return jv::OpenLink(linkId);
}

}  // namespace com::quenzar::sdk
