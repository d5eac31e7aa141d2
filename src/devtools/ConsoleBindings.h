#pragma once
// Console commands as typed registrations.
//
// A module turns one of its static functions, properties (a getter and/or a setter) or variables into a
// console command with one statement in its BindCommands function, next to the member it binds:
//
//     bind.Method("Set Buffered Log Count", "In Game Console", &SetMaxTrackedLogCount,
//                 {{.name = "maxTrackedLogCount"}});
//     bind.Property("Stop Tracking After An Exception", "In Game Console", &StopAfterAnyException,
//                   &SetStopAfterAnyException);
//
// The application's command table calls every module's BindCommands in a fixed order (GatherBindingInfo).
// The registrations are then filed as the console lists them: four passes, methods, then properties, then
// auto-call properties, then fields, each in registration order; a group is created by its first command in
// that pass order, so a group first met on a method comes before one first met on a property wherever the
// modules lie. Labels are neither sorted nor made unique. The registry is filled once and never changes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "devtools/ConsoleValue.h"

namespace devtools {

// What a registration says about one parameter (or a setter's value, or a field's value).
struct ParameterDeclaration {
    std::string name;                          // empty: the control has no caption
    std::optional<ConsoleValue> defaultValue;  // the declared default, of the parameter's type
    std::vector<EnumMember> enumMembers;       // an enumeration's members, in order of value
};

struct ParameterInfo {
    ValueKind kind = ValueKind::Unsupported;
    std::string name;
    std::optional<ConsoleValue> defaultValue;
    std::vector<EnumMember> enumMembers;
};

struct MethodBinding {
    std::vector<ParameterInfo> parameters;
    std::function<void(const std::vector<ConsoleValue>&)> invoke;
};

struct PropertyBinding {
    ParameterInfo value;                           // the setter's value (its type also for the getter)
    std::function<ConsoleValue()> get;             // empty: no getter
    std::function<void(const ConsoleValue&)> set;  // empty: no setter
};

struct FieldBinding {
    ParameterInfo value;
    std::function<ConsoleValue()> read;
    std::function<void(const ConsoleValue&)> write;
};

using Binding = std::variant<MethodBinding, PropertyBinding, FieldBinding>;

struct CommandData {
    int UpdateMode = 0;  // 0 none; 1 refresh when the commands panel becomes active; 2 every frame while active
    std::string Group;
    std::string Label;
    Binding binding;
};

struct CommandGroup {
    std::string name;
    std::vector<CommandData> commands;
};

using CommandRegistry = std::vector<CommandGroup>;  // groups in order of insertion

class ConsoleBindings {
public:
    template <class R, class... Args>
    void Method(std::string label, std::string group, R (*function)(Args...),
                std::vector<ParameterDeclaration> declarations = {}) {
        MethodBinding binding{Describe<Args...>(declarations), MakeInvoker(function)};
        _methods.push_back({0, std::move(group), std::move(label), std::move(binding)});
    }

    template <class T, class S>
    void Property(std::string label, std::string group, T (*getter)(), void (*setter)(S),
                  ParameterDeclaration declared = {}) {
        _properties.push_back({0, std::move(group), std::move(label), MakeProperty(getter, setter, declared)});
    }
    template <class T>
    void PropertyGetter(std::string label, std::string group, T (*getter)()) {
        _properties.push_back(
            {0, std::move(group), std::move(label), MakeProperty<T, T>(getter, nullptr, ParameterDeclaration{})});
    }

    template <class T, class S>
    void AutoCallProperty(std::string label, std::string group, T (*getter)(), void (*setter)(S), bool updateOnUpdate,
                          bool updateOnEnable) {
        _autoCalls.push_back({AutoCallMode(updateOnUpdate, updateOnEnable), std::move(group), std::move(label),
                              MakeProperty(getter, setter, ParameterDeclaration{})});
    }
    template <class T>
    void AutoCallProperty(std::string label, std::string group, T (*getter)(), bool updateOnUpdate,
                          bool updateOnEnable) {
        _autoCalls.push_back({AutoCallMode(updateOnUpdate, updateOnEnable), std::move(group), std::move(label),
                              MakeProperty<T, T>(getter, nullptr, ParameterDeclaration{})});
    }

    template <class T>
    void Field(std::string label, std::string group, T* field, std::vector<EnumMember> enumMembers = {}) {
        FieldBinding binding{Info<T>(ParameterDeclaration{.enumMembers = std::move(enumMembers)}),
                             [field] { return ValueTraits<T>::To(*field); },
                             [field](const ConsoleValue& value) { *field = ValueTraits<T>::From(value); }};
        _fields.push_back({0, std::move(group), std::move(label), std::move(binding)});
    }

    // Files the registrations in the console's order.
    CommandRegistry Build() const;

    // updateOnEnable wins when both are set.
    static int AutoCallMode(bool updateOnUpdate, bool updateOnEnable) {
        if (updateOnEnable) {
            return 1;
        }
        return updateOnUpdate ? 2 : 0;
    }

private:
    template <class T>
    static ParameterInfo Info(ParameterDeclaration declared) {
        using Plain = std::decay_t<T>;
        return {ValueTraits<Plain>::Kind, std::move(declared.name), std::move(declared.defaultValue),
                std::move(declared.enumMembers)};
    }

    template <class... Args>
    static std::vector<ParameterInfo> Describe(std::vector<ParameterDeclaration>& declarations) {
        declarations.resize(sizeof...(Args));
        std::vector<ParameterInfo> infos;
        infos.reserve(sizeof...(Args));
        std::size_t index = 0;
        (infos.push_back(Info<Args>(std::move(declarations[index++]))), ...);
        return infos;
    }

    template <class R, class... Args>
    static std::function<void(const std::vector<ConsoleValue>&)> MakeInvoker(R (*function)(Args...)) {
        return [function](const std::vector<ConsoleValue>& arguments) {
            Call(function, arguments, std::index_sequence_for<Args...>{});
        };
    }

    template <class R, class... Args, std::size_t... I>
    static void Call(R (*function)(Args...), const std::vector<ConsoleValue>& arguments, std::index_sequence<I...>) {
        function(ValueTraits<std::decay_t<Args>>::From(arguments.at(I))...);
    }

    template <class T, class S>
    static PropertyBinding MakeProperty(T (*getter)(), void (*setter)(S), ParameterDeclaration declared) {
        using Value = std::decay_t<S>;
        PropertyBinding binding{Info<S>(std::move(declared)), nullptr, nullptr};
        if (getter) {
            binding.get = [getter] { return ValueTraits<std::decay_t<T>>::To(getter()); };
        }
        if (setter) {
            binding.set = [setter](const ConsoleValue& value) { setter(ValueTraits<Value>::From(value)); };
        }
        return binding;
    }

    std::vector<CommandData> _methods;
    std::vector<CommandData> _properties;
    std::vector<CommandData> _autoCalls;
    std::vector<CommandData> _fields;
};

// The commands panel's registry: filled once by GatherBindingInfo with the application's command table.
class InGameConsoleCommands {
public:
    using CommandTable = std::function<void(ConsoleBindings&)>;

    // Runs the table and files its commands; later calls change nothing.
    static void GatherBindingInfo(const CommandTable& table);
    static const CommandRegistry& Commands();
    static bool Gathered();

    // Forgets the registry; for tests.
    static void Reset();
};

}  // namespace devtools
