#pragma once
// What each console command offers the tester, apart from how it is drawn: the state of its controls and
// what its buttons do. The commands panel draws these and forwards presses to them.
//
// Every button action runs through RunCommandAction: an exception from the command, or a text that does not
// read as the wanted number, is logged as an exception of the press (the console reacts as to any logged
// exception) and the game goes on; nothing is undone.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/ConsoleBindings.h"

namespace devtools {

// Runs a button's action; true when it finished without an exception (which is logged).
bool RunCommandAction(std::string_view label, const std::function<void()>& action);

// The caption shown for a command: its label, with the rich-text suffix of its kind.
std::string CommandCaption(const CommandData& command);

// A typed input for a method parameter or a property setter.
class ParameterInput {
public:
    explicit ParameterInput(ParameterInfo info);

    const ParameterInfo& Info() const { return _info; }
    std::string Caption() const;  // "name:" or empty for an unnamed parameter
    bool HasControl() const { return _info.kind != ValueKind::Unsupported; }

    // Bool toggle.
    bool Toggle() const { return _toggle; }
    void Flip() { _toggle = !_toggle; }
    // Number and string inputs.
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Enumeration dropdown.
    std::vector<std::string> Options() const;
    int Selected() const { return _selected; }
    void Select(int option) { _selected = option; }

    // The argument the control gives; throws std::invalid_argument for a text that does not read.
    ConsoleValue Argument() const;

private:
    ParameterInfo _info;
    bool _toggle = false;
    std::string _text;
    int _selected = 0;
};

class MethodCommand {
public:
    explicit MethodCommand(const CommandData& command);
    std::vector<ParameterInput>& Inputs() { return _inputs; }
    void Call();  // arguments in order, then the call; the result is discarded

private:
    const CommandData& _command;
    std::vector<ParameterInput> _inputs;
};

// A property of update mode 0.
class PropertyCommand {
public:
    explicit PropertyCommand(const CommandData& command);
    bool HasGetter() const { return static_cast<bool>(Binding().get); }
    bool HasSetter() const { return static_cast<bool>(Binding().set); }
    const std::string& GetResult() const { return _getResult; }
    void CallGetter();
    ParameterInput& SetterInput() { return *_setterInput; }
    void CallSetter();

private:
    const PropertyBinding& Binding() const;

    const CommandData& _command;
    std::string _getResult = "get result: *Not Called Yet*";
    std::optional<ParameterInput> _setterInput;
};

// A property of update mode 1 or 2: a value text refreshed by the panel.
class AutoCallPropertyCommand {
public:
    explicit AutoCallPropertyCommand(const CommandData& command) : _command(command) {}
    bool HasGetter() const;
    const std::string& ValueText() const { return _valueText; }
    void Refresh();

private:
    const CommandData& _command;
    std::string _valueText;
};

class FieldCommand {
public:
    explicit FieldCommand(const CommandData& command);
    ValueKind Kind() const { return Binding().value.kind; }
    bool HasControls() const { return Kind() != ValueKind::Unsupported; }

    bool Toggle() const { return _toggle; }
    void Flip() { _toggle = !_toggle; }  // the field is written only by Set
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    std::vector<std::string> Options() const;
    int Selected() const { return _selected; }
    void Select(int option) { _selected = option; }

    void Fetch();
    void Set();

private:
    const FieldBinding& Binding() const;

    const CommandData& _command;
    bool _toggle = false;
    std::string _text;
    int _selected = 0;
};

}  // namespace devtools
