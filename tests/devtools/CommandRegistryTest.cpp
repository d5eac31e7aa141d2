/*
 * Checks the path from a binding to a working console control. ConsoleBindings collects methods,
 * properties and fields, Build sorts them into a registry of groups, and the command classes each
 * wrap one entry, turn typed text or toggles into values and call or write the bound target. The
 * targets are namespace-level functions and variables, so their state carries over from one test
 * to the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devtools/CommandControls.h"
#include "devtools/ConsoleBindings.h"
#include "devtools/InGameConsoleConfig.h"
#include "engine/base/Log.h"

using namespace devtools;

namespace {

// What the bound members saw.
struct Seen {
    int calls = 0;
    int number = 0;
    float fraction = 0;
    bool flag = false;
    std::string text;
    int mode = -1;
    // Starts as a non-null address, so that a null pointer passed by the console can be told apart
    // from no call at all.
    const void* opaque = &calls;
};
Seen seen;

// The values have gaps so that an option's position and its value differ: position 1 is Mid, with
// value 5.
enum class Mode { Low = 0, Mid = 5, High = 9 };
const std::vector<EnumMember> ModeNames =
    EnumMembers<Mode>({{"Low", Mode::Low}, {"Mid", Mode::Mid}, {"High", Mode::High}});

void Configure(int number, float fraction, bool flag, std::string text, Mode mode, const void* opaque) {
    ++seen.calls;
    seen.number = number;
    seen.fraction = fraction;
    seen.flag = flag;
    seen.text = std::move(text);
    seen.mode = static_cast<int>(mode);
    seen.opaque = opaque;
}
void Throwing() {
    throw std::runtime_error("command broke");
}
void Plain() {}
bool flagValue = false;
bool Flag() {
    return flagValue;
}
void SetFlag(bool value) {
    flagValue = value;
}
// Stands for a property whose value is missing, which the console has to show as null.
std::optional<std::string> Nothing() {
    return std::nullopt;
}

float floatField = 0;
bool boolField = false;
int intField = 7;
Mode modeField = Mode::Mid;
// A type for which the console offers no control.
std::vector<int> otherField;

// Flattens the registry into pairs of group and label, in registry order, so that one comparison
// covers both the grouping and the sequence.
std::vector<std::pair<std::string, std::string>> Layout(const CommandRegistry& registry) {
    std::vector<std::pair<std::string, std::string>> layout;
    for (const auto& group : registry) {
        for (const auto& command : group.commands) {
            layout.emplace_back(group.name, command.Label);
        }
    }
    return layout;
}

// Uses at, so an empty registry throws instead of reading out of bounds. The result points into
// the registry, which has to outlive it.
const CommandData& Only(const CommandRegistry& registry) {
    return registry.at(0).commands.at(0);
}

// Keeps only the exception entries of the log, the form in which failed commands are reported.
struct ExceptionLog {
    ExceptionLog() {
        _hook = jv::Log::AddHook([this](const jv::LogEntry& entry) {
            if (entry.type == jv::LogType::Exception) {
                messages.push_back(entry.message);
            }
        });
    }
    ~ExceptionLog() { jv::Log::RemoveHook(_hook); }
    std::vector<std::string> messages;

private:
    int _hook = 0;
};

}  // namespace

TEST(CommandRegistry, GroupsFollowThePassOrderNotTheModuleOrder) {
    ConsoleBindings bind;
    // module one
    bind.Property("flag", "PROPS", &Flag, &SetFlag);
    bind.Field("field in shared", "SHARED", &intField);
    // module two
    bind.Method("method in shared", "SHARED", &Plain);
    bind.AutoCallProperty("auto", "PROPS", &Flag, false, true);
    bind.Method("first method", "METHODS", &Plain);
    const auto layout = Layout(bind.Build());
    // Methods are placed first, whatever the order of binding, so "flag" was bound first but its
    // group comes last. Groups stand in the order in which they first receive an entry, and the
    // field joins the SHARED group that the method had already opened.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"SHARED", "method in shared"},
        {"SHARED", "field in shared"},
        {"METHODS", "first method"},
        {"PROPS", "flag"},
        {"PROPS", "auto"},
    };
    EXPECT_EQ(layout, expected);
}

TEST(CommandRegistry, AutoCallUpdateModes) {
    // The second argument wins: it gives mode 1 whatever the first one is. The first alone gives
    // mode 2, and neither gives 0.
    EXPECT_EQ(ConsoleBindings::AutoCallMode(false, false), 0);
    EXPECT_EQ(ConsoleBindings::AutoCallMode(true, false), 2);
    EXPECT_EQ(ConsoleBindings::AutoCallMode(false, true), 1);
    EXPECT_EQ(ConsoleBindings::AutoCallMode(true, true), 1);

    ConsoleBindings bind;
    bind.AutoCallProperty("plain", "G", &Flag, &SetFlag, false, false);
    // Held in a local, because the command reference taken next points into it.
    const CommandRegistry registry = bind.Build();
    const CommandData& command = Only(registry);
    EXPECT_EQ(command.UpdateMode, 0);
    // In mode 0 the property is captioned like an ordinary one. In an updating mode the caption is
    // the bare label, as the test of null values shows.
    EXPECT_EQ(CommandCaption(command), "plain <i><b>[PROPERTY]</b></i>");
    PropertyCommand property(command);
    EXPECT_TRUE(property.HasGetter());
    EXPECT_TRUE(property.HasSetter());
}

TEST(CommandRegistry, AMethodTakesTypedArgumentsWithDefaults) {
    ConsoleBindings bind;
    bind.Method("Configure", "G", &Configure,
                {{.name = "number"},
                 {.name = "fraction", .defaultValue = 1.5f},
                 {.name = "flag", .defaultValue = true},
                 {.name = "text", .defaultValue = std::string("hello")},
                 {.name = "mode", .defaultValue = EnumValue{5}, .enumMembers = ModeNames},
                 {.name = "opaque"}});
    const CommandRegistry registry = bind.Build();
    const CommandData& command = Only(registry);
    EXPECT_EQ(CommandCaption(command), "Configure <i><b>[METHOD]</b></i>");
    MethodCommand method(command);
    auto& inputs = method.Inputs();
    ASSERT_EQ(inputs.size(), 6u);
    EXPECT_EQ(inputs[0].Caption(), "number:");
    EXPECT_EQ(inputs[0].Text(), "");
    EXPECT_EQ(inputs[1].Text(), "1.5");
    EXPECT_TRUE(inputs[2].Toggle());
    EXPECT_EQ(inputs[3].Text(), "hello");
    EXPECT_EQ(inputs[4].Options(), (std::vector<std::string>{"Low", "Mid", "High"}));
    // The default is given as the value 5, while the selection is a position in the option list,
    // here 1.
    EXPECT_EQ(inputs[4].Selected(), 1);
    // The console cannot edit a raw pointer, yet the parameter keeps its place so that the
    // arguments still line up.
    EXPECT_FALSE(inputs[5].HasControl());

    inputs[0].SetText("-12");
    inputs[1].SetText("2,5");  // "," separates digit groups in a typed number
    inputs[2].Flip();
    // Position 2 is High, so the method receives the value 9.
    inputs[4].Select(2);
    method.Call();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.number, -12);
    EXPECT_FLOAT_EQ(seen.fraction, 25.0f);
    EXPECT_FALSE(seen.flag);
    EXPECT_EQ(seen.text, "hello");
    EXPECT_EQ(seen.mode, 9);
    EXPECT_EQ(seen.opaque, nullptr);  // an unsupported parameter receives nothing
}

TEST(CommandRegistry, UnreadableInputOrAThrowingCommandIsLoggedAndTheGameGoesOn) {
    ConsoleBindings bind;
    bind.Method("Configure", "G", &Configure);
    bind.Method("Throwing", "G", &Throwing);
    const CommandRegistry registry = bind.Build();
    MethodCommand configure(registry[0].commands[0]);
    MethodCommand throwing(registry[0].commands[1]);
    // Compared relatively, since other tests also call Configure and the counter is shared.
    const int callsBefore = seen.calls;
    ExceptionLog log;
    // None of these reads as an int: one is empty, one has trailing letters and one is beyond the
    // 32-bit range.
    for (const char* text : {"", "12abc", "99999999999"}) {
        configure.Inputs()[0].SetText(text);
        configure.Call();
    }
    throwing.Call();
    EXPECT_EQ(seen.calls, callsBefore);
    // Three refused calls and one that threw. The throwing command ran last, so its message has
    // index 3.
    ASSERT_EQ(log.messages.size(), 4u);
    EXPECT_NE(log.messages[3].find("command broke"), std::string::npos);
}

TEST(CommandRegistry, PropertiesShowTheirValueOrNull) {
    ConsoleBindings bind;
    bind.Property("flag", "G", &Flag, &SetFlag);
    bind.PropertyGetter("nothing", "G", &Nothing);
    bind.AutoCallProperty("nothing auto", "G", &Nothing, true, false);
    const CommandRegistry registry = bind.Build();
    PropertyCommand flag(registry[0].commands[0]);
    PropertyCommand nothing(registry[0].commands[1]);
    AutoCallPropertyCommand autoNothing(registry[0].commands[2]);

    // A placeholder stands in until the getter is called for the first time.
    EXPECT_EQ(flag.GetResult(), "get result: *Not Called Yet*");
    flag.SetterInput().Flip();
    flag.CallSetter();
    flag.CallGetter();
    EXPECT_EQ(flag.GetResult(), "get result: True");
    nothing.CallGetter();
    EXPECT_EQ(nothing.GetResult(), "get result: null");
    // Bound through PropertyGetter, so there is nothing to write with.
    EXPECT_FALSE(nothing.HasSetter());
    EXPECT_EQ(autoNothing.ValueText(), "");
    // An automatic property stays blank until its first refresh, which differs from showing "null"
    // for a missing value.
    autoNothing.Refresh();
    EXPECT_EQ(autoNothing.ValueText(), "null");
    EXPECT_EQ(CommandCaption(registry[0].commands[2]), "nothing auto");
}

TEST(CommandRegistry, FieldsFetchAndSetByType) {
    ConsoleBindings bind;
    bind.Field("float", "G", &floatField);
    bind.Field("bool", "G", &boolField);
    bind.Field("mode", "G", &modeField, ModeNames);
    bind.Field("other", "G", &otherField);
    const CommandRegistry registry = bind.Build();
    FieldCommand floats(registry[0].commands[0]);
    FieldCommand bools(registry[0].commands[1]);
    FieldCommand modes(registry[0].commands[2]);
    FieldCommand other(registry[0].commands[3]);

    // The same character is read differently in method arguments, where "2,5" became 25; here
    // "0,25" becomes 0.25.
    floats.SetText("0,25");  // a field takes "," as the decimal point
    floats.Set();
    EXPECT_FLOAT_EQ(floatField, 0.25f);

    bools.Flip();
    EXPECT_FALSE(boolField);  // not written until Set
    bools.Set();
    EXPECT_TRUE(boolField);
    // Changes the variable behind the control's back. Fetch has to discard the control's own true
    // and read the current value.
    boolField = false;
    bools.Fetch();
    EXPECT_FALSE(bools.Toggle());

    // The control starts from the field's present value: Mid is the second option.
    EXPECT_EQ(modes.Selected(), 1);
    modes.Select(0);
    modes.Set();
    EXPECT_EQ(modeField, Mode::Low);

    // The field is still listed with its caption, but without anything to edit.
    EXPECT_FALSE(other.HasControls());
    EXPECT_EQ(CommandCaption(registry[0].commands[3]), "other <i><b>[FIELD]</b></i>");
}

TEST(CommandRegistry, TheConsoleOwnCommands) {
    ConsoleBindings bind;
    InGameConsoleConfig::BindCommands(bind);
    const CommandRegistry registry = bind.Build();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"In Game Console", "Set Tracking Log Types"},
        {"In Game Console", "Set Buffered Log Count"},
        {"In Game Console", "Stop Tracking After An Exception"},
    };
    EXPECT_EQ(Layout(registry), expected);

    // A start value that the command does not send, so an event that was never raised cannot pass
    // for -5.
    int raised = -100;
    InGameConsoleConfig::MaxTrackedLogCountIsChanged.Subscribe(jv::Owner::Forever(),
                                                               [&raised](int count) { raised = count; });
    MethodCommand setCount(registry[0].commands[1]);
    setCount.Inputs()[0].SetText("-5");
    setCount.Call();
    // The negative number arrives unchanged; the command itself applies no lower limit.
    EXPECT_EQ(raised, -5);
    // The event is static and its subscription never expires, while the handler refers to a local
    // variable. Clearing it here keeps a later raise from writing to a dead stack slot.
    InGameConsoleConfig::MaxTrackedLogCountIsChanged.Clear();

    // Starts with every type included, so the check for the missing Log type proves that the event
    // delivered a new set.
    LogTypeSet types = LogTypeSet::All();
    InGameConsoleConfig::LogTypeHandlingIsChanged.Subscribe(jv::Owner::Forever(),
                                                            [&types](LogTypeSet set) { types = set; });
    MethodCommand setTypes(registry[0].commands[0]);
    // One toggle per log type. It also guards the indexed access below.
    ASSERT_EQ(setTypes.Inputs().size(), 5u);
    setTypes.Inputs()[2].Flip();  // warnings only
    setTypes.Call();
    EXPECT_TRUE(types.Contains(jv::LogType::Warning));
    EXPECT_FALSE(types.Contains(jv::LogType::Log));
    // Needed for the same reason as the clearing above: the handler writes to a local.
    InGameConsoleConfig::LogTypeHandlingIsChanged.Clear();
}
