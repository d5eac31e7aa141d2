#pragma once
// Keeps an object where another one is, each late frame, after the animations have posed both: a prop
// gripped by a guest's hand socket follows the hand while its own clip still turns it. Position only.

#include "engine/scene/Component.h"

namespace jv {
class Object;
}

namespace art {

class FollowPoint : public jv::Component {
public:
    explicit FollowPoint(const jv::Object* target) : _target(target) {}

protected:
    void OnLateFrame() override;

private:
    const jv::Object* _target;
};

}  // namespace art
