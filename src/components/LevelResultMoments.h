#pragma once
// Plays a mini-game's result moment (confetti, a cheer, a slump) when its running level reports how it
// ended. A mini-game makes a new level object at each activation and restart, so the component asks every
// frame which level runs and listens to each new one's `OnComplete(bool isSuccess)`. The rules only raise
// the result; what the player sees then is the content's `moment`, called with the level that ended.
//
// `Level` is any component with a `jv::Event<bool> OnComplete`.

#include <functional>
#include <utility>

#include "engine/scene/Component.h"

namespace UseReadyComponents {

template <class Level>
class LevelResultMoments : public jv::Component {
public:
    using CurrentLevel = std::function<Level*()>;
    using Moment = std::function<void(Level& level, bool isSuccess)>;

    LevelResultMoments(CurrentLevel currentLevel, Moment moment)
        : _currentLevel(std::move(currentLevel)), _moment(std::move(moment)) {}

protected:
    void OnFrame() override {
        Level* level = _currentLevel();
        if (level == _level) {
            return;
        }
        _level = level;
        if (level) {
            level->OnComplete.Subscribe(this, &LevelResultMoments::Ended);
        }
    }

private:
    void Ended(bool isSuccess) {
        if (_level) {
            _moment(*_level, isSuccess);
        }
    }

    CurrentLevel _currentLevel;
    Moment _moment;
    Level* _level = nullptr;
};

}  // namespace UseReadyComponents
