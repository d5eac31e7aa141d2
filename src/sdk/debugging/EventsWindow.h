#pragma once
// The window of "Show Analytic Events": the analytics events sent while it is open, newest first, each with
// its time stamp and parameters. It is an interface canvas over everything of the game, the console it was
// opened from included, so a finger can use it; while it shows, a clear blocker keeps every touch from the
// game below.
//
// On a dark background over the whole canvas, from the top: "Hide" and "Close", then "Filter" and its field (an event
// shows when its name contains the text; an empty filter shows all), then the list, a scroll view 0.8 of the screen
// wide, and at its right four square buttons: the sun steps the background's alpha and "T" the texts' alpha (each by
// 0.25, wrapping past 1), "T-" and "T+" step every text size by one each frame while held, never below 1. "Hide" leaves
// only a "Show" button, and gives the game its touches back until that is pressed.
//
// The window reads the list it is given each frame and draws what is new; it never changes the list but
// for the filter. Texts use the game's own font. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace jv {
class Button;
class Image;
class Object;
class Scene;
}  // namespace jv

namespace com::quenzar::sdk {

class AnalyticsEventsList;

class EventsWindow : public jv::Component {
public:
    static constexpr int kSortOrder = 32767;  // over the console (32766)
    static constexpr const char* kCanvasName = "~BlockerCanvas";
    // The list's styles start at the immediate-mode window's sizes (titles 32, parameter names 26, values
    // 24) times this: those were pixels of a phone's screen, and taken as game pixels they show about 8
    // pixels high on a 540 x 960 window.
    static constexpr float kReadableScale = 1.5f;
    static constexpr float kTitleSize = 32.0f * kReadableScale;  // canvas units
    static constexpr float kNameSize = 26.0f * kReadableScale;
    static constexpr float kValueSize = 24.0f * kReadableScale;

    // Builds the window on a canvas of its own in the scene; `close` runs when "Close" is pressed.
    static EventsWindow& Open(jv::Scene& scene, AnalyticsEventsList& events, std::function<void()> close);

    // A text size one step further, never below 1 pixel.
    static float NextTextSize(float size, float step) { return size + step < 1.0f ? 1.0f : size + step; }

    bool Hidden() const { return _hidden; }
    float TitleSize() const { return _titleSize; }
    float BackgroundAlpha() const { return _backgroundAlpha; }
    float TextAlpha() const { return _textAlpha; }
    // The shown events' texts, newest first (for tests and tools).
    std::vector<std::string> ShownTexts() const;

protected:
    void OnLateFrame() override;

private:
    void Build(jv::Object& canvas);
    void BuildHeader(jv::Object& window);
    void BuildFilter(jv::Object& window);
    void BuildList(jv::Object& window);
    void BuildSideButtons(jv::Object& window);
    void SetHidden(bool hidden);
    void StepAlpha(float& alpha);
    void StepTextSizes(float step);
    void ShowNewEvents();
    void Rebuild();
    void Restyle();
    std::string TextOf(std::size_t filteredIndex) const;

    AnalyticsEventsList* _events = nullptr;
    std::function<void()> _close;
    bool _hidden = false;
    float _backgroundAlpha = 0.75f;
    float _textAlpha = 1.0f;
    float _titleSize = kTitleSize;
    float _nameSize = kNameSize;
    float _valueSize = kValueSize;
    std::string _shownFilter;
    std::size_t _shownCount = 0;  // filtered events that have a text
    jv::Ref<jv::Object> _blocker;
    jv::Ref<jv::Object> _window;
    jv::Ref<jv::Object> _showButton;
    jv::Ref<jv::Image> _background;
    jv::Ref<jv::Object> _content;
    jv::Ref<jv::Button> _smaller;
    jv::Ref<jv::Button> _larger;
};

}  // namespace com::quenzar::sdk
