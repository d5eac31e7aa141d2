#pragma once
// A dropdown: shows the chosen option; a tap opens a list of the options below it, drawn over everything on
// its own canvas, with a blocker behind that closes it on a tap outside. Choosing an option closes the list
// and raises ValueChanged when the choice changed.

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"

namespace jv {

class Text;

struct DropdownSettings {
    float optionHeight = 88.0f;  // canvas units
    float fontSize = 40.0f;      // canvas units
    int listSortOrder = 30000;   // the open list's canvas
    PanelLook listLook{.top = Rgb(0xFFFFFF), .bottom = Rgb(0xE2E6FF), .radius = 16.0f, .outline = 4.0f};
    Colour textColour = Rgb(0x33205E);
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    explicit Dropdown(std::vector<std::string> options = {}, DropdownSettings settings = {})
        : options(std::move(options)), settings(settings) {}

    std::vector<std::string> options;
    DropdownSettings settings;
    Ref<Text> captionText;
    Event<int> ValueChanged;

    int Value() const { return _value; }
    void SetValue(int index, bool notify = true);
    bool IsOpen() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    // The option buttons of the open list (for tests and keyboards), in order.
    std::vector<Object*> OptionObjects() const;

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCaption();
    int _value = 0;
    Ref<Object> _list;
    std::vector<Ref<Object>> _optionObjects;
};

}  // namespace jv
