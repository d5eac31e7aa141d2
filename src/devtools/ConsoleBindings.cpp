#include "devtools/ConsoleBindings.h"

#include <algorithm>

namespace devtools {
namespace {

struct RegistryState {
    CommandRegistry registry;
    bool gathered = false;
};

RegistryState& Registry() {
    static RegistryState state;
    return state;
}

void File(CommandRegistry& registry, const CommandData& command) {
    auto group = std::find_if(registry.begin(), registry.end(),
                              [&command](const CommandGroup& each) { return each.name == command.Group; });
    if (group == registry.end()) {
        registry.push_back({command.Group, {}});
        group = std::prev(registry.end());
    }
    group->commands.push_back(command);
}

}  // namespace

CommandRegistry ConsoleBindings::Build() const {
    CommandRegistry registry;
    for (const auto* pass : {&_methods, &_properties, &_autoCalls, &_fields}) {
        for (const CommandData& command : *pass) {
            File(registry, command);
        }
    }
    return registry;
}

void InGameConsoleCommands::GatherBindingInfo(const CommandTable& table) {
    auto& state = Registry();
    if (state.gathered) {
        return;
    }
    ConsoleBindings bindings;
    table(bindings);
    state.registry = bindings.Build();
    state.gathered = true;
}

const CommandRegistry& InGameConsoleCommands::Commands() {
    return Registry().registry;
}

bool InGameConsoleCommands::Gathered() {
    return Registry().gathered;
}

void InGameConsoleCommands::Reset() {
    Registry().registry.clear();
    Registry().gathered = false;
}

}  // namespace devtools
