/*
 * Scales the offline popup's content up from zero on opening and back to zero on closing, and
 * gives the checker its way to find, open and close that popup. Both directions share one tween
 * id, so starting either cancels the other. The open flag stays true until a shrink completes.
 */
#include "screens/NoConnection.h"

#include "core/SdkBridge.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace screens {

void NoConnectionPopupUI::OnInitialize() {
    if (!_popupParent) {
        return;
    }
    _popupParent->SetActive(true);
    // Saved before the scale is zeroed, because every opening grows back to this value.
    _initScale = _popupParent->LocalScale();
    _popupParent->SetLocalScale(jv::vec3(0.0f));
    _isOpen = false;
}

void NoConnectionPopupUI::OnBeforeOpen(const Parameters&) {
    if (!_popupParent) {
        return;
    }
    // A reopening during the shrink still finds the flag true, so the open event is not sent
    // again.
    if (!_isOpen) {
        MiniGameSystem::SdkBridge::Current().SendAnalyticEvent("NoConnectionPopUp_Open", {}, true);
    }
    // Grow even when a close is still shrinking it, so the popup is never an invisible blocker.
    jv::Tweens::Cancel(_scaleTween);
    _isOpen = true;
    _scaleTween =
        jv::Tweens::Scale(*_popupParent, _initScale, kScaleSeconds).SetEase(jv::Ease::OutBack).SetUnscaled().Id();
}

void NoConnectionPopupUI::OnBeforeClose() {
    if (!_popupParent || !_isOpen) {
        return;
    }
    MiniGameSystem::SdkBridge::Current().SendAnalyticEvent("NoConnectionPopUp_Close", {}, true);
    jv::Tweens::Cancel(_scaleTween);
    _scaleTween = jv::Tweens::Scale(*_popupParent, jv::vec3(0.0f), kScaleSeconds)
                      .SetEase(jv::Ease::InBack)
                      .SetUnscaled()
                      .OnComplete([this] { _isOpen = false; })
                      .Id();
}

void NoConnectionChecker::Initialize() {
    _instance = this;
    // A popup given to the constructor takes precedence over the scene search.
    if (!_noConnectionPopupUI && jv::Scene::HasCurrent()) {
        _noConnectionPopupUI = jv::Scene::Current().FindFirst<NoConnectionPopupUI>(true);
    }
}

void NoConnectionChecker::OpenPopup() {
    if (_noConnectionPopupUI) {
        _noConnectionPopupUI->Open();
    }
}

void NoConnectionChecker::ClosePopup() {
    if (_noConnectionPopupUI) {
        _noConnectionPopupUI->Close();
    }
}

}  // namespace screens
