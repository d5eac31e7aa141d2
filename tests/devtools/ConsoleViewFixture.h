/*
 * Extends the console fixture with a fixed window size, pointer input and helpers that act on the
 * interface and then run frames. A press, each move and a release get a frame of their own, so the
 * console handles them one after another. SetUp clears the shared input and command state before
 * the console starts, and TearDown clears it again after the console has shut down. Tests call
 * Open first, and BuildRows before they search for command rows.
 */
#pragma once
// An open console with its views, driven by pointer input as a finger would.

#include <string>
#include <vector>

#include "ConsoleFixture.h"
#include "devtools/InGameConsoleCommandsPanel.h"
#include "devtools/InGameConsoleLogsPanel.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

class ConsoleViewFixture : public ConsoleFixture {
protected:
    static constexpr jv::vec2 kCorner{30.0f, 1890.0f};  // game pixels, inside the corner button

    void SetUp() override {
        jv::Screen::SetWindowSize({540, 960});
        jv::EventSystem::Instance().Reset();
        jv::EventSystem::Instance().AddRaycaster(jv::UiRaycaster::Instance());
        // The command table is not cleared here, because derived fixtures install theirs before
        // calling this SetUp.
        devtools::InGameConsoleCommands::Reset();
        ConsoleFixture::SetUp();
    }

    void TearDown() override {
        // The console is shut down first, so its table and commands are removed only when it no
        // longer runs.
        ConsoleFixture::TearDown();
        devtools::InGameConsoleCommandsPanel::SetCommandTable(nullptr);
        devtools::InGameConsoleCommands::Reset();
        jv::EventSystem::Instance().Reset();
    }

    void InputFrame() {
        // Input is delivered before the frame runs, so that frame already works with what the
        // handlers changed.
        jv::EventSystem::Instance().Update(0.0f);
        Frame();
    }

    void Tap(jv::vec2 at) {
        jv::EventSystem::Instance().PointerDown(0, at);
        InputFrame();
        jv::EventSystem::Instance().PointerUp(0, at);
        InputFrame();
    }

    void Drag(jv::vec2 from, jv::vec2 to, int steps = 8) {
        auto& events = jv::EventSystem::Instance();
        events.PointerDown(0, from);
        InputFrame();
        // The last move lands exactly on the end point, where the release follows. From 0 to 80 in
        // 8 steps the moves are 10, 20 and so on up to 80.
        for (int i = 1; i <= steps; ++i) {
            events.PointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            InputFrame();
        }
        events.PointerUp(0, to);
        InputFrame();
    }

    // Whether the console captured an entry containing the text.
    bool FlushAndFindLogged(const std::string& text) {
        Settle();
        for (int i = 0; i < static_cast<int>(devtools::InGameConsole::LogCount()); ++i) {
            if (EntryMessage(i).find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // The host is dereferenced unchecked, so use this only once Open has created the views.
    devtools::InGameConsoleView& View() { return *devtools::InGameConsoleViewManager::Host(); }
    devtools::InGameConsoleLogsPanel& Logs() { return *devtools::InGameConsoleLogsPanel::Instance(); }

    jv::vec2 CentreOf(const jv::Object& object) {
        // Layout is brought up to date first; otherwise the rectangle could date from before the
        // last change.
        jv::UiSystem::UpdateLayout();
        return object.Get<jv::RectTransform>()->ScreenRect().Centre();
    }

    // Frames until the commands panel has built every row.
    void BuildRows() {
        // The limit of 400 frames turns a build that never finishes into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 400 && !devtools::InGameConsoleCommandsPanel::RowsComplete(); ++i) {
            Frame();
        }
        ASSERT_TRUE(devtools::InGameConsoleCommandsPanel::RowsComplete());
        jv::UiSystem::UpdateLayout();
    }

    // The first object below `root` (depth first) whose name is `name` and, when given, that holds a text
    // saying `text` (itself or a child).
    static jv::Object* FindNamed(jv::Object& root, const std::string& name, const std::string& text = {}) {
        if (root.Name() == name && (text.empty() || HoldsText(root, text))) {
            return &root;
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (jv::Object* found = FindNamed(root.Child(i), name, text)) {
                return found;
            }
        }
        return nullptr;
    }

    static bool HoldsText(const jv::Object& object, const std::string& text) {
        auto* own = object.Get<jv::Text>();
        if (own && own->text == text) {
            return true;
        }
        // Only the first text found below the object is compared, and it must match completely.
        auto* inner = object.GetInChildren<jv::Text>(true);
        return inner && inner->text == text;
    }
};
