#pragma once
// The console's log viewer: a virtualised list of one-line rows over the captured log, and below it a
// detail pane with the full message and stack trace of the row tapped last.
//
// Only the rows near the visible part of the list exist (the visible part plus VIEW_BOUNDS_TOLERANCE at
// each end); they come from a pool and go back to it, never destroyed. Row i sits 42 units below row i - 1
// and shows buffer entry i (0 = oldest). A new entry grows the content; a shift of the buffer (the oldest
// entries dropped) rewrites the texts of the existing rows in place. When the buffer shrank (its capacity
// was lowered), rows whose index is now past its end go back to the pool and the content shrinks, so no row
// shows an entry that is gone.
//
// Main thread only; the buffer is read through the console's locked reads.

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {
class Object;
class Text;
class Image;
class ScrollView;
class RectTransform;
}  // namespace jv

namespace devtools {

class InGameConsoleLogItemBehaviour : public jv::Component {
public:
    jv::Ref<jv::Text> LogText;
    jv::Ref<jv::Image> BackgroundImage;
    jv::LogEntry _log;

protected:
    void OnEnable() override;
};

class InGameConsoleLogItem {
public:
    static constexpr float LOG_ITEM_HEIGHT = 42.0f;  // canvas units
    static constexpr float kTextSize = 32.0f;        // canvas units
    static inline jv::Event<const jv::LogEntry&> LogItemClicked;

    explicit InGameConsoleLogItem(jv::Object& parent);

    int CurrentLogIndex = 0;

    void Enable();
    void Disable();
    void SetLogIndex(int index);
    void SetLog(const jv::LogEntry& entry, jv::Colour colour);
    bool Alive() const { return static_cast<bool>(_behaviour); }
    jv::Object* GetObject() const;
    const jv::LogEntry& Log() const { return _behaviour->_log; }
    jv::Text* Text() const { return _behaviour ? _behaviour->LogText.Get() : nullptr; }

private:
    static constexpr jv::Colour _bgColorOdd{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr jv::Colour _bgColorEven{0.1f, 0.1f, 0.1f, 1.0f};
    jv::Ref<InGameConsoleLogItemBehaviour> _behaviour;
};

class InGameConsoleLogItemPool {
public:
    // An idle row when one is queued, else a new one under the parent; active when returned.
    static std::unique_ptr<InGameConsoleLogItem> ProvideLogItem(jv::Object& parent);
    static void ToPool(std::unique_ptr<InGameConsoleLogItem> item);
    static std::size_t IdleCount();
    // Forgets the idle rows (their objects go with their scene); for tests.
    static void Clear();
};

class InGameConsoleLogsPanel : public jv::Component {
public:
    static constexpr float VIEW_BOUNDS_TOLERANCE = 64.0f;  // canvas units
    static constexpr float kDetailTextSize = 75.0f;        // canvas units
    static constexpr float kDetailPadding = 25.0f;         // canvas units

    // The log types' colours, indexed by the engine's numbering (error, assert, warning, log, exception).
    static jv::Colour ColourOf(jv::LogType type);

    // Creates the page under the parent on the first call (inactive); returns it on every call.
    static InGameConsoleLogsPanel& InitializePanel(jv::Object& parent);
    static InGameConsoleLogsPanel* Instance() { return _instance.Get(); }

    void InitializeLogItemsField() {}
    void InitializeLogDetailsField();
    void UpdateVisibleLogs();
    void CheckBottomWise(int first, int last);
    void CheckTopWise(int first, int last);
    void UpdateScroll(jv::vec2 ignoredPosition);

    std::optional<int> LastVisibleLogsIndex() const;
    std::optional<int> FirstVisibleLogsIndex() const;
    const std::vector<std::unique_ptr<InGameConsoleLogItem>>& VisibleLogs() const { return _visibleLogs; }
    jv::ScrollView* LogItemsScrollView() const { return _scrollRectLogItemsField.Get(); }
    jv::RectTransform* LogsContent() const { return _logsContentRT.Get(); }
    jv::Text* DetailsText() const { return _detailsText.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnNewLog();
    void ShowDetails(const jv::LogEntry& entry);
    void FitContentToBuffer();
    void DropRowsPastTheEnd(int count);
    void Show(InGameConsoleLogItem& row, int index, const jv::LogEntry& entry);

    static inline jv::Ref<InGameConsoleLogsPanel> _instance;
    jv::Ref<jv::ScrollView> _scrollRectLogItemsField;
    jv::Ref<jv::ScrollView> _scrollRectLogDetailField;
    jv::Ref<jv::RectTransform> _logsContentRT;
    float _heightOfLogsView = 0.0f;
    float _lastPosY = 0.0f;
    bool _forceCheck = false;
    std::vector<std::unique_ptr<InGameConsoleLogItem>> _visibleLogs;
    jv::Ref<jv::Text> _detailsText;
    std::vector<jv::SubscriptionId> _subscriptions;
};

}  // namespace devtools
