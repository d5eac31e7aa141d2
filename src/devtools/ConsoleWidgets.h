#pragma once
// The handful of widget factories the console builds its whole interface from, without prepared assets.
//
// Each factory creates one scene object (its name begins with "~", as every console object's does) under a
// parent, at scale 1, and returns its main component. A colour left out takes the factory's default. Texts
// use the game's own font. Containers rebuild their layout each time they become active (OnEnableCallback).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGeometry.h"

namespace jv {
class Object;
class Text;
class Button;
class InputField;
class Dropdown;
class RowLayout;
class ColumnLayout;
class GridLayout;
}  // namespace jv

namespace devtools {

struct TextAlignment {
    jv::HorizontalAlign horizontal = jv::HorizontalAlign::Centre;
    jv::VerticalAlign vertical = jv::VerticalAlign::Middle;
};

// Where a layout's children sit in spare room: 0 left/bottom .. 1 right/top.
inline constexpr jv::vec2 kMiddleLeft{0.0f, 0.5f};
inline constexpr jv::vec2 kMiddleCentre{0.5f, 0.5f};

enum class InputValidation { None, Integer, Decimal };

// Runs its action each time its object becomes active.
class OnEnableCallback : public jv::Component {
public:
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }

protected:
    void OnEnable() override;

private:
    std::function<void()> _callback;
};

struct ConsoleWidgets {
    static constexpr float kFontSize = 48.0f;     // canvas units an em
    static constexpr float kBestFitMax = 300.0f;  // canvas units
    static constexpr float kButtonMargin = 15.0f;
    static constexpr float kContainerSpacing = 25.0f;
    static constexpr float kContainerSideMargin = 25.0f;
    static constexpr float kContainerEndMargin = 15.0f;
    static constexpr float kInputFieldWidth = 320.0f;  // canvas units; the field's share of its row
    static constexpr int kDropdownListSortOrder = 32767;

    // "~text": white by default, width fitted to its text.
    static jv::Text& CreateText(jv::Object& parent, std::optional<jv::Colour> colour = std::nullopt,
                                bool richText = false, TextAlignment alignment = {}, bool bestFit = false);
    // "~innerText": black by default, stretched over the parent.
    static jv::Text& CreateStretchText(jv::Object& parent, std::optional<jv::Colour> colour = std::nullopt,
                                       bool richText = false, TextAlignment alignment = {}, bool bestFit = false);
    // "~commandPanelButton": white background, black text, fitted to the text with a margin of 15.
    static jv::Button& CreateButton(jv::Object& parent, const std::string& text,
                                    std::optional<jv::Colour> textColor = std::nullopt,
                                    std::optional<jv::Colour> backgroundColor = std::nullopt);
    // "~commandPanelInputField": white text on blue.
    static jv::InputField& CreateInputField(jv::Object& parent, std::optional<jv::Colour> textColor = std::nullopt,
                                            std::optional<jv::Colour> backgroundColor = std::nullopt,
                                            InputValidation validation = InputValidation::None);
    // "~commandPanelDropdown": white caption on blue; its open list draws above the console.
    static jv::Dropdown& CreateDropdown(jv::Object& parent, std::vector<std::string> options,
                                        std::optional<jv::Colour> textColor = std::nullopt,
                                        std::optional<jv::Colour> backgroundColor = std::nullopt);
    // "~commandPanelHContainer": a row of height rowHeight; transparent by default.
    static jv::RowLayout& CreateHorizontalContainerLayoutGroup(
        jv::Object& parent, float rowHeight, jv::vec2 childAlignment,
        std::optional<jv::Colour> backgroundColor = std::nullopt);
    // "~commandPanelVContainer": a column sized by its children.
    static jv::ColumnLayout& CreateVerticalContainerLayoutGroup(
        jv::Object& parent, jv::vec2 childAlignment, std::optional<jv::Colour> backgroundColor = std::nullopt);
    // "~commandPanelGContainer": a grid of two columns, each half the parent's width, rows rowHeight high.
    static jv::GridLayout& CreateTableContainerLayoutGroup(jv::Object& parent, float rowHeight, jv::vec2 childAlignment,
                                                           std::optional<jv::Colour> backgroundColor = std::nullopt,
                                                           jv::vec2 spacing = jv::vec2(0.0f));
};

// The text shown for rich text written with tags the interface's text does not know (<i>): those are
// dropped, everything else stays.
std::string ShownRichText(const std::string& richText);

}  // namespace devtools
