#include "devtools/TesterPanel.h"

#include <string>

#include "devtools/ConsoleWidgets.h"
#include "devtools/Merrivox_OpenLevel.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace devtools {
namespace {

// Canvas units below the top edge: clear of the game panel's column of round buttons, whose lowest ends 395
// below the top.
constexpr float kTopOffset = -420.0f;
constexpr float kRowHeight = 110.0f;  // canvas units
constexpr jv::Colour kBackground{0.0f, 0.0f, 0.0f, 0.6f};
constexpr jv::Colour kButtonText{0.0f, 0.0f, 0.0f, 1.0f};
constexpr jv::Colour kPlaceholderText{1.0f, 1.0f, 1.0f, 0.6f};

// A row of the panel. It lies under every screen and popup of the interface (its first children), so that
// whatever they show covers it rather than it covering them.
jv::Object& Container(jv::Object& canvas, const char* name, int rowIndex) {
    jv::Object& object =
        jv::CreateElement(canvas, name,
                          {.anchorMin = {0.0f, 1.0f},
                           .anchorMax = {1.0f, 1.0f},
                           .pivot = {0.5f, 1.0f},
                           .anchoredPosition = {0.0f, kTopOffset - static_cast<float>(rowIndex) * kRowHeight},
                           .sizeDelta = {0.0f, kRowHeight}});
    object.Add<jv::Image>(jv::ImageSettings{.colour = kBackground});
    object.Add<jv::RowLayout>(jv::LinearLayoutSettings{
        .padding = {20.0f, 20.0f, 15.0f, 15.0f},
        .spacing = 20.0f,
        .childAlignment = kMiddleCentre,
        .controlChildWidth = true,
        .controlChildHeight = true,
    });
    object.SetSiblingIndex(rowIndex);
    return object;
}

// An entry box that says what to type while it is empty.
jv::InputField& NumberField(jv::Object& row, const std::string& placeholder) {
    jv::InputField& field = ConsoleWidgets::CreateInputField(row, std::nullopt, std::nullopt, InputValidation::Integer);
    jv::Text& hint = ConsoleWidgets::CreateStretchText(field.GetObject(), kPlaceholderText);
    hint.GetObject().SetName("~placeholder");
    hint.layout.wrap = false;
    hint.layout.bestFit = true;
    hint.layout.maxSize = ConsoleWidgets::kFontSize;
    hint.SetText(placeholder);
    field.placeholder = &hint;
    return field;
}

Merrivox_OpenLevel& LevelJump(jv::Object& canvas) {
    jv::Object& container = Container(canvas, "~LevelJumpButtons", 0);
    auto& buttons = canvas.Add<Merrivox_OpenLevel>();
    buttons.ButtonContainer = &container;
    buttons.BtnLastLevel = &ConsoleWidgets::CreateButton(container, "< Previous", kButtonText);
    buttons.BtnNextLevel = &ConsoleWidgets::CreateButton(container, "Next >", kButtonText);
    buttons.InputLevel = &NumberField(container, "level number");
    buttons.BtnSetLevel = &ConsoleWidgets::CreateButton(container, "Set", kButtonText);
    return buttons;
}

Merrivox_Resource& Resources(jv::Object& canvas) {
    jv::Object& container = Container(canvas, "~ResourceButtons", 1);
    auto& buttons = canvas.Add<Merrivox_Resource>();
    buttons.ButtonContainer = &container;
    buttons.InputCoinAmount = &NumberField(container, "coin amount");
    buttons.BtnGetCoin = &ConsoleWidgets::CreateButton(container, "Coins", kButtonText);
    buttons.InputStarAmount = &NumberField(container, "star amount");
    buttons.BtnGetStar = &ConsoleWidgets::CreateButton(container, "Stars", kButtonText);
    return buttons;
}

}  // namespace

InGame_Controller& BuildTesterPanel(jv::Object& canvas) {
    Merrivox_OpenLevel& levels = LevelJump(canvas);
    Merrivox_Resource& resources = Resources(canvas);
    return canvas.Add<InGame_Controller>(InGameControllerSettings{&levels, &resources});
}

}  // namespace devtools
