/*
 * Finds developer console objects in the live scene tree and works them through simulated touches,
 * and reads or writes the device id file that an allow-list entry is made from. A command is
 * usually reached in two steps: CommandButton narrows the search to one block, then
 * TapCommandControl drags that button into view and taps it. The page and command steps
 * dereference the console's host or panel directly, so the console must exist before they are
 * called.
 */
#include "playtest/ConsoleSteps.h"

#include <filesystem>
#include <fstream>

#include "devtools/InGameConsoleCommandsPanel.h"
#include "devtools/StringExtensions.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "playtest/GameRun.h"
#include "playtest/TouchSteps.h"

namespace playtest {
namespace {

using Page = devtools::InGameConsoleViewManager::ActivePanelTypes;

std::filesystem::path DeviceIdFile(const std::string& dataFolder) {
    return std::filesystem::path(dataFolder) / "services" / "advertising-id.txt";
}

}  // namespace

std::string AllowListFor(const std::string& deviceId) {
    // The list holds the SHA-256 of the id, so the id must match exactly; stray whitespace would
    // give another hash.
    return R"({"_hashedIDFAs": [")" + devtools::Sha256(deviceId) + R"("]})";
}

std::optional<std::string> DeviceIdIn(const std::string& dataFolder) {
    std::ifstream file(DeviceIdFile(dataFolder));
    std::string id;
    // Extraction skips whitespace, so the newline from WriteDeviceId is dropped; a missing, empty
    // or blank file fails here.
    if (!(file >> id)) {
        return std::nullopt;
    }
    return id;
}

void WriteDeviceId(const std::string& dataFolder, const std::string& deviceId) {
    // An ofstream does not create missing folders, so the parent must exist first.
    std::filesystem::create_directories(DeviceIdFile(dataFolder).parent_path());
    std::ofstream(DeviceIdFile(dataFolder)) << deviceId << "\n";
}

jv::Object* FindNamed(jv::Object& root, const std::string& name, const std::string& text) {
    const auto* own = root.Get<jv::Text>();
    const auto* inner = root.GetInChildren<jv::Text>(true);
    const bool saysText = text.empty() || (own && own->text == text) || (inner && inner->text == text);
    if (root.Name() == name && saysText) {
        return &root;
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (jv::Object* found = FindNamed(root.Child(i), name, text)) {
            return found;
        }
    }
    return nullptr;
}

jv::Object* CommandBlock(const std::string& label) {
    jv::Object& content = devtools::InGameConsoleCommandsPanel::Instance()->Content()->GetObject();
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        jv::Object& block = content.Child(i);
        const auto* caption = block.ChildCount() > 0 ? block.Child(0).Get<jv::Text>() : nullptr;
        // A prefix match, first block wins: "Add" finds "Add Coins" even if "Add Gems" follows.
        if (caption && caption->text.rfind(label, 0) == 0) {
            return &block;
        }
    }
    return nullptr;
}

jv::Object* CommandButton(const std::string& blockLabel, const std::string& label) {
    jv::Object* block = CommandBlock(blockLabel);
    return block ? FindNamed(*block, "~commandPanelButton", label) : nullptr;
}

bool TapCommandControl(GameRun& run, const jv::Object& control) {
    if (!DragIntoView(run, *devtools::InGameConsoleCommandsPanel::Instance()->ScrollView(), control)) {
        return false;
    }
    TapObject(run, control);
    return true;
}

Page ShownPage() {
    return devtools::InGameConsoleViewManager::Host()->ActivePanel;
}

void TapCorner(GameRun& run) {
    TapObject(run, devtools::InGameConsoleViewManager::Host()->SwitchingButton->GetObject());
}

void ShowPage(GameRun& run, Page page) {
    constexpr int kPages = 3;
    // Rereads the page after each tap: from Logs to None takes two taps, and none if already
    // there. Three taps make a full cycle, so the loop then ends without reporting a page that
    // never showed.
    for (int i = 0; i < kPages && ShownPage() != page; ++i) {
        TapCorner(run);
    }
}

}  // namespace playtest
