#include "sdk/debugging/EventsWindow.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "devtools/ConsoleWidgets.h"
#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "sdk/debugging/Debugging.h"

namespace com::quenzar::sdk {
namespace {

using devtools::ConsoleWidgets;

constexpr float kTopFraction = 0.9f;            // an empty tenth of the screen above the window's rows
constexpr float kListWidthFraction = 0.8f;      // of the screen's width; the side buttons take the rest
constexpr float kFilterHeightFraction = 0.04f;  // of the screen's height
constexpr float kSideButtonFraction = 0.2f;     // of the screen's shorter side
constexpr float kButtonTextSize = 64.0f;        // canvas units
constexpr float kFilterTextSize = 64.0f;
constexpr float kRowHeight = 120.0f;  // the "Hide"/"Close" row
constexpr float kMargin = 25.0f;
constexpr float kAlphaStep = 0.25f;
constexpr float kAlphaWrap = 1.00001f;  // so that 0.75 steps to 1 before it wraps
constexpr int kEmptyLinesAfterEvent = 3;
// Where the side buttons' top edges sit, in shorter sides below the screen's middle: the sun lowest, "T+"
// highest.
constexpr float kSideButtonDrops[] = {0.1f, -0.1f, -0.3f, -0.5f};

const jv::Colour kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const jv::Colour kCyan{0.0f, 1.0f, 1.0f, 1.0f};
const jv::Colour kClear{0.0f, 0.0f, 0.0f, 0.0f};

jv::RectSettings TopLeft(jv::vec2 anchor, jv::vec2 position, jv::vec2 size) {
    return {.anchorMin = anchor,
            .anchorMax = anchor,
            .pivot = {0.0f, 1.0f},
            .anchoredPosition = position,
            .sizeDelta = size};
}

std::string ColourTag(jv::Colour colour, float alpha) {
    const auto byte = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b), byte(alpha));
}

// A row that sizes its children to what they want at once, rather than a frame after it placed them.
jv::LinearLayoutSettings SizingRow(jv::LinearLayoutSettings settings) {
    settings.controlChildWidth = true;
    settings.controlChildHeight = true;
    return settings;
}

jv::Button& NamedButton(jv::Object& parent, const char* name, const std::string& label) {
    jv::Button& button = ConsoleWidgets::CreateButton(parent, label);
    button.GetObject().SetName(name);
    if (auto* text = button.GetObject().GetInChildren<jv::Text>(true)) {
        text->layout.fontSize = kButtonTextSize;
    }
    return button;
}

}  // namespace

EventsWindow& EventsWindow::Open(jv::Scene& scene, AnalyticsEventsList& events, std::function<void()> close) {
    jv::Object& canvas = jv::CreateCanvas(scene, kCanvasName, {.sortOrder = kSortOrder});
    EventsWindow& window = canvas.Add<EventsWindow>();
    window._events = &events;
    window._close = std::move(close);
    window.Build(canvas);
    return window;
}

void EventsWindow::Build(jv::Object& canvas) {
    jv::Object& blocker = jv::CreateStretched(canvas, "~Blocker");
    blocker.Add<jv::Image>(jv::ImageSettings{.colour = kClear});
    _blocker = &blocker;

    jv::Object& window = jv::CreateStretched(canvas, "~EventsWindow");
    _window = &window;
    // Over the whole canvas whatever the resolution, so that every text of the window stands on it.
    jv::Object& background = jv::CreateStretched(window, "~Background");
    _background = &background.Add<jv::Image>(jv::ImageSettings{.colour = {0.0f, 0.0f, 0.0f, _backgroundAlpha}});
    BuildHeader(window);
    BuildFilter(window);
    BuildList(window);
    BuildSideButtons(window);

    jv::Object& show = jv::CreateElement(canvas, "~ShowRow", TopLeft({0.0f, kTopFraction}, {kMargin, 0.0f}, {0, 0}));
    show.Add<jv::RowLayout>(SizingRow({}));
    show.Add<jv::ContentSizeFitter>(jv::FitMode::PreferredSize, jv::FitMode::PreferredSize);
    NamedButton(show, "~ShowButton", "Show").Clicked.Subscribe(*this, [this] { SetHidden(false); });
    _showButton = &show;
    show.SetActive(false);
}

// "Hide" and "Close".
void EventsWindow::BuildHeader(jv::Object& window) {
    jv::Object& buttons =
        jv::CreateElement(window, "~HeaderRow", TopLeft({0.0f, kTopFraction}, {kMargin, 0.0f}, {0, kRowHeight}));
    buttons.Add<jv::RowLayout>(SizingRow({.spacing = kMargin, .childAlignment = {0.0f, 0.5f}}));
    buttons.Add<jv::ContentSizeFitter>(jv::FitMode::PreferredSize, jv::FitMode::Unconstrained);
    NamedButton(buttons, "~HideButton", "Hide").Clicked.Subscribe(*this, [this] { SetHidden(true); });
    NamedButton(buttons, "~CloseButton", "Close").Clicked.Subscribe(*this, [this] {
        if (_close) {
            _close();
        }
    });
}

// "Filter" and its field, under the header, a margin clear of the side buttons.
void EventsWindow::BuildFilter(jv::Object& window) {
    const float filterHeight = kFilterHeightFraction * jv::Screen::Height();
    const float rowWidth = kListWidthFraction * jv::Screen::Width() - 2.0f * kMargin;
    jv::Object& filter = jv::CreateElement(
        window, "~FilterRow", TopLeft({0.0f, kTopFraction}, {kMargin, -kRowHeight}, {rowWidth, filterHeight}));
    filter.Add<jv::RowLayout>(SizingRow({.spacing = kMargin, .childAlignment = {0.0f, 0.5f}, .expandHeight = true}));
    jv::Text& caption = ConsoleWidgets::CreateText(filter, kGreen, true);
    caption.layout.fontSize = kTitleSize;  // the caption is styled as the events' titles
    caption.SetText("<b>Filter</b>");
    jv::InputField& field = ConsoleWidgets::CreateInputField(filter);
    field.GetObject().SetName("~FilterField");
    // The field takes what the caption leaves of the row.
    const float captionWidth = jv::PreferredSizeOf(caption.GetObject()).x;
    field.GetObject().Get<jv::LayoutElement>()->settings.preferredWidth =
        std::max(0.0f, rowWidth - captionWidth - kMargin);
    if (jv::Text* text = field.textComponent.Get()) {
        text->layout.fontSize = kFilterTextSize;
        text->layout.horizontal = jv::HorizontalAlign::Left;
    }
    field.ValueChanged.Subscribe(*this, [this](const std::string& value) { _events->SetFilter(value); });
}

// The scroll view from under the filter to a tenth of the screen above its bottom edge.
void EventsWindow::BuildList(jv::Object& window) {
    const float top = kRowHeight + kFilterHeightFraction * jv::Screen::Height() + kMargin;
    jv::Object& view = jv::CreateElement(window, "~EventsList",
                                         {.anchorMin = {0.0f, 1.0f - kTopFraction},
                                          .anchorMax = {kListWidthFraction, kTopFraction},
                                          .pivot = {0.0f, 1.0f},
                                          .anchoredPosition = {0.0f, -top},
                                          .sizeDelta = {0.0f, -top}});
    view.Add<jv::Image>(jv::ImageSettings{.colour = kClear});
    view.Add<jv::RectMask>();
    jv::ScrollView& scroll = view.Add<jv::ScrollView>(jv::ScrollSettings{.horizontal = false, .vertical = true});
    jv::Object& content = jv::CreateElement(
        view, "~EventsContent",
        {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0.0f, 0.0f}});
    content.Add<jv::ColumnLayout>(jv::LinearLayoutSettings{
        .padding = {kMargin, kMargin, 0.0f, 0.0f},
        .controlChildWidth = true,
        .controlChildHeight = true,
        .expandWidth = true,
    });
    content.Add<jv::ContentSizeFitter>(jv::FitMode::Unconstrained, jv::FitMode::PreferredSize);
    scroll.content = content.Get<jv::RectTransform>();
    _content = &content;
}

void EventsWindow::BuildSideButtons(jv::Object& window) {
    const float shorter = std::min(jv::Screen::Width(), jv::Screen::Height());
    const float side = kSideButtonFraction * shorter;
    const char* labels[] = {"\u2600", "T", "T-", "T+"};
    const char* names[] = {"~AlphaButton", "~TextAlphaButton", "~SmallerButton", "~LargerButton"};
    jv::Button* buttons[4] = {};
    for (int k = 0; k < 4; ++k) {
        jv::Object& slot = jv::CreateElement(
            window, names[k],
            TopLeft({kListWidthFraction, 0.5f}, {0.0f, -kSideButtonDrops[k] * shorter}, {side, side}));
        slot.Add<jv::Image>(jv::ImageSettings{.colour = {1.0f, 1.0f, 1.0f, 1.0f}});
        buttons[k] = &slot.Add<jv::Button>();
        jv::Text& label = ConsoleWidgets::CreateStretchText(slot);
        label.layout.fontSize = kButtonTextSize;
        label.SetText(labels[k]);
    }
    buttons[0]->Clicked.Subscribe(*this, [this] {
        StepAlpha(_backgroundAlpha);
        if (jv::Image* background = _background.Get()) {
            background->colour.a = _backgroundAlpha;
        }
    });
    buttons[1]->Clicked.Subscribe(*this, [this] {
        StepAlpha(_textAlpha);
        Restyle();
    });
    _smaller = buttons[2];
    _larger = buttons[3];
}

void EventsWindow::SetHidden(bool hidden) {
    _hidden = hidden;
    _window->SetActive(!hidden);
    _blocker->SetActive(!hidden);
    _showButton->SetActive(hidden);
}

void EventsWindow::StepAlpha(float& alpha) {
    alpha = std::fmod(alpha + kAlphaStep, kAlphaWrap);
}

void EventsWindow::StepTextSizes(float step) {
    _titleSize = NextTextSize(_titleSize, step);
    _nameSize = NextTextSize(_nameSize, step);
    _valueSize = NextTextSize(_valueSize, step);
    Restyle();
}

// A held "T-" or "T+" steps once a frame; new events and a changed filter show in the frame they come.
void EventsWindow::OnLateFrame() {
    if (_hidden) {
        return;
    }
    if (_smaller && _smaller->IsPressed()) {
        StepTextSizes(-1.0f);
    }
    if (_larger && _larger->IsPressed()) {
        StepTextSizes(1.0f);
    }
    ShowNewEvents();
}

// The filtered list only grows at its front while its filter stays; a new filter rebuilds it.
void EventsWindow::ShowNewEvents() {
    if (_events->Filter() != _shownFilter) {
        Rebuild();
        return;
    }
    const std::size_t count = _events->Filtered().size();
    if (count < _shownCount) {
        Rebuild();
        return;
    }
    for (std::size_t i = count - _shownCount; i > 0; --i) {
        jv::Text& text = ConsoleWidgets::CreateStretchText(*_content, std::nullopt, true);
        text.GetObject().SetName("~EventText");
        text.layout.horizontal = jv::HorizontalAlign::Left;
        text.layout.vertical = jv::VerticalAlign::Top;
        text.GetObject().SetAsFirstSibling();
        ++_shownCount;
        text.SetText(TextOf(i - 1));
    }
}

// Texts on their way out stay children until the frame ends, after every new one (those go in front).
void EventsWindow::Rebuild() {
    for (std::size_t i = _content->ChildCount(); i > 0; --i) {
        jv::Object& child = _content->Child(i - 1);
        child.SetActive(false);
        child.Destroy();
    }
    _shownCount = 0;
    _shownFilter = _events->Filter();
    ShowNewEvents();
}

void EventsWindow::Restyle() {
    for (std::size_t i = 0; i < _content->ChildCount() && i < _shownCount; ++i) {
        if (auto* text = _content->Child(i).Get<jv::Text>()) {
            text->SetText(TextOf(i));
        }
    }
}

// The event's name and stamp in green, then a cyan line for each parameter and three empty lines.
std::string EventsWindow::TextOf(std::size_t filteredIndex) const {
    const AnalyticsEventsList::Shown& shown = _events->Filtered()[filteredIndex];
    std::string text = fmt::format("<color={}><size={:.0f}><b>{} [{}]</b></size></color>",
                                   ColourTag(kGreen, _textAlpha), _titleSize, shown.name, shown.stamp);
    const std::string cyan = ColourTag(kCyan, _textAlpha);
    if (shown.parameters) {
        for (const auto& [name, value] : *shown.parameters) {
            text += fmt::format("\n<color={}><size={:.0f}><b>{} :</b></size><size={:.0f}>{}</size></color>", cyan,
                                _nameSize, name, _valueSize, ToText(value));
        }
    }
    for (int line = 0; line < kEmptyLinesAfterEvent; ++line) {
        text += fmt::format("\n<size={:.0f}> </size>", _valueSize);
    }
    return text;
}

std::vector<std::string> EventsWindow::ShownTexts() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; _content && i < _content->ChildCount(); ++i) {
        const jv::Object& child = _content->Child(i);
        const auto* text = child.Get<jv::Text>();
        if (text && child.ActiveSelf() && !child.PendingDestroy()) {
            texts.push_back(text->text);
        }
    }
    return texts;
}

}  // namespace com::quenzar::sdk
