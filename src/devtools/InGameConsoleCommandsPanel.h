#pragma once
// The console page that lists the registered commands: a header text per group and, per command, a
// coloured block with its caption and the controls of its kind (CommandControls.h says what they do).
//
// The panel is made once, inactive, when the console's views are built; making it gathers the commands
// (the application's command table, see SetCommandTable) and queues the row building for the main thread.
// The rows then appear one small step a frame (a header, or a block's caption, or a block's rows), whether
// or not the panel is shown. Block colours alternate through the whole list, the first block even.
//
// While the panel is active it raises OnUpdate every frame and OnEnable each time it becomes active;
// auto-call properties refresh their value text on one of them.

#include <functional>
#include <vector>

#include "devtools/ConsoleBindings.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/UiGeometry.h"

namespace jv {
class Object;
class ScrollView;
class RectTransform;
}  // namespace jv

namespace devtools {

class InGameConsoleCommandsPanel : public jv::Component {
public:
    static inline jv::Event<> _onUpdate;
    static inline jv::Event<> _onEnable;

    static constexpr float _rowHeight = 96.0f;                  // canvas units
    static constexpr float kContentTopMarginFraction = 0.075f;  // of the scroll view's height
    static constexpr float kGridRowSpacing = 5.0f;              // canvas units
    static constexpr jv::Colour _containerOddBGColor{0.4f, 0.2f, 0.7f, 1.0f};
    static constexpr jv::Colour _containerEvenBGColor{0.4f, 0.4f, 0.7f, 1.0f};
    static constexpr jv::Colour _fetchButtonColor{1.0f, 0.4f, 0.4f, 1.0f};
    static constexpr jv::Colour _setButtonColor{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr jv::Colour _callButtonColor{1.0f, 0.5f, 1.0f, 1.0f};
    static constexpr jv::Colour _boolToggleTextColor{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr jv::Colour _boolToggleBGColor{0.5f, 0.5f, 0.5f, 1.0f};

    // The commands the panel lists: the application's table (RegisterConsoleCommands). Set before the
    // console's views are built; without one the panel lists nothing.
    static void SetCommandTable(InGameConsoleCommands::CommandTable table);

    // Creates the panel under the parent on the first call (inactive) and returns it; later calls return it.
    static InGameConsoleCommandsPanel& InitializePanel(jv::Object& parent);
    static InGameConsoleCommandsPanel* Instance() { return _instance.Get(); }
    // The row-building routine, queued when the panel is made.
    static jv::Routine InitializeCommandItemsField();
    // True once every row has been built.
    static bool RowsComplete() { return _rowsComplete; }

    jv::ScrollView* ScrollView() const { return _scrollCommandItemsField.Get(); }
    jv::RectTransform* Content() const { return _commandsContentRT.Get(); }

protected:
    void OnEnable() override { _onEnable.Raise(); }
    void OnFrame() override { _onUpdate.Raise(); }

private:
    static void BuildRows(jv::Object& block, const CommandData& command);

    static inline jv::Ref<InGameConsoleCommandsPanel> _instance;
    static inline bool _rowsComplete = false;
    jv::Ref<jv::ScrollView> _scrollCommandItemsField;
    jv::Ref<jv::RectTransform> _commandsContentRT;
};

}  // namespace devtools
