/*
 * Draws the arrow glyph in code from a signed distance to a polygon, and builds the tutorial's
 * objects together with the animator that drives them. All directions share one upward texture;
 * the glyph's object is rotated instead. The tutorial's clips find their targets by path, so the
 * object names given in AddTutorial and the paths in TutorialController have to change together.
 */
#include "minigames/HorrorRide/Interface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "art/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTexture.h"

namespace MiniGames::HorrorRide_Minigame {
namespace {

using HorrorRideScripts::SwipeDirection;

constexpr int kGlyphPixels = 128;
constexpr float kOutline = 0.075f;  // of the glyph's width: the ink around the white
// Half the width of each faded edge: 0.012 of 128 pixels is about 1.5 pixels to either side.
constexpr float kSoftEdge = 0.012f;
constexpr int kTutorialSortOrder = 1;
constexpr float kHandLow = -420.0f;  // canvas units from the middle: the hand's swipe, under the arrow
constexpr float kHandHigh = 60.0f;
constexpr float kHandSize = 220.0f;

// An upward arrow in the unit square, y up, counter-clockwise.
constexpr std::array<jv::vec2, 7> kArrowOutline{
    {{0.5f, 0.93f}, {0.9f, 0.53f}, {0.65f, 0.53f}, {0.65f, 0.08f}, {0.35f, 0.08f}, {0.35f, 0.53f}, {0.1f, 0.53f}}};

// Projects p onto the line through a and b, then clamps to the segment so that points past an end
// measure to that end. The points a and b must differ, or the division is by zero.
float SegmentDistance(jv::vec2 p, jv::vec2 a, jv::vec2 b) {
    const jv::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

// Negative inside the arrow.
float SignedDistance(jv::vec2 p) {
    float distance = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = kArrowOutline.size() - 1; i < kArrowOutline.size(); j = i++) {
        const jv::vec2 a = kArrowOutline[i];
        const jv::vec2 b = kArrowOutline[j];
        distance = std::min(distance, SegmentDistance(p, a, b));
        // Even-odd test: each edge crossed by a ray from p towards +x flips `inside`. Comparing
        // the ends' heights first skips horizontal edges, which would divide by zero, and counts a
        // corner shared by two edges consistently.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -distance : distance;
}

std::uint8_t Byte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

std::shared_ptr<jv::UiTexture> ArrowTexture() {
    // Built on the first call and shared by every glyph after it.
    static const std::shared_ptr<jv::UiTexture> texture = [] {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kGlyphPixels * kGlyphPixels) * 4);
        const jv::vec3 ink = jv::kInk;
        for (int row = 0; row < kGlyphPixels; ++row) {
            for (int column = 0; column < kGlyphPixels; ++column) {
                // Samples at pixel centres; row 0 is the top of the picture, while the outline's y
                // runs up, hence the flip.
                const jv::vec2 p{(static_cast<float>(column) + 0.5f) / kGlyphPixels,
                                 1.0f - (static_cast<float>(row) + 0.5f) / kGlyphPixels};
                // The ink straddles the polygon: d is 0 at 0.0375 outside it, and white takes over
                // around d = -0.075, which is 0.0375 inside. The tip at 0.93 thus reaches 0.9675
                // and still fits the square.
                const float d = SignedDistance(p) - kOutline * 0.5f;  // the outline's outer edge, rounded
                // The edges are given high to low, so the result rises as d falls: 0 at d = 0.012,
                // 1 at d = -0.012.
                const float alpha = glm::smoothstep(kSoftEdge, -kSoftEdge, d);
                const float white = glm::smoothstep(-kOutline + kSoftEdge, -kOutline - kSoftEdge, d);
                const jv::vec3 colour = glm::mix(ink, jv::vec3(1.0f), white);
                std::uint8_t* pixel = &pixels[static_cast<std::size_t>(row * kGlyphPixels + column) * 4];
                pixel[0] = Byte(colour.r);
                pixel[1] = Byte(colour.g);
                pixel[2] = Byte(colour.b);
                pixel[3] = Byte(alpha);
            }
        }
        return std::make_shared<jv::UiTexture>(glm::ivec2(kGlyphPixels), jv::UiTextureFormat::Rgba8, std::move(pixels),
                                               true);
    }();
    return texture;
}

// Degrees about z that turn the upward glyph, counter-clockwise positive, so Right is -90. Left
// leaves the switch for the final return.
float DegreesOf(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Upward:
            return 0.0f;
        case SwipeDirection::Downward:
            return 180.0f;
        case SwipeDirection::Right:
            return -90.0f;
        case SwipeDirection::Left:
            break;
    }
    return 90.0f;
}

jv::Binding HandHeight() {
    return jv::Bindings::Float("handY", [](jv::Object& target, float y) {
        if (auto* rect = target.Get<jv::RectTransform>()) {
            rect->anchoredPosition.y = y;
        }
    });
}

// Hidden holds until a trigger arrives. Enter runs on into the looping Swipe by itself, and Exit
// can interrupt any state, even a half-finished Enter.
std::shared_ptr<const jv::AnimatorController> TutorialController() {
    const auto hidden = jv::Clip::Make("Hidden", 0.01f).Active("Panel", {{0.0f, 0.0f}}).Build();
    const auto enter = jv::Clip::Make("Enter", 0.3f)
                           .Smooth()
                           .Active("Panel", {{0.0f, 1.0f}})
                           .Scale("Panel", {{0.0f, jv::vec3(0.6f)}, {0.2f, jv::vec3(1.05f)}, {0.3f, jv::vec3(1.0f)}})
                           .Build();
    // The hand rests for 0.25 s, rises 480 units by 0.8 s and is back at 1.3 s. The first and last
    // keys match, so the loop does not jump.
    const auto swipe = jv::Clip::Make("Swipe", 1.3f)
                           .Loop()
                           .Smooth()
                           .Active("Panel", {{0.0f, 1.0f}})
                           .Float("Panel/Hand", HandHeight(),
                                  {{0.0f, kHandLow}, {0.25f, kHandLow}, {0.8f, kHandHigh}, {1.3f, kHandLow}})
                           .Build();
    // The panel stays active until the last hundredth of a second, otherwise the shrinking would
    // not be seen.
    const auto exit = jv::Clip::Make("Exit", 0.25f)
                          .Smooth()
                          .Active("Panel", {{0.0f, 1.0f}, {0.24f, 1.0f}, {0.25f, 0.0f}})
                          .Scale("Panel", {{0.0f, jv::vec3(1.0f)}, {0.25f, jv::vec3(0.0f)}})
                          .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Enter")
        .Trigger("Exit")
        .State("Hidden", hidden)
        .State("Enter", enter)
        .State("Swipe", swipe)
        .State("Exit", exit)
        .FromAny("Enter")
        .When("Enter")
        .Transition("Enter", "Swipe")
        .AtExit()
        .FromAny("Exit")
        .When("Exit")
        .Build();
}

}  // namespace

std::string ArrowName(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Upward:
            return "Arrow Up";
        case SwipeDirection::Downward:
            return "Arrow Down";
        case SwipeDirection::Right:
            return "Arrow Right";
        case SwipeDirection::Left:
            break;
    }
    return "Arrow Left";
}

jv::Image& AddArrowGlyph(jv::Object& arrow, SwipeDirection direction) {
    jv::Object& glyph = jv::CreateElement(arrow, "Glyph", art::Filling());
    // Only the child is turned, which leaves the arrow root's own rotation at its starting value.
    glyph.SetLocalEuler({0.0f, 0.0f, DegreesOf(direction)});
    return glyph.Add<jv::Image>(jv::ImageSettings{.sprite = {.texture = ArrowTexture(), .size = jv::vec2(kGlyphPixels)},
                                                  .raycastTarget = false});
}

jv::Animator& AddTutorial(jv::Object& level) {
    jv::Object& tutorial = level.AddChild("Tutorial");
    tutorial.Add<jv::RectTransform>();
    tutorial.Add<jv::Canvas>(jv::CanvasSettings{.sortOrder = kTutorialSortOrder});
    jv::Object& panel = jv::CreateStretched(tutorial, "Panel");
    // The pivot is on the hand's top edge, so the animated y is the height of that edge: at -420
    // the hand spans -640 to -420.
    jv::Object& hand = jv::CreateElement(
        panel, "Hand",
        {.pivot = {0.35f, 1.0f}, .anchoredPosition = {0.0f, kHandLow}, .sizeDelta = jv::vec2(kHandSize)});
    art::AddHand(hand, "Glyph", art::Filling()).raycastTarget = false;
    art::AddHint(panel, "SWIPE THE ARROW'S WAY!").raycastTarget = false;
    // Starts inactive, matching the Hidden clip. The animator sits on the parent, so switching the
    // panel off does not switch off the object that has to bring it back.
    panel.SetActive(false);
    return tutorial.Add<jv::Animator>(jv::AnimatorSettings{.controller = TutorialController()});
}

}  // namespace MiniGames::HorrorRide_Minigame
