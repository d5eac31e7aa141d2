#pragma once
// The offline check before each interstitial and its popup. The checker opens and closes the popup itself,
// not through the registry. The popup grows in over 0.2 s (sending "NoConnectionPopUp_Open") and shrinks
// out over 0.2 s ("NoConnectionPopUp_Close"). Reopened while it is still shrinking, it grows again and
// shows: a quick close and reopen never leaves an invisible popup blocking the screen.

#include <functional>

#include "core/BaseUI.h"
#include "core/ConnectionCheckerManager.h"
#include "engine/time/Tween.h"

namespace screens {

class NoConnectionPopupUI : public MiniGameSystem::PopupUI {
public:
    static constexpr float kScaleSeconds = 0.2f;

    explicit NoConnectionPopupUI(jv::Object* popupParent)
        : PopupUI(MiniGameSystem::PopupTypes::NoConnectionPopup), _popupParent(popupParent) {}

    bool ContentShown() const { return _isOpen; }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Parameters&) override;
    void OnAfterOpen(const Parameters&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    jv::Object* _popupParent;
    bool _isOpen = false;
    jv::vec3 _initScale{1.0f};
    jv::TweenId _scaleTween = 0;
};

class NoConnectionChecker : public MiniGameSystem::ConnectionCheckerManager {
public:
    using OnlineProbe = std::function<bool()>;

    explicit NoConnectionChecker(OnlineProbe isOnline, NoConnectionPopupUI* popup = nullptr)
        : _isOnline(std::move(isOnline)), _noConnectionPopupUI(popup) {}

    void Initialize() override;
    bool CheckIsConnectionValid() override { return !_isOnline || _isOnline(); }
    void OpenPopup() override;
    void ClosePopup() override;

    static NoConnectionChecker* Instance() { return _instance.Get(); }
    bool PopupShown() const { return _noConnectionPopupUI && _noConnectionPopupUI->IsOpen(); }

private:
    OnlineProbe _isOnline;
    NoConnectionPopupUI* _noConnectionPopupUI;
    static inline jv::Ref<NoConnectionChecker> _instance;
};

}  // namespace screens
