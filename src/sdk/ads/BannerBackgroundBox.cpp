/*
 * Keeps a plain coloured box in step with the mediation wrapper's answer, asked anew each late
 * frame while the image exists. Create builds the canvas with the box hidden; OnLateFrame then
 * places and shows it, or hides it.
 */
#include "sdk/ads/BannerBackgroundBox.h"

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "sdk/ads/QuenzarIronSource.h"

namespace com::quenzar::sdk {

BannerBackgroundBox& BannerBackgroundBox::Create(jv::Scene& scene) {
    jv::Object& root = jv::CreateCanvas(scene, "QuenzarIronSource", {.sortOrder = kSortOrder});
    jv::Object& box =
        jv::CreateElement(root, "BannerBackground", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}});
    // The component sits on the canvas root, not on the box, so hiding the box doesn't switch off
    // the object that must show it again.
    BannerBackgroundBox& self = root.Add<BannerBackgroundBox>();
    self._box = box.Add<jv::Image>(jv::ImageSettings{.raycastTarget = false});
    box.SetActive(false);
    return self;
}

bool BannerBackgroundBox::BoxShown() const {
    return _box && _box->GetObject().ActiveSelf();
}

void BannerBackgroundBox::OnLateFrame() {
    jv::Image* image = _box.Get();
    if (!image) {
        return;
    }
    const float height = jv::Screen::Height();
    const auto box = QuenzarIronSource::BannerBackgroundFor(jv::Screen::Width(), height, _focused);
    jv::Object& object = image->GetObject();
    if (!box) {
        object.SetActive(false);
        return;
    }
    object.SetActive(true);
    image->colour = jv::Colour(box->color.r, box->color.g, box->color.b, box->color.a);
    // Anchors and pivot are at the bottom left, so the position is that corner of the box. On a
    // 1920 high screen, a box at y 1800 with height 120 lands at 1920 - 1800 - 120 = 0.
    auto* rect = object.Get<jv::RectTransform>();
    // The box is placed from the top; the canvas counts up from the bottom.
    rect->anchoredPosition = {box->x, height - box->y - box->height};
    rect->sizeDelta = {box->width, box->height};
}

}  // namespace com::quenzar::sdk
