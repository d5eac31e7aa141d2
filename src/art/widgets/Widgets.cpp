/*
 * Builds the look's interface pieces, from texts and buttons to gauges, ribbons and confetti, out
 * of panels, images, texts and shape icons. The builders create an element under the given parent,
 * add its parts as children and return either the main part or a small struct that points at the
 * parts a caller will change later. Larger pieces rest on smaller ones: both round buttons start
 * as AddButton, and AddGaugeWindow works on what AddGauge returned. Many of them read
 * `rect.sizeDelta` as the real size to work out radii and icons, so they need a fixed-size
 * rectangle such as At gives, not a stretched one.
 */
#include "art/widgets/Widgets.h"

#include <array>

#include "art/widgets/Motion.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/UiFactory.h"

namespace art {
namespace {

constexpr jv::Colour kWhite{1.0f};
// A fixed seed gives the same scatter each time the confetti is built.
constexpr std::uint64_t kConfettiSeed = 0xC0FFEE;

// Stretches over the parent, less a margin on each side. Inset(30, 8, 30, 0) gives a size 60
// narrower and 8 lower than the parent, and moves the middle up by 4 because the bottom margin is
// larger than the top one.
jv::RectSettings Inset(float left, float bottom, float right, float top) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 0.5f},
            .anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f},
            .sizeDelta = {-(left + right), -(bottom + top)}};
}

jv::Panel& AddPanel(jv::Object& parent, std::string name, jv::RectSettings rect, jv::PanelLook look) {
    jv::Object& object = jv::CreateElement(parent, std::move(name), rect);
    return object.Add<jv::Panel>(look);
}

struct NodeColours {
    jv::Colour top, bottom, text;
};
// Ahead leaves the switch for the final return, which also covers a value outside the enum.
NodeColours ColoursOf(NodeState state) {
    switch (state) {
        case NodeState::Done:
            return {jv::Rgb(0x8CF05A), jv::Rgb(0x3CC63C), kWhite};
        case NodeState::Current:
            return {jv::Rgb(0xFFE066), jv::Rgb(0xFFB21F), jv::kInk};
        case NodeState::Ahead:
            break;
    }
    return {jv::Rgb(0x8C7FD9), jv::Rgb(0x5B4BB5), kWhite};
}

// A gauge's fill sits this far inside its outline; its window reaches past the gauge's sides by the overhang,
// and its star is this share of the gauge's width.
constexpr float kGaugeInset = 10.0f;
// Shared by both sides: a gauge 100 wide gets a window of 124, 12 past each edge, with a star of
// 54.
constexpr float kGaugeWindowOverhang = 24.0f;
constexpr float kGaugeWindowStarShare = 0.54f;

// Keeps a gauge's pointer level with the top of its fill, whoever sets the fill.
class GaugeMarker : public jv::Component {
public:
    explicit GaugeMarker(const jv::Image& fill) : _fill(fill) {}

protected:
    // Reads the fill late in the frame, so an amount set earlier in the same frame is followed at
    // once.
    void OnLateFrame() override {
        auto* rect = GetObject().Get<jv::RectTransform>();
        const float height = _fill.GetObject().Get<jv::RectTransform>()->Size().y;
        // The marker is anchored to the gauge's bottom. With a fill area 400 high and half full,
        // it stands at 10 + 400 * 0.5 = 210.
        rect->anchoredPosition.y = kGaugeInset + height * _fill.fillAmount;
    }

private:
    // Must outlive this component. AddGauge puts the fill and the marker under the same gauge.
    const jv::Image& _fill;
};

// An ink-outlined white pointer on the gauge's right, pointing at the fill's top.
jv::Object& AddGaugeMarker(jv::Object& gauge, const jv::Image& fill, float gaugeWidth) {
    // A gauge 100 wide gets a marker of 46. It is anchored to the right edge and starts at the
    // inset, the level of an empty fill.
    const float size = gaugeWidth * 0.46f;
    IconLook look = WhiteIcon();
    look.outline = 0.14f;
    look.shadow = 0.08f;
    jv::Object& marker =
        AddShapeIcon(gauge, "Marker", At({1.0f, 0.0f}, {size * 0.5f + 2.0f, kGaugeInset}, {size, size}),
                     IconShape::Pointer, size, look)
            .GetObject();
    marker.Get<ShapeIcon>()->raycastTarget = false;
    marker.Add<GaugeMarker>(fill);
    return marker;
}

}  // namespace

// The table follows the order of TextRole, which serves as the index: a role added or moved there
// needs its size in the same place here.
float RoleSize(TextRole role) {
    static constexpr std::array<float, 8> kSizes{46.0f, 56.0f, 60.0f, 72.0f, 100.0f, 116.0f, 124.0f, 148.0f};
    return kSizes[static_cast<std::size_t>(role)];
}

// Both anchors share one point, so `size` is the element's real size and not a difference from the
// parent's.
jv::RectSettings At(jv::vec2 anchor, jv::vec2 position, jv::vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = position, .sizeDelta = size};
}

jv::RectSettings Filling() {
    return Inset(0, 0, 0, 0);
}

jv::Text& AddText(jv::Object& parent, std::string name, jv::RectSettings rect, std::string text, TextRole role,
                  jv::Colour fill) {
    jv::Object& object = jv::CreateElement(parent, std::move(name), rect);
    // Text stays on one line. Builders with limited room, such as AddButton and AddRibbon, turn on
    // bestFit afterwards with the role's size as the upper limit.
    return object.Add<jv::Text>(jv::TextSettings{
        .text = std::move(text), .layout = {.fontSize = RoleSize(role), .wrap = false}, .look = jv::ChunkyLook(fill)});
}

jv::Text& AddPraise(jv::Object& parent, std::string name, jv::RectSettings rect, std::string text) {
    constexpr float kTilt = 5.0f;
    jv::Text& praise = AddText(parent, std::move(name), rect, std::move(text), TextRole::Praise, jv::Rgb(0xFFF45C));
    // AddText gives the look one fill colour; replacing the bottom one makes the yellow run down
    // into orange.
    praise.look.bottomColour = jv::Rgb(0xFF9A1F);
    praise.look.rim = 0.06f;
    praise.GetObject().SetLocalEuler({0.0f, 0.0f, kTilt});
    return praise;
}

// The glyph is drawn as text but without the chunky look that AddText applies, and with no extra
// spacing between letters.
jv::Text& AddIcon(jv::Object& parent, std::string name, jv::RectSettings rect, std::string glyph, float size) {
    jv::Object& object = jv::CreateElement(parent, std::move(name), rect);
    return object.Add<jv::Text>(
        jv::TextSettings{.text = std::move(glyph), .layout = {.fontSize = size, .wrap = false, .tracking = 0.0f}});
}

ButtonWidget AddButton(jv::Object& parent, std::string name, jv::RectSettings rect, jv::ButtonLook look,
                       std::string label, TextRole role) {
    jv::Object& object = jv::CreateElement(parent, std::move(name), rect);
    ButtonWidget widget{.object = &object};
    widget.face = &object.Add<jv::LippedBox>(look);
    widget.button = &object.Add<jv::Button>();
    // Keeps the label on the raised face. A lip of 16 gives a bottom margin of 8, which lifts the
    // label's middle by 4.
    const float lipLift = look.lipHeight * 0.5f;
    widget.label = &AddText(object, "Label", Inset(12, lipLift, 12, 0), std::move(label), role);
    widget.label->layout.bestFit = true;
    // A long label shrinks to fit, and a short one does not grow past its role's size.
    widget.label->layout.maxSize = RoleSize(role);
    return widget;
}

ButtonWidget AddRoundButton(jv::Object& parent, std::string name, jv::RectSettings rect, jv::ButtonLook look,
                            IconShape icon) {
    // The look's gear and arrow span a little over half the button, without an outline of their own.
    constexpr float kIconShare = 0.56f;
    // Half the height as radius makes a circle when the rectangle is square. A stretched rectangle
    // would not do, as its sizeDelta is not a height.
    look.radius = rect.sizeDelta.y * 0.5f;
    // The label is created empty and stays, so `label` can be used on this button as well; the
    // icon is a separate child over the face.
    ButtonWidget widget = AddButton(parent, std::move(name), rect, look, "", TextRole::Level);
    const float lipLift = look.lipHeight * 0.5f;
    // A button 120 high gets an icon of 67.2, lifted by the lip in the same way as the label.
    widget.icon = &AddShapeIcon(*widget.object, "Icon", Inset(0, lipLift, 0, 0), icon, rect.sizeDelta.y * kIconShare);
    return widget;
}

ButtonWidget AddRoundButton(jv::Object& parent, std::string name, jv::RectSettings rect, jv::ButtonLook look,
                            std::string icon) {
    constexpr float kIconSize = 60.0f;
    look.radius = rect.sizeDelta.y * 0.5f;
    ButtonWidget widget = AddButton(parent, std::move(name), rect, look, "", TextRole::Level);
    // Here the icon is a glyph in the label itself, so `icon` in the widget is not set.
    widget.label->SetText(std::move(icon));
    widget.label->layout.fontSize = kIconSize;
    // AddButton turned fitting on; turning it off again makes the size above count as given.
    widget.label->layout.bestFit = false;
    return widget;
}

// Gives the three states one colour, so a press or a disabled button does not change the tint.
void KeepColour(jv::Selectable& selectable, jv::Colour colour) {
    selectable.look = {.normal = colour, .pressed = colour, .disabled = colour};
}

ButtonWidget AddLinkButton(jv::Object& parent, std::string name, jv::RectSettings rect, std::string text) {
    constexpr float kUnderline = 4.0f;
    jv::Object& object = jv::CreateElement(parent, std::move(name), rect);
    ButtonWidget widget{.object = &object};
    object.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});  // catches the finger
    widget.button = &object.Add<jv::Button>();
    // Keeps the image that catches the finger invisible in all three states.
    KeepColour(*widget.button, jv::Colour(0.0f));
    widget.label = &AddText(object, "Label", Filling(), std::move(text), TextRole::Link);
    jv::Object& line =
        jv::CreateElement(object, "Underline", At({0.5f, 0.0f}, {0, 6}, {rect.sizeDelta.x * 0.62f, kUnderline}));
    line.Add<jv::Image>(jv::ImageSettings{.colour = kWhite, .cornerRadius = 2, .raycastTarget = false});
    return widget;
}

PillWidget AddPill(jv::Object& parent, std::string name, jv::RectSettings rect, std::string icon, std::string amount) {
    constexpr float kIconBox = 96.0f;
    constexpr float kIconOverhang = -8.0f;
    PillWidget widget;
    jv::Panel& pill = AddPanel(parent, std::move(name), rect,
                               {.top = kWhite,
                                .bottom = jv::Rgb(0xE2E6FF),
                                .radius = rect.sizeDelta.y * 0.5f,
                                .outline = 6,
                                .shadowAlpha = 0.25f,
                                .shadowBlur = 10});
    widget.object = &pill.GetObject();
    widget.icon =
        &AddIcon(*widget.object, "Icon", At({0, 0.5f}, {kIconOverhang, 0}, {kIconBox, kIconBox}), std::move(icon), 76);
    // The left margin of 57.6 leaves room for the icon.
    widget.amount = &AddText(*widget.object, "Amount", Inset(kIconBox * 0.6f, 0, 22, 0), std::move(amount),
                             TextRole::Counter, jv::kInk);
    // Replaces the chunky look from AddText as a whole, leaving plain ink text.
    widget.amount->look = {.colour = jv::kInk};
    widget.amount->layout.fontSize = RoleSize(TextRole::Counter);
    // The last digit keeps its place, 22 units from the right edge, as the number gets longer.
    widget.amount->layout.horizontal = jv::HorizontalAlign::Right;
    return widget;
}

// Returns the title's text, not the ribbon: the ribbon object is the parent of the text's object.
jv::Text& AddRibbon(jv::Object& parent, std::string name, jv::RectSettings rect, std::string text) {
    constexpr float kTailWidth = 120.0f;
    constexpr float kTailDrop = 26.0f;
    jv::Object& ribbon = jv::CreateElement(parent, std::move(name), rect);
    const jv::PanelLook tail{.top = jv::Rgb(0xD12A5A), .bottom = jv::Rgb(0xB81E4A), .radius = 18, .outline = 6};
    const jv::vec2 tailSize{kTailWidth, rect.sizeDelta.y * 0.8f};
    // The tails are created before the band so that it draws over their inner ends. They stand 30
    // units outwards and 26 down, which makes them look folded behind.
    AddPanel(ribbon, "TailLeft", At({0, 0.5f}, {-kTailWidth * 0.25f, -kTailDrop}, tailSize), tail);
    AddPanel(ribbon, "TailRight", At({1, 0.5f}, {kTailWidth * 0.25f, -kTailDrop}, tailSize), tail);
    AddPanel(ribbon, "Band", Filling(),
             {.top = jv::Rgb(0xFF6F7F),
              .bottom = jv::Rgb(0xF5334F),
              .radius = 28,
              .outline = 6,
              .shadowAlpha = 0.3f,
              .shadowBlur = 16});
    jv::Text& label =
        AddText(ribbon, "Title", Inset(30, 8, 30, 0), std::move(text), TextRole::Title, jv::Rgb(0xFFF8EC));
    label.layout.bestFit = true;
    label.layout.maxSize = RoleSize(TextRole::Title);
    return label;
}

jv::PanelLook CardLook(jv::Colour top, jv::Colour bottom) {
    return {.top = top, .bottom = bottom, .radius = 36, .outline = 6, .shadowAlpha = 0.3f, .shadowBlur = 18};
}

jv::Object& AddCard(jv::Object& parent, std::string name, jv::RectSettings rect, jv::PanelLook look) {
    return AddPanel(parent, std::move(name), rect, look).GetObject();
}

// Starts with an empty fill and all nodes in the Ahead state, numbered from 1. Moving the fill and
// changing the nodes, through ShowNode, is left to the caller.
BarWidget AddProgressBar(jv::Object& parent, std::string name, jv::RectSettings rect, int nodeCount) {
    constexpr float kFillInset = 8.0f;
    constexpr float kTickSize = 34.0f;
    BarWidget widget;
    const float radius = rect.sizeDelta.y * 0.5f;
    jv::Panel& track =
        AddPanel(parent, std::move(name), rect,
                 {.top = jv::Rgb(0x3A2A72), .bottom = jv::Rgb(0x3A2A72), .radius = radius, .outline = 6});
    widget.object = &track.GetObject();
    jv::Object& fill = jv::CreateElement(*widget.object, "Fill", Inset(kFillInset, kFillInset, kFillInset, kFillInset));
    widget.fill = &fill.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0xA6F54A),
                                                         .bottomColour = jv::Rgb(0x3CC63C),
                                                         .cornerRadius = radius - kFillInset,
                                                         .fillMethod = jv::FillMethod::Horizontal,
                                                         .fillAmount = 0.0f,
                                                         .raycastTarget = false});
    for (int i = 0; i < nodeCount; ++i) {
        // Three nodes stand at 0, 0.5 and 1, so the first and last sit on the bar's ends. A single
        // node goes to the middle, which also avoids dividing by zero.
        const float along = nodeCount > 1 ? static_cast<float>(i) / static_cast<float>(nodeCount - 1) : 0.5f;
        jv::Object& node = jv::CreateElement(*widget.object, "Node", At({along, 0.5f}, {0, 0}, {60, 60}));
        node.Add<jv::Panel>(jv::PanelLook{.radius = 30, .outline = 6});
        AddText(node, "Label", Filling(), "", TextRole::Counter);
        // The tick is made at once but switched off; ShowNode turns it on when the node is done.
        AddShapeIcon(node, "Tick", Filling(), IconShape::Tick, kTickSize).GetObject().SetActive(false);
        // Has to come after the label and the tick are added, because ShowNode looks them up among
        // the children.
        ShowNode(node, NodeState::Ahead, std::to_string(i + 1));
        widget.nodes.push_back(&node);
    }
    return widget;
}

// Restyles a node in place and can be called again for any change of state. It sets everything
// that differs between states, so no trace of the earlier one remains. A missing panel, text or
// tick is skipped, but the node must have a RectTransform.
void ShowNode(jv::Object& node, NodeState state, const std::string& label) {
    constexpr float kCurrentSize = 72.0f;
    constexpr float kOtherSize = 60.0f;
    const NodeColours colours = ColoursOf(state);
    const float size = state == NodeState::Current ? kCurrentSize : kOtherSize;
    if (auto* panel = node.Get<jv::Panel>()) {
        panel->look.top = colours.top;
        panel->look.bottom = colours.bottom;
        // The radius follows the size, so the node stays a circle: 36 for the current one at 72,
        // and 30 for the others.
        panel->look.radius = size * 0.5f;
    }
    node.Get<jv::RectTransform>()->sizeDelta = {size, size};
    const bool done = state == NodeState::Done;
    if (auto* text = node.GetInChildren<jv::Text>(true)) {
        // A done node shows the tick in place of its number. The text is emptied, not switched
        // off, so a later state can fill it again.
        text->SetText(done ? "" : label);
        text->look = {.colour = colours.text};
    }
    // The `true` includes inactive children. Without it a tick that is switched off would not be
    // found and could not be turned on.
    if (auto* tick = node.GetInChildren<ShapeIcon>(true)) {
        tick->GetObject().SetActive(done);
    }
}

BarWidget AddGauge(jv::Object& parent, std::string name, jv::RectSettings rect) {
    BarWidget widget;
    // The gauge stands upright, so its round ends come from the width, where the progress bar uses
    // the height.
    const float radius = rect.sizeDelta.x * 0.5f;
    jv::Panel& track =
        AddPanel(parent, std::move(name), rect,
                 {.top = jv::Rgb(0xFFF8EC), .bottom = jv::Rgb(0xE2E6FF), .radius = radius, .outline = 6});
    widget.object = &track.GetObject();
    jv::Object& fill =
        jv::CreateElement(*widget.object, "Fill", Inset(kGaugeInset, kGaugeInset, kGaugeInset, kGaugeInset));
    widget.fill = &fill.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0xFFE03A),
                                                         .bottomColour = jv::Rgb(0xFF7A2A),
                                                         .cornerRadius = radius - kGaugeInset,
                                                         .fillMethod = jv::FillMethod::Vertical,
                                                         .fillOrigin = jv::FillOrigin::Bottom,
                                                         .fillAmount = 0.0f,
                                                         .raycastTarget = false});
    // Comes after the fill, since the marker keeps a reference to it and follows its amount each
    // frame.
    widget.marker = &AddGaugeMarker(*widget.object, *widget.fill, rect.sizeDelta.x);
    return widget;
}

// Marks the part of the gauge between `from` and `to`, both fractions of the fill with `from` the
// lower. The gauge must come from AddGauge, as its marker is moved to the front here;
// AddProgressBar sets none.
jv::Object& AddGaugeWindow(const BarWidget& gauge, float from, float to) {
    const jv::vec2 size = gauge.object->Get<jv::RectTransform>()->sizeDelta;
    // Measured on the fill's area, so the window's edges match fill amounts. In a gauge 420 high
    // the area is 400, and a window from 0.6 to 0.8 is 80 high with its middle 80 above the
    // gauge's.
    const float innerHeight = size.y - 2.0f * kGaugeInset;
    const float middle = (from + to) * 0.5f - 0.5f;
    jv::Object& window = jv::CreateElement(
        *gauge.object, "Window",
        At({0.5f, 0.5f}, {0, middle * innerHeight}, {size.x + kGaugeWindowOverhang, (to - from) * innerHeight}));
    AddPanel(window, "Face", Filling(),
             {.top = jv::Rgb(0x9BF046), .bottom = jv::Rgb(0x35C23A), .radius = 18, .outline = 6, .shadowAlpha = 0.3f})
        .raycastTarget = false;
    const float star = size.x * kGaugeWindowStarShare;
    AddShapeIcon(window, "Star", Filling(), IconShape::Star, star).raycastTarget = false;
    // The window sits under the marker, which points at the fill over it.
    gauge.marker->SetSiblingIndex(static_cast<int>(gauge.object->ChildCount()) - 1);
    return window;
}

std::vector<ShapeIcon*> AddStarRow(jv::Object& parent, std::string name, jv::RectSettings rect, int count, float size) {
    jv::Object& row = jv::CreateElement(parent, std::move(name), rect);
    std::vector<ShapeIcon*> stars;
    for (int i = 0; i < count; ++i) {
        // Places each star in the middle of an equal share of the row: three stars stand at 1/6,
        // 1/2 and 5/6. With a count of zero the loop does not run and the row stays empty.
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        stars.push_back(
            &AddShapeIcon(row, "Star", At({along, 0.5f}, {0, 0}, {size, size}), IconShape::Star, size, GoldStar()));
    }
    return stars;
}

jv::Text& AddHeart(jv::Object& parent, std::string name, jv::RectSettings rect, float size) {
    return AddIcon(parent, std::move(name), rect, "\u2764", size);
}

// The hole is a smaller disc painted in `hole`, not a gap, so pass the colour of what lies behind
// to make it look open. The rectangle should be square, since radius and thickness both come from
// its width.
jv::Object& AddRing(jv::Object& parent, std::string name, jv::RectSettings rect, jv::Colour colour, jv::Colour hole) {
    const float radius = rect.sizeDelta.x * 0.5f;
    jv::Panel& ring = AddPanel(parent, std::move(name), rect,
                               {.top = colour, .bottom = colour * 0.85f, .radius = radius, .outline = 6});
    // A ring 100 wide has a band of 22 and a hole of 56, whose radius of 28 is again 50 - 22.
    const float thickness = rect.sizeDelta.x * 0.22f;
    AddPanel(ring.GetObject(), "Hole", Inset(thickness, thickness, thickness, thickness),
             {.top = hole, .bottom = hole, .radius = radius - thickness, .outline = 6});
    return ring.GetObject();
}

jv::Text& AddHand(jv::Object& parent, std::string name, jv::RectSettings rect) {
    constexpr float kHandSize = 216.0f;
    jv::Text& hand = AddIcon(parent, std::move(name), rect, "\U0001F446", kHandSize);
    // Holds the glyph to the top of its box, where AddPressingHand expects the fingertip.
    hand.layout.vertical = jv::VerticalAlign::Top;
    return hand;
}

jv::Object& AddPressingHand(jv::Object& parent, const PressingHand& hand) {
    // Used as the pivot, so the hand scales about its fingertip and the tip stays on `hand.at`
    // through the press. That point is counted from the parent's lower left corner.
    constexpr jv::vec2 kFingertip{0.35f, 1.0f};  // of the glyph's box
    jv::Object& holder = jv::CreateElement(parent, "Hand",
                                           {.anchorMin = {0, 0},
                                            .anchorMax = {0, 0},
                                            .pivot = kFingertip,
                                            .anchoredPosition = hand.at,
                                            .sizeDelta = hand.size});
    // The hand lies over the thing to be touched, so it must let the finger through.
    AddHand(holder, "Glyph", Filling()).raycastTarget = false;
    // Goes to the pressed scale and back for ever. Unlike the rays and the confetti, this loop is
    // not set to unscaled time.
    jv::Tweens::Scale(holder, jv::vec3(hand.pressScale), hand.pressSeconds)
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
    return holder;
}

jv::Text& AddHint(jv::Object& parent, std::string text) {
    constexpr float kAboveBanner = 60.0f;
    // Hangs from the bottom of the parent, 60 units above the banner's height, so the banner does
    // not cover it.
    jv::Text& hint = AddText(parent, "Hint", At({0.5f, 0.0f}, {0, kBannerHeight + kAboveBanner}, {1000, 90}),
                             std::move(text), TextRole::Hint);
    hint.layout.bestFit = true;
    hint.layout.maxSize = RoleSize(TextRole::Hint);
    return hint;
}

jv::Object& AddVeil(jv::Object& parent, float alpha) {
    jv::Object& veil = jv::CreateStretched(parent, "Veil");
    // Left as a touch target, unlike the decorations here, so the veil also keeps touches from
    // what lies under it.
    veil.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0x241A80, alpha)});
    return veil;
}

jv::Object& AddGlow(jv::Object& parent, jv::RectSettings rect) {
    const float radius = rect.sizeDelta.x * 0.5f;
    // The soft edge is the panel's own shadow, blurred and with no offset, so it spreads evenly
    // all round: 400 wide gives a radius of 200 and a blur of 120. A square rectangle keeps it a
    // circle.
    jv::Panel& glow = AddPanel(parent, "Glow", rect,
                               {.top = jv::Rgb(0x8C45F2, 0.55f),
                                .bottom = jv::Rgb(0x8C45F2, 0.35f),
                                .radius = radius,
                                .shadowAlpha = 0.5f,
                                .shadowBlur = radius * 0.6f,
                                .shadowOffset = {0, 0}});
    glow.raycastTarget = false;
    glow.look.outlineColour = jv::Rgb(0x8C45F2);
    return glow.GetObject();
}

jv::Object& AddRays(jv::Object& parent, jv::RectSettings rect, int count) {
    constexpr float kRayWidth = 120.0f;
    constexpr float kTurnSpeed = 12.0f;  // degrees a second
    jv::Object& rays = jv::CreateElement(parent, "Rays", rect);
    // A ray reaches from the middle to the edge, which is half the rectangle's height.
    const float length = rect.sizeDelta.y * 0.5f;
    for (int i = 0; i < count; ++i) {
        jv::Object& ray = jv::CreateElement(
            rays, "Ray", {.pivot = {0.5f, 0.0f}, .anchoredPosition = {0, 0}, .sizeDelta = {kRayWidth, length}});
        // The top colour has no alpha, so a ray is brightest at the middle and fades out towards
        // its tip.
        ray.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0xFFD22E, 0.0f),
                                             .bottomColour = jv::Rgb(0xFFC21F, 0.32f),
                                             .cornerRadius = kRayWidth * 0.5f,
                                             .raycastTarget = false});
        // Twelve rays stand 30 degrees apart. With a count of zero the loop is skipped and nothing
        // is divided.
        ray.SetLocalEuler({0, 0, 360.0f * static_cast<float>(i) / static_cast<float>(count)});
    }
    // Turns the parent, so one tween moves all the rays together, a full turn in 30 seconds.
    Spin(rays, kTurnSpeed);
    return rays;
}

jv::Object& AddConfetti(jv::Object& parent, int count) {
    constexpr float kScreenWidth = 1080.0f;
    constexpr float kFall = 2300.0f;  // canvas units from above the top to below the bottom
    jv::Object& field = jv::CreateStretched(parent, "Confetti");
    // The stream is read in a fixed order for each bit: size, x, y, tilt, fall time, spin. An
    // added or moved draw changes the whole pattern.
    jv::RandomStream random(kConfettiSeed);
    const auto candy = std::array{jv::Rgb(0xFF4757), jv::Rgb(0xFF9330), jv::Rgb(0xFFD22E), jv::Rgb(0x4FD65A),
                                  jv::Rgb(0x1FD1C1), jv::Rgb(0x2F9BFF), jv::Rgb(0x9B5CFF), jv::Rgb(0xFF6FB5)};
    for (int i = 0; i < count; ++i) {
        const float size = random.Range(14.0f, 26.0f);
        const float x = random.Range(-kScreenWidth * 0.5f, kScreenWidth * 0.5f);
        // The bits start spread over the whole fall, from 1150 above the middle to 1150 below, so
        // the screen is filled from the first frame.
        const float y = random.Range(-kFall * 0.5f, kFall * 0.5f);
        jv::Object& bit = jv::CreateElement(field, "Bit", At({0.5f, 0.5f}, {x, y}, {size, size * 0.6f}));
        bit.Add<jv::Image>(jv::ImageSettings{
            .colour = candy[static_cast<std::size_t>(i) % candy.size()], .cornerRadius = 3, .raycastTarget = false});
        bit.SetLocalEuler({0, 0, random.Range(0.0f, 360.0f)});
        // A fall time of its own for each bit keeps the field from moving as one sheet.
        const float seconds = random.Range(3.5f, 6.0f);
        jv::Tweens::MoveLocalAxis(bit, jv::Axis::Y, -kFall, seconds).SetLoops(jv::kLoopForever).SetUnscaled();
        // The sign gives the direction; a draw close to zero still turns, as Spin uses at least 1
        // degree a second.
        Spin(bit, random.Range(-200.0f, 200.0f));
    }
    return field;
}

}  // namespace art
