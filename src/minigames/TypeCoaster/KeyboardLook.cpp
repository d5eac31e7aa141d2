// The keyboard's objects: a panel (the background key), four rows, and for each key its box, caption,
// preview bubble and touch area; the captions and bubbles sit in rows of their own, over all the keys. Row widths
// follow the portrait canvas of 1080 units.

#include "minigames/TypeCoaster/KeyboardLook.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "components/Keyboard.h"
#include "components/KeyboardFunction.h"
#include "core/PlayerInputBase.h"
#include "engine/base/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace MiniGames::TypeCoaster_Minigame {
namespace {

using namespace VirtualKeyboard;

constexpr float kKeyWidth = 98.0f;
constexpr float kKeyHeight = 124.0f;
constexpr float kWideKey = 150.0f;
constexpr float kSpaceKey = 520.0f;
constexpr float kKeyGap = 8.0f;
constexpr float kRowGap = 18.0f;
constexpr float kCaptionSize = 62.0f;
constexpr float kCommandCaptionSize = 40.0f;
constexpr float kPreviewSize = 150.0f;
constexpr float kPreviewCaption = 96.0f;

const jv::Colour kPanel = jv::Rgb(0x6555CC);
const jv::Colour kKeyFace = jv::Rgb(0xFFF8EC);
const jv::Colour kCommandFace = jv::Rgb(0xD6CCFA);
const jv::Colour kPressed = jv::Rgb(0xFFD22E);
const jv::Colour kInk = jv::Rgb(0x33205E);
const jv::Colour kExpectedGlow = jv::Rgb(0xFFE27A);
constexpr float kGlowInset = 6.0f;
constexpr float kPanelCorner = 40.0f;
const glm::vec4 kWholeScreen{0.0f, 0.0f, 1.0f, 1.0f};

struct KeyShape {
    KeyCode code = KeyCode::Normal;
    std::string caption;  // command keys' fixed captions
    float width = kKeyWidth;
};

std::vector<KeyConversion> Conversions(const std::string& letters, const std::string& numbers,
                                       const std::string& symbols) {
    std::vector<KeyConversion> row;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        row.push_back({std::string(1, letters[i]), std::string(1, numbers[i]), std::string(1, symbols[i])});
    }
    return row;
}

jv::Text& AddCaption(jv::Object& parent, const std::string& text, float size, jv::Colour colour) {
    return jv::CreateStretched(parent, "Caption")
        .Add<jv::Text>(
            jv::TextSettings{.text = text, .layout = {.fontSize = size, .wrap = false}, .look = {.colour = colour}});
}

jv::CanvasGroup& AddPreview(jv::Object& key, jv::Text*& caption) {
    jv::Object& bubble = jv::CreateElement(key, "KeyUp",
                                           {.anchorMin = {0.5f, 1.0f},
                                            .anchorMax = {0.5f, 1.0f},
                                            .anchoredPosition = {0.0f, kPreviewSize * 0.6f},
                                            .sizeDelta = {kPreviewSize, kPreviewSize}});
    auto& group = bubble.Add<jv::CanvasGroup>(jv::CanvasGroupSettings{.alpha = 0.0f, .blocksRaycasts = false});
    bubble.Add<jv::Image>(jv::ImageSettings{.colour = kKeyFace, .cornerRadius = 36.0f, .raycastTarget = false});
    caption = &AddCaption(bubble, "", kPreviewCaption, kInk);
    return group;
}

// A key's face, glow and touch area go in `row`; its caption and preview bubble in the matching cell of
// `captions`, a copy of the row laid over it, so that the interface draws all faces and then all captions
// rather than switching between boxes and glyphs at every key.
void AddKey(jv::Object& row, jv::Object& captions, const KeyShape& shape) {
    const bool character = shape.code == KeyCode::Normal;
    const jv::LayoutElementSettings size{.preferredWidth = shape.width, .preferredHeight = kKeyHeight};
    jv::Object& key =
        jv::CreateElement(row, character ? "Key" : shape.caption, {.sizeDelta = {shape.width, kKeyHeight}});
    key.Add<jv::Image>(jv::ImageSettings{
        .colour = character ? kKeyFace : kCommandFace, .cornerRadius = 22.0f, .raycastTarget = false});
    key.Add<jv::LayoutElement>(size);
    if (character) {
        jv::Object& glow = jv::CreateStretched(key, "Glow");
        glow.Get<jv::RectTransform>()->Stretch(jv::vec2(kGlowInset), jv::vec2(kGlowInset));
        glow.Add<jv::Image>(jv::ImageSettings{.colour = kExpectedGlow, .cornerRadius = 18.0f, .raycastTarget = false});
        glow.SetActive(false);
    }
    jv::Object& cell = jv::CreateElement(captions, "Cell", {.sizeDelta = {shape.width, kKeyHeight}});
    cell.Add<jv::LayoutElement>(size);
    jv::Text& caption = AddCaption(cell, shape.caption, character ? kCaptionSize : kCommandCaptionSize, kInk);
    jv::CanvasGroup* preview = nullptr;
    jv::Text* previewCaption = nullptr;
    if (character) {
        preview = &AddPreview(cell, previewCaption);
    }
    jv::Object& area = jv::CreateStretched(key, "Touch");
    area.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    area.Add<jv::LayoutElement>(jv::LayoutElementSettings{.ignoreLayout = true});
    auto& input = area.Add<MiniGameSystem::EasyInputManager>();
    key.Add<KeyFunction>(KeyFunctionSettings{.keyCode = shape.code,
                                             .keyUpCanvas = preview,
                                             .text = &caption,
                                             .textKeyUp = previewCaption,
                                             .keyInput = &input,
                                             .bgPressedColor = kPressed});
}

// A row of keys laid out across the panel, `index` rows from its top.
jv::Object& AddRowFrame(jv::Object& panel, const std::string& name, int index) {
    const float top = -kRowGap - static_cast<float>(index) * (kKeyHeight + kRowGap);
    jv::Object& row = jv::CreateElement(panel, name,
                                        {.anchorMin = {0.0f, 1.0f},
                                         .anchorMax = {1.0f, 1.0f},
                                         .pivot = {0.5f, 1.0f},
                                         .anchoredPosition = {0.0f, top},
                                         .sizeDelta = {0.0f, kKeyHeight}});
    row.Add<jv::LayoutElement>(jv::LayoutElementSettings{.ignoreLayout = true});
    row.Add<jv::RowLayout>(jv::LinearLayoutSettings{
        .spacing = kKeyGap, .childAlignment = {0.5f, 0.5f}, .controlChildWidth = true, .controlChildHeight = true});
    return row;
}

jv::Object& AddRow(jv::Object& panel, jv::Object& captions, int index, const std::vector<KeyShape>& keys) {
    const std::string number = std::to_string(index + 1);
    jv::Object& row = AddRowFrame(panel, "Row" + number, index);
    jv::Object& captionRow = AddRowFrame(captions, "Captions" + number, index);
    for (const KeyShape& key : keys) {
        AddKey(row, captionRow, key);
    }
    return row;
}

// Lights the key of the letter the game expects next, so the keyboard shows where to type. The keys are
// found once: they live as long as the keyboard, which this component sits on.
class ExpectedKeyGlow : public jv::Component {
public:
    explicit ExpectedKeyGlow(KeyboardFunction* function) : _function(function) {}

protected:
    void OnLateFrame() override {
        if (_keys.empty()) {
            FindKeys();
        }
        const std::string& expected = _function->ExpectedLetter();
        for (const LitKey& key : _keys) {
            key.glow->SetActive(key.function->GetKeyStr() == expected);
        }
    }

private:
    struct LitKey {
        KeyFunction* function;
        jv::Object* glow;
    };

    void FindKeys() {
        for (std::size_t row = 0; row < GetObject().ChildCount(); ++row) {
            jv::Object& line = GetObject().Child(row);
            for (std::size_t k = 0; k < line.ChildCount(); ++k) {
                jv::Object& key = line.Child(k);
                auto* function = key.Get<KeyFunction>();
                jv::Object* glow = key.Find("Glow");
                if (function && glow) {
                    _keys.push_back({function, glow});
                }
            }
        }
    }

    KeyboardFunction* _function;
    std::vector<LitKey> _keys;
};

// An opaque panel behind the keyboard's own, from its top edge down past the screen's bottom (behind the
// banner), so the scene never shows through the keyboard or the gap below it and need not be drawn there.
jv::Object& AddBacking(jv::Object& root) {
    jv::Object& backing = jv::CreateElement(root, "Backing",
                                            {.anchorMin = {0.0f, 0.0f},
                                             .anchorMax = {1.0f, 1.0f},
                                             .pivot = {0.5f, 1.0f},
                                             .sizeDelta = {0.0f, kKeyboardBottom + kPanelCorner}});
    backing.Add<jv::Image>(jv::ImageSettings{.colour = kPanel, .cornerRadius = kPanelCorner, .raycastTarget = false});
    return backing;
}

// Keeps the camera from drawing what the keyboard covers while it is shown whole: the scene is seen above
// the backing's top edge, less its rounded corners, where the scene shows beside them. The part seen is
// worked out again only when what it follows changes: finding a rectangle on screen walks the canvas.
class SceneAboveKeyboard : public jv::Component {
public:
    SceneAboveKeyboard(jv::Camera* camera, jv::CanvasGroup* group, jv::RectTransform* backing)
        : _camera(camera), _group(group), _backing(backing) {}

protected:
    void OnLateFrame() override {
        const Inputs now{.whole = _group->alpha >= 1.0f && _backing->GetObject().ActiveInHierarchy(),
                         .size = _backing->Size(),
                         .position = _backing->GetObject().Position(),
                         .screen = jv::Screen::Size()};
        if (!_seen || now != _inputs) {
            _inputs = now;
            _seen = Seen();
        }
        _camera->settings.seen = *_seen;
    }

private:
    // What the part seen depends on.
    struct Inputs {
        bool whole = false;
        glm::vec2 size{0.0f};
        glm::vec3 position{0.0f};
        glm::vec2 screen{0.0f};

        bool operator==(const Inputs&) const = default;
    };

    glm::vec4 Seen() const {
        const float height = _backing->Size().y;
        if (!_inputs.whole || height <= 0.0f) {
            return kWholeScreen;
        }
        const jv::UiRect onScreen = _backing->ScreenRect();
        const float cornerOnScreen = kPanelCorner * onScreen.Height() / height;
        const float coveredUpTo = (onScreen.max.y - cornerOnScreen) / jv::Screen::Size().y;
        const float from = std::clamp(coveredUpTo, 0.0f, 1.0f);
        return {0.0f, from, 1.0f, 1.0f - from};
    }

    jv::Camera* _camera;
    jv::CanvasGroup* _group;
    jv::RectTransform* _backing;
    Inputs _inputs;
    std::optional<glm::vec4> _seen;
};

std::vector<KeyShape> Letters(const std::string& letters) {
    return std::vector<KeyShape>(letters.size());
}

}  // namespace

VirtualKeyboard::Keyboard& BuildKeyboard(jv::Object& canvas) {
    jv::Object& root = jv::CreateElement(canvas, "Keyboard",
                                         {.anchorMin = {0.0f, 0.0f},
                                          .anchorMax = {1.0f, 0.0f},
                                          .pivot = {0.5f, 0.0f},
                                          .anchoredPosition = {0.0f, kKeyboardBottom},
                                          .sizeDelta = {0.0f, kKeyboardHeight}});
    auto& group = root.Add<jv::CanvasGroup>();
    AddBacking(root);
    // The panel's own face is clear: the opaque backing already paints its colour under the whole panel,
    // so a face would only blend the same colour again over a third of the screen. It still takes the
    // touches between keys, and shows the pressed colour while one is held.
    jv::Object& panel = jv::CreateStretched(root, "Panel");
    panel.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f), .cornerRadius = kPanelCorner});
    jv::Object& panelArea = jv::CreateStretched(panel, "Touch");
    panelArea.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    panel.Add<KeyFunction>(
        KeyFunctionSettings{.keyCode = KeyCode::BG, .keyInput = &panelArea.Add<MiniGameSystem::EasyInputManager>()});
    std::vector<KeyShape> third{{.code = KeyCode::Capslock, .caption = "shift", .width = kWideKey}};
    for (const KeyShape& letter : Letters("zxcvbnm")) {
        third.push_back(letter);
    }
    third.push_back({.code = KeyCode::Back, .caption = "<", .width = kWideKey});
    jv::Object& captions = jv::CreateStretched(root, "Captions");
    jv::Object& row1 = AddRow(root, captions, 0, Letters("qwertyuiop"));
    jv::Object& row2 = AddRow(root, captions, 1, Letters("asdfghjkl"));
    jv::Object& row3 = AddRow(root, captions, 2, third);
    AddRow(root, captions, 3,
           {{.code = KeyCode::NumberChange, .caption = "123", .width = kWideKey},
            {.code = KeyCode::Space, .caption = "space", .width = kSpaceKey},
            {.code = KeyCode::Enter, .caption = "go", .width = kWideKey}});
    captions.SetAsLastSibling();  // over the keys' faces
    auto& function = root.Add<KeyboardFunction>(KeyboardSettings{
        .canvasKeyboard = &group,
        .line1 = Conversions("qwertyuiop", "1234567890", "[]{}#%^*+="),
        .line2 = Conversions("asdfghjkl", "-/:;()$&@", "_\\|~<>$&@"),
        .line3 = Conversions("zxcvbnm", ".,?!'\"-", ".,?!'\"-"),
        .lines = {&row1, &row2, &row3},
    });
    root.Add<ExpectedKeyGlow>(&function);
    return root.Add<Keyboard>(KeyboardFacadeSettings{.keyboardFunction = &function});
}

void DrawSceneAboveKeyboard(VirtualKeyboard::Keyboard& keyboard, jv::Camera& camera) {
    jv::Object& root = keyboard.GetObject();
    auto* backing = root.Find("Backing")->Get<jv::RectTransform>();
    root.Add<SceneAboveKeyboard>(&camera, root.Get<jv::CanvasGroup>(), backing);
}

}  // namespace MiniGames::TypeCoaster_Minigame
