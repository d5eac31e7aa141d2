/*
 * Builds a message window as a canvas of its own and keeps a list of the windows still waiting for
 * an answer. Show creates the objects and appends an entry; a button press or CloseAll then
 * reaches Answer, which removes the entry, destroys the objects and runs the callback. The list is
 * shared by all calls and keeps opening order, so its back is the newest alert.
 */
#include "engine/ui/Alert.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace jv {
namespace {

constexpr int kAlertSortOrder = 32000;  // above every game canvas and the console
constexpr vec2 kPanelSize{860.0f, 620.0f};
constexpr vec2 kButtonSize{340.0f, 132.0f};
constexpr float kButtonGap = 40.0f;

struct OpenAlert {
    Ref<Object> root;
    LifeId owner;
    std::function<void(AlertAnswer)> answered;
};

std::vector<OpenAlert>& Open() {
    static std::vector<OpenAlert> open;
    return open;
}

// The entry leaves the list before the callback runs, so the callback may open or close other
// alerts without disturbing this one, and a second press on the same root finds nothing. It is
// moved out first because erase invalidates the iterator.
void Answer(Object* root, AlertAnswer answer) {
    auto& open = Open();
    const auto found = std::find_if(open.begin(), open.end(), [&](const OpenAlert& a) { return a.root.Get() == root; });
    if (found == open.end()) {
        return;  // already answered
    }
    OpenAlert alert = std::move(*found);
    open.erase(found);
    if (Object* object = alert.root.Get()) {
        object->SetActive(false);
        object->Destroy();
    }
    if (alert.answered && alert.owner.IsAlive()) {
        try {
            alert.answered(answer);
        } catch (const std::exception& error) {
            Log::Exception("Exception in alert answer: {}", error.what());
        }
    }
}

Text& AddText(Object& parent, const char* name, RectSettings rect, std::string text, float size, TextLook look) {
    Object& object = CreateElement(parent, name, rect);
    return object.Add<Text>(
        TextSettings{.text = std::move(text),
                     .layout = {.fontSize = size, .bestFit = true, .minSize = size * 0.5f, .maxSize = size},
                     .look = look});
}

void AddButton(Object& panel, Object& root, const std::string& label, int index, int count) {
    // Two buttons sit half a pitch either side of the centre: (340 + 40) * 0.5 = 190, so index 0
    // is centred at -190 and index 1 at 190, with inner edges at -20 and 20.
    const float offset = count == 1 ? 0.0f : (index == 0 ? -1.0f : 1.0f) * (kButtonSize.x + kButtonGap) * 0.5f;
    Object& object = CreateElement(panel, "Button",
                                   {.anchorMin = {0.5f, 0},
                                    .anchorMax = {0.5f, 0},
                                    .pivot = {0.5f, 0},
                                    .anchoredPosition = {offset, 48},
                                    .sizeDelta = kButtonSize});
    object.Add<LippedBox>(index == 0 ? ButtonLooks::Reward() : ButtonLooks::Blue());
    Ref<Object> alertRoot = &root;
    object.Add<Button>().Clicked.Subscribe(root, [alertRoot, index] { Answer(alertRoot.Get(), {.button = index}); });
    AddText(object, "Label",
            {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 8}, .sizeDelta = {-24, -24}}, label, 54,
            ChunkyLook());
}

}  // namespace

Object& Alert::Show(Scene& scene, const Owner& owner, AlertSettings settings) {
    // With one alert open the next gets 32001. After an older one is answered, a new order can
    // equal that of an alert still open; the canvas sort is stable, so the one enabled later still
    // draws in front.
    const int order = kAlertSortOrder + static_cast<int>(Open().size());
    Object& root = CreateCanvas(scene, "Alert", {.sortOrder = order, .takesInputWhileFrozen = true});
    Object& veil = CreateStretched(root, "Veil");
    veil.Add<Image>(ImageSettings{.colour = Rgb(0x241A80, 0.8f)});

    Object& panel = CreateElement(root, "Panel", {.sizeDelta = kPanelSize});
    panel.Add<Panel>(PanelLook{.top = Rgb(0xFFF8EC),
                               .bottom = Rgb(0xE2E6FF),
                               .radius = 48,
                               .outline = 8,
                               .shadowAlpha = 0.35f,
                               .shadowBlur = 24,
                               .shadowOffset = {0, -12}});
    AddText(panel, "Title",
            {.anchorMin = {0, 1},
             .anchorMax = {1, 1},
             .pivot = {0.5f, 1},
             .anchoredPosition = {0, -40},
             .sizeDelta = {-80, 110}},
            settings.title, 76, ChunkyLook());
    AddText(panel, "Message",
            {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 20}, .sizeDelta = {-100, -360}},
            settings.message, 44, {.colour = kInk});
    // An empty list still gives one button, labelled by the "OK" fallback below, so the alert can
    // be answered; of three labels the third is dropped.
    const int count = std::clamp(static_cast<int>(settings.buttons.size()), 1, 2);
    for (int i = 0; i < count; ++i) {
        AddButton(panel, root, i < static_cast<int>(settings.buttons.size()) ? settings.buttons[i] : "OK", i, count);
    }
    Open().push_back({&root, owner.Life(), std::move(settings.answered)});
    return root;
}

bool Alert::IsOpen() {
    return OpenCount() > 0;
}

std::size_t Alert::OpenCount() {
    // Entries whose objects were destroyed elsewhere are dropped without running their callback,
    // so even asking IsOpen can shorten the list.
    std::erase_if(Open(), [](const OpenAlert& alert) { return !alert.root; });
    return Open().size();
}

void Alert::CloseAll() {
    // The list is read afresh each turn, so an alert opened from a callback is closed too.
    while (!Open().empty()) {
        // Each call removes one entry, the newest live one (or one whose objects already went).
        Answer(Open().back().root.Get(), {.button = -1, .closed = true});
    }
}

}  // namespace jv
