#pragma once
// Receives the pointer event system's down, drag and up for its scene object and republishes them as
// events; ExtendedInputEventHandler adds enter and exit. A disabled handler passes nothing on.

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

class InputEventHandler : public jv::Component,
                          public jv::IPointerDownHandler,
                          public jv::IDragHandler,
                          public jv::IPointerUpHandler {
public:
    jv::Event<const jv::PointerEvent&> PointerDowned;
    jv::Event<const jv::PointerEvent&> PointerDragged;
    jv::Event<const jv::PointerEvent&> PointerUpped;
    static inline jv::Event<const jv::PointerEvent&> PointerDownStatic;
    static inline jv::Event<const jv::PointerEvent&> PointerUpStatic;

    void OnPointerDown(jv::PointerEvent& data) override;
    void OnDrag(jv::PointerEvent& data) override;
    void OnPointerUp(jv::PointerEvent& data) override;
};

class ExtendedInputEventHandler : public InputEventHandler,
                                  public jv::IPointerEnterHandler,
                                  public jv::IPointerExitHandler {
public:
    jv::Event<const jv::PointerEvent&> PointerEntered;
    jv::Event<const jv::PointerEvent&> PointerExited;

    void OnPointerEnter(jv::PointerEvent& data) override;
    void OnPointerExit(jv::PointerEvent& data) override;
};

}  // namespace MiniGameSystem
