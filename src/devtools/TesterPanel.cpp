#include "devtools/TesterPanel.h"

#include "devtools/ConsoleWidgets.h"
#include "devtools/Merrivox_OpenLevel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace devtools {
namespace {

constexpr float kTopOffset = -300.0f;  // canvas units below the top edge, clear of the panel's bar
constexpr float kRowHeight = 110.0f;   // canvas units
constexpr jv::Colour kBackground{0.0f, 0.0f, 0.0f, 0.6f};
constexpr jv::Colour kButtonText{0.0f, 0.0f, 0.0f, 1.0f};

jv::Object& Container(jv::Object& canvas, const char* name, float rowIndex) {
    jv::Object& object = jv::CreateElement(canvas, name,
                                           {.anchorMin = {0.0f, 1.0f},
                                            .anchorMax = {1.0f, 1.0f},
                                            .pivot = {0.5f, 1.0f},
                                            .anchoredPosition = {0.0f, kTopOffset - rowIndex * kRowHeight},
                                            .sizeDelta = {0.0f, kRowHeight}});
    object.Add<jv::Image>(jv::ImageSettings{.colour = kBackground});
    object.Add<jv::RowLayout>(jv::LinearLayoutSettings{
        .padding = {20.0f, 20.0f, 15.0f, 15.0f},
        .spacing = 20.0f,
        .childAlignment = kMiddleCentre,
        .controlChildWidth = true,
        .controlChildHeight = true,
    });
    return object;
}

Merrivox_OpenLevel& LevelJump(jv::Object& canvas) {
    jv::Object& container = Container(canvas, "~LevelJumpButtons", 0.0f);
    auto& buttons = canvas.Add<Merrivox_OpenLevel>();
    buttons.ButtonContainer = &container;
    buttons.BtnLastLevel = &ConsoleWidgets::CreateButton(container, "< Previous", kButtonText);
    buttons.BtnNextLevel = &ConsoleWidgets::CreateButton(container, "Next >", kButtonText);
    buttons.InputLevel =
        &ConsoleWidgets::CreateInputField(container, std::nullopt, std::nullopt, InputValidation::Integer);
    buttons.BtnSetLevel = &ConsoleWidgets::CreateButton(container, "Set", kButtonText);
    return buttons;
}

Merrivox_Resource& Resources(jv::Object& canvas) {
    jv::Object& container = Container(canvas, "~ResourceButtons", 1.0f);
    auto& buttons = canvas.Add<Merrivox_Resource>();
    buttons.ButtonContainer = &container;
    buttons.InputCoinAmount =
        &ConsoleWidgets::CreateInputField(container, std::nullopt, std::nullopt, InputValidation::Integer);
    buttons.BtnGetCoin = &ConsoleWidgets::CreateButton(container, "Coins", kButtonText);
    buttons.InputStarAmount =
        &ConsoleWidgets::CreateInputField(container, std::nullopt, std::nullopt, InputValidation::Integer);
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
