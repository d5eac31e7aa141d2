/*
 * Keeps a chosen index into a list of strings and builds the open list anew each time it is shown.
 * Clicks switch between Show and Hide, and a tap on a row or on the blocker also ends in Hide,
 * which drops the list canvas and the row references together. SetValue is where the index
 * changes, so clamping, caption and event stay in step.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace jv {

void Dropdown::SetValue(int index, bool notify) {
    const int count = static_cast<int>(options.size());
    // An empty list is handled apart, because std::clamp needs its upper bound to be no lower than
    // its lower one. With three options, index 7 becomes 2 and -1 becomes 0.
    const int next = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    const bool changed = next != _value;
    _value = next;
    // Refreshed even when the index stays the same, since the text behind it may have been
    // replaced. It also comes before the event, so listeners find value and caption already up to
    // date.
    ShowCaption();
    if (changed && notify) {
        ValueChanged.Raise(_value);
    }
}

void Dropdown::ShowCaption() {
    if (Text* caption = captionText.Get()) {
        // The options are public and may have shrunk since the index was clamped; the caption is
        // then blank.
        caption->text = _value < static_cast<int>(options.size()) ? options[_value] : std::string();
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowCaption();
}

void Dropdown::OnDisable() {
    // The list sits on a canvas of its own, so disabling the dropdown has to close it explicitly.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    event.used = true;
    IsOpen() ? Hide() : Show();
}

void Dropdown::Show() {
    const RectTransform* own = GetObject().Get<RectTransform>();
    if (IsOpen() || !own) {
        return;
    }
    Object& canvas = CreateCanvas(GetScene(), "Dropdown List", {.sortOrder = settings.listSortOrder});
    _list = &canvas;
    Object& blocker = CreateStretched(canvas, "Blocker");
    blocker.Add<Image>(ImageSettings{.colour = Colour(0.0f)});
    blocker.Add<Button>().Clicked.Subscribe(*this, [this] { Hide(); });

    // The list hangs below the dropdown, as wide as it, in screen pixels (the list canvas has scale 1).
    const UiRect below = own->ScreenRect();
    // The height ratio turns canvas units into screen pixels: three options of 88 units, on a
    // dropdown 100 units tall that covers 50 pixels, give 132.
    const float height = settings.optionHeight * static_cast<float>(options.size()) * (below.Height() / own->Size().y);
    Object& panel = CreateElement(canvas, "List",
                                  {.anchorMin = {0, 0},
                                   .anchorMax = {0, 0},
                                   .pivot = {0, 1},
                                   .anchoredPosition = {below.min.x, below.min.y},
                                   .sizeDelta = {below.Width(), height}});
    panel.Add<Panel>(settings.listLook);
    _optionObjects.clear();
    // The floor of 1 avoids dividing zero by zero when there are no options.
    const float rowHeight = height / std::max(static_cast<float>(options.size()), 1.0f);
    for (std::size_t i = 0; i < options.size(); ++i) {
        Object& row = CreateElement(panel, options[i],
                                    {.anchorMin = {0, 1},
                                     .anchorMax = {1, 1},
                                     .pivot = {0.5f, 1},
                                     .anchoredPosition = {0, -rowHeight * static_cast<float>(i)},
                                     .sizeDelta = {0, rowHeight}});
        row.Add<Image>(ImageSettings{.colour = Colour(1.0f, 1.0f, 1.0f, 0.0f)});
        const int index = static_cast<int>(i);
        row.Add<Button>().Clicked.Subscribe(*this, [this, index] {
            // Closing first means a ValueChanged listener finds the list closed and may open it
            // again.
            Hide();
            SetValue(index);
        });
        Object& label = CreateStretched(row, "Label");
        label.Add<Text>(TextSettings{.text = options[i],
                                     .layout = {.fontSize = settings.fontSize * (below.Height() / own->Size().y)},
                                     .look = {.colour = settings.textColour}});
        _optionObjects.emplace_back(&row);
    }
}

// Does nothing when no list is open, so OnDisable need not ask first.
void Dropdown::Hide() {
    if (Object* list = _list.Get()) {
        list->SetActive(false);
        list->Destroy();
    }
    _list.Reset();
    _optionObjects.clear();
}

std::vector<Object*> Dropdown::OptionObjects() const {
    std::vector<Object*> objects;
    for (const Ref<Object>& option : _optionObjects) {
        if (Object* object = option.Get()) {
            objects.push_back(object);
        }
    }
    return objects;
}

}  // namespace jv
