#include "devtools/ConsoleWidgets.h"

#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace devtools {
namespace {

constexpr jv::Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr jv::Colour kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr jv::Colour kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr jv::Colour kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kPressedShade = 0.8f;  // a pressed control's background, times its colour

jv::Text& AddText(jv::Object& object, jv::Colour colour, bool richText, TextAlignment alignment, bool bestFit) {
    jv::TextSettings settings;
    settings.layout.fontSize = ConsoleWidgets::kFontSize;
    settings.layout.horizontal = alignment.horizontal;
    settings.layout.vertical = alignment.vertical;
    settings.layout.richText = richText;
    settings.layout.bestFit = bestFit;
    settings.layout.minSize = 1.0f;
    settings.layout.maxSize = ConsoleWidgets::kBestFitMax;
    settings.look.colour = colour;
    return object.Add<jv::Text>(std::move(settings));
}

// The pressed look of a control whose background is its target graphic.
void LookOf(jv::Selectable& selectable, jv::Colour background) {
    if (auto* graphic = selectable.GetObject().Get<jv::Graphic>()) {
        graphic->colour = background;
    }
    selectable.look.normal = background;
    selectable.look.pressed = jv::Colour(jv::vec3(background) * kPressedShade, background.a);
}

// A container's rectangle: pivot at the top centre, anchored across the parent's bottom edge.
jv::Object& CreateContainer(jv::Object& parent, std::string name, float height, jv::Colour background) {
    jv::Object& object = jv::CreateElement(
        parent, std::move(name),
        {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0.0f, height}});
    object.Add<jv::Image>(jv::ImageSettings{.colour = background, .raycastTarget = background.a > 0.0f});
    object.Add<OnEnableCallback>().SetCallback([&object] { jv::LayoutPass(object); });
    return object;
}

// Keeps a grid's two columns sharing its width as the width settles (the parent's width less its margins,
// so that the cells never reach past the block).
class HalfWidthCells : public jv::Component {
protected:
    void OnLateFrame() override {
        const jv::RectTransform* rect = GetObject().Get<jv::RectTransform>();
        jv::GridLayout* grid = GetObject().Get<jv::GridLayout>();
        if (rect && grid) {
            grid->settings.cellSize.x = rect->Size().x * 0.5f;
        }
    }
};

jv::InputContent ContentOf(InputValidation validation) {
    switch (validation) {
        case InputValidation::Integer:
            return jv::InputContent::IntegerNumber;
        case InputValidation::Decimal:
            return jv::InputContent::DecimalNumber;
        case InputValidation::None:
            break;
    }
    return jv::InputContent::Standard;
}

}  // namespace

void OnEnableCallback::OnEnable() {
    if (_callback) {
        _callback();
    }
}

jv::Text& ConsoleWidgets::CreateText(jv::Object& parent, std::optional<jv::Colour> colour, bool richText,
                                     TextAlignment alignment, bool bestFit) {
    jv::Object& object = jv::CreateElement(parent, "~text", {.sizeDelta = {0.0f, kFontSize * 2.0f}});
    jv::Text& text = AddText(object, colour.value_or(kWhite), richText, alignment, bestFit);
    text.layout.wrap = false;
    object.Add<jv::ContentSizeFitter>(jv::FitMode::PreferredSize, jv::FitMode::Unconstrained);
    return text;
}

jv::Text& ConsoleWidgets::CreateStretchText(jv::Object& parent, std::optional<jv::Colour> colour, bool richText,
                                            TextAlignment alignment, bool bestFit) {
    jv::Object& object = jv::CreateStretched(parent, "~innerText");
    return AddText(object, colour.value_or(kBlack), richText, alignment, bestFit);
}

jv::Button& ConsoleWidgets::CreateButton(jv::Object& parent, const std::string& text,
                                         std::optional<jv::Colour> textColor,
                                         std::optional<jv::Colour> backgroundColor) {
    jv::Object& object = jv::CreateElement(parent, "~commandPanelButton");
    const jv::Colour background = backgroundColor.value_or(kWhite);
    object.Add<jv::Image>(jv::ImageSettings{.colour = background});
    jv::Button& button = object.Add<jv::Button>();
    LookOf(button, background);
    object.Add<jv::RowLayout>(jv::LinearLayoutSettings{
        .padding = {kButtonMargin, kButtonMargin, kButtonMargin, kButtonMargin},
        .childAlignment = kMiddleCentre,
        .controlChildWidth = true,
        .controlChildHeight = true,
    });
    object.Add<jv::ContentSizeFitter>(jv::FitMode::PreferredSize, jv::FitMode::PreferredSize);
    jv::Text& label = CreateStretchText(object, textColor.value_or(kBlack));
    label.layout.wrap = false;
    label.text = text;
    return button;
}

jv::InputField& ConsoleWidgets::CreateInputField(jv::Object& parent, std::optional<jv::Colour> textColor,
                                                 std::optional<jv::Colour> backgroundColor,
                                                 InputValidation validation) {
    jv::Object& object = jv::CreateElement(parent, "~commandPanelInputField");
    const jv::Colour background = backgroundColor.value_or(kBlue);
    object.Add<jv::Image>(jv::ImageSettings{.colour = background});
    jv::InputField& field = object.Add<jv::InputField>(
        jv::InputFieldSettings{.content = ContentOf(validation), .caretColour = textColor.value_or(kWhite)});
    LookOf(field, background);
    object.Add<jv::LayoutElement>(jv::LayoutElementSettings{.preferredWidth = kInputFieldWidth});
    jv::Text& text = CreateStretchText(object, textColor.value_or(kWhite));
    text.layout.wrap = false;
    field.textComponent = &text;
    return field;
}

jv::Dropdown& ConsoleWidgets::CreateDropdown(jv::Object& parent, std::vector<std::string> options,
                                             std::optional<jv::Colour> textColor,
                                             std::optional<jv::Colour> backgroundColor) {
    jv::Object& object = jv::CreateElement(parent, "~commandPanelDropdown");
    const jv::Colour background = backgroundColor.value_or(kBlue);
    object.Add<jv::Image>(jv::ImageSettings{.colour = background});
    jv::Dropdown& dropdown = object.Add<jv::Dropdown>(
        std::move(options),
        jv::DropdownSettings{.fontSize = kFontSize, .listSortOrder = kDropdownListSortOrder, .textColour = kBlue});
    LookOf(dropdown, background);
    object.Add<jv::RowLayout>(jv::LinearLayoutSettings{
        .padding = {kButtonMargin, kButtonMargin, kButtonMargin, kButtonMargin},
        .childAlignment = kMiddleCentre,
        .controlChildWidth = true,
        .controlChildHeight = true,
    });
    object.Add<jv::ContentSizeFitter>(jv::FitMode::PreferredSize, jv::FitMode::Unconstrained);
    jv::Text& caption = CreateStretchText(object, textColor.value_or(kWhite));
    caption.layout.wrap = false;
    dropdown.captionText = &caption;
    return dropdown;
}

jv::RowLayout& ConsoleWidgets::CreateHorizontalContainerLayoutGroup(jv::Object& parent, float rowHeight,
                                                                    jv::vec2 childAlignment,
                                                                    std::optional<jv::Colour> backgroundColor) {
    jv::Object& object =
        CreateContainer(parent, "~commandPanelHContainer", rowHeight, backgroundColor.value_or(kClear));
    object.Add<jv::LayoutElement>(jv::LayoutElementSettings{.preferredHeight = rowHeight});
    return object.Add<jv::RowLayout>(jv::LinearLayoutSettings{
        .padding = {kContainerSideMargin, kContainerSideMargin, kContainerEndMargin, kContainerEndMargin},
        .spacing = kContainerSpacing,
        .childAlignment = childAlignment,
        .controlChildWidth = false,
        .controlChildHeight = true,
        .expandWidth = true,
        .expandHeight = false,
    });
}

jv::ColumnLayout& ConsoleWidgets::CreateVerticalContainerLayoutGroup(jv::Object& parent, jv::vec2 childAlignment,
                                                                     std::optional<jv::Colour> backgroundColor) {
    jv::Object& object = CreateContainer(parent, "~commandPanelVContainer", 0.0f, backgroundColor.value_or(kClear));
    return object.Add<jv::ColumnLayout>(jv::LinearLayoutSettings{
        .padding = {kContainerSideMargin, kContainerSideMargin, kContainerEndMargin, kContainerEndMargin},
        .spacing = kContainerSpacing,
        .childAlignment = childAlignment,
        .controlChildWidth = true,
        .controlChildHeight = false,
        .expandWidth = true,  // rows span the block, so a centred row is centred in it
    });
}

jv::GridLayout& ConsoleWidgets::CreateTableContainerLayoutGroup(jv::Object& parent, float rowHeight,
                                                                jv::vec2 childAlignment,
                                                                std::optional<jv::Colour> backgroundColor,
                                                                jv::vec2 spacing) {
    jv::Object& object = CreateContainer(parent, "~commandPanelGContainer", 0.0f, backgroundColor.value_or(kClear));
    const jv::RectTransform* parentRect = parent.Get<jv::RectTransform>();
    const float halfWidth = parentRect ? parentRect->Size().x * 0.5f : 0.0f;
    object.Add<jv::ContentSizeFitter>(jv::FitMode::Unconstrained, jv::FitMode::PreferredSize);
    object.Add<HalfWidthCells>();
    return object.Add<jv::GridLayout>(jv::GridLayoutSettings{
        .padding = {0.0f, 0.0f, kContainerEndMargin, kContainerEndMargin},
        .cellSize = {halfWidth, rowHeight},
        .spacing = spacing,
        .columns = 2,
        .childAlignment = childAlignment,
    });
}

std::string ShownRichText(const std::string& richText) {
    std::string shown = richText;
    for (const char* tag : {"<i>", "</i>"}) {
        for (std::size_t at = shown.find(tag); at != std::string::npos; at = shown.find(tag)) {
            shown.erase(at, std::string_view(tag).size());
        }
    }
    return shown;
}

}  // namespace devtools
