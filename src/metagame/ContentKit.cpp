/*
 * Builds the pieces that the 3D sets and 2D offers of the micro games have in common: a camera, a
 * canvas, labels and press areas tied to 3D things, pop motions and a titled card. The builders
 * hang what they make under a parent the caller passes and return a reference to it, so the caller
 * can go on adjusting it. The pop functions move nothing by themselves: they store a motion under
 * a trigger name, and it runs when the player is given that trigger. Those stored motions hold the
 * target by reference, so it must live as long as they can run.
 */
#include "metagame/ContentKit.h"

#include "art/Light.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "metagame/SetPieces.h"

namespace Metagame::content {

using art::At;

MiniGameSystem::LightAndShadowSettings DayLook() {
    MiniGameSystem::LightAndShadowSettings look;
    look.skybox =
        MiniGameSystem::SkyLook::From(art::ToLightingSettings(art::LightPresets::Day(), art::CameraPresets::Stall));
    return look;
}

jv::Camera& AddSetCamera(jv::Object& parent, jv::vec3 at, jv::vec3 target, float verticalFov) {
    jv::Object& object = parent.AddChild("Camera");
    object.SetLocalPosition(at);
    object.LookAt(target);
    return object.Add<jv::Camera>(jv::CameraSettings{.fieldOfView = verticalFov, .depth = kSetCameraDepth});
}

jv::Object& AddSetCanvas(jv::Object& parent) {
    constexpr int kUnderTheScreens = -1;
    jv::Object& canvas = parent.AddChild("Canvas");
    canvas.Add<jv::Canvas>(jv::CanvasSettings{.sortOrder = kUnderTheScreens});
    canvas.Add<jv::RectTransform>();
    return canvas;
}

jv::Text& AddWorldLabel(jv::Object& canvas, const std::string& name, jv::Object& target,
                        std::function<jv::Camera*()> camera, const std::string& text, float size, jv::vec2 offset) {
    jv::Object& holder =
        jv::CreateElement(canvas, name, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {300, 140}});
    holder.Add<ScreenFollower>(ScreenFollowerSettings{
        .target = &target, .camera = std::move(camera), .offset = offset, .scaleWithTarget = true});
    jv::Text& label = art::AddText(holder, "Text", art::Filling(), text, art::TextRole::Reward);
    label.layout.fontSize = size;
    return label;
}

jv::Object& AddWorldCatcher(jv::Object& canvas, const std::string& name, jv::Object& target,
                            std::function<jv::Camera*()> camera, jv::vec2 size) {
    jv::Object& holder = jv::CreateElement(canvas, name, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = size});
    holder.Add<ScreenFollower>(ScreenFollowerSettings{.target = &target, .camera = std::move(camera)});
    // Alpha 0 keeps the image invisible while it still covers the area that takes the press.
    holder.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(1.0f, 1.0f, 1.0f, 0.0f)});
    holder.Add<PressCatcher>();
    return holder;
}

void DefinePopIn(art::MotionPlayer& player, const std::string& trigger, jv::Object& target, const std::string& event,
                 float hold) {
    player.Define(trigger, [&target, event, hold](art::MotionPlayer& p) {
        // A pop out may still be running, with a tracked call that would hide the target; stop it
        // before showing the target again.
        p.StopAll();
        target.SetActive(true);
        // An earlier motion may have left the target at another scale, so each pop in starts from
        // full size.
        target.SetLocalScale(jv::vec3(1.0f));
        p.Track(art::PopIn(target, 0.0f, kPop));
        if (!event.empty()) {
            // The event waits for the pop and then the hold: with a hold of 0.5 it comes 0.85
            // seconds after the trigger.
            p.EventAfter(kPop + hold, event);
        }
    });
}

void DefinePopOut(art::MotionPlayer& player, const std::string& trigger, jv::Object& target, const std::string& event,
                  bool deactivate) {
    player.Define(trigger, [&target, event, deactivate](art::MotionPlayer& p) {
        p.StopAll();
        p.Track(art::PopOut(target, kPop));
        if (!event.empty()) {
            p.EventAfter(kPop, event);
        }
        // Hiding waits the length of the pop, so the motion is seen to its end. Without
        // `deactivate` the target stays active.
        if (deactivate) {
            p.Track(jv::Tweens::DelayedCall(p, kPop, [&target] { target.SetActive(false); }));
        }
    });
}

jv::Object& AddOfferCard(jv::Object& content, const std::string& title, jv::vec2 size, float y) {
    jv::Object& card = art::AddCard(content, "Card", At(kCentre, {0, y}, size));
    // The ribbon overhangs the card by 30 units a side until it reaches 860: a card 700 wide gets
    // 760, one 900 wide gets 860.
    art::AddRibbon(card, "Title", At(kTop, {0, 30}, {std::min(size.x + 60.0f, 860.0f), 150}), title);
    return card;
}

}  // namespace Metagame::content
