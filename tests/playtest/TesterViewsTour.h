#pragma once
// The screens a tester and the advertisements add to the game, for pictures, opened as a person meets them
// over a running level: on a device that the allow-list names, the corner opens the log page (an entry is
// tapped to show its detail), then the commands page; "Show Analytic Events" opens the events window over
// it; "Show Level Jump Buttons" shows the testers' panel. Then each house advertisement: an interstitial and
// a rewarded card as the game asks for them, and the banner at the bottom. Each view and card is closed by
// touch before the next picture (the banner stays, as it does in play), and the run is left as it was
// found: the console put away, the panel hidden.

#include <functional>
#include <string>
#include <vector>

namespace playtest {

class GameRun;

struct TesterViewsTour {
    std::vector<std::string> shots;  // the names of the pictures asked for, in order
    std::string error;               // the step that could not be taken; empty when every one was
};

// Before the run starts: lets the run's device into the console (the allow-list names its identifier, one
// written into the data folder when it holds none); its end puts the built-in list back.
class TesterDevice {
public:
    explicit TesterDevice(const std::string& dataFolder);
    ~TesterDevice();
    TesterDevice(const TesterDevice&) = delete;
    TesterDevice& operator=(const TesterDevice&) = delete;
};

// Over a level that is running: opens each view, lets it settle and asks `shot` for its picture.
TesterViewsTour OpenTesterViews(GameRun& run, const std::function<void(const std::string&)>& shot);

}  // namespace playtest
