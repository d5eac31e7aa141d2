#pragma once
// This game's level-jump and resource buttons for the testers' panel.
//
// Level numbers typed by a tester are 1-based; the game's jump (GameManager::OnOpenLevel) takes 0-based
// indices into the level order and makes that level the next one played, ending the current level as won.
// - Next: ends the running mini-game as won (finish delay 0.01 s); with none running, nothing happens.
// - Previous: the level before the current one becomes the next played; on the first level nothing changes.
// - Set: a typed number n of 1 or more plays level n; anything else (letters, nothing, 0, below) does
//   nothing.
// While a level's mini-game has been set up but has not started play (a micro game in front of it is
// still open), a jump waits until the mini-game starts and is then made, so the level flow never finishes a
// mini-game that has not begun. Only the last jump asked for waits.
//
// Both grants of the resource panel do nothing in this game: its buttons only empty their inputs.

#include <functional>

#include "devtools/InGame_Controller.h"

namespace devtools {

class Merrivox_OpenLevel : public LevelOpenHelper {
public:
    static constexpr float kFinishDelaySeconds = 0.01f;

    void OnOpenLevel(int level) override;
    void OnOpenNextLevel() override;
    void OnOpenLastLevel() override;

    // True from a level's set-up until its mini-game starts play.
    bool AwaitingStart() const { return _awaitingStart; }

protected:
    void OnCreate() override;

private:
    void JumpTo(int index);
    void WhenPlaying(std::function<void()> jump);

    bool _awaitingStart = false;
    std::function<void()> _pending;
};

class Merrivox_Resource : public ResourceHelp {
public:
    void OnGetCoin(int /*coinAmount*/) override {}
    void OnGetStar(int /*starAmount*/) override {}
};

}  // namespace devtools
