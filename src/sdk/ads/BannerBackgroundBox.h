#pragma once
// The box the mediation wrapper draws behind the banner. Each late frame it asks the wrapper where the box
// goes (QuenzarIronSource::BannerBackgroundFor: nowhere while the application is unfocused, banners are
// disabled or the banner is hidden) and shows a plain box of the configured colour there, on a canvas
// under the banner's. Asking is also what fixes the banner heights the facade reports.

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace jv {
class Scene;
class Image;
}  // namespace jv

namespace com::quenzar::sdk {

class BannerBackgroundBox : public jv::Component {
public:
    static constexpr int kSortOrder = 1999;  // just under the banner's canvas

    // A persistent object named "QuenzarIronSource" with its canvas and this component.
    static BannerBackgroundBox& Create(jv::Scene& scene);

    bool BoxShown() const;

protected:
    void OnLateFrame() override;
    void OnApplicationFocus(bool focused) override { _focused = focused; }

private:
    bool _focused = true;
    jv::Ref<jv::Image> _box;
};

}  // namespace com::quenzar::sdk
