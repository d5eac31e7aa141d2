/*
 * Converts between the state of a command's controls (toggle, text, selected option) and typed
 * console values, and runs the command's binding with them. Controls start from a parameter's
 * default or from the field's current value, and are turned back into values only when a button is
 * pressed. That conversion happens inside RunCommandAction, so input that cannot be read ends as a
 * log entry rather than an exception in the caller. The command classes keep a reference to their
 * CommandData, which must outlive them, and each must be given the binding type it reads.
 */
#include "devtools/CommandControls.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"

namespace devtools {
namespace {

std::vector<std::string> MemberNames(const std::vector<EnumMember>& members) {
    std::vector<std::string> names;
    for (const auto& member : members) {
        names.push_back(member.name);
    }
    return names;
}

// The first match wins when members share a value. A value that belongs to no member gives 0, so
// the dropdown then shows the first option.
int MemberIndex(const std::vector<EnumMember>& members, std::int64_t value) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].value == value) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

ConsoleValue SelectedMember(const std::vector<EnumMember>& members, int selected) {
    // An enumeration without members fails here even with the initial selection 0. The negative
    // test comes first because the cast would turn -1 into a huge index.
    if (selected < 0 || static_cast<std::size_t>(selected) >= members.size()) {
        throw std::invalid_argument("no enumeration member is selected");
    }
    return EnumValue{members[static_cast<std::size_t>(selected)].value};
}

// A text as a value of the kind: numbers are read, strings are taken as they stand.
ConsoleValue TextValue(ValueKind kind, const std::string& text) {
    return kind == ValueKind::String ? ConsoleValue{text} : ParseNumber(kind, text);
}

std::string Suffix(const CommandData& command) {
    if (std::holds_alternative<MethodBinding>(command.binding)) {
        return " <i><b>[METHOD]</b></i>";
    }
    if (std::holds_alternative<FieldBinding>(command.binding)) {
        return " <i><b>[FIELD]</b></i>";
    }
    // What remains is a property, and it is marked only in update mode 0; the refreshed modes show
    // the bare label.
    return command.UpdateMode == 0 ? " <i><b>[PROPERTY]</b></i>" : "";
}

}  // namespace

bool RunCommandAction(std::string_view label, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        jv::Log::Exception("Console command \"{}\" failed: {}", label, error.what());
    } catch (...) {
        jv::Log::Exception("Console command \"{}\" failed", label);
    }
    return false;
}

std::string CommandCaption(const CommandData& command) {
    return command.Label + Suffix(command);
}

// Runs outside RunCommandAction, so a default must hold the type its kind names: std::get throws
// on a mismatch, and that exception reaches whoever builds the input.
ParameterInput::ParameterInput(ParameterInfo info) : _info(std::move(info)) {
    if (!_info.defaultValue) {
        return;
    }
    const ConsoleValue& initial = *_info.defaultValue;
    if (_info.kind == ValueKind::Bool) {
        _toggle = std::get<bool>(initial);
    } else if (_info.kind == ValueKind::Enum) {
        _selected = MemberIndex(_info.enumMembers, std::get<EnumValue>(initial).value);
    } else if (HasControl()) {
        _text = ValueToText(initial);
    }
}

std::string ParameterInput::Caption() const {
    return _info.name.empty() ? std::string() : _info.name + ":";
}

std::vector<std::string> ParameterInput::Options() const {
    return MemberNames(_info.enumMembers);
}

ConsoleValue ParameterInput::Argument() const {
    switch (_info.kind) {
        case ValueKind::Unsupported:
            // An unsupported parameter still gives an empty value, so the arguments after it keep
            // their positions.
            return std::monostate{};
        case ValueKind::Bool:
            return _toggle;
        case ValueKind::Enum:
            return SelectedMember(_info.enumMembers, _selected);
        default:
            return TextValue(_info.kind, _text);
    }
}

MethodCommand::MethodCommand(const CommandData& command) : _command(command) {
    for (const auto& parameter : std::get<MethodBinding>(command.binding).parameters) {
        _inputs.emplace_back(parameter);
    }
}

void MethodCommand::Call() {
    RunCommandAction(_command.Label, [this] {
        std::vector<ConsoleValue> arguments;
        // All inputs are converted before the call, so one unreadable text means the method is not
        // invoked at all.
        for (const auto& input : _inputs) {
            arguments.push_back(input.Argument());
        }
        std::get<MethodBinding>(_command.binding).invoke(arguments);
    });
}

PropertyCommand::PropertyCommand(const CommandData& command) : _command(command) {
    if (HasSetter()) {
        // Created only when there is a setter. SetterInput and CallSetter dereference it
        // unchecked, so test HasSetter before using either.
        _setterInput.emplace(Binding().value);
    }
}

const PropertyBinding& PropertyCommand::Binding() const {
    return std::get<PropertyBinding>(_command.binding);
}

void PropertyCommand::CallGetter() {
    RunCommandAction(_command.Label, [this] {
        // The text is assigned last, so a getter that throws leaves the previous result showing.
        _getResult = "get result: " + ValueToText(Binding().get(), Binding().value.enumMembers);
    });
}

void PropertyCommand::CallSetter() {
    RunCommandAction(_command.Label, [this] { Binding().set(_setterInput->Argument()); });
}

bool AutoCallPropertyCommand::HasGetter() const {
    return static_cast<bool>(std::get<PropertyBinding>(_command.binding).get);
}

// A failing getter keeps the old value text and is logged again at each refresh.
void AutoCallPropertyCommand::Refresh() {
    const auto& binding = std::get<PropertyBinding>(_command.binding);
    RunCommandAction(_command.Label,
                     [this, &binding] { _valueText = ValueToText(binding.get(), binding.value.enumMembers); });
}

FieldCommand::FieldCommand(const CommandData& command) : _command(command) {
    // The field is read at once so that the controls open on its current value. If that read
    // fails, they keep their defaults: off, empty text and option 0.
    if (HasControls()) {
        Fetch();
    }
}

const FieldBinding& FieldCommand::Binding() const {
    return std::get<FieldBinding>(_command.binding);
}

std::vector<std::string> FieldCommand::Options() const {
    return MemberNames(Binding().value.enumMembers);
}

// Replaces whatever the tester has changed in the controls but not yet written with Set.
void FieldCommand::Fetch() {
    RunCommandAction(_command.Label, [this] {
        const ConsoleValue value = Binding().read();
        switch (Kind()) {
            case ValueKind::Bool:
                _toggle = std::get<bool>(value);
                break;
            case ValueKind::Enum:
                _selected = MemberIndex(Binding().value.enumMembers, std::get<EnumValue>(value).value);
                break;
            default:
                _text = ValueToText(value);
        }
    });
}

// A fractional field takes "," as the decimal point too: "0,25" sets 0.25.
void FieldCommand::Set() {
    RunCommandAction(_command.Label, [this] {
        const ValueKind kind = Kind();
        if (kind == ValueKind::Bool) {
            Binding().write(_toggle);
        } else if (kind == ValueKind::Enum) {
            // An invalid selection throws before write is called, so the field keeps its value.
            Binding().write(SelectedMember(Binding().value.enumMembers, _selected));
        } else if (IsFractional(kind)) {
            // Works on a copy, so the input box keeps the comma the tester typed. Only fractional
            // kinds get this treatment; a comma in a whole number or a string is passed on
            // unchanged.
            std::string text = _text;
            std::replace(text.begin(), text.end(), ',', '.');
            Binding().write(ParseNumber(kind, text));
        } else {
            Binding().write(TextValue(kind, _text));
        }
    });
}

}  // namespace devtools
