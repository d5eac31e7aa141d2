/*
 * Shows the log buffer as a scrolling list in which only the entries near the view have row
 * objects, with the clicked entry's full text below. Buffer and scroll events lead to
 * UpdateScroll, which works out the wanted index range and lets CheckBottomWise and CheckTopWise
 * return rows to a shared pool and take others from it. The visible rows are kept in ascending
 * index order, and both checks depend on that. A click travels from the row through the
 * LogItemClicked event to ShowDetails.
 */
#include "devtools/InGameConsoleLogsPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "devtools/InGameConsole.h"
#include "devtools/ListExtensions.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace devtools {
namespace {

constexpr jv::Colour kPanelBackground{0.0f, 0.0f, 0.0f, 0.87f};
constexpr jv::Colour kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kDetailPaddingObjectHeight = 25.0f;  // canvas units
constexpr float kPressedLift = 0.15f;                // a pressed row's background, lighter by this

// Error, assert, warning, log, exception.
constexpr std::array<jv::Colour, 5> kColorMapping{
    jv::Colour{1.0f, 0.0f, 0.0f, 1.0f}, jv::Colour{1.0f, 0.1f, 0.7f, 1.0f}, jv::Colour{1.0f, 0.5f, 0.3f, 1.0f},
    jv::Colour{1.0f, 1.0f, 1.0f, 1.0f}, jv::Colour{1.0f, 0.0f, 1.0f, 1.0f}};

// Holds the rows that are out of use and owns them; the mutex must be held for each access to the
// deque.
struct Pool {
    std::mutex _asyncMutex;
    std::deque<std::unique_ptr<InGameConsoleLogItem>> _inPoolLogItems;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// The bounds are fractions of the parent's height, measured from its bottom. With a zero size
// delta the anchors alone set the size: Band(0.1, 0.9) covers the middle 80 percent.
jv::RectSettings Band(float bottom, float top) {
    return {.anchorMin = {0.0f, bottom}, .anchorMax = {1.0f, top}, .sizeDelta = {0.0f, 0.0f}};
}

// Anchors and pivot sit on the parent's top edge, so a greater height extends the strip downwards
// and a negative y moves it down.
jv::RectSettings TopStrip(float height) {
    return {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0.0f, height}};
}

// A vertical scroll view with a clipping mask over a band of the parent, and its content.
jv::ScrollView& CreateScrollView(jv::Object& parent, const char* name, const char* contentName, float bottom,
                                 float top) {
    jv::Object& view = jv::CreateElement(parent, name, Band(bottom, top));
    view.Add<jv::Image>(jv::ImageSettings{.colour = kClear});
    view.Add<jv::RectMask>();
    jv::ScrollView& scroll = view.Add<jv::ScrollView>(jv::ScrollSettings{.horizontal = false, .vertical = true});
    // The content starts with no height. InitializePanel and FitContentToBuffer size the list's
    // content, and a size fitter does it for the details.
    jv::Object& content = jv::CreateElement(view, contentName, TopStrip(0.0f));
    content.Add<jv::Image>(jv::ImageSettings{.colour = kClear, .raycastTarget = false});
    scroll.content = content.Get<jv::RectTransform>();
    return scroll;
}

bool IsBold(jv::LogType type) {
    return type == jv::LogType::Exception || type == jv::LogType::Assert;
}

}  // namespace

// ----- rows -----

void InGameConsoleLogItemBehaviour::OnEnable() {
    GetObject().SetLocalScale(jv::vec3(1.0f));
}

// A new row stays inactive and without an entry until ProvideLogItem enables it and Show fills it.
// The click handler reads the stored entry at the time of the click, so a reused row reports the
// entry it shows now.
InGameConsoleLogItem::InGameConsoleLogItem(jv::Object& parent) {
    jv::Object& row = jv::CreateElement(parent, "~LogItem", TopStrip(LOG_ITEM_HEIGHT));
    auto& behaviour = row.Add<InGameConsoleLogItemBehaviour>();
    jv::Object& background = jv::CreateStretched(row, "~LogItemBG");
    behaviour.BackgroundImage = &background.Add<jv::Image>(jv::ImageSettings{.colour = _bgColorEven});
    background.Add<jv::Button>().Clicked.Subscribe(
        behaviour, [&behaviour] { InGameConsoleLogItem::LogItemClicked.Raise(behaviour._log); });
    jv::Object& text = jv::CreateStretched(row, "~LogItemText");
    jv::TextSettings settings;
    settings.layout.fontSize = kTextSize;
    settings.layout.horizontal = jv::HorizontalAlign::Left;
    settings.layout.wrap = false;
    settings.layout.richText = false;
    behaviour.LogText = &text.Add<jv::Text>(std::move(settings));
    _behaviour = &behaviour;
    row.SetActive(false);
}

// Returns null when the row has no behaviour; Enable, Disable and SetLogIndex then leave the scene
// alone.
jv::Object* InGameConsoleLogItem::GetObject() const {
    return _behaviour ? &_behaviour->GetObject() : nullptr;
}

void InGameConsoleLogItem::Enable() {
    if (jv::Object* object = GetObject()) {
        object->SetActive(true);
    }
}

void InGameConsoleLogItem::Disable() {
    if (jv::Object* object = GetObject()) {
        object->SetActive(false);
    }
}

void InGameConsoleLogItem::SetLogIndex(int index) {
    // Stored before the object is looked up, because the visible range is worked out from this
    // number even if the row has no object.
    CurrentLogIndex = index;
    jv::Object* object = GetObject();
    if (!object) {
        return;
    }
    auto* rect = object->Get<jv::RectTransform>();
    // Rows are placed by index and not by a layout: row 0 touches the content's top and row 3
    // starts three row heights below it.
    rect->anchoredPosition = {0.0f, -LOG_ITEM_HEIGHT * static_cast<float>(index)};
    rect->sizeDelta.y = LOG_ITEM_HEIGHT;
    const jv::Colour background = index % 2 == 0 ? _bgColorEven : _bgColorOdd;
    _behaviour->BackgroundImage->colour = background;
    // The row's button shows its state on the background: keep its resting look the row's colour.
    if (auto* button = _behaviour->BackgroundImage->GetObject().Get<jv::Button>()) {
        button->look.normal = background;
        button->look.pressed = jv::Colour(jv::vec3(background) + jv::vec3(kPressedLift), 1.0f);
    }
}

void InGameConsoleLogItem::SetLog(const jv::LogEntry& entry, jv::Colour colour) {
    if (!_behaviour) {
        return;
    }
    // The row keeps the entry for its click handler, since the details need the stack trace as
    // well as the message shown here.
    _behaviour->_log = entry;
    jv::Text& text = *_behaviour->LogText;
    text.look.colour = colour;
    text.SetText(IsBold(entry.type) ? "<b>" + entry.message + "</b>" : entry.message);
    // Rich text is on only for the bold types, which need their tags read; in other rows, tags
    // inside a message appear as plain characters.
    text.layout.richText = IsBold(entry.type);
}

// Prefers an idle row and makes one only when the pool has none left alive; the parent matters
// only in that second case. Dead rows met on the way are discarded. The lock covers just the
// search, so building and enabling a row happen outside it.
std::unique_ptr<InGameConsoleLogItem> InGameConsoleLogItemPool::ProvideLogItem(jv::Object& parent) {
    std::unique_ptr<InGameConsoleLogItem> item;
    {
        Pool& pool = ThePool();
        std::lock_guard lock(pool._asyncMutex);
        while (!item && !pool._inPoolLogItems.empty()) {
            item = DequeueFromList(pool._inPoolLogItems);
            if (!item->Alive()) {
                item.reset();
            }
        }
    }
    if (!item) {
        item = std::make_unique<InGameConsoleLogItem>(parent);
    }
    item->Enable();
    return item;
}

// Takes ownership of the row, which must not be null. It is disabled before it enters the pool, so
// an idle row is not left on display.
void InGameConsoleLogItemPool::ToPool(std::unique_ptr<InGameConsoleLogItem> item) {
    item->Disable();
    Pool& pool = ThePool();
    std::lock_guard lock(pool._asyncMutex);
    EnqueueToList(pool._inPoolLogItems, std::move(item));
}

std::size_t InGameConsoleLogItemPool::IdleCount() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool._asyncMutex);
    return pool._inPoolLogItems.size();
}

void InGameConsoleLogItemPool::Clear() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool._asyncMutex);
    pool._inPoolLogItems.clear();
}

// ----- the page -----

jv::Colour InGameConsoleLogsPanel::ColourOf(jv::LogType type) {
    // The conversion to an unsigned type turns a negative value into a huge one, so a single
    // comparison catches numbers on both sides of the table. Those get entry 3, the white of plain
    // logs.
    const auto index = static_cast<std::size_t>(type);
    return index < kColorMapping.size() ? kColorMapping[index] : kColorMapping[3];
}

// Builds the page on the first call and returns the same one while it exists. The list fills the
// upper half and the details the lower half.
InGameConsoleLogsPanel& InGameConsoleLogsPanel::InitializePanel(jv::Object& parent) {
    if (InGameConsoleLogsPanel* existing = _instance.Get()) {
        return *existing;
    }
    jv::Object& object = jv::CreateElement(parent, "~LogsPanel", Band(0.1f, 0.9f));
    object.Add<jv::Image>(jv::ImageSettings{.colour = kPanelBackground});
    InGameConsoleLogsPanel& panel = object.Add<InGameConsoleLogsPanel>();
    _instance = &panel;

    jv::ScrollView& list = CreateScrollView(object, "~LogItemsScrollRect", "~LogItemsScrollRectContent", 0.5f, 1.0f);
    jv::ScrollView& details =
        CreateScrollView(object, "~LogDetailScrollRect", "~LogDetailsScrollRectContent", 0.0f, 0.5f);
    panel._scrollRectLogItemsField = &list;
    panel._scrollRectLogDetailField = &details;
    panel._logsContentRT = list.content;
    // The view's height is measured here once; FitContentToBuffer and UpdateScroll use this stored
    // value from then on.
    panel._heightOfLogsView = list.GetObject().Get<jv::RectTransform>()->Size().y;
    panel._logsContentRT->sizeDelta.y = panel._heightOfLogsView;

    InGameConsole::LogCountChanged.Subscribe(panel, [&panel] { panel.OnNewLog(); });
    InGameConsole::LogsShifted.Subscribe(panel, [&panel] { panel.UpdateVisibleLogs(); });
    panel.InitializeLogDetailsField();
    object.SetActive(false);
    list.ValueChanged.Subscribe(panel, [&panel](jv::vec2 position) { panel.UpdateScroll(position); });
    return panel;
}

void InGameConsoleLogsPanel::InitializeLogDetailsField() {
    jv::RectTransform* content = _scrollRectLogDetailField->content.Get();
    jv::Object& contentObject = content->GetObject();
    jv::CreateElement(contentObject, "~PaddingObject", TopStrip(kDetailPaddingObjectHeight))
        .Add<jv::LayoutElement>(jv::LayoutElementSettings{.preferredHeight = kDetailPaddingObjectHeight});
    jv::Object& textObject = jv::CreateElement(contentObject, "~LogDetailText", TopStrip(kDetailTextSize));
    jv::TextSettings settings;
    settings.layout.fontSize = kDetailTextSize;
    settings.layout.horizontal = jv::HorizontalAlign::Left;
    settings.layout.vertical = jv::VerticalAlign::Top;
    _detailsText = &textObject.Add<jv::Text>(std::move(settings));
    // The text sets its own height from its wording, because the column below controls only the
    // width of its children.
    textObject.Add<jv::ContentSizeFitter>(jv::FitMode::Unconstrained, jv::FitMode::PreferredSize);
    contentObject.Add<jv::ColumnLayout>(jv::LinearLayoutSettings{
        .padding = {kDetailPadding, kDetailPadding, 0.0f, 0.0f},
        .controlChildWidth = true,
        .controlChildHeight = false,
        .expandWidth = true,
    });
    // The content in turn takes the height of the column, which gives the scroll view its range.
    contentObject.Add<jv::ContentSizeFitter>(jv::FitMode::Unconstrained, jv::FitMode::PreferredSize);
    InGameConsoleLogItem::LogItemClicked.Subscribe(*this, [this](const jv::LogEntry& entry) { ShowDetails(entry); });
}

void InGameConsoleLogsPanel::ShowDetails(const jv::LogEntry& entry) {
    jv::Text& text = *_detailsText;
    text.SetText("");
    text.look.colour = ColourOf(entry.type);
    text.SetText("<b>" + entry.message + "</b>\n" + "<size=32>" + entry.stackTrace + "</size>");
    // The layout runs from the inside out: the text must have its new height before the parent's
    // column is laid out around it, or the content would be sized for the previous entry.
    jv::LayoutPass(text.GetObject());
    if (jv::Object* parent = text.GetObject().Parent()) {
        jv::LayoutPass(*parent);
    }
}

void InGameConsoleLogsPanel::OnNewLog() {
    FitContentToBuffer();
    // A new entry changes the range without moving the content. With an unchanged y, UpdateScroll
    // would check only the top end and the new row would not be appended at the bottom.
    _forceCheck = true;
    UpdateScroll(jv::vec2(0.0f));
}

void InGameConsoleLogsPanel::FitContentToBuffer() {
    const auto count = static_cast<float>(InGameConsole::LogCount());
    // The content is never shorter than the view, even when the buffer holds few entries or none.
    _logsContentRT->sizeDelta.y = std::max(_heightOfLogsView, count * InGameConsoleLogItem::LOG_ITEM_HEIGHT);
}

// Turns the content's offset into a range of indices and updates the end that the movement
// uncovers. The position argument is unused; the offset is read from the content.
void InGameConsoleLogsPanel::UpdateScroll(jv::vec2 /*ignoredPosition*/) {
    const float y = _logsContentRT->anchoredPosition.y;
    const float height = _heightOfLogsView;
    const float item = InGameConsoleLogItem::LOG_ITEM_HEIGHT;
    // As an example, take rows 50 high, a view of 200, a tolerance of 50 and y at 120: first is
    // ceil(70 / 50) = 2 and last is ceil(370 / 50) = 8. The range is not clamped to the buffer;
    // the checks skip an index for which TryGetLogItem returns false.
    const int first = static_cast<int>(std::ceil((y - VIEW_BOUNDS_TOLERANCE) / item));
    const int last = static_cast<int>(std::ceil((y + height + VIEW_BOUNDS_TOLERANCE) / item));
    // A forced check handles both ends, since the buffer may have changed without any scrolling.
    if (_forceCheck) {
        CheckBottomWise(first, last);
        CheckTopWise(first, last);
        // A growing y means the content moved up, so later entries come into view at the bottom.
        _forceCheck = false;
    } else if (y > _lastPosY) {
        CheckBottomWise(first, last);
    } else {
        CheckTopWise(first, last);
    }
    _lastPosY = y;
}

void InGameConsoleLogsPanel::Show(InGameConsoleLogItem& row, int index, const jv::LogEntry& entry) {
    row.SetLog(entry, ColourOf(entry.type));
    row.SetLogIndex(index);
}

// Returns rows before the range to the pool, then appends the missing later ones. With rows 4 to 9
// visible and a range of 6 to 12, rows 4 and 5 go and 10, 11 and 12 are added.
void InGameConsoleLogsPanel::CheckBottomWise(int first, int last) {
    while (!_visibleLogs.empty() && _visibleLogs.front()->CurrentLogIndex < first) {
        InGameConsoleLogItemPool::ToPool(std::move(_visibleLogs.front()));
        _visibleLogs.erase(_visibleLogs.begin());
    }
    // After a jump that leaves no row in place, filling starts at the range's own beginning.
    const int start = _visibleLogs.empty() ? first : std::max(first, *LastVisibleLogsIndex() + 1);
    jv::LogEntry entry;
    for (int index = start; index <= last; ++index) {
        if (InGameConsole::TryGetLogItem(index, entry)) {
            auto row = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT->GetObject());
            Show(*row, index, entry);
            _visibleLogs.push_back(std::move(row));
        }
    }
}

// The mirror image of CheckBottomWise. With rows 6 to 12 visible and a range of 3 to 9, rows 12,
// 11 and 10 go, then 5, 4 and 3 are added.
void InGameConsoleLogsPanel::CheckTopWise(int first, int last) {
    while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex > last) {
        InGameConsoleLogItemPool::ToPool(std::move(_visibleLogs.back()));
        _visibleLogs.pop_back();
    }
    const int start = _visibleLogs.empty() ? last : std::min(last, *FirstVisibleLogsIndex() - 1);
    jv::LogEntry entry;
    // Counting down while inserting at the front keeps the list in ascending order.
    for (int index = start; index >= first; --index) {
        if (InGameConsole::TryGetLogItem(index, entry)) {
            auto row = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT->GetObject());
            Show(*row, index, entry);
            _visibleLogs.insert(_visibleLogs.begin(), std::move(row));
        }
    }
}

// Rows keep their index and place here; only the entry shown at that index is read again.
void InGameConsoleLogsPanel::UpdateVisibleLogs() {
    const auto count = static_cast<int>(InGameConsole::LogCount());
    // Must be determined before the surplus rows are dropped, as dropping them removes the
    // evidence. With no visible rows the value -1 is below any count, so nothing counts as shrunk.
    const bool shrank = LastVisibleLogsIndex().value_or(-1) >= count;
    DropRowsPastTheEnd(count);
    FitContentToBuffer();
    jv::LogEntry entry;
    for (auto& row : _visibleLogs) {
        if (InGameConsole::TryGetLogItem(row->CurrentLogIndex, entry)) {
            row->SetLog(entry, ColourOf(entry.type));
        }
    }
    if (shrank) {
        _scrollRectLogItemsField->ScrollBy(jv::vec2(0.0f));  // back inside the shorter content
        // The scroll position may have been moved back, so both ends of the range need filling.
        _forceCheck = true;
        UpdateScroll(jv::vec2(0.0f));
    }
}

// A lowered capacity shortens the buffer: rows past its end would read entries that are gone.
void InGameConsoleLogsPanel::DropRowsPastTheEnd(int count) {
    // With ascending indices the loop can stop at the first row that fits: for a count of 10 and
    // rows 6 to 12, it drops 12, 11 and 10.
    while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex >= count) {
        InGameConsoleLogItemPool::ToPool(std::move(_visibleLogs.back()));
        _visibleLogs.pop_back();
    }
}

// The last element has the highest index because of the ascending order. Callers must deal with
// the empty result or rule it out first, as the two checks do.
std::optional<int> InGameConsoleLogsPanel::LastVisibleLogsIndex() const {
    if (_visibleLogs.empty()) {
        return std::nullopt;
    }
    return _visibleLogs.back()->CurrentLogIndex;
}

std::optional<int> InGameConsoleLogsPanel::FirstVisibleLogsIndex() const {
    if (_visibleLogs.empty()) {
        return std::nullopt;
    }
    return _visibleLogs.front()->CurrentLogIndex;
}

void InGameConsoleLogsPanel::OnDestroy() {
    // The pool is a static that outlives the panel, so its idle rows must be released here
    // together with the visible ones.
    _visibleLogs.clear();
    InGameConsoleLogItemPool::Clear();
}

}  // namespace devtools
