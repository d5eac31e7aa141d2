/*
 * Builds the scrollable command panel once and fills it over several frames with one block per
 * command. InitializePanel makes the frame, hides it, gathers the commands from the stored table
 * and starts InitializeCommandItemsField, which adds headings, blocks and captions and lets
 * BuildRows pick the kind of rows. The rows are components on the block that own the command's
 * model: controls write into the model as the user edits, buttons make the model act, and a result
 * to be shown is copied back into the widget.
 */
#include "devtools/InGameConsoleCommandsPanel.h"

#include "devtools/CommandControls.h"
#include "devtools/ConsoleWidgets.h"
#include "devtools/InGameConsole.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace devtools {
namespace {

using Panel = InGameConsoleCommandsPanel;

constexpr jv::Colour kPanelBackground{0.0f, 0.0f, 0.0f, 0.87f};
constexpr jv::Colour kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr jv::Colour kCaptionColour{1.0f, 1.0f, 1.0f, 1.0f};

InGameConsoleCommands::CommandTable& Table() {
    static InGameConsoleCommands::CommandTable table;
    return table;
}

void SetButtonText(jv::Button& button, const std::string& text) {
    if (auto* label = button.GetObject().GetInChildren<jv::Text>(true)) {
        label->SetText(text);
    }
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

InputValidation ValidationOf(ValueKind kind) {
    if (IsInteger(kind)) {
        return InputValidation::Integer;
    }
    return IsFractional(kind) ? InputValidation::Decimal : InputValidation::None;
}

// A caption keeps the console's text size where it fits and shrinks onto one line where it does not (a
// long label on a narrow screen): it never wraps and never grows. It is as wide as what holds it, so a
// fitter of its own must not widen it again.
jv::Text& ShrinkToFit(jv::Text& caption) {
    if (auto* fitter = caption.GetObject().Get<jv::ContentSizeFitter>()) {
        fitter->horizontal = jv::FitMode::Unconstrained;
    }
    caption.layout.wrap = false;
    caption.layout.bestFit = true;
    // This cap of 48 keeps a short caption from being enlarged, so best fit can only shrink it.
    caption.layout.maxSize = ConsoleWidgets::kFontSize;
    return caption;
}

jv::Button& AddButton(jv::Object& row, const char* text, jv::Colour textColour) {
    return ConsoleWidgets::CreateButton(row, text, textColour);
}

// The control of one typed input (a method parameter or a setter's value), kept in step with the model.
void AddControl(jv::Object& parent, ParameterInput& input, jv::Component& owner) {
    // The handlers below keep references to input, so it must not move while the controls exist;
    // callers pass inputs held by a model that is a member of owner. A kind that is neither bool
    // nor enum and has no control adds nothing.
    const ValueKind kind = input.Info().kind;
    if (kind == ValueKind::Bool) {
        jv::Button& toggle = ConsoleWidgets::CreateButton(parent, BoolText(input.Toggle()), Panel::_boolToggleTextColor,
                                                          Panel::_boolToggleBGColor);
        toggle.Clicked.Subscribe(owner, [&input, &toggle] {
            input.Flip();
            SetButtonText(toggle, BoolText(input.Toggle()));
        });
    } else if (kind == ValueKind::Enum) {
        jv::Dropdown& dropdown = ConsoleWidgets::CreateDropdown(parent, input.Options());
        // The starting value is shown before the handler is attached, so showing it cannot write
        // back into the model.
        dropdown.SetValue(input.Selected(), false);
        dropdown.ValueChanged.Subscribe(owner, [&input](int option) { input.Select(option); });
    } else if (input.HasControl()) {
        jv::InputField& field =
            ConsoleWidgets::CreateInputField(parent, std::nullopt, std::nullopt, ValidationOf(kind));
        field.SetValue(input.Text(), false);
        field.ValueChanged.Subscribe(owner, [&input](const std::string& text) { input.SetText(text); });
    }
}

// An input with a caption and a control adds two children, which make one row of the two-column
// grid in MethodRows; in a setter's row they simply follow the button.
void AddCaptionedControl(jv::Object& parent, ParameterInput& input, jv::Component& owner) {
    if (!input.Caption().empty()) {
        // CreateStretchText fills its parent, so the caption gets a cell of its own rather than
        // spreading over the whole grid or row.
        jv::Object& cell = jv::CreateElement(parent, "~commandPanelCaptionCell");
        ShrinkToFit(ConsoleWidgets::CreateStretchText(cell, kCaptionColour)).SetText(input.Caption());
    }
    AddControl(parent, input, owner);
}

// A row whose children take their preferred widths, placed from the alignment side. Every row controls its
// children's widths: a child's own fitter would otherwise settle a frame after the row placed it.
jv::Object& Row(jv::Object& block, jv::vec2 alignment) {
    jv::RowLayout& row = ConsoleWidgets::CreateHorizontalContainerLayoutGroup(block, Panel::_rowHeight, alignment);
    row.settings.controlChildWidth = true;
    row.settings.expandWidth = false;
    return row.GetObject();
}

// The parameter controls write into the model as they change, so Call works with whatever they
// last held. The model is a member because the handlers refer to its inputs long after Build has
// returned.
class MethodRows : public jv::Component {
public:
    explicit MethodRows(const CommandData& command) : model(command) {}
    MethodCommand model;

    void Build(jv::Object& block) {
        jv::GridLayout& grid = ConsoleWidgets::CreateTableContainerLayoutGroup(
            block, Panel::_rowHeight, kMiddleCentre, std::nullopt, {0.0f, Panel::kGridRowSpacing});
        for (ParameterInput& input : model.Inputs()) {
            AddCaptionedControl(grid.GetObject(), input, *this);
        }
        jv::Object& row = Row(block, kMiddleCentre);
        AddButton(row, "Call", Panel::_callButtonColor).Clicked.Subscribe(*this, [this] { model.Call(); });
    }
};

// Getter and setter are independent, and either row may be missing. Building shows GetResult as it
// stands; the label changes again only after a click on Call Getter, so Call Setter alone leaves
// the old text.
class PropertyRows : public jv::Component {
public:
    explicit PropertyRows(const CommandData& command) : model(command) {}
    PropertyCommand model;

    void Build(jv::Object& block) {
        if (model.HasGetter()) {
            jv::Object& row = Row(block, kMiddleLeft);
            jv::Text& value = ConsoleWidgets::CreateText(row);
            value.SetText(model.GetResult());
            AddButton(row, "Call Getter", Panel::_callButtonColor).Clicked.Subscribe(*this, [this, &value] {
                model.CallGetter();
                value.SetText(model.GetResult());
            });
        }
        if (model.HasSetter()) {
            jv::Object& row = Row(block, kMiddleLeft);
            AddButton(row, "Call Setter", Panel::_callButtonColor).Clicked.Subscribe(*this, [this] {
                model.CallSetter();
            });
            AddCaptionedControl(row, model.SetterInput(), *this);
        }
    }
};

// Shows a property that refreshes itself. The label gets no text while building: it is filled when
// the panel's shared event is next raised, _onEnable for mode 1 and _onUpdate for any other mode
// sent here. Without a getter the block keeps only its caption.
class AutoCallRows : public jv::Component {
public:
    explicit AutoCallRows(const CommandData& command) : model(command), _mode(command.UpdateMode) {}
    AutoCallPropertyCommand model;

    void Build(jv::Object& block) {
        if (!model.HasGetter()) {
            return;
        }
        jv::Object& row = Row(block, kMiddleLeft);
        jv::Text& value = ConsoleWidgets::CreateText(row);
        auto refresh = [this, &value] {
            model.Refresh();
            value.SetText(model.ValueText());
        };
        (_mode == 1 ? Panel::_onEnable : Panel::_onUpdate).Subscribe(*this, refresh);
    }

private:
    int _mode;
};

// Edits change only the model until Set is pressed. Fetch works the other way, updating the model
// and then pushing it into the control, which is why the control is kept in a member here. A field
// without controls leaves an empty row.
class FieldRows : public jv::Component {
public:
    explicit FieldRows(const CommandData& command) : model(command) {}
    FieldCommand model;

    void Build(jv::Object& block) {
        jv::Object& row = Row(block, kMiddleLeft);
        if (!model.HasControls()) {
            return;
        }
        AddButton(row, "Fetch", Panel::_fetchButtonColor).Clicked.Subscribe(*this, [this] {
            model.Fetch();
            ShowModel();
        });
        AddValueControl(row);
        AddButton(row, "Set", Panel::_setButtonColor).Clicked.Subscribe(*this, [this] { model.Set(); });
    }

private:
    void AddValueControl(jv::Object& row) {
        const ValueKind kind = model.Kind();
        if (kind == ValueKind::Bool) {
            _toggle = &ConsoleWidgets::CreateButton(row, BoolText(model.Toggle()), Panel::_boolToggleTextColor,
                                                    Panel::_boolToggleBGColor);
            _toggle->Clicked.Subscribe(*this, [this] {
                model.Flip();
                ShowModel();
            });
        } else if (kind == ValueKind::Enum) {
            _dropdown = &ConsoleWidgets::CreateDropdown(row, model.Options());
            _dropdown->SetValue(model.Selected(), false);
            _dropdown->ValueChanged.Subscribe(*this, [this](int option) { model.Select(option); });
        } else {
            _field = &ConsoleWidgets::CreateInputField(row, std::nullopt, std::nullopt, ValidationOf(kind));
            _field->SetValue(model.Text(), false);
            _field->ValueChanged.Subscribe(*this, [this](const std::string& text) { model.SetText(text); });
        }
    }

    void ShowModel() {
        if (_toggle) {
            SetButtonText(*_toggle, BoolText(model.Toggle()));
        }
        if (_dropdown) {
            _dropdown->SetValue(model.Selected(), false);
        }
        if (_field) {
            _field->SetValue(model.Text(), false);
        }
    }

    jv::Ref<jv::Button> _toggle;
    jv::Ref<jv::Dropdown> _dropdown;
    jv::Ref<jv::InputField> _field;
};

// The component is added before Build runs, so the handlers it subscribes capture an object that
// already lives on the block.
template <class Rows>
void AddRows(jv::Object& block, const CommandData& command) {
    block.Add<Rows>(command).Build(block);
}

}  // namespace

// Read when InitializePanel creates a panel; while one exists, a new table has no effect on its
// rows.
void InGameConsoleCommandsPanel::SetCommandTable(InGameConsoleCommands::CommandTable table) {
    Table() = std::move(table);
}

InGameConsoleCommandsPanel& InGameConsoleCommandsPanel::InitializePanel(jv::Object& parent) {
    if (InGameConsoleCommandsPanel* existing = _instance.Get()) {
        return *existing;
    }
    // Anchors 0.1 to 1 give the panel the full width and the upper nine tenths of the parent's
    // height, leaving the bottom tenth free.
    jv::Object& object = jv::CreateElement(
        parent, "~CommandsPanel", {.anchorMin = {0.0f, 0.1f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}});
    object.Add<jv::Image>(jv::ImageSettings{.colour = kPanelBackground});
    InGameConsoleCommandsPanel& panel = object.Add<InGameConsoleCommandsPanel>();
    _instance = &panel;
    _rowsComplete = false;

    jv::Object& view = jv::CreateStretched(object, "~CommandItemsScrollRect");
    view.Add<jv::Image>(jv::ImageSettings{.colour = kClear});
    view.Add<jv::RectMask>();
    jv::ScrollView& scroll = view.Add<jv::ScrollView>(jv::ScrollSettings{.horizontal = false, .vertical = true});
    // Read once, here: it sets the content's first height and, times kContentTopMarginFraction,
    // the top margin. The casts cut the margin to whole units, so 10.8 would become 10.
    const float viewHeight = view.Get<jv::RectTransform>()->Size().y;

    jv::Object& content = jv::CreateElement(
        view, "~CommandItemsScrollRectContent",
        {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0.0f, viewHeight}});
    content.Add<jv::Image>(jv::ImageSettings{.colour = kClear, .raycastTarget = false});
    content.Add<jv::ColumnLayout>(jv::LinearLayoutSettings{
        .padding = {.top = static_cast<float>(static_cast<int>(viewHeight * kContentTopMarginFraction))},
        .controlChildWidth = true,
        .controlChildHeight = true,
        .expandWidth = true,
        .expandHeight = false,
    });
    content.Add<jv::ContentSizeFitter>(jv::FitMode::Unconstrained, jv::FitMode::PreferredSize);
    scroll.content = content.Get<jv::RectTransform>();
    view.Add<OnEnableCallback>().SetCallback([&content] { jv::LayoutPass(content); });
    panel._scrollCommandItemsField = &scroll;
    panel._commandsContentRT = scroll.content;

    object.SetActive(false);
    // The commands must be gathered before the routine starts, since it walks that list. An unset
    // table is replaced by a function that binds nothing, because calling an empty std::function
    // throws.
    InGameConsoleCommands::GatherBindingInfo(Table() ? Table() : [](ConsoleBindings&) {});
    InGameConsole::RunCoroutineOnMainThread([] { return InitializeCommandItemsField(); });
    return panel;
}

// Spreads the building over frames: each group waits once and each command twice, so a group of 3
// commands takes 7 waits. The panel may be destroyed during a wait, so the panel or the block is
// checked again before more is added.
jv::Routine InGameConsoleCommandsPanel::InitializeCommandItemsField() {
    int blockNumber = 0;
    for (const CommandGroup& group : InGameConsoleCommands::Commands()) {
        InGameConsoleCommandsPanel* panel = _instance.Get();
        if (!panel) {
            co_return;
        }
        ConsoleWidgets::CreateText(panel->_commandsContentRT->GetObject()).SetText(group.name);
        co_await jv::NextFrame();
        for (const CommandData& command : group.commands) {
            if (!_instance) {
                co_return;
            }
            jv::ColumnLayout& column = ConsoleWidgets::CreateVerticalContainerLayoutGroup(
                _instance->_commandsContentRT->GetObject(), kMiddleLeft,
                blockNumber % 2 == 1 ? _containerOddBGColor : _containerEvenBGColor);
            // Counts across groups, so the shading keeps alternating: after a first group of 3
            // (blocks 0, 1, 2) the next group opens with block 3, an odd one.
            ++blockNumber;
            column.settings.controlChildHeight = true;  // the block is as tall as its rows want, at once
            jv::Ref<jv::Object> block = &column.GetObject();
            ShrinkToFit(ConsoleWidgets::CreateText(*block, std::nullopt, true))
                .SetText(ShownRichText(CommandCaption(command)));
            co_await jv::NextFrame();
            if (!block) {
                co_return;
            }
            BuildRows(*block, command);
            co_await jv::NextFrame();
        }
    }
    // Reached only when the rows of every command are built; an early exit leaves it false.
    _rowsComplete = true;
}

// Methods and fields are chosen by their binding alone. UpdateMode matters only for what remains:
// 0 gives the buttons of PropertyRows, and 1 or another value gives AutoCallRows, which picks its
// event from the same number.
void InGameConsoleCommandsPanel::BuildRows(jv::Object& block, const CommandData& command) {
    if (std::holds_alternative<MethodBinding>(command.binding)) {
        AddRows<MethodRows>(block, command);
    } else if (std::holds_alternative<FieldBinding>(command.binding)) {
        AddRows<FieldRows>(block, command);
    } else if (command.UpdateMode == 0) {
        AddRows<PropertyRows>(block, command);
    } else {
        AddRows<AutoCallRows>(block, command);
    }
}

}  // namespace devtools
